// Text fields: wrapping, fitting, alignment, and measuring at the size drawn.
#include "stage/text_field.h"

#include <map>

#include "stage/scene.h"
#include "support/real_canvases.h"

namespace varnholt::stage::testing {
namespace {

using Lines = std::vector<std::string>;

// At size 16 on a 640 x 480 canvas each character is 8 wide: five fit in 40.
class Fields : public Scene {
 protected:
  std::shared_ptr<TextField> field(Rect area, bool multiline, std::string text,
                                   Align align = Align::left, double size = 16) {
    TextStyle style;
    style.multiline = multiline;
    style.align = align;
    style.size = size;
    auto made = stage.make<TextField>(area, style);
    made->setText(std::move(text));
    root->addChild(made);
    return made;
  }

  RecordingCanvas canvas;
};

TEST_F(Fields, MultilineFieldsWrapAtWordsAndBreakWordsOnlyWhenTheyMust) {
  struct Case {
    bool multiline;
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {false, "hello there world", {"hello there world"}},
      {true, "hello there world", {"hello", "there", "world"}},
      {true, "a b c d e f", {"a b c", "d e f"}},
      {true, "abcdefghijkl", {"abcde", "fghij", "kl"}},
      {true, "ab abcdefghijkl x", {"ab", "abcde", "fghij", "kl x"}},
      {true, "  spaced   out  ", {"space", "d out"}},
      {true, "ab\n\ncd", {"ab", "", "cd"}},
      {true, "\xc3\xa4\xc3\xa4\xc3\xa4", {"\xc3\xa4\xc3\xa4", "\xc3\xa4"}},  // never half a letter
      {true, "", {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(field({0, 0, 40, 100}, test.multiline, test.text)->lines(canvas), test.lines);
  }
}

TEST_F(Fields, FitsTellsWhetherTheLinesFitTheAreasWidthAndHeight) {
  struct Case {
    bool multiline;
    const char* text;
    bool fits;
  };
  for (const Case test : {Case{false, "abcde", true}, Case{false, "abcdef", false},
                          Case{true, "abcde abcde", true}, Case{true, "abcde abcde abcde", false},
                          Case{true, "abcdefghij", true}, Case{true, "", true}}) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(field({0, 0, 40, 32}, test.multiline, test.text)->fits(canvas), test.fits);
  }
}

TEST_F(Fields, TextIsMeasuredAtTheSizeItIsDrawn) {
  // At size 15 a character is 8 pixels at scale 1, but 15 pixels at scale 2,
  // which is 7.5 units: "abcde" fits 38 units only on the larger screen.
  const auto small = field({0, 0, 38, 16}, true, "abcde", Align::left, 15);
  EXPECT_EQ(small->lines(canvas), (Lines{"abcd", "e"}));
  EXPECT_FALSE(small->fits(canvas));
  canvas.width = 1280;
  canvas.height = 960;
  EXPECT_EQ(small->lines(canvas), Lines{"abcde"});
  EXPECT_TRUE(small->fits(canvas));

  canvas.width = 640;
  canvas.height = 480;
  root->scaleX = root->scaleY = 2;
  EXPECT_EQ(small->lines(canvas), Lines{"abcde"});
  EXPECT_EQ(stage.drawList(Viewport::fit(640, 480), &canvas).commands().size(), 1u);
}

TEST_F(Fields, LinesAreAlignedInTheAreaOneSizeApart) {
  struct Case {
    Align align;
    double scale;
    Point first, second;
    double size;
  };
  for (const Case test : {Case{Align::left, 1, {10, 20}, {10, 36}, 16},
                          Case{Align::center, 1, {48, 20}, {52, 36}, 16},
                          Case{Align::right, 1, {86, 20}, {94, 36}, 16},
                          Case{Align::right, 2, {172, 40}, {188, 72}, 32},
                          // Each line ends its paragraph, so justified lines stay flush left.
                          Case{Align::justify, 1, {10, 20}, {10, 36}, 16}}) {
    SCOPED_TRACE(static_cast<int>(test.align) * 10 + test.scale);
    const auto shown = field({10, 20, 100, 40}, true, "abc\nde", test.align);
    const double side = 640 * test.scale;
    canvas.width = side;
    canvas.height = side * 3 / 4;
    const DrawList list = stage.drawList(Viewport::fit(side, side * 3 / 4), &canvas);
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[0].text, "abc");
    EXPECT_EQ(list.commands()[0].at, test.first);
    EXPECT_EQ(list.commands()[1].at, test.second);
    EXPECT_EQ(list.commands()[1].size, test.size);
    root->removeChild(*shown);
  }
}

// Justified with the game's own font, as the desktop draws it: every full line
// runs from the left edge to the right one within a pixel, word by word; the
// last line of each paragraph stays flush left and ends short of the edge.
TEST_F(Fields, JustifiedLinesReachBothEdgesWithTheRealFontButLastLinesStayLeft) {
  varnholt::testing::RealCanvases real;
  const Rect area{30, 40, 300, 200};
  const std::string first =
      "Your worker chops wood in the forest, and the wood gives you lumber for upgrades "
      "and repairs of every kind.";
  const std::string second = "Lumber that is left when a battle ends is lost.";
  TextStyle style;
  style.font = Font::text;
  style.size = 20;
  style.multiline = true;
  style.align = Align::justify;
  auto shown = stage.make<TextField>(area, style);
  shown->setText(first + "\n" + second);
  root->addChild(shown);
  for (auto& drawn : real) {
    SCOPED_TRACE(drawn->pixelWidth());
    const Viewport view = Viewport::fit(drawn->pixelWidth(), drawn->pixelHeight());
    const std::vector<std::string> lines = shown->lines(*drawn);
    ASSERT_GE(lines.size(), 4u) << "the first paragraph needs three lines or more";
    const double left = view.toDevice({area.x, area.y}).x;
    const double right = view.toDevice({area.x + area.w, area.y}).x;
    // The words drawn on each line, left to right, keyed by the line's top.
    std::map<double, std::vector<DrawList::Command>> rows;
    const DrawList list = stage.drawList(view, drawn.get());
    for (const DrawList::Command& command : list.commands()) {
      ASSERT_EQ(command.kind, DrawList::Command::Kind::text);
      rows[command.at.y].push_back(command);
    }
    ASSERT_EQ(rows.size(), lines.size());
    std::size_t index = 0;
    for (const auto& [top, words] : rows) {
      const std::string& line = lines[index++];
      SCOPED_TRACE(line);
      const bool ends = line == lines.back() || second.rfind(lines[index], 0) == 0;
      EXPECT_NEAR(words.front().at.x, left, 0.5);
      const DrawList::Command& last = words.back();
      const double end = last.at.x + drawn->measureText(last.font, last.size, last.text).width;
      if (ends) {
        EXPECT_EQ(words.size(), 1u) << "a paragraph's last line is drawn as it stands";
        EXPECT_LT(end, right - 20);
      } else {
        EXPECT_GT(words.size(), 2u);
        EXPECT_NEAR(end, right, 1.0);
      }
    }
  }
}

}  // namespace
}  // namespace varnholt::stage::testing
