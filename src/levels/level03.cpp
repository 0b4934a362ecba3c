// Level 3: two tower sites, one by each castle; one lumber spot.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// The blue castle stands on the left in this level, so the blue knight walks left to right. The x
// climbs from 81.7 to 426.71 and stops 60.99 short of the red castle's 487.7.
constexpr Key kBlueKnightPath[] = {
    {1, {81.7, 188.89}},          {2, {81.7, 188.89}, southEast},
    {82, {143.34, 318.66}, east}, {105, {184.69, 320.85}, northEast},
    {241, {329.4, 123.41}, east}, {297, {426.71, 97.18}},
    {299, {426.71, 97.18}},
};
constexpr Route kBlueKnight{
    "blueroute3_knight", RouteKind::knight, Side::blue, southEast, {kBlueKnightPath}};

// Key 188 repeats southWest because the road bends there without leaving that direction: before it
// the point drops 202.36 while moving 156.15 left, after it 8.9 while moving 13.53 left.
constexpr Key kRedKnightPath[] = {
    {1, {424.81, 103.86}},
    {2, {424.81, 103.86}, west},
    {46, {345.93, 110.98}, southWest},
    {188, {189.78, 313.34}, southWest},
    {197, {176.25, 322.24}, west},
    {216, {142.05, 321.67}, northWest},
    {298, {85.09, 185.51}},
    {300, {85.09, 185.51}},
};
constexpr Route kRedKnight{
    "redroute3_knight", RouteKind::knight, Side::red, west, {kRedKnightPath}};

// This archer doesn't walk. Its three keys share one point, and the path just holds east until
// frame 221, where kBlueArcher2Path ends as well.
constexpr Key kBlueArcher1Path[] = {
    {1, {366.3, 153.5}},
    {2, {366.3, 153.5}, east},
    {221, {366.3, 153.5}, east},
};
constexpr Route kBlueArcher1{
    "blueroute3_archer1", RouteKind::archer, Side::blue, east, {kBlueArcher1Path}};

// Walking ends at frame 119; the last two keys only turn the archer. Those turns, west at 202 and
// northWest at 242, have the same frames and facings as the last two keys of kRedArcher2Path.
constexpr Key kRedArcher1Path[] = {
    {1, {360.73, 165.52}},   {2, {360.73, 165.52}, west},   {46, {279.2, 147.05}, southWest},
    {119, {220.12, 189.34}}, {202, {220.12, 189.34}, west}, {242, {220.12, 189.34}, northWest},
};
constexpr Route kRedArcher1{
    "redroute3_archer1", RouteKind::archer, Side::red, west, {kRedArcher1Path}};

constexpr Key kBlueArcher2Path[] = {
    {1, {177.16, 195.4}},
    {2, {177.16, 195.4}, northEast},
    {199, {320.31, 74.86}},
    {221, {320.31, 74.86}, east},
};
constexpr Route kBlueArcher2{
    "blueroute3_archer2", RouteKind::archer, Side::blue, northEast, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {163.5, 250.8}},
    {2, {163.5, 250.8}, northWest},
    {202, {163.5, 250.8}, west},
    {242, {163.5, 250.8}, northWest},
};
constexpr Route kRedArcher2{
    "redroute3_archer2", RouteKind::archer, Side::red, northWest, {kRedArcher2Path}};

// The digit in an archer constant follows the row order, not the site number: kBlueArcher1 and
// kRedArcher1 belong to the first row, whose number is 2.
constexpr TowerSite kSites[] = {
    {"newRedTowerFunc", 2, {357.3, 123.5}, {405.8, 107.2}, &kBlueArcher1, &kRedArcher1},
    {"newBlueTowerFunc", 1, {132.3, 181.5}, {187.8, 170.6}, &kBlueArcher2, &kRedArcher2},
};

constexpr LumberSpot kLumberSpots[] = {
    {{313.15, 270.8}, "treb3_1"},
};

// The first spot has a negative x, 27 units left of the origin, so these coordinates can't be
// stored unsigned or clamped to zero.
constexpr Point kChopSpots[] = {{-27, 223.2}, {35, 289.2}};
constexpr Key kWorkerPath[] = {
    {1, {82, 265.2}},
    {2, {82, 265.2}},
    {3, {82, 265.2}, southEast},
    {65, {191.65, 335.4}, east},
    {110, {282.83, 312.27}, northEast},
    {120, {296.98, 296.79}, southWest},
    {131, {280.94, 312.85}, west},
    {180, {180.26, 328.55}, northWest},
    {240, {82, 265.2}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}};
// 120 is the key by the lumber spot, where the facing flips from northEast to southWest for the
// way home. 240 is the last key, back on routeStart.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 120, 240}};
constexpr WorkerRoute kWorker{.name = "blueroute3_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {82, 265.2},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = std::nullopt};

}  // namespace

const Level& level3() {
  // hubFrame is the level number plus one, here 4 for level 3.
  static constexpr Level level{.number = 3,
                               .controller = "units_level3_11",
                               .hubFrame = 4,
                               .background = "background_level3",
                               .towerHolder = "towerholder3_10",
                               .redCastle = {487.7, 136},
                               .redBar = {498.8, 60.6},
                               .blueCastle = {73.4, 182.15},
                               .blueBar = {76.85, 101.6},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
