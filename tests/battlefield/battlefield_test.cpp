// The battlefield controller: the set-up of every level, its services, the
// lumber pile clip and the pickup spawner.
#include "battlefield/battlefield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/pickup.h"
#include "hub/battle_clips.h"
#include "hub/prompt_window.h"
#include "levels/boxes.h"
#include "library/battle_pictures.h"
#include "stage/stage.h"
#include "structures/castle.h"
#include "structures/structure.h"
#include "structures/tower_holder.h"
#include "structures/trebuchet.h"
#include "structures/upgrade_window.h"
#include "support/front_end.h"
#include "troops/worker.h"

namespace varnholt {
namespace {

constexpr double kPile = 2;       // a spawner kind that places a pile
constexpr double kTrebuchet = 1;  // the kind that places a trebuchet site

// A route clip with a body of two pieces, for killIt.
class Dummy : public Unit {
 public:
  Dummy(stage::Stage& stage, Battlefield& units) : Unit(stage, units, levels::Side::red) {}
  void testFunc() override {}
  void cleanUp() override {}
};

bool onHub(game_mc_1& hub, const stage::Clip& clip) { return clip.parent() == &hub; }

class Field : public testing::FrontEnd {
 protected:
  void SetUp() override { toPlayerScreen(); }

  // Enters a level as the player screen's next-level button does: the hub's
  // level frame runs its script and then the controller's set-up.
  Battlefield& enter(int level) {
    game.stage().run([&] {
      hub().currentLevel = level;
      hub().gotoAndStop(game_mc_1::levelFrame(level));
    });
    units = hub().units;
    return *units;
  }
  // Leaves the battle through the hub's exit, back to the player screen.
  void leave() {
    game.stage().run([&] { hub().cleanIt(); });
    units = nullptr;
  }

  // A controller with nothing set up, on the front end; its spawner is
  // started by hand.
  Battlefield& bare(int level) {
    held = game.stage().make<Battlefield>(hub(), level);
    units = held.get();
    game.stage().run([&] {
      hub().addChild(held);
      units->spawnLumber();
    });
    return *units;
  }

  void running(int n) {
    hub().gameStatus = GameStatus::running;
    frames(n);
  }

  // Ends the current wait on the next running frame with the given spot and
  // kind, through the spawner's own placing.
  void placeNext(int spot, double kind) {
    units->lumberPosition = spot;
    units->spawnerType = kind;
    units->lumberTimer = units->lumberTicker + 1;
    running(1);
  }

  std::string counterText() { return hub().lumberCountTextArray.at(0).name->lumberText->text(); }

