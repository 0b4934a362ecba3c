// Level 2: one tower site between the castles; one lumber spot.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// Keys run in ascending frame order, and a facing applies to the leg that starts at its key, with
// y growing downward. From frame 25 to 136 the point moves by (-116.72, -52.91), left and up,
// hence northWest. Keys 288 and 290 share one point, so a new end point has to go into both.
constexpr Key kBlueKnightPath[] = {
    {1, {458.7, 274.53}},
    {2, {458.7, 274.53}, west},
    {25, {424.54, 275.66}, northWest},
    {136, {307.82, 222.75}, west},
    {180, {250.03, 212.48}, northWest},
    {288, {118.41, 143.62}},
    {290, {118.41, 143.62}},
};
constexpr Route kBlueKnight{
    "blueroute2_knight", RouteKind::knight, Side::blue, west, {kBlueKnightPath}};

constexpr Key kRedKnightPath[] = {
    {1, {82.16, 130.27}},          {2, {82.16, 130.27}, southEast},
    {137, {273.07, 220.16}, east}, {163, {304.26, 220.48}, southEast},
    {272, {427.24, 277.07}, east}, {295, {427.24, 277.07}, northEast},
};
constexpr Route kRedKnight{
    "redroute2_knight", RouteKind::knight, Side::red, southEast, {kRedKnightPath}};

constexpr Key kBlueArcher1Path[] = {
    {1, {268.65, 174.9}},   {2, {268.65, 174.9}, west}, {27, {234.76, 174.25}, northWest},
    {38, {225.23, 168.83}}, {40, {225.23, 168.83}},
};
constexpr Route kBlueArcher1{
    "blueroute2_archer1", RouteKind::archer, Side::blue, west, {kBlueArcher1Path}};

constexpr Key kRedArcher1Path[] = {
    {1, {270.02, 164.44}},  {2, {270.02, 164.44}, east}, {19, {295.13, 166.25}, southEast},
    {45, {320.21, 187.12}}, {47, {320.21, 187.12}},
};
constexpr Route kRedArcher1{
    "redroute2_archer1", RouteKind::archer, Side::red, east, {kRedArcher1Path}};

// The site holds its archers by address, so both routes must be declared above it and have static
// storage, or the constexpr initialiser won't compile.
constexpr TowerSite kSites[] = {
    {"newBlueTowerFunc", 1, {264.3, 99.5}, {317.8, 90.6}, &kBlueArcher1, &kRedArcher1},
};

constexpr LumberSpot kLumberSpots[] = {
    {{332.2, 289.8}, "treb2_1"},
};

constexpr Point kChopSpots[] = {{426, 380}, {527, 392}};
constexpr Key kWorkerPath[] = {
    {1, {462.95, 355.2}},           {2, {462.9, 355.2}},
    {3, {462.9, 355.2}, northWest}, {100, {345.29, 265.53}, southEast},
    {200, {462.95, 355.2}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}};
// Repeats the label's name and frame, then gives the turning key and the closing key of
// kWorkerPath. Retiming the path means changing these numbers and the 2 in kLabels together.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 100, 200}};
constexpr WorkerRoute kWorker{.name = "blueroute2_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {462.95, 355.2},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = std::nullopt};

}  // namespace

const Level& level2() {
  // Built at compile time as one static object, so every call returns the same reference and it
  // stays valid for the whole run.
  static constexpr Level level{.number = 2,
                               .controller = "units_level2_9",
                               .hubFrame = 3,
                               .background = "background_level2",
                               .towerHolder = "towerholder2_8",
                               .redCastle = {78.85, 159.75},
                               .redBar = {71.85, 62.6},
                               .blueCastle = {488.15, 272.15},
                               .blueBar = {521.8, 227.6},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
