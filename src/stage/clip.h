// A clip is one object on the stage: a timeline of numbered frames with labels,
// scripts and pictures, a list of children, a place on its parent, and named
// handlers for the notifications it takes. Every object of the game is a clip
// or lives in one; game classes derive from Clip and describe their timeline in
// their constructor.
//
// Ownership: a clip lives while something holds it: its parent's child list, a
// handler hooked on a broadcast notification (enterFrame, focusLost), a record
// of the game, or the stage while it delivers a notification to it. Parents are
// never held by their children. So a handler may remove, empty or drop its own
// clip, or tear the whole tree down, and still return safely; and a body that a
// record still names stays readable after it left the tree. See
// docs/architecture.md.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/assets.h"
#include "platform/geometry.h"

namespace varnholt::stage {

class Stage;
class Clip;
using ClipPtr = std::shared_ptr<Clip>;

// The notifications a handler can be hooked to.
enum class Event {
  enterFrame,  // broadcast once per game frame, to every hooked handler
  focusLost,   // broadcast when the window loses the keyboard focus
  added,       // this clip was just added to a parent
  press,       // a press landed on this clip
  release,     // the press that this clip took has ended, wherever the pointer is
};

using Handler = std::function<void()>;

// A picture shown on some frames of a clip, in the clip's own coordinates.
struct Art {
  Picture picture{};
  int cell = 0;
  Point at{};  // where the cell's anchor stands
  double alpha = 1;
  double scale = 1;
};

// A key of a placed child's tween: from this frame on, the child moves linearly
// towards the next key's values.
struct TweenKey {
  int frame = 1;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  explicit Clip(Stage& stage);
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  Stage& stage() const { return stage_; }
  ClipPtr self() { return shared_from_this(); }

  // --- Timeline description (constructors) -------------------------------
  void setFrameCount(int frames);  // at least 1; a new clip has 1
  void label(std::string name, int frame);
  // The script runs whenever the clip enters the frame: by playing on (after
  // that frame's enterFrame handlers) or at once when code sends it there.
  void script(int frame, std::function<void()> step);
  // Shows the art on frames from..to.
  void art(int from, int to, const Art& art);
  // A child placed on frames from..to: created by `make` each time the
  // timeline enters that span from outside it, dropped when it leaves it. The
  // member points at the current instance, or is null while there is none.
  // Placed children keep their declared order below the children that code
  // adds; the tween keys, if any, are frames of this clip.
  // `make` returns a std::shared_ptr<T> (or of a class derived from T).
  template <class T, class Make>
  void place(T*& member, int from, int to, Make make, std::vector<TweenKey> tween = {}) {
    placeRaw(
        from, to, [make = std::move(make)]() -> ClipPtr { return std::shared_ptr<T>(make()); },
        [&member](Clip* c) { member = static_cast<T*>(c); }, std::move(tween));
  }

  // --- Timeline control ---------------------------------------------------
  int totalFrames() const;
  int currentFrame() const { return frame_; }
  bool isPlaying() const { return playing_; }
  int frameOf(std::string_view label) const;  // 0 when there is no such label
  void play();
  void stop();
  // Sending a clip to another frame runs that frame's script at once; sending
  // it to the frame it stands on runs nothing. Frame numbers are clamped to
  // 1..totalFrames; an unknown label throws std::invalid_argument.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(std::string_view label);

  // --- Children -------------------------------------------------------------
  // Adds on top; a child that is already here moves to the top. The child's
  // `added` handlers run before this returns.
  void addChild(const ClipPtr& child);
  // Adds at the given position in the drawing order (0 is the bottom).
  void addChildAt(const ClipPtr& child, int index);
  void removeChild(Clip& child);  // does nothing if it is not a child
  void removeChildAt(int index);
  int numChildren() const { return static_cast<int>(children_.size()); }
  Clip& childAt(int index) const;
  bool contains(const Clip& child) const;  // a child or a deeper descendant
  Clip* parent() const { return parent_; }

  // --- Place, look and input ------------------------------------------------
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;

  // The clip's own area in its coordinates: what presses and overlap tests see.
  // Without it the clip's area is the union of its children's areas.
  std::optional<Rect> box;

 private:
  Clip* parent_ = nullptr;  // beside the place and area: searches climb through all three

 public:
  // Drawing and presses of the children are limited to this rectangle.
  std::optional<Rect> clipRect;
  // Whether presses can reach this clip, and its children.
  bool takesPresses = true;
  bool pressChildren = true;
  // A window, popup or end screen: it takes every press in its area that no
  // child of it takes, so nothing beneath it sees the press.
  bool blocksPresses = false;
  // A button: drawn pressed in while it holds a press.
  bool pressLook = false;
  // Keyboard focus order: a clip that takes presses is in it unless taken out;
  // focusChildren false takes all its descendants out.
  bool focusable = true;
  bool focusChildren = true;
  std::string name;  // for messages and tests only; code reaches children by member

