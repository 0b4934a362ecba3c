// A text field: a box in which the code sets a text. The font, size, colour and
// alignment are the field's look; the text wraps at the box's width when the
// field is multiline and is drawn one line at a time.
#pragma once

#include <string>
#include <vector>

#include "stage/clip.h"

namespace varnholt::stage {

enum class Align { left, center, right };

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

  // The lines as drawn, given a measure of text in stage units.
  std::vector<std::string> lines(Canvas& measure) const;
  // Whether the text fits its area without clipping.
  bool fits(Canvas& measure) const;

 protected:
  void drawContent(DrawList& list, const Transform& at) const override;

 private:
  Rect area_;
  TextStyle style_;
  std::string text_;
};

}  // namespace varnholt::stage