  Battlefield* units = nullptr;
  std::shared_ptr<Battlefield> held;
};

// --- The set-up -------------------------------------------------------------------

TEST_F(Field, TheSetUpBuildsEveryLevelInOrder) {
  // structureStatus holds both castles and then the level's tower sites.
  const int records[levels::kLevelCount] = {2, 3, 4, 4, 3, 4, 5, 5, 5, 5};
  for (int level = 0; level < levels::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    Battlefield& u = enter(level);
    const levels::Level& data = levels::level(level + 1);

    ASSERT_EQ(u.structureStatus.size(), static_cast<std::size_t>(records[level]));
    const structureRecord& red = u.structureStatus[0];
    const structureRecord& blue = u.structureStatus[1];
    EXPECT_EQ(red.status, "red");
    EXPECT_EQ(blue.status, "blue");
    EXPECT_EQ(red.type, "castle");
    EXPECT_EQ(blue.type, "castle");
    EXPECT_EQ(red.claim, 1);
    EXPECT_EQ(blue.claim, 0);
    for (const auto* record : {&red, &blue}) {
      const Point castle = data.castle(record == &red ? levels::Side::red : levels::Side::blue);
      const Point bar = record == &red ? data.redBar : data.blueBar;
      EXPECT_EQ(record->name->parent(), &u);
      EXPECT_EQ(record->name->x, castle.x);
      EXPECT_EQ(record->name->y, castle.y);
      EXPECT_TRUE(onHub(hub(), *record->bars));
      EXPECT_EQ(record->bars->x, bar.x);
      EXPECT_EQ(record->bars->y, bar.y);
      // loadFunc ran inside the add, with the set-up's modifiers.
      EXPECT_EQ(record->name->health, 1050);
    }
    for (std::size_t i = 2; i < u.structureStatus.size(); ++i) {
      EXPECT_EQ(u.structureStatus[i].type, "tower");
      EXPECT_EQ(u.structureStatus[i].status, "contested");
    }

    ASSERT_EQ(u.blueUnits.size(), 1u);
    EXPECT_EQ(u.blueUnits[0].type, "worker");
    EXPECT_EQ(u.blueUnits[0].status, "walking");
    ASSERT_NE(u.worker, nullptr);
    EXPECT_EQ(u.blueUnits[0].name.get(), u.worker);
    EXPECT_EQ(u.worker->parent(), &u);
    EXPECT_EQ(u.worker->x, 0);
    EXPECT_EQ(u.worker->y, 0);
    EXPECT_EQ(u.worker->health, 200);  // testFunc ran inside the add

    EXPECT_TRUE(u.redUnits.empty());
    EXPECT_TRUE(u.lumberArray.empty());
    EXPECT_TRUE(u.deathArray.empty());
    EXPECT_TRUE(u.arrowsArray.empty());
    EXPECT_TRUE(u.trebAmmo.empty());
    ASSERT_EQ(u.backgroundArray.size(), 1u);
    EXPECT_EQ(u.backgroundArray[0]->name, "background_level" + std::to_string(level + 1));
    EXPECT_EQ(u.backgroundArray[0]->parent(), hub().background);
    EXPECT_EQ(u.backgroundArray[0]->artOf(1).size(), 1u);  // the level's own ground
    EXPECT_EQ(u.upArray, std::vector<double>(75, 0));
    EXPECT_EQ(u.blueUnitAmount, 1);
    EXPECT_EQ(u.redUnitAmount, 1);
    EXPECT_EQ(u.compAITicker, 0);
    // The upgrade window set itself up after the controller, finding 0.
    EXPECT_EQ(u.upgradeLoader, 1);
    EXPECT_EQ(hub().sliderArray.at(0).name->upgradeArray.size(), 8u);
    EXPECT_EQ(u.aCatcher, &hub().level4Catcher);
    EXPECT_EQ(u.redKnightChild, data.redKnight);
    EXPECT_EQ(u.blueKnightChild, data.blueKnight);
    EXPECT_EQ(u.lumber1Up, 0);
    EXPECT_EQ(u.lumber2Up, 0);
    EXPECT_EQ(u.lumberTicker, 0);
    EXPECT_TRUE(u.persister->isHooked(stage::Event::enterFrame, "lumberWait"));
    EXPECT_TRUE(u.persister->isHooked(stage::Event::enterFrame, "compAI"));
    EXPECT_EQ(counterText(), "0");
    // The route overlay covers every castle and tower bar.
    EXPECT_EQ(hub().children().back(), hub().level4RouteArray.at(0));

    leave();
  }
}

TEST_F(Field, TheShopSetsStartingLumberGatheringAndRepairCost) {
  struct Case {
    double startingLumber;  // shop row modifiers
    double gatheringRate;
    double repairCost;
    const char* shown;
    double trebuchetCost;
  };
  for (const Case& c :
       {Case{0, 0, 1, "0", 2}, Case{7, 15, 0.95, "7", 1}, Case{2, 3, 0.75, "2", 1}}) {
    SCOPED_TRACE(c.shown);
    hub().shopArray.at(0).modifier = c.startingLumber;
    hub().shopArray.at(1).modifier = c.gatheringRate;
    hub().shopArray.at(3).modifier = c.repairCost;
    Battlefield& u = enter(1);
    EXPECT_EQ(u.lumberTextCounter, c.startingLumber);
    EXPECT_EQ(counterText(), c.shown);
    EXPECT_EQ(u.player.workerAttackSpeed, c.gatheringRate);
    EXPECT_EQ(u.computer.workerAttackSpeed, 0);
    EXPECT_EQ(u.trebuchetCost, c.trebuchetCost);
    leave();
  }
}

// The difficulty leaves the set-up alone: both sides start from the same
// modifiers, and the difficulty's multiplier only speeds up the red side's
// schedule, whose first step orders a red tower on the first ruin.
TEST_F(Field, EveryDifficultyStartsFromTheSameModifiersAndOnlyTheScheduleRunsFaster) {
  struct Case {
    const char* difficulty;
    double multiplier;
    int firstBuild;  // running frames counted when the first tower is ordered
  };
  for (const Case& c : {Case{"normal", 0.8, 876}, Case{"hard", 2, 351}, Case{"mayhem", 5, 141}}) {
    SCOPED_TRACE(c.difficulty);
    hub().currentDifficulty = c.difficulty;
    hub().difficultyMultiplier = c.multiplier;
    Battlefield& u = enter(4);
    for (const SideModifiers* side : {&u.player, &u.computer}) {
      EXPECT_EQ(side->knightHealth, 1);
      EXPECT_EQ(side->knightDamage, 1);
      EXPECT_EQ(side->knightAttackSpeed, 1);
      EXPECT_EQ(side->archerDamage, 1);
      EXPECT_EQ(side->archerAttackSpeed, 0);
      EXPECT_EQ(side->towerHealth, 1);
      EXPECT_EQ(side->towerProduction, 1);
      EXPECT_EQ(side->workerAttackSpeed, 0);
    }
    ASSERT_GE(u.structureStatus.size(), 3u);
    const Structure& ruin = *u.structureStatus[2].name;
    running(c.firstBuild);
    EXPECT_TRUE(ruin.idleRuin()) << "ordered early";
    running(1);
    EXPECT_FALSE(ruin.idleRuin()) << "not ordered on its frame";
    EXPECT_EQ(u.structureStatus[2].status, "contested") << "a red build takes its time";
    leave();
  }
}

// --- The services -------------------------------------------------------------------

TEST_F(Field, TheLumberCounterShowsTheWholePart) {
  Battlefield& u = enter(0);
  for (const auto& [lumber, shown] : std::vector<std::pair<double, std::string>>{
           {7.5, "7"}, {12.99, "12"}, {0.2, "0"}, {20, "20"}, {123456789.5, "123456789"}}) {
    u.lumberTextCounter = lumber;
    game.stage().run([&] { u.lumberUpdater(); });
    EXPECT_EQ(counterText(), shown);
    EXPECT_EQ(hub().lumberCountTextArray[0].name->shadowText->text(), shown);
  }
}

TEST_F(Field, DeathPlacesOnePicturePerCallOfAKnownSide) {
  Battlefield& u = enter(0);
  u.imageContainerX = 210.5;
  u.imageContainerY = 144;
  game.stage().run([&] {
    u.deathType = "";
    u.death();
    u.deathType = "green";
    u.death();
  });
  EXPECT_TRUE(u.deathArray.empty());
  game.stage().run([&] {
    u.deathType = "red";
    u.death();
    u.death();
    u.deathType = "blue";
    u.death();
  });
  ASSERT_EQ(u.deathArray.size(), 3u);
  for (const stage::ClipPtr& picture : u.deathArray) {
    EXPECT_EQ(picture->parent(), &u);
    EXPECT_EQ(picture->x, 210.5);
    EXPECT_EQ(picture->y, 144);
  }
  EXPECT_NE(u.deathArray[0], u.deathArray[1]);
  EXPECT_EQ(u.children().back(), u.deathArray[2]);
  EXPECT_EQ(u.deathType, "blue");  // the fields keep their values
}

TEST_F(Field, KillItEmptiesOnlyTheNamedRouteClip) {
  Battlefield& u = enter(0);
  auto red = game.stage().make<Dummy>(u);
  game.stage().run([&] {
    red->addChild(game.stage().make<stage::Clip>());
    red->addChild(game.stage().make<stage::Clip>());
    u.redUnits.push_back({red, "knight", "walking"});
    u.addChild(red);
  });
  const int workerParts = u.worker->numChildren();
  ASSERT_GT(workerParts, 0);

  struct Case {
    const char* type;
    double index;
  };
  // Unknown sides and indexes outside the list remove nothing.
  for (const Case& c :
       {Case{"", 0}, Case{"green", 0}, Case{"red", 1}, Case{"red", -1}, Case{"blue", 1}}) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.index));
    game.stage().run([&] {
      u.killItType = c.type;
      u.killItNumber = c.index;
      u.killIt();
    });
    EXPECT_EQ(red->numChildren(), 2);
    EXPECT_EQ(u.worker->numChildren(), workerParts);
  }
  game.stage().run([&] {
    u.killItType = "red";
    u.killItNumber = 0;
    u.killIt();
    u.killIt();  // on an empty clip it changes nothing
  });
  EXPECT_EQ(red->numChildren(), 0);
  EXPECT_EQ(red->parent(), &u);
  EXPECT_EQ(u.redUnits[0].status, "walking");
  EXPECT_EQ(u.worker->numChildren(), workerParts);

  game.stage().run([&] {
    u.killItType = "blue";
    u.killItNumber = 0;
    u.killIt();
  });
  EXPECT_EQ(u.worker->numChildren(), 0);
  EXPECT_EQ(u.blueUnits[0].status, "walking");
}

