// Which clip a press reaches, where its release goes, and the focus order.
#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

class Presses : public Scene {
 protected:
  // Puts a clip on top of the parent's earlier children and returns it, so that a flag can be set
  // in the same statement. Without a box, the clip's area is the union of its children. With
  // `handler` set, a press writes the clip's name to the log.
  ClipPtr add(Clip& parent, const std::string& name, std::optional<Rect> box, bool handler) {
    const ClipPtr clip = stage.make<Clip>();
    clip->name = name;
    clip->box = box;
    if (handler) clip->hook(Event::press, "press", note(name));
    parent.addChild(clip);
    return clip;
  }

  // Asks which clip would take a press without pressing, so a long table of points can be checked
  // with no release in between.
  std::string targetAt(Point at) const {
    const Clip* target = stage.pressTarget(at);
    return target ? target->name : "none";
  }
};

TEST_F(Presses, APressGoesToTheTopmostClipThatTakesIt) {
  // Covers just the upper half of the stage: a press that falls through there ends at "back",
  // while one in the lower half ends at "none". It takes presses through blocksPresses, without a
  // handler.
  add(*root, "back", Rect{0, 0, 640, 240}, false)->blocksPresses = true;
  add(*add(*root, "button", Rect{10, 10, 100, 50}, true), "label", Rect{10, 10, 100, 50}, false);
  const ClipPtr group = add(*root, "group", std::nullopt, true);
  group->x = 200;
  // The group's two children cover 200 to 220 and 300 to 320 in root coordinates, so its union
  // runs from 200 to 320: 250 lies in the gap and still counts, 330 does not.
  add(*group, "g1", Rect{0, 0, 20, 20}, false);
  add(*group, "g2", Rect{0, 0, 20, 20}, false)->x = 100;
  add(*root, "hidden", Rect{400, 0, 50, 50}, true)->visible = false;
  const ClipPtr banner = add(*root, "banner", Rect{500, 0, 100, 100}, true);
  // Turns off the clip with everything under it, even a child that has a press handler of its own.
  banner->takesPresses = false;
  add(*banner, "in banner", Rect{500, 0, 100, 100}, true);
  const ClipPtr sealed = add(*root, "sealed", Rect{0, 300, 100, 100}, true);
  // Unlike takesPresses, this shuts out the children but leaves the clip itself as a target.
  sealed->pressChildren = false;
  add(*sealed, "in sealed", Rect{0, 300, 100, 100}, true);
  const ClipPtr window = add(*root, "window", std::nullopt, false);
  window->x = 200;
  window->y = 300;
  // The child is 100 wide but the rectangle shows 50 of it. Root x = 270 is 70 inside the window:
  // within the child's box, yet outside what is shown, so it cannot be pressed.
  window->clipRect = Rect{0, 0, 50, 50};
  add(*window, "big", Rect{0, 0, 100, 100}, true);
  const ClipPtr scaled = add(*root, "scaled", Rect{0, 0, 10, 10}, true);
  scaled->x = 400;
  scaled->y = 300;
  // The box of 10 covers 400 to 420 on the stage: x = 415 maps back to 7.5 and hits, 425 maps to
  // 12.5 and misses.
  scaled->scaleX = scaled->scaleY = 2;
  const ClipPtr popup = add(*root, "popup", Rect{500, 300, 100, 100}, false);
  // The popup has no handler, but it stops presses over its whole area; its own children are still
  // asked first, so "ok" works.
  popup->blocksPresses = true;
  add(*popup, "ok", Rect{510, 310, 20, 20}, true);

  struct Case {
    Point at;
    const char* target;
  };
  for (const Case test : {
           Case{{20, 20}, "button"},  // the label on top takes no presses
           Case{{5, 5}, "back"},
           Case{{205, 5}, "group"},    // over a child without handlers
           Case{{250, 10}, "group"},   // between its children, within their union
           Case{{330, 10}, "back"},    // beyond the union
           Case{{410, 10}, "back"},    // the hidden clip
           Case{{550, 50}, "back"},    // neither the banner nor its child
           Case{{50, 350}, "sealed"},  // its child is not asked
           Case{{210, 310}, "big"},    // within the clip rectangle
           Case{{270, 310}, "none"},   // outside it
           Case{{415, 315}, "scaled"},
           Case{{425, 315}, "none"},
           Case{{515, 315}, "ok"},
           Case{{580, 380}, "popup"},  // nothing beneath a popup sees the press
           Case{{50, 450}, "none"},
       }) {
    SCOPED_TRACE(std::to_string(test.at.x) + "," + std::to_string(test.at.y));
    EXPECT_EQ(targetAt(test.at), test.target);
  }
  // A real press must agree with pressTarget, and one clip is told of it.
  stage.press({20, 20});
  EXPECT_EQ(take(), Log{"button"});
}

