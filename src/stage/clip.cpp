/*
 * Moves a clip along its timeline and keeps its children, area and handlers in step with it. A
 * jump to another frame goes through goTo, which first lets syncPlaced drop and make the placed
 * children and then has the stage run the frame's script. Children join through addChildAt or
 * syncPlaced and leave a living parent through detach; these also keep the count of busy children
 * that tells the stage which branches need a tick. Handlers of other clips can run in the middle
 * of these steps, so state is settled before a notification goes out, and clips are held by local
 * pointers meanwhile.
 */
#include "stage/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "stage/internal.h"
#include "stage/stage.h"

namespace varnholt::stage {
namespace {

// Checks against the frame count at the time of the call, so a constructor must call setFrameCount
// before it describes frames: a new clip has one frame, and a label on frame 2 would throw.
void checkFrames(const Clip& clip, int from, int to, const char* what) {
  if (from < 1 || to < from || to > clip.totalFrames()) {
    throw std::invalid_argument(std::string(what) + " on frames " + std::to_string(from) + ".." +
                                std::to_string(to) + " of '" + clip.name + "', which has " +
                                std::to_string(clip.totalFrames()));
  }
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Clip::Clip(Stage& stage) : stage_(stage) { ++stage_.liveClips_; }

// Children and hooks are shared and may outlive the clip. Their plain pointers back to it are
// cleared here so that none of them is left dangling.
Clip::~Clip() {
  for (const ClipPtr& child : children_) {
    if (child->parent_ == this) child->parent_ = nullptr;
  }
  int hooks = 0;
  for (auto* list : {&added_, &press_, &release_}) {
    for (const auto& hook : *list) {
      hook->live = false;
      hook->clip = nullptr;
      ++hooks;
    }
  }
  // Broadcast hooks hold their clip, so they are left here only for a clip
  // that never went through Stage::make.
  for (Hook* hook : broadcast_) {
    hook->live = false;
    hook->clip = nullptr;
    // The stage's list still contains this hook; the flag records that a dead one is waiting
    // there.
    stage_.impl_->deadHooks = true;
    ++hooks;
  }
  stage_.liveHooks_ -= hooks;
  --stage_.liveClips_;
}

// --- Timeline description ---------------------------------------------------

void Clip::setFrameCount(int frames) {
  // Taken before the change because needsAdvance() is worked out from the frame count: a playing
  // clip that grows from 1 frame to 2 becomes busy, and its parent has to hear of it.
  const bool before = needsAdvance();
  frames_ = std::max(1, frames);
  busyChanged(before);
  // The script list grows only when a script is given; it never reaches past the end.
  if (scripts_.size() > static_cast<std::size_t>(frames_)) {
    scripts_.resize(static_cast<std::size_t>(frames_));
  }
  frame_ = std::min(frame_, frames_);
}

// A name stands for one frame: giving it again moves the label instead of adding a second one.
void Clip::label(std::string labelName, int frame) {
  checkFrames(*this, frame, frame, "a label");
  for (auto& entry : labels_) {
    if (entry.first == labelName) {
      entry.second = frame;
      return;
    }
  }
  labels_.emplace_back(std::move(labelName), frame);
}

void Clip::script(int frame, std::function<void()> step) {
  checkFrames(*this, frame, frame, "a script");
  if (scripts_.size() < static_cast<std::size_t>(frames_)) {
    scripts_.resize(static_cast<std::size_t>(frames_));
  }
  // A frame has one script, and a later one replaces it. The script of frame 3 sits at index 2;
  // entries without a script stay empty functions, which hasScript tests for.
  scripts_[static_cast<std::size_t>(frame - 1)] = std::move(step);
}

void Clip::art(int from, int to, const Art& picture) {
  checkFrames(*this, from, to, "art");
  arts_.push_back({from, to, picture});
}

void Clip::placeRaw(int from, int to, std::function<ClipPtr()> make,
                    std::function<void(Clip*)> bind, std::vector<TweenKey> tween) {
  checkFrames(*this, from, to, "a placed child");
  // applyTween walks the keys in frame order, so they may be given in any order. Of two keys on
  // the same frame the one given later wins, which is why the sort must be stable.
  std::stable_sort(tween.begin(), tween.end(),
                   [](const TweenKey& a, const TweenKey& b) { return a.frame < b.frame; });
  // Allocated on its own so that its address stays put: syncPlaced keeps a reference to it while
  // it runs code that may place more children and make the list grow.
  auto placed = std::make_unique<Placed>();
  placed->from = from;
  placed->to = to;
  placed->make = std::move(make);
  placed->bind = std::move(bind);
  placed->tween = std::move(tween);
  placed_.push_back(std::move(placed));
  // Described after the clip was made: it comes at once if the clip stands in its span.
  if (made_) syncPlaced();
}

// --- Timeline control ---------------------------------------------------------

int Clip::totalFrames() const { return frames_; }

// Frames count from 1, so 0 is free to mean that the label is unknown.
int Clip::frameOf(std::string_view labelName) const {
  for (const auto& entry : labels_) {
    if (entry.first == labelName) return entry.second;
  }
  return 0;
}

void Clip::play() { setPlaying(true); }
void Clip::stop() { setPlaying(false); }
void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }

void Clip::gotoAndStop(std::string_view labelName) {
  const int frame = frameOf(labelName);
  if (frame == 0) {
    throw std::invalid_argument("no label '" + std::string(labelName) + "' on '" + name + "'");
  }
  goTo(frame, false);
}

void Clip::gotoAndPlay(std::string_view labelName) {
  const int frame = frameOf(labelName);
  if (frame == 0) {
    throw std::invalid_argument("no label '" + std::string(labelName) + "' on '" + name + "'");
  }
  goTo(frame, true);
}

void Clip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, frames_);
  // Set before the early return, so gotoAndStop on the current frame still stops the clip although
  // no script runs.
  setPlaying(play);
  if (frame == frame_) return;
  // The code run below may drop the last other hold on this clip. In a constructor there is no
  // shared pointer yet, and lock() then gives null where shared_from_this() would throw.
  const ClipPtr hold = weak_from_this().lock();
  frame_ = frame;
  // The frame number alone cannot show that the clip was sent elsewhere. If a child's handler
  // sends it from 5 to 7 and back to 5, the inner call has already run the script of frame 5; the
  // counter has moved on, so the outer call does not run it again.
  const std::uint64_t move = ++moves_;
  syncPlaced();
  // The placed children's code may have sent the clip on again.
  if (frame_ == frame && moves_ == move) stage_.runScript(*this, frame);
}

