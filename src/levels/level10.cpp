// Level 10: three tower sites and two lumber spots.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// The long leg after frame 172 shows the interpolation: frame 249 is 77 of its 154 frames along,
// so Path::at gives {164.55, 210}, while facingAt still gives northWest.
constexpr Key kBlueKnightPath[] = {
    {1, {451.24, 304.64}},
    {2, {451.24, 304.64}, west},
    {28, {412.63, 304.09}, northWest},
    {91, {337.78, 255.01}, southWest},
    {131, {286.53, 294.91}, west},
    {172, {236.35, 292.53}, northWest},
    {326, {92.75, 127.47}},
    {328, {92.75, 127.47}},
};
constexpr Route kBlueKnight{
    "blueroute10_knight", RouteKind::knight, Side::blue, west, {kBlueKnightPath}};

// Follows roughly the road of kBlueKnightPath the other way, but with its own points and timing:
// its final frame is 275, the blue knight's 328. A moved road needs both arrays changed.
constexpr Key kRedKnightPath[] = {
    {1, {87.34, 114.23}},
    {2, {87.34, 114.23}, southEast},
    {128, {230.81, 289.89}, east},
    {171, {290.86, 295.32}, northEast},
    {209, {339.48, 253.24}, southEast},
    {273, {413.32, 307.65}, east},
    {275, {413.32, 307.65}},
};
constexpr Route kRedKnight{
    "redroute10_knight", RouteKind::knight, Side::red, southEast, {kRedKnightPath}};

constexpr Key kBlueArcher1Path[] = {
    {1, {238.85, 238.65}},
    {2, {238.85, 238.65}, northWest},
    {35, {212.38, 215.93}},
    {37, {212.38, 215.93}},
};
constexpr Route kBlueArcher1{
    "blueroute10_archer1", RouteKind::archer, Side::blue, northWest, {kBlueArcher1Path}};

// The walk ends on frame 30, on a key without a turn, so the archer stands there facing southEast
// until the script on frame 77 turns it east.
constexpr Key kRedArcher1Path[] = {
    {1, {281.87, 162.12}},
    {2, {281.87, 162.12}, southEast},
    {30, {306.86, 187.85}},
    {77, {306.86, 187.85}, east},
};
constexpr Route kRedArcher1{
    "redroute10_archer1", RouteKind::archer, Side::red, southEast, {kRedArcher1Path}};

constexpr Key kBlueArcher2Path[] = {
    {1, {435, 129.99}},
    {2, {435, 129.99}, southWest},
    {56, {394.09, 224.08}, west},
    {87, {339.28, 245.67}, southWest},
    {120, {294.69, 289.74}, west},
    {142, {254.09, 299.67}, northWest},
    {235, {162.62, 215.77}},
    {237, {162.62, 215.77}},
};
constexpr Route kBlueArcher2{
    "blueroute10_archer2", RouteKind::archer, Side::blue, southWest, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {409.6, 113}},
    {2, {409.6, 113}, southWest},
    {55, {365.29, 159.39}, south},
    {106, {365.29, 159.39}, southEast},
    {167, {365.29, 159.39}, east},
};
constexpr Route kRedArcher2{
    "redroute10_archer2", RouteKind::archer, Side::red, southWest, {kRedArcher2Path}};

constexpr Key kBlueArcher3Path[] = {
    {1, {78.48, 266.83}},          {2, {78.48, 266.83}, northEast},    {51, {130.53, 215.84}},
    {65, {130.53, 215.84}, north}, {107, {130.53, 215.84}, northWest},
};
constexpr Route kBlueArcher3{
    "blueroute10_archer3", RouteKind::archer, Side::blue, northEast, {kBlueArcher3Path}};

constexpr Key kRedArcher3Path[] = {
    {1, {68.73, 271.84}},         {2, {68.73, 271.84}, northEast},
    {55, {94.73, 226.49}, east},  {115, {151.25, 233.83}, southEast},
    {174, {221.49, 321.2}, east}, {239, {306.62, 320.43}},
    {241, {306.62, 320.43}},
};
constexpr Route kRedArcher3{
    "redroute10_archer3", RouteKind::archer, Side::red, northEast, {kRedArcher3Path}};

// Level::routes() lists the archers in the order of this array, blue before red at each site.
constexpr TowerSite kSites[] = {
    {"newRedTowerFunc2", 3, {235.2, 154.1}, {290, 154.8}, &kBlueArcher1, &kRedArcher1},
    {"newRedTowerFunc", 2, {399.2, 43}, {454, 56.8}, &kBlueArcher2, &kRedArcher2},
    {"newBlueTowerFunc", 1, {66.3, 240.1}, {131.1, 240.8}, &kBlueArcher3, &kRedArcher3},
};

// Spot numbers count from 1 in this order: errand 1 turns back at {291.34, 329.57}, close to the
// first pile, and errand 2 at {346.95, 200.62}, close to the second.
constexpr LumberSpot kLumberSpots[] = {
    {{268.15, 340.8}, "treb10_1"},
    {{363.15, 186.8}, "treb10_2"},
};

constexpr Point kChopSpots[] = {{569.85, 372.15}, {474.85, 387.15}};
// Errand 1 uses frames 2 to 240 and errand 2 frames 702 to 940; in between, the keys hold the body
// within 0.05 of the route start on each axis. On the way back from spot 2, frame 847 is halfway
// between the keys on 820 and 874, so the body stands at {342.03, 250.85}.
constexpr Key kWorkerPath[] = {
    {1, {451.85, 351.15}},
    {2, {451.9, 351.1}},
    {3, {451.9, 351.1}, northWest},
    {75, {353.71, 299.02}, west},
    {96, {327.29, 296.6}, southWest},
    {120, {291.34, 329.57}, northEast},
    {145, {316.56, 301.86}, east},
    {162, {343.55, 303.95}, southEast},
    {240, {451.85, 351.15}},
    {702, {451.9, 351.1}},
    {703, {451.9, 351.1}, northWest},
    {775, {337.87, 292.25}, north},
    {820, {346.95, 200.62}, south},
    {874, {337.11, 301.08}, southEast},
    {940, {451.85, 351.15}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}, {"lumber2Start", 702}};
// Frames 120 and 820 are the keys that turn the worker round; 240 and 940 are the keys back on the
// route start.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 120, 240},
                               {2, "lumber2Start", 702, 820, 940}};
// routeStart repeats the point of the path's first key and has to move with it. Frame 870 is past
// errand 2's turn-back on 820, so a worker resuming there is already walking back.
constexpr WorkerRoute kWorker{.name = "blueroute10_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {451.85, 351.15},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = 870};

}  // namespace

// Level 9 uses the same constant names without a clash, because the unnamed namespace keeps them
// local to each file.
const Level& level10() {
  static constexpr Level level{.number = 10,
                               .controller = "units_level10_24",
                               .hubFrame = 11,
                               .background = "background_level10",
                               .towerHolder = "towerholder10_23",
                               .redCastle = {83.7, 122.5},
                               .redBar = {73.8, 60.7},
                               .blueCastle = {474, 320},
                               .blueBar = {495.8, 249.8},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
