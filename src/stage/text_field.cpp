#include "stage/text_field.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "stage/stage.h"

namespace varnholt::stage {
namespace {

// Text is measured where it is drawn, in device pixels, since glyphs do not
// scale linearly; widths come back in the field's own units.
class Measure {
 public:
  Measure(Canvas* canvas, const TextStyle& style, double scale)
      : canvas_(canvas), style_(style), scale_(scale > 0 ? scale : 1) {}
  double scale() const { return scale_; }
  double width(std::string_view text) const {
    if (!canvas_ || text.empty()) return 0;
    return canvas_->measureText(style_.font, style_.size * scale_, text).width / scale_;
  }

 private:
  Canvas* canvas_;
  const TextStyle& style_;
  double scale_;
};

struct Line {
  std::string text;
  double width = 0;
  bool ends = true;  // the last line of its paragraph
};

// The length in bytes of the UTF-8 character that starts at `at`.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

// Breaks one paragraph into lines no wider than `limit`: at spaces, and
// inside a word only where the word alone is wider than the limit.
void wrapParagraph(std::string_view paragraph, double limit, const Measure& measure,
                   std::vector<Line>& lines) {
  std::string line;
  double lineWidth = 0;
  auto flush = [&] {
    lines.push_back({std::move(line), lineWidth, false});
    line.clear();
    lineWidth = 0;
  };
  std::size_t at = 0;
  bool any = false;
  while (at < paragraph.size()) {
    if (paragraph[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
    std::string_view word = paragraph.substr(at, end - at);
    at = end;
    any = true;
    if (!line.empty()) {
      std::string joined = line + ' ';
      joined.append(word);
      const double joinedWidth = measure.width(joined);
      if (joinedWidth <= limit) {
        line = std::move(joined);
        lineWidth = joinedWidth;
        continue;
      }
      flush();
    }
    double wordWidth = measure.width(word);
    while (wordWidth > limit) {
      // The longest head that fits, and at least one character.
      std::size_t cut = characterLength(word, 0);
      double cutWidth = measure.width(word.substr(0, cut));
      while (cut < word.size()) {
        const std::size_t next = cut + characterLength(word, cut);
        const double nextWidth = measure.width(word.substr(0, next));
        if (nextWidth > limit) break;
        cut = next;
        cutWidth = nextWidth;
      }
      if (cut >= word.size()) break;
      line.assign(word.substr(0, cut));
      lineWidth = cutWidth;
      flush();
      word.remove_prefix(cut);
      wordWidth = measure.width(word);
    }
    line.assign(word);
    lineWidth = wordWidth;
  }
  if (!line.empty() || !any) flush();
  lines.back().ends = true;
}

std::vector<Line> layout(const std::string& text, const TextStyle& style, double limit,
                         const Measure& measure) {
  std::vector<Line> lines;
  if (text.empty()) return lines;
  if (!style.multiline) {
    lines.push_back({text, measure.width(text), true});
    return lines;
  }
  std::string_view rest = text;
  while (true) {
    const std::size_t end = rest.find('\n');
    wrapParagraph(rest.substr(0, end), limit, measure, lines);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

// Device pixels per unit of the field: the viewport's scale on that canvas
// and the scales of the field and its parents.
double deviceScale(const Clip& field, Canvas& canvas) {
  double scale = Viewport::fit(canvas.pixelWidth(), canvas.pixelHeight()).scale;
  for (const Clip* c = &field; c; c = c->parent()) scale *= c->scaleY;
  return scale;
}

// Where each piece of text stands in the field: a line as a whole, or the
// words of a justified full line one by one, the space that they leave in the
// width shared out evenly between them. A line of one word stays as it is.
std::vector<TextField::Piece> placePieces(const std::string& text, const TextStyle& style,
                                          Rect area, const Measure& measure) {
  std::vector<TextField::Piece> pieces;
  double top = area.y;
  for (Line& line : layout(text, style, area.w, measure)) {
    double left = area.x;
    if (style.align == Align::center) left += (area.w - line.width) / 2;
    if (style.align == Align::right) left += area.w - line.width;
    std::vector<std::string_view> words;
    double inked = 0;
    if (style.align == Align::justify && style.multiline && !line.ends) {
      const std::string_view all = line.text;
      for (std::size_t from = 0; from < all.size();) {
        const std::size_t end = std::min(all.find(' ', from), all.size());
        if (end > from) {
          words.push_back(all.substr(from, end - from));
          inked += measure.width(words.back());
        }
        from = end + 1;
      }
    }
    if (words.size() < 2) {
      pieces.push_back({std::move(line.text), {left, top}});
    } else {
      const double gap = (area.w - inked) / static_cast<double>(words.size() - 1);
      for (const std::string_view word : words) {
        pieces.push_back({std::string(word), {left, top}});
        left += measure.width(word) + gap;
      }
    }
    top += style.size;
  }
  return pieces;
}

}  // namespace

TextField::TextField(Stage& stage, Rect area, TextStyle style)
    : Clip(stage), area_(area), style_(style) {
  box = area;
}

void TextField::setText(std::string text) { text_ = std::move(text); }

std::vector<std::string> TextField::lines(Canvas& measure) const {
  const Measure measuring(&measure, style_, deviceScale(*this, measure));
  std::vector<std::string> texts;
  for (Line& line : layout(text_, style_, area_.w, measuring))
    texts.push_back(std::move(line.text));
  return texts;
}

bool TextField::fits(Canvas& measure) const {
  // Slack for widths that were divided back from device pixels.
  constexpr double kSlack = 1e-9;
  const Measure measuring(&measure, style_, deviceScale(*this, measure));
  const std::vector<Line> laid = layout(text_, style_, area_.w, measuring);
  if (static_cast<double>(laid.size()) * style_.size > area_.h + kSlack) return false;
  return std::all_of(laid.begin(), laid.end(),
                     [this](const Line& line) { return line.width <= area_.w + kSlack; });
}

std::vector<TextField::Piece> TextField::pieces(Canvas& measure) const {
  return placePieces(text_, style_, area_, Measure(&measure, style_, deviceScale(*this, measure)));
}

void TextField::drawContent(DrawList& list, const Transform& at) const {
  if (text_.empty()) return;
  const Measure measuring(list.measure(), style_, std::abs(at.scaleY));
  Color color = style_.color;
  color.a = static_cast<std::uint8_t>(std::lround(color.a * std::clamp(at.alpha, 0.0, 1.0)));
  const double size = style_.size * measuring.scale();
  for (Piece& piece : placePieces(text_, style_, area_, measuring)) {
    list.text(style_.font, size, color, std::move(piece.text), at.apply(piece.at));
  }
}

}  // namespace varnholt::stage
