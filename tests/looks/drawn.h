// Where a live clip draws, on the stage, measured from the baked sheets' cell
// tables: its art on its current frame and all its children's.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/clip.h"
#include "support/real_canvases.h"

namespace varnholt::testing {

inline Rect drawnArea(const stage::Clip& clip) {
  if (!clip.visible) return {};
  Rect all{};
  const Rect own = artArea(clip);
  if (!own.empty()) {
    const Point a = clip.toRoot({own.x, own.y});
    const Point b = clip.toRoot({own.right(), own.bottom()});
    all = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  for (const stage::ClipPtr& child : clip.children()) all = all.united(drawnArea(*child));
  return all;
}

inline std::string describe(const Rect& r) {
  return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h));
}

}  // namespace varnholt::testing
