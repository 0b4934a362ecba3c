// The fresh tables a new game starts from.
#include "hub/progress.h"

#include <gtest/gtest.h>

#include <map>

namespace varnholt {
namespace {

TEST(FreshTables, CountersStartAtZeroInTheirOrder) {
  const Counters counters = freshCounters();
  ASSERT_EQ(counters.size(), 19u);
  for (int i = 0; i < kCounterCount; ++i) {
    EXPECT_EQ(counters[i].type, static_cast<Counter>(i));
    EXPECT_EQ(counters[i].number, 0);
  }
  EXPECT_EQ(counterType(Counter::lumberPile), "lumber pile");
  EXPECT_EQ(counterType(Counter::mayhemUnlocked), "mayhem unlocked");
  EXPECT_EQ(counterFromType("normal stockpile"), Counter::normalStockpile);
  EXPECT_FALSE(counterFromType("Lumber").has_value());
}

// The award loop relies on this: the rows of a type are contiguous, in counter
// order, with strictly rising goals; the first of each is open, the rest closed.
TEST(FreshTables, AchievementsAreChainsPerCounter) {
  const auto rows = freshAchievements();
  ASSERT_EQ(rows.size(), 112u);
  std::map<Counter, int> perType;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool first = i == 0 || rows[i - 1].type != rows[i].type;
    if (!first) {
      EXPECT_GT(rows[i].number, rows[i - 1].number) << i;
    } else if (i > 0) {
      EXPECT_GT(static_cast<int>(rows[i].type), static_cast<int>(rows[i - 1].type)) << i;
    }
    EXPECT_EQ(rows[i].status, first ? AchievementStatus::open : AchievementStatus::closed) << i;
    EXPECT_GE(rows[i].number, 1) << i;
    ++perType[rows[i].type];
  }
  const int expected[kCounterCount] = {10, 10, 12, 12, 8, 9, 8, 5, 7, 7, 7, 4, 4, 4, 1, 1, 1, 1, 1};
  for (int i = 0; i < kCounterCount; ++i) EXPECT_EQ(perType[static_cast<Counter>(i)], expected[i]);
}

TEST(FreshTables, AchievementTextsGoalsAndAwards) {
  const auto rows = freshAchievements();
  struct Row {
    int index;
    const char* name;
    double goal;
    double award;
  };
  const Row samples[] = {
      {0, "Collect 50 Lumber", 50, 5},
      {9, "Collect 10000 Lumber", 10000, 1000},
      {12, "Collect 25 Lumber Piles", 25, 25},
      {19, "Collect 750 Lumber Piles", 750, 1000},
      {20, "Kill 10 Knights", 10, 5},
      {31, "Kill 3000 Knights", 3000, 1500},
      {42, "Kill 2250 Archers", 2250, 1175},
      {44, "Trebuchet Kill", 1, 12},
      {45, "5 Trebuchet Kills", 5, 60},
      {52, "Destroy a Tower", 1, 10},
      {53, "Destroy 3 Towers", 3, 30},
      {61, "Destroy a Castle", 1, 15},
      {68, "Destroy 150 Castles", 150, 2250},
      {69, "Purchase an item", 1, 25},
      {73, "Purchase all items", 35, 0},
      {74, "Obtain a bronze medal", 1, 30},
      {78, "Obtain 15 bronze medals", 15, 450},
      {80, "Obtain all bronze medals", 30, 1000},
      {87, "Obtain all silver medals", 30, 3000},
      {94, "Obtain all gold medals", 30, 10000},
      {95, "(Normal) Finish a battle with 7 lumber", 7, 15},
      {102, "(Hard) Finish a battle with 75 lumber", 75, 1050},
      {106, "(Mayhem) Finish a battle with 75 lumber", 75, 1750},
      {107, "Max out every skill in a single battle", 1, 250},
      {108, "Worker survives with <10% health", 1, 250},
      {109, "Win a battle with a dead worker", 1, 250},
      {110, "Unlock Hard Difficulty", 1, 750},
      {111, "Unlock Mayhem Difficulty", 1, 1500},
  };
  for (const Row& row : samples) {
    EXPECT_EQ(rows[row.index].name, row.name) << row.index;
    EXPECT_EQ(rows[row.index].number, row.goal) << row.index;
    EXPECT_EQ(rows[row.index].award, row.award) << row.index;
  }
  // "Purchase all items" is the one row that pays nothing.
  int unpaid = 0;
  for (const auto& row : rows) unpaid += row.award == 0;
  EXPECT_EQ(unpaid, 1);
}

TEST(FreshTables, LevelsAndShop) {
  const auto levels = freshLevels();
  ASSERT_EQ(levels.size(), 10u);
  EXPECT_EQ(levels[0].name, "level1");
  EXPECT_EQ(levels[9].name, "level10");
  for (const auto& level : levels) {
    EXPECT_EQ(level.normal, Medal::none);
    EXPECT_EQ(level.hard, Medal::none);
    EXPECT_EQ(level.mayhem, Medal::none);
  }
  const std::vector<shopRecord> shop{{"starting lumber", 0, 0}, {"gathering rate", 0, 0},
                                     {"battle gold", 0, 1},     {"repair cost", 0, 1},
                                     {"lumber pile", 0, 1},     {"upgrade cost", 0, 1},
                                     {"treb damage", 0, 1}};
  EXPECT_EQ(freshShop(), shop);
}

}  // namespace
}  // namespace varnholt
