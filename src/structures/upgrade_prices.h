// The lumber prices of the in-battle upgrades: five steps a kind, each the
// step's base price times the shop's "upgrade cost" modifier, rounded down.
#pragma once

#include "library/battle_ui.h"

namespace varnholt {

inline constexpr int kUpgradeSteps = 5;

// The price of step 1 to 5 of the kind.
double upgradeCost(library::UpgradeKind kind, int step, double upgradeCostModifier);

}  // namespace varnholt
