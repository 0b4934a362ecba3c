// New clips and their first-frame scripts; children placed by a timeline.
#include "stage/scene.h"

namespace varnholt::stage::testing {
namespace {

TEST_F(Scene, AFirstFrameScriptRunsAfterItsCreatorAndInitialiser) {
  stage.run([&] {
    const ClipPtr c = stage.make<Clip>();
    // The lambda takes the raw pointer because a captured ClipPtr would let the clip's own script
    // keep the clip alive.
    c->script(1, [this, c = c.get()] { log.push_back("c:1 at " + std::to_string(c->x)); });
    c->hook(Event::added, "added", note("added"));
    root->addChild(c);
    // Set after addChild, yet the script reads 5: the script waits until the whole run callback
    // has returned, while the added hook fires inside addChild.
    c->x = 5;
    log.push_back("creator done");
  });
  EXPECT_EQ(take(), (Log{"added", "creator done", "c:1 at 5.000000"}));
}

TEST_F(Scene, AFirstFrameScriptRunsBeforeAnyPressReachesTheClip) {
  const ClipPtr c = logged("c");
  c->box = Rect{0, 0, 10, 10};
  c->hook(Event::press, "press", note("press"));
  root->addChild(c);
  // No stage.run came before this, so the first-frame script is still waiting when the press
  // arrives, and press has to let it run first.
  stage.press({5, 5});
  EXPECT_EQ(take(), (Log{"c:1", "press"}));
}

TEST_F(Scene, QueuedScriptsRunInOrderOfCreationWithThoseQueuedMeanwhile) {
  stage.run([&] {
    const ClipPtr a = logged("a");
    // Replaces the frame 1 script that logged() set; otherwise a:1 would be logged twice.
    a->script(1, [this, a = a.get()] {
      log.push_back("a:1");
      a->addChild(logged("made by a"));
    });
    root->addChild(a);
    root->addChild(logged("b"));
  });
  // The clip made inside a's script joins the end of the queue, behind b, instead of running
  // nested in a:1.
  EXPECT_EQ(take(), (Log{"a:1", "b:1", "made by a:1"}));
}

TEST_F(Scene, AClipMadeByAHandlerStartsAtOnceButDoesNotMoveOnInThatTick) {
  ClipPtr made;
  root->hook(Event::enterFrame, "spawn", [&] {
    made = logged("made", 2);
    root->addChild(made);
    log.push_back("spawned");
    // Without this the second tick would spawn again. Unhooking during the event does not keep the
    // next handler from its turn.
    root->unhook(Event::enterFrame, "spawn");
  });
  root->hook(Event::enterFrame, "next", note("next"));

  stage.tick();
  // made:1 comes between the two handlers, so waiting scripts run after each handler and not after
  // the whole event.
  EXPECT_EQ(take(), (Log{"spawned", "made:1", "next"}));
  EXPECT_EQ(made->currentFrame(), 1);
  stage.tick();
  EXPECT_EQ(take(), (Log{"next", "made:2"}));
}

// The owner has four frames and logs each; A is placed on 2..3, B on all four,
// and K is a child that code added.
class Placing : public Scene {
 protected:
  Placing() {
    owner = logged("owner", 4);
    // place keeps a reference to the member: the timeline sets it when the child is made and nulls
    // it when the span ends. A is placed before B and so lies below it, even though it appears
    // later.
    owner->place<Clip>(a, 2, 3, [this] { return logged("A"); });
    owner->place<Clip>(b, 1, 4, [this] { return logged("B"); });
    owner->addChild(kept);
    root->addChild(owner);
    owner->hook(Event::enterFrame, "handler", note("handler"));
    // An empty run is enough to work off the scripts queued so far; take() then empties the log,
    // so each test starts on frame 1 with nothing logged.
    stage.run([] {});
    take();
  }

  std::vector<const Clip*> children() const {
    std::vector<const Clip*> list;
    for (const ClipPtr& c : owner->children()) list.push_back(c.get());
    return list;
  }

