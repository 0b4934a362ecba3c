// The figures' table against the baked sheets: every cell it names exists and
// the cells it names are the whole sheet, the anchor stands at the feet, each
// facing is a picture of its own (not a copy, nor the mirror of its opposite),
// and every frame of an animation shows a pose that exists.
#include "library/figures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "library/baked_sheet.h"

namespace varnholt::library {
namespace {

using baked::Cell;
using baked::Sheet;
using baked::sheet;

constexpr Figure kFigures[] = {Figure::knightBlue, Figure::knightRed, Figure::archerBlue,
                               Figure::archerRed, Figure::worker};
constexpr Action kActions[] = {Action::walk, Action::attack, Action::repair, Action::death};
constexpr Picture kSheets[] = {Picture::figureKnightBlue, Picture::figureKnightRed,
                               Picture::figureArcherBlue, Picture::figureArcherRed,
                               Picture::figureWorker,     Picture::figureDeathBlue,
                               Picture::figureDeathRed};

TEST(Figures, EveryNamedCellIsInItsSheetAndTheyFillIt) {
  for (Picture p : kSheets) {
    std::set<int> named;
    for (Figure f : kFigures) {
      for (Action a : kActions) {
        if (picture(f, a) != p) continue;
        for (int facing = 0; facing < kFacings; ++facing) {
          for (int pose = 0; pose < poses(f, a); ++pose) named.insert(cell(f, a, facing, pose));
        }
      }
    }
    const auto& cells = sheet(p).cells;
    EXPECT_EQ(static_cast<int>(cells.size()), cellCount(p)) << assetName(p);
    ASSERT_FALSE(named.empty()) << assetName(p);
    EXPECT_EQ(*named.begin(), 0) << assetName(p);
    EXPECT_EQ(*named.rbegin(), static_cast<int>(cells.size()) - 1) << assetName(p);
    EXPECT_EQ(named.size(), cells.size()) << assetName(p) << ": cells that nothing shows";
  }
}

TEST(Figures, CellsStandOnTheMiddleOfTheFeet) {
  // Standing figures have their anchor inside the picture, low down: the feet
  // and the shadow are the bottom of every standing cell.
  for (Figure f : kFigures) {
    for (Action a : {Action::walk, Action::attack, Action::repair}) {
      for (int facing = 0; facing < kFacings; ++facing) {
        for (int pose = 0; pose < poses(f, a); ++pose) {
          const Cell& c = sheet(picture(f, a)).cells.at(cell(f, a, facing, pose));
          EXPECT_GT(c.ax, 0.15 * c.w);
          EXPECT_LT(c.ax, 0.85 * c.w);
          EXPECT_GT(c.ay, 0.7 * c.h) << assetName(picture(f, a)) << " facing " << facing;
          EXPECT_LT(c.ay, c.h);
        }
      }
    }
  }
}

TEST(Figures, EachFacingIsAPictureOfItsOwn) {
  for (Figure f : kFigures) {
    for (Action a : {Action::walk, Action::attack, Action::death}) {
      const Sheet& s = sheet(picture(f, a));
      ASSERT_TRUE(s.pixels);
      std::set<int> seen;
      for (int facing = 0; facing < kFacings; ++facing) {
        const int drawn = drawnFacing(a, facing);
        if (!seen.insert(drawn).second) continue;
        for (int other : seen) {
          if (other == drawn) continue;
          const Cell& c1 = s.cells.at(cell(f, a, drawn, 0));
          const Cell& c2 = s.cells.at(cell(f, a, other, 0));
          const bool sameSize = c1.w == c2.w && c1.h == c2.h;
          EXPECT_FALSE(sameSize && s.block(c1) == s.block(c2))
              << assetName(picture(f, a)) << ": facings " << drawn << " and " << other;
        }
      }
      // West is not east turned over: the shield and the sword keep their hands.
      if (a != Action::death) {
        const Cell& w = s.cells.at(cell(f, a, 2, 0));
        const Cell& e = s.cells.at(cell(f, a, 6, 0));
        EXPECT_FALSE(w.w == e.w && w.h == e.h && s.block(w) == s.block(e, true));
      }
    }
  }
}

TEST(Figures, EveryFrameShowsAPose) {
  struct Loop {
    Action action;
    int frames;
  };
  for (Figure f : kFigures) {
    for (Loop loop : {Loop{Action::walk, kWalkFrames}, Loop{Action::attack, kAttackFrames},
                      Loop{Action::repair, kRepairFrames}, Loop{Action::death, kDeathFrames}}) {
      if (poses(f, loop.action) == 0) continue;
      std::set<int> shown;
      int last = 0;
      for (int frame = 1; frame <= loop.frames; ++frame) {
        const int pose = poseAt(f, loop.action, frame);
        EXPECT_GE(pose, last) << "poses run forward through the loop";
        last = pose;
        shown.insert(pose);
      }
      EXPECT_EQ(static_cast<int>(shown.size()), poses(f, loop.action)) << "every pose is shown";
      EXPECT_EQ(poseAt(f, loop.action, 1), 0);
    }
    // Two frames a pose in the walk.
    EXPECT_EQ(poseAt(f, Action::walk, 2), 0);
    EXPECT_EQ(poseAt(f, Action::walk, 3), 1);
    EXPECT_EQ(poseAt(f, Action::death, kDeathFrames), poses(f, Action::death) - 1);
  }
}

TEST(Figures, OutOfRangeIsRefused) {
  EXPECT_EQ(poses(Figure::knightBlue, Action::repair), 0);
  EXPECT_THROW(cell(Figure::knightBlue, Action::repair, 0, 0), std::out_of_range);
  EXPECT_THROW(cell(Figure::worker, Action::walk, 8, 0), std::out_of_range);
  EXPECT_THROW(cell(Figure::worker, Action::walk, 0, 8), std::out_of_range);
  EXPECT_THROW(poseAt(Figure::archerRed, Action::attack, 37), std::out_of_range);
  EXPECT_THROW(drawnFacing(Action::death, 8), std::out_of_range);
}

}  // namespace
}  // namespace varnholt::library