// Drops the placed children whose span the clip left, then makes those whose
// span it entered, then sets every tweened one for the frame.
void Clip::syncPlaced() {
  // Leaving comes before entering because two spans may share one member: dropping the old child
  // sets the member to null, which would wipe out the new child's pointer if it came second.
  // Indices are used since handlers may add to the list.
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    Placed& placed = *placed_[i];
    const bool inSpan = placed.from <= frame_ && frame_ <= placed.to;
    if (placed.inSpan && !inSpan) {
      placed.inSpan = false;
      if (placed.current) detach(*placed.current);
    }
  }
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    Placed& placed = *placed_[i];
    const bool inSpan = placed.from <= frame_ && frame_ <= placed.to;
    // A child that code removed in mid-span leaves inSpan set, so it is not made again until the
    // timeline has left the span and come back.
    if (placed.inSpan || !inSpan) continue;
    // Marked before the child is made: its added handlers may move this clip and enter syncPlaced
    // again, which would otherwise make a second child.
    placed.inSpan = true;
    const ClipPtr child = placed.make();
    if (!child) continue;
    if (!child->made_) stage_.created(child);
    if (child->parent_) child->parent_->detach(*child);
    // Just above the placed children declared before it.
    std::size_t at = 0;
    // Finds the highest place held by an earlier declared child that is still here. With children
    // [A, X], where A is placed first and X was added by code, the next placed child B gets index
    // 1, giving [A, B, X]. With no earlier one present it goes to the bottom.
    for (std::size_t j = 0; j < i; ++j) {
      const Clip* before = placed_[j]->current;
      if (!before) continue;
      const auto it = std::find_if(children_.begin(), children_.end(),
                                   [before](const ClipPtr& c) { return c.get() == before; });
      if (it != children_.end())
        at = std::max(at, static_cast<std::size_t>(it - children_.begin()) + 1);
    }
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
    child->parent_ = this;
    if (child->needsAdvance()) childBusy(true);
    child->placedChild_ = true;
    placed.current = child.get();
    placed.bind(child.get());
    if (!placed.tween.empty()) applyTween(placed);
    // Sent last, so the added handlers find the member pointing at the child and the tween's
    // values already set.
    stage_.deliver(*child, Event::added);
  }
  for (const auto& placed : placed_) {
    if (placed->current && !placed->tween.empty()) applyTween(*placed);
  }
}

