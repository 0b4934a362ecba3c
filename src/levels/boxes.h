// The boxes of the clips that the paths are fitted to, each from its clip's
// own position, and the scatter a spawned unit lands with. A path that is
// good for these boxes makes a game: knights reach castles with their body,
// archers with their reach, and the worker touches its pickups. Change one
// and the paths' test tells which roads no longer fit.
#pragma once

#include "platform/geometry.h"

namespace varnholt::levels {

// A box from the left, top, right and bottom edges.
constexpr Rect edges(double left, double top, double right, double bottom) {
  return {left, top, right - left, bottom - top};
}

// A box placed at a clip's position.
constexpr Rect placed(const Rect& box, Point at) {
  return {box.x + at.x, box.y + at.y, box.w, box.h};
}

constexpr Rect grown(const Rect& box, double by) {
  return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by};
}

namespace boxes {

// Every unit body, and the point where it stands on the ground.
inline constexpr Rect kBody = edges(22, 26, 48, 52);
inline constexpr Point kFeet{35, 52};
// An archer's reach, from its body: it outreaches a castle's.
inline constexpr Rect kArcherRange = edges(-85, -63, 155, 141);
inline constexpr Rect kCastle = edges(-12, -30, 72, 32);
inline constexpr Rect kCastleRange = edges(-50, -67, 110, 69);
inline constexpr Rect kTower = edges(52, 50, 104, 112);
inline constexpr Rect kTowerRange = edges(-2, 13, 158, 149);
// A lumber pile from its position; a trebuchet's stands at the same place.
inline constexpr Rect kPickup = edges(19, 26, 51, 54);

}  // namespace boxes

// Where a castle or a tower spawns a unit's route clip: a whole number of
// pixels within these bounds, both included.
struct SpawnScatter {
  int minX = 1;
  int maxX = 10;
  int minY = -10;
  int maxY = 1;
};
inline constexpr SpawnScatter kSpawnScatter;

}  // namespace varnholt::levels
