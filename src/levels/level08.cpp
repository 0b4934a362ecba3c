// Level 8: three tower sites; one lumber spot.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// From 2 to 145 the point moves (-185.13, -53.39), about 16 degrees above west, so it still counts
// as west. The next leg, (-46.49, -73.92), is steep enough for northWest.
constexpr Key kBlueKnightPath[] = {
    {1, {449.21, 290.01}},        {2, {449.21, 290.01}, west}, {145, {264.08, 236.62}, northWest},
    {223, {217.59, 162.7}, west}, {299, {85.03, 156.2}},       {301, {85.03, 156.2}},
};
constexpr Route kBlueKnight{
    "blueroute8_knight", RouteKind::knight, Side::blue, west, {kBlueKnightPath}};

constexpr Key kRedKnightPath[] = {
    {1, {85.12, 159.61}},           {2, {85.12, 159.61}, east},    {56, {181.59, 155.8}, southEast},
    {116, {234.17, 177.79}, south}, {154, {259.34, 239.17}, east}, {272, {445.12, 282.9}},
    {274, {445.12, 282.9}},
};
constexpr Route kRedKnight{
    "redroute8_knight", RouteKind::knight, Side::red, east, {kRedKnightPath}};

// The point is the same in all three keys, so this archer stays put from the first frame.
constexpr Key kBlueArcher1Path[] = {
    {1, {137.6, 127.3}},
    {2, {137.6, 127.3}, west},
    {3, {137.6, 127.3}},
};
constexpr Route kBlueArcher1{
    "blueroute8_archer1", RouteKind::archer, Side::blue, west, {kBlueArcher1Path}};

// A long way round compared with kBlueArcher1Path: up to y 95.75, across to the right, then down
// to (338.16, 232.86) at frame 218. The key at 227 only turns the archer east after it has
// arrived.
constexpr Key kRedArcher1Path[] = {
    {1, {149.9, 127.96}},
    {2, {149.9, 127.96}, east},
    {16, {166.05, 129.37}, northEast},
    {45, {194.63, 100.52}, east},
    {96, {260.84, 95.75}, southEast},
    {147, {301.55, 131.37}, south},
    {188, {306.57, 203.03}, southEast},
    {218, {338.16, 232.86}},
    {227, {338.16, 232.86}, east},
};
constexpr Route kRedArcher1{
    "redroute8_archer1", RouteKind::archer, Side::red, south, {kRedArcher1Path}};

// The walk is over at frame 50. The archer faces north there for 39 frames, then turns west at 89
// without moving.
constexpr Key kBlueArcher2Path[] = {
    {1, {226.62, 306.26}},
    {2, {226.62, 306.26}, northWest},
    {50, {172.27, 248.26}, north},
    {89, {172.27, 248.26}, west},
};
constexpr Route kBlueArcher2{
    "blueroute8_archer2", RouteKind::archer, Side::blue, northWest, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {237.28, 270.02}},        {2, {237.28, 270.02}, northEast},
    {22, {262.14, 241.28}, east}, {54, {320.94, 248.2}, southEast},
    {68, {338.14, 263.37}},       {74, {338.14, 263.37}, east},
};
constexpr Route kRedArcher2{
    "redroute8_archer2", RouteKind::archer, Side::red, northEast, {kRedArcher2Path}};

// Frame 194 starts a short last leg of 9.32 units left in eight frames. Keys 202 and 204 then hold
// the end point and must be changed together.
constexpr Key kBlueArcher3Path[] = {
    {1, {375.39, 233.07}},         {2, {375.39, 233.07}, northWest},
    {26, {348.15, 206.76}, north}, {73, {350.86, 134.88}, northWest},
    {113, {304.79, 91.56}, west},  {157, {235.41, 90.39}, southWest},
    {194, {201.84, 126.59}, west}, {202, {192.52, 126.41}},
    {204, {192.52, 126.41}},
};
constexpr Route kBlueArcher3{
    "blueroute8_archer3", RouteKind::archer, Side::blue, northWest, {kBlueArcher3Path}};

// Stands still and makes one turn, southEast to east, at frame 20.
constexpr Key kRedArcher3Path[] = {
    {1, {386.2, 231.8}},
    {2, {386.2, 231.8}, southEast},
    {20, {386.2, 231.8}, east},
};
constexpr Route kRedArcher3{
    "redroute8_archer3", RouteKind::archer, Side::red, southEast, {kRedArcher3Path}};

// As the site numbers fall from 3 to 1, the archer constants rise from 1 to 3. The third row, for
// example, is site 1 with kBlueArcher3 and kRedArcher3.
constexpr TowerSite kSites[] = {
    {"newRedTowerFunc2", 3, {88.2, 57.3}, {143, 59}, &kBlueArcher1, &kRedArcher1},
    {"newRedTowerFunc", 2, {190.2, 250.6}, {245, 252.3}, &kBlueArcher2, &kRedArcher2},
    {"newBlueTowerFunc", 1, {372.2, 164.4}, {427, 166.2}, &kBlueArcher3, &kRedArcher3},
};

constexpr LumberSpot kLumberSpots[] = {
    {{332.15, 115.8}, "treb8_1"},
};

// Both spots lie to the right of the worker's start, 118 and 53 units beyond x 461.85, on the side
// away from the lumber spot.
constexpr Point kChopSpots[] = {{579.85, 342.15}, {514.85, 376.15}};
// Out and home take different corners: (399.39, 319.1) at frame 51 and (400.37, 334.36) at 259.
// The trip is also uneven in time, with 148 frames from key 3 to the turn at 151 and 149 back to
// the last key at 300, yet the homeward corner is reached only after 108 of them.
constexpr Key kWorkerPath[] = {
    {1, {461.85, 310.15}},
    {2, {461.9, 310.1}},
    {3, {461.9, 310.1}, west},
    {51, {399.39, 319.1}, northWest},
    {151, {301.93, 133.1}, southEast},
    {259, {400.37, 334.36}, east},
    {300, {461.85, 310.15}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}};
// The label, the turning key and the closing key are all plain frame numbers from kWorkerPath, and
// nothing here checks them against it. If key 151 moves to another frame, this row has to follow.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 151, 300}};
// routeStart equals the first and last keys of the path exactly, so a finished errand leaves the
// worker where the next one begins. Change all three together.
constexpr WorkerRoute kWorker{.name = "blueroute8_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {461.85, 310.15},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = std::nullopt};

}  // namespace

const Level& level8() {
  // The castle points match the knights' directions: red at x 45.7 and blue at 506.1, with the red
  // knight walking right and the blue knight left. Swapping the castles alone would leave each
  // knight starting at the enemy's side.
  static constexpr Level level{.number = 8,
                               .controller = "units_level8_20",
                               .hubFrame = 9,
                               .background = "background_level8",
                               .towerHolder = "towerholder8_19",
                               .redCastle = {45.7, 154.4},
                               .redBar = {35.9, 102.7},
                               .blueCastle = {506.1, 283.8},
                               .blueBar = {529.8, 224.6},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
