// Which cell of the battlefield's sheets shows what: the castles, the towers in
// every state, the bars at a percent, the log pile, the trebuchet and its throw
// at a facing and pose, the stone, its hit and the arrows. Only looks live
// here: the game decides the state, this table names the picture for it.
//
// Every cell is anchored where its thing stands on the ground (a bar, a stone
// and an arrow on their middle), so a clip places the cell's anchor on the
// point given below and the picture stands right. Each sheet's source in
// assets/pictures says how its cells are drawn.
#pragma once

#include "library/assets.h"
#include "platform/geometry.h"

namespace varnholt::library {

enum class Side { blue, red };

// One cell of one sheet.
struct PictureCell {
  Picture picture{};
  int cell = 0;
  bool operator==(const PictureCell&) const = default;
};

// --- Castles -------------------------------------------------------------------
// In a castle's clip the picture's anchor stands at kCastleAnchor; the clip's
// hit box is kCastleBox. The picture, about 106 x 110, covers the box and
// rises about 50 above it with its keep and flag.
inline constexpr Point kCastleAnchor{30, 22};
inline constexpr Rect kCastleBox{-12, -30, 84, 62};
PictureCell castleCell(Side side);
// The area a castle's picture covers, for a castle clip standing at `at`.
constexpr Rect castlePicture(Point at) { return {at.x - 23, at.y - 80, 106, 112}; }

// --- Towers --------------------------------------------------------------------
// In a tower's clip the picture's anchor stands at kTowerAnchor, the hit box is
// kTowerBox; the roof and flag rise about 28 above the box.
inline constexpr Point kTowerAnchor{78, 96};
inline constexpr Rect kTowerBox{52, 50, 52, 62};
inline constexpr int kTowerBuildStages = 4;
PictureCell towerCell(Side side);
// The area a tower's picture covers, for a tower clip standing at `at`.
constexpr Rect towerPicture(Point at) { return {at.x + 52, at.y + 22, 52, 90}; }
PictureCell ruinCell();
// A tower of `side` being built, stage 1 (first courses) to 4 (the roof being
// covered); stages outside that range show the nearest one. Its scaffolding
// stands as tall as the finished tower, or `reach` steps taller (0 to
// kScaffoldReaches - 1), so that it rises to a build bar hung higher.
PictureCell towerBuildingCell(Side side, int stage, int reach = 0);
inline constexpr int kScaffoldReaches = 3;
// The reach whose scaffolding ends just under a build bar whose foot is
// `rise` above the tower picture's anchor.
int scaffoldReachFor(double rise);
// The stage that shows a build `percent` done: each quarter of the work one.
int buildStageAt(int percent);

// --- Bars ------------------------------------------------------------------------
// Each bar is a sheet of 101 cells anchored on the middle of its trough: cell
// n - 1 shows n per cent, cell kBarEmptyCell the bar empty.
enum class Bar {
  healthBlue,  // a castle's or tower's health: a 52 x 7 trough, badge on the left
  healthRed,
  production,  // the production gauge below the health bar: 48 x 4
  build,       // a tower's build progress: 48 x 6, a hammer on the left
  unitBlue,    // a unit's health: 15 x 4, its side's tab on the left
  unitRed,
  work,  // the worker's chopping and mending: 15 x 3, a log on the left
};
inline constexpr int kBarEmptyCell = 100;
Picture barPicture(Bar bar);
// The cell of `bar` at `percent`, held to 0..100; 0 shows the empty bar.
PictureCell barCell(Bar bar, int percent);
Bar healthBar(Side side);
// The dark wooden plate under a castle's two bars, anchored like the castle's
// health cells: the cell after them in the same sheet.
PictureCell castlePlateCell(Side side);

// --- The log pile --------------------------------------------------------------
// A loop of kPileFrames cells: a glow that swells and a ring that ripples out.
inline constexpr int kPileFrames = 8;
PictureCell pileCell(int frame);  // any frame, taken round the loop

// --- The trebuchet --------------------------------------------------------------
// Its states at its spot (the log pile's spot) face east, like its throw's
// east facing; `ready` is the first pose of that throw.
enum class TrebuchetState { broken, repairing, halfBuilt, ready };
PictureCell trebuchetCell(TrebuchetState state);

// The eight facings, in the order of the throw's sheet. North is up the screen.
enum class Facing { south, southWest, west, northWest, north, northEast, east, southEast };
inline constexpr int kFacingCount = 8;
// A throw is kThrowPoses poses: the arm swings up and over and the stone
// leaves the sling on kThrowReleasePose, which shows the sling empty.
inline constexpr int kThrowPoses = 8;
inline constexpr int kThrowReleasePose = 4;
PictureCell throwCell(Facing facing, int pose);  // poses outside 0..7 are held to it
// Where the stone leaves the sling on the release pose, from the anchor.
Point throwRelease(Facing facing);
// The facing nearest to a direction on the screen (x right, y down). The
// field is seen at a slant that halves its depth, so a direction is unslanted
// before it is matched; no direction at all faces east.
Facing facingToward(double dx, double dy);

// --- Stones and arrows ----------------------------------------------------------
inline constexpr int kStoneFrames = 8;  // the stone in flight, an eighth turn a frame
inline constexpr int kHitFrames = 6;    // the burst where it lands, played once
PictureCell stoneCell(int frame);       // any frame, taken round the loop
PictureCell hitCell(int frame);         // frames outside 0..5 are held to it

// The arrow is drawn in four headings; the game shows the nearest.
enum class Heading { north, east, south, west };
PictureCell arrowCell(Heading heading);
// The heading nearest to a direction on the screen (x right, y down); no
// direction at all heads east.
Heading headingToward(double dx, double dy);

}  // namespace varnholt::library
