// Level 6: two tower sites and two lumber spots.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// The road climbs from the blue castle to y 90 by frame 164, then runs nearly level: the last leg
// covers 209.23 to the left but only 6.98 down, so it is west all the way to the stop at x 122.71.
constexpr Key kBlueKnightPath[] = {
    {1, {471, 215.2}},
    {2, {471, 215.2}, west},
    {39, {405.38, 219.5}, northWest},
    {85, {344.85, 181.95}, north},
    {164, {331.94, 90}, west},
    {318, {122.71, 96.98}},
    {320, {122.71, 96.98}},
};
constexpr Route kBlueKnight{
    "blueroute6_knight", RouteKind::knight, Side::blue, west, {kBlueKnightPath}};

// Travels the other way along roughly the same road as the blue knight: level to x 328.84 first,
// then down to the right. A change to the road has to be made in both paths.
constexpr Key kRedKnightPath[] = {
    {1, {93.6, 95.63}},
    {2, {93.6, 95.63}, east},
    {137, {328.84, 87.48}, south},
    {227, {346.83, 184.83}, southEast},
    {274, {405.13, 222.93}, east},
    {290, {426.21, 220}},
    {292, {426.21, 220}},
};
constexpr Route kRedKnight{
    "redroute6_knight", RouteKind::knight, Side::red, east, {kRedKnightPath}};

constexpr Key kBlueArcher1Path[] = {
    {1, {441.77, 93.75}},
    {2, {441.77, 93.75}, west},
    {29, {395.3, 89.01}, southWest},
    {52, {372.01, 108.78}, west},
    {82, {315.39, 115.35}, southWest},
    {129, {263.36, 156.92}, west},
    {160, {230.34, 156.27}},
    {162, {230.34, 156.27}},
};
constexpr Route kBlueArcher1{
    "blueroute6_archer1", RouteKind::archer, Side::blue, west, {kBlueArcher1Path}};

// Standing starts at frame 60, not at 78. Key 60 fixes the point without naming a facing, and keys
// 78, 160 and 201 then turn the archer south, southEast and east.
constexpr Key kRedArcher1Path[] = {
    {1, {447.33, 98.91}},         {2, {447.33, 98.91}, west},   {38, {393.72, 99.76}, southWest},
    {60, {368.5, 119.85}},        {78, {368.5, 119.85}, south}, {160, {368.5, 119.85}, southEast},
    {201, {368.5, 119.85}, east},
};
constexpr Route kRedArcher1{
    "redroute6_archer1", RouteKind::archer, Side::red, west, {kRedArcher1Path}};

// All seven keys share one point, so this path is purely a series of turns. The gaps between them,
// from 31 to 82 frames, are how long each facing lasts.
constexpr Key kBlueArcher2Path[] = {
    {1, {157.14, 238.7}},
    {2, {157.14, 238.7}, east},
    {58, {157.14, 238.7}, northEast},
    {89, {157.14, 238.7}, north},
    {171, {157.14, 238.7}, northWest},
    {206, {157.14, 238.7}, southWest},
    {274, {157.14, 238.7}, west},
};
constexpr Route kBlueArcher2{
    "blueroute6_archer2", RouteKind::archer, Side::blue, east, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {214.86, 268.44}},
    {2, {214.86, 268.44}, east},
    {82, {318.92, 283.17}},
    {84, {318.92, 283.17}},
};
constexpr Route kRedArcher2{
    "redroute6_archer2", RouteKind::archer, Side::red, east, {kRedArcher2Path}};

// The rows are listed from site number 2 down to 1, while the archer constants count upward with
// the rows. Thus kBlueArcher2 goes with site 1, and using the site number to pick the constant
// would swap the pairs.
constexpr TowerSite kSites[] = {
    {"newRedTowerFunc", 2, {395, 19.1}, {448.8, 53.6}, &kBlueArcher1, &kRedArcher1},
    {"newBlueTowerFunc", 1, {146, 195.2}, {200.8, 196.8}, &kBlueArcher2, &kRedArcher2},
};

// The order matters because errands refer to spots by position, counting from 1: errand 1 turns
// near the first point, errand 2 near the second.
constexpr LumberSpot kLumberSpots[] = {
    {{331.15, 252.8}, "treb6_1"},
    {{317.15, 104.8}, "treb6_2"},
};

constexpr Point kChopSpots[] = {{427.85, 253.55}, {448.85, 326.55}};
// No key lies between 100 and 702, and the two points differ by just 0.05, so the worker is at
// rest for that whole stretch. The second trip then has its own keys, 702 to 890, and turns at 795
// by the upper lumber spot.
constexpr Key kWorkerPath[] = {
    {1, {405.85, 297.15}},          {2, {405.9, 297.1}},
    {3, {405.9, 297.1}, northWest}, {50, {354.18, 244.52}, southEast},
    {100, {405.85, 297.15}},        {702, {405.9, 297.1}},
    {703, {405.9, 297.1}, north},   {795, {335.68, 118.84}, south},
    {890, {405.85, 297.15}},
};
// Each label marks the frame where a trip starts from rest, before the key that sets the walking
// direction: 2 comes before 3, and 702 before 703.
constexpr Label kLabels[] = {{"lumber1Start", 2}, {"lumber2Start", 702}};
// The two ranges, 2 to 100 and 702 to 890, don't overlap, so either trip can be retimed without
// touching the other as long as its frames stay inside its own range.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 50, 100}, {2, "lumber2Start", 702, 795, 890}};
constexpr WorkerRoute kWorker{.name = "blueroute6_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {405.85, 297.15},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = 870};

}  // namespace

const Level& level6() {
  static constexpr Level level{.number = 6,
                               .controller = "units_level6_16",
                               .hubFrame = 7,
                               .background = "background_level6",
                               .towerHolder = "towerholder6_15",
                               .redCastle = {83.8, 145},
                               .redBar = {76.8, 69.6},
                               .blueCastle = {486.1, 280.1},
                               .blueBar = {509.8, 210.7},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
