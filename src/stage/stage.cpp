/*
 * Runs the clip tree tick by tick, routes presses into it and draws it. A tick first advances the
 * timelines, then runs the enterFrame handlers, then the scripts of the frames just entered. Game
 * code runs inside a Nesting scope, and settle() runs the waiting first-frame scripts only once
 * that nesting is back to zero. Such code may drop clips or change hooks at any moment, so the
 * callers hold shared pointers and walk lists by index. For drawing, build() records the tree as a
 * DrawList, with DepthWalk reordering the depth layers, and render() repaints only what differs
 * from the last picture.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "stage/internal.h"

namespace varnholt::stage {
namespace {

// What shows around and behind the pictures: a dark, warm brown.
constexpr Color kBackdrop{28, 21, 17, 255};
constexpr double kPressedScale = 0.94;

// Clears a flag when the scope ends, however it ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Sets the flag to false rather than to its former value, so scopes on one flag must not nest;
  // flush() tests the flag before it makes one.
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// Counts one level of nesting while it lives: of running game code, or of
// broadcast deliveries.
class Nesting {
 public:
  explicit Nesting(int& count) : count_(count) { ++count_; }
  // The count drops even when game code throws. Otherwise `depth` would stay above zero and
  // settle() would never flush again.
  ~Nesting() { --count_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& count_;
};

}  // namespace

// --- Viewport ---------------------------------------------------------------

Viewport Viewport::fit(double pixelWidth, double pixelHeight) {
  // The smaller ratio lets the whole stage fit: with ratios 2 and 1.5 the scale is 1.5, and the
  // spare width is split evenly between left and right.
  const double scale = std::min(pixelWidth / kStageWidth, pixelHeight / kStageHeight);
  // Written this way round so that NaN is caught along with zero and negative sizes.
  if (!(scale > 0)) return {};
  return {scale,
          {(pixelWidth - kStageWidth * scale) / 2, (pixelHeight - kStageHeight * scale) / 2}};
}

Point Viewport::toStage(Point device) const {
  return {(device.x - offset.x) / scale, (device.y - offset.y) / scale};
}

Point Viewport::toDevice(Point stagePoint) const {
  return {offset.x + stagePoint.x * scale, offset.y + stagePoint.y * scale};
}

// --- DrawList ---------------------------------------------------------------

void DrawList::image(Picture picture, int cell, Point at, double scale, double alpha) {
  // Fields that an image does not use keep their defaults, so they cannot make two equal images
  // compare or hash as different.
  Command command;
  command.kind = Command::Kind::image;
  command.picture = picture;
  command.cell = cell;
  command.at = at;
  command.scale = scale;
  command.alpha = alpha;
  commands_.push_back(std::move(command));
}

void DrawList::text(Font font, double size, Color color, std::string text, Point at) {
  Command command;
  command.kind = Command::Kind::text;
  command.font = font;
  command.size = size;
  command.color = color;
  command.text = std::move(text);
  command.at = at;
  commands_.push_back(std::move(command));
}

void DrawList::pushClip(Rect deviceRect) {
  // The stack holds limits already cut by the outer ones, and so do the commands. Pushing 0..100
  // and then 50..150 records 50..100; the pop records 0..100 again. Readers of the list can
  // therefore take the latest clip command as the whole limit.
  const Rect limit = clips_.empty() ? deviceRect : clips_.back().intersected(deviceRect);
  clips_.push_back(limit);
  Command command;
  command.kind = Command::Kind::clip;
  command.rect = limit;
  commands_.push_back(std::move(command));
}

void DrawList::popClip() {
  // A pop without a push does nothing and records nothing.
  if (clips_.empty()) return;
  clips_.pop_back();
  Command command;
  if (clips_.empty()) {
    command.kind = Command::Kind::unclip;
  } else {
    command.kind = Command::Kind::clip;
    command.rect = clips_.back();
  }
  commands_.push_back(std::move(command));
}

void DrawList::replay(Canvas& canvas) const {
  bool limited = false;
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Command::Kind::image:
        canvas.drawImage(c.picture, c.cell, c.at, c.scale, c.alpha);
        break;
      case Command::Kind::text:
        canvas.drawText(c.font, c.size, c.color, c.text, c.at.x, c.at.y);
        break;
      case Command::Kind::clip:
        canvas.setClip(&c.rect);
        limited = true;
        break;
      case Command::Kind::unclip:
        canvas.setClip(nullptr);
        limited = false;
        break;
    }
  }
  // The canvas is left without a clip even when the list ends inside one.
  if (limited) canvas.setClip(nullptr);
}

void DrawList::replay(Canvas& canvas, const Rect& region,
                      const std::vector<Footprint>& prints) const {
  // `prints` must come from this very list, as it is read by command index. Clip commands are not
  // passed on but tracked here, because each must first be cut to the region.
  const Rect* clip = nullptr;
  Rect limit{};
  bool limited = false;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.kind == Command::Kind::clip) clip = &c.rect;
    if (c.kind == Command::Kind::unclip) clip = nullptr;
    if (c.kind == Command::Kind::clip || c.kind == Command::Kind::unclip) continue;
    if (!prints[i].box.overlaps(region)) continue;
    const Rect wanted = clip != nullptr ? region.intersected(*clip) : region;
    // The clip is set only when it changes. `limited` makes the first drawing command set it,
    // whatever `limit` holds at the start.
    if (!limited || !(wanted == limit)) {
      limit = wanted;
      limited = true;
      canvas.setClip(&limit);
    }
    if (c.kind == Command::Kind::image) {
      canvas.drawImage(c.picture, c.cell, c.at, c.scale, c.alpha);
    } else {
      canvas.drawText(c.font, c.size, c.color, c.text, c.at.x, c.at.y);
    }
  }
  if (limited) canvas.setClip(nullptr);
}

namespace {

// A device pixel's worth of give in telling whether a picture covers the
// backdrops' width.
constexpr double kCoverSlack = 1;

bool covers(const Rect& seen, const Rect& area) {
  return seen.x <= area.x + kCoverSlack && seen.right() >= area.right() - kCoverSlack &&
         seen.y <= area.y + kCoverSlack && seen.bottom() >= area.bottom() - kCoverSlack;
}

}  // namespace

void DrawList::reachEdges(const Viewport& v, double width, Canvas& canvas) {
  // The area of the backdrops in device pixels: the stage with its margin on both sides. Its x is
  // also the width of the left band.
  const Rect wide{v.offset.x - kBackdropMargin * v.scale, v.offset.y,
                  (kStageWidth + 2 * kBackdropMargin) * v.scale, kStageHeight * v.scale};
  if (!(wide.x > kCoverSlack)) return;  // the backdrops reach the edges
  // The bands beside the backdrops, a pixel into them so that no seam shows,
  // and the edge that each one mirrors.
  const struct {
    Rect band;
    double edge;
  } sides[] = {{{0, wide.y, wide.x + 1, wide.h}, wide.x},
               {{wide.right() - 1, wide.y, width - wide.right() + 1, wide.h}, wide.right()}};
  // The commands are rebuilt in a second list, because `clip` points into commands_, which must
  // not move before the swap at the end.
  std::vector<Command> out;
  out.reserve(commands_.size());
  const Rect* clip = nullptr;
  for (const Command& c : commands_) {
    if (c.kind == Command::Kind::clip) clip = &c.rect;
    if (c.kind == Command::Kind::unclip) clip = nullptr;
    const std::optional<Rect> box = c.kind == Command::Kind::image
                                        ? canvas.imageBounds(c.picture, c.cell, c.at, c.scale)
                                        : std::nullopt;
    if (box && covers(clip != nullptr ? box->intersected(*clip) : *box, wide)) {
      // Behind it, in each band, its own edge mirrored: the band goes on
      // from the edge without a seam.
      for (const auto& side : sides) {
        Command limit;
        limit.kind = Command::Kind::clip;
        limit.rect = side.band;
        // Only the top and bottom of the clip apply to a band. Its sides could cut the band away,
        // since the band lies beside the backdrops.
        if (clip != nullptr) {
          limit.rect.y = std::max(side.band.y, clip->y);
          limit.rect.h = std::min(side.band.bottom(), clip->bottom()) - limit.rect.y;
        }
        Command mirrored = c;
        // Reflects x about the edge. With the edge at 100 and the picture at 80, the copy goes to
        // 120 with its scale negated, so a point drawn at 110 is drawn at 90 in the copy.
        mirrored.at.x = 2 * side.edge - c.at.x;
        mirrored.scale = -c.scale;
        out.push_back(limit);
        out.push_back(mirrored);
      }
      Command back;
      // Restores the limit the picture itself is drawn under; the picture follows its mirrored
      // copies and so lies over them.
      back.kind = clip != nullptr ? Command::Kind::clip : Command::Kind::unclip;
      if (clip != nullptr) back.rect = *clip;
      out.push_back(back);
    }
    out.push_back(c);
  }
  commands_.swap(out);
}

// --- Stage: lifetime --------------------------------------------------------------

Stage::Stage() : impl_(std::make_unique<Impl>()) {}

Stage::~Stage() {
  // The tree goes first, while the hook lists and the rest of the bookkeeping still stand.
  root_.reset();
  Impl& m = *impl_;
  // The broadcast hooks are the last holds on clips that left the tree.
  std::vector<ClipPtr> holders;
  for (auto* list : {&m.enterFrame, &m.focusLost}) {
    for (const auto& hook : *list) {
      if (hook->live) --liveHooks_;
      hook->live = false;
      if (hook->clip) {
        // The clip keeps raw pointers to its hooks and may outlive the stage, so the hook is taken
        // out there before it is freed.
        auto& named = hook->clip->broadcast_;
        named.erase(std::remove(named.begin(), named.end(), hook.get()), named.end());
        hook->clip = nullptr;
      }
      if (hook->holder) holders.push_back(std::move(hook->holder));
    }
  }
  // Released only after the loop, so that no clip ends on their account while the lists are being
  // walked.
  holders.clear();
  // A handler's captures may hold clips too; they go before the stage does.
  auto enterFrame = std::move(m.enterFrame);
  auto focusLost = std::move(m.focusLost);
  enterFrame.clear();
  focusLost.clear();
  m.queue.clear();
  m.entered.clear();
}

void Stage::created(const ClipPtr& clip) {
  Clip& c = *clip;
  c.made_ = true;
  // A hook that has no holder yet gets one here, so that a clip with a broadcast hook stays alive
  // while it is hooked, even outside the tree.
  for (Clip::Hook* hook : c.broadcast_) {
    if (!hook->holder) hook->holder = clip;
  }
  c.setFirstDue(true);
  // Held weakly: a clip dropped before its turn is simply passed over by flush().
  impl_->queue.push_back(clip);
  // The placed children of frame 1 are part of the creator's code.
  const Nesting running(impl_->depth);
  c.syncPlaced();
}

void Stage::setRoot(const ClipPtr& root) {
  // A root has no parent; inTree() climbs the parent links until it meets the root.
  if (root && root->parent_) root->parent_->detach(*root);
  // The former root is released at the end of the function, when root_ already names the new one.
  const ClipPtr old = std::move(root_);
  root_ = root;
}

bool Stage::inTree(const Clip& clip) const {
  for (const Clip* c = &clip; c; c = c->parent_) {
    if (c == root_.get()) return true;
  }
  return false;
}

// --- Stage: running game code ------------------------------------------------------

void Stage::settle() {
  // Inside running game code this does nothing, so the first-frame script of a new clip waits
  // until the code that made it has finished.
  if (impl_->depth == 0) flush();
}

void Stage::flush() {
  Impl& m = *impl_;
  if (m.flushing) return;  // the running loop takes what is queued meanwhile
  const FlagScope flushing(m.flushing);
  // The size is read anew each round, because a script may create clips that join the queue.
  for (std::size_t i = 0; i < m.queue.size(); ++i) {
    const ClipPtr clip = m.queue[i].lock();
    if (!clip || !clip->firstDue_) continue;
    clip->setFirstDue(false);
    // A clip that has already moved gets no first-frame script. The move count also rules out one
    // that went elsewhere and came back to frame 1.
    if (clip->frame_ == 1 && clip->moves_ == 0) runScript(*clip, 1);
  }
  m.queue.clear();
}

void Stage::runScript(Clip& clip, int frame) {
  if (!clip.hasScript(frame)) return;
  // Frames count from 1, scripts_ from 0. `step` refers into the clip, so `hold` must keep the
  // clip alive until the call returns.
  const auto& step = clip.scripts_[static_cast<std::size_t>(frame - 1)];
  const ClipPtr hold = clip.weak_from_this().lock();
  {
    const Nesting running(impl_->depth);
    step();
  }
  settle();
}

void Stage::run(const std::function<void()>& code) {
  // What was queued earlier runs before the new code.
  settle();
  {
    const Nesting running(impl_->depth);
    code();
  }
  settle();
}

void Stage::deliver(Clip& clip, Event event) {
  const auto& hooks = clip.hooksFor(event);
  if (hooks.empty()) return;
  const ClipPtr hold = clip.weak_from_this().lock();
  // Handlers hooked from here on wait for the next delivery.
  const std::vector<std::shared_ptr<Clip::Hook>> due = hooks;
  for (const auto& hook : due) {
    // An earlier handler of this delivery may have unhooked this one. The copied list keeps it
    // allocated, but it must no longer run.
    if (!hook->live) continue;
    {
      const Nesting running(impl_->depth);
      hook->fn();
    }
    // Clips made by one handler get their first-frame scripts before the next handler runs.
    settle();
  }
}

void Stage::broadcast(Event event, std::uint64_t olderThan) {
  Impl& m = *impl_;
  auto& hooks = event == Event::enterFrame ? m.enterFrame : m.focusLost;
  {
    // No hook is freed while this runs, so the raw pointers below stay good;
    // hooks added meanwhile are newer and wait.
    const Nesting broadcasting(m.broadcasting);
    // By index, since a handler may hook another one and make the vector reallocate.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
      Clip::Hook* hook = hooks[i].get();
      if (!hook->live || hook->serial >= olderThan) continue;
      // A handler may unhook itself and so give up the holder; this copy keeps the clip until the
      // handler returns.
      const ClipPtr hold = hook->holder ? hook->holder : hook->clip->weak_from_this().lock();
      {
        const Nesting running(m.depth);
        hook->fn();
      }
      settle();
    }
  }
  freeDeadHooks();
}

void Stage::freeDeadHooks(const Clip::Hook* only) {
  Impl& m = *impl_;
  // During a broadcast the flag stays set, so the call that ends the outermost broadcast does the
  // freeing.
  if (m.broadcasting > 0 || !m.deadHooks) return;
  m.deadHooks = false;
  // A short cut for a single dead hook, found by binary search. The flag is already cleared, so
  // `only` has to be the one dead hook: another would stay in its list until the flag is set
  // again.
  if (only) {
    // The lists stand in the order of hooking, which is the order of serials.
    auto& list = only->event == Event::enterFrame ? m.enterFrame : m.focusLost;
    const auto at = std::lower_bound(list.begin(), list.end(), only->serial,
                                     [](const std::shared_ptr<Clip::Hook>& hook,
                                        std::uint64_t serial) { return hook->serial < serial; });
    if (at != list.end() && at->get() == only) {
      // Taken out before the erase, so that whatever its captures release happens when the list is
      // whole again.
      const std::shared_ptr<Clip::Hook> dead = std::move(*at);
      list.erase(at);
      return;
    }
  }
  std::vector<std::shared_ptr<Clip::Hook>> dead;
  for (auto* list : {&m.enterFrame, &m.focusLost}) {
    // Stable, because the binary search above needs the survivors in the order of their serials.
    const auto keep = std::stable_partition(list->begin(), list->end(),
                                            [](const auto& hook) { return hook->live; });
    std::move(keep, list->end(), std::back_inserter(dead));
    list->erase(keep, list->end());
  }
  // `dead` goes last: the handlers' captures may hold clips.
}

// --- Stage: the tick -------------------------------------------------------------------

void Stage::tick() {
  settle();
  ++frameCount_;
  Impl& m = *impl_;
  // Taken before the timelines move: handlers hooked by clips that appear in the first step wait
  // for the next tick.
  const std::uint64_t olderThan = m.nextSerial;
  m.entered.clear();
  if (root_) {
    const ClipPtr root = root_;
    const Nesting running(m.depth);
    advance(*root);
  }
  // The walk ran nested, so clips it queued have waited. Those it also reached have had their
  // script noted in `entered`; the rest run theirs here.
  settle();
  broadcast(Event::enterFrame, olderThan);
  for (std::size_t i = 0; i < m.entered.size(); ++i) {
    const ClipPtr clip = m.entered[i].clip.lock();
    const int frame = m.entered[i].frame;
    const std::uint64_t move = m.entered[i].serial;
    // A handler or an earlier script may have moved or removed the clip. The frame number could
    // match again after a loop, so the move count is compared too.
    if (!clip || clip->frame_ != frame || clip->moves_ != move || !inTree(*clip)) continue;
    runScript(*clip, frame);
  }
  m.entered.clear();
}

// Step 1 for one clip and everything under it, in tree order. A clip made in
// this step stands on frame 1 and has its first-frame script run in step 3.
// Only frames with a script are noted for step 3: the others have nothing to
// run there. (Scripts are part of a clip's description, given before it plays.)
void Stage::advance(Clip& clip) {
  // Once per tick for each clip, even if changes to the tree make the walk meet it again.
  if (clip.advancedIn_ == frameCount_) return;
  clip.advancedIn_ = frameCount_;
  Impl& m = *impl_;
  // A new clip spends its first tick on frame 1 instead of stepping to frame 2. The serial 0 noted
  // below matches a clip that has not moved.
  if (clip.firstDue_) {
    clip.setFirstDue(false);
    if (clip.frame_ == 1 && clip.moves_ == 0 && clip.hasScript(1)) {
      m.entered.push_back({clip.weak_from_this(), 1, 0});
    }
  } else if (clip.playing_ && clip.frames_ > 1) {
    // Wraps from the last frame to 1: of 3 frames, 2 gives 2 % 3 + 1 = 3, and 3 gives 3 % 3 + 1 =
    // 1.
    clip.frame_ = clip.frame_ % clip.frames_ + 1;
    const std::uint64_t move = ++clip.moves_;
    if (clip.hasScript(clip.frame_))
      m.entered.push_back({clip.weak_from_this(), clip.frame_, move});
    clip.syncPlaced();
  }
  for (std::size_t i = 0; i < clip.children_.size(); ++i) {
    // Where nothing moves and no code is due, all the way down, the walk has
    // nothing to do.
    if (!clip.children_[i]->needsAdvance()) continue;
    const ClipPtr child = clip.children_[i];
    advance(*child);
  }
}

// --- Stage: the pointer ------------------------------------------------------------------

void Stage::press(Point at) {
  settle();
  if (!impl_->pressed.expired()) endPress();  // a second finger ends the first press
  pointer_ = at;
  Clip* target = pressTarget(at);
  if (!target) return;
  const ClipPtr hold = target->self();
  // Noted before the handlers run and held weakly, so a press never keeps its clip alive. The
  // release goes to this clip wherever the pointer is by then.
  impl_->pressed = hold;
  deliver(*target, Event::press);
}

void Stage::move(Point at) { pointer_ = at; }

void Stage::release(Point at) {
  pointer_ = at;
  endPress();
}

void Stage::cancelPress() { endPress(); }

void Stage::endPress() {
  settle();
  const ClipPtr pressed = impl_->pressed.lock();
  // Cleared before the delivery, so a handler that ends the press again finds none and the release
  // is not delivered twice.
  impl_->pressed.reset();
  if (pressed) deliver(*pressed, Event::release);
}

void Stage::focusLost() {
  settle();
  // All hooks made so far are older than this serial; those hooked by the handlers wait for the
  // next loss of focus.
  broadcast(Event::focusLost, impl_->nextSerial);
}

Clip* Stage::pressTarget(Point at) const {
  if (!root_) return nullptr;
  // The range includes its left end but not its right, so a point beyond it is clamped to the
  // largest value just below `right`.
  const double left = -kBackdropMargin, right = kStageWidth + kBackdropMargin;
  if (at.x >= left && at.x < right) return hit(*root_, at);
  // Beyond the backdrops, on a wide screen: what covers their whole width
  // covers this too.
  return hit(*root_, {std::clamp(at.x, left, std::nextafter(right, left)), at.y}, true);
}

// `at` is in the parent's coordinates.
Clip* Stage::hit(const Clip& clip, Point at, bool across) {
  // Either flag closes the whole subtree to presses, not only the clip itself.
  if (!clip.visible || !clip.takesPresses) return nullptr;
  const Point local{(at.x - clip.x) / clip.scaleX, (at.y - clip.y) / clip.scaleY};
  // The clip rectangle limits the children only, as in drawOwn(); the clip's own area is tested
  // without it.
  if (clip.pressChildren && (!clip.clipRect || clip.clipRect->contains(local))) {
    // Backwards, because the last child is drawn on top.
    for (std::size_t i = clip.children_.size(); i-- > 0;) {
      if (Clip* target = hit(*clip.children_[i], local, across)) return target;
    }
  }
  // A clip that only blocks is returned as the target too. It may have no handler to run, but
  // nothing beneath it gets the press.
  const bool takes = !clip.press_.empty() || !clip.release_.empty() || clip.blocksPresses;
  const Rect area = clip.coverage();
  if (!takes || !area.contains(local)) return nullptr;
  if (across) {
    // A negative scale swaps the two sides, hence the min and max below.
    const double left = clip.toRoot({area.x, 0}).x, right = clip.toRoot({area.right(), 0}).x;
    if (std::min(left, right) > -kBackdropMargin ||
        std::max(left, right) < kStageWidth + kBackdropMargin) {
      return nullptr;
    }
  }
  return const_cast<Clip*>(&clip);
}

std::vector<Clip*> Stage::focusOrder() const {
  std::vector<Clip*> order;
  if (root_) collectFocus(*root_, order);
  return order;
}

void Stage::collectFocus(const Clip& clip, std::vector<Clip*>& into) {
  if (!clip.visible || !clip.takesPresses) return;
  // A clip that cannot take the focus is passed over, but its children are still visited. The
  // order is that of the tree, parents before children.
  if (clip.focusable && !clip.press_.empty()) into.push_back(const_cast<Clip*>(&clip));
  if (!clip.focusChildren || !clip.pressChildren) return;
  for (const ClipPtr& child : clip.children_) collectFocus(*child, into);
}

// --- Stage: drawing ------------------------------------------------------------------------

DrawList Stage::drawList(const Viewport& viewport, Canvas* measure) const {
  DrawList list(measure);
  // The viewport is centred, so the output is as wide as the scaled stage and two equal side
  // margins.
  build(list, viewport, 2 * viewport.offset.x + kStageWidth * viewport.scale, measure);
  return list;
}

void Stage::build(DrawList& list, const Viewport& viewport, double width, Canvas* measure) const {
  list.commands_.clear();
  list.clips_.clear();
  list.measure_ = measure;
  if (!root_) return;
  const ClipPtr pressed = impl_->pressed.lock();
  impl_->layerWalk.active = false;
  // Set only during the walk, so that a finished list keeps no pointer into the stage.
  list.depth_ = &impl_->layerWalk;
  draw(*root_, {viewport.offset.x, viewport.offset.y, viewport.scale, viewport.scale, 1}, list,
       pressed.get());
  list.depth_ = nullptr;
  // Last, because it puts the mirrored copies directly before their picture, and a depth layer may
  // still reorder commands until the walk is over.
  if (measure != nullptr) list.reachEdges(viewport, width, *measure);
}

void Stage::draw(const Clip& clip, const Transform& parent, DrawList& list, const Clip* pressed) {
  if (!clip.visible) return;
  Transform at{parent.x + clip.x * parent.scaleX, parent.y + clip.y * parent.scaleY,
               parent.scaleX * clip.scaleX, parent.scaleY * clip.scaleY, parent.alpha * clip.alpha};
  if (&clip == pressed && clip.pressLook) {
    // Pressed in: a little smaller about the middle of its area.
    const Rect area = clip.coverage();
    const Point middle{area.x + area.w / 2, area.y + area.h / 2};
    // Keeps the middle in place. With x = 10, scale 2 and the middle at 50, it shows at 110;
    // afterwards x = 16 and the scale is 1.88, and 16 + 94 is 110 again.
    at.x += middle.x * at.scaleX * (1 - kPressedScale);
    at.y += middle.y * at.scaleY * (1 - kPressedScale);
    at.scaleX *= kPressedScale;
    at.scaleY *= kPressedScale;
  }
  // Alpha multiplies down the tree, so nothing below could show either.
  if (!(at.alpha > 0)) return;
  DepthWalk* depth = list.depth_;
  if (depth == nullptr) {
    drawOwn(clip, at, list, pressed);
  } else if (!depth->active) {
    // Only the outermost depth layer starts a walk; one inside it is drawn as part of it.
    if (!clip.depthLayer) {
      drawOwn(clip, at, list, pressed);
      return;
    }
    depth->begin(list);
    drawOwn(clip, at, list, pressed);
    depth->finish(list);
  } else if (clip.standsAt && depth->role == DepthWalk::Role::plain) {
    // A standing clip and all it holds form one block, apart from lifted parts. Another standing
    // clip inside it does not match this branch and moves with it.
    depth->cut(list, DepthWalk::Role::standing, at.apply(*clip.standsAt).y, depth->standers++);
    drawOwn(clip, at, list, pressed);
    depth->cut(list, DepthWalk::Role::plain, 0, -1);
  } else if (clip.lifted && depth->role != DepthWalk::Role::lifted) {
    const DepthWalk::Role role = depth->role;
    const double ground = depth->ground;
    const int stander = depth->stander;
    // Lifted parts keep the foot line and number of the standing clip around them, so they sort
    // among themselves as their clips do. The copies above are needed because cut() overwrites the
    // walk's state.
    depth->cut(list, DepthWalk::Role::lifted, ground, stander);
    drawOwn(clip, at, list, pressed);
    depth->cut(list, role, ground, stander);
  } else {
    drawOwn(clip, at, list, pressed);
  }
}

void Stage::drawOwn(const Clip& clip, const Transform& at, DrawList& list, const Clip* pressed) {
  for (const auto& span : clip.arts_) {
    if (span.from > clip.frame_ || clip.frame_ > span.to) continue;
    const Art& art = span.art;
    list.image(art.picture, art.cell, at.apply(art.at), at.scaleX * art.scale,
               at.alpha * art.alpha);
  }
  clip.drawContent(list, at);
  if (clip.children_.empty()) return;
  if (clip.clipRect) {
    list.pushClip(mapRect(*clip.clipRect, at.x, at.y, at.scaleX, at.scaleY));
  }
  // Children come after the clip's own pictures and content and so lie over them.
  for (const ClipPtr& child : clip.children_) draw(*child, at, list, pressed);
  if (clip.clipRect) list.popClip();
}

// --- Depth layers --------------------------------------------------------------------------

namespace {

std::ptrdiff_t offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

}  // namespace

void DepthWalk::begin(const DrawList& list) {
  active = true;
  pieces.clear();
  standers = 0;
  role = Role::plain;
  ground = 0;
  stander = -1;
  open = list.commands_.size();
  openLimit = list.limit();
}

void DepthWalk::cut(const DrawList& list, Role next, double nextGround, int nextStander) {
  const std::size_t end = list.commands_.size();
  const std::optional<Rect> limit = list.limit();
  // An empty piece is not kept. The limits at both ends are noted because a piece that is moved
  // must be drawn under the clip it was recorded with.
  if (end > open) pieces.push_back(Piece{open, end, role, ground, stander, openLimit, limit});
  open = end;
  openLimit = limit;
  role = next;
  ground = nextGround;
  stander = nextStander;
}

void DepthWalk::setLimit(DrawList& list, const std::optional<Rect>& wanted,
                         std::optional<Rect>& limit) {
  // Writes nothing when the limit already holds. The command goes straight into the list; the
  // list's own clip stack is left alone.
  if (wanted.has_value() == limit.has_value() && (!wanted || *wanted == *limit)) return;
  DrawList::Command command;
  command.kind = wanted ? DrawList::Command::Kind::clip : DrawList::Command::Kind::unclip;
  if (wanted) command.rect = *wanted;
  list.commands_.push_back(std::move(command));
  limit = wanted;
}

void DepthWalk::put(DrawList& list, const Piece& piece, std::size_t from,
                    std::optional<Rect>& limit) {
  setLimit(list, piece.before, limit);
  // Piece indices count from the start of the list, while `held` starts at `from`: with from = 10,
  // the piece 14..17 is held[4] to held[6].
  list.commands_.insert(list.commands_.end(),
                        std::make_move_iterator(held.begin() + offset(piece.begin - from)),
                        std::make_move_iterator(held.begin() + offset(piece.end - from)));
  // The piece may contain clip commands of its own, so the limit now in force is the one noted at
  // its end.
  limit = piece.after;
}

// With plain P0, A standing at 200, plain P1, B standing at 150, lifted L and plain P2, the result
// is P0, B, A, L, P1, P2. P0 is never moved, since everything before the first standing or lifted
// piece stays where it is.
void DepthWalk::finish(DrawList& list) {
  cut(list, Role::plain, 0, -1);
  active = false;
  const auto moved = [](const Piece& p) { return p.role != Role::plain; };
  const auto first = std::find_if(pieces.begin(), pieces.end(), moved);
  if (first == pieces.end()) return;  // nothing stands or is lifted: tree order it is
  const std::optional<Rect> last = list.limit();
  const std::size_t from = first->begin;
  held.assign(std::make_move_iterator(list.commands_.begin() + offset(from)),
              std::make_move_iterator(list.commands_.end()));
  list.commands_.resize(from);
  std::optional<Rect> limit = first->before;

  // The plain pieces before the first standing clip, then the standing clips
  // by their foot lines, then what is lifted, then the rest.
  const auto firstIndex = static_cast<std::size_t>(first - pieces.begin());
  // Without a standing clip the anchor is the end of the pieces, so all the plain ones come before
  // the lifted ones.
  std::size_t anchor = firstIndex;
  while (anchor < pieces.size() && pieces[anchor].role != Role::standing) ++anchor;
  for (std::size_t i = firstIndex; i < anchor; ++i) {
    if (pieces[i].role == Role::plain) put(list, pieces[i], from, limit);
  }
  const auto gather = [this](Role wanted) {
    order.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].role == wanted) order.push_back(i);
    }
    // Lifted pieces of no standing clip after those of one; then by foot
    // line and tree order. Pieces of one clip keep their order.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
      const Piece& p = pieces[a];
      const Piece& q = pieces[b];
      if ((p.stander < 0) != (q.stander < 0)) return q.stander < 0;
      // A smaller foot line is drawn earlier and so lies behind. Equal lines fall back to tree
      // order.
      if (p.ground != q.ground) return p.ground < q.ground;
      return p.stander < q.stander;
    });
  };
  gather(Role::standing);
  for (const std::size_t i : order) put(list, pieces[i], from, limit);
  gather(Role::lifted);
  for (const std::size_t i : order) put(list, pieces[i], from, limit);
  setLimit(list, anchor < pieces.size() ? pieces[anchor].before : last, limit);
  for (std::size_t i = anchor; i < pieces.size(); ++i) {
    if (pieces[i].role == Role::plain) put(list, pieces[i], from, limit);
  }
  // The commands must end under the limit that the list's clip stack holds, or whatever is drawn
  // after the layer would get the wrong clip.
  setLimit(list, last, limit);
  held.clear();
}

bool Stage::render(Canvas& canvas, bool force) {
  DrawList& next = impl_->scratch;
  const Rect screen{0, 0, canvas.pixelWidth(), canvas.pixelHeight()};
  build(next, Viewport::fit(screen.w, screen.h), screen.w, &canvas);
  const bool unchanged = drawnOnce_ && next == lastDrawn_;
  if (!force && unchanged) return false;

  // On top of the last picture, only where the two differ or the canvas drew
  // roughly; otherwise whole.
  const bool onTop = drawnOnce_ && canvas.keepsPicture() && screen == lastScreen_;
  std::vector<Footprint> prints;
  // The whole screen, unless the last picture can be built upon.
  std::vector<Rect> changed{screen};
  if (onTop) {
    prints = footprints(next, canvas, screen);
    // A picture drawn whole may have left no prints behind; the differing size shows it, and they
    // are made now.
    if (lastPrints_.size() != lastDrawn_.commands().size()) {
      lastPrints_ = footprints(lastDrawn_, canvas, screen);
    }
    // An unchanged picture gets here only when forced, and then only the rough areas are drawn
    // again.
    changed =
        unchanged ? std::vector<Rect>{} : damage(lastDrawn_, lastPrints_, next, prints, screen);
    std::vector<Rect> rough = canvas.roughAreas();
    if (!rough.empty()) {
      for (Rect& r : rough) r = touched(r);
      changed.insert(changed.end(), rough.begin(), rough.end());
      // Merged again because rough areas may overlap the damage, and overlapping regions would be
      // drawn twice.
      changed = merged(std::move(changed), screen);
    }
  }
  const bool whole = changed.size() == 1 && changed.front() == screen;
  if (whole) {
    canvas.clear(kBackdrop);
    next.replay(canvas);
  } else if (!changed.empty()) {
    canvas.repaint(kBackdrop, changed);
    // Each region gets its own pass in drawing order, limited to the commands whose footprints
    // touch it.
    for (const Rect& region : changed) next.replay(canvas, region, prints);
  }
  if (!changed.empty()) canvas.present();
  // The new picture becomes the last one, and the old list's storage serves as scratch for the
  // next build.
  std::swap(lastDrawn_, next);
  lastPrints_ = std::move(prints);
  lastScreen_ = screen;
  drawnOnce_ = true;
  // True only when something was presented; a forced call with nothing to redraw gives false.
  return !changed.empty();
}

}  // namespace varnholt::stage
