// The notice that the worker has fallen hides nothing that matters on any
// level: no castle, tower site, pile or trebuchet, nor the pause button, the
// lumber counter or the strength bar, on any frame of its flight while it is
// in sight. Measured as drawn, from the baked sheets' cell tables, on the real
// battle of each level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "level_battle.h"
#include "levels/levels.h"
#include "library/battle_ui.h"
#include "structures/structure.h"

namespace varnholt {
namespace {

using testing::describe;
using testing::drawnArea;

class NoticeOnTheField : public testing::LevelBattle {
 protected:
  // The pile or the trebuchet that the spawner puts on a lumber spot.
  Rect spawned(int spot, bool trebuchet) { return drawnArea(spawnOnFreeSpot(spot, trebuchet)); }
};

TEST_P(NoticeOnTheField, HidesNoStructurePickupOrControl) {
  std::vector<std::pair<std::string, Rect>> shown = {
      {"the pause button", drawnArea(*hub().testPause)},
      {"the lumber counter", drawnArea(*hub().lumberCountTextArray.at(0).name)},
      {"the strength bar", drawnArea(slider())},
  };
  for (std::size_t i = 0; i < units().structureStatus.size(); ++i) {
    const structureRecord& record = units().structureStatus[i];
    shown.emplace_back(i < 2 ? "castle " + std::to_string(i) : "tower site " + std::to_string(i),
                       drawnArea(*record.name).united(drawnArea(*record.bars)));
  }
  for (int spot = 1; spot <= static_cast<int>(level().lumberSpots.size()); ++spot) {
    shown.emplace_back("the pile at spot " + std::to_string(spot), spawned(spot, false));
    shown.emplace_back("the trebuchet at spot " + std::to_string(spot), spawned(spot, true));
  }
  for (const auto& [what, area] : shown) ASSERT_FALSE(area.empty()) << what;

  run([&] { hub().blueWorkerDeathNotice(); });
  const stage::Clip& notice = *hub().promptArray.back().name;
  int seen = 0;
  for (int frame = 1; frame <= library::kWorkerDeathFrames; ++frame) {
    frames(1);
    if (!notice.parent()) break;
    const Rect drawn = drawnArea(notice);
    if (drawn.empty()) continue;
    ++seen;
    for (const auto& [what, area] : shown) {
      EXPECT_FALSE(drawn.overlaps(area) && drawn.intersected(area).overlaps({0, 0, 640, 480}))
          << "frame " << notice.currentFrame() << ": the notice at " << describe(drawn) << " hides "
          << what << " at " << describe(area);
    }
  }
  EXPECT_GT(seen, 20) << "the notice is hardly shown";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, NoticeOnTheField, ::testing::Range(1, levels::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace varnholt
