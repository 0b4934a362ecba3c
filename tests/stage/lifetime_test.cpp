// A handler may take away the very clip it runs on, or the whole tree, and go
// on using its clip until it returns. Under AddressSanitizer each of these
// scenes fails if the stage let the clip die too early; each then checks that
// the clip did die once the stage let go, so the scene really was dangerous.
#include <functional>

#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

// A clip whose handler goes on writing to it after the act.
class Victim : public Clip {
 public:
  using Clip::Clip;
  int writes = 0;
};

class Lifetime : public Scene {
 protected:
  Lifetime() { build(); }

  // A root that only the stage holds, standing on frame 1 of two; the victim
  // is placed on frame 1 only, so only the root's child list holds it.
  void build() {
    root = stage.make<Clip>();
    stage.setRoot(root);
    root->setFrameCount(2);
    root->stop();
    root->place<Victim>(victim, 1, 1, [this] {
      auto made = stage.make<Victim>();
      made->box = Rect{0, 0, 50, 50};
      return made;
    });
    root->addChild(stage.make<Clip>());
    root.reset();
  }

  // Hooks a handler on the victim that runs `act`, then uses the victim.
  void actIn(Event event, std::function<void(Victim&)> act) {
    ASSERT_NE(victim, nullptr);
    watch = victim->self();
    victim->hook(event, "act", [this, act, v = victim] {
      act(*v);
      ++v->writes;
      log.push_back(v->parent() ? "in the tree" : "out of the tree");
    });
  }

  Victim* victim = nullptr;
  std::weak_ptr<Clip> watch;
};

TEST_F(Lifetime, APressHandlerMayTakeAwayItsClipOrTheWholeTree) {
  struct Case {
    const char* what;
    std::function<void(Stage&, Victim&)> act;
  };
  const Case cases[] = {
      {"removes its own clip", [](Stage&, Victim& v) { v.parent()->removeChild(v); }},
      {"empties its parent",
       [](Stage&, Victim& v) {
         Clip& parent = *v.parent();
         while (parent.numChildren() > 0) parent.removeChildAt(0);
       }},
      {"sets a new root", [](Stage& s, Victim&) { s.setRoot(s.make<Clip>()); }},
      {"has the root's timeline drop it", [](Stage& s, Victim&) { s.root()->gotoAndStop(2); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    build();
    actIn(Event::press, [&](Victim& v) { test.act(stage, v); });
    stage.press({10, 10});
    EXPECT_EQ(take(), Log{"out of the tree"});
    EXPECT_TRUE(watch.expired());
  }
}

TEST_F(Lifetime, AnEnterFrameHandlerMayUnhookItsLastHold) {
  actIn(Event::enterFrame, [](Victim& v) {
    v.parent()->removeChild(v);
    v.unhook(Event::enterFrame, "act");
  });
  stage.tick();
  EXPECT_EQ(take(), Log{"out of the tree"});
  EXPECT_TRUE(watch.expired());
}

TEST_F(Lifetime, AReleaseGoesToAClipThatLeftTheTreeAndToNoneThatDied) {
  victim->hook(Event::press, "leave", [this] { stage.root()->removeChild(*victim); });
  actIn(Event::release, [](Victim&) {});
  const ClipPtr held = victim->self();
  stage.press({10, 10});
  stage.release({600, 400});
  EXPECT_EQ(take(), Log{"out of the tree"});

  // Pressed, then dropped before the release: nobody is told, nothing breaks.
  build();
  actIn(Event::release, [](Victim&) {});
  stage.press({10, 10});
  stage.run([this] { stage.root()->gotoAndStop(2); });
  EXPECT_TRUE(watch.expired());
  stage.release({10, 10});
  EXPECT_EQ(take(), Log{});
}

TEST_F(Lifetime, ABodyThatARecordStillNamesStaysReadableAfterTheTreeIsGone) {
  ClipPtr target;  // what an attacker remembers
  stage.run([&] {
    const ClipPtr body = stage.make<Clip>();
    body->x = 42;
    body->addChild(stage.make<Clip>());
    stage.root()->addChild(body);
    body->hook(Event::enterFrame, "die", [this, b = body.get()] {
      while (b->numChildren() > 0) b->removeChildAt(0);
      stage.setRoot(nullptr);
      b->unhook(Event::enterFrame, "die");
    });
    target = body;
  });
  const int clips = stage.liveClips();
  stage.tick();
  EXPECT_LT(stage.liveClips(), clips);
  EXPECT_EQ(target->parent(), nullptr);
  EXPECT_EQ(target->x, 42);
  EXPECT_EQ(target->numChildren(), 0);
}

}  // namespace
}  // namespace varnholt::stage::testing
