// Areas in root coordinates, overlap, and how the stage lies on a screen.
#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

// The child's corner is at 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60, and its 10 by 20 box doubles in
// size.
TEST_F(Scene, BoundsGoThroughTheParentsPlaceAndScale) {
  const ClipPtr parent = stage.make<Clip>(), child = stage.make<Clip>();
  parent->x = 100;
  parent->y = 50;
  parent->scaleX = parent->scaleY = 2;
  child->x = 5;
  child->y = 5;
  child->box = Rect{0, 0, 10, 20};
  parent->addChild(child);
  root->addChild(parent);
  EXPECT_EQ(child->bounds(), (Rect{110, 60, 20, 40}));
  // Without a box of its own, a clip covers its children.
  const ClipPtr other = stage.make<Clip>();
  // In root coordinates this box runs from 80 to 90 across and 50 to 60 down. Joined with the
  // child's 110 to 130 and 60 to 100, it gives 80 to 130 by 50 to 100, the gap between them
  // included.
  other->box = Rect{-10, 0, 5, 5};
  parent->addChild(other);
  EXPECT_EQ(parent->bounds(), (Rect{80, 50, 50, 50}));
  // A mirrored clip still has a proper rectangle.
  child->scaleX = -1;
  // Mirroring puts the box at -5 to 5 in the parent, so the left edge is 100 - 10 = 90 and the
  // width stays positive.
  EXPECT_EQ(child->bounds(), (Rect{90, 60, 20, 40}));
  // With neither a box nor children there is nothing to cover, and the result is the empty
  // rectangle.
  EXPECT_EQ(stage.make<Clip>()->bounds(), Rect{});
}

TEST_F(Scene, ClipsOverlapWhenTheirBoundsShareArea) {
  const ClipPtr a = stage.make<Clip>(), b = stage.make<Clip>();
  a->box = Rect{0, 0, 10, 10};
  root->addChild(a);
  root->addChild(b);
  struct Case {
    std::optional<Rect> box;
    double x;
    bool overlaps;
  };
  // At x = 10 the two boxes share an edge but no area, which is not an overlap; at 9.5 they share
  // half a unit. A box of no size inside the other, or no box at all, does not overlap either.
  for (const Case test : {Case{Rect{0, 0, 10, 10}, 5, true}, Case{Rect{0, 0, 10, 10}, 10, false},
                          Case{Rect{0, 0, 10, 10}, 9.5, true}, Case{Rect{0, 0, 0, 0}, 5, false},
                          Case{std::nullopt, 5, false}}) {
    SCOPED_TRACE(test.x);
    b->box = test.box;
    b->x = test.x;
    EXPECT_EQ(a->overlaps(*b), test.overlaps);
    EXPECT_EQ(b->overlaps(*a), test.overlaps);
  }
}

