// Text fields: wrapping, fitting, alignment, and measuring at the size drawn.
#include "stage/text_field.h"

#include "stage/scene.h"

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
                          Case{Align::right, 2, {172, 40}, {188, 72}, 32}}) {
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

}  // namespace
}  // namespace varnholt::stage::testing