TEST_F(Field, ContendersLeaveOnceFallenAndNewRecordsComeAtOnce) {
  Battlefield& u = enter(0);
  const auto recruit = [&](double health, double startHealth) {
    auto red = game.stage().make<Dummy>(u);
    red->health = health;
    red->startHealth = startHealth;
    u.redUnits.push_back({red, "knight", "walking"});
    return red;
  };
  const auto roll = [&](levels::Side side) {
    const std::vector<std::size_t>& indices = u.contenders(side);
    return std::vector<std::size_t>(indices.begin(), indices.end());
  };
  using Indices = std::vector<std::size_t>;
  recruit(100, 100);
  auto fallen = recruit(100, 100);
  recruit(0, 0);  // its initialiser has not run yet
  EXPECT_EQ(roll(levels::Side::red), (Indices{0, 1, 2}));
  fallen->health = -5;
  recruit(100, 100);
  EXPECT_EQ(roll(levels::Side::red), (Indices{0, 1, 2, 3})) << "the searcher tests health itself";
  frames(1);
  EXPECT_EQ(roll(levels::Side::red), (Indices{0, 2, 3}));
  fallen->health = 100;
  frames(1);
  EXPECT_EQ(roll(levels::Side::red), (Indices{0, 2, 3})) << "a fallen knight stays gone";
  // The worker, who can be healed, stays whatever his health.
  u.worker->health = 0;
  frames(1);
  EXPECT_EQ(roll(levels::Side::blue), (Indices{0}));
  // A list made anew is read afresh.
  u.redUnits.clear();
  recruit(100, 100);
  recruit(100, 100);
  recruit(100, 100);
  recruit(100, 100);
  EXPECT_EQ(roll(levels::Side::red), (Indices{0, 1, 2, 3}));
}

