// What a victory is worth: the medal graded by the battle's length, the tiers
// it newly reaches, and the gold reward. Computed in 64-bit reals in the
// order written, so that the ceilings fall as they do on every device.
#pragma once

#include <string_view>

#include "hub/progress.h"

namespace varnholt {

inline constexpr double kGoldMedalBonus = 150;  // the hub's `currentLevelMedal`

struct MedalGrade {
  Medal medal;
  int medalsFrame;  // the victory screen's `medals`: 1 bronze, 2 silver, 3 gold
  double bonus;
};

// By the battle clock in running frames (24 a second): gold under 4320,
// silver under 7000, bronze from there on.
MedalGrade gradeBattle(double battleFrames, double goldBonus = kGoldMedalBonus);
// 1 on "normal", 2 on "hard", 4 on "mayhem".
double difficultyFactor(std::string_view difficulty);
// ceiling(f x (100 + b) x m), multiplied from the left.
double victoryReward(double factor, double bonus, double battleGold);

// How many of the tiers bronze, silver and gold an earned medal newly reaches
// over the stored one: the counter rows 8, 9 and 10 that grow by one.
struct NewTiers {
  bool bronze = false;
  bool silver = false;
  bool gold = false;
};
NewTiers newTiers(Medal earned, Medal stored);

}  // namespace varnholt
