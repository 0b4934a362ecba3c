// Reading a timeline: where the body stands between keys, which facing a
// walked frame holds, and which frames an errand plays when a script jumps.
#include <gtest/gtest.h>

#include "levels/levels.h"

namespace varnholt::levels {
namespace {

using enum Facing;

// The last key's frame is the length, 22. Only the keys at 2 and 12 carry a facing, so frame 1 is
// left to the route's own northWest.
constexpr Key kKeys[] = {{1, {10, 20}}, {2, {10, 20}, north}, {12, {10, 0}, east}, {22, {30, 0}}};
constexpr Route kRoute{"testroute", RouteKind::knight, Side::red, northWest, {kKeys}};

TEST(Timeline, MovesStraightFromKeyToKeyAndStopsAtTheEnds) {
  const Path& p = kRoute.path;
  EXPECT_EQ(p.frames(), 22);
  EXPECT_EQ(p.at(1), (Point{10, 20}));
  // Frame 7 is halfway from key 2 to key 12, so y has gone from 20 to 10; frame 17 is halfway
  // along the next leg.
  EXPECT_EQ(p.at(7), (Point{10, 10}));
  EXPECT_EQ(p.at(17), (Point{20, 0}));
  EXPECT_EQ(p.at(0), (Point{10, 20}));
  EXPECT_EQ(p.at(40), (Point{30, 0}));
  EXPECT_EQ(p.script(12), east);
  // script answers only on the very frame of a key; holding the facing afterwards is facingAt's
  // part.
  EXPECT_EQ(p.script(13), std::nullopt);
}

TEST(Timeline, HoldsTheSpawnFacingUntilTheFirstScript) {
  EXPECT_EQ(kRoute.facingAt(1), northWest);
  EXPECT_EQ(kRoute.facingAt(2), north);
  EXPECT_EQ(kRoute.facingAt(11), north);
  EXPECT_EQ(kRoute.facingAt(12), east);
  EXPECT_EQ(kRoute.facingAt(30), east);
  EXPECT_EQ(level(1).redKnight->facingAt(1), northWest);
  EXPECT_EQ(level(1).redKnight->facingAt(2), west);
}

TEST(Timeline, AnErrandTakesItsJumpAndTheOtherDoesNot) {
  constexpr Key keys[] = {{1, {0, 0}}, {30, {0, 0}}};
  constexpr Label labels[] = {{"lumber1Start", 2}, {"lumber2Start", 20}, {"lumber1Turn", 8}};
  constexpr Errand errands[] = {{1, "lumber1Start", 2, 5, 10}, {2, "lumber2Start", 20, 24, 26}};
  constexpr Point chop[] = {{0, 0}};
  const WorkerRoute w{"testworker", chop,   {0, 0},  west,
                      {keys},       labels, errands, Jump{4, "lumber1Start", "lumber1Turn"},
                      std::nullopt};
  // The jump leaves after frame 4 for lumber1Turn at 8, so 5 to 7 are not played; the end frame 10
  // is. It names lumber1Start, so errand 2 runs from 20 to 26 unbroken.
  EXPECT_EQ(w.playedFrames(*w.errandTo(1)), (std::vector<int>{2, 3, 4, 8, 9, 10}));
  EXPECT_EQ(w.playedFrames(*w.errandTo(2)), (std::vector<int>{20, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(w.errandTo(3), nullptr);
  EXPECT_EQ(w.labelFrame("lumber2Start"), 20);
  // An unknown label gives 0, which lies below the first key's frame.
  EXPECT_EQ(w.labelFrame("lumber3Start"), 0);

  const WorkerRoute& four = *level(4).worker;
  const std::vector<int> home = four.playedFrames(*four.errandTo(1));
  EXPECT_EQ(home.front(), 2);
  EXPECT_EQ(home.back(), 701);
  // The real route must take its jump too: 161 is passed over and the turn is played.
  EXPECT_EQ(std::find(home.begin(), home.end(), 161), home.end());
  EXPECT_NE(std::find(home.begin(), home.end(), four.labelFrame("lumber1Turn")), home.end());
}

TEST(Levels, NumbersOutsideOneToTenAreNoLevel) {
  EXPECT_EQ(level(10).number, 10);
  EXPECT_THROW(level(0), std::out_of_range);
  EXPECT_THROW(level(11), std::out_of_range);
}

}  // namespace
}  // namespace varnholt::levels
