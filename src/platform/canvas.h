// What a backend draws with. The game decides everything (what, where, in which
// order, at what scale); a canvas only puts pixels in device coordinates.
#pragma once

#include <string_view>

#include "library/assets.h"
#include "platform/geometry.h"

namespace varnholt {

struct TextSize {
  double width = 0;
  double height = 0;  // the font's line height
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The drawable size in device pixels.
  virtual double pixelWidth() const = 0;
  virtual double pixelHeight() const = 0;

  // Starts a picture: fills the whole output with the colour.
  virtual void clear(Color color) = 0;
  // Draws one cell of a picture sheet so that the cell's anchor lands on `anchor`,
  // scaled by `scale` device pixels per stage unit, at the opacity `alpha` (0..1).
  virtual void drawImage(Picture picture, int cell, Point anchor, double scale, double alpha) = 0;
  // Draws one line of text whose top-left corner is at (x, y); size is the
  // font's pixel height on the device.
  virtual void drawText(Font font, double size, Color color, std::string_view text, double x,
                        double y) = 0;
  // Measures one line as drawText would draw it.
  virtual TextSize measureText(Font font, double size, std::string_view text) = 0;
  // Limits drawing to the rectangle (device pixels) until the next setClip;
  // nullptr lifts the limit.
  virtual void setClip(const Rect* clip) = 0;
  // Shows what was drawn since clear().
  virtual void present() = 0;
};

}  // namespace varnholt
