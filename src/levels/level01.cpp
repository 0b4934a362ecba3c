// Level 1: two castles and no tower site; one lumber spot.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

constexpr Key kBlueKnightPath[] = {
    {1, {119.78, 233.54}},         {2, {119.78, 233.54}, southEast},
    {19, {135.07, 249.36}, east},  {38, {161.62, 247.95}, northEast},
    {223, {381.48, 137.57}, east}, {254, {422.18, 127.12}},
    {256, {422.18, 127.12}},
};
constexpr Route kBlueKnight{
    "blueroute1_knight", RouteKind::knight, Side::blue, southEast, {kBlueKnightPath}};

// This end is tight at the other extreme: with the scatter's full 10 pixels the body's left edge
// is 137.7 + 22 + 10 = 169.7, just inside the blue castle's right edge at 98.4 + 72 = 170.4.
constexpr Key kRedKnightPath[] = {
    {1, {457.77, 123.36}},         {2, {457.77, 123.36}, west}, {56, {376.39, 138.04}, southWest},
    {256, {149.62, 252.56}, west}, {265, {137.7, 251.06}},      {267, {137.7, 251.06}},
};
constexpr Route kRedKnight{
    "redroute1_knight", RouteKind::knight, Side::red, northWest, {kRedKnightPath}};

constexpr LumberSpot kLumberSpots[] = {
    {{223.15, 210}, "treb1_1"},
};

constexpr Point kChopSpots[] = {{158, 350.95}, {261, 344}};
// The path goes out to the pile and back to its start. At key 75 the body's top is 237.01 + 26 =
// 263.01, barely above the pile's bottom at 210 + 54 = 264.
constexpr Key kWorkerPath[] = {
    {1, {224.25, 308}},       {2, {224.2, 308}},
    {3, {224.2, 308}, north}, {75, {232.59, 237.01}, south},
    {150, {224.25, 308}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}};
// The numbers 2, 75 and 150 repeat the label's frame and the path's turning and last keys, so
// change them together.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 75, 150}};
constexpr WorkerRoute kWorker{.name = "blueroute1_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {224.25, 308},
                              .entryFacing = north,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = std::nullopt};

}  // namespace

const Level& level1() {
  // Being static, the level and the tables it points to last for the whole run, so callers may
  // keep the reference.
  static constexpr Level level{.number = 1,
                               .controller = "units_level1_6",
                               .hubFrame = 2,
                               .background = "background_level1",
                               .towerHolder = "",
                               .redCastle = {482.8, 137},
                               .redBar = {496.8, 57.6},
                               .blueCastle = {98.4, 271},
                               .blueBar = {103, 202.6},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = {},
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
