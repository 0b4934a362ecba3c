// What a backend draws with. The game decides everything (what, where, in which
// order, at what scale); a canvas only puts pixels in device coordinates.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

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
  // A negative scale draws the cell mirrored left to right about its anchor.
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
  // Shows what was drawn since clear() or repaint().
  virtual void present() = 0;

  // Where drawImage with these arguments may put pixels (device pixels, before
  // any clip); nothing while the cell is not known yet.
  virtual std::optional<Rect> imageBounds(Picture picture, int cell, Point anchor, double scale) {
    (void)picture, (void)cell, (void)anchor, (void)scale;
    return std::nullopt;
  }
  // The same for drawText: the measured line, with room on every side for
  // ink that reaches past the line (a swash, an accent).
  virtual std::optional<Rect> textBounds(Font font, double size, std::string_view text, double x,
                                         double y) {
    const TextSize line = measureText(font, size, text);
    return Rect{x - size / 2, y - size / 2, line.width + size, line.height + size};
  }

  // Whether the output still holds the last picture presented, whole, so that
  // the next one may be drawn only where it differs.
  virtual bool keepsPicture() const { return false; }
  // Starts a picture on top of the last one that changes only inside `damage`
  // (device rectangles in whole pixels that do not overlap): fills them with
  // the colour and leaves the rest as it is. present() shows them. Asked only
  // of a canvas that keeps its picture; another one starts afresh.
  virtual void repaint(Color color, const std::vector<Rect>& damage) {
    (void)damage;
    clear(color);
  }
  // The rectangles of the last picture that were drawn roughly (a cell scaled
  // on the fly) and are to be drawn again with the next, changed or not.
  virtual std::vector<Rect> roughAreas() const { return {}; }
};

}  // namespace varnholt
