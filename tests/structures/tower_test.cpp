// Towers: ruins, the two constructions, archers, shots, the fall and the taps.
#include <gtest/gtest.h>

#include <algorithm>

#include "hub/prompt_window.h"
#include "scene.h"

namespace varnholt {
namespace {

using levels::Side;
using stage::Event;
using testing::StandIn;

// Takes towers through their cycle on the third level: a ruin is rebuilt by either side, stands,
// sends archers and shoots, then falls back to a ruin. level3() builds the scene anew, site()
// hands out a ruin in it and standing() a finished tower, so a test picks its starting point and
// then moves time on with running(). What a tower is busy with is read from the named handlers
// hooked on its bars' listener.
class Towers : public testing::StructureScene {
 protected:
  // Level 3 (index 2): entry 2 the site of price 10, entry 3 the one of 5.
  // Its castles are down, so that only the towers act.
  void level3() {
    build(2);
    placeSites();
    castle(Side::red).health = 0;
    castle(Side::blue).health = 0;
  }
  // Builds the level on first use only, so a test can ask for two towers, or call level3() itself
  // beforehand, and still work in one scene. The loops below take a new reference after each
  // level3(), since the old one belongs to the scene before.
  Tower& site(std::size_t index = 3) {
    if (!units) level3();
    return tower(index);
  }
  // Skips the 200 frames of construction by calling makeTower() directly. The record's status has
  // to be set first, as it is what tells makeTower() which side gets the tower.
  Tower& standing(const char* status, std::size_t index = 3) {
    Tower& t = site(index);
    game.stage().run([&] {
      units->structureStatus[index].status = status;
      t.makeTower();
    });
    return t;
  }
  // Where a stand-in's body stands in the tower's reach.
  Point inReach(const Tower& t) { return {t.x + 40, t.y + 40}; }
  bool hooked(std::size_t index, Event event, const char* name) {
    return bars(index).listener->isHooked(event, name);
  }
  // Taps the middle of the site's bars, whether or not they take taps;
  // returns the prompts it opened.
  std::size_t tapCount(std::size_t index) {
    const std::size_t before = hub().promptArray.size();
    const Rect area = bars(index).listener->bounds();
    tapAt({area.x + area.w / 2, area.y + area.h / 2});
    return hub().promptArray.size() - before;
  }
  // Calls the rebuild directly, without a tap or a prompt, and returns what is left of the given
  // lumber. A lower figure means that the price was taken, the same figure that the rebuild was
  // refused.
  double lumberAfter(double lumber, std::size_t index) {
    units->lumberTextCounter = lumber;
    game.stage().run([&] { tower(index).buildTower(); });
    return units->lumberTextCounter;
  }
  // takeSounds() empties the record, so one call counts one sound and drops the others; a second
  // call for another sound would find nothing from before.
  int sounds(Sound sound) {
    const std::vector<Sound> played = takeSounds();
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
  }
};

TEST_F(Towers, StartAsRuinsThatOfferTheRebuildAtTheirPrice) {
  struct Case {
    int shopLevel;
    double repairCost;
    double price2, price3;  // the sites of costMult 2 and 1
  };
  // The price is 5 times the site's costMult times the shop's modifier, with the fraction dropped:
  // at 0.9 the sites cost 9 and 4 (from 4.5), at 0.75 they cost 7 (from 7.5) and 3 (from 3.75).
  for (const Case& c : {Case{0, 1, 10, 5}, Case{2, 0.9, 9, 4}, Case{5, 0.75, 7, 3}}) {
    SCOPED_TRACE(c.shopLevel);
    // The shop is set before the level is built, because the towers are expected to carry the
    // changed price as soon as level3() returns.
    hub().shopArray[3].level = c.shopLevel;
    hub().shopArray[3].modifier = c.repairCost;
    level3();
    for (std::size_t index : {2u, 3u}) {
      const Tower& t = tower(index);
      EXPECT_EQ(t.owner, "none");
      EXPECT_EQ(t.towerIdNumber, static_cast<int>(index));
      EXPECT_EQ(t.health, 0);
      EXPECT_EQ(t.currentFrame(), Tower::kRuinFrame);
      EXPECT_EQ(bars(index).currentFrame(), Tower::kBarsRuin);
      EXPECT_EQ(bars(index).healthBar->currentFrame(), 1);
      EXPECT_EQ(bars(index).buildBar->currentFrame(), 1);
      EXPECT_TRUE(t.idleRuin());
    }
    EXPECT_EQ(tower(2).towerCost, c.price2);
    EXPECT_EQ(tower(3).towerCost, c.price3);
    // Stops the test here if no prompt opened, because back() on the next line needs an entry to
    // refer to.
    ASSERT_EQ(tapCount(3), 1u);
    const promptRecord& prompt = hub().promptArray.back();
    EXPECT_EQ(prompt.type, "buildBlueTower1");
    EXPECT_EQ(prompt.status, "active");
    const auto& window = static_cast<const promptWindow&>(*prompt.name);
    EXPECT_EQ(window.cost, c.price3);
    EXPECT_EQ(window.towerTarget, 3);
    EXPECT_EQ(window.currentFrame(), 2);
  }
}

// The construction is counted as 2 + 196 + 1 + 1 running frames, with the 300 paused ones left
// out. The bar is on frame 100 after the 199th, one frame before the tower changes hands, so a
// full bar alone does not mean that the tower stands.
TEST_F(Towers, ThePlayersRebuildTakesTheLumberAndStandsBlue200RunningFramesLater) {
  Tower& t = site(3);
  hub().gameSound = 0;
  // Drops what was played so far, so that the count below covers the rebuild alone.
  takeSounds();
  EXPECT_EQ(lumberAfter(12, 3), 7);
  EXPECT_EQ(sounds(Sound::buildingSnd), 1) << "the construction sound ignores the switch";
  EXPECT_EQ(t.buildIcons->currentFrame(), Tower::kPlayerWork);
  EXPECT_FALSE(t.idleRuin());
  EXPECT_FALSE(hooked(3, Event::press, "buildBlueTowerPrompt"));
  running(2);
  EXPECT_EQ(bars(3).buildBar->currentFrame(), 1);
  EXPECT_EQ(lumberAfter(12, 3), 12) << "a ruin being built takes no second rebuild";
  paused(300);
  running(196);
  EXPECT_EQ(bars(3).buildBar->currentFrame(), 99);
  running(1);
  EXPECT_EQ(bars(3).buildBar->currentFrame(), 100);
  EXPECT_EQ(t.owner, "none");
  // Read one frame before completion, so that the rise of 5 can only come from the tower being
  // finished.
  const double blueBefore = units->blueUnitAmount;
  running(1);
  EXPECT_EQ(t.owner, "blue");
  EXPECT_EQ(units->structureStatus[3].status, "blue");
  EXPECT_EQ(units->structureStatus[3].claim, 0);
  EXPECT_EQ(t.health, 700);
  EXPECT_EQ(t.currentFrame(), Tower::kBlueFrame);
  EXPECT_EQ(t.buildIcons->currentFrame(), Tower::kNoWork);
  EXPECT_EQ(bars(3).currentFrame(), Tower::kBarsBlue);
  EXPECT_EQ(bars(3).healthBar->currentFrame(), 100);
  EXPECT_EQ(units->blueUnitAmount, blueBefore + 5);
  EXPECT_FALSE(hooked(3, Event::enterFrame, "buildingTower"));
  EXPECT_TRUE(hooked(3, Event::enterFrame, "findRedUnits"));
  EXPECT_TRUE(hooked(3, Event::enterFrame, "spawnBlueArcher"));
  gameslider& window = upgradeWindow();
  // The tap that opened a prompt on the ruin now leads to the upgrade window's tower page, so the
  // prompt count stays as it was.
  EXPECT_EQ(tapCount(3), 0u);
  EXPECT_EQ(window.currentFrame(), gameslider::kTowerPage);
}

TEST_F(Towers, TheRedSideBuildsOnAnIdleRuinAndOutranksAnOpenPrompt) {
  Tower& t = site(2);
  ASSERT_EQ(tapCount(2), 1u);  // the player opens the prompt first; it stays open
  game.stage().run([&] { t.buildRedTower(); });
  EXPECT_FALSE(t.idleRuin());
  EXPECT_EQ(t.buildIcons->currentFrame(), Tower::kRedWork);
  EXPECT_FALSE(hooked(2, Event::press, "buildBlueTowerPrompt"));
  // 50 would cover the price of 10, so the refusal is due to the red construction and not to a
  // lack of lumber.
  EXPECT_EQ(lumberAfter(50, 2), 50) << "the open prompt's confirm is refused";
  running(2);
  EXPECT_EQ(bars(2).buildBar->currentFrame(), 1);
  EXPECT_FALSE(t.idleRuin()) << "the bar on frame 1 does not make it idle";
  game.stage().run([&] { t.buildRedTower(); });  // refused: one construction at a time
  const double redBefore = units->redUnitAmount;
  // 2 + 197 + 1 frames make 200 counted from the first call. Had the refused second call started
  // the clock again, the tower would not yet stand at that point.
  running(197);
  EXPECT_EQ(t.owner, "none");
  running(1);
  EXPECT_EQ(t.owner, "red");
  EXPECT_EQ(units->structureStatus[2].status, "red");
  EXPECT_EQ(units->structureStatus[2].claim, 1);
  EXPECT_EQ(units->redUnitAmount, redBefore + 5);
  EXPECT_EQ(t.health, 700);
  EXPECT_EQ(t.currentFrame(), Tower::kRedFrame);
  EXPECT_EQ(bars(2).currentFrame(), Tower::kBarsRed);
  EXPECT_TRUE(hooked(2, Event::enterFrame, "findBlueUnits"));
  EXPECT_TRUE(hooked(2, Event::enterFrame, "spawnRedArcher"));
  EXPECT_FALSE(hooked(2, Event::press, "openTowerPrompt")) << "a red tower takes no taps";
  // 300 frames stay below the 360 that a tower needs for its first archer, which would add 1 to
  // the amount checked here.
  running(300);
  EXPECT_EQ(units->redUnitAmount, redBefore + 5) << "it is built once";
}

TEST_F(Towers, AFallenTowerIsARuinAgainAndItsOwnerLosesFive) {
  struct Case {
    const char* status;
    int windowFrame;  // the upgrade window's page when it falls
    int windowAfter;
  };
  // A fallen blue tower closes the window when it shows the tower page. The castle page stays
  // open, and so does the tower page when it is a red tower that falls.
  for (const Case& c : {Case{"blue", gameslider::kTowerPage, gameslider::kClosed},
                        Case{"blue", gameslider::kCastlePage, gameslider::kCastlePage},
                        Case{"red", gameslider::kTowerPage, gameslider::kTowerPage}}) {
    SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.windowFrame));
    level3();
    Tower& t = standing(c.status);
    gameslider& window = upgradeWindow();
    game.stage().run([&] {
      if (c.windowFrame == gameslider::kTowerPage) window.openTowerPage();
      if (c.windowFrame == gameslider::kCastlePage) window.openCastlePage();
    });
    const Side side = c.status == std::string("red") ? Side::red : Side::blue;
    const double before = units->unitAmount(side);
    // Gives the archer counter time to leave zero, so that finding 0 after the fall means a reset.
    // 30 frames are too few for an archer to appear, which would shift the measured amount by 1.
    running(30);
    game.stage().run([&] {
      units->structureStatus[3].status = "contested";
      t.destroyTower();
    });
    EXPECT_EQ(units->unitAmount(side), before - 5);
    EXPECT_EQ(window.currentFrame(), c.windowAfter);
    EXPECT_EQ(t.owner, "none");
    EXPECT_EQ(t.health, 0);
    EXPECT_EQ(t.spawnBlueArcherCounter + t.spawnRedArcherCounter, 0);
    EXPECT_EQ(t.currentFrame(), Tower::kRuinFrame);
    EXPECT_EQ(bars(3).currentFrame(), Tower::kBarsRuin);
    EXPECT_EQ(bars(3).buildBar->currentFrame(), 1);
    for (const char* handler : {"findRedUnits", "attackRedUnits", "findBlueUnits",
                                "attackBlueUnits", "spawnRedArcher", "spawnBlueArcher"}) {
      EXPECT_FALSE(hooked(3, Event::enterFrame, handler)) << handler;
    }
    EXPECT_FALSE(hooked(3, Event::press, "openTowerPrompt"));
    EXPECT_TRUE(t.idleRuin());
    // A second hit on the ruin changes no score.
    game.stage().run([&] { t.destroyTower(); });
    EXPECT_EQ(units->unitAmount(side), before - 5);
  }
}

