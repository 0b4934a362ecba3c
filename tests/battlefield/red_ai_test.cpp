// The red side's schedule: the same 37 steps at every difficulty, fired by the
// running clock times the difficulty's multiplier.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "battlefield/battlefield.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

// A structure that records what the schedule asks of it.
class Site : public Structure {
 public:
  // The base constructor gets the stage and battlefield. `idle` only sets the first answer of
  // idleRuin(), so a test can pose as a free ruin or as a site that is occupied.
  Site(stage::Stage& stage, Battlefield& units, bool idle) : Structure(stage, units), idle_(idle) {}
  void healthUpdater() override {}
  // Only counts the call. The schedule tests read the count to see which structures a tower-health
  // step reaches.
  void statUpdater() override { ++topUps; }
  bool idleRuin() const override { return idle_; }
  // Stands in for a construction. Clearing idle_ makes the site stop offering itself, so the next
  // build step has to look for another ruin, as it would once work had begun.
  void buildRedTower() override {
    ++builds;
    idle_ = false;
    // The hook is optional, and calling an empty std::function throws, hence the test. It runs
    // inside the build call, so it sees the modifiers exactly as they stand at that moment.
    if (onBuild) onBuild();
  }
  std::function<void()> onBuild;
  int builds = 0;
  int topUps = 0;

 private:
  bool idle_;
};

// Fixture for the schedule tests: battle() sets the difficulty and starts the red AI, addSite()
// fills the field, and running() moves the clock frame by frame.
class RedSchedule : public testing::FrontEnd {
 protected:
  void SetUp() override { skipIntro(); }

  // The difficulty's name and multiplier are separate arguments and nothing here checks that they
  // belong together. The AI is started while the test has added no sites yet, so the tests rely on
  // the schedule looking up structures when a step fires, not when it starts.
  std::shared_ptr<Battlefield> battle(int level, const std::string& difficulty, double multiplier) {
    hub().currentDifficulty = difficulty;
    hub().difficultyMultiplier = multiplier;
    auto units = game.stage().make<Battlefield>(hub(), level);
    game.stage().run([&] { units->startAI(); });
    return units;
  }
  // Sites are appended, so the order of the addSite calls is the order in structureStatus. The
  // tests of which ruin is taken first depend on it.
  std::shared_ptr<Site> addSite(Battlefield& units, const std::string& status, const char* type,
                                bool idle) {
    auto site = game.stage().make<Site>(units, idle);
    units.structureStatus.push_back({site, status, type, nullptr, nullptr, nullptr, 0});
    return site;
  }
  // Sets the status on every call, so it also resumes a battle that a test has paused.
  void running(int n) {
    hub().gameStatus = GameStatus::running;
    frames(n);
  }
};

// A step fires once clock times multiplier is strictly above its threshold. For 700 on normal, 875
// * 0.8 = 700 is not enough and 876 * 0.8 = 700.8 is; on hard it is 351 (702) and on mayhem 141
// (705).
TEST_F(RedSchedule, TheFirstTowerBuildComesLaterTheEasierTheDifficulty) {
  struct Case {
    const char* difficulty;
    double multiplier;
    int framesBefore;  // running frames already counted when the step fires
  };
  for (const Case& c : {Case{"normal", 0.8, 876}, Case{"hard", 2, 351}, Case{"mayhem", 5, 141}}) {
    SCOPED_TRACE(c.difficulty);
    auto units = battle(3, c.difficulty, c.multiplier);
    addSite(*units, "red", "castle", false);
    addSite(*units, "blue", "castle", false);
    auto ruin = addSite(*units, "contested", "tower", true);
    // These frames see clocks 0 to framesBefore - 1, so the ticker ends on framesBefore with
    // nothing built. The next frame is the first to see the firing value.
    running(c.framesBefore);
    EXPECT_EQ(ruin->builds, 0);
    EXPECT_EQ(units->compAITicker, c.framesBefore);
    running(1);
    EXPECT_EQ(ruin->builds, 1);
    EXPECT_EQ(units->upArray.size(), 75u);
    EXPECT_EQ(units->upArray[0], 1);
    // All passes of the loop share one game, so this battle's AI is unhooked before the next
    // battle runs its frames.
    game.stage().run([&] { units->persister->unhook(stage::Event::enterFrame, "compAI"); });
  }
}

