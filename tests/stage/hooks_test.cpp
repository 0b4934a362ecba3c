// Handlers: their order, hooking in the middle of a delivery, what they hold
// alive, and the stage's count of clips and hooks.
#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

// The same steps run for broadcast events, which the stage sends out, and for events aimed at one
// clip, so the ordering rules are shown to be the same for both kinds.
TEST_F(Scene, HandlersOfAClipRunInTheOrderOfHookingForEveryEvent) {
  struct Case {
    Event event;
    const char* what;
  };
  for (const Case test : {Case{Event::enterFrame, "enterFrame"},
                          Case{Event::focusLost, "focusLost"}, Case{Event::added, "added"},
                          Case{Event::press, "press"}, Case{Event::release, "release"}}) {
    SCOPED_TRACE(test.what);
    const ClipPtr target = stage.make<Clip>();
    // Press and release find their clip by position, so the target needs an area that contains (5,
    // 5).
    target->box = Rect{0, 0, 10, 10};
    root->addChild(target);
    // Causes the event once and returns what was logged. For `added` the clip leaves the tree and
    // comes back; the first addChild above came before any hook and so logs nothing. A release
    // needs a press before it, so both events share one sequence, and just the hooked one writes.
    auto deliver = [&] {
      switch (test.event) {
        case Event::enterFrame:
          stage.tick();
          break;
        case Event::focusLost:
          stage.focusLost();
          break;
        case Event::added:
          root->removeChild(*target);
          root->addChild(target);
          break;
        case Event::press:
        case Event::release:
          stage.press({5, 5});
          stage.release({5, 5});
          break;
      }
      return take();
    };
    target->hook(test.event, "first", note("first"));
    target->hook(test.event, "second", note("second"));
    // The name is the key within an event: a second hook under a name in use keeps the old handler
    // and its place.
    target->hook(test.event, "first", note("first again"));  // already hooked: nothing
    target->unhook(test.event, "stranger");                  // not hooked: nothing
    EXPECT_EQ(deliver(), (Log{"first", "second"}));

    target->unhook(test.event, "first");
    EXPECT_FALSE(target->isHooked(test.event, "first"));
    EXPECT_TRUE(target->isHooked(test.event, "second"));
    EXPECT_EQ(deliver(), Log{"second"});

    // Once unhooked, a name has lost its place, so hooking it again puts it at the end of the
    // order.
    target->hook(test.event, "first", note("first"));
    EXPECT_EQ(deliver(), (Log{"second", "first"}));
    // An enterFrame or focusLost hook would keep the clip alive after it left the tree, so both
    // names are unhooked before the next case.
    target->unhook(test.event, "first");
    target->unhook(test.event, "second");
    root->removeChild(*target);
  }
}

TEST_F(Scene, AHandlerHookedInADeliveryWaitsForTheNextAndAnUnhookedOneStopsAtOnce) {
  const ClipPtr a = stage.make<Clip>(), b = stage.make<Clip>();
  root->addChild(a);
  root->addChild(b);
  int calls = 0;
  a->hook(Event::enterFrame, "first", [&] {
    log.push_back("first");
    // The changes are made in the first delivery alone; later ticks just log.
    if (calls++ > 0) return;
    b->hook(Event::enterFrame, "late", note("late"));
    a->hook(Event::enterFrame, "also late", note("also late"));
    // The victim was hooked after "first" and is still waiting in this same tick; it must be
    // skipped, not called from a list taken earlier.
    b->unhook(Event::enterFrame, "victim");
  });
  b->hook(Event::enterFrame, "victim", note("victim"));
  stage.tick();
  EXPECT_EQ(take(), Log{"first"});
  stage.tick();
  EXPECT_EQ(take(), (Log{"first", "late", "also late"}));

  b->box = Rect{0, 0, 10, 10};
  // The same rules for a press: a handler added from inside waits for the next press, and the
  // release handler removed here is gone by the time the release comes. On the second press both
  // calls change nothing, since "second press" is already hooked and "release" is not.
  b->hook(Event::press, "press", [&] {
    log.push_back("press");
    b->hook(Event::press, "second press", note("second press"));
    b->unhook(Event::release, "release");
  });
  b->hook(Event::release, "release", note("release"));
  stage.press({1, 1});
  stage.release({1, 1});
  EXPECT_EQ(take(), Log{"press"});
  stage.press({1, 1});
  EXPECT_EQ(take(), (Log{"press", "second press"}));
}

TEST_F(Scene, EnterFrameHandlersRunInTheOrderOfHookingAcrossClips) {
  const ClipPtr a = stage.make<Clip>(), b = stage.make<Clip>(), c = stage.make<Clip>();
  // The tree order c, b, a is unlike the order of hooking, so a delivery that walked the tree
  // would fail the check below.
  for (const ClipPtr& clip : {c, b, a}) root->addChild(clip);
  a->hook(Event::enterFrame, "1", note("a1"));
  b->hook(Event::enterFrame, "1", note("b1"));
  a->hook(Event::enterFrame, "2", note("a2"));
  c->hook(Event::enterFrame, "1", note("c1"));
  b->hook(Event::enterFrame, "2", note("b2"));
  stage.tick();
  EXPECT_EQ(take(), (Log{"a1", "b1", "a2", "c1", "b2"}));
}

