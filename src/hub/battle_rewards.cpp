/*
 * Pure arithmetic on its arguments, with no state kept: a battle's length gives the medal and
 * bonus, and the bonus, difficulty and shop modifier give the gold.
 */
#include "hub/battle_rewards.h"

#include <cmath>

namespace varnholt {
namespace {

constexpr double kGoldUnder = 4320;    // frames: three minutes
constexpr double kSilverUnder = 7000;  // frames
constexpr double kSilverShare = 0.6;
constexpr double kBronzeShare = 0.3;

}  // namespace

MedalGrade gradeBattle(double battleFrames, double goldBonus) {
  if (battleFrames < kGoldUnder) return {Medal::gold, 3, goldBonus};
  // Both limits are exclusive, so exactly 4320 frames is already silver and exactly 7000 is
  // bronze.
  if (battleFrames < kSilverUnder) return {Medal::silver, 2, std::ceil(goldBonus * kSilverShare)};
  return {Medal::bronze, 1, std::ceil(goldBonus * kBronzeShare)};
}

double difficultyFactor(std::string_view difficulty) {
  if (difficulty == "hard") return 2;
  if (difficulty == "mayhem") return 4;
  return 1;
}

double victoryReward(double factor, double bonus, double battleGold) {
  // Silver on hard, with a modifier of 1.25: 2 x (100 + 90) = 380, then 475.
  const double base = factor * (100 + bonus);
  return std::ceil(base * battleGold);
}

NewTiers newTiers(Medal earned, Medal stored) {
  // Relies on Medal's values rising from bronze to gold.
  const auto reaches = [&](Medal tier) { return earned >= tier && stored < tier; };
  return {reaches(Medal::bronze), reaches(Medal::silver), reaches(Medal::gold)};
}

}  // namespace varnholt
