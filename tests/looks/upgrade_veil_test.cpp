// An upgrade that the lumber cannot pay for stands back under a wash, but its
// line must read as well as on one that can be paid: the wash may dim the
// medallion, the pips and the price, not the parchment under the words.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "library/assets.h"
#include "library/ui.h"
#include "platform/desktop/asset_folder.h"

namespace varnholt {
namespace {

// The cells of battleUiPanel: the item's plaque and the wash laid over it,
// both anchored on the item's top-left corner.
constexpr int kPlaqueCell = 2;
constexpr int kVeilCell = 7;
// Where the item's line stands on the plaque (battle_ui.cpp), in stage units.
constexpr Rect kLine{64, 5, 184, 46};
// The medallion that holds the item's icon: its middle and radius.
constexpr double kMedalX = 33, kMedalY = 32, kMedalR = 25;

double relativeLuminance(double r, double g, double b) {
  const auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

class PanelSheet {
 public:
  PanelSheet() {
    const std::string stem = std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" +
                             std::string(assetName(Picture::battleUiPanel));
    std::ifstream file(stem + ".json");
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    SDL_Surface* loaded = IMG_Load((stem + desktop::kSheetExtension).c_str());
    if (!loaded || !layout.is_object() || !layout.contains("cells")) {
      SDL_FreeSurface(loaded);
      return;
    }
    pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    scale_ = layout.value("scale", 2);
    for (const nlohmann::json& c : layout["cells"]) {
      cells_.push_back({c.value("x", 0), c.value("y", 0), c.value("w", 0), c.value("h", 0),
                        c.value("ax", 0), c.value("ay", 0)});
    }
  }
  ~PanelSheet() { SDL_FreeSurface(pixels_); }
  PanelSheet(const PanelSheet&) = delete;
  PanelSheet& operator=(const PanelSheet&) = delete;

  bool loaded() const { return pixels_ != nullptr && cells_.size() > kVeilCell; }
  int scale() const { return scale_; }

  // The colour and opacity of a cell at a point from its anchor, in pixels;
  // clear beyond the cell.
  struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;
  };
  Pixel at(int cell, int dx, int dy) const {
    const Cell& c = cells_.at(static_cast<std::size_t>(cell));
    const int x = c.ax + dx, y = c.ay + dy;
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return {};
    const auto* row = static_cast<const Uint8*>(pixels_->pixels) + (c.y + y) * pixels_->pitch;
    Uint32 v;
    std::memcpy(&v, row + 4 * (c.x + x), 4);
    return {static_cast<double>((v >> 16) & 0xff), static_cast<double>((v >> 8) & 0xff),
            static_cast<double>(v & 0xff), static_cast<double>((v >> 24) & 0xff) / 255};
  }

 private:
  struct Cell {
    int x, y, w, h, ax, ay;
  };
  SDL_Surface* pixels_ = nullptr;
  int scale_ = 2;
  std::vector<Cell> cells_;
};

// The median luminance of the parchment under the line, with or without the wash.
double lineGround(const PanelSheet& sheet, bool veiled) {
  std::vector<double> seen;
  const int s = sheet.scale();
  for (int y = static_cast<int>(kLine.y * s); y < static_cast<int>((kLine.y + kLine.h) * s);
       y += 2) {
    for (int x = static_cast<int>(kLine.x * s); x < static_cast<int>((kLine.x + kLine.w) * s);
         x += 2) {
      PanelSheet::Pixel p = sheet.at(kPlaqueCell, x, y);
      if (p.a < 0.99) continue;
      if (veiled) {
        const PanelSheet::Pixel v = sheet.at(kVeilCell, x, y);
        p = {p.r + (v.r - p.r) * v.a, p.g + (v.g - p.g) * v.a, p.b + (v.b - p.b) * v.a, 1};
      }
      seen.push_back(relativeLuminance(p.r, p.g, p.b));
    }
  }
  if (seen.empty()) return 0;
  std::nth_element(seen.begin(), seen.begin() + seen.size() / 2, seen.end());
  return seen[seen.size() / 2];
}

TEST(UpgradeVeil, TheLineOfAnItemThatCannotBePaidReadsAsWellAsOnOneThatCan) {
  const PanelSheet sheet;
  ASSERT_TRUE(sheet.loaded()) << "the panel's sheet was not baked";
  const Color ink = library::textStyle(library::TextKind::body, stage::Align::left, true).color;
  const double words = relativeLuminance(ink.r, ink.g, ink.b);
  const double paid = contrast(words, lineGround(sheet, false));
  const double unpaid = contrast(words, lineGround(sheet, true));
  EXPECT_GE(paid, 7.0);
  // The wash may pale the parchment or leave it; it may not grey it.
  EXPECT_GE(unpaid, 0.95 * paid) << "the line's contrast falls from " << paid << ":1 to " << unpaid
                                 << ":1 under the wash";
}

TEST(UpgradeVeil, TheIconOfAnItemThatCannotBePaidStillReadsAtAPhonesSize) {
  const PanelSheet sheet;
  ASSERT_TRUE(sheet.loaded()) << "the panel's sheet was not baked";
  // The code fades the icon itself; the wash over the medallion may only add
  // a light grey, or the icon is a pale smudge on a small screen.
  const int s = sheet.scale();
  double most = 0;
  for (double dy = -0.7; dy <= 0.7; dy += 0.1) {
    for (double dx = -0.7; dx <= 0.7; dx += 0.1) {
      if (dx * dx + dy * dy > 0.5) continue;
      const PanelSheet::Pixel v =
          sheet.at(kVeilCell, static_cast<int>((kMedalX + dx * kMedalR) * s),
                   static_cast<int>((kMedalY + dy * kMedalR) * s));
      most = std::max(most, v.a);
    }
  }
  EXPECT_LE(most, 0.2) << "the wash over the icon is " << most << " opaque";
}

}  // namespace
}  // namespace varnholt
