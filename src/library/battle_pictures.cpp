#include "library/battle_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varnholt::library {
namespace {

// battleTowers: 0 blue, 1 red, 2 the ruin, then four building stages for
// blue and four for red.
constexpr int kTowerRuin = 2;
constexpr int kTowerBuildingFirst = 3;

constexpr double kPi = 3.14159265358979323846;

// How much the field's depth shrinks on the screen: a circle on the ground
// shows half as high as it is wide (the throw's model is drawn so).
constexpr double kGroundSlant = 0.5;

// Where the stone leaves the sling, as the throw's model puts it (the source
// battleThrow.py prints these), in the order of Facing.
constexpr std::array<Point, kFacingCount> kReleasePoints{{
    {0, -93.09},
    {9.24, -91.17},
    {13.07, -86.55},
    {9.24, -81.93},
    {0, -80.01},
    {-9.24, -81.93},
    {-13.07, -86.55},
    {-9.24, -91.17},
}};

// The eighths of a turn counted counter-clockwise from east, and the facing
// that each shows.
constexpr std::array<Facing, kFacingCount> kFacingByEighth{
    Facing::east, Facing::northEast, Facing::north, Facing::northWest,
    Facing::west, Facing::southWest, Facing::south, Facing::southEast};
constexpr std::array<Heading, 4> kHeadingByQuarter{Heading::east, Heading::north, Heading::west,
                                                   Heading::south};

// The nearest of `parts` equal slices of a turn to the direction (x, y), with
// y pointing up; slice 0 is centred on east.
int nearestSlice(double x, double y, int parts) {
  if (x == 0 && y == 0) return 0;
  const double turn = std::atan2(y, x) / (2 * kPi) * parts;
  const int slice = static_cast<int>(std::lround(turn));
  return ((slice % parts) + parts) % parts;
}

int wrap(int frame, int count) { return ((frame % count) + count) % count; }

}  // namespace

PictureCell castleCell(Side side) { return {Picture::battleCastles, side == Side::blue ? 0 : 1}; }

PictureCell towerCell(Side side) { return {Picture::battleTowers, side == Side::blue ? 0 : 1}; }

PictureCell ruinCell() { return {Picture::battleTowers, kTowerRuin}; }

PictureCell towerBuildingCell(Side side, int stage, int reach) {
  const int held = std::clamp(stage, 1, kTowerBuildStages);
  const int step = std::clamp(reach, 0, kScaffoldReaches - 1);
  const int first = kTowerBuildingFirst + step * 2 * kTowerBuildStages +
                    (side == Side::blue ? 0 : kTowerBuildStages);
  return {Picture::battleTowers, first + held - 1};
}

// The scaffolding's flag tops out this far over the anchor, and each reach
// adds a step; the bar should rest this far over the flag.
constexpr double kScaffoldTop = 77.5;
constexpr double kScaffoldStep = 8;
constexpr double kScaffoldAir = 3;

int scaffoldReachFor(double rise) {
  const double steps = (rise - kScaffoldAir - kScaffoldTop) / kScaffoldStep;
  return std::clamp(static_cast<int>(std::lround(steps)), 0, kScaffoldReaches - 1);
}

int buildStageAt(int percent) {
  return std::clamp(percent * kTowerBuildStages / 100 + 1, 1, kTowerBuildStages);
}

Picture barPicture(Bar bar) {
  switch (bar) {
    case Bar::healthBlue:
      return Picture::battleBarBlue;
    case Bar::healthRed:
      return Picture::battleBarRed;
    case Bar::production:
      return Picture::battleGauge;
    case Bar::build:
      return Picture::battleBuildBar;
    case Bar::unitBlue:
      return Picture::battleUnitBarBlue;
    case Bar::unitRed:
      return Picture::battleUnitBarRed;
    case Bar::work:
      return Picture::battleWorkBar;
  }
  return Picture::battleBarBlue;
}

PictureCell barCell(Bar bar, int percent) {
  const int held = std::clamp(percent, 0, 100);
  return {barPicture(bar), held == 0 ? kBarEmptyCell : held - 1};
}

Bar healthBar(Side side) { return side == Side::blue ? Bar::healthBlue : Bar::healthRed; }

PictureCell castlePlateCell(Side side) { return {barPicture(healthBar(side)), kBarEmptyCell + 1}; }

PictureCell pileCell(int frame) { return {Picture::battlePile, wrap(frame, kPileFrames)}; }

PictureCell trebuchetCell(TrebuchetState state) {
  return {Picture::battleTrebuchet, static_cast<int>(state)};
}

PictureCell throwCell(Facing facing, int pose) {
  return {Picture::battleThrow,
          static_cast<int>(facing) * kThrowPoses + std::clamp(pose, 0, kThrowPoses - 1)};
}

Point throwRelease(Facing facing) { return kReleasePoints[static_cast<std::size_t>(facing)]; }

Facing facingToward(double dx, double dy) {
  return kFacingByEighth[static_cast<std::size_t>(
      nearestSlice(dx, -dy / kGroundSlant, kFacingCount))];
}

PictureCell stoneCell(int frame) { return {Picture::battleShots, wrap(frame, kStoneFrames)}; }

PictureCell hitCell(int frame) {
  return {Picture::battleShots, kStoneFrames + std::clamp(frame, 0, kHitFrames - 1)};
}

PictureCell arrowCell(Heading heading) {
  return {Picture::battleShots, kStoneFrames + kHitFrames + static_cast<int>(heading)};
}

Heading headingToward(double dx, double dy) {
  return kHeadingByQuarter[static_cast<std::size_t>(nearestSlice(dx, -dy, 4))];
}

}  // namespace varnholt::library