  Clip* a = nullptr;
  Clip* b = nullptr;
  ClipPtr kept = stage.make<Clip>();
  ClipPtr owner;
};

TEST_F(Placing, PlacedChildrenComeAndGoWithTheFrames) {
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(children(), (std::vector<const Clip*>{b, kept.get()}));
  Clip* const firstB = b;

  // Made by the timeline: its first-frame script runs with the entered frames.
  stage.tick();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(take(), (Log{"handler", "owner:2", "A:1"}));
  EXPECT_EQ(children(), (std::vector<const Clip*>{a, b, kept.get()}));
  // Held weakly, since a ClipPtr here would keep A alive and expired() below could not become
  // true.
  const std::weak_ptr<Clip> firstA = a->self();

  stage.tick();
  EXPECT_EQ(a, firstA.lock().get());
  EXPECT_EQ(take(), (Log{"handler", "owner:3"}));

  stage.tick();
  EXPECT_EQ(a, nullptr);
  EXPECT_TRUE(firstA.expired());
  EXPECT_EQ(children(), (std::vector<const Clip*>{b, kept.get()}));

  // From the last frame to the first B stays within its span.
  stage.tick();
  EXPECT_EQ(owner->currentFrame(), 1);
  EXPECT_EQ(b, firstB);
  EXPECT_EQ(children(), (std::vector<const Clip*>{b, kept.get()}));
  take();

  // Made because code sent the owner there: queued like any new clip.
  stage.run([&] {
    owner->gotoAndStop(2);
    log.push_back("sender done");
  });
  // Unlike in a tick, A:1 waits for the sending code to finish, while the owner's own frame script
  // runs within gotoAndStop.
  EXPECT_EQ(take(), (Log{"owner:2", "sender done", "A:1"}));
  // firstA has expired, so lock() gives null and this checks that a is set again.
  EXPECT_NE(a, firstA.lock().get());
  EXPECT_EQ(children(), (std::vector<const Clip*>{a, b, kept.get()}));
}

TEST_F(Placing, ADroppedPlacedChildThatCodeStillHoldsIsOutOfTheTree) {
  stage.tick();
  const ClipPtr held = a->self();
  // Jumps from 2 to 4, past the end of A's span 2..3.
  stage.run([&] { owner->gotoAndStop(4); });
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_FALSE(owner->contains(*held));
}

TEST_F(Scene, TweenKeysSetAPlacedChildOnEveryFrame) {
  const ClipPtr owner = stage.make<Clip>();
  owner->setFrameCount(5);
  Clip* moved = nullptr;
  // The keys are given out of order, 4 before 2, and still work. Frame 3 is halfway between them:
  // x = (0 + 100) / 2 = 50, scaleX = (1 + 3) / 2 = 2, alpha = 0.5.
  owner->place<Clip>(moved, 1, 5, [this] { return stage.make<Clip>(); },
                     {{4, 100, -40, 3, 1, 0}, {2, 0, 0, 1, 1, 1}});
  root->addChild(owner);
  struct Row {
    int frame;
    double x, y, scaleX, alpha;
  };
  // Before the first key and after the last the child holds still.
  for (const Row row :
       {Row{1, 0, 0, 1, 1}, Row{3, 50, -20, 2, 0.5}, Row{5, 100, -40, 3, 0}, Row{2, 0, 0, 1, 1}}) {
    SCOPED_TRACE(row.frame);
    stage.run([&] { owner->gotoAndStop(row.frame); });
    ASSERT_NE(moved, nullptr);
    EXPECT_DOUBLE_EQ(moved->x, row.x);
    EXPECT_DOUBLE_EQ(moved->y, row.y);
    EXPECT_DOUBLE_EQ(moved->scaleX, row.scaleX);
    EXPECT_DOUBLE_EQ(moved->scaleY, 1);
    EXPECT_DOUBLE_EQ(moved->alpha, row.alpha);
    moved->x = 999;  // code cannot hold a tweened child in place
  }
  stage.run([&] { owner->play(); });
  stage.tick();
  // The last row left the owner on frame 2, so this tick enters frame 3 and the tween overwrites
  // the 999.
  EXPECT_DOUBLE_EQ(moved->x, 50);
}

TEST_F(Scene, AddingAChildMovesItFromWhereItWas) {
  const ClipPtr a = stage.make<Clip>(), b = stage.make<Clip>(), c = stage.make<Clip>();
  const ClipPtr other = stage.make<Clip>();
  for (const ClipPtr& clip : {a, b, c}) root->addChild(clip);
  root->addChild(other);
  c->hook(Event::added, "added", note("added"));

  root->addChildAt(c, 0);  // already a child: it only moves
  EXPECT_EQ(&root->childAt(0), c.get());
  root->addChild(c);
  // Index 3 and not 4, because c leaves its old place before it goes on top of a, b and other.
  EXPECT_EQ(&root->childAt(3), c.get());
  EXPECT_EQ(take(), Log{});

  // Index 5 is beyond the end of the empty list and is taken as the top.
  other->addChildAt(c, 5);  // from one parent to another, on top
  EXPECT_EQ(take(), Log{"added"});
  EXPECT_EQ(c->parent(), other.get());
  EXPECT_EQ(root->numChildren(), 3);
  // contains looks below direct children: c is now a grandchild of root.
  EXPECT_TRUE(root->contains(*c));
  EXPECT_FALSE(other->contains(*root));
  root->removeChild(*c);  // not a child of the root: nothing
  EXPECT_EQ(c->parent(), other.get());
}

TEST_F(Scene, ATimelineIsDescribedWithinItsFrames) {
  const ClipPtr c = stage.make<Clip>();
  c->setFrameCount(3);
  root->addChild(c);
  Clip* member = nullptr;
  // Frames count from 1 to 3 here, so 4, 0, the reversed span 3..2 and the span 2..5 are all
  // refused.
  EXPECT_THROW(c->script(4, [] {}), std::invalid_argument);
  EXPECT_THROW(c->label("far", 0), std::invalid_argument);
  EXPECT_THROW(c->art(3, 2, Art{}), std::invalid_argument);
  EXPECT_THROW(c->place<Clip>(member, 2, 5, [this] { return stage.make<Clip>(); }),
               std::invalid_argument);
  EXPECT_THROW(c->addChild(nullptr), std::invalid_argument);
  // root is already c's parent, so adding it would close a loop in the tree.
  EXPECT_THROW(c->addChild(root), std::invalid_argument);
  EXPECT_THROW(c->addChild(c), std::invalid_argument);
  // The refused addChild calls left no child behind, so even index 0 is out of range.
  EXPECT_THROW(c->childAt(0), std::out_of_range);
}

}  // namespace
}  // namespace varnholt::stage::testing
