// The stage runs the clip tree: it makes clips, delivers the frame tick and the
// pointer, keeps the order of handlers and scripts, and draws the tree.
//
// One game frame (tick), in this order:
//  1. every playing clip in the tree under the root moves one frame on (past
//     its last frame it goes on at frame 1); placed children come and go with
//     the frames;
//  2. the enterFrame handlers run, in the order in which they were hooked;
//  3. the scripts of the frames that step 1 entered run, in tree order, for
//     each clip that is still in the tree and stands on that frame, not having
//     been sent elsewhere meanwhile. Placed children that step 1 made run their
//     first-frame script here too.
// A clip made with make<T>() runs its first-frame script once the outermost
// piece of game code that is running (a handler, a script, a press) has
// returned: after its creator's code and its initialiser, before any press can
// reach it. Clips are made with make<T>() only, and the stage outlives them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "stage/clip.h"
#include "stage/damage.h"

namespace varnholt::stage {

// The size of the stage in stage units; wide screens show more of the
// backgrounds on the left and right.
inline constexpr double kStageWidth = 640;
inline constexpr double kStageHeight = 480;
// Backdrops, dimming layers and the tap areas that cover the screen run on
// this far past either side of the stage (1068 x 480 in all). On a screen
// wider still, the stage carries them on to its edges: a picture that covers
// all of that width is drawn again behind itself in each band beyond,
// mirrored about its edge; and a press beyond reaches what covers all of
// that width.
inline constexpr double kBackdropMargin = 214;

// How the stage lies on the device: stage point p shows at offset + p * scale.
struct Viewport {
  double scale = 1;
  Point offset{};
  static Viewport fit(double pixelWidth, double pixelHeight);
  Point toStage(Point device) const;
  Point toDevice(Point stagePoint) const;
};

// Where a clip stands in device pixels while it is drawn.
struct Transform {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  Point apply(Point p) const { return {x + p.x * scaleX, y + p.y * scaleY}; }
};

struct DepthWalk;

// One frame's picture as a list of drawing commands; two equal lists draw the
// same pixels, so an unchanged picture is not drawn again.
class DrawList {
 public:
  // `measure`, if any, is the canvas that text is measured on while the list
  // is built.
  explicit DrawList(Canvas* measure = nullptr) : measure_(measure) {}
  Canvas* measure() const { return measure_; }

  struct Command {
    enum class Kind { image, text, clip, unclip } kind{};
    Picture picture{};
    int cell = 0;
    Point at{};
    double scale = 1;
    double alpha = 1;
    Font font{};
    double size = 0;
    Color color{};
    std::string text;
    Rect rect{};
    bool operator==(const Command&) const = default;
  };

  void image(Picture picture, int cell, Point at, double scale, double alpha);
  void text(Font font, double size, Color color, std::string text, Point at);
  void pushClip(Rect deviceRect);
  void popClip();
  void replay(Canvas& canvas) const;
  // Draws only what touches `region` (whole device pixels), limited to it;
  // `prints` are the list's footprints.
  void replay(Canvas& canvas, const Rect& region, const std::vector<Footprint>& prints) const;
  // Carries the backdrops on to the edges of a screen `width` wide, as the
  // stage's constants say; `canvas` places the cells.
  void reachEdges(const Viewport& viewport, double width, Canvas& canvas);
  const std::vector<Command>& commands() const { return commands_; }
  bool operator==(const DrawList& other) const { return commands_ == other.commands_; }

 private:
  friend class Stage;
  friend struct DepthWalk;
  // The limit in force, if any.
  std::optional<Rect> limit() const {
    return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back());
  }
  std::vector<Command> commands_;
  std::vector<Rect> clips_;  // the open limits, each within the one before
  Canvas* measure_ = nullptr;
  DepthWalk* depth_ = nullptr;  // while the stage builds the list
};

class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Makes a clip; its first-frame script is queued as the header says.
  template <class T, class... Args>
  std::shared_ptr<T> make(Args&&... args) {
    auto clip = std::make_shared<T>(*this, std::forward<Args>(args)...);
    created(clip);
    return clip;
  }

  // The root of the tree, at the stage's origin.
  void setRoot(const ClipPtr& root);
  Clip* root() const { return root_.get(); }

  // One game frame.
  void tick();
  // The pointer, in stage coordinates.
  void press(Point at);
  void move(Point at);
  void release(Point at);
  void cancelPress();  // a cancelled touch or a pointer that left the window
  Point pointer() const { return pointer_; }
  // The window lost the keyboard focus.
  void focusLost();
  // Runs game code from outside the tree (a device notification) under the
  // same rules as a handler.
  void run(const std::function<void()>& code);

  // The topmost clip that a press at this point would reach, if any.
  Clip* pressTarget(Point at) const;
  // Clips that take presses, in keyboard focus order: the visible clips with
  // press handlers in tree order, less those with focusable false, all
  // descendants of a clip with focusChildren false, and branches that take no
  // presses.
  std::vector<Clip*> focusOrder() const;

  // Builds this frame's picture; renders it only when it differs from the last
  // one drawn or `force` is set. On a canvas that keeps its picture, only the
  // damage (stage/damage.h) is drawn, with what the canvas drew roughly.
  // Returns whether it drew.
  // Pictures are scaled by the viewport's scale times the composed horizontal
  // scale of their clip times their art's scale; alpha multiplies down the tree.
  bool render(Canvas& canvas, bool force = false);
  DrawList drawList(const Viewport& viewport, Canvas* measure) const;

  // Accounting, for tests that look for leaks.
  int liveClips() const { return liveClips_; }
  int liveHooks() const { return liveHooks_; }
  long frameCount() const { return frameCount_; }

 private:
  friend class Clip;
  struct Impl;

  void created(const ClipPtr& clip);
  // Runs the queue of first-frame scripts unless game code is running.
  void settle();
  void flush();
  void advance(Clip& clip);
  void broadcast(Event event, std::uint64_t olderThan);
  void deliver(Clip& clip, Event event);
  void runScript(Clip& clip, int frame);
  void endPress();
  // Frees the hooks marked dead, unless a broadcast is under way. `only`, if
  // given, is the one dead hook there is: it is found by its serial.
  void freeDeadHooks(const Clip::Hook* only = nullptr);
  bool inTree(const Clip& clip) const;
  // With `across`, only a clip whose area spans the backdrops' whole width.
  static Clip* hit(const Clip& clip, Point at, bool across = false);
  static void collectFocus(const Clip& clip, std::vector<Clip*>& into);
  void build(DrawList& list, const Viewport& viewport, double width, Canvas* measure) const;
  static void draw(const Clip& clip, const Transform& parent, DrawList& list, const Clip* pressed);
  // The clip's art, content and children, where `at` places it.
  static void drawOwn(const Clip& clip, const Transform& at, DrawList& list, const Clip* pressed);

  std::unique_ptr<Impl> impl_;
  ClipPtr root_;
  Point pointer_{};
  int liveClips_ = 0;
  int liveHooks_ = 0;
  long frameCount_ = 0;
  DrawList lastDrawn_;
  bool drawnOnce_ = false;
  Rect lastScreen_{};
  std::vector<Footprint> lastPrints_;  // of lastDrawn_, once worked out
};

}  // namespace varnholt::stage