// Needs a current child and at least one key. With keys x = 0 on frame 1 and x = 100 on frame 11,
// frame 6 gives t = 0.5 and x = 50. Before the first key its values hold, and after the last key
// the last ones do. Place, scale and alpha are all overwritten, so values that code sets on a
// tweened child last until the next sync.
void Clip::applyTween(const Placed& placed) const {
  const std::vector<TweenKey>& keys = placed.tween;
  Clip& child = *placed.current;
  std::size_t k = 0;
  while (k + 1 < keys.size() && keys[k + 1].frame <= frame_) ++k;
  const TweenKey& a = keys[k];
  const TweenKey& b = k + 1 < keys.size() ? keys[k + 1] : a;
  double t = 0;
  if (b.frame > a.frame && frame_ > a.frame) {
    t = static_cast<double>(frame_ - a.frame) / static_cast<double>(b.frame - a.frame);
  }
  child.x = lerp(a.x, b.x, t);
  child.y = lerp(a.y, b.y, t);
  child.scaleX = lerp(a.scaleX, b.scaleX, t);
  child.scaleY = lerp(a.scaleY, b.scaleY, t);
  child.alpha = lerp(a.alpha, b.alpha, t);
}

// --- Children -------------------------------------------------------------------

void Clip::setPlaying(bool playing) {
  const bool before = needsAdvance();
  playing_ = playing;
  busyChanged(before);
}

void Clip::setFirstDue(bool due) {
  const bool before = needsAdvance();
  firstDue_ = due;
  busyChanged(before);
}

// Passes news upwards only when the answer turned, since the parent counts busy children and a
// repeated report would put its count off.
void Clip::busyChanged(bool before) {
  const bool now = needsAdvance();
  if (now != before && parent_ != nullptr) parent_->childBusy(now);
}

// Climbs as far as something changes: a parent whose count goes from 1 to 2 was busy before and
// stays so, and its own parent hears nothing.
void Clip::childBusy(bool busy) {
  const bool before = needsAdvance();
  busyChildren_ += busy ? 1 : -1;
  busyChanged(before);
}

void Clip::addChild(const ClipPtr& child) { addChildAt(child, numChildren()); }

void Clip::addChildAt(const ClipPtr& child, int index) {
  if (!child) throw std::invalid_argument("addChild of no clip on '" + name + "'");
  // Starts at this clip itself, so both adding a clip to itself and closing a loop through an
  // ancestor are refused before anything is changed.
  for (const Clip* c = this; c; c = c->parent_) {
    if (c == child.get()) {
      throw std::invalid_argument("'" + child->name + "' cannot hold itself or an ancestor");
    }
  }
  const ClipPtr hold = child;
  const bool moving = child->parent_ == this;
  if (moving) {
    children_.erase(std::find(children_.begin(), children_.end(), child));
  } else if (child->parent_) {
    child->parent_->detach(*child);
  }
  // Clamped after the child was taken out. Moving A to the top of [A, B, C] asks for index 3, but
  // two children are left, so A goes in at 2, giving [B, C, A].
  const int at = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + at, child);
  child->parent_ = this;
  if (!moving && child->needsAdvance()) childBusy(true);
  // A child that just changes its position keeps its parent, so it is neither counted as busy
  // again nor told that it was added.
  if (!moving) stage_.deliver(*child, Event::added);
}

void Clip::removeChild(Clip& child) {
  if (child.parent_ == this) detach(child);
}

void Clip::removeChildAt(int index) { detach(childAt(index)); }

Clip& Clip::childAt(int index) const {
  if (index < 0 || index >= numChildren()) {
    throw std::out_of_range("child " + std::to_string(index) + " of '" + name + "', which has " +
                            std::to_string(numChildren()));
  }
  return *children_[static_cast<std::size_t>(index)];
}

// Climbs from the child's parent, so a clip does not contain itself.
bool Clip::contains(const Clip& child) const {
  for (const Clip* c = child.parent_; c; c = c->parent_) {
    if (c == this) return true;
  }
  return false;
}

