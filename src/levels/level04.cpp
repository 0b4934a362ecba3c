// Level 4: two tower sites, three chop spots, and the lumber-1 errand jumps home.
#include "levels/tables.h"

namespace varnholt::levels::tables {
namespace {

using enum Facing;

// The first leg is short and steep, (-3.5, 9.07) in five frames, so it faces south although it
// also drifts left. The next leg moves (-52.13, 32.26) and becomes southWest.
constexpr Key kBlueKnightPath[] = {
    {1, {473.35, 289}},
    {2, {473.35, 289}, south},
    {7, {469.85, 298.07}, southWest},
    {37, {417.72, 330.33}, west},
    {64, {367.79, 350.27}, northWest},
    {122, {287.76, 316.8}, west},
    {181, {184.59, 288.14}, northWest},
    {279, {55.91, 234.31}, north},
    {327, {31.95, 157.31}, northWest},
    {345, {20.68, 143.55}},
    {347, {20.68, 143.55}},
};
constexpr Route kBlueKnight{"blueroute", RouteKind::knight, Side::blue, south, {kBlueKnightPath}};

constexpr Key kRedKnightPath[] = {
    {1, {22.15, 102.08}},
    {2, {22.15, 102.08}, south},
    {39, {24.52, 149.89}, southEast},
    {111, {63.39, 242.83}, east},
    {259, {300.26, 322.29}, southEast},
    {285, {348.28, 345.41}, east},
    {313, {408.04, 336.86}, northEast},
    {356, {475.02, 283.26}},
    {358, {475.02, 283.26}},
};
constexpr Route kRedKnight{"redroute", RouteKind::knight, Side::red, south, {kRedKnightPath}};

// The point stays the same throughout; only the facing changes, from northWest to north at 54 and
// back at 87. To move this archer, change all four keys.
constexpr Key kBlueArcher1Path[] = {
    {1, {92.9, 207.5}},
    {2, {92.9, 207.5}, northWest},
    {54, {92.9, 207.5}, north},
    {87, {92.9, 207.5}, northWest},
};
// The digits in the string and in the constant don't agree: kBlueArcher1 carries
// "bluearcherroute4_2", while kBlueArcher2 carries "archerroute1". Check the string itself when
// matching a route by name.
constexpr Route kBlueArcher1{
    "bluearcherroute4_2", RouteKind::archer, Side::blue, northWest, {kBlueArcher1Path}};

constexpr Key kRedArcher1Path[] = {
    {1, {115.18, 151.61}},          {2, {115.18, 151.61}, northEast},
    {54, {176.58, 87.64}, east},    {103, {252.22, 84.94}, southEast},
    {131, {281.65, 115.78}, south}, {177, {279.47, 177.91}, southWest},
    {234, {212.58, 226.08}, south}, {251, {209.6, 242.95}, southEast},
    {280, {241.54, 270.85}, east},  {313, {285.88, 264.49}, northEast},
    {402, {368.8, 179.53}},         {404, {368.8, 179.53}},
};
constexpr Route kRedArcher1{
    "redarcherroute", RouteKind::archer, Side::red, northEast, {kRedArcher1Path}};

// The archer arrives at frame 254 and stays on (191.69, 131.47), turning west at 314 and northWest
// at 333.
constexpr Key kBlueArcher2Path[] = {
    {1, {368.54, 284.23}},
    {2, {368.54, 284.23}, north},
    {107, {369.85, 125.79}, northWest},
    {148, {329.6, 86.12}, west},
    {199, {241.8, 83.45}, southWest},
    {254, {191.69, 131.47}},
    {314, {191.69, 131.47}, west},
    {333, {191.69, 131.47}, northWest},
};
constexpr Route kBlueArcher2{
    "archerroute1", RouteKind::archer, Side::blue, north, {kBlueArcher2Path}};

constexpr Key kRedArcher2Path[] = {
    {1, {359.1, 275.44}},  {2, {359.1, 275.44}, south}, {21, {359.18, 307.19}, southEast},
    {29, {368.8, 316.94}}, {46, {368.8, 316.94}, east},
};
constexpr Route kRedArcher2{
    "redarcherroute4_2", RouteKind::archer, Side::red, south, {kRedArcher2Path}};

constexpr TowerSite kSites[] = {
    {"newRedTowerFunc", 2, {70.3, 137.5}, {134.8, 137.3}, &kBlueArcher1, &kRedArcher1},
    {"newBlueTowerFunc", 1, {331, 233.1}, {374.8, 238.3}, &kBlueArcher2, &kRedArcher2},
};

constexpr LumberSpot kLumberSpots[] = {
    {{179, 311}, "treb4_1"},
    {{342, 154}, "treb4_2"},
};

constexpr Point kChopSpots[] = {{511, 412}, {410, 395}, {452, 304}};
// Two closed trips share this array. The first leaves (390, 359) at frame 2 and is back at 701;
// the second runs from 702 to 1000 and starts from that same point, so the worker doesn't shift
// between them. From 160 to 518 the worker stands at (155.35, 309.2) and only turns, and the walk
// home starts at 518.
constexpr Key kWorkerPath[] = {
    {1, {390, 359}},
    {2, {390, 359}},
    {3, {390, 359}, west},
    {48, {305.1, 392.44}, northWest},
    {118, {220.88, 316.89}, west},
    {160, {155.35, 309.2}},
    {215, {155.35, 309.2}, northWest},
    {234, {155.35, 309.2}, north},
    {453, {155.35, 309.2}, south},
    {471, {155.35, 309.2}, southEast},
    {517, {155.35, 309.2}},
    {518, {155.35, 309.2}, southEast},
    {669, {327.05, 383.86}, east},
    {701, {390, 359}},
    {702, {390, 359}},
    {703, {390, 359}, northWest},
    {735, {329.6, 329.54}, north},
    {759, {313.66, 281.73}, northEast},
    {794, {329.84, 247.04}, north},
    {827, {334.04, 199.68}, northWest},
    {850, {309.85, 170.38}, southEast},
    {870, {328.32, 192.74}, south},
    {900, {332.26, 247.31}, southWest},
    {948, {314.08, 289.12}, south},
    {969, {330.24, 330.16}, southEast},
    {1000, {390, 359}},
};
// The entries aren't in frame order (2, 702, 518), so nothing that reads them may assume a sorted
// list.
constexpr Label kLabels[] = {{"lumber1Start", 2}, {"lumber2Start", 702}, {"lumber1Turn", 518}};
// Each row pairs a lumber spot, counted from 1, with its part of the path. Key 160 lies by the
// first spot at (179, 311), and key 850 by the second at (342, 154).
constexpr Errand kErrands[] = {{1, "lumber1Start", 2, 160, 701},
                               {2, "lumber2Start", 702, 850, 1000}};
// The jump leaves at frame 160 and lands on lumber1Turn, frame 518. Both keys have the same point,
// so passing over the frames between them doesn't shift the worker; if one key moves, the other
// must move with it. The outer braces fill the optional, the inner ones the jump. 870 is a key on
// errand 2's way home, 20 frames after its turning key at 850.
constexpr WorkerRoute kWorker{.name = "blueworkerroute",
                              .chopSpots = kChopSpots,
                              .routeStart = {390, 359},
                              .entryFacing = west,
                              .path = {kWorkerPath},
                              .labels = kLabels,
                              .errands = kErrands,
                              .jump = {{160, "lumber1Start", "lumber1Turn"}},
                              .resumeAfterSpot2Repair = 870};

}  // namespace

const Level& level4() {
  // The initialisers are designated, so they must stay in the order in which Level declares its
  // members.
  static constexpr Level level{.number = 4,
                               .controller = "units_12",
                               .hubFrame = 5,
                               .background = "background_level4",
                               .towerHolder = "towerholder_5",
                               .redCastle = {45, 139},
                               .redBar = {43, 69.3},
                               .blueCastle = {536, 338.9},
                               .blueBar = {540.8, 276.4},
                               .redKnight = &kRedKnight,
                               .blueKnight = &kBlueKnight,
                               .sites = kSites,
                               .lumberSpots = kLumberSpots,
                               .worker = &kWorker};
  return level;
}

}  // namespace varnholt::levels::tables