// The worker's death takes the rebuild tap off the ruins of that moment; a
// tower ruined later offers it again.
TEST_F(Towers, ARuinMadeAfterTheWorkersDeathOffersTheRebuildAgain) {
  site(3);
  game.stage().run([&] {
    for (structureRecord& r : units->structureStatus) {
      if (r.type == "tower") r.bars->listener->unhook(Event::press, "buildBlueTowerPrompt");
    }
  });
  EXPECT_EQ(tapCount(2), 0u);
  // Tower 2 gets the tap back by standing once and falling again, since destroyTower() hooks it
  // anew. Tower 3 stays a ruin throughout and serves as the control: it must still refuse the tap
  // at the end.
  Tower& t = standing("red", 2);
  game.stage().run([&] {
    units->structureStatus[2].status = "contested";
    t.destroyTower();
  });
  EXPECT_EQ(tapCount(2), 1u);
  EXPECT_EQ(tapCount(3), 0u);
}

// A late hit on a ruin under construction hooks the rebuild tap again; the
// tower that then stands does not keep it.
TEST_F(Towers, AStandingTowerNeverOffersARebuild) {
  for (const bool red : {false, true}) {
    SCOPED_TRACE(red ? "red" : "blue");
    level3();
    Tower& t = site(3);
    units->lumberTextCounter = 20;
    game.stage().run([&] { red ? t.buildRedTower() : t.buildTower(); });
    running(50);
    game.stage().run([&] { t.destroyTower(); });  // the record still says "contested"
    EXPECT_TRUE(hooked(3, Event::press, "buildBlueTowerPrompt"));
    EXPECT_EQ(lumberAfter(20, 3), 20) << "the construction still runs";
    // 50 + 150 frames complete the usual 200, so the hit in between neither stops the construction
    // nor restarts its clock.
    running(150);
    EXPECT_EQ(t.owner, red ? "red" : "blue");
    EXPECT_FALSE(hooked(3, Event::press, "buildBlueTowerPrompt"));
    upgradeWindow();
    EXPECT_EQ(tapCount(3), 0u);
  }
}