// --- The lumber pile ----------------------------------------------------------------

TEST_F(Field, ThePileBreathesInALoopAndOffersATapTargetAndAHitBox) {
  Battlefield& u = bare(0);
  std::shared_ptr<Pickup> pile = makeLumberPile(u);
  game.stage().run([&] { hub().addChild(pile); });
  ASSERT_NE(pile->listener, nullptr);
  ASSERT_NE(pile->hitBox, nullptr);
  EXPECT_EQ(pile->hitBox->box, levels::boxes::kPickup);
  const Rect tap = *pile->listener->box;
  EXPECT_GE(tap.w, 54);
  EXPECT_GE(tap.h, 54);
  const Rect hit = levels::boxes::kPickup;
  EXPECT_LE(tap.x, hit.x);
  EXPECT_LE(tap.y, hit.y);
  EXPECT_GE(tap.x + tap.w, hit.x + hit.w);
  EXPECT_GE(tap.y + tap.h, hit.y + hit.h);
  EXPECT_FALSE(pile->hitBox->takesPresses);

  // Every cell of the loop in turn, then round again.
  const int loop = pile->totalFrames();
  std::vector<int> cells;
  for (int frame = 1; frame <= loop; ++frame) {
    const std::vector<stage::Art> art = pile->artOf(frame);
    ASSERT_EQ(art.size(), 1u);
    EXPECT_EQ(art[0].picture, library::pileCell(0).picture);
    if (cells.empty() || cells.back() != art[0].cell) cells.push_back(art[0].cell);
  }
  EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(pile->isPlaying());
  const int shown = pile->currentFrame();
  frames(loop);
  EXPECT_EQ(pile->currentFrame(), shown);
}

