// A tower going up stands under its build bar: on every level, at every
// stage of the work and for either builder, the scaffolding's top reaches up
// to just under the bar, and the bar rests over the site, so the bar reads as
// the site's and not as something in the air. Measured as drawn, on the real
// battle of each level.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "levels/levels.h"
#include "library/battle_pictures.h"
#include "structures/structure.h"
#include "structures/tower.h"

namespace varnholt {
namespace {

using testing::describe;
using testing::drawnArea;

// How far under the bar the picture may end. Where a site's bar hangs lower
// than a finished tower's roof, the picture rises past it, as the tower will.
constexpr double kMostBelow = 8;

class SiteBuild : public testing::BattleHub,
                  public ::testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    BattleHub::SetUp();
    enterLevel(std::get<0>(GetParam()) - 1);
    startBattle();
    frames(1);
  }
};

TEST_P(SiteBuild, ScaffoldReachesUpToTheBuildBar) {
  const bool red = std::get<1>(GetParam());
  auto& sites = units().structureStatus;
  ASSERT_GT(sites.size(), 2u);
  units().lumberTextCounter = 1000;
  for (std::size_t i = 2; i < sites.size(); ++i) {
    ASSERT_TRUE(sites[i].name->idleRuin()) << "site " << i;
    if (red) {
      sites[i].name->buildRedTower();
    } else {
      sites[i].name->buildTower();
    }
  }
  std::set<std::pair<std::size_t, int>> seen;
  for (int frame = 0; frame < Tower::kBuildFrames - 2; ++frame) {
    frames(1);
    for (std::size_t i = 2; i < sites.size(); ++i) {
      const structureRecord& record = sites[i];
      if (record.bars->buildBar->currentFrame() <= 1) continue;
      const int stage = library::buildStageAt(record.bars->buildBar->currentFrame());
      if (!seen.insert({i, stage}).second) continue;
      SCOPED_TRACE("tower site " + std::to_string(i) + " at " +
                   std::to_string(record.bars->buildBar->currentFrame()) + "%");
      const Rect site = drawnArea(*record.name);
      const Rect bar = drawnArea(*record.bars->buildBar);
      ASSERT_FALSE(site.empty());
      ASSERT_FALSE(bar.empty());
      const double below = site.y - bar.bottom();
      EXPECT_LE(below, kMostBelow) << "the site's picture at " << describe(site) << " starts "
                                   << below << " under the bar at " << describe(bar);
      const double middle = bar.x + bar.w / 2;
      EXPECT_TRUE(middle > site.x && middle < site.right())
          << "the bar at " << describe(bar) << " is not over the site at " << describe(site);
    }
  }
  EXPECT_GE(seen.size(), (sites.size() - 2) * library::kTowerBuildStages)
      << "every stage of every site was looked at";
}

INSTANTIATE_TEST_SUITE_P(LevelsWithSites, SiteBuild,
                         ::testing::Combine(::testing::Range(2, levels::kLevelCount + 1),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& p) {
                           return "level" + std::to_string(std::get<0>(p.param)) +
                                  (std::get<1>(p.param) ? "Red" : "Blue");
                         });

}  // namespace
}  // namespace varnholt