// Hooks its handler while it is being made.
class Ticking : public Clip {
 public:
  // A shared_ptr to an object normally exists only once its constructor has returned, so a hook
  // made here is the hard case for a handler that must hold its clip. The log is captured by
  // reference and must outlive the clip.
  Ticking(Stage& stage, Log& log) : Clip(stage) {
    hook(Event::enterFrame, "tick", [&log] { log.push_back("ticking"); });
  }
};

TEST_F(Scene, BroadcastHandlersHoldTheirClipAndTheOthersDoNot) {
  std::weak_ptr<Clip> ticking, pausing, pressing, constructed;
  // The strong pointers are local to the lambda. After it returns, the tree and the hooks are what
  // can keep the clips alive, and the weak pointers outside watch without holding.
  stage.run([&] {
    const ClipPtr e = stage.make<Clip>(), f = stage.make<Clip>(), p = stage.make<Clip>();
    e->hook(Event::enterFrame, "tick", note("e ticks"));
    f->hook(Event::focusLost, "pause", note("f pauses"));
    for (Event event : {Event::press, Event::release, Event::added}) p->hook(event, "h", [] {});
    const ClipPtr t = stage.make<Ticking>(log);
    for (const ClipPtr& clip : {e, f, p, t}) root->addChild(clip);
    ticking = e;
    pausing = f;
    pressing = p;
    constructed = t;
  });
  while (root->numChildren() > 0) root->removeChildAt(0);
  // Press, release and added handlers do not hold their clip, so this one dies on leaving the tree
  // although three are hooked.
  EXPECT_TRUE(pressing.expired());
  ASSERT_FALSE(ticking.expired());
  ASSERT_FALSE(pausing.expired());
  ASSERT_FALSE(constructed.expired());

  // Out of the tree, still hooked: still told.
  stage.tick();
  stage.focusLost();
  EXPECT_EQ(take(), (Log{"e ticks", "ticking", "f pauses"}));

  // lock() yields a temporary owner that lasts to the end of the statement, so the clip outlives
  // its own unhook call and dies right after it.
  ticking.lock()->unhook(Event::enterFrame, "tick");
  pausing.lock()->unhook(Event::focusLost, "pause");
  constructed.lock()->unhook(Event::enterFrame, "tick");
  EXPECT_TRUE(ticking.expired());
  EXPECT_TRUE(pausing.expired());
  EXPECT_TRUE(constructed.expired());
  stage.tick();
  stage.focusLost();
  EXPECT_EQ(take(), Log{});
}

TEST_F(Scene, TheCountsReturnOnceADroppedSubtreeIsUnhookedAndShowAForgottenHook) {
  const int clips = stage.liveClips(), hooks = stage.liveHooks();
  ClipPtr panel = stage.make<Clip>();
  // Raw pointers, so that the test itself does not keep the units alive and distort the counts.
  std::vector<Clip*> units;
  for (int i = 0; i < 3; ++i) {
    const ClipPtr unit = stage.make<Clip>();
    unit->hook(Event::enterFrame, "walk", [] {});
    unit->hook(Event::press, "tap", [] {});
    panel->addChild(unit);
    units.push_back(unit.get());
  }
  panel->hook(Event::focusLost, "pause", [] {});
  Clip* const panelClip = panel.get();
  root->addChild(panel);
  // The panel and three units make 4 clips; two hooks for each unit and one for the panel make 7.
  EXPECT_EQ(stage.liveClips(), clips + 4);
  EXPECT_EQ(stage.liveHooks(), hooks + 7);

  root->removeChild(*panel);
  panel.reset();
  EXPECT_EQ(stage.liveClips(), clips + 4);  // held by their broadcast handlers

  // Units 0 and 1 do not die yet, because the panel's child list still holds them. They go with
  // the panel once its focusLost hook is removed, and their press hooks go with them, without an
  // unhook.
  units[0]->unhook(Event::enterFrame, "walk");
  units[1]->unhook(Event::enterFrame, "walk");
  panelClip->unhook(Event::focusLost, "pause");
  // The last unit's walk was forgotten: it and its two handlers live on.
  EXPECT_EQ(stage.liveClips(), clips + 1);
  EXPECT_EQ(stage.liveHooks(), hooks + 2);

  // This removes the last hold on the unit, so its press hook leaves the count as well and the
  // pointers in `units` may no longer be used.
  units[2]->unhook(Event::enterFrame, "walk");
  EXPECT_EQ(stage.liveClips(), clips);
  EXPECT_EQ(stage.liveHooks(), hooks);
}

}  // namespace
}  // namespace varnholt::stage::testing
