// A screen wider than the backdrops: they and the tap areas that cover the
// screen reach its edges, and nothing else does.
#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

// introScene is a backdrop, 1068 x 480 from its top-left anchor; any other
// cell is 10 x 10. 1200 x 480 leaves bands of 66 pixels beside the backdrops.
class WideCanvas : public RecordingCanvas {
 public:
  WideCanvas() { width = 1200; }
  std::optional<Rect> imageBounds(Picture picture, int, Point at, double scale) override {
    if (picture == Picture::introScene) return Rect{at.x, at.y, 1068 * scale, 480 * scale};
    return Rect{at.x, at.y, 10 * scale, 10 * scale};
  }
};

class Wide : public Scene {
 protected:
  Wide() {
    backdrop->art(1, 1, Art{Picture::introScene, 0, {-kBackdropMargin, 0}, 1, 1});
    root->addChild(backdrop);
    unit->art(1, 1, Art{Picture::introBirds, 0, {-200, 100}, 1, 1});
    root->addChild(unit);
  }
  WideCanvas canvas;
  ClipPtr backdrop = stage.make<Clip>();
  ClipPtr unit = stage.make<Clip>();
};

TEST_F(Wide, BackdropIsDrawnMirroredBehindItselfIntoTheBandsAndNothingElseIs) {
  ASSERT_TRUE(stage.render(canvas));
  // Mirrored about each edge of the backdrops (66 and 1134), into each band
  // and a pixel past it.
  EXPECT_EQ(canvas.calls, (Log{"clear 28,21,17", "clip 0,0 67x480", "image 0/0 at 66,0 x-1 a1",
                               "clip 1133,0 67x480", "image 0/0 at 2202,0 x-1 a1", "unclip",
                               "image 0/0 at 66,0 x1 a1", "image 5/0 at 80,100 x1 a1", "present"}));

  // A screen no wider than the backdrops has no bands.
  canvas.width = 1068;
  canvas.calls.clear();
  ASSERT_TRUE(stage.render(canvas));
  EXPECT_EQ(canvas.calls, (Log{"clear 28,21,17", "image 0/0 at 0,0 x1 a1",
                               "image 5/0 at 14,100 x1 a1", "present"}));
}

TEST_F(Wide, PressBesideTheBackdropsReachesOnlyWhatCoversTheirWidth) {
  const ClipPtr page = logged("page");
  page->box = Rect{-kBackdropMargin, 0, 640 + 2 * kBackdropMargin, 480};
  page->hook(Event::press, "press", note("page turned"));
  root->addChild(page);
  const ClipPtr edge = logged("edge");
  edge->box = Rect{-kBackdropMargin, 0, 60, 480};
  edge->hook(Event::press, "press", note("edge pressed"));
  root->addChild(edge);

  // At the backdrops' edge the narrow area is on top; beyond it, only the
  // page reaches.
  EXPECT_EQ(stage.pressTarget({-210, 200}), edge.get());
  EXPECT_EQ(stage.pressTarget({-250, 200}), page.get());
  EXPECT_EQ(stage.pressTarget({900, 200}), page.get());
  page->visible = false;
  EXPECT_EQ(stage.pressTarget({-250, 200}), nullptr);
}

}  // namespace
}  // namespace varnholt::stage::testing
