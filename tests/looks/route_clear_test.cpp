// The route overlay points the way without painting over what stands on the
// field: no arrow, arrowhead or errand step of it lies on the worker where he
// waits at his gate, nor on either castle. Measured on the baked overlay,
// over where the real battle draws them before the first tap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "baked_picture.h"
#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "levels/levels.h"
#include "structures/structure.h"

namespace varnholt {
namespace {

using testing::BakedPicture;
using testing::describe;
using testing::drawnArea;

// A level's overlay as it was baked, read in stage units: the dim over the
// whole field is see-through, the arrows are not.
class Overlay {
 public:
  explicit Overlay(int level) : picture_(name(level)) {}

  bool loaded() const { return picture_.loaded(); }

  // Where in a stage area the arrows paint: empty where only the dim lies.
  Rect paintIn(const Rect& area) const {
    constexpr std::uint32_t kDimAlphaAtMost = 160;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    const int x0 = static_cast<int>(std::ceil(picture_.column(area.x)));
    const int x1 = static_cast<int>(std::floor(picture_.column(area.right())));
    const int y0 = static_cast<int>(std::ceil(picture_.row(area.y)));
    const int y1 = static_cast<int>(std::floor(picture_.row(area.bottom())));
    for (int y = std::max(0, y0); y < std::min(picture_.height(), y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(picture_.width(), x1); ++x) {
        if ((picture_.argb(x, y) >> 24) <= kDimAlphaAtMost) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return {};
    const double s = picture_.scale();
    return Rect{picture_.stageX(left), picture_.stageY(top), (right - left + 1) / s,
                (bottom - top + 1) / s};
  }

 private:
  static std::string name(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "routeOverlay%02d", level);
    return name;
  }

  BakedPicture picture_;
};

class RouteOverlay : public testing::BattleHub, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BattleHub::SetUp();
    enterLevel(GetParam() - 1);
    frames(1);
  }
};

TEST_P(RouteOverlay, PaintsNothingOnTheWorkerOrTheCastles) {
  const Overlay overlay(GetParam());
  ASSERT_TRUE(overlay.loaded()) << "no baked overlay for level " << GetParam();
  ASSERT_FALSE(hub().level4RouteArray.empty()) << "the overlay is up before the first tap";
  auto castle = [this](std::size_t i) {
    const structureRecord& record = units().structureStatus.at(i);
    return drawnArea(*record.name).united(drawnArea(*record.bars));
  };
  std::vector<std::pair<std::string, Rect>> standing = {
      {"the worker", drawnArea(worker())},
      {"the red castle", castle(0)},
      {"the blue castle", castle(1)},
  };
  // The bar over each empty tower site, where a lane may start beneath it.
  for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
    standing.emplace_back("the bar of tower site " + std::to_string(i),
                          drawnArea(*units().structureStatus[i].bars));
  }
  for (const auto& [what, drawn] : standing) {
    ASSERT_FALSE(drawn.empty()) << what;
    const Rect paint = overlay.paintIn(drawn);
    EXPECT_TRUE(paint.empty()) << "the arrows paint over " << what << " at " << describe(drawn)
                               << ", within " << describe(paint);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RouteOverlay, ::testing::Range(1, levels::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace varnholt