TEST_F(RedSchedule, PausedFramesNeitherCountNorFire) {
  auto units = battle(3, "mayhem", 5);
  auto ruin = addSite(*units, "contested", "tower", true);
  running(100);
  hub().gameStatus = GameStatus::paused;
  frames(500);
  EXPECT_EQ(units->compAITicker, 100);
  EXPECT_EQ(ruin->builds, 0);
  // 100 frames before the pause and 41 after it bring the clock to 141, but the last of them saw
  // only 140, and 140 * 5 = 700 does not pass the threshold. The 500 paused frames add nothing.
  running(41);
  EXPECT_EQ(ruin->builds, 0);
  running(1);
  EXPECT_EQ(ruin->builds, 1);
}

TEST_F(RedSchedule, TheWholeScheduleRaisesEachModifierItsNumberOfTimes) {
  for (int level : {0, 5}) {
    SCOPED_TRACE(level);
    auto units = battle(level, "hard", 2);
    auto castle = addSite(*units, "red", "castle", false);
    auto blueTower = addSite(*units, "blue", "tower", false);
    // The last step, at 13500, needs clock 6751 on hard (6751 * 2 = 13502). Clocks count from 0,
    // so that is frame 6752, hence the + 2.
    running(13500 / 2 + 2);
    const SideModifiers& red = units->computer;
    // Six knight-damage steps of 0.2 on a base of 1 give 2.2. Health has five such steps and
    // reaches 2; production has five of 0.15 and reaches 1.75.
    EXPECT_DOUBLE_EQ(red.knightDamage, 2.2);
    EXPECT_DOUBLE_EQ(red.knightHealth, 2);
    EXPECT_DOUBLE_EQ(red.towerHealth, 2);
    EXPECT_DOUBLE_EQ(red.towerProduction, 1.75);
    // Five speed steps add 3 four times and then 6, which is 18. The knights end on 19 because
    // they start from 1, the archers on 18 because they start from 0.
    EXPECT_EQ(red.knightAttackSpeed, 19);
    // Level 1 has no tower sites: the castle's shots keep their strength.
    EXPECT_DOUBLE_EQ(red.archerDamage, level == 0 ? 1 : 2);
    EXPECT_EQ(red.archerAttackSpeed, level == 0 ? 0 : 18);
    EXPECT_EQ(castle->topUps, 5) << "each tower-health step tops up the red structures";
    EXPECT_EQ(blueTower->topUps, 0);
    // The player's side is untouched.
    EXPECT_EQ(units->player.knightDamage, 1);
    game.stage().run([&] { units->persister->unhook(stage::Event::enterFrame, "compAI"); });
  }
}

TEST_F(RedSchedule, ABuildStepTakesTheFirstIdleRuinOnly) {
  auto units = battle(7, "mayhem", 5);
  addSite(*units, "red", "castle", false);
  addSite(*units, "blue", "castle", false);
  // Neither this site nor the blue one may be taken, although both stand earlier in the list than
  // the idle ruins.
  auto busy = addSite(*units, "contested", "tower", false);  // a construction runs on it
  auto blue = addSite(*units, "blue", "tower", false);
  auto first = addSite(*units, "contested", "tower", true);
  auto second = addSite(*units, "contested", "tower", true);
  running(142);
  EXPECT_EQ(busy->builds, 0);
  EXPECT_EQ(blue->builds, 0);
  EXPECT_EQ(first->builds, 1);
  EXPECT_EQ(second->builds, 0);
  // The second build step (at 3000) takes the next idle ruin.
  running(3000 / 5 + 2 - 142);
  EXPECT_EQ(second->builds, 1);
  EXPECT_EQ(first->builds, 1);
}

// A build step that finds no idle ruin is lost; it is not tried again later.
TEST_F(RedSchedule, ABuildStepWithoutAnIdleRuinIsSpent) {
  auto units = battle(3, "mayhem", 5);
  addSite(*units, "red", "castle", false);
  // The site reports itself idle but is blue, so its status alone must keep the first build step
  // away.
  auto site = addSite(*units, "blue", "tower", true);
  running(142);
  EXPECT_EQ(units->upArray[0], 1);
  // back() is this site because it was added last; a site added after it would break the test.
  units->structureStatus.back().status = "contested";  // the blue tower falls
  // Ends at 601 frames in all, the last seeing clock 600. 600 * 5 = 3000 does not exceed the
  // threshold, so one more frame is needed for the second step.
  running(3000 / 5 + 1 - 142);
  EXPECT_EQ(site->builds, 0) << "the first step does not come back";
  running(1);
  EXPECT_EQ(site->builds, 1) << "the second step takes it";
}

