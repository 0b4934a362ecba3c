// Where a picture changed: the rectangles that the stage hands to a canvas
// that keeps its picture, and what it draws inside them.
#include "stage/damage.h"

#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

// Every cell is 10 x 10 device pixels per unit of scale, its anchor at its
// top-left corner; the canvas keeps its picture once it showed one.
class KeepingCanvas : public RecordingCanvas {
 public:
  bool shown = false;
  std::vector<Rect> damage;

  std::optional<Rect> imageBounds(Picture, int, Point at, double scale) override {
    return Rect{at.x, at.y, 10 * scale, 10 * scale};
  }
  bool keepsPicture() const override { return shown; }
  void repaint(Color, const std::vector<Rect>& rects) override {
    damage = rects;
    calls.push_back("repaint");
  }
  void present() override {
    shown = true;
    RecordingCanvas::present();
  }
};

const Rect kScreen{0, 0, 640, 480};

// Two pictures of a few commands, for the damage between them.
struct Pictures {
  DrawList before, after;
  KeepingCanvas canvas;
  std::vector<Rect> damage() {
    return stage::damage(before, footprints(before, canvas, kScreen), after,
                         footprints(after, canvas, kScreen), kScreen);
  }
};

void three(DrawList& list) {
  list.image(Picture::introScene, 0, {0, 0}, 1, 1);
  list.image(Picture::introTitle, 0, {100, 100}, 2, 1);
  list.image(Picture::introGlow, 1, {300, 50}, 1, 0.5);
}

