// Level 9: three tower sites and two lumber spots.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// Keys 1 and 2 share a point, so the body stands still until frame 2, whose script turns it, and
// then walks in straight lines. Halfway along the next leg, on frame 59, Path::at takes t = 57 /
// 114 = 0.5 and gives {430.7, 163.865}. The last two keys also share a point and have no turn, so
// west from frame 211 is held to the end.
constexpr Key kBlueKnightPath[] = {
    {1, {521.85, 148.77}},          {2, {521.85, 148.77}, west},
    {116, {339.55, 178.96}, south}, {194, {313.72, 245.91}, southWest},
    {211, {301.2, 255.28}, west},   {338, {122.43, 249.84}},
    {340, {122.43, 249.84}},
};
constexpr Route kBlueKnight{
    "blueroute9_knight", RouteKind::knight, Side::blue, west, {kBlueKnightPath}};

constexpr Key kRedKnightPath[] = {
    {1, {125.57, 245.99}},          {2, {125.57, 245.99}, east}, {88, {293.58, 255.28}, northEast},
    {106, {309.11, 248.78}, north}, {187, {337, 180.4}, east},   {284, {514.89, 146.95}},
    {286, {514.89, 146.95}},
};
constexpr Route kRedKnight{
    "redroute9_knight", RouteKind::knight, Side::red, east, {kRedKnightPath}};

constexpr Key kBlueArcher1Path[] = {
    {1, {320.78, 289.24}},
    {2, {320.78, 289.24}, west},
    {73, {230.61, 283.36}},
    {75, {230.61, 283.36}},
};
constexpr Route kBlueArcher1{
    "blueroute9_archer1", RouteKind::archer, Side::blue, west, {kBlueArcher1Path}};

// From frame 42 the keys repeat one point: the archer has arrived and only turns. A facing hangs
// on a key, so each turn needs a key of its own; facingAt(100) is north, from the key on frame 76.
constexpr Key kRedArcher1Path[] = {
    {1, {353.08, 277.43}},         {2, {353.08, 277.43}, northWest},
    {21, {341.66, 263.43}, north}, {42, {344.63, 235.71}, northWest},
    {76, {344.63, 235.71}, north}, {109, {344.63, 235.71}, northEast},
    {124, {344.63, 235.71}, east}, {149, {344.63, 235.71}, southEast},
    {172, {344.63, 235.71}, east}, {213, {344.63, 235.71}, northEast},
};
constexpr Route kRedArcher1{
    "redroute9_archer1", RouteKind::archer, Side::red, northWest, {kRedArcher1Path}};

constexpr Key kBlueArcher2Path[] = {
    {1, {245.77, 162.72}},         {2, {245.77, 162.72}, southWest},  {16, {230.05, 176.57}},
    {18, {230.05, 176.57}, south}, {41, {230.05, 176.57}, southEast}, {64, {230.05, 176.57}, south},
    {84, {230.05, 176.57}, west},
};
constexpr Route kBlueArcher2{
    "blueroute9_archer2", RouteKind::archer, Side::blue, southWest, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {267.64, 173.47}},
    {2, {267.64, 173.47}, east},
    {40, {339.49, 180.55}},
    {67, {339.49, 180.55}, northEast},
};
constexpr Route kRedArcher2{
    "redroute9_archer2", RouteKind::archer, Side::red, east, {kRedArcher2Path}};

constexpr Key kBlueArcher3Path[] = {
    {1, {346.45, 93.6}},
    {2, {346.45, 93.6}, southWest},
    {13, {338.31, 101.59}, west},
    {34, {308.21, 105.96}, northWest},
    {54, {285.79, 84.56}, west},
    {75, {249.4, 86.62}, southWest},
    {99, {218.2, 114.66}, south},
    {122, {217.08, 151.66}, southEast},
    {143, {217.08, 151.66}, south},
    {163, {217.08, 151.66}, west},
};
constexpr Route kBlueArcher3{
    "blueroute9_archer3", RouteKind::archer, Side::blue, southWest, {kBlueArcher3Path}};

// This archer never leaves its first point. The key on frame 67 repeats the facing already held;
// what it adds is the timeline's length, as frames() reads the last key.
constexpr Key kRedArcher3Path[] = {
    {1, {393.78, 135.63}},
    {2, {393.78, 135.63}, northEast},
    {67, {393.78, 135.63}, northEast},
};
constexpr Route kRedArcher3{
    "redroute9_archer3", RouteKind::archer, Side::red, northEast, {kRedArcher3Path}};

// The initialisers go by position, blue route before red. Both have the same pointer type, so the
// compiler accepts them swapped.
constexpr TowerSite kSites[] = {
    {"newRedTowerFunc2", 3, {279.2, 261}, {334, 261.7}, &kBlueArcher1, &kRedArcher1},
    {"newRedTowerFunc", 2, {229.2, 135.4}, {284, 122.1}, &kBlueArcher2, &kRedArcher2},
    {"newBlueTowerFunc", 1, {334.2, 67.4}, {389, 54.1}, &kBlueArcher3, &kRedArcher3},
};

constexpr LumberSpot kLumberSpots[] = {
    {{329.15, 142.8}, "treb9_1"},
    {{240.15, 302.8}, "treb9_2"},
};

constexpr Point kChopSpots[] = {{592.85, 156.15}, {546.85, 220.15}};
// One timeline holds both errands: frames 2 to 200 and 702 to 1070. Between them the keys differ
// by only 0.05, so the body as good as stands still.
constexpr Key kWorkerPath[] = {
    {1, {499.85, 195.15}},
    {2, {499.9, 195.2}},
    {3, {499.9, 195.2}, west},
    {67, {394.56, 221.19}, northWest},
    {100, {349.82, 169.2}, southEast},
    {139, {398.6, 234.99}, east},
    {200, {499.85, 195.15}},
    {702, {499.9, 195.2}},
    {703, {499.9, 195.2}, west},
    {768, {377.5, 243.42}, northWest},
    {817, {329.66, 217.24}, southWest},
    {839, {288.14, 235.3}, south},
    {890, {252.77, 325.1}, north},
    {934, {286.63, 239.13}, northEast},
    {961, {337.43, 213.95}, southEast},
    {1014, {389.67, 237.37}, east},
    {1070, {499.85, 195.15}},
};
// Frames 2 and 702 stand again as labelFrame in kErrands; playedFrames starts from that copy, not
// from this list, so the two must agree.
constexpr Label kLabels[] = {{"lumber1Start", 2}, {"lumber2Start", 702}};
// The turn-back frames 100 and 890 and the end frames 200 and 1070 fall on keys of kWorkerPath, so
// moving such a key means changing its errand too.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 100, 200},
                               {2, "lumber2Start", 702, 890, 1070}};
// Without a jump, playedFrames gives plain runs: 199 frames for errand 1 (2 to 200) and 369 for
// errand 2.
constexpr WorkerRoute kWorker{.name = "blueroute9_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {499.85, 195.15},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = 870};

}  // namespace

// The level holds spans and pointers into the constants above, which works because those have
// static storage; the reference returned stays valid for the whole run.
const Level& level9() {
  static constexpr Level level{.number = 9,
                               .controller = "units_level9_22",
                               .hubFrame = 10,
                               .background = "background_level9",
                               .towerHolder = "towerholder9_21",
                               .redCastle = {83.7, 311.4},
                               .redBar = {73.8, 259.7},
                               .blueCastle = {507, 142},
                               .blueBar = {505, 95},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