// Takes the child out and undoes what joining set up. A placed child also loses its tie to the
// timeline and its member becomes null, whether the span ended or code removed it; one that was
// moved to another parent is therefore no longer dropped at the end of the span. The caller must
// not rely on the reference afterwards unless it holds the clip.
void Clip::detach(Clip& child) {
  const auto it = std::find_if(children_.begin(), children_.end(),
                               [&child](const ClipPtr& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  // Held until the bookkeeping is done; the child may die when this returns.
  const ClipPtr hold = std::move(*it);
  children_.erase(it);
  if (child.needsAdvance()) childBusy(false);
  child.parent_ = nullptr;
  if (child.placedChild_) {
    child.placedChild_ = false;
    for (const auto& placed : placed_) {
      if (placed->current == &child) {
        placed->current = nullptr;
        placed->bind(nullptr);
      }
    }
  }
}

// --- Place ------------------------------------------------------------------------

Rect Clip::coverage() const {
  // An explicit box replaces the children's areas, even where they reach beyond it. The visible
  // flag and clipRect play no part, so hidden children count too.
  if (box) return *box;
  Rect all{};
  for (const ClipPtr& child : children_) {
    const Rect a = child->coverage();
    if (a.empty()) continue;
    all = all.united(mapRect(a, child->x, child->y, child->scaleX, child->scaleY));
  }
  return all;
}

Rect Clip::bounds() const {
  Rect a = coverage();
  if (a.empty()) return {};
  for (const Clip* c = this; c; c = c->parent_) a = mapRect(a, c->x, c->y, c->scaleX, c->scaleY);
  return a;
}

bool Clip::overlaps(const Clip& other) const { return boundsOverlap(bounds(), other.bounds()); }

// An empty area returns true without any climb, so callers must test for emptiness before they
// trust the answer. The transform of `space` itself is not applied; onToRoot begins with it.
bool Clip::boundsIn(const Clip* space, Rect& area) const {
  area = coverage();
  if (area.empty()) return true;
  const Clip* c = this;
  for (; c && c != space; c = c->parent_) area = mapRect(area, c->x, c->y, c->scaleX, c->scaleY);
  return c == space;
}

Rect Clip::onToRoot(Rect area, const Clip* space) {
  for (const Clip* c = space; c; c = c->parent_) {
    area = mapRect(area, c->x, c->y, c->scaleX, c->scaleY);
  }
  return area;
}

namespace {

// Coordinates that rounding cannot carry across a gap of kApart: finite and
// of a size that places on a stage have.
constexpr double kApart = 1;
constexpr double kLargest = 1e6;

// A value that is not a number fails these comparisons, so it counts as not plain and takes the
// full way to the root.
bool plain(const Rect& r) {
  return std::fabs(r.x) < kLargest && std::fabs(r.y) < kLargest && std::fabs(r.w) < kLargest &&
         std::fabs(r.h) < kLargest;
}

// A way up that only moves and scales moderately keeps a gap of kApart a gap.
bool plainWayUp(const Clip* space) {
  // The product is checked as well as the single steps: three nested scales of 0.2 are each
  // moderate but shrink a gap to 0.008 of its size. Within the limits a gap of 1 stays at least
  // 0.1 at the root.
  double scaleX = 1, scaleY = 1;
  for (const Clip* c = space; c; c = c->parent()) {
    const auto moderate = [](double scale) {
      return std::fabs(scale) >= 0.1 && std::fabs(scale) <= 10;
    };
    if (!moderate(c->scaleX) || !moderate(c->scaleY)) return false;
    if (!(std::fabs(c->x) < kLargest) || !(std::fabs(c->y) < kLargest)) return false;
    scaleX *= std::fabs(c->scaleX);
    scaleY *= std::fabs(c->scaleY);
  }
  return scaleX >= 0.1 && scaleY >= 0.1 && scaleX <= 10 && scaleY <= 10;
}

// One axis with a gap of more than kApart is enough. Areas that touch or nearly touch are not
// called apart and are compared at the root instead.
bool apart(const Rect& a, const Rect& b) {
  return a.x > b.right() + kApart || b.x > a.right() + kApart || a.y > b.bottom() + kApart ||
         b.y > a.bottom() + kApart;
}

}  // namespace

// Measures the probe once and keeps the result, so a probe holds good only as long as neither it
// nor the clips above it move, and `space` must outlive it. If the probe does not stand under
// `space`, boundsIn has already carried its area to the root.
OverlapProbe::OverlapProbe(const Clip& probe, const Clip& space) : space_(&space) {
  const bool under = probe.boundsIn(space_, local_);
  if (local_.empty()) return;  // an empty area overlaps nothing: root_ stays empty
  root_ = under ? Clip::onToRoot(local_, space_) : local_;
  shortcut_ = under && plain(local_) && plainWayUp(space_);
}

bool OverlapProbe::overlaps(const Clip& other) const {
  if (root_.empty()) return false;
  Rect area;
  const bool under = other.boundsIn(space_, area);
  if (area.empty()) return false;
  // The other clip does not stand under `space`, so its area is already in root coordinates.
  if (!under) return Clip::boundsOverlap(root_, area);
  // The shortcut can only say no; an overlap is always confirmed at the root, with the same steps
  // that bounds() takes.
  if (shortcut_ && plain(area) && apart(local_, area)) return false;
  return Clip::boundsOverlap(root_, Clip::onToRoot(area, space_));
}

// Applies the clip's own place first, then its ancestors'. With x = 100 and scaleX = 2 on a clip
// without a parent, local x 10 becomes 120.
Point Clip::toRoot(Point local) const {
  for (const Clip* c = this; c; c = c->parent_) {
    local = {c->x + local.x * c->scaleX, c->y + local.y * c->scaleY};
  }
  return local;
}

// Undoes toRoot from the outermost ancestor inwards: in the same example (120 - 100) / 2 gives 10
// again. It divides by the scales, so none on the way may be zero.
Point Clip::toLocal(Point root) const {
  if (parent_) root = parent_->toLocal(root);
  return {(root.x - x) / scaleX, (root.y - y) / scaleY};
}

// --- Handlers -------------------------------------------------------------------------

std::vector<std::shared_ptr<Clip::Hook>>& Clip::hooksFor(Event event) {
  switch (event) {
    case Event::added:
      return added_;
    case Event::press:
      return press_;
    default:
      return release_;
  }
}

const std::vector<std::shared_ptr<Clip::Hook>>& Clip::hooksFor(Event event) const {
  return const_cast<Clip*>(this)->hooksFor(event);
}

void Clip::hook(Event event, std::string_view handlerName, Handler handler) {
  if (!handler) throw std::invalid_argument("an empty handler '" + std::string(handlerName) + "'");
  // The first handler under a name stays; to replace it, unhook the name first.
  if (isHooked(event, handlerName)) return;
  auto hook = std::make_shared<Hook>();
  hook->event = event;
  hook->name = std::string(handlerName);
  hook->fn = std::move(handler);
  hook->serial = stage_.impl_->nextSerial++;
  hook->clip = this;
  ++stage_.liveHooks_;
  if (isBroadcast(event)) {
    // Empty while a constructor runs; Stage::make fills it in.
    hook->holder = weak_from_this().lock();
    // A plain pointer, since the stage's list owns the hook. It has to leave broadcast_ before the
    // hook is freed, as unhook does.
    broadcast_.push_back(hook.get());
    auto& list = event == Event::enterFrame ? stage_.impl_->enterFrame : stage_.impl_->focusLost;
    list.push_back(std::move(hook));
  } else {
    hooksFor(event).push_back(std::move(hook));
  }
}

void Clip::unhook(Event event, std::string_view handlerName) {
  Stage& stage = stage_;
  if (isBroadcast(event)) {
    const auto it = std::find_if(broadcast_.begin(), broadcast_.end(), [&](const Hook* h) {
      return h->event == event && h->name == handlerName;
    });
    if (it == broadcast_.end()) return;
    Hook* hook = *it;
    broadcast_.erase(it);
    hook->live = false;
    --stage.liveHooks_;
    // Must be read before the next line sets the flag, or it would be false every time.
    const bool alone = !stage.impl_->deadHooks;  // no other dead hook waits
    stage.impl_->deadHooks = true;
    // The hook may be the last thing that keeps this clip alive. Moving its hold into a local puts
    // off the clip's end until this function returns.
    const ClipPtr holder = std::move(hook->holder);
    stage.freeDeadHooks(alone ? hook : nullptr);
    return;  // `holder` may have been the last hold on this clip
  }
  auto& list = hooksFor(event);
  const auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Hook>& h) {
    return h->name == handlerName;
  });
  if (it == list.end()) return;
  const std::shared_ptr<Hook> hook = std::move(*it);
  list.erase(it);
  // Erasing it from the list is not enough: whoever still shares the hook can tell from this flag
  // that it must not run any more.
  hook->live = false;
  --stage.liveHooks_;
}

bool Clip::isHooked(Event event, std::string_view handlerName) const {
  if (isBroadcast(event)) {
    // Both broadcast events share this one list, so the event has to match as well as the name.
    return std::any_of(broadcast_.begin(), broadcast_.end(),
                       [&](const Hook* h) { return h->event == event && h->name == handlerName; });
  }
  const auto& list = hooksFor(event);
  return std::any_of(list.begin(), list.end(),
                     [&](const std::shared_ptr<Hook>& h) { return h->name == handlerName; });
}

// --- Look -------------------------------------------------------------------------------

std::vector<Art> Clip::artOf(int frame) const {
  std::vector<Art> shown;
  for (const ArtSpan& span : arts_) {
    if (span.from <= frame && frame <= span.to) shown.push_back(span.art);
  }
  return shown;
}

void Clip::drawContent(DrawList&, const Transform&) const {}

}  // namespace varnholt::stage
