// Where the battle's figures lie in their sheets: which cell shows a knight,
// an archer or the worker doing what, in which facing and pose, and which pose
// each frame of an animation shows. A figure's sheet holds its walk and its
// attack (the worker's attack is his chop; his sheet also holds his repair);
// the two death sheets hold the falls of each side's figures. Every cell stands
// on the middle of the feet. This is a table of the art and nothing more: the
// game decides what a unit does and when.
#pragma once

#include "library/assets.h"
#include "platform/geometry.h"

namespace varnholt::library {

enum class Figure { knightBlue, knightRed, archerBlue, archerRed, worker };
enum class Action { walk, attack, repair, death };
inline constexpr int kFigureCount = 5;

// Facings in the body clip's order (its frames 1 to 8 are facings 0 to 7) as
// seen on the screen with north up: south, south-west, west, north-west,
// north, north-east, east, south-east.
inline constexpr int kFacings = 8;

// Where the body clip (70 x 60, its hit box 22..48 x 26..52) places a cell's
// anchor, the middle of the feet.
inline constexpr Point kFigureAnchor{35, 52};

// Where a falling or lying figure stands for the depth of the battlefield:
// as far up the screen from its feet as its body reaches when it lies (most of
// a standing figure's height), so that a fallen body is drawn behind the
// living that stand on or beside it. Its picture keeps its anchor at the feet.
inline constexpr double kFallenBack = 44;
inline constexpr Point kFallenAnchor{kFigureAnchor.x, kFigureAnchor.y - kFallenBack};

// The walk is drawn for a unit that moves this many stage units a frame: at
// that pace the standing foot stays put on the ground.
inline constexpr double kWalkPace = 1.4;

// Frames of each animation at 24 a second. The walk and the repair loop; the
// attack is the attack loop (a swing shows its frames from the start frame to
// 35); a death plays once and its last pose lies still until the picture goes.
inline constexpr int kWalkFrames = 16;
inline constexpr int kAttackFrames = 36;
inline constexpr int kRepairFrames = 12;
inline constexpr int kDeathFrames = 60;

// How many poses an action has: 0 where the figure has no such action (only
// the worker repairs).
int poses(Figure figure, Action action);

// The facing whose pictures show `facing`: itself, for every action (each is
// drawn in all eight; the worker repairs turned the way he walked up to the
// trebuchet).
int drawnFacing(Action action, int facing);

// The sheet that holds an action's cells: the figure's own, or for a death its
// side's death sheet.
Picture picture(Figure figure, Action action = Action::walk);
Picture deathPicture(Figure figure);

// The cell of `picture(figure, action)` that shows the pose in the facing.
// `facing` is 0..7 and `pose` 0..poses(figure, action) - 1.
int cell(Figure figure, Action action, int facing, int pose);

// The pose that frame `frame` (1-based) of the action's animation shows: the
// walk and the repair two frames a pose; the attack slow in its wind-up and
// quick in its blow; a death ends on its last pose.
int poseAt(Figure figure, Action action, int frame);

// How many cells the table places in a sheet (0 for a picture that is no
// figure's), so that a sheet can be checked against it.
int cellCount(Picture picture);

}  // namespace varnholt::library
