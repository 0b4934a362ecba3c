// The achievements list says where it goes on: at each edge of the board's
// window beyond which rows lie, the roll fades into the paper under gilded
// chevrons; at an edge where the list ends, neither shows.
#include <gtest/gtest.h>

#include "hub/player_screen.h"
#include "screens/achievements.h"
#include "screens/achievements_list.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

class ScrollCues : public testing::FrontEnd {
 protected:
  void SetUp() override {
    toPlayerScreen();
    tap(*host().playerScreenClassArray.at(0)->achievements);
    frames(2);
  }
  achievementsClass& screen() { return *host().achievementsClassArray.at(0); }
  // A drag on the list by `by` units, then let go.
  void dragBy(double by) {
    const Point from{350, 330};
    game.pointerDown(from);
    game.pointerMove({from.x, from.y + by});
    frames(1);
    game.pointerUp({from.x, from.y + by});
  }
};

TEST_F(ScrollCues, ShowWhereRowsLieBeyondTheWindow) {
  ASSERT_NE(screen().moreBelow, nullptr);
  ASSERT_NE(screen().moreAbove, nullptr);
  const struct {
    const char* where;
    double by;
    bool above, below;
  } steps[] = {
      {"at the top", 0, false, true},
      {"a little down", -80, true, true},
      {"at the end", -5000, true, false},
      {"back at the top", 5000, false, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.where);
    if (step.by != 0) dragBy(step.by);
    EXPECT_EQ(screen().moreAbove->visible, step.above) << "list at " << screen().achievements->y;
    EXPECT_EQ(screen().moreBelow->visible, step.below) << "list at " << screen().achievements->y;
  }
}

}  // namespace
}  // namespace varnholt
