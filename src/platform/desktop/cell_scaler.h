// Resizes one cell of a picture sheet once, so that drawing it afterwards is a
// plain copy. The filter widens with the reduction (a shrunk picture keeps its
// detail and does not shimmer) and works on premultiplied colour (transparent
// edges get no dark fringe). Only the cell's own pixels are read, so that its
// neighbours on the sheet never bleed in.
#pragma once

#include <SDL.h>

namespace varnholt::desktop {

// `sheet` is ARGB8888. Returns a new ARGB8888 surface of width x height (the
// caller frees it), or nullptr when out of memory.
SDL_Surface* scaleCell(SDL_Surface* sheet, const SDL_Rect& cell, int width, int height);

}  // namespace varnholt::desktop
