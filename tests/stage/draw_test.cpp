// The picture of a frame: what the walk of the tree emits, and drawing only
// when it changed.
#include "stage/scene.h"
#include "stage/text_field.h"

namespace varnholt::stage::testing {
namespace {

Art artAt(Picture picture, int cell, Point at, double alpha = 1, double scale = 1) {
  return Art{picture, cell, at, alpha, scale};
}

// A canvas twice the stage's height and a little wider: scale 2, 100 pixels
// of margin on the left.
class Drawing : public Scene {
 protected:
  // The tree is root > parent > child > inner, with a hidden clip as a second child of parent. The
  // values are chosen so that halves and doubles cancel: parent's scale of 0.5 on a stage scale of
  // 2 draws its contents at device scale 1.
  Drawing() {
    canvas.width = 1480;
    canvas.height = 960;
    root->art(1, 1, artAt(Picture::introScene, 0, {0, 0}));
    parent->x = 10;
    parent->y = 20;
    parent->scaleX = parent->scaleY = 0.5;
    parent->alpha = 0.5;
    parent->art(1, 1, artAt(Picture::introTitle, 1, {4, 6}));
    // A clip rectangle cuts the children and not the clip's own art: the expected log shows it set
    // after parent's image and, for child, after its text.
    parent->clipRect = Rect{0, 0, 100, 100};
    root->addChild(parent);

    child->x = 4;
    child->y = 8;
    child->alpha = 0.5;
    child->setFrameCount(2);
    child->art(1, 1, artAt(Picture::introBanner, 2, {2, 2}, 0.8, 3));
    // Art on frame 2, with a picture and cell of its own, lets a later gotoAndStop(2) change what
    // is drawn.
    child->art(2, 2, artAt(Picture::introGlow, 9, {0, 0}));
    child->clipRect = Rect{0, 0, 500, 10};
    child->setText("hi");
    parent->addChild(child);
    const ClipPtr inner = stage.make<Clip>();
    inner->art(1, 1, artAt(Picture::introGlow, 0, {1, 1}));
    child->addChild(inner);
    const ClipPtr hidden = stage.make<Clip>();
    hidden->art(1, 1, artAt(Picture::introGlow, 5, {0, 0}));
    // Art on an invisible clip must leave no trace in the log; parent's clip rectangle is restored
    // before this child's turn, then lifted.
    hidden->visible = false;
    parent->addChild(hidden);
  }

