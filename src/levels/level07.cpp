// Level 7: three tower sites; the worker chops beside the stage.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// The road is an S-curve with the blue castle on the left. From 71 to 112 the move is (4.76,
// -53.85), almost straight up, so it is north; the next leg, (54.74, -32.02), leans about 30
// degrees above east and becomes northEast.
constexpr Key kBlueKnightPath[] = {
    {1, {75.08, 242.71}},          {2, {75.08, 242.71}, southEast},
    {25, {93.5, 261.3}, east},     {46, {124.6, 262.09}, northEast},
    {71, {139.12, 234.53}, north}, {112, {143.88, 180.69}, northEast},
    {159, {198.62, 148.67}, east}, {199, {255.49, 141.6}, southEast},
    {249, {321.14, 183.88}, east}, {281, {376.09, 172.81}, northEast},
    {311, {408.76, 147.22}},       {313, {408.76, 147.22}},
};
constexpr Route kBlueKnight{
    "blueroute7_knight", RouteKind::knight, Side::blue, southEast, {kBlueKnightPath}};

// Retraces the blue knight's road from the right and stops at x 96.81, 39.71 short of the blue
// castle's 57.1. The last two keys repeat that point, so both need changing if the stop moves.
constexpr Key kRedKnightPath[] = {
    {1, {411.19, 143.19}},          {2, {411.19, 143.19}, southWest},
    {30, {372.68, 174.89}, west},   {56, {327.7, 183.46}, northWest},
    {111, {250.18, 140.96}, west},  {146, {199.92, 145.18}, southWest},
    {188, {144.05, 177.67}, south}, {245, {139.78, 240.23}, southWest},
    {269, {120.85, 264.39}, west},  {287, {96.81, 263.78}},
    {289, {96.81, 263.78}},
};
constexpr Route kRedKnight{
    "redroute7_knight", RouteKind::knight, Side::red, southWest, {kRedKnightPath}};

// Three keys on one point over three frames: the archer takes up its place at once and doesn't
// walk.
constexpr Key kBlueArcher1Path[] = {
    {1, {312.7, 129.5}},
    {2, {312.7, 129.5}, northEast},
    {3, {312.7, 129.5}},
};
constexpr Route kBlueArcher1{
    "blueroute7_archer1", RouteKind::archer, Side::blue, northEast, {kBlueArcher1Path}};

// The archer arrives at 110, and the key at 119 starts a slow turn on the spot, south, then
// southWest at 184 and west at 214. Moving the post means changing the point in all four of the
// last keys.
constexpr Key kRedArcher1Path[] = {
    {1, {328.4, 105.68}},
    {2, {328.4, 105.68}, west},
    {16, {306.79, 107.73}, northWest},
    {41, {283.91, 86.05}, west},
    {79, {222.68, 89.18}, southWest},
    {110, {192.29, 118.17}},
    {119, {192.29, 118.17}, south},
    {184, {192.29, 118.17}, southWest},
    {214, {192.29, 118.17}, west},
};
constexpr Route kRedArcher1{
    "redroute7_archer1", RouteKind::archer, Side::red, west, {kRedArcher1Path}};

constexpr Key kBlueArcher2Path[] = {
    {1, {146.75, 68.6}},          {2, {146.75, 68.6}, east}, {58, {224.54, 69.81}, southEast},
    {94, {264.92, 108.59}, east}, {106, {283.29, 109.02}},   {117, {283.29, 109.02}, northEast},
};
constexpr Route kBlueArcher2{
    "blueroute7_archer2", RouteKind::archer, Side::blue, east, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {160.25, 120.87}},
    {2, {160.25, 120.87}, south},
    {66, {160.25, 120.87}, southWest},
    {88, {160.25, 120.87}, west},
};
constexpr Route kRedArcher2{
    "redroute7_archer2", RouteKind::archer, Side::red, south, {kRedArcher2Path}};

