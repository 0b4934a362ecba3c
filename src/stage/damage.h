// Where a picture differs from the one before it. Every backend draws a new
// picture only inside these rectangles when its output still holds the last
// one, so that a waving banner costs its own area and not the whole screen.
//
// Each drawing command of a picture has a footprint: the device pixels it may
// touch (its box from the canvas, within the clip it is drawn under, snapped
// outward to whole pixels with room for the smoothing at its edges). The
// commands of the two pictures are paired in order, as far as they are equal
// and drawn under the same clip; where a command has no partner in the other
// picture, its footprint is damaged. Outside the damage every pixel is covered
// by the same commands in the same order in both pictures, so it is the same.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace varnholt::stage {

class DrawList;

// One command's footprint; clip changes have none.
struct Footprint {
  Rect box{};             // whole device pixels, within the clip; empty when it shows nothing
  std::uint64_t key = 0;  // the command and its clip, for pairing
};

// How far past its box a command may put pixels: the smoothing of a scaled
// cell and the rounding of a copy resized for its scale.
inline constexpr double kBleed = 2;

// The footprints of every command of `list` on an output of `screen`. A
// command that the canvas cannot place yet covers the whole screen.
std::vector<Footprint> footprints(const DrawList& list, Canvas& canvas, const Rect& screen);

// The rectangles where `after` differs from `before`: disjoint, in whole device
// pixels, within `screen`. When they would cover more than half the screen, the
// screen is the one rectangle.
std::vector<Rect> damage(const DrawList& before, const std::vector<Footprint>& beforePrints,
                         const DrawList& after, const std::vector<Footprint>& afterPrints,
                         const Rect& screen);

// Joins rectangles that overlap, and those whose joint box is hardly larger
// than the two, until none overlap; then clips them to `screen`, and gives the
// screen alone past half of it.
std::vector<Rect> merged(std::vector<Rect> rects, const Rect& screen);

// `rect` grown outward to whole pixels.
Rect snappedOut(const Rect& rect);
// What a command drawn in `box` may touch: the box with its bleed, snapped out.
Rect touched(const Rect& box);

}  // namespace varnholt::stage
