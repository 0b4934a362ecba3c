// An idle ruin's empty build gauge reads as the ruin's: on every level it
// rests just over the ruin's broken top, over the ruin itself, not in the air
// where a tower's roof would be; once the site holds a tower the gauge is back
// under the health bar. Measured as drawn, on the real battle of each level.
#include <gtest/gtest.h>

#include <string>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "level_battle.h"
#include "levels/levels.h"
#include "structures/structure.h"
#include "structures/tower.h"

namespace varnholt {
namespace {

using testing::describe;
using testing::drawnArea;

// How far above the ruin's top the gauge may end, and how far into it.
constexpr double kMostAbove = 8;
constexpr double kMostInto = 4;

class RuinGauge : public testing::LevelBattle {};

TEST_P(RuinGauge, RestsOnTheRuinAndGoesBackUpOverATower) {
  const auto& sites = units().structureStatus;
  ASSERT_GT(sites.size(), 2u);
  for (std::size_t i = 2; i < sites.size(); ++i) {
    SCOPED_TRACE("tower site " + std::to_string(i));
    const structureRecord& record = sites[i];
    ASSERT_EQ(record.status, "contested");
    const Rect ruin = drawnArea(*record.name);
    const Rect gauge = drawnArea(*record.bars->buildBar);
    ASSERT_FALSE(ruin.empty());
    ASSERT_FALSE(gauge.empty());
    const double above = ruin.y - gauge.bottom();
    EXPECT_TRUE(above <= kMostAbove && above >= -kMostInto)
        << "the gauge at " << describe(gauge) << " ends " << above << " above the ruin at "
        << describe(ruin);
    EXPECT_TRUE(gauge.x < ruin.right() && ruin.x < gauge.right() &&
                gauge.x + gauge.w / 2 > ruin.x && gauge.x + gauge.w / 2 < ruin.right())
        << "the gauge at " << describe(gauge) << " is not over the ruin at " << describe(ruin);
    // Over a standing tower the gauge is the production clock under the
    // health bar again.
    record.bars->gotoAndStop(Tower::kBarsBlue);
    frames(1);
    const Rect health = drawnArea(*record.bars->healthBar);
    const Rect clock = drawnArea(*record.bars->buildBar);
    EXPECT_LT(clock.y - health.bottom(), 6) << "the clock at " << describe(clock);
    EXPECT_GE(clock.y, health.y) << "the clock at " << describe(clock);
  }
}

INSTANTIATE_TEST_SUITE_P(LevelsWithSites, RuinGauge, ::testing::Range(2, levels::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace varnholt
