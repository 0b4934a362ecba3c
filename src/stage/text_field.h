// A text field: a box in which the code sets a text. The font, size, colour and
// alignment are the field's look; the text wraps at the box's width when the
// field is multiline and is drawn one line at a time. The area is also the
// field's box.
//
// A justified field spreads the words of every full line of a multiline text
// over the whole width, one piece of text a word, so that the line's last word
// ends on the right edge; the last line of each paragraph, and a line of one
// word, stay flush left. The words are measured on the canvas that draws
// them, so the edge holds with every font backend.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "stage/clip.h"

namespace varnholt::stage {

enum class Align { left, center, right, justify };

struct TextStyle {
  Font font = Font::text;
  double size = 16;  // line height in stage units
  Color color{255, 255, 255, 255};
  Align align = Align::left;
  bool multiline = false;
};

class TextField : public Clip {
 public:
  TextField(Stage& stage, Rect area, TextStyle style);

  void setText(std::string text);
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  Rect area() const { return area_; }

  // The lines as drawn on that canvas. Text is measured there at the size it
  // is drawn (the field's size times the viewport's and the clips' scales),
  // since glyph widths do not scale linearly. A multiline field wraps at
  // spaces, breaks a word only where the word alone is too wide, and starts a
  // new line at each newline.
  std::vector<std::string> lines(Canvas& measure) const;
  // Whether the lines fit the area's width and, one `size` apart, its height.
  bool fits(Canvas& measure) const;
  // The pieces of text as drawn on that canvas, each with its top-left corner
  // in the field's units: one a line, or one a word on a justified full line.
  struct Piece {
    std::string text;
    Point at;
  };
  std::vector<Piece> pieces(Canvas& measure) const;

 protected:
  void drawContent(DrawList& list, const Transform& at) const override;

 private:
  Rect area_;
  TextStyle style_;
  std::string text_;
};

}  // namespace varnholt::stage