// --- The spawner ----------------------------------------------------------------------

TEST_F(Field, EachWaitDrawsItsSpotLengthAndKindWhenItBegins) {
  // Replays the spawner's draws: spot, then length, then kind, each wait.
  for (const int level : {0, 3}) {
    SCOPED_TRACE(level + 1);
    fake.random = SeededRandom(20 + static_cast<std::uint64_t>(level));
    SeededRandom replay(20 + static_cast<std::uint64_t>(level));
    const double spots = static_cast<double>(levels::level(level + 1).lumberSpots.size());
    Battlefield& u = bare(level);
    bool sawSpot2 = false;
    for (int wait = 0; wait < 12; ++wait) {
      const double drawnSpot = replay.integer(1, spots);
      EXPECT_EQ(u.lumberPosition, drawnSpot);
      EXPECT_EQ(u.lumberTimer, replay.integer(300, 700));
      EXPECT_EQ(u.spawnerType, replay.integer(1, 4));
      sawSpot2 = sawSpot2 || drawnSpot == 2;
      // Only piles, so that no trebuchet is needed here.
      if (u.spawnerType == 1) u.spawnerType = 3;
      running(static_cast<int>(u.lumberTimer));
      EXPECT_EQ(u.lumberTicker, 0);
    }
    EXPECT_EQ(sawSpot2, level == 3);
    game.stage().run([&] { u.persister->unhook(stage::Event::enterFrame, "lumberWait"); });
  }
}

TEST_F(Field, APileTurnsUpOnTheLastRunningFrameOfTheWait) {
  Battlefield& u = bare(3);
  const int timer = static_cast<int>(u.lumberTimer);
  ASSERT_GE(timer, 300);
  ASSERT_LE(timer, 700);
  u.spawnerType = kPile;
  u.lumberPosition = 2;
  running(timer - 1);
  hub().gameStatus = GameStatus::paused;
  frames(40);  // paused frames do not count
  EXPECT_EQ(u.lumberTicker, timer - 1);
  EXPECT_TRUE(u.lumberArray.empty());
  running(1);
  ASSERT_EQ(u.lumberArray.size(), 1u);
  const pickupRecord& record = u.lumberArray[0];
  EXPECT_EQ(record.type, "lumber2");
  EXPECT_EQ(record.status, "up");
  EXPECT_TRUE(onHub(hub(), *record.name));
  EXPECT_EQ(hub().children().back(), record.name);  // no upgrade window here
  const Point at = levels::level(4).lumberSpots[1].pile;
  EXPECT_EQ(record.name->x, at.x);
  EXPECT_EQ(record.name->y, at.y);
  EXPECT_EQ(u.lumber2Up, 1);
  EXPECT_EQ(u.lumber1Up, 0);
  // No worker: no tap.
  EXPECT_FALSE(record.name->listener->isHooked(stage::Event::press, "confirmLumber2"));
  // The next wait has begun.
  EXPECT_EQ(u.lumberTicker, 0);
  EXPECT_TRUE(u.persister->isHooked(stage::Event::enterFrame, "lumberWait"));
}