TEST_F(Towers, SendArchersOfTheirSiteOnTheProductionClock) {
  struct Case {
    const char* status;
    double production;
    int frames;
  };
  // An archer takes 360 frames divided by the production modifier, rounded up to a whole frame:
  // 360 / 1.15 is about 313.04, so it appears on frame 314.
  for (const Case& c : {Case{"blue", 1, 360}, Case{"red", 1, 360}, Case{"blue", 1.15, 314}}) {
    SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.frames));
    level3();
    Tower& t = standing(c.status);
    const Side side = c.status == std::string("red") ? Side::red : Side::blue;
    units->modifiers(side).towerProduction = c.production;
    const double before = units->unitAmount(side);
    const std::vector<unitRecord>& list = units->unitsOf(side);
    // Stops one frame short, so that the empty list here and the archer on the next frame pin down
    // the exact moment.
    running(c.frames - 1);
    EXPECT_TRUE(list.empty());
    running(1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].type, "archer");
    EXPECT_EQ(list[0].name->parent(), units.get());
    const structureRecord& r = units->structureStatus[3];
    // A site has one route for each side, and the archer's clip bears the name of its route, so
    // the name shows which of the two it was given.
    const levels::Route* route = side == Side::blue ? r.blueRoute : r.redRoute;
    EXPECT_EQ(list[0].name->name, route->name);
    EXPECT_EQ(units->unitAmount(side), before + 1);
    // The bar that showed the construction now serves the archer clock: it is full as the archer
    // leaves, while the counter has already gone back to 0.
    EXPECT_EQ(bars(3).buildBar->currentFrame(), 100);
    EXPECT_EQ(side == Side::blue ? t.spawnBlueArcherCounter : t.spawnRedArcherCounter, 0);
  }
}

