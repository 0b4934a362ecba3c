// The red side's schedule: the same 37 steps at every difficulty, fired by the
// running clock times the difficulty's multiplier.
#include <gtest/gtest.h>

#include "battlefield/battlefield.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

// A structure that records what the schedule asks of it.
class Site : public Structure {
 public:
  Site(stage::Stage& stage, Battlefield& units, bool idle) : Structure(stage, units), idle_(idle) {}
  void healthUpdater() override {}
  void statUpdater() override { ++topUps; }
  bool idleRuin() const override { return idle_; }
  void buildRedTower() override {
    ++builds;
    idle_ = false;
  }
  int builds = 0;
  int topUps = 0;

 private:
  bool idle_;
};

class RedSchedule : public testing::FrontEnd {
 protected:
  void SetUp() override { skipIntro(); }

  std::shared_ptr<Battlefield> battle(int level, const std::string& difficulty, double multiplier) {
    hub().currentDifficulty = difficulty;
    hub().difficultyMultiplier = multiplier;
    auto units = game.stage().make<Battlefield>(hub(), level);
    game.stage().run([&] { units->startAI(); });
    return units;
  }
  std::shared_ptr<Site> addSite(Battlefield& units, const std::string& status, const char* type,
                                bool idle) {
    auto site = game.stage().make<Site>(units, idle);
    units.structureStatus.push_back({site, status, type, nullptr, nullptr, nullptr, 0});
    return site;
  }
  void running(int n) {
    hub().gameStatus = GameStatus::running;
    frames(n);
  }
};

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
    running(c.framesBefore);
    EXPECT_EQ(ruin->builds, 0);
    EXPECT_EQ(units->compAITicker, c.framesBefore);
    running(1);
    EXPECT_EQ(ruin->builds, 1);
    EXPECT_EQ(units->upArray.size(), 75u);
    EXPECT_EQ(units->upArray[0], 1);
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
    running(13500 / 2 + 2);
    const SideModifiers& red = units->computer;
    EXPECT_DOUBLE_EQ(red.knightDamage, 2.2);
    EXPECT_DOUBLE_EQ(red.knightHealth, 2);
    EXPECT_DOUBLE_EQ(red.towerHealth, 2);
    EXPECT_DOUBLE_EQ(red.towerProduction, 1.75);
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
  auto site = addSite(*units, "blue", "tower", true);
  running(142);
  EXPECT_EQ(units->upArray[0], 1);
  units->structureStatus.back().status = "contested";  // the blue tower falls
  running(3000 / 5 + 1 - 142);
  EXPECT_EQ(site->builds, 0) << "the first step does not come back";
  running(1);
  EXPECT_EQ(site->builds, 1) << "the second step takes it";
}

}  // namespace
}  // namespace varnholt