TEST_F(Presses, TheReleaseGoesToTheClipThatTookThePressWhereverThePointerIs) {
  const ClipPtr button = add(*root, "button", Rect{10, 10, 100, 50}, true);
  button->hook(Event::release, "release", note("released"));
  struct Case {
    const char* what;
    void (*end)(Stage&);
  };
  // Three ways to end a press. A cancel also delivers the release, and so does a second press,
  // which first ends the one still held; here it lands on empty stage, so nothing new is taken.
  for (const Case test :
       {Case{"released far away",
             [](Stage& s) {
               s.move({600, 400});
               s.release({600, 400});
             }},
        Case{"cancelled", [](Stage& s) { s.cancelPress(); }}, Case{"a second press", [](Stage& s) {
                                                                     s.press({600, 400});
                                                                   }}}) {
    SCOPED_TRACE(test.what);
    stage.press({20, 20});
    test.end(stage);
    EXPECT_EQ(take(), (Log{"button", "released"}));
    stage.release({20, 20});  // a release with no press taken reaches nobody
    EXPECT_EQ(take(), Log{});
  }
  // The pointer keeps the place of the last release, even though that release reached nobody.
  EXPECT_EQ(stage.pointer(), (Point{20, 20}));
}

TEST_F(Presses, TheFocusOrderListsVisibleClipsThatTakePressesInTreeOrder) {
  const ClipPtr a = add(*root, "a", Rect{0, 0, 10, 10}, true);
  // This clip still takes presses; the flag keeps it out of the focus order alone.
  add(*root, "not focusable", Rect{0, 0, 10, 10}, true)->focusable = false;
  const ClipPtr list = add(*root, "list", Rect{0, 0, 10, 10}, true);
  // The list stays in the order itself, but its whole subtree is left out, also below a child that
  // is a plain container.
  list->focusChildren = false;
  add(*add(*list, "in list", std::nullopt, false), "deep in list", Rect{0, 0, 10, 10}, true);
  // Without a handler the container is not listed, yet the walk goes on through it to its
  // children.
  const ClipPtr plain = add(*root, "plain", std::nullopt, false);
  const ClipPtr first = add(*plain, "first", Rect{0, 0, 10, 10}, true);
  const ClipPtr second = add(*plain, "second", Rect{0, 0, 10, 10}, true);
  // The chain climbs from the new leaf back to its container, so the flag is set on the container
  // and has to rule out a child that would qualify by itself. The banner below does the same with
  // takesPresses.
  add(*add(*root, "hidden", std::nullopt, false), "in hidden", Rect{0, 0, 10, 10}, true)
      ->parent()
      ->visible = false;
  add(*add(*root, "banner", std::nullopt, false), "in banner", Rect{0, 0, 10, 10}, true)
      ->parent()
      ->takesPresses = false;

  EXPECT_EQ(stage.focusOrder(),
            (std::vector<Clip*>{a.get(), list.get(), first.get(), second.get()}));
}

}  // namespace
}  // namespace varnholt::stage::testing
