// The battle's two boards as baked, placed where the game hangs them: the
// upgrade board's name sign keeps air from the strength bar's plate beside
// it, and the pause board casts a shadow below its foot deep enough that a
// figure it cuts off falls into shade.
#include <gtest/gtest.h>

#include <cmath>

#include "baked_sheet.h"
#include "library/battle_ui.h"

namespace varnholt::library {
namespace {

// The sheets' cells: the upgrade and pause boards, anchored on their middles
// (battleUiPanel.py), and the strength bar's plate, anchored on the bar's
// middle (battleUiHud.py).
constexpr int kUpgradeBoard = 0;
constexpr int kPauseBoard = 1;
constexpr int kBarPlate = 6;
// Where the game hangs the upgrade board's middle, and the boards' half
// heights.
constexpr Point kUpgradeMiddle{320, 227};
constexpr double kUpgradeHalfHeight = 176;
constexpr double kPauseHalfHeight = 153;

// The stage's bounds of a cell's pixels that are at least `alpha` opaque, the
// cell's anchor standing at `at`.
Rect opaqueArea(const baked::Sheet& sheet, int cell, Point at, double alpha) {
  const baked::Cell& c = sheet.cells.at(static_cast<std::size_t>(cell));
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      if (sheet.at(c, x, y)[3] < alpha) continue;
      left = std::fmin(left, x);
      right = std::fmax(right, x + 1);
      top = std::fmin(top, y);
      bottom = std::fmax(bottom, y + 1);
    }
  }
  if (right < left) return {};
  return {at.x + (left - c.ax) / sheet.scale, at.y + (top - c.ay) / sheet.scale,
          (right - left) / sheet.scale, (bottom - top) / sheet.scale};
}

TEST(WindowAir, UpgradeSignKeepsClearOfTheStrengthBar) {
  const baked::Sheet& panel = baked::sheet(Picture::battleUiPanel);
  const baked::Cell& board = panel.cells.at(kUpgradeBoard);
  // The sign is what stands above the board's frame: the rows above the
  // frame's top edge (half the board's height over its middle) and its
  // outline.
  const Rect plate =
      opaqueArea(baked::sheet(Picture::battleUiHud), kBarPlate, kStrengthBarPlace, 0.5);
  ASSERT_FALSE(plate.empty());
  constexpr double kFrameTop = kUpgradeMiddle.y - kUpgradeHalfHeight;
  double signRight = -1e9;
  for (int y = 0; y < board.h; ++y) {
    const double stageY = kUpgradeMiddle.y + (y - board.ay) / panel.scale;
    if (stageY >= kFrameTop - 3) break;
    for (int x = 0; x < board.w; ++x) {
      if (panel.at(board, x, y)[3] >= 0.3) {
        signRight = std::fmax(signRight, kUpgradeMiddle.x + (x + 1 - board.ax) / panel.scale);
      }
    }
  }
  ASSERT_GT(signRight, kUpgradeMiddle.x) << "no sign above the board";
  EXPECT_GE(plate.x - signRight, 8)
      << "the sign ends at " << signRight << ", the strength bar's plate starts at " << plate.x;
}

TEST(WindowAir, PauseBoardShadesTheFieldBelowItsFoot) {
  const baked::Sheet& panel = baked::sheet(Picture::battleUiPanel);
  const baked::Cell& board = panel.cells.at(kPauseBoard);
  // Across the middle of the foot, from just under the edge to the depth of
  // a figure's legs.
  for (double below : {4.0, 12.0, 20.0}) {
    for (double across : {-150.0, 0.0, 150.0}) {
      const int x = static_cast<int>(std::lround(board.ax + across * panel.scale));
      const int y =
          static_cast<int>(std::lround(board.ay + (kPauseHalfHeight + below) * panel.scale));
      ASSERT_LT(y, board.h) << "the cell ends above " << below << " below the board";
      EXPECT_GE(panel.at(board, x, y)[3], 0.35)
          << "the shade " << below << " below the board, " << across << " from its middle";
    }
  }
}

}  // namespace
}  // namespace varnholt::library