TEST_F(Field, ATakenSpotLosesTheWait) {
  Battlefield& u = bare(0);  // one lumber spot
  placeNext(1, kPile);
  ASSERT_EQ(u.lumberArray.size(), 1u);
  for (const double kind : {kPile, kTrebuchet, 4.0}) {
    placeNext(1, kind);
    EXPECT_EQ(u.lumberArray.size(), 1u);
    EXPECT_EQ(u.lumber1Up, 1);
    EXPECT_TRUE(u.persister->isHooked(stage::Event::enterFrame, "lumberWait"));
  }
}

TEST_F(Field, PickupsTakeTheWorkersTapsWhileHeLives) {
  Battlefield& u = enter(3);
  tap(*hub().level4RouteArray.at(0)->invBg);  // the battle starts
  ASSERT_EQ(hub().gameStatus, GameStatus::running);
  struct Case {
    int spot;
    double kind;
    const char* type;
    const char* tap;
  };
  const Case cases[] = {{1, kPile, "lumber1", "confirmLumber1"},
                        {2, kTrebuchet, "trebuchet2", "confirmTrebuchet2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    placeNext(c.spot, c.kind);
    const pickupRecord& record = u.lumberArray.back();
    EXPECT_EQ(record.type, c.type);
    EXPECT_TRUE(record.name->listener->isHooked(stage::Event::press, c.tap));
    // The upgrade window stays on top of the new pickup.
    EXPECT_EQ(hub().children().back(), hub().sliderArray.at(0).name);
  }
  // The tap reaches the worker: he offers the errand.
  const std::size_t prompts = hub().promptArray.size();
  tap(*u.lumberArray[0].name->listener);
  ASSERT_EQ(hub().promptArray.size(), prompts + 1);
  EXPECT_EQ(hub().promptArray.back().type, "goLumber1");

  // A pickup placed after his death takes no tap.
  u.blueUnits[0].status = "dead";
  placeNext(1, kTrebuchet);  // spot 1 still holds the pile
  placeNext(2, kPile);       // spot 2 still holds the site
  EXPECT_EQ(u.lumberArray.size(), 2u);
  u.lumber1Up = 0;
  game.stage().run([&] {
    hub().removeChild(*u.lumberArray[0].name);
    u.lumberArray.erase(u.lumberArray.begin());
  });
  placeNext(1, kTrebuchet);
  const pickupRecord& late = u.lumberArray.back();
  EXPECT_EQ(late.type, "trebuchet1");
  EXPECT_FALSE(late.name->listener->isHooked(stage::Event::press, "confirmTrebuchet1"));
}

TEST_F(Field, LeavingTheBattleLeavesNothingOfItAlive) {
  const int clips = game.stage().liveClips();
  const int hooks = game.stage().liveHooks();
  enter(9);
  tap(*hub().level4RouteArray.at(0)->invBg);
  placeNext(1, kPile);
  placeNext(2, kTrebuchet);
  running(200);
  ASSERT_EQ(units->lumberArray.size(), 2u);
  leave();
  EXPECT_EQ(game.stage().liveClips(), clips);
  EXPECT_EQ(game.stage().liveHooks(), hooks);
}

TEST_F(Field, AFiredTrebuchetFreesItsOwnSpotAfterAnEarlierPileWasCollected) {
  Battlefield& u = enter(9);  // two lumber spots
  tap(*hub().level4RouteArray.at(0)->invBg);
  placeNext(1, kPile);
  placeNext(2, kTrebuchet);
  const std::shared_ptr<Pickup> pile = u.lumberArray[0].name;
  const std::shared_ptr<Pickup> site = u.lumberArray[1].name;
  game.stage().run([&] { u.worker->goLumber2(); });
  int waited = 0;
  while (site->trebuchet()->currentFrame() != Trebuchet::kRepaired && waited < 2000) {
    running(1);
    ++waited;
  }
  ASSERT_EQ(site->trebuchet()->currentFrame(), Trebuchet::kRepaired);
  ASSERT_EQ(site->parent(), &hub());  // it has not fired yet
  // The pile listed before the site is collected while the trebuchet aims.
  game.stage().run([&] {
    u.lumberArray[0].status = "down";
    hub().removeChild(*pile);
    u.lumberArray.erase(u.lumberArray.begin());
    u.lumber1Up = 0;
  });
  waited = 0;
  while (site->parent() != nullptr && waited < 2000) {
    running(1);
    ++waited;
  }
  EXPECT_EQ(site->parent(), nullptr);
  EXPECT_EQ(u.lumber2Up, 0);
  ASSERT_EQ(u.lumberArray.size(), 1u);
  EXPECT_EQ(u.lumberArray[0].name, site);
  EXPECT_EQ(u.lumberArray[0].type, "trebuchet2");
  EXPECT_EQ(u.lumberArray[0].status, "down");
  EXPECT_LT(u.structureStatus[0].name->health, u.structureStatus[0].name->maxHealth);
}

TEST_F(Field, RemoveTrebFindsItsSiteByIdentityAfterAnEarlierPileLeft) {
  Battlefield& u = bare(9);  // two lumber spots
  placeNext(1, kPile);
  placeNext(2, kTrebuchet);
  ASSERT_EQ(u.lumberArray.size(), 2u);
  const int pileIdentity = u.lumberArray[0].identity;
  const pickupRecord site = u.lumberArray[1];
  EXPECT_NE(pileIdentity, site.identity);
  // The worker reaches the site: it takes its record's identity.
  site.name->thisTreb = site.identity;
  // He collects the pile listed before it; a new pile follows on spot 1.
  game.stage().run([&] {
    hub().removeChild(*u.lumberArray[0].name);
    u.lumberArray.erase(u.lumberArray.begin());
    u.lumber1Up = 0;
  });
  placeNext(1, kPile);
  ASSERT_EQ(u.lumberArray.size(), 2u);
  const std::shared_ptr<Pickup> newPile = u.lumberArray[1].name;
  EXPECT_NE(u.lumberArray[1].identity, pileIdentity);
  EXPECT_EQ(u.pickupByIdentity(pileIdentity), nullptr);
  ASSERT_EQ(u.pickupByIdentity(site.identity), &u.lumberArray[0]);

  u.lumberArray[0].status = "down";
  game.stage().run([&] {
    u.trebId = site.name->thisTreb;
    u.removeTreb();
  });
  EXPECT_FALSE(onHub(hub(), *site.name));
  EXPECT_TRUE(onHub(hub(), *newPile));
  EXPECT_EQ(u.lumber2Up, 0);
  EXPECT_EQ(u.lumber1Up, 1);
  ASSERT_EQ(u.lumberArray.size(), 2u);  // the trebuchet's record stays
  EXPECT_EQ(u.lumberArray[0].name, site.name);
  EXPECT_EQ(u.lumberArray[0].status, "down");

  // Its spot is free again for the next wait.
  placeNext(2, kPile);
  EXPECT_EQ(u.lumberArray.back().type, "lumber2");
  EXPECT_EQ(u.lumber2Up, 1);

  // An identity that designates a pile, or none, changes nothing.
  game.stage().run([&] {
    u.trebId = u.lumberArray.back().identity;
    u.removeTreb();
    u.trebId = 999;
    u.removeTreb();
  });
  EXPECT_EQ(u.lumber2Up, 1);
  EXPECT_TRUE(onHub(hub(), *u.lumberArray.back().name));
}

}  // namespace
}  // namespace varnholt

namespace varnholt {
namespace {

// A pickup that turns up while a question is open stays beneath it: the
// question's buttons remain within reach.
TEST_F(Field, APickupPlacedUnderAnOpenQuestionLeavesItsButtonsWithinReach) {
  Battlefield& u = enter(9);
  tap(*hub().level4RouteArray.at(0)->invBg);
  placeNext(1, kPile);
  tap(*u.lumberArray.back().name->listener);
  ASSERT_FALSE(hub().promptArray.empty());
  promptWindow& question = *hub().promptArray.back().window;
  placeNext(2, kTrebuchet);
  EXPECT_EQ(hub().children().back().get(), &question);
  const Rect area = question.confirm_btn->bounds();
  EXPECT_EQ(game.stage().pressTarget({area.x + area.w / 2, area.y + area.h / 2}),
            question.confirm_btn);
}

}  // namespace
}  // namespace varnholt