// Every step of the schedule as designed: its threshold, what it does, and
// the clock (running frames already counted) at which it fires at each
// difficulty. The clock is set to the frame before each firing; a step that
// fires a frame early or late, out of order or with the wrong effect fails.
TEST_F(RedSchedule, EveryStepFiresOnItsFrameWithItsEffect) {
  enum class A {
    build,
    knightDamage,
    knightHealth,
    archerDamage,
    towerHealth,
    knightSpeed,
    archerSpeed,
    production
  };
  struct Step {
    int index;
    int threshold;
    std::vector<A> actions;
    // The expected firing clock per difficulty, each being the first whole number above threshold
    // / multiplier. Step 4 on normal: 3000 / 0.8 = 3750, so 3751.
    int normal, hard, mayhem;
  };
  const Step steps[] = {
      {0, 700, {A::build}, 876, 351, 141},
      {1, 1300, {A::knightDamage}, 1626, 651, 261},
      {2, 1900, {A::archerDamage}, 2376, 951, 381},
      {3, 2500, {A::towerHealth}, 3126, 1251, 501},
      {4, 3000, {A::knightHealth, A::build}, 3751, 1501, 601},
      {5, 3500, {A::knightSpeed}, 4376, 1751, 701},
      {6, 4000, {A::production}, 5001, 2001, 801},
      {7, 4400, {A::archerSpeed}, 5501, 2201, 881},
      {8, 4800, {A::knightDamage}, 6001, 2401, 961},
      {9, 5200, {A::archerDamage}, 6501, 2601, 1041},
      {10, 5600, {A::towerHealth}, 7001, 2801, 1121},
      {11, 6000, {A::knightHealth}, 7501, 3001, 1201},
      {12, 6400, {A::knightSpeed}, 8001, 3201, 1281},
      {13, 6700, {A::production}, 8376, 3351, 1341},
      {14, 7000, {A::archerSpeed}, 8751, 3501, 1401},
      {15, 7300, {A::knightDamage}, 9126, 3651, 1461},
      {16, 7600, {A::archerDamage}, 9501, 3801, 1521},
      {17, 7900, {A::towerHealth}, 9876, 3951, 1581},
      {18, 8200, {A::knightHealth}, 10251, 4101, 1641},
      {19, 8500, {A::knightDamage}, 10626, 4251, 1701},
      {20, 8800, {A::knightSpeed}, 11001, 4401, 1761},
      {21, 9100, {A::production}, 11376, 4551, 1821},
      {22, 9300, {A::archerSpeed}, 11626, 4651, 1861},
      {23, 9600, {A::knightDamage}, 12001, 4801, 1921},
      {24, 9900, {A::archerDamage}, 12376, 4951, 1981},
      {25, 10200, {A::towerHealth}, 12751, 5101, 2041},
      {26, 10500, {A::knightHealth}, 13126, 5251, 2101},
      {27, 10800, {A::knightSpeed}, 13501, 5401, 2161},
      {28, 11100, {A::production}, 13876, 5551, 2221},
      {29, 11400, {A::archerSpeed}, 14251, 5701, 2281},
      {30, 11700, {A::knightDamage}, 14626, 5851, 2341},
      {31, 12000, {A::archerDamage}, 15001, 6001, 2401},
      {32, 12300, {A::towerHealth}, 15376, 6151, 2461},
      {33, 12600, {A::knightHealth}, 15751, 6301, 2521},
      {34, 12900, {A::knightSpeed}, 16126, 6451, 2581},
      {35, 13200, {A::production}, 16501, 6601, 2641},
      {36, 13500, {A::archerSpeed}, 16876, 6751, 2701},
  };
  // Keeps the table and the schedule the same length; a step added to one alone stops the test
  // here.
  ASSERT_EQ(std::size(steps), static_cast<std::size_t>(Battlefield::kScheduleSteps));
  struct Difficulty {
    const char* name;
    double multiplier;
    // A pointer to member that picks the column of Step for this difficulty, read below as
    // step.*(d.clock).
    int Step::*clock;
  };
  for (const Difficulty& d :
       {Difficulty{"normal", 0.8, &Step::normal}, Difficulty{"hard", 2, &Step::hard},
        Difficulty{"mayhem", 5, &Step::mayhem}}) {
    SCOPED_TRACE(d.name);
    auto units = battle(3, d.name, d.multiplier);
    auto castle = addSite(*units, "red", "castle", false);
    addSite(*units, "blue", "castle", false);
    auto first = addSite(*units, "contested", "tower", true);
    auto second = addSite(*units, "contested", "tower", true);
    double healthAtBuild = 0;
    for (auto* ruin : {first.get(), second.get()}) {
      // Both ruins write to the same variable, so the later build wins: step 0 records 1, then
      // step 4 overwrites it with 1.2. Had step 4 built before raising health, 1 would remain.
      ruin->onBuild = [&] { healthAtBuild = units->computer.knightHealth; };
    }
    // Declared outside the step loop, because the size of a speed step depends on how many came
    // before it in the same battle.
    int knightSpeeds = 0;
    int archerSpeeds = 0;
    for (const Step& step : steps) {
      SCOPED_TRACE(::testing::Message() << "step " << step.index << " at " << step.threshold);
      const int clock = step.*(d.clock);
      // Jumps over the idle stretch between steps. The first frame sees clock - 1 and must not
      // fire; the second sees clock and must. No step is skipped, since the loop stops at each
      // threshold in rising order.
      units->compAITicker = clock - 1;
      running(1);
      ASSERT_EQ(units->upArray.at(static_cast<std::size_t>(step.index)), 0) << "a frame early";
      // A copy, not a reference, as units->computer changes on the next frame.
      const SideModifiers before = units->computer;
      const int builds = first->builds + second->builds;
      const int topUps = castle->topUps;
      running(1);
      ASSERT_EQ(units->compAITicker, clock + 1);
      // Checks the whole row of flags, so a later step that fires early or an earlier one that is
      // undone shows up as well.
      for (int i = 0; i < Battlefield::kScheduleSteps; ++i) {
        ASSERT_EQ(units->upArray[static_cast<std::size_t>(i)], i <= step.index ? 1 : 0) << i;
      }
      SideModifiers expected = before;
      int expectedBuilds = builds;
      int expectedTopUps = topUps;
      for (const A action : step.actions) {
        switch (action) {
          case A::build:
            ++expectedBuilds;
            break;
          case A::knightDamage:
            expected.knightDamage += 0.2;
            break;
          case A::knightHealth:
            expected.knightHealth += 0.2;
            break;
          case A::archerDamage:
            expected.archerDamage += 0.2;
            break;
          case A::towerHealth:
            expected.towerHealth += 0.2;
            ++expectedTopUps;
            break;
          case A::knightSpeed:
            // The counter goes up before the comparison: the first four speed steps add 3, the
            // fifth adds 6.
            expected.knightAttackSpeed += ++knightSpeeds <= 4 ? 3 : 6;
            break;
          case A::archerSpeed:
            expected.archerAttackSpeed += ++archerSpeeds <= 4 ? 3 : 6;
            break;
          case A::production:
            expected.towerProduction += 0.15;
            break;
        }
      }
      const SideModifiers& now = units->computer;
      EXPECT_DOUBLE_EQ(now.knightDamage, expected.knightDamage);
      EXPECT_DOUBLE_EQ(now.knightHealth, expected.knightHealth);
      EXPECT_DOUBLE_EQ(now.archerDamage, expected.archerDamage);
      EXPECT_DOUBLE_EQ(now.towerHealth, expected.towerHealth);
      EXPECT_DOUBLE_EQ(now.towerProduction, expected.towerProduction);
      EXPECT_EQ(now.knightAttackSpeed, expected.knightAttackSpeed);
      EXPECT_EQ(now.archerAttackSpeed, expected.archerAttackSpeed);
      EXPECT_EQ(first->builds + second->builds, expectedBuilds);
      EXPECT_EQ(castle->topUps, expectedTopUps);
    }
    EXPECT_EQ(first->builds, 1);
    EXPECT_EQ(second->builds, 1);
    EXPECT_DOUBLE_EQ(healthAtBuild, 1.2) << "step 4 raises knight health before it builds";
    // Besides keeping this battle out of the next difficulty's frames, this ends the schedule
    // before the locals that the onBuild hooks refer to go out of scope.
    game.stage().run([&] { units->persister->unhook(stage::Event::enterFrame, "compAI"); });
  }
}

}  // namespace
}  // namespace varnholt