// A probe answers what overlaps() answers, for clips near and far, inside
// its space and outside it, and when the way up is too odd for the shortcut.
TEST_F(Scene, AnOverlapProbeAgreesWithOverlaps) {
  // In the field's coordinates the probe covers 100.6 to 110.7 across and 51 to 71.3 down. The
  // uneven decimals are not exact in binary, so sums made along different paths may round
  // differently, which is where two ways of computing an overlap could disagree.
  const ClipPtr field = stage.make<Clip>(), mover = stage.make<Clip>(), probe = stage.make<Clip>();
  field->x = 30.1;
  field->y = 20.2;
  field->scaleX = field->scaleY = 1.5;
  mover->x = 100.3;
  mover->y = 50.7;
  probe->x = 0.1;
  probe->box = Rect{0.2, 0.3, 10.1, 20.3};
  mover->addChild(probe);
  field->addChild(mover);
  root->addChild(field);
  const ClipPtr outside = stage.make<Clip>();
  root->addChild(outside);
  struct Case {
    bool inField;
    double x, y;
    std::optional<Rect> box;
    double scaleX;
  };
  // Near the probe's right edge, which lies at 110.7 in the field: touching,
  // a hair either side, within the shortcut's margin, and far.
  const Case cases[] = {
      {true, 105, 60, Rect{0, 0, 10, 10}, 1},    {true, 110.7, 60, Rect{0, 0, 5, 5}, 1},
      {true, 110.69, 60, Rect{0, 0, 5, 5}, 1},   {true, 111.2, 60, Rect{0, 0, 5, 5}, 1},
      {true, 111.8, 60, Rect{0, 0, 5, 5}, 1},    {true, 400, 60, Rect{0, 0, 5, 5}, 1},
      {true, 120, 60, Rect{0, 0, 9.3, 5}, -1},   {true, 105, 60, Rect{0, 0, 0, 5}, 1},
      {true, 105, 60, std::nullopt, 1},          {true, 105, 71.3, Rect{0, 0, 5, 5}, 1},
      {false, 183, 116, Rect{0, 0, 5, 5}, 1},    {false, 900, 116, Rect{0, 0, 5, 5}, 1},
      {false, 197.05, 116, Rect{0, 0, 5, 5}, 1},
  };
  for (const double fieldScale : {1.5, 0.001}) {
    field->scaleX = field->scaleY = fieldScale;
    int hits = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << fieldScale << " " << c.inField << " " << c.x << ","
                                        << c.y << " x" << c.scaleX);
      const ClipPtr other = stage.make<Clip>();
      other->x = c.x;
      other->y = c.y;
      other->box = c.box;
      other->scaleX = c.scaleX;
      (c.inField ? field : outside)->addChild(other);
      // The probe is made for each case after the field's scale is set. Its second argument names
      // the space it works in; clips under `outside` do not lie in that space and must still get
      // the right answer.
      const OverlapProbe reach(*probe, *field);
      EXPECT_EQ(reach.overlaps(*other), probe->overlaps(*other));
      hits += probe->overlaps(*other) ? 1 : 0;
      // Taken out again so that the cases do not gather in the tree; `other` still owns the clip
      // during the call.
      other->parent()->removeChild(*other);
    }
    // At scale 1.5 three cases clearly overlap: x = 105 and 110.69 in the field, and 183 outside
    // it. Three more touch an edge exactly, and rounding may decide those either way, hence 3 to
    // 6. The outside positions were laid out for this scale, so the 0.001 pass checks agreement
    // alone.
    if (fieldScale > 1) {
      EXPECT_GE(hits, 3) << "some cases overlap";
      EXPECT_LE(hits, 6) << "most touch or miss";
    }
  }
  // A clip without box or children overlaps nothing, even when it is not in the field's tree. The
  // temporary lives until the end of the whole expression, so the reference given to the probe
  // stays valid.
  EXPECT_FALSE(OverlapProbe(*stage.make<Clip>(), *field).overlaps(*probe));
}

TEST_F(Scene, ToRootAndToLocalInvertEachOther) {
  const ClipPtr parent = stage.make<Clip>(), child = stage.make<Clip>();
  parent->x = 30;
  parent->scaleY = 0.5;
  child->y = -8;
  child->scaleX = 4;
  parent->addChild(child);
  root->addChild(parent);
  // The child maps (1, 2) to (4, -6), then the parent maps that to (30 + 4, -6 * 0.5).
  EXPECT_EQ(child->toRoot({1, 2}), (Point{34, -3}));
  for (const Point p : {Point{0, 0}, Point{1.5, -7}, Point{640, 480}}) {
    const Point back = child->toLocal(child->toRoot(p));
    EXPECT_DOUBLE_EQ(back.x, p.x);
    EXPECT_DOUBLE_EQ(back.y, p.y);
  }
}

TEST(Viewport, TheStageIsCentredAsLargeAsFits) {
  struct Case {
    double width, height, scale, left, top;
  };
  // The scale is the smaller of width / 640 and height / 480, and the spare room is split evenly.
  // For 1920 by 1080 that is min(3, 2.25) = 2.25, and (1920 - 1440) / 2 = 240 on the left.
  for (const Case test :
       {Case{640, 480, 1, 0, 0}, Case{1280, 480, 1, 320, 0}, Case{640, 960, 1, 0, 240},
        Case{1920, 1080, 2.25, 240, 0}, Case{320, 480, 0.5, 0, 120}}) {
    SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
    const Viewport v = Viewport::fit(test.width, test.height);
    EXPECT_DOUBLE_EQ(v.scale, test.scale);
    EXPECT_EQ(v.offset, (Point{test.left, test.top}));
    EXPECT_EQ(v.toDevice({0, 0}), v.offset);
    // The scales in the table are exact in binary, which lets the round trip be compared without a
    // tolerance.
    EXPECT_EQ(v.toStage(v.toDevice({123, 45})), (Point{123, 45}));
  }
  // An empty window would give 0 / 640 = 0, a scale with no inverse for the way from device back
  // to stage; fit must return something positive instead.
  EXPECT_GT(Viewport::fit(0, 0).scale, 0);
}

}  // namespace
}  // namespace varnholt::stage::testing
