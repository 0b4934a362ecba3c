// The fresh tables a new game starts from.
#include "hub/progress.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>

namespace varnholt {
namespace {

TEST(FreshTables, CountersStartAtZeroInTheirOrder) {
  const Counters counters = freshCounters();
  // A fatal check, because the loop below indexes by kCounterCount and would read past the end of
  // a shorter list. The count is written out as a number, so adding a counter means changing it
  // here as well.
  ASSERT_EQ(counters.size(), 19u);
  for (int i = 0; i < kCounterCount; ++i) {
    // A counter's place in the list is its enum value. Code that finds an entry by casting the
    // Counter to an index, as the save record's tests do for lumber, depends on this, so a new
    // counter must take the same place in the enum and in the table.
    EXPECT_EQ(counters[i].type, static_cast<Counter>(i));
    EXPECT_EQ(counters[i].number, 0);
  }
  // These texts, spaces included, are what a save record holds as a counter's type, and decoding
  // refuses a record with a type it does not know. Changing a text here would therefore make
  // records written with the old one unreadable.
  EXPECT_EQ(counterType(Counter::lumberPile), "lumber pile");
  EXPECT_EQ(counterType(Counter::mayhemUnlocked), "mayhem unlocked");
  EXPECT_EQ(counterFromType("normal stockpile"), Counter::normalStockpile);
  // The lookup minds upper and lower case, and an unknown text gives an empty optional, not some
  // default counter.
  EXPECT_FALSE(counterFromType("Lumber").has_value());
}

// The award loop relies on this: the rows of a type are contiguous, in counter
// order, with strictly rising goals; the first of each is open, the rest closed.
TEST(FreshTables, AchievementsAreChainsPerCounter) {
  const auto rows = freshAchievements();
  ASSERT_EQ(rows.size(), 112u);
  std::map<Counter, int> perType;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The test for row 0 comes first so that rows[i - 1] is not read before the start of the list.
    const bool first = i == 0 || rows[i - 1].type != rows[i].type;
    if (!first) {
      // Strictly greater: two rows of one counter with the same goal fail as well as rows out of
      // order.
      EXPECT_GT(rows[i].number, rows[i - 1].number) << i;
    } else if (i > 0) {
      // Rising counters at each change of type also prove that a type's rows are contiguous. Were
      // the order lumber, lumber pile, lumber, the third row would step back from 1 to 0 and fail
      // here.
      EXPECT_GT(static_cast<int>(rows[i].type), static_cast<int>(rows[i - 1].type)) << i;
    }
    EXPECT_EQ(rows[i].status, first ? AchievementStatus::open : AchievementStatus::closed) << i;
    // The counters start at zero, so a goal below 1 would already be reached before the first
    // battle.
    EXPECT_GE(rows[i].number, 1) << i;
    ++perType[rows[i].type];
  }
  // The lengths of the chains in the enum's order, 112 together. A counter with no rows is absent
  // from the map, and the lookup then yields 0, which fails against its expected length. A row
  // added to a chain changes its number here, the total above and the table in the next test.
  const int expected[kCounterCount] = {10, 10, 12, 12, 8, 9, 8, 5, 7, 7, 7, 4, 4, 4, 1, 1, 1, 1, 1};
  for (int i = 0; i < kCounterCount; ++i) EXPECT_EQ(perType[static_cast<Counter>(i)], expected[i]);
}

// Every row of the table of achievements as it was designed: the counter it
// is measured against, its text, its goal and its gold.
TEST(FreshTables, EveryAchievementsTextGoalAndAward) {
  struct Row {
    const char* type;
    const char* name;
    double goal;
    double award;
  };
  // The rows are compared by position, so they must stand in the order freshAchievements gives
  // them. Some goals follow from other tables: all medals of a kind is 30, for 10 levels at 3
  // difficulties, and all items is 35, for 7 shop items of 5 levels each. A change to the levels
  // or the shop has to be carried into those goals. Awards need not rise along a chain: the last
  // upgrades row gives 0 after 375.
  const Row table[] = {
      {"lumber", "Collect 50 Lumber", 50, 5},
      {"lumber", "Collect 150 Lumber", 150, 15},
      {"lumber", "Collect 250 Lumber", 250, 25},
      {"lumber", "Collect 500 Lumber", 500, 50},
      {"lumber", "Collect 1000 Lumber", 1000, 100},
      {"lumber", "Collect 1750 Lumber", 1750, 175},
      {"lumber", "Collect 3500 Lumber", 3500, 350},
      {"lumber", "Collect 5000 Lumber", 5000, 500},
      {"lumber", "Collect 7500 Lumber", 7500, 750},
      {"lumber", "Collect 10000 Lumber", 10000, 1000},
      {"lumber pile", "Collect 4 Lumber Piles", 4, 5},
      {"lumber pile", "Collect 10 Lumber Piles", 10, 15},
      {"lumber pile", "Collect 25 Lumber Piles", 25, 25},
      {"lumber pile", "Collect 50 Lumber Piles", 50, 50},
      {"lumber pile", "Collect 100 Lumber Piles", 100, 100},
      {"lumber pile", "Collect 175 Lumber Piles", 175, 175},
      {"lumber pile", "Collect 275 Lumber Piles", 275, 350},
      {"lumber pile", "Collect 400 Lumber Piles", 400, 500},
      {"lumber pile", "Collect 550 Lumber Piles", 550, 750},
      {"lumber pile", "Collect 750 Lumber Piles", 750, 1000},
      {"knight kills", "Kill 10 Knights", 10, 5},
      {"knight kills", "Kill 30 Knights", 30, 15},
      {"knight kills", "Kill 50 Knights", 50, 25},
      {"knight kills", "Kill 100 Knights", 100, 50},
      {"knight kills", "Kill 200 Knights", 200, 100},
      {"knight kills", "Kill 350 Knights", 350, 175},
      {"knight kills", "Kill 550 Knights", 550, 275},
      {"knight kills", "Kill 800 Knights", 800, 400},
      {"knight kills", "Kill 1100 Knights", 1100, 550},
      {"knight kills", "Kill 1500 Knights", 1500, 750},
      {"knight kills", "Kill 2250 Knights", 2250, 1175},
      {"knight kills", "Kill 3000 Knights", 3000, 1500},
      {"archer kills", "Kill 10 Archers", 10, 5},
      {"archer kills", "Kill 30 Archers", 30, 15},
      {"archer kills", "Kill 50 Archers", 50, 25},
      {"archer kills", "Kill 100 Archers", 100, 50},
      {"archer kills", "Kill 200 Archers", 200, 100},
      {"archer kills", "Kill 350 Archers", 350, 175},
      {"archer kills", "Kill 550 Archers", 550, 275},
      {"archer kills", "Kill 800 Archers", 800, 400},
      {"archer kills", "Kill 1100 Archers", 1100, 550},
      {"archer kills", "Kill 1500 Archers", 1500, 750},
      {"archer kills", "Kill 2250 Archers", 2250, 1175},
      {"archer kills", "Kill 3000 Archers", 3000, 1500},
      {"treb kills", "Trebuchet Kill", 1, 12},
      {"treb kills", "5 Trebuchet Kills", 5, 60},
      {"treb kills", "10 Trebuchet Kills", 10, 120},
      {"treb kills", "25 Trebuchet Kills", 25, 300},
      {"treb kills", "50 Trebuchet Kills", 50, 750},
      {"treb kills", "100 Trebuchet Kills", 100, 1500},
      {"treb kills", "150 Trebuchet Kills", 150, 2250},
      {"treb kills", "250 Trebuchet Kills", 250, 3000},
      {"tower kills", "Destroy a Tower", 1, 10},
      {"tower kills", "Destroy 3 Towers", 3, 30},
      {"tower kills", "Destroy 7 Towers", 7, 70},
      {"tower kills", "Destroy 15 Towers", 15, 150},
      {"tower kills", "Destroy 35 Towers", 35, 350},
      {"tower kills", "Destroy 65 Towers", 65, 650},
      {"tower kills", "Destroy 100 Towers", 100, 1000},
      {"tower kills", "Destroy 150 Towers", 150, 1500},
      {"tower kills", "Destroy 200 Towers", 200, 2000},
      {"castle kills", "Destroy a Castle", 1, 15},
      {"castle kills", "Destroy 3 Castles", 3, 35},
      {"castle kills", "Destroy 7 Castles", 7, 105},
      {"castle kills", "Destroy 15 Castles", 15, 225},
      {"castle kills", "Destroy 35 Castles", 35, 525},
      {"castle kills", "Destroy 65 Castles", 65, 975},
      {"castle kills", "Destroy 100 Castles", 100, 1500},
      {"castle kills", "Destroy 150 Castles", 150, 2250},
      {"upgrades", "Purchase an item", 1, 25},
      {"upgrades", "Purchase 5 items", 5, 175},
      {"upgrades", "Purchase 10 items", 10, 250},
      {"upgrades", "Purchase 25 items", 25, 375},
      {"upgrades", "Purchase all items", 35, 0},
      {"bronze medals", "Obtain a bronze medal", 1, 30},
      {"bronze medals", "Obtain 3 bronze medals", 3, 90},
      {"bronze medals", "Obtain 6 bronze medals", 6, 180},
      {"bronze medals", "Obtain 10 bronze medals", 10, 300},
      {"bronze medals", "Obtain 15 bronze medals", 15, 450},
      {"bronze medals", "Obtain 22 bronze medals", 22, 660},
      {"bronze medals", "Obtain all bronze medals", 30, 1000},
      {"silver medals", "Obtain a silver medal", 1, 90},
      {"silver medals", "Obtain 3 silver medals", 3, 270},
      {"silver medals", "Obtain 6 silver medals", 6, 540},
      {"silver medals", "Obtain 10 silver medals", 10, 900},
      {"silver medals", "Obtain 15 silver medals", 15, 1350},
      {"silver medals", "Obtain 22 silver medals", 22, 1980},
      {"silver medals", "Obtain all silver medals", 30, 3000},
      {"gold medals", "Obtain a gold medal", 1, 150},
      {"gold medals", "Obtain 3 gold medals", 3, 450},
      {"gold medals", "Obtain 6 gold medals", 6, 900},
      {"gold medals", "Obtain 10 gold medals", 10, 1500},
      {"gold medals", "Obtain 15 gold medals", 15, 2250},
      {"gold medals", "Obtain 22 gold medals", 22, 3300},
      {"gold medals", "Obtain all gold medals", 30, 10000},
      {"normal stockpile", "(Normal) Finish a battle with 7 lumber", 7, 15},
      {"normal stockpile", "(Normal) Finish a battle with 15 lumber", 15, 35},
      {"normal stockpile", "(Normal) Finish a battle with 35 lumber", 35, 120},
      {"normal stockpile", "(Normal) Finish a battle with 75 lumber", 75, 350},
      {"hard stockpile", "(Hard) Finish a battle with 7 lumber", 7, 45},
      {"hard stockpile", "(Hard) Finish a battle with 15 lumber", 15, 105},
      {"hard stockpile", "(Hard) Finish a battle with 35 lumber", 35, 360},
      {"hard stockpile", "(Hard) Finish a battle with 75 lumber", 75, 1050},
      {"mayhem stockpile", "(Mayhem) Finish a battle with 7 lumber", 7, 75},
      {"mayhem stockpile", "(Mayhem) Finish a battle with 15 lumber", 15, 175},
      {"mayhem stockpile", "(Mayhem) Finish a battle with 35 lumber", 35, 600},
      {"mayhem stockpile", "(Mayhem) Finish a battle with 75 lumber", 75, 1750},
      {"max", "Max out every skill in a single battle", 1, 250},
      {"worker health", "Worker survives with <10% health", 1, 250},
      {"worker death", "Win a battle with a dead worker", 1, 250},
      {"hard unlocked", "Unlock Hard Difficulty", 1, 750},
      {"mayhem unlocked", "Unlock Mayhem Difficulty", 1, 1500},
  };
  const auto rows = freshAchievements();
  // The loop reads both lists with one index, so unequal lengths must end the test here.
  ASSERT_EQ(rows.size(), std::size(table));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Puts the row's index into each failure message below, since the values alone do not tell
    // which row is wrong.
    SCOPED_TRACE(i);
    EXPECT_EQ(counterType(rows[i].type), table[i].type);
    EXPECT_EQ(rows[i].name, table[i].name);
    EXPECT_EQ(rows[i].number, table[i].goal);
    EXPECT_EQ(rows[i].award, table[i].award);
  }
}