 public:
  RecordingCanvas canvas;
  // These initialisers run before the constructor body but after the Scene base, so stage already
  // exists when they call make.
  ClipPtr parent = stage.make<Clip>();
  std::shared_ptr<TextField> child = stage.make<TextField>(Rect{0, 0, 100, 16}, TextStyle{});
};

// Place: parent's image is at 100 + 2 * (10 + 4 * 0.5) = 124 and 2 * (20 + 6 * 0.5) = 46. Alpha
// multiplies on the way down: the banner gets 0.5 * 0.5 * 0.8 = 0.2. Clip rectangles intersect:
// child's is 500 wide from 124, but parent's ends at 220, which leaves 96.
TEST_F(Drawing, TheTreeIsDrawnArtThenTextThenChildrenWithComposedPlaceAndAlpha) {
  EXPECT_TRUE(stage.render(canvas));
  EXPECT_EQ(canvas.calls, (Log{
                              "clear 28,21,17",
                              "image 0/0 at 100,0 x2 a1",
                              "image 1/1 at 124,46 x1 a0.5",
                              "clip 120,40 100x100",
                              "image 2/2 at 126,50 x3 a0.2",
                              "text 'hi' 16 at 124,48",
                              "clip 124,48 96x10",
                              "image 3/0 at 125,49 x1 a0.25",
                              "clip 120,40 100x100",
                              "unclip",
                              "present",
                          }));
}

TEST_F(Drawing, AnUnchangedPictureIsNotDrawnAgain) {
  EXPECT_TRUE(stage.render(canvas));
  canvas.calls.clear();
  EXPECT_FALSE(stage.render(canvas));
  EXPECT_EQ(canvas.calls, Log{});

  struct Case {
    const char* what;
    void (*change)(Drawing&);
  };
  // The changes pile up on one scene, so their order matters. Those to child come before parent is
  // hidden; afterwards they would not alter the picture and render would return false.
  for (const Case test : {
           Case{"a clip moved", [](Drawing& d) { d.child->x += 1; }},
           Case{"a frame changed", [](Drawing& d) { d.child->gotoAndStop(2); }},
           Case{"a text changed", [](Drawing& d) { d.child->setText("ho"); }},
           Case{"a clip was hidden", [](Drawing& d) { d.parent->visible = false; }},
           Case{"the window was resized", [](Drawing& d) { d.canvas.width = 2000; }},
       }) {
    SCOPED_TRACE(test.what);
    test.change(*this);
    EXPECT_TRUE(stage.render(canvas));
    EXPECT_EQ(canvas.calls.back(), "present");
    EXPECT_FALSE(stage.render(canvas));
  }
  // The second argument forces a drawing of an unchanged picture. With parent hidden just the
  // root's art is left, and a width of 2000 keeps scale 2 but widens the margin to (2000 - 1280) /
  // 2 = 360.
  canvas.calls.clear();
  EXPECT_TRUE(stage.render(canvas, true));
  EXPECT_EQ(canvas.calls, (Log{"clear 28,21,17", "image 0/0 at 360,0 x2 a1", "present"}));
}

// Nine is the number of calls between "clear" and "present" in the first test. The 640 by 480
// viewport has scale 1 and no margin, so the same tree yields other coordinates and the lists must
// differ.
TEST_F(Drawing, TwoBuildsOfOneFrameAreEqual) {
  const DrawList list = stage.drawList(Viewport::fit(1480, 960), &canvas);
  EXPECT_EQ(list.commands().size(), 9u);
  EXPECT_EQ(list, stage.drawList(Viewport::fit(1480, 960), &canvas));
  EXPECT_NE(list, stage.drawList(Viewport::fit(640, 480), &canvas));
}

// A button shows that it is held: pressed in about the middle of its area,
// until the press ends; a plain clip does not.
TEST(PressLook, AHeldButtonIsDrawnPressedIn) {
  Stage stage;
  RecordingCanvas canvas;
  const ClipPtr root = stage.make<Clip>();
  stage.setRoot(root);
  const ClipPtr button = stage.make<Clip>();
  button->x = 100;
  button->y = 100;
  button->box = Rect{0, 0, 100, 50};
  button->art(1, 1, artAt(Picture::introTitle, 0, {0, 0}));
  button->hook(Event::press, "tap", [] {});
  root->addChild(button);
  stage.tick();
  // The picture may be unchanged between two looks, so the drawing is forced; otherwise the log
  // could be empty and at(1) would throw. Entry 0 is the clear, entry 1 the button's image.
  const auto imageLine = [&] {
    canvas.calls.clear();
    stage.render(canvas, true);
    return canvas.calls.at(1);
  };
  const std::string up = imageLine();
  EXPECT_EQ(up, "image 1/0 at 100,100 x1 a1");
  stage.press({150, 125});
  EXPECT_EQ(imageLine(), up) << "a clip without the look stays as it is";
  stage.release({150, 125});
  button->pressLook = true;
  stage.press({150, 125});
  // The box spans 100 to 200 by 100 to 150, so its middle is (150, 125). Shrunk to 0.94 about that
  // point, the corner moves to 150 - 50 * 0.94 = 103 and 125 - 25 * 0.94 = 101.5.
  EXPECT_EQ(imageLine(), "image 1/0 at 103,101.5 x0.94 a1");
  // The pointer is far off the button here, yet the release still ends the hold and the image
  // returns to its first place.
  stage.release({400, 400});
  EXPECT_EQ(imageLine(), up);
}

}  // namespace
}  // namespace varnholt::stage::testing
