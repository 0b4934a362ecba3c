// The facing rule: which of the eight facing frames of a body turns it towards
// a target, from the two positions, with a dead band of 25 pixels on each
// axis. Not an angle test: beyond the band on both axes it is a diagonal.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace varnholt {

// Body frames: 1 south, 2 south-west, 3 west, 4 north-west, 5 north,
// 6 north-east, 7 east, 8 south-east (screen directions, y down).
enum class FacingFrame { south = 1, southWest, west, northWest, north, northEast, east, southEast };

inline constexpr double kFacingDeadBand = 25;

// The frame that faces `target` from `own`, or nothing when the target lies
// within the band on both axes (the body keeps its frame).
std::optional<FacingFrame> facingTowards(Point own, Point target);

}  // namespace varnholt