  // Depth. A depth layer draws the clips under it that stand on the ground
  // (`standsAt`: where their feet are, in their own coordinates) by their
  // foot line, further up the screen first and nearer over further, in tree
  // order where two stand level. They are drawn together, at the place of the
  // first of them in the tree's order; right after them comes what is
  // `lifted` under the layer (a unit's bar, an arrow): that of the standing
  // clips in their drawing order, then the rest in tree order, so that no
  // standing clip covers it. Only the drawing changes: the child order, and
  // with it presses and everything that reads the tree, stays as it is. A
  // layer within a layer is a part of the outer one; so is a standing clip
  // within a standing or lifted one, and a lifted clip within a lifted one.
  bool depthLayer = false;
  std::optional<Point> standsAt;
  bool lifted = false;

  // The area in root coordinates, and the overlap of two such areas. A search
  // that tests one clip against many takes its bounds once and compares them
  // with boundsOverlap, which is what overlaps does.
  Rect bounds() const;
  bool overlaps(const Clip& other) const;
  static bool boundsOverlap(const Rect& a, const Rect& b) {
    return !a.empty() && !b.empty() && a.overlaps(b);
  }
  Point toRoot(Point local) const;
  Point toLocal(Point root) const;

  // --- Handlers -----------------------------------------------------------------
  // Handlers of a clip run in the order of hooking. Hooking a name that is
  // hooked, or unhooking one that is not, does nothing. A handler hooked during
  // a delivery first runs at the next one; an unhooked one never runs again.
  void hook(Event event, std::string_view handlerName, Handler handler);
  void unhook(Event event, std::string_view handlerName);
  bool isHooked(Event event, std::string_view handlerName) const;

  // What the frame shows (for drawing and tests).
  std::vector<Art> artOf(int frame) const;
  const std::vector<ClipPtr>& children() const { return children_; }

 protected:
  // Drawn after the frame's art and before the children; text fields use it.
  virtual void drawContent(class DrawList& list, const struct Transform& at) const;

 private:
  friend class Stage;
  friend class DrawList;
  struct Placed;
  struct Hook;

  void placeRaw(int from, int to, std::function<ClipPtr()> make, std::function<void(Clip*)> bind,
                std::vector<TweenKey> tween);
  void goTo(int frame, bool play);
  void syncPlaced();
  void applyTween(const Placed& placed) const;
  void detach(Clip& child);
  // Whether the tick's walk has anything to do here: the timeline moves, the
  // first-frame script is due, or so for a clip somewhere below.
  bool selfBusy() const { return firstDue_ || (playing_ && frames_ > 1); }
  bool needsAdvance() const { return busyChildren_ > 0 || selfBusy(); }
  // Set what selfBusy() reads, and tell the parent if needsAdvance() turned.
  void setPlaying(bool playing);
  void setFirstDue(bool due);
  // Tells the parent when needsAdvance() turned, given what it was before.
  void busyChanged(bool before);
  void childBusy(bool busy);
  Rect coverage() const;  // the area in own coordinates; empty when there is none
  friend class OverlapProbe;
  // The area mapped from this clip up to `space`, not through it; whether
  // `space` was reached (if not, the area is at the root). Then on from
  // `space` to the root. Together they take the very steps bounds() takes.
  bool boundsIn(const Clip* space, Rect& area) const;
  static Rect onToRoot(Rect area, const Clip* space);
  std::vector<std::shared_ptr<Hook>>& hooksFor(Event event);
  const std::vector<std::shared_ptr<Hook>>& hooksFor(Event event) const;

  Stage& stage_;
  std::vector<ClipPtr> children_;
  int frames_ = 1;
  int frame_ = 1;
  bool playing_ = true;
  // What each tick's walk of the tree reads, kept beside the children.
  bool firstDue_ = false;    // the first-frame script has not had its turn yet
  int busyChildren_ = 0;     // children whose needsAdvance() holds
  long advancedIn_ = -1;     // the tick in which the timeline last moved on
  std::uint64_t moves_ = 0;  // counts frame changes, to tell a clip sent elsewhere
  std::vector<std::pair<std::string, int>> labels_;
  // Index frame - 1; empty until a script is given, then as long as the timeline.
  std::vector<std::function<void()>> scripts_;
  bool hasScript(int frame) const {
    const auto at = static_cast<std::size_t>(frame - 1);
    return at < scripts_.size() && scripts_[at];
  }
  struct ArtSpan {
    int from;
    int to;
    Art art;
  };
  std::vector<ArtSpan> arts_;
  std::vector<std::unique_ptr<Placed>> placed_;
  // Handlers that live on the clip; the broadcast ones belong to the stage's
  // lists, which hold the clip alive, and are only named here.
  std::vector<std::shared_ptr<Hook>> added_;
  std::vector<std::shared_ptr<Hook>> press_;
  std::vector<std::shared_ptr<Hook>> release_;
  std::vector<Hook*> broadcast_;
  bool placedChild_ = false;  // created by a parent's timeline
  bool made_ = false;         // went through Stage::make
};

// One clip's area tested against many others, with the answer overlaps()
// would give. The areas are first compared in the space of a common ancestor
// (`space`), where clips that are plainly apart are told at once; only the
// near ones are carried on to the root. Clips that do not stand under `space`
// are measured the whole way.
class OverlapProbe {
 public:
  OverlapProbe(const Clip& probe, const Clip& space);
  bool overlaps(const Clip& other) const;

 private:
  const Clip* space_;
  bool shortcut_ = false;  // the probe stands under `space`, whose way up is plain
  Rect local_{};           // the probe's area in `space`
  Rect root_{};            // and at the root
};

}  // namespace varnholt::stage
