// The stage's own bookkeeping, shared by clip.cpp and stage.cpp and by nothing
// else: hooks, placed children and the lists the stage keeps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/stage.h"

namespace varnholt::stage {

// The rectangle that `r` covers after scaling and then moving by (x, y).
inline Rect mapRect(const Rect& r, double x, double y, double scaleX, double scaleY) {
  const double x1 = x + r.x * scaleX, x2 = x + r.right() * scaleX;
  const double y1 = y + r.y * scaleY, y2 = y + r.bottom() * scaleY;
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) - std::min(x1, x2),
          std::max(y1, y2) - std::min(y1, y2)};
}

inline bool isBroadcast(Event event) {
  return event == Event::enterFrame || event == Event::focusLost;
}

// One hooked handler. `serial` orders all hooks of the stage; a delivery runs
// only the hooks older than itself. A hook that is unhooked is marked dead at
// once and freed later, so that a delivery in progress never sees a freed one.
struct Clip::Hook {
  Event event{};
  std::string name;
  Handler fn;
  std::uint64_t serial = 0;
  bool live = true;
  Clip* clip = nullptr;  // null once the clip is gone
  ClipPtr holder;        // broadcast hooks only: what keeps the clip alive
};

struct Clip::Placed {
  int from = 1;
  int to = 1;
  std::function<ClipPtr()> make;
  std::function<void(Clip*)> bind;
  std::vector<TweenKey> tween;
  Clip* current = nullptr;  // a child of the owner while set
  bool inSpan = false;      // whether the owner stood in from..to at the last sync
};

// What the walk of a depth layer (Clip::depthLayer) keeps while it draws: the
// layer's commands as pieces, each of them plain (in tree order), of one
// standing clip, or lifted; then the pieces are put in their drawing order.
struct DepthWalk {
  enum class Role { plain, standing, lifted };
  struct Piece {
    std::size_t begin = 0;  // the piece's commands in the list
    std::size_t end = 0;
    Role role = Role::plain;
    double ground = 0;           // the foot line, in device pixels, of its standing clip
    int stander = -1;            // which standing clip, in tree order; -1 for none
    std::optional<Rect> before;  // the limits in force at its start and end
    std::optional<Rect> after;
  };
  bool active = false;  // within a layer
  Role role = Role::plain;
  double ground = 0;
  int stander = -1;
  int standers = 0;
  std::size_t open = 0;  // where the piece being written starts
  std::optional<Rect> openLimit;
  std::vector<Piece> pieces;
  std::vector<std::size_t> order;
  std::vector<DrawList::Command> held;

  void begin(const DrawList& list);
  // Ends the piece being written, and opens one of the given kind.
  void cut(const DrawList& list, Role next, double nextGround, int nextStander);
  // Ends the walk and puts the layer's pieces in their drawing order.
  void finish(DrawList& list);

 private:
  void put(DrawList& list, const Piece& piece, std::size_t from, std::optional<Rect>& limit);
  static void setLimit(DrawList& list, const std::optional<Rect>& wanted,
                       std::optional<Rect>& limit);
};

struct Stage::Impl {
  // The broadcast lists, in the order of hooking. They own their hooks.
  std::vector<std::shared_ptr<Clip::Hook>> enterFrame;
  std::vector<std::shared_ptr<Clip::Hook>> focusLost;
  int broadcasting = 0;  // nesting of broadcast deliveries: no hook is freed meanwhile
  bool deadHooks = false;

  // New clips whose first-frame script is still due, in order of creation.
  std::vector<std::weak_ptr<Clip>> queue;
  bool flushing = false;

  // The frames that the timelines entered in this tick's first step, in tree order.
  struct Entered {
    std::weak_ptr<Clip> clip;
    int frame = 1;
    std::uint64_t serial = 0;
  };
  std::vector<Entered> entered;

  std::uint64_t nextSerial = 1;
  int depth = 0;  // nesting of running game code
  std::weak_ptr<Clip> pressed;
  DrawList scratch;
  DepthWalk layerWalk;
};

}  // namespace varnholt::stage
