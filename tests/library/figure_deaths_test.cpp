// A falling knight keeps his helmet and a falling archer his hood: through every
// frame of the fall the face shows only through the opening, no larger than
// while he walks, so that he never turns into a bald unit on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "library/baked_sheet.h"
#include "library/figures.h"

namespace varnholt::library {
namespace {

using baked::Cell;
using baked::Sheet;
using baked::sheet;

// The face's two tones, as the sheets paint them.
constexpr std::array<std::array<double, 3>, 2> kSkin = {
    {{0xf6 / 255.0, 0xd2 / 255.0, 0xad / 255.0}, {0xe3 / 255.0, 0xac / 255.0, 0x82 / 255.0}}};

// How many of a cell's solid pixels show bare skin.
int skinOf(Figure f, Action a, int facing, int pose) {
  const Sheet& s = sheet(picture(f, a));
  const Cell& c = s.cells.at(static_cast<std::size_t>(cell(f, a, facing, pose)));
  int n = 0;
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      const auto p = s.at(c, x, y);
      if (p[3] < 0.9) continue;
      for (const auto& k : kSkin) {
        if (std::abs(p[0] - k[0]) + std::abs(p[1] - k[1]) + std::abs(p[2] - k[2]) < 0.08) {
          ++n;
          break;
        }
      }
    }
  }
  return n;
}

TEST(FigureDeaths, AFallingFaceShowsNoMoreThanWhileWalking) {
  for (Figure f : {Figure::knightBlue, Figure::knightRed, Figure::archerBlue, Figure::archerRed}) {
    int walking = 0;
    for (int facing = 0; facing < kFacings; ++facing) {
      for (int pose = 0; pose < poses(f, Action::walk); ++pose) {
        walking = std::max(walking, skinOf(f, Action::walk, facing, pose));
      }
    }
    ASSERT_GT(walking, 0) << assetName(picture(f));
    for (int facing = 0; facing < kFacings; ++facing) {
      for (int pose = 0; pose < poses(f, Action::death); ++pose) {
        EXPECT_LE(skinOf(f, Action::death, facing, pose), walking * 5 / 4)
            << assetName(picture(f)) << " facing " << facing << " fall " << pose;
      }
    }
  }
}

}  // namespace
}  // namespace varnholt::library
