// The order of one game frame: timelines move on, then the enterFrame
// handlers, then the scripts of the frames just entered; and sending a clip
// to a frame.
#include <stdexcept>

#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

TEST_F(Scene, HandlersRunBeforeTheScriptOfTheFrameJustEntered) {
  const ClipPtr a = logged("a", 3);
  root->addChild(a);
  root->hook(Event::enterFrame, "handler", note("handler"));
  stage.run([] {});
  EXPECT_EQ(take(), Log{"a:1"});

  stage.tick();
  EXPECT_EQ(take(), (Log{"handler", "a:2"}));
  stage.tick();
  EXPECT_EQ(take(), (Log{"handler", "a:3"}));
  // Past its last frame a timeline goes on at frame 1, and enters it.
  stage.tick();
  EXPECT_EQ(take(), (Log{"handler", "a:1"}));
  EXPECT_EQ(stage.frameCount(), 3);
}

TEST_F(Scene, ScriptsRunInTreeOrderParentBeforeChildrenBottomToTop) {
  const ClipPtr p = logged("p", 2), c1 = logged("c1", 2), c2 = logged("c2", 2);
  const ClipPtr q = logged("q", 2), single = logged("single");
  p->addChild(c1);
  p->addChild(c2);
  root->addChild(p);
  root->addChild(q);
  root->addChildAt(single, 0);
  stage.run([] {});
  take();

  stage.tick();
  // A clip with one frame enters nothing.
  EXPECT_EQ(take(), (Log{"p:2", "c1:2", "c2:2", "q:2"}));
  stage.tick();
  EXPECT_EQ(take(), (Log{"p:1", "c1:1", "c2:1", "q:1"}));
}

TEST_F(Scene, OnlyPlayingClipsUnderTheRootMoveOn) {
  const ClipPtr stopped = logged("stopped", 3), child = logged("child", 3);
  const ClipPtr outside = logged("outside", 3);
  stopped->addChild(child);
  root->addChild(stopped);
  stage.run([&] { stopped->stop(); });
  take();

  stage.tick();
  stage.tick();
  // The child of a stopped clip plays on; a clip out of the tree waits.
  EXPECT_EQ(take(), (Log{"child:2", "child:3"}));
  EXPECT_EQ(stopped->currentFrame(), 1);
  EXPECT_EQ(outside->currentFrame(), 1);
}

// The walk passes by a subtree in which nothing moves; whatever wakes deep
// inside one, or comes into one already moving, moves on from the next tick.
TEST_F(Scene, AClipDeepInAStillSubtreeMovesOnOnceItPlaysOrComesInPlaying) {
  const ClipPtr outer = logged("outer"), inner = logged("inner");
  const ClipPtr deep = logged("deep", 3), other = logged("other");
  const ClipPtr mover = logged("mover", 3), late = logged("late"), grow = logged("grow");
  inner->addChild(deep);
  outer->addChild(inner);
  root->addChild(outer);
  root->addChild(other);
  other->addChild(grow);
  stage.run([&] { deep->stop(); });
  take();
  stage.tick();
  EXPECT_EQ(take(), Log{});

  deep->play();
  stage.tick();
  EXPECT_EQ(take(), Log{"deep:2"});
  deep->stop();
  stage.tick();
  EXPECT_EQ(take(), Log{});
  deep->gotoAndPlay(1);
  take();
  stage.tick();
  EXPECT_EQ(take(), Log{"deep:2"});

  // Moved while playing from one still branch to another, and taken out.
  other->addChild(deep);
  stage.tick();
  EXPECT_EQ(take(), Log{"deep:3"});
  other->removeChild(*deep);
  stage.tick();
  EXPECT_EQ(take(), Log{});

  // Brought in playing, under a clip made meanwhile; and a one-frame clip
  // under a still one that gets more frames.
  late->addChild(mover);
  inner->addChild(late);
  stage.tick();
  EXPECT_EQ(take(), Log{"mover:2"});
  grow->setFrameCount(2);
  stage.tick();
  EXPECT_EQ(take(), Log{"mover:3"});
  EXPECT_EQ(grow->currentFrame(), 2);
}

TEST_F(Scene, AnEnteredFrameScriptIsSkippedForAClipSentElsewhereOrTakenAway) {
  const ClipPtr sent = logged("sent", 3), gone = logged("gone", 3);
  const ClipPtr andBack = logged("andBack", 3), same = logged("same", 3);
  for (const ClipPtr& c : {sent, gone, andBack, same}) root->addChild(c);
  stage.run([] {});
  take();

  root->hook(Event::enterFrame, "meddle", [&] {
    sent->gotoAndStop(3);
    root->removeChild(*gone);
    andBack->gotoAndPlay(1);
    andBack->gotoAndPlay(2);
    same->gotoAndPlay(2);  // the frame it stands on: not elsewhere
  });
  stage.tick();
  EXPECT_EQ(take(), (Log{"sent:3", "andBack:1", "andBack:2", "same:2"}));
}

TEST_F(Scene, SendingAClipToAFrame) {
  struct Case {
    const char* what;
    int startAt;
    void (*send)(Clip&);
    int frame;
    bool playing;
    Log log;
  };
  const Case cases[] = {
      {"stop on another frame", 1, [](Clip& c) { c.gotoAndStop(3); }, 3, false, {"x:3"}},
      {"play from another frame", 1, [](Clip& c) { c.gotoAndPlay(2); }, 2, true, {"x:2"}},
      {"stop on the same frame", 2, [](Clip& c) { c.gotoAndStop(2); }, 2, false, {}},
      {"play on the same frame",
       2,
       [](Clip& c) {
         c.stop();
         c.gotoAndPlay(2);
       },
       2,
       true,
       {}},
      {"past the end", 1, [](Clip& c) { c.gotoAndStop(99); }, 4, false, {"x:4"}},
      {"before the start", 3, [](Clip& c) { c.gotoAndPlay(-5); }, 1, true, {"x:1"}},
      {"by label", 1, [](Clip& c) { c.gotoAndStop("end"); }, 4, false, {"x:4"}},
      {"by label, playing", 4, [](Clip& c) { c.gotoAndPlay("middle"); }, 2, true, {"x:2"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const ClipPtr x = logged("x", 4);
    x->label("middle", 2);
    x->label("end", 4);
    root->addChild(x);
    stage.run([&] { x->gotoAndPlay(test.startAt); });
    take();
    test.send(*x);
    EXPECT_EQ(x->currentFrame(), test.frame);
    EXPECT_EQ(x->isPlaying(), test.playing);
    EXPECT_EQ(take(), test.log);
    root->removeChild(*x);
  }
}

TEST_F(Scene, TheScriptOfAFrameSentToRunsBeforeTheSenderGoesOn) {
  const ClipPtr x = logged("x", 3);
  root->addChild(x);
  stage.run([&] {
    log.push_back("before");
    x->gotoAndStop(2);
    log.push_back("after");
  });
  EXPECT_EQ(take(), (Log{"x:1", "before", "x:2", "after"}));

  EXPECT_THROW(x->gotoAndStop("nowhere"), std::invalid_argument);
  EXPECT_EQ(x->currentFrame(), 2);
  EXPECT_EQ(x->frameOf("nowhere"), 0);
}

}  // namespace
}  // namespace varnholt::stage::testing