TEST(Damage, EachChangeDamagesTheBoxesItTouchesAndNothingElse) {
  struct Case {
    const char* what;
    void (*change)(DrawList&);
    std::vector<Rect> damage;
  };
  const Case cases[] = {
      {"nothing", [](DrawList& l) { three(l); }, {}},
      // Old place and new place, each with its bleed, snapped outward.
      {"moved",
       [](DrawList& l) {
         l.image(Picture::introScene, 0, {0, 0}, 1, 1);
         l.image(Picture::introTitle, 0, {400.5, 100}, 2, 1);
         l.image(Picture::introGlow, 1, {300, 50}, 1, 0.5);
       },
       {{98, 98, 24, 24}, {398, 98, 25, 24}}},
      {"faded",
       [](DrawList& l) {
         l.image(Picture::introScene, 0, {0, 0}, 1, 1);
         l.image(Picture::introTitle, 0, {100, 100}, 2, 1);
         l.image(Picture::introGlow, 1, {300, 50}, 1, 0.25);
       },
       {{298, 48, 14, 14}}},
      {"another cell",
       [](DrawList& l) {
         l.image(Picture::introScene, 1, {0, 0}, 1, 1);
         l.image(Picture::introTitle, 0, {100, 100}, 2, 1);
         l.image(Picture::introGlow, 1, {300, 50}, 1, 0.5);
       },
       {{0, 0, 12, 12}}},
      // A unit that comes: only its own box, not the commands after it.
      {"put in",
       [](DrawList& l) {
         l.image(Picture::introScene, 0, {0, 0}, 1, 1);
         l.image(Picture::introBirds, 0, {500, 400}, 1, 1);
         l.image(Picture::introTitle, 0, {100, 100}, 2, 1);
         l.image(Picture::introGlow, 1, {300, 50}, 1, 0.5);
       },
       {{498, 398, 14, 14}}},
      {"taken out",
       [](DrawList& l) {
         l.image(Picture::introScene, 0, {0, 0}, 1, 1);
         l.image(Picture::introGlow, 1, {300, 50}, 1, 0.5);
       },
       {{98, 98, 24, 24}}},
      // The same command under another clip changes where it shows.
      {"clipped",
       [](DrawList& l) {
         l.image(Picture::introScene, 0, {0, 0}, 1, 1);
         l.pushClip({105, 105, 5, 5});
         l.image(Picture::introTitle, 0, {100, 100}, 2, 1);
         l.popClip();
         l.image(Picture::introGlow, 1, {300, 50}, 1, 0.5);
       },
       {{98, 98, 24, 24}}},
      {"off the screen",
       [](DrawList& l) {
         three(l);
         l.image(Picture::introBirds, 0, {700, 10}, 1, 1);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pictures p;
    three(p.before);
    c.change(p.after);
    EXPECT_EQ(p.damage(), c.damage);
  }
}

TEST(Damage, TextDamagesItsMeasuredLineWithRoomForItsInk) {
  Pictures p;
  p.before.text(Font::text, 20, {255, 255, 255, 255}, "Gold 40", {100, 200});
  p.after.text(Font::text, 20, {255, 255, 255, 255}, "Gold 45", {100, 200});
  // Seven characters of 10 pixels, and half the size on every side.
  EXPECT_EQ(p.damage(), (std::vector<Rect>{{88, 188, 94, 44}}));
}

TEST(Damage, CellTheCanvasCannotPlaceYetDamagesTheScreen) {
  class Unplaced : public KeepingCanvas {
    std::optional<Rect> imageBounds(Picture, int, Point, double) override { return std::nullopt; }
  };
  DrawList before, after;
  before.image(Picture::introScene, 0, {0, 0}, 1, 1);
  after.image(Picture::introScene, 0, {1, 0}, 1, 1);
  Unplaced canvas;
  EXPECT_EQ(damage(before, footprints(before, canvas, kScreen), after,
                   footprints(after, canvas, kScreen), kScreen),
            std::vector<Rect>{kScreen});
}

TEST(Damage, RectanglesMergeWhereTheyOverlapOrNearlyTouchAndPastHalfTheScreenAreAll) {
  struct Case {
    const char* what;
    std::vector<Rect> in, out;
  };
  const Case cases[] = {
      {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
      {"a chain that one join makes overlap",
       {{0, 0, 100, 100}, {300, 0, 100, 100}, {90, 0, 220, 20}},
       {{0, 0, 400, 100}}},
      {"near", {{0, 0, 100, 100}, {102, 0, 100, 100}}, {{0, 0, 202, 100}}},
      {"far apart",
       {{0, 0, 100, 100}, {400, 300, 100, 100}},
       {{0, 0, 100, 100}, {400, 300, 100, 100}}},
      {"partly off the screen", {{600, 460, 100, 100}}, {{600, 460, 40, 20}}},
      {"empty ones dropped", {{10, 10, 0, 5}, {20, 20, 5, 5}}, {{20, 20, 5, 5}}},
      {"past half the screen", {{0, 0, 640, 200}, {0, 400, 640, 80}}, {kScreen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(merged(c.in, kScreen), c.out);
  }
}

// A moving clip over a still one, on a canvas that keeps its picture.
class KeptDrawing : public Scene {
 protected:
  KeptDrawing() {
    still->art(1, 1, Art{Picture::introScene, 0, {0, 0}, 1, 4});
    mover->art(1, 1, Art{Picture::introTitle, 0, {0, 0}, 1, 1});
    mover->x = 100;
    mover->y = 10;
    root->addChild(still);
    root->addChild(mover);
    far->art(1, 1, Art{Picture::introGlow, 0, {500, 400}, 1, 1});
    root->addChild(far);
  }
  KeepingCanvas canvas;
  ClipPtr still = stage.make<Clip>();
  ClipPtr mover = stage.make<Clip>();
  ClipPtr far = stage.make<Clip>();
};

TEST_F(KeptDrawing, OnlyWhatTouchesTheDamageIsDrawnAgainWithinIt) {
  ASSERT_TRUE(stage.render(canvas));
  EXPECT_EQ(canvas.calls.front(), "clear 28,21,17");
  canvas.calls.clear();

  mover->x = 20;
  ASSERT_TRUE(stage.render(canvas));
  EXPECT_EQ(canvas.damage, (std::vector<Rect>{{18, 8, 94, 14}}));
  EXPECT_EQ(canvas.calls, (Log{"repaint", "clip 18,8 94x14", "image 0/0 at 0,0 x4 a1",
                               "image 1/0 at 20,10 x1 a1", "unclip", "present"}));
  canvas.calls.clear();

  // Unchanged: nothing is drawn, even when asked.
  EXPECT_FALSE(stage.render(canvas));
  EXPECT_FALSE(stage.render(canvas, true));
  EXPECT_EQ(canvas.calls, Log{});

  // A canvas that lost its picture gets it whole.
  canvas.shown = false;
  mover->x = 30;
  ASSERT_TRUE(stage.render(canvas));
  EXPECT_EQ(canvas.calls.front(), "clear 28,21,17");
}

TEST_F(KeptDrawing, AreasTheCanvasDrewRoughlyAreDrawnAgain) {
  class Rough : public KeepingCanvas {
   public:
    std::vector<Rect> rough;
    std::vector<Rect> roughAreas() const override { return rough; }
  } rough;
  ASSERT_TRUE(stage.render(rough));
  rough.rough = {{499.5, 399.5, 10, 10}};
  rough.calls.clear();
  ASSERT_TRUE(stage.render(rough, true));
  EXPECT_EQ(rough.damage, (std::vector<Rect>{{497, 397, 15, 15}}));
  EXPECT_EQ(rough.calls, (Log{"repaint", "clip 497,397 15x15", "image 3/0 at 500,400 x1 a1",
                              "unclip", "present"}));
}

}  // namespace
}  // namespace varnholt::stage::testing