TEST_F(Towers, ShootEnemiesEvery33FramesLessTheSpeedModifier) {
  struct Case {
    const char* status;
    double speed;
    double damage;
    int interval;
    double hit;
  };
  // The interval is 33 less the speed modifier and the hit is 15 times the damage modifier. For
  // red that gives 33 - 12 = 21 frames and 15 * 1.4 = 21 health.
  for (const Case& c : {Case{"blue", 0, 1, 33, 15}, Case{"red", 12, 1.4, 21, 21}}) {
    SCOPED_TRACE(c.status);
    level3();
    Tower& t = standing(c.status);
    const bool red = c.status == std::string("red");
    units->modifiers(red ? Side::red : Side::blue).archerAttackSpeed = c.speed;
    units->modifiers(red ? Side::red : Side::blue).archerDamage = c.damage;
    const Side enemy = red ? Side::blue : Side::red;
    StandIn& worker = standIn(enemy, inReach(t), red ? "worker" : "knight");
    StandIn& later = standIn(enemy, inReach(t));
    running(c.interval);
    EXPECT_EQ(worker.health, 100);
    // The first hit needs one frame more than the interval, and the second has landed one interval
    // after that: for blue, on frame 34 and by frame 67.
    running(1);
    EXPECT_DOUBLE_EQ(worker.health, 100 - c.hit);
    EXPECT_EQ(later.health, 100);
    running(c.interval);
    EXPECT_DOUBLE_EQ(worker.health, 100 - 2 * c.hit);
  }
}

TEST_F(Towers, GainAThousandPerUnitOfTowerHealthRise) {
  Tower& blue = standing("blue", 3);
  Tower& red = standing("red", 2);
  // This is the modifier of the player's side, so the red tower keeps its 700. A tower that
  // already stands gains the rise times 1000: 700 + 0.2 * 1000 = 900.
  units->player.towerHealth += 0.2;
  blue.statUpdater();
  red.statUpdater();
  EXPECT_DOUBLE_EQ(blue.health, 900);
  EXPECT_DOUBLE_EQ(blue.maxHealth, 900);
  EXPECT_EQ(red.maxHealth, 700);
  game.stage().run([&] {
    units->structureStatus[3].status = "contested";
    blue.destroyTower();
    units->structureStatus[3].status = "blue";
    blue.makeTower();
  });
  // A tower made after the rise starts at 700 * 1.2 = 840 instead, less than the 900 of the one
  // that stood through it.
  EXPECT_DOUBLE_EQ(blue.health, 840);
  // Half of 840, so the health bar, whose frame is the percentage left, has to go to 50.
  blue.health = 420;
  blue.healthUpdater();
  EXPECT_EQ(bars(3).healthBar->currentFrame(), 50);
}

}  // namespace
}  // namespace varnholt
