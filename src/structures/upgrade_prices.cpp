#include "structures/upgrade_prices.h"

#include <array>
#include <cmath>

namespace varnholt {
namespace {

using Ladder = std::array<double, kUpgradeSteps>;

// The cost display classes and their ladders; the fifth ladder serves the
// kinds that have no class of their own.
constexpr Ladder kUnitProduction{4, 8, 14, 25, 35};  // unitProduction_184
constexpr Ladder kTowerHealth{5, 10, 16, 24, 30};    // towerHealth_185
constexpr Ladder kUnitHealth{4, 8, 14, 22, 28};      // unitHealthUpgrade_186
constexpr Ladder kArcherDamage{4, 8, 14, 23, 30};    // archerDamage_190
constexpr Ladder kFifth{3, 7, 12, 18, 25};

const Ladder& ladder(library::UpgradeKind kind) {
  using K = library::UpgradeKind;
  switch (kind) {
    case K::unitProduction:
      return kUnitProduction;
    case K::towerHealth:
      return kTowerHealth;
    case K::unitHealth:
      return kUnitHealth;
    case K::archerDamage:
    case K::knightDamage:
      return kArcherDamage;
    case K::gathering:
    case K::knightSpeed:
    case K::archerSpeed:
      break;
  }
  return kFifth;
}

}  // namespace

double upgradeCost(library::UpgradeKind kind, int step, double upgradeCostModifier) {
  return std::floor(ladder(kind).at(static_cast<std::size_t>(step - 1)) * upgradeCostModifier);
}

}  // namespace varnholt
