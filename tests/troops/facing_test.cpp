// The facing rule at and around its dead band.
#include "troops/facing.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

// The band includes 25 itself: 25 gives no facing, 25.5 gives west. Each axis is judged alone, so
// (26, 25) is west and (26, 26) north-west.
TEST(FacingRule, EightDirectionsAndTheDeadBand) {
  using F = levels::Facing;
  struct Case {
    double dx, dy;  // own minus target
    std::optional<F> frame;
  };
  const Case cases[] = {
      {25, 0, std::nullopt},    {25.5, 0, F::west},     {0, 0, std::nullopt},
      {26, 25, F::west},        {26, 26, F::northWest}, {300, 30, F::northWest},
      {-300, -20, F::east},     {-25, -100, F::south},  {-26, -100, F::southEast},
      {-25, -25, std::nullopt}, {0, 40, F::north},      {-40, 40, F::northEast},
      {40, -40, F::southWest},  {40, 40, F::northWest},
  };
  for (const Case& c : cases) {
    // Subtracting the case from the own position gives the target, so a positive dy puts the
    // target above.
    const Point own{100, 100};
    EXPECT_EQ(facingTowards(own, {own.x - c.dx, own.y - c.dy}), c.frame) << c.dx << "," << c.dy;
  }
}

}  // namespace
}  // namespace varnholt
