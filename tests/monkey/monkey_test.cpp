// A short stretch of the monkey, and many battles in one launch; the
// sanitizers find what crashes or leaks. A longer run is varnholt-monkey's.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

void expectNoFaults(const monkey::Report& report) {
  for (const std::string& fault : report.faults) {
    ADD_FAILURE() << "seed " << report.seed << ": " << fault;
  }
}

TEST(Monkey, TapsDragsFocusLossesRestartsAndExitsFindNoFault) {
  int battles = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const monkey::Report report = monkey::run(seed, 24 * 60 * 10);
    expectNoFaults(report);
    EXPECT_GT(report.launches, 1) << "seed " << seed << ": the program was started again";
    battles += report.battles;
  }
  EXPECT_GT(battles, 8) << "the monkey got into battles";
}

TEST(Monkey, ThePlayerScreenHoldsAsMuchAfterManyBattlesAsAfterOne) {
  const monkey::Report report = monkey::battles(7, 200);
  expectNoFaults(report);
  EXPECT_EQ(report.battles, 200);
  EXPECT_EQ(report.playerScreens, 200);
}

}  // namespace
}  // namespace varnholt
