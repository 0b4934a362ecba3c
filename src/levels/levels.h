// The ten battlefields as plain constant data: where the castles, bars, tower
// sites, lumber spots and chop spots stand, which route classes each level
// uses, and every route's path on its timeline.
//
// A path is the one home of a road. Units walk it, the background painter
// paints the road from it and the route overlay draws its arrows from it. All
// points lie in the controller's space, which the hub, the tower holder and
// the pickups share; a path places the body clip `movement` inside its route
// clip, so a knight or archer stands at its path's point plus its spawn
// offset. The game's behaviour lives elsewhere: nothing here changes.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace varnholt::levels {

// The body clip's facing frames, clockwise on the screen from south.
enum class Facing { south = 1, southWest, west, northWest, north, northEast, east, southEast };

// The body frame of a facing.
constexpr int bodyFrame(Facing f) { return static_cast<int>(f); }
// The unit step on the screen (y grows downwards) that a facing points along.
Point direction(Facing f);

enum class Side { blue, red };
enum class RouteKind { knight, archer, worker };

// A key of a path: where the body stands on a frame of its route's timeline,
// and the facing that the frame's script turns the body to, if it has one.
struct Key {
  constexpr Key(int f, Point p) : frame(f), at(p) {}
  constexpr Key(int f, Point p, Facing t) : frame(f), at(p), turn(t) {}

  int frame;
  Point at;
  std::optional<Facing> turn;
};

// A route clip's timeline: the body moves in a straight line from key to key,
// one frame a step. The first key is on frame 1 and the last on the
// timeline's final frame.
struct Path {
  std::span<const Key> keys;

  int frames() const { return keys.back().frame; }
  // Where the body stands on a frame; before frame 1 and after the last frame
  // it stands on the nearest end.
  Point at(int frame) const;
  // The facing that the script of exactly this frame sets.
  std::optional<Facing> script(int frame) const;
};

// A knight or archer route class: one per side and level for knights, one per
// side and tower site for archers.
struct Route {
  std::string_view name;
  RouteKind kind = RouteKind::knight;
  Side side = Side::blue;
  Facing spawnFacing = Facing::south;  // what the initialiser shows
  Path path;

  // The facing held on a frame walked from the spawn: the spawn facing, then
  // the last script on or before the frame.
  Facing facingAt(int frame) const;
};

// A named frame of the worker's timeline.
struct Label {
  std::string_view name;
  int frame = 0;
};

// One errand path of the worker: from its label frame out to its lumber
// spot, back from the turn-back frame, and ending on its end frame, whose
// script sends the timeline back to frame 1.
struct Errand {
  int spot = 1;  // the lumber spot it serves, 1 or 2
  std::string_view label;
  int labelFrame = 0;
  int turnBack = 0;
  int end = 0;
};

// A script that moves the timeline on from another frame: on `frame`, when
// the worker's errand label is `when`, play on from the label `to`.
struct Jump {
  int frame = 0;
  std::string_view when;
  std::string_view to;
};

// The worker route class of a level.
struct WorkerRoute {
  std::string_view name;
  std::span<const Point> chopSpots;
  Point routeStart;
  Facing entryFacing = Facing::northWest;  // shown on reaching the route start
  Path path;                               // frame 1 stands on the route start
  std::span<const Label> labels;
  std::span<const Errand> errands;  // in the order of their lumber spots
  std::optional<Jump> jump;
  // After a repair on lumber spot 2 the timeline plays on from this frame.
  std::optional<int> resumeAfterSpot2Repair;

  // The frame of a label, or 0 when the timeline has no such label.
  int labelFrame(std::string_view name) const;
  // The errand path that serves a lumber spot, or null.
  const Errand* errandTo(int spot) const;
  // The frames an errand path plays, in order, jumps taken.
  std::vector<int> playedFrames(const Errand& errand) const;
};

// A tower site, made by one of the tower holder's placing operations.
struct TowerSite {
  std::string_view placer;  // "newRedTowerFunc2", "newRedTowerFunc" or "newBlueTowerFunc"
  int costMult = 1;
  Point at;   // the tower inside the tower holder
  Point bar;  // its bars on the hub
  const Route* blueRoute = nullptr;
  const Route* redRoute = nullptr;
};

// A lumber spot: where its pile lies and which site clip holds its trebuchet;
// a trebuchet's hit box stands where the pile's would.
struct LumberSpot {
  Point pile;
  std::string_view trebuchetSite;
};

struct Level {
  int number = 0;
  std::string_view controller;  // the controller class, the hub frame's `units`
  int hubFrame = 0;
  std::string_view background;
  std::string_view towerHolder;  // empty on a level without tower sites
  Point redCastle;
  Point redBar;
  Point blueCastle;
  Point blueBar;
  const Route* redKnight = nullptr;
  const Route* blueKnight = nullptr;
  std::span<const TowerSite> sites;  // in the order the set-up places them
  std::span<const LumberSpot> lumberSpots;
  const WorkerRoute* worker = nullptr;

  Point castle(Side side) const { return side == Side::blue ? blueCastle : redCastle; }
  const Route& knight(Side side) const { return side == Side::blue ? *blueKnight : *redKnight; }
  // Every knight and archer route of the level: the knights, then each
  // site's blue and red archers.
  std::vector<const Route*> routes() const;
};

inline constexpr int kLevelCount = 10;

// The level of a number from 1 to 10.
const Level& level(int number);

}  // namespace varnholt::levels
