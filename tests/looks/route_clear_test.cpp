// The route overlay points the way without painting over what stands on the
// field: no arrow, arrowhead or errand step of it lies on the worker where he
// waits at his gate, nor on either castle. Measured on the baked overlay,
// over where the real battle draws them before the first tap.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "levels/levels.h"
#include "platform/desktop/asset_folder.h"
#include "structures/structure.h"

namespace varnholt {
namespace {

using testing::describe;
using testing::drawnArea;

// A level's overlay as it was baked, read in stage units: the dim over the
// whole field is see-through, the arrows are not.
class Overlay {
 public:
  explicit Overlay(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "routeOverlay%02d", level);
    const std::string stem = std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" + name;
    std::ifstream file(stem + ".json");
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    SDL_Surface* loaded = IMG_Load((stem + desktop::kSheetExtension).c_str());
    if (!loaded || !layout.is_object()) {
      SDL_FreeSurface(loaded);
      return;
    }
    pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    scale_ = layout.value("scale", 2);
    const nlohmann::json& cell = layout["cells"][0];
    x0_ = cell.value("x", 0) + cell.value("ax", 0);
    y0_ = cell.value("y", 0) + cell.value("ay", 0);
  }
  ~Overlay() { SDL_FreeSurface(pixels_); }
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  bool loaded() const { return pixels_ != nullptr; }

  // Where in a stage area the arrows paint: empty where only the dim lies.
  Rect paintIn(const Rect& area) const {
    constexpr std::uint32_t kDimAlphaAtMost = 160;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    const int x0 = x0_ + static_cast<int>(std::ceil(area.x * scale_));
    const int x1 = x0_ + static_cast<int>(std::floor(area.right() * scale_));
    const int y0 = y0_ + static_cast<int>(std::ceil(area.y * scale_));
    const int y1 = y0_ + static_cast<int>(std::floor(area.bottom() * scale_));
    for (int y = std::max(0, y0); y < std::min(pixels_->h, y1); ++y) {
      const auto* row = static_cast<const std::uint8_t*>(pixels_->pixels) + y * pixels_->pitch;
      for (int x = std::max(0, x0); x < std::min(pixels_->w, x1); ++x) {
        std::uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        if ((v >> 24) <= kDimAlphaAtMost) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return {};
    const double s = scale_;
    return Rect{(left - x0_) / s, (top - y0_) / s, (right - left + 1) / s, (bottom - top + 1) / s};
  }

 private:
  SDL_Surface* pixels_ = nullptr;
  int scale_ = 2;
  int x0_ = 0, y0_ = 0;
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
