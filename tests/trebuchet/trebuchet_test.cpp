// The trebuchet: its repair frames, its aim at the last red structure, the
// throw with the ball at count 76 and the hit at 86, what a hit brings down,
// its leaving, and the tear-down's stop.
#include "structures/trebuchet.h"

#include <gtest/gtest.h>

#include "levels/boxes.h"
#include "levels/levels.h"
#include "scene.h"
#include "structures/projectiles.h"

namespace varnholt::testing {
namespace {

using stage::Event;

// Levels are numbered from 1 here while Battlefield takes an index from 0, so level 1 is the field
// that Scene opens with index 0. Spot 1 of the site is entry 0 of its lumberSpots.
Point spotOne() { return levels::level(1).lumberSpots[0].pile; }
Point fromSpot(double dx, double dy) { return {spotOne().x + dx, spotOne().y + dy}; }
constexpr Point kFarAway{600, 450};

// The helpers rely on Scene's single site: field() builds the battle, throwTo() plays it up to a
// chosen battle count, and hooked() asks the trebuchet's persister which handler is at work. That
// handler tells the phase: settingUpTreb, checkAttack, then battle.
class TrebuchetTest : public Scene {
 protected:
  // Red castle, blue castle, then the given tower statuses; the castle at
  // `castleAt`, the towers far away.
  FakeStructure& field(Point castleAt, std::vector<std::string> towers = {}) {
    // The order of adding fixes the indices the tests use: red castle 0, blue castle 1, towers
    // from 2 on.
    FakeStructure& castle = addStructure("castle", "red", castleAt);
    addStructure("castle", "blue", kFarAway);
    for (const std::string& status : towers) addStructure("tower", status, kFarAway);
    addSite();
    return castle;
  }
  bool hooked(const char* handler) {
    return trebuchet().persister->isHooked(Event::enterFrame, handler);
  }
  // From the repair's end to the given battle count.
  void throwTo(int count) {
    repair();
    // throwTo(0) therefore stops right after the aim, with battle hooked and nothing counted yet.
    frames(2 + count);  // set-up, aim, then one count a tick
  }
};

TEST_F(TrebuchetTest, RepairFramesPlayTheirSoundAndFrameFourReadiesIt) {
  // clearField() comes before addSite() so that the second pass doesn't leave two sites on the
  // spot.
  for (double sound : {1.0, 0.0}) {
    SCOPED_TRACE(sound);
    hub().gameSound = sound;
    clearField();
    addSite();
    frames(2);
    EXPECT_EQ(trebuchet().currentFrame(), Trebuchet::kBroken);
    EXPECT_FALSE(trebuchet().isPlaying());
    // Empties the list of sounds, so that the check below sees just those of the two repair
    // frames.
    takeSounds();
    game.stage().run([&] { trebuchet().gotoAndStop(Trebuchet::kRepairing); });
    game.stage().run([&] { trebuchet().gotoAndStop(Trebuchet::kHalfRepaired); });
    // One sound for both frames together, and none with the sound off.
    EXPECT_EQ(takeSounds(),
              sound == 1 ? std::vector<Sound>{Sound::buildingSnd} : std::vector<Sound>{});
    // The body exists from the repaired frame on; before it, movement is null and must not be
    // read.
    EXPECT_EQ(trebuchet().movement, nullptr);
    game.stage().run([&] { trebuchet().gotoAndStop(Trebuchet::kRepaired); });
    EXPECT_TRUE(hooked("settingUpTreb"));
    ASSERT_NE(trebuchet().movement, nullptr);
    EXPECT_EQ(trebuchet().movement->currentFrame(), TrebuchetBody::kRight);
  }
}

TEST_F(TrebuchetTest, SiteTouchBoxAndTapTarget) {
  addSite();
  EXPECT_EQ(site->name, "treb1_1");
  EXPECT_EQ(site->listener, &trebuchet());
  const Rect touch = site->hitBox->bounds();
  // The worker's touch box is the common pickup box laid on the lumber pile. The comparison allows
  // 1e-9 because both sides are sums of doubles.
  const Rect pile = levels::placed(levels::boxes::kPickup, spotOne());
  EXPECT_NEAR(touch.x, pile.x, 1e-9);
  EXPECT_NEAR(touch.y, pile.y, 1e-9);
  EXPECT_NEAR(touch.w, pile.w, 1e-9);
  EXPECT_NEAR(touch.h, pile.h, 1e-9);
  const Rect tap = trebuchet().bounds();
  EXPECT_GE(tap.w, 54);
  EXPECT_GE(tap.h, 54);
  // The errand's tap, as the spawner hooks it.
  trebuchet().hook(Event::press, "confirmTrebuchet1", [] {});
  frames(1);
  EXPECT_EQ(game.stage().pressTarget({tap.x + tap.w / 2, tap.y + tap.h / 2}), &trebuchet());
  // A point just inside the corner of the touch box must reach the trebuchet too, so the tap
  // target has to cover that corner and not just its own middle.
  EXPECT_EQ(game.stage().pressTarget({touch.x + 1, touch.y + 1}), &trebuchet());
}

TEST_F(TrebuchetTest, AimsAtTheLastRedStructure) {
  struct Case {
    std::vector<std::string> towers;
    double target;
    const char* type;
  };
  // With red, blue, red, contested the towers take indices 2 to 5, and the last red one is 4. Blue
  // and contested towers are passed over, which leaves the red castle at 0.
  const Case cases[] = {
      {{}, 0, "castle"},
      {{"blue", "contested"}, 0, "castle"},
      {{"red", "blue", "red", "contested"}, 4, "tower"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    clearField();
    field(fromSpot(-200, 0), c.towers);
    throwTo(0);
    EXPECT_EQ(trebuchet().target, c.target);
    EXPECT_EQ(trebuchet().focusType, c.type);
    EXPECT_EQ(trebuchet().holderNum, 1);
    // The identity is 7 while the site is entry 0 of lumberArray, so a mix-up of identity and list
    // position shows here.
    EXPECT_EQ(trebuchet().thisTreb, kIdentity);
    EXPECT_FALSE(hooked("checkAttack"));
    EXPECT_TRUE(hooked("battle"));
  }
}

// A positive dx means that the target lies to the left, a positive dy that it lies above. A
// difference of up to 25 either way counts as none: (-26, 25) gives 3, (-26, 26) gives 2. Frame 0
// means that both differences are within the band and the body keeps its facing.
TEST(TrebuchetFacing, BodyFrameByWhereTheTargetLies) {
  struct Case {
    double dx, dy;
    int frame;
  };
  // dx and dy are the trebuchet's position less the target's.
  const Case cases[] = {
      {26, 0, 7},    {26, 26, 8},  {0, 26, 1},   {-26, 26, 2}, {-26, 25, 3},
      {-26, -26, 4}, {25, -26, 5}, {26, -26, 6}, {25, -25, 0}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trebuchet::bodyFrameToward(c.dx, c.dy), c.frame) << c.dx << ", " << c.dy;
  }
}

// Whatever the facing and however long a pause, the ball leaves at count 76,
// the hit lands at 86, and only then does the trebuchet leave its spot.
struct ThrowCase {
  const char* name;
  Point offset;     // the target from the spot
  int bodyFrame;    // after the aim
  int pauseAt;      // the battle count at which a pause starts, -1 for none
  int pauseLength;  // ticks
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ThrowCase. Without it a failing case would be printed as bytes.
void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class ThrowTest : public TrebuchetTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTest, HitsAtEightySixAndOnlyThenLeaves) {
  const ThrowCase& c = GetParam();
  FakeStructure& castle = field(fromSpot(c.offset.x, c.offset.y));
  repair();
  // -1 stands for not seen yet. The ticks leave out those spent in the pause, while launchedAt and
  // hitAt hold battle counts.
  int launchedAt = -1, hitAt = -1, hitTick = -1, leftTick = -1;
  bool pauseDone = c.pauseAt < 0;
  for (int tick = 1; tick <= 800 && leftTick < 0; ++tick) {
    // The hook is asked as well as the counter, so that a pause at count 0 starts after the aim
    // and not during the set-up.
    if (!pauseDone && trebuchet().battleCounter == c.pauseAt && hooked("battle")) {
      pauseDone = true;
      pause(true);
      frames(c.pauseLength);
      // For the pause at count 87 the hit at 86 has already landed, so nothing is asked about the
      // site staying there.
      if (hitAt < 0) {
        EXPECT_TRUE(siteOnHub()) << "left during a pause before its hit";
        EXPECT_EQ(castle.health, castle.maxHealth);
      }
      pause(false);
    }
    frames(1);
    if (!siteOnHub()) leftTick = tick;
    if (launchedAt < 0 && !units->trebAmmo.empty())
      launchedAt = static_cast<int>(trebuchet().battleCounter);
    if (hitAt < 0 && castle.health < castle.maxHealth) {
      hitAt = static_cast<int>(trebuchet().battleCounter);
      hitTick = tick;
    }
  }
  // A missing body gives 0, a frame that no case expects, so the test fails here instead of
  // reading through null.
  EXPECT_EQ(trebuchet().movement ? trebuchet().movement->currentFrame() : 0, c.bodyFrame);
  EXPECT_EQ(launchedAt, Trebuchet::kLaunchCount);
  EXPECT_EQ(hitAt, Trebuchet::kHitCount);
  ASSERT_GT(leftTick, 0) << "never left its spot";
  EXPECT_GT(leftTick, hitTick);
  // Leaving stores the identity in trebId and frees the spot, but the record stays in lumberArray.
  EXPECT_EQ(units->trebId, kIdentity);
  EXPECT_EQ(units->lumber1Up, 0);
  ASSERT_EQ(units->lumberArray.size(), 1u);
  EXPECT_EQ(units->lumberArray[0].type, "trebuchet1");
  EXPECT_FALSE(hooked("battle"));
}

// The expected frames follow bodyFrameToward: an offset of (-200, 150) is a dx of 200 and a dy of
// -150, hence 6. The pauses fall before the launch (40), between launch and hit (80), after the
// hit (87) and right at the aim (0).
INSTANTIATE_TEST_SUITE_P(
    Trebuchet, ThrowTest,
    ::testing::Values(ThrowCase{"turnsLeft", {-200, 0}, 7, -1, 0},
                      ThrowCase{"keepsItsFacing", {200, 0}, TrebuchetBody::kRight, -1, 0},
                      ThrowCase{"targetWithinDeadBand", {10, -10}, TrebuchetBody::kRight, -1, 0},
                      ThrowCase{"longPauseMidThrow", {-200, 150}, 6, 40, 300},
                      ThrowCase{
                          "keptFacingPausedBallInAir", {200, 0}, TrebuchetBody::kRight, 80, 200},
                      ThrowCase{"pauseAfterTheHit", {0, 200}, 5, 87, 120},
                      ThrowCase{"pauseAtTheAim", {0, -200}, 1, 0, 150}),
    [](const ::testing::TestParamInfo<ThrowCase>& param) { return std::string(param.param.name); });

TEST_F(TrebuchetTest, HitTakesMaximumOverFourTimesTheShopModifier) {
  struct Case {
    double modifier;
    double health;
  };
  // The loss is maxHealth / (4 * modifier). For 1200 and 0.8 that is 1200 / 3.2 = 375, which
  // leaves 825; a smaller modifier means a harder hit.
  for (const Case c : {Case{1, 900}, Case{0.8, 825}, Case{0.75, 800}}) {
    SCOPED_TRACE(c.modifier);
    clearField();
    hub().shopArray.at(6).modifier = c.modifier;
    FakeStructure& castle = field(fromSpot(-200, 0));
    // The maximum is raised along with the health because the loss is reckoned from the maximum.
    castle.maxHealth = castle.health = 1200;
    throwTo(Trebuchet::kHitCount - 1);
    EXPECT_EQ(castle.health, 1200);
    EXPECT_TRUE(castle.healthUpdates.empty());
    frames(1);
    EXPECT_EQ(castle.health, c.health);
    // The redraw must come after the subtraction, as the fake notes the health it finds at the
    // call.
    EXPECT_EQ(castle.healthUpdates, std::vector<double>{c.health});
  }
}

TEST_F(TrebuchetTest, WhatAFallingTargetCounts) {
  struct Case {
    const char* type;
    double claim;
    double towerKills, castleKills, trebKills;
  };
  const Case cases[] = {
      {"tower", 1, 1, 0, 1},
      {"tower", 0, 0, 0, 0},  // brought down before: no kill to count
      {"castle", 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " claim " + std::to_string(c.claim));
    clearField();
    // The counters are replaced in place, so the battlefield's aCatcher still points at them.
    hub().level4Catcher = freshCounters();
    // A fallen castle leaves the ending set and the game paused; both are reset so that the cases
    // can stand in any order.
    hub().endBattle = "";
    pause(false);
    FakeStructure& castle = addStructure("castle", "red", fromSpot(-200, 0), 1000, 1);
    addStructure("castle", "blue", kFarAway);
    FakeStructure* target = &castle;
    if (std::string(c.type) == "tower") {
      // Added third, the tower is the last red structure and draws the aim away from the castle at
      // index 0.
      target = &addStructure("tower", "red", fromSpot(0, 200), 1000, c.claim);
    } else {
      castle.health = 250;  // one hit brings it to 0
      units->structureStatus[0].claim = c.claim;
    }
    // A hit takes 1000 / 4 = 250, so the tower goes from 100 to below 0, while the castle case
    // lands on exactly 0.
    if (target != &castle) target->health = 100;
    addSite();
    throwTo(Trebuchet::kHitCount);
    const structureRecord& record = units->structureStatus[target == &castle ? 0 : 2];
    const auto count = [&](Counter counter) {
      return hub().level4Catcher[static_cast<std::size_t>(counter)].number;
    };
    EXPECT_EQ(count(Counter::towerKills), c.towerKills);
    EXPECT_EQ(count(Counter::castleKills), c.castleKills);
    EXPECT_EQ(count(Counter::trebKills), c.trebKills);
    // The fall uses up the claim, which is what keeps a structure from being counted twice.
    EXPECT_EQ(record.claim, 0);
    EXPECT_EQ(target->healthUpdates.size(), 1u);
    if (target == &castle) {
      EXPECT_EQ(hub().endBattle, "victory");
      EXPECT_EQ(hub().gameStatus, GameStatus::paused);
      EXPECT_EQ(castle.health, 0);
    } else {
      EXPECT_EQ(record.status, "contested");
      EXPECT_EQ(target->towerFalls, 1);
      EXPECT_EQ(trebuchet().focusType, "");
      EXPECT_EQ(hub().endBattle, "");
    }
  }
}

TEST_F(TrebuchetTest, WithTheWorkerDeadWhenTheRepairEndsItNeverShootsNorLeaves) {
  FakeStructure& castle = field(fromSpot(-200, 0));
  worker->health = 0;
  repair();
  // Far more than the 86 counts a throw needs, so a late shot would show.
  frames(400);
  EXPECT_TRUE(siteOnHub());
  EXPECT_EQ(trebuchet().holderNum, 0);
  EXPECT_FALSE(hooked("settingUpTreb"));
  EXPECT_FALSE(hooked("checkAttack"));
  EXPECT_FALSE(hooked("battle"));
  EXPECT_TRUE(units->trebAmmo.empty());
  EXPECT_EQ(castle.health, castle.maxHealth);
  // The spot stays taken, since a trebuchet that never throws never gives it back.
  EXPECT_EQ(units->lumber1Up, 1);
}

TEST_F(TrebuchetTest, AWorkerWhoDiesAfterTheAimDoesNotStopTheShot) {
  FakeStructure& castle = field(fromSpot(-200, 0));
  throwTo(1);
  worker->health = 0;
  // From count 1 these 86 frames go one past the hit.
  frames(Trebuchet::kHitCount);
  EXPECT_EQ(castle.health, 750);
}

TEST_F(TrebuchetTest, TearDownStopsAThrowInFlightWhereItStands) {
  FakeStructure& castle = field(fromSpot(-200, 0));
  throwTo(50);
  pause(true);
  game.stage().run([&] { trebuchet().stopForTearDown(); });
  EXPECT_FALSE(hooked("battle"));
  EXPECT_EQ(trebuchet().movement->numChildren(), 0);
  pause(false);
  // The game runs again, so it is the missing handler and not the pause that holds the counter at
  // 50.
  frames(300);
  EXPECT_TRUE(siteOnHub());
  EXPECT_EQ(castle.health, castle.maxHealth);
  EXPECT_EQ(trebuchet().battleCounter, 50);
}

TEST_F(TrebuchetTest, TearDownSendsASpentTrebuchetAwayAtOnce) {
  field(fromSpot(-200, 0));
  throwTo(Trebuchet::kHitCount + 10);
  // Makes sure that the throw is over but the site still stands; otherwise the tear-down would be
  // tried on another state.
  ASSERT_EQ(trebuchet().movement->face->currentFrame(), TrebuchetFace::kFrames);
  ASSERT_TRUE(siteOnHub());
  pause(true);
  game.stage().run([&] { trebuchet().stopForTearDown(); });
  // The site goes within the call, though the game is paused, and leaves the same traces as a
  // normal departure.
  EXPECT_FALSE(siteOnHub());
  EXPECT_EQ(units->trebId, kIdentity);
  EXPECT_EQ(units->lumber1Up, 0);
  EXPECT_EQ(trebuchet().movement->numChildren(), 0);
}

}  // namespace
}  // namespace varnholt::testing
