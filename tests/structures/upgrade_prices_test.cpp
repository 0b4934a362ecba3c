// The upgrade prices with the shop's "upgrade cost" at its levels.
#include "structures/upgrade_prices.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnholt {
namespace {

using library::UpgradeKind;

std::vector<double> ladderAt(UpgradeKind kind, double modifier) {
  std::vector<double> prices;
  for (int step = 1; step <= kUpgradeSteps; ++step)
    prices.push_back(upgradeCost(kind, step, modifier));
  return prices;
}

TEST(UpgradePrices, LaddersAtTheShopsLevels) {
  using V = std::vector<double>;
  EXPECT_EQ(ladderAt(UpgradeKind::gathering, 1), (V{3, 7, 12, 18, 25}));
  EXPECT_EQ(ladderAt(UpgradeKind::unitHealth, 1), (V{4, 8, 14, 22, 28}));
  EXPECT_EQ(ladderAt(UpgradeKind::knightDamage, 1), (V{4, 8, 14, 23, 30}));
  EXPECT_EQ(ladderAt(UpgradeKind::knightSpeed, 0.75), (V{2, 5, 9, 13, 18}));
  EXPECT_EQ(ladderAt(UpgradeKind::towerHealth, 0.75), (V{3, 7, 12, 18, 22}));
  EXPECT_EQ(ladderAt(UpgradeKind::unitProduction, 0.75), (V{3, 6, 10, 18, 26}));
  // Products that land on a whole number stay on it.
  EXPECT_EQ(upgradeCost(UpgradeKind::unitProduction, 4, 0.8), 20);
  EXPECT_EQ(upgradeCost(UpgradeKind::towerHealth, 2, 0.8), 8);
}

}  // namespace
}  // namespace varnholt
