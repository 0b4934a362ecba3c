#include "troops/facing.h"

namespace varnholt {

std::optional<levels::Facing> facingTowards(Point own, Point target) {
  const double dx = own.x - target.x;  // above the band: the target lies to the west
  const double dy = own.y - target.y;  // above the band: the target lies to the north
  const int horizontal = dx > kFacingDeadBand ? -1 : (dx < -kFacingDeadBand ? 1 : 0);
  const int vertical = dy > kFacingDeadBand ? -1 : (dy < -kFacingDeadBand ? 1 : 0);
  // Rows north, level, south; columns west, level, east.
  static constexpr int kFrames[3][3] = {{4, 5, 6}, {3, 0, 7}, {2, 1, 8}};
  const int frame = kFrames[vertical + 1][horizontal + 1];
  if (frame == 0) return std::nullopt;
  return static_cast<levels::Facing>(frame);
}

}  // namespace varnholt
