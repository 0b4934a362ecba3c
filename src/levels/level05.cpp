// Level 5: one tower site by the red road; one lumber spot.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// Facings go to the nearest of eight directions, so the limit is 22.5 degrees off an axis. From 40
// to 98 the move is (-61.43, -29.05), about 25 degrees above west, hence northWest. From 98 to 170
// it is (-42.29, -116.58), about 20 degrees off vertical, hence north.
constexpr Key kBlueKnightPath[] = {
    {1, {465.83, 300.77}},
    {2, {465.83, 300.77}, west},
    {40, {406.04, 293.12}, northWest},
    {98, {344.61, 264.07}, north},
    {170, {302.32, 147.49}, northWest},
    {203, {259.62, 110.74}, west},
    {304, {122.89, 102.63}},
    {306, {122.89, 102.63}},
};
constexpr Route kBlueKnight{
    "blueroute5_knight", RouteKind::knight, Side::blue, west, {kBlueKnightPath}};

constexpr Key kRedKnightPath[] = {
    {1, {98.47, 96.6}},
    {2, {98.47, 96.6}, east},
    {102, {254.14, 110.95}, southEast},
    {145, {299.14, 144.02}, south},
    {232, {341.32, 256.91}, southEast},
    {270, {376.98, 283.52}, east},
    {301, {417.64, 293.35}},
    {303, {417.64, 293.35}},
};
constexpr Route kRedKnight{
    "redroute5_knight", RouteKind::knight, Side::red, east, {kRedKnightPath}};

// One straight leg: 235.43 units left in 173 frames, about 1.36 per frame. Moving the end point
// without changing its frame changes this pace.
constexpr Key kBlueArcher1Path[] = {
    {1, {465.2, 85.92}},
    {2, {465.2, 85.92}, west},
    {175, {229.77, 82.56}},
    {177, {229.77, 82.56}},
};
constexpr Route kBlueArcher1{
    "blueroute5_archer1", RouteKind::archer, Side::blue, west, {kBlueArcher1Path}};

// The walk ends at frame 178, and the remaining keys turn the archer on the spot, southEast at 204
// and east at 226.
constexpr Key kRedArcher1Path[] = {
    {1, {479.6, 82.29}},    {2, {479.6, 82.29}, west},         {105, {345.76, 83.92}, south},
    {178, {349.9, 204.75}}, {204, {349.9, 204.75}, southEast}, {226, {349.9, 204.75}, east},
};
constexpr Route kRedArcher1{
    "redroute5_archer1", RouteKind::archer, Side::red, northWest, {kRedArcher1Path}};

constexpr TowerSite kSites[] = {
    {"newBlueTowerFunc", 1, {442, 76.2}, {489.8, 61.9}, &kBlueArcher1, &kRedArcher1},
};

constexpr LumberSpot kLumberSpots[] = {
    {{329.9, 197.45}, "treb5_1"},
};

constexpr Point kChopSpots[] = {{381, 322.2}, {280.05, 337.2}};
// The worker goes up and comes back down almost the same line: (-19.7, -93.56) on the way out and
// (19.65, 93.61) on the way home. The 0.05 between keys 1 and 2 is why the last key ends on
// routeStart and not on the point of key 2.
constexpr Key kWorkerPath[] = {
    {1, {324.85, 316.95}},        {2, {324.9, 316.9}},     {3, {324.9, 316.9}, north},
    {80, {305.2, 223.34}, south}, {160, {324.85, 316.95}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}};
// 80 is the turning key, about 25 units left of the lumber spot and 26 below it; 160 closes the
// trip.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 80, 160}};
// With a single lumber spot there is no second repair to resume from, so that member is empty, and
// no jump is set.
constexpr WorkerRoute kWorker{.name = "blueroute5_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {324.85, 316.95},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = std::nullopt};

}  // namespace

const Level& level5() {
  static constexpr Level level{.number = 5,
                               .controller = "units_level5_14",
                               .hubFrame = 6,
                               .background = "background_level5",
                               .towerHolder = "towerholder5_13",
                               .redCastle = {83.8, 145},
                               .redBar = {76.8, 69.6},
                               .blueCastle = {474.1, 365.1},
                               .blueBar = {497.8, 295.6},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
