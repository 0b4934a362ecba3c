// The frame clock: frames due at a fixed rate, a bounded catch-up after a
// stall, and the wait until the next frame.
#include "stage/frame_clock.h"

#include <gtest/gtest.h>

namespace varnholt::stage {
namespace {

TEST(FrameClock, FramesAreDueAtTheRateFromTheFirstCall) {
  FrameClock clock(4);  // one frame every 0.25 s
  EXPECT_EQ(clock.untilNext(10), 0);
  EXPECT_EQ(clock.due(10), 1);
  EXPECT_EQ(clock.due(10.1), 0);
  EXPECT_NEAR(clock.untilNext(10.1), 0.15, 1e-9);
  EXPECT_EQ(clock.due(10.25), 1);
  EXPECT_EQ(clock.due(10.6), 1);  // late, yet the next one stays due at 10.75
  EXPECT_EQ(clock.due(10.75), 1);
  EXPECT_EQ(clock.untilNext(11.5), 0);
}

TEST(FrameClock, AfterAStallItCatchesUpAFewFramesAndDropsTheRest) {
  FrameClock clock(4);
  clock.due(0);
  EXPECT_EQ(clock.due(5), FrameClock::kMaxCatchUp);
  // The lost time is gone: the next frame comes one period later.
  EXPECT_EQ(clock.due(5.1), 0);
  EXPECT_NEAR(clock.untilNext(5.1), 0.15, 1e-9);
  EXPECT_EQ(clock.due(5.25), 1);
  // A stall of less than the catch-up is made up in full.
  EXPECT_EQ(clock.due(6), 3);
  EXPECT_EQ(clock.due(6.55), 2);
}

TEST(FrameClock, TheRateIsAtLeastOneFramePerSecond) {
  FrameClock clock;
  EXPECT_EQ(clock.rate(), 24);
  clock.setRate(0);
  EXPECT_EQ(clock.rate(), 1);
  clock.due(0);
  EXPECT_DOUBLE_EQ(clock.untilNext(0.25), 0.75);
}

}  // namespace
}  // namespace varnholt::stage
