// The facing rule: which of the eight facing frames of a body turns it towards
// a target, from the two positions, with a dead band of 25 pixels on each
// axis. Not an angle test: beyond the band on both axes it is a diagonal.
#pragma once

#include <optional>

#include "levels/levels.h"
#include "platform/geometry.h"

namespace varnholt {

inline constexpr double kFacingDeadBand = 25;

// The frame that faces `target` from `own`, or nothing when the target lies
// within the band on both axes (the body keeps its frame).
std::optional<levels::Facing> facingTowards(Point own, Point target);

}  // namespace varnholt
