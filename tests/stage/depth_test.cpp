// A depth layer draws what stands under it by foot line, nearer over further,
// with what is lifted after all of it, and leaves the tree as it was.
#include <string>
#include <vector>

#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

// Each picture's cell names what drew it: 10s bodies, 20s their bars, 30s
// the rest.
class Depth : public Scene {
 protected:
  Depth() {
    root->addChild(layer);
    layer->addChild(shown(31, {0, 0}));  // the ground, under everything
    layer->addChild(arrow);              // lifted, before anything stands
    arrow->art(1, 1, Art{Picture::introGlow, 32, {0, 0}});
    arrow->lifted = true;
    // Two groups, as figures and piles live in different parents.
    layer->addChild(troops);
    layer->addChild(shown(33, {0, 0}));  // drawn between the groups in the tree
    layer->addChild(props);
    troops->addChild(figure(11, {50, 300}));
    troops->addChild(figure(12, {60, 100}));
    troops->y = 20;  // the groups' own places count
    props->addChild(figure(13, {40, 200}));
    props->addChild(figure(14, {70, 120}));  // level with 12, later in the tree
  }

  ClipPtr shown(int cell, Point at) {
    ClipPtr clip = stage.make<Clip>();
    clip->x = at.x;
    clip->y = at.y;
    clip->art(1, 1, Art{Picture::introGlow, cell, {0, 0}});
    return clip;
  }

  // Stands on its feet 10 below its place, with a lifted bar above its head.
  ClipPtr figure(int cell, Point at) {
    ClipPtr clip = shown(cell, at);
    clip->standsAt = Point{0, 10};
    const ClipPtr bar = shown(cell + 10, {0, -20});
    bar->lifted = true;
    clip->addChild(bar);
    clip->addChild(shown(cell + 30, {0, 0}));  // a part of the body after its bar
    return clip;
  }

  std::vector<int> drawn() {
    std::vector<int> cells;
    const DrawList list = stage.drawList(Viewport{}, nullptr);
    for (const DrawList::Command& c : list.commands()) {
      cells.push_back(c.kind == DrawList::Command::Kind::image ? c.cell : -1);
    }
    return cells;
  }

  std::vector<const Clip*> order(const Clip& parent) {
    std::vector<const Clip*> children;
    for (const ClipPtr& child : parent.children()) children.push_back(child.get());
    return children;
  }

  ClipPtr layer = stage.make<Clip>();
  ClipPtr arrow = stage.make<Clip>();
  ClipPtr troops = stage.make<Clip>();
  ClipPtr props = stage.make<Clip>();
};

TEST_F(Depth, OutsideALayerTheMarksChangeNothing) {
  EXPECT_EQ(drawn(),
            (std::vector<int>{31, 32, 11, 21, 41, 12, 22, 42, 33, 13, 23, 43, 14, 24, 44}));
}

TEST_F(Depth, ALayerDrawsByFootLineThenTheLiftedAndKeepsTheTree) {
  layer->depthLayer = true;
  const std::vector<const Clip*> layerOrder = order(*layer);
  const std::vector<const Clip*> troopOrder = order(*troops);
  // Feet at 130 (12, and 14 level with it), 210 (13), 330 (11); the standing
  // clips go where the first of them is, the lifted right after them, the
  // rest of the tree after that.
  EXPECT_EQ(drawn(),
            (std::vector<int>{31, 12, 42, 14, 44, 13, 43, 11, 41, 22, 24, 23, 21, 32, 33}));
  EXPECT_EQ(order(*layer), layerOrder);
  EXPECT_EQ(order(*troops), troopOrder);

  // Walking down past the others brings a figure to the front.
  troops->childAt(1).y = 400;
  EXPECT_EQ(drawn(),
            (std::vector<int>{31, 14, 44, 13, 43, 11, 41, 12, 42, 24, 23, 21, 22, 32, 33}));
}

TEST_F(Depth, AStandingClipKeepsItsLimitWhereverItIsDrawn) {
  layer->depthLayer = true;
  props->clipRect = Rect{0, 0, 100, 150};
  RecordingCanvas canvas;
  ASSERT_TRUE(stage.render(canvas));
  Log seen;
  for (const std::string& call : canvas.calls) {
    // "image picture/cell at ..." as the cell alone
    const std::size_t slash = call.find('/');
    seen.push_back(call.rfind("image", 0) == 0
                       ? call.substr(slash + 1, call.find(' ', slash) - slash - 1)
                       : call);
  }
  EXPECT_EQ(seen, (Log{"clear 28,21,17",
                       "31",
                       "12",
                       "42",
                       "clip 0,0 100x150",
                       "14",
                       "44",
                       "13",
                       "43",
                       "unclip",
                       "11",
                       "41",
                       "22",
                       "clip 0,0 100x150",
                       "24",
                       "23",
                       "unclip",
                       "21",
                       "32",
                       "33",
                       "clip 0,0 100x150",
                       "unclip",
                       "present"}));
}

}  // namespace
}  // namespace varnholt::stage::testing
