// The player's progress between battles: the lifetime counters, the 112
// achievements measured against them, the best medal per level and difficulty,
// and the seven permanent shop upgrades. A new game starts from the fresh
// tables below; a continued game takes them from the save record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// The 19 counters, always addressed by position in this order.
enum class Counter {
  lumber,
  lumberPile,
  knightKills,
  archerKills,
  trebKills,
  towerKills,
  castleKills,
  upgrades,
  bronzeMedals,
  silverMedals,
  goldMedals,
  normalStockpile,
  hardStockpile,
  mayhemStockpile,
  max,
  workerHealth,
  workerDeath,
  hardUnlocked,
  mayhemUnlocked,
};
inline constexpr int kCounterCount = 19;

enum class Medal { none, bronze, silver, gold };  // ranked in this order
enum class AchievementStatus { open, closed, awarded };

// The words the game shows and saves for each of these.
std::string_view counterType(Counter counter);
std::string_view medalWord(Medal medal);
std::string_view statusWord(AchievementStatus status);
std::optional<Counter> counterFromType(std::string_view type);
std::optional<Medal> medalFromWord(std::string_view word);
std::optional<AchievementStatus> statusFromWord(std::string_view word);

struct counterRecord {
  Counter type{};
  double number = 0;
  bool operator==(const counterRecord&) const = default;
};
using Counters = std::vector<counterRecord>;

struct achievementRecord {
  std::string name;  // the text shown
  Counter type{};
  double number = 0;  // the goal
  AchievementStatus status = AchievementStatus::closed;
  double award = 0;  // gold
  bool operator==(const achievementRecord&) const = default;
};

struct levelRecord {
  std::string name;
  Medal normal = Medal::none;
  Medal hard = Medal::none;
  Medal mayhem = Medal::none;
  bool operator==(const levelRecord&) const = default;
};

struct shopRecord {
  std::string name;
  double level = 0;  // purchases made, 0 to 5
  double modifier = 0;
  bool operator==(const shopRecord&) const = default;
};

inline constexpr int kLevelCount = 10;
inline constexpr int kAchievementCount = 112;
inline constexpr int kShopItemCount = 7;
inline constexpr int kShopMaxLevel = 5;

// The shop's rows, by position.
enum class ShopItem {
  startingLumber,
  gatheringRate,
  battleGold,
  repairCost,
  lumberPile,
  upgradeCost,
  trebDamage
};

// Fresh tables: each call builds new lists.
Counters freshCounters();
std::vector<achievementRecord> freshAchievements();
std::vector<levelRecord> freshLevels();
std::vector<shopRecord> freshShop();

}  // namespace varnholt