// The walk ends at 131. The later turns run southEast, east, northEast, at 137, 179 and 209, all
// from the same point.
constexpr Key kBlueArcher3Path[] = {
    {1, {181.56, 235}},
    {2, {181.56, 235}, north},
    {63, {196.62, 178}, northEast},
    {100, {230.85, 140.32}, east},
    {131, {282.53, 150.97}},
    {137, {282.53, 150.97}, southEast},
    {179, {282.53, 150.97}, east},
    {209, {282.53, 150.97}, northEast},
};
constexpr Route kBlueArcher3{
    "blueroute7_archer3", RouteKind::archer, Side::blue, north, {kBlueArcher3Path}};

constexpr Key kRedArcher3Path[] = {
    {1, {164.1, 237.5}},
    {2, {164.1, 237.5}, southWest},
    {23, {164.1, 237.5}, west},
};
constexpr Route kRedArcher3{
    "redroute7_archer3", RouteKind::archer, Side::red, south, {kRedArcher3Path}};

// Site numbers count down from 3 while the archer constants count up, so kBlueArcher1 serves site
// 3 and kBlueArcher3 serves site 1. Only the middle row has equal digits. Keep each pair of
// pointers with its row if the rows are reordered.
constexpr TowerSite kSites[] = {
    {"newRedTowerFunc2", 3, {300.2, 59.5}, {363.8, 55.6}, &kBlueArcher1, &kRedArcher1},
    {"newRedTowerFunc", 2, {88, 53.1}, {142.8, 54.9}, &kBlueArcher2, &kRedArcher2},
    {"newBlueTowerFunc", 1, {153, 206.2}, {207.8, 207.8}, &kBlueArcher3, &kRedArcher3},
};

constexpr LumberSpot kLumberSpots[] = {
    {{239.15, 123.8}, "treb7_1"},
};

// Both spots have a negative x, while the worker's route starts at x 75.85, so chopping happens
// well to the left of the path's first key.
constexpr Point kChopSpots[] = {{-33.15, 297.15}, {-6.15, 354.15}};
// The way home follows the same bends in reverse but has its own points: outbound the worker
// passes (142.18, 186.44) at frame 110, homebound (137.33, 192.41) at 196. Changing the road
// therefore means editing both halves. At 150 the facing flips from northEast to southWest.
constexpr Key kWorkerPath[] = {
    {1, {75.85, 342.15}},
    {2, {75.8, 342.1}},
    {3, {75.8, 342.1}, east},
    {32, {117.46, 327.29}, northEast},
    {67, {146.82, 276.62}, north},
    {110, {142.18, 186.44}, northEast},
    {150, {211.92, 139.62}, southWest},
    {196, {137.33, 192.41}, south},
    {239, {148.73, 281.98}, southWest},
    {270, {105.63, 330.59}, west},
    {300, {75.85, 342.15}},
};
constexpr Label kLabels[] = {{"lumber1Start", 2}};
// 150 is the turning key, 27.23 left of the lumber spot and 15.82 below it, and 300 is the key
// that returns to routeStart.
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 150, 300}};
constexpr WorkerRoute kWorker{.name = "blueroute7_worker",
                              .chopSpots = kChopSpots,
                              .routeStart = {75.85, 342.15},
                              .entryFacing = northWest,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = std::nullopt,
                              .resumeAfterSpot2Repair = std::nullopt};

}  // namespace

const Level& level7() {
  // Being constexpr, this object can only hold addresses with static storage, which is why the
  // route tables sit at namespace scope and not as ordinary locals here.
  static constexpr Level level{.number = 7,
                               .controller = "units_level7_18",
                               .hubFrame = 8,
                               .background = "background_level7",
                               .towerHolder = "towerholder7_17",
                               .redCastle = {450.5, 142.4},
                               .redBar = {460.8, 89.6},
                               .blueCastle = {57.1, 278.8},
                               .blueBar = {54, 239.6},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