TEST(FreshTables, LevelsAndShop) {
  const auto levels = freshLevels();
  // Ends the test on a wrong count, before levels[9] is read. The names count from 1 while the
  // list counts from 0, so level10 is at index 9.
  ASSERT_EQ(levels.size(), 10u);
  EXPECT_EQ(levels[0].name, "level1");
  EXPECT_EQ(levels[9].name, "level10");
  // A medal already stored here would keep the player from earning that tier as new, so a new game
  // must start with none at each difficulty.
  for (const auto& level : levels) {
    EXPECT_EQ(level.normal, Medal::none);
    EXPECT_EQ(level.hard, Medal::none);
    EXPECT_EQ(level.mayhem, Medal::none);
  }
  // Each row is the item's name, its level and its modifier. The first two items start from a
  // modifier of 0 and the other five from 1. The order counts too, since the save record's tests
  // reach battle gold by its index, 2.
  const std::vector<shopRecord> shop{{"starting lumber", 0, 0}, {"gathering rate", 0, 0},
                                     {"battle gold", 0, 1},     {"repair cost", 0, 1},
                                     {"lumber pile", 0, 1},     {"upgrade cost", 0, 1},
                                     {"treb damage", 0, 1}};
  // Comparing whole vectors checks the length, the order and each record at once. The modifiers
  // must match exactly, which the whole numbers 0 and 1 allow.
  EXPECT_EQ(freshShop(), shop);
}

}  // namespace
}  // namespace varnholt
