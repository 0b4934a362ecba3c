/*
 * Turns the counters, medals and statuses into words and back, and builds the tables a new game
 * starts from. Both directions of the wording rest on position: an enum's value is the index of
 * its word. The achievement rows are not written out one by one but unrolled from a compact list
 * of groups, one group per counter and one row per goal. The fresh tables are returned by value,
 * so a caller may change its copy freely.
 */
#include "hub/progress.h"

#include <cstddef>

#include "library/numbers.h"

namespace varnholt {
namespace {

// In the order of Counter. A word left out still compiles, because std::array fills its tail with
// empty views, but the words after the gap would then name the wrong counters.
constexpr std::array<std::string_view, kCounterCount> kCounterTypes{
    "lumber",        "lumber pile",      "knight kills",   "archer kills",     "treb kills",
    "tower kills",   "castle kills",     "upgrades",       "bronze medals",    "silver medals",
    "gold medals",   "normal stockpile", "hard stockpile", "mayhem stockpile", "max",
    "worker health", "worker death",     "hard unlocked",  "mayhem unlocked"};
constexpr std::array<std::string_view, 4> kMedalWords{"none", "bronze", "silver", "gold"};
constexpr std::array<std::string_view, 3> kStatusWords{"open", "closed", "awarded"};

// An exact, case-sensitive search that casts the index found to the enum: "silver" stands at index
// 2 of the medal words and gives Medal::silver. An unknown word gives nullopt, which the caller
// must handle.
template <class Enum, std::size_t N>
std::optional<Enum> fromWord(const std::array<std::string_view, N>& words, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (words[i] == word) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

struct Goal {
  double number;
  double award;
};

// How a row's text is made from its goal. A row may have a text of its own
// (the first goal, or "all" at the top).
struct Group {
  // Goals are listed from lowest to highest; their order becomes the order of the rows. The views
  // point at string literals, so they stay valid for the whole run.
  Counter type;
  std::vector<Goal> goals;
  std::string_view before;  // the text is before + goal + after
  std::string_view after;
  std::string_view first = {};  // text of the first row, if it differs
  std::string_view last = {};   // text of the last row, if it differs
};

// Built on the first call and shared afterwards. Where a goal means "all", it follows from other
// constants: 35 upgrades are 7 shop items times 5 levels, and 30 medals are 10 levels times 3
// difficulties. Change those together.
const std::vector<Group>& groups() {
  static const std::vector<Goal> killGoals{{10, 5},     {30, 15},    {50, 25},     {100, 50},
                                           {200, 100},  {350, 175},  {550, 275},   {800, 400},
                                           {1100, 550}, {1500, 750}, {2250, 1175}, {3000, 1500}};
  static const std::vector<Group> table{
      {Counter::lumber,
       {{50, 5},
        {150, 15},
        {250, 25},
        {500, 50},
        {1000, 100},
        {1750, 175},
        {3500, 350},
        {5000, 500},
        {7500, 750},
        {10000, 1000}},
       "Collect ",
       " Lumber"},
      {Counter::lumberPile,
       {{4, 5},
        {10, 15},
        {25, 25},
        {50, 50},
        {100, 100},
        {175, 175},
        {275, 350},
        {400, 500},
        {550, 750},
        {750, 1000}},
       "Collect ",
       " Lumber Piles"},
      {Counter::knightKills, killGoals, "Kill ", " Knights"},
      {Counter::archerKills, killGoals, "Kill ", " Archers"},
      {Counter::trebKills,
       {{1, 12}, {5, 60}, {10, 120}, {25, 300}, {50, 750}, {100, 1500}, {150, 2250}, {250, 3000}},
       "",
       " Trebuchet Kills",
       "Trebuchet Kill"},
      {Counter::towerKills,
       {{1, 10},
        {3, 30},
        {7, 70},
        {15, 150},
        {35, 350},
        {65, 650},
        {100, 1000},
        {150, 1500},
        {200, 2000}},
       "Destroy ",
       " Towers",
       "Destroy a Tower"},
      {Counter::castleKills,
       {{1, 15}, {3, 35}, {7, 105}, {15, 225}, {35, 525}, {65, 975}, {100, 1500}, {150, 2250}},
       "Destroy ",
       " Castles",
       "Destroy a Castle"},
      {Counter::upgrades,
       {{1, 25}, {5, 175}, {10, 250}, {25, 375}, {35, 0}},
       "Purchase ",
       " items",
       "Purchase an item",
       "Purchase all items"},
      {Counter::bronzeMedals,
       {{1, 30}, {3, 90}, {6, 180}, {10, 300}, {15, 450}, {22, 660}, {30, 1000}},
       "Obtain ",
       " bronze medals",
       "Obtain a bronze medal",
       "Obtain all bronze medals"},
      {Counter::silverMedals,
       {{1, 90}, {3, 270}, {6, 540}, {10, 900}, {15, 1350}, {22, 1980}, {30, 3000}},
       "Obtain ",
       " silver medals",
       "Obtain a silver medal",
       "Obtain all silver medals"},
      {Counter::goldMedals,
       {{1, 150}, {3, 450}, {6, 900}, {10, 1500}, {15, 2250}, {22, 3300}, {30, 10000}},
       "Obtain ",
       " gold medals",
       "Obtain a gold medal",
       "Obtain all gold medals"},
      {Counter::normalStockpile,
       {{7, 15}, {15, 35}, {35, 120}, {75, 350}},
       "(Normal) Finish a battle with ",
       " lumber"},
      {Counter::hardStockpile,
       {{7, 45}, {15, 105}, {35, 360}, {75, 1050}},
       "(Hard) Finish a battle with ",
       " lumber"},
      {Counter::mayhemStockpile,
       {{7, 75}, {15, 175}, {35, 600}, {75, 1750}},
       "(Mayhem) Finish a battle with ",
       " lumber"},
      {Counter::max, {{1, 250}}, "", "", "Max out every skill in a single battle"},
      {Counter::workerHealth, {{1, 250}}, "", "", "Worker survives with <10% health"},
      {Counter::workerDeath, {{1, 250}}, "", "", "Win a battle with a dead worker"},
      {Counter::hardUnlocked, {{1, 750}}, "", "", "Unlock Hard Difficulty"},
      {Counter::mayhemUnlocked, {{1, 1500}}, "", "", "Unlock Mayhem Difficulty"},
  };
  return table;
}

}  // namespace

// These three lookups use at(), so a value outside its enum throws std::out_of_range instead of
// reading past the table.
std::string_view counterType(Counter counter) {
  return kCounterTypes.at(static_cast<int>(counter));
}
std::string_view medalWord(Medal medal) { return kMedalWords.at(static_cast<int>(medal)); }
std::string_view statusWord(AchievementStatus status) {
  return kStatusWords.at(static_cast<int>(status));
}
std::optional<Counter> counterFromType(std::string_view type) {
  return fromWord<Counter>(kCounterTypes, type);
}
std::optional<Medal> medalFromWord(std::string_view word) {
  return fromWord<Medal>(kMedalWords, word);
}
std::optional<AchievementStatus> statusFromWord(std::string_view word) {
  return fromWord<AchievementStatus>(kStatusWords, word);
}

// Row i holds counter i, which is what makes addressing by position work.
Counters freshCounters() {
  Counters counters;
  for (int i = 0; i < kCounterCount; ++i) counters.push_back({static_cast<Counter>(i), 0});
  return counters;
}

// The groups unroll to 112 rows, and kAchievementCount has to be kept equal to that by hand when a
// goal is added or removed.
std::vector<achievementRecord> freshAchievements() {
  std::vector<achievementRecord> rows;
  for (const Group& group : groups()) {
    for (std::size_t i = 0; i < group.goals.size(); ++i) {
      const Goal& goal = group.goals[i];
      std::string name;
      // For trebKills, goal 1 takes its own text "Trebuchet Kill" and goal 5 becomes "5 Trebuchet
      // Kills". A group with a single goal is both first and last; the first text is tested before
      // the last.
      if (i == 0 && !group.first.empty()) {
        name = group.first;
      } else if (i + 1 == group.goals.size() && !group.last.empty()) {
        name = group.last;
      } else {
        name = std::string(group.before) + library::wholeNumber(goal.number) +
               std::string(group.after);
      }
      // Only the lowest goal of each group starts open, so a new game has 19 open rows, one per
      // counter.
      const auto status = i == 0 ? AchievementStatus::open : AchievementStatus::closed;
      rows.push_back({std::move(name), group.type, goal.number, status, goal.award});
    }
  }
  return rows;
}

// Names count from 1 but rows from 0: "level1" is row 0 and "level10" is row 9.
std::vector<levelRecord> freshLevels() {
  std::vector<levelRecord> levels;
  for (int i = 1; i <= kLevelCount; ++i) {
    levels.push_back({"level" + std::to_string(i), Medal::none, Medal::none, Medal::none});
  }
  return levels;
}

// The rows must follow the order of ShopItem: ShopItem::battleGold is 2, the row "battle gold".
// The first two modifiers start at 0, the other five at 1.
std::vector<shopRecord> freshShop() {
  return {{"starting lumber", 0, 0}, {"gathering rate", 0, 0}, {"battle gold", 0, 1},
          {"repair cost", 0, 1},     {"lumber pile", 0, 1},    {"upgrade cost", 0, 1},
          {"treb damage", 0, 1}};
}

}  // namespace varnholt
