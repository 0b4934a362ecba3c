// The battlefields as they were designed: every level's controller, castles,
// tower sites, lumber spots, archer routes and worker, held against the
// numbers of the design rather than against the level tables themselves, so
// that a wrong number in a level file fails here.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "levels/levels.h"

namespace varnholt {
// gtest finds this printer by argument-dependent lookup, so it sits in varnholt and not in the
// unnamed namespace further down. With it a failed place check prints the two coordinates, such as
// "496.8, 57.6".
void PrintTo(const Point& p, std::ostream* os) { *os << p.x << ", " << p.y; }
}  // namespace varnholt

namespace varnholt::levels {
namespace {

using enum Facing;

// One turn of a timeline: the frame and the facing the body takes there. Expected rows and level
// data are both brought to this form, so that whole timelines can be compared in one check.
struct Script {
  int frame;
  Facing facing;
  // Comparing two vectors of scripts needs this. Both members count, so the right facing on the
  // wrong frame is still a mismatch.
  bool operator==(const Script&) const = default;
};

// gtest uses this to print a script in a failed comparison, as the frame, a colon and whatever
// bodyFrame gives for the facing.
std::ostream& operator<<(std::ostream& os, const Script& s) {
  return os << s.frame << ":" << bodyFrame(s.facing);
}

// Every frame script of a path, in timeline order.
std::vector<Script> scripts(const Path& path) {
  // The order is that of path.keys; nothing is sorted here. A key out of place in a level's path
  // therefore shows up as a difference from the expected list.
  std::vector<Script> out;
  for (const Key& k : path.keys) {
    // Keys without a turn only shape the movement and are passed over. A turn to the facing
    // already shown is kept: blueroute3_archer1 has east at frame 2 and again at 221, and both
    // must be there.
    if (k.turn) out.push_back({k.frame, *k.turn});
  }
  return out;
}

// Turns the literals into strings so that comparing two lists compares their text. Vectors of
// const char* would compare addresses.
std::vector<std::string> names(const std::vector<const char*>& list) {
  return {list.begin(), list.end()};
}

TEST(AsDesigned, EachLevelsControllerRoutesCastlesAndBars) {
  // The names are written out in full and not built from the level number, because level 4 breaks
  // the pattern of the others: "units_12", "redroute", "blueroute" and "blueworkerroute" carry no
  // level prefix or number of the usual form.
  struct Row {
    int level;
    const char* controller;
    // In every row this is the level number plus one, from 2 for level 1 to 11 for level 10.
    int hubFrame;
    const char* background;
    const char* redKnight;
    const char* blueKnight;
    const char* worker;
  };
  const Row rows[] = {
      {1, "units_level1_6", 2, "background_level1", "redroute1_knight", "blueroute1_knight",
       "blueroute1_worker"},
      {2, "units_level2_9", 3, "background_level2", "redroute2_knight", "blueroute2_knight",
       "blueroute2_worker"},
      {3, "units_level3_11", 4, "background_level3", "redroute3_knight", "blueroute3_knight",
       "blueroute3_worker"},
      {4, "units_12", 5, "background_level4", "redroute", "blueroute", "blueworkerroute"},
      {5, "units_level5_14", 6, "background_level5", "redroute5_knight", "blueroute5_knight",
       "blueroute5_worker"},
      {6, "units_level6_16", 7, "background_level6", "redroute6_knight", "blueroute6_knight",
       "blueroute6_worker"},
      {7, "units_level7_18", 8, "background_level7", "redroute7_knight", "blueroute7_knight",
       "blueroute7_worker"},
      {8, "units_level8_20", 9, "background_level8", "redroute8_knight", "blueroute8_knight",
       "blueroute8_worker"},
      {9, "units_level9_22", 10, "background_level9", "redroute9_knight", "blueroute9_knight",
       "blueroute9_worker"},
      {10, "units_level10_24", 11, "background_level10", "redroute10_knight", "blueroute10_knight",
       "blueroute10_worker"},
  };
  // The places are kept apart from the names above, in a second table with the same order of
  // levels. A new level needs a row in both, since the loop below runs to kLevelCount and takes
  // entry n - 1 of each.
  struct Castles {
    int level;
    // The rows fill these by position, bar before castle and red before blue. Two points in the
    // wrong order would still compile and would only show as failed checks.
    Point redBar, redCastle, blueBar, blueCastle;
  };
  // Red stands on the right on levels 1, 3 and 7 and on the left on the other seven. Levels 5 and
  // 6 have the same red bar and castle and differ only on the blue side.
  const Castles castles[] = {
      {1, {496.8, 57.6}, {482.8, 137}, {103, 202.6}, {98.4, 271}},
      {2, {71.85, 62.6}, {78.85, 159.75}, {521.8, 227.6}, {488.15, 272.15}},
      {3, {498.8, 60.6}, {487.7, 136}, {76.85, 101.6}, {73.4, 182.15}},
      {4, {43, 69.3}, {45, 139}, {540.8, 276.4}, {536, 338.9}},
      {5, {76.8, 69.6}, {83.8, 145}, {497.8, 295.6}, {474.1, 365.1}},
      {6, {76.8, 69.6}, {83.8, 145}, {509.8, 210.7}, {486.1, 280.1}},
      {7, {460.8, 89.6}, {450.5, 142.4}, {54, 239.6}, {57.1, 278.8}},
      {8, {35.9, 102.7}, {45.7, 154.4}, {529.8, 224.6}, {506.1, 283.8}},
      {9, {73.8, 259.7}, {83.7, 311.4}, {505, 95}, {507, 142}},
      {10, {73.8, 60.7}, {83.7, 122.5}, {495.8, 249.8}, {474, 320}},
  };
  for (int n = 1; n <= kLevelCount; ++n) {
    // Adds the level number to each failure message inside the loop, as the checks themselves do
    // not name the level.
    SCOPED_TRACE(n);
    const Level& l = level(n);
    const Row& r = rows[n - 1];
    const Castles& c = castles[n - 1];
    // Ends the test if a row is missing from the middle of the table or out of order. Otherwise
    // the checks below would hold one level against another's numbers and report a string of
    // misleading differences.
    ASSERT_EQ(r.level, n);
    ASSERT_EQ(c.level, n);
    EXPECT_EQ(l.controller, r.controller);
    EXPECT_EQ(l.hubFrame, r.hubFrame);
    EXPECT_EQ(l.background, r.background);
    // Only the names of the routes are held here. The turns of the worker's timeline are checked
    // in WorkerRoutes; those of the archers have their own two tests.
    EXPECT_EQ(l.redKnight->name, r.redKnight);
    EXPECT_EQ(l.blueKnight->name, r.blueKnight);
    EXPECT_EQ(l.worker->name, r.worker);
    EXPECT_EQ(l.redBar, c.redBar);
    EXPECT_EQ(l.redCastle, c.redCastle);
    EXPECT_EQ(l.blueBar, c.blueBar);
    EXPECT_EQ(l.blueCastle, c.blueCastle);
  }
}

TEST(AsDesigned, TowerSitesInTheirCallOrderWithTheirPlacesAndArchers) {
  // The expected placer calls of a level, in order. They are held as a whole list, while the site
  // table below checks the details of one site at a time and would not notice an extra site.
  struct Placers {
    int level;
    std::vector<const char*> calls;
  };
  const Placers placers[] = {
      {1, {}},
      {2, {"newBlueTowerFunc"}},
      {3, {"newRedTowerFunc", "newBlueTowerFunc"}},
      {4, {"newRedTowerFunc", "newBlueTowerFunc"}},
      {5, {"newBlueTowerFunc"}},
      {6, {"newRedTowerFunc", "newBlueTowerFunc"}},
      {7, {"newRedTowerFunc2", "newRedTowerFunc", "newBlueTowerFunc"}},
      {8, {"newRedTowerFunc2", "newRedTowerFunc", "newBlueTowerFunc"}},
      {9, {"newRedTowerFunc2", "newRedTowerFunc", "newBlueTowerFunc"}},
      {10, {"newRedTowerFunc2", "newRedTowerFunc", "newBlueTowerFunc"}},
  };
  // One tower site with what is built and sent from it. Each site has two archer routes, one a
  // side, so the twenty rows here stand for the forty routes of the archer tests.
  struct SiteRow {
    int level;
    const char* holder;
    int index;  // the entry of the structure list; the castles are 0 and 1
    const char* placer;
    // The multiplier goes with the placer in every row: newBlueTowerFunc has 1, newRedTowerFunc 2
    // and newRedTowerFunc2 3. The first site of a level with three sites therefore costs three
    // times the base, and its last site costs it once.
    int costMult;
    Point tower, bar;
    // On level 4 the number at the end of a route name is not the site's number:
    // "bluearcherroute4_2" belongs to the first site and "archerroute1" to the second. Match these
    // by row and not by suffix.
    const char* blueRoute;
    const char* redRoute;
  };
  // clang-format off
  const SiteRow sites[] = {
      {2, "towerholder2_8", 2, "newBlueTowerFunc", 1, {264.3, 99.5}, {317.8, 90.6}, "blueroute2_archer1", "redroute2_archer1"},
      {3, "towerholder3_10", 2, "newRedTowerFunc", 2, {357.3, 123.5}, {405.8, 107.2}, "blueroute3_archer1", "redroute3_archer1"},
      {3, "towerholder3_10", 3, "newBlueTowerFunc", 1, {132.3, 181.5}, {187.8, 170.6}, "blueroute3_archer2", "redroute3_archer2"},
      {4, "towerholder_5", 2, "newRedTowerFunc", 2, {70.3, 137.5}, {134.8, 137.3}, "bluearcherroute4_2", "redarcherroute"},
      {4, "towerholder_5", 3, "newBlueTowerFunc", 1, {331, 233.1}, {374.8, 238.3}, "archerroute1", "redarcherroute4_2"},
      {5, "towerholder5_13", 2, "newBlueTowerFunc", 1, {442, 76.2}, {489.8, 61.9}, "blueroute5_archer1", "redroute5_archer1"},
      {6, "towerholder6_15", 2, "newRedTowerFunc", 2, {395, 19.1}, {448.8, 53.6}, "blueroute6_archer1", "redroute6_archer1"},
      {6, "towerholder6_15", 3, "newBlueTowerFunc", 1, {146, 195.2}, {200.8, 196.8}, "blueroute6_archer2", "redroute6_archer2"},
      {7, "towerholder7_17", 2, "newRedTowerFunc2", 3, {300.2, 59.5}, {363.8, 55.6}, "blueroute7_archer1", "redroute7_archer1"},
      {7, "towerholder7_17", 3, "newRedTowerFunc", 2, {88, 53.1}, {142.8, 54.9}, "blueroute7_archer2", "redroute7_archer2"},
      {7, "towerholder7_17", 4, "newBlueTowerFunc", 1, {153, 206.2}, {207.8, 207.8}, "blueroute7_archer3", "redroute7_archer3"},
      {8, "towerholder8_19", 2, "newRedTowerFunc2", 3, {88.2, 57.3}, {143, 59}, "blueroute8_archer1", "redroute8_archer1"},
      {8, "towerholder8_19", 3, "newRedTowerFunc", 2, {190.2, 250.6}, {245, 252.3}, "blueroute8_archer2", "redroute8_archer2"},
      {8, "towerholder8_19", 4, "newBlueTowerFunc", 1, {372.2, 164.4}, {427, 166.2}, "blueroute8_archer3", "redroute8_archer3"},
      {9, "towerholder9_21", 2, "newRedTowerFunc2", 3, {279.2, 261}, {334, 261.7}, "blueroute9_archer1", "redroute9_archer1"},
      {9, "towerholder9_21", 3, "newRedTowerFunc", 2, {229.2, 135.4}, {284, 122.1}, "blueroute9_archer2", "redroute9_archer2"},
      {9, "towerholder9_21", 4, "newBlueTowerFunc", 1, {334.2, 67.4}, {389, 54.1}, "blueroute9_archer3", "redroute9_archer3"},
      {10, "towerholder10_23", 2, "newRedTowerFunc2", 3, {235.2, 154.1}, {290, 154.8}, "blueroute10_archer1", "redroute10_archer1"},
      {10, "towerholder10_23", 3, "newRedTowerFunc", 2, {399.2, 43}, {454, 56.8}, "blueroute10_archer2", "redroute10_archer2"},
      {10, "towerholder10_23", 4, "newBlueTowerFunc", 1, {66.3, 240.1}, {131.1, 240.8}, "blueroute10_archer3", "redroute10_archer3"},
  };
  // clang-format on
  for (int n = 1; n <= kLevelCount; ++n) {
    SCOPED_TRACE(n);
    const Level& l = level(n);
    ASSERT_EQ(placers[n - 1].level, n);
    // The placers are gathered first and compared as one list, so a missing, extra or swapped site
    // fails. On level 1 both lists are empty.
    std::vector<std::string> called;
    for (const TowerSite& s : l.sites) called.emplace_back(s.placer);
    EXPECT_EQ(called, names(placers[n - 1].calls));
  }
  // Level 1 has no tower site and so no row in the table above; this is the one check that it
  // names no tower holder either.
  EXPECT_TRUE(level(1).towerHolder.empty());
  for (const SiteRow& r : sites) {
    SCOPED_TRACE(::testing::Message() << "level " << r.level << " entry " << r.index);
    const Level& l = level(r.level);
    EXPECT_EQ(l.towerHolder, r.holder);
    // The structure list starts with the two castles, so entry 2 is site 0 and entry 4 is site 2,
    // which needs at least three sites. The cast to an unsigned type makes an index below 2 a huge
    // number, which fails here before it is used.
    ASSERT_LT(static_cast<std::size_t>(r.index - 2), l.sites.size());
    const TowerSite& s = l.sites[static_cast<std::size_t>(r.index - 2)];
    EXPECT_EQ(s.placer, r.placer);
    EXPECT_EQ(s.costMult, r.costMult);
    EXPECT_EQ(s.at, r.tower);
    EXPECT_EQ(s.bar, r.bar);
    // This ties each route to its site by name. What the route then does, turn by turn, is held in
    // expectArchers, which reaches it through the same site.
    EXPECT_EQ(s.blueRoute->name, r.blueRoute);
    EXPECT_EQ(s.redRoute->name, r.redRoute);
  }
}

TEST(AsDesigned, LumberSpotsPilesAndTrebuchetSites) {
  struct Spot {
    Point pile;
    const char* site;
  };
  struct Row {
    int level;
    // The count is compared with the level and the list below drives the loop, so the two must
    // agree in each row. Levels 4, 6, 9 and 10 have two spots, the same four whose workers have a
    // second errand.
    int spots;
    std::vector<Spot> spot;
  };
  const Row rows[] = {
      {1, 1, {{{223.15, 210}, "treb1_1"}}},
      {2, 1, {{{332.2, 289.8}, "treb2_1"}}},
      {3, 1, {{{313.15, 270.8}, "treb3_1"}}},
      {4, 2, {{{179, 311}, "treb4_1"}, {{342, 154}, "treb4_2"}}},
      {5, 1, {{{329.9, 197.45}, "treb5_1"}}},
      {6, 2, {{{331.15, 252.8}, "treb6_1"}, {{317.15, 104.8}, "treb6_2"}}},
      {7, 1, {{{239.15, 123.8}, "treb7_1"}}},
      {8, 1, {{{332.15, 115.8}, "treb8_1"}}},
      {9, 2, {{{329.15, 142.8}, "treb9_1"}, {{240.15, 302.8}, "treb9_2"}}},
      {10, 2, {{{268.15, 340.8}, "treb10_1"}, {{363.15, 186.8}, "treb10_2"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    const Level& l = level(r.level);
    // Must stop the test on a mismatch, because the loop below indexes the level's spots by the
    // row's own list.
    ASSERT_EQ(l.lumberSpots.size(), static_cast<std::size_t>(r.spots));
    for (std::size_t i = 0; i < r.spot.size(); ++i) {
      // Spots are counted from 1 in the message, as in the site names: i = 1 on level 4 reports
      // spot 2, whose site is "treb4_2".
      EXPECT_EQ(l.lumberSpots[i].pile, r.spot[i].pile) << "spot " << i + 1;
      EXPECT_EQ(l.lumberSpots[i].trebuchetSite, r.spot[i].site) << "spot " << i + 1;
    }
  }
}

// An archer route: its class, the tower site that sends it (1 for the first
// site the level places), the facing shown at the spawn and every frame script
// that turns the body, frame 2's included.
struct ArcherRow {
  const char* name;
  int level;
  // Counted from 1, unlike SiteRow's index, which counts the castles too: site 1 here is entry 2
  // there.
  int site;
  // Held apart from the turn on frame 2 because the two can differ. Red's routes
  // redroute5_archer1, redroute7_archer3 and redroute8_archer1 spawn with one facing and turn to
  // another on frame 2, for example northWest and then west.
  Facing spawn;
  // Must hold at least one script, since the check of the timeline's length takes the last one.
  std::vector<Script> scripts;
};

// Checks one side's table against the levels. A failed ASSERT returns from this function, so the
// rows after it are not looked at in that run.
void expectArchers(Side side, const std::vector<ArcherRow>& rows) {
  std::size_t routes = 0;
  // Each site sends one archer route a side, so the number of sites over all levels, twenty, is
  // also the number of rows a side needs. A route left out of the table fails here and cannot go
  // unchecked.
  for (int n = 1; n <= kLevelCount; ++n) routes += level(n).sites.size();
  EXPECT_EQ(rows.size(), routes) << "one route a site";
  for (const ArcherRow& r : rows) {
    SCOPED_TRACE(r.name);
    const Level& l = level(r.level);
    ASSERT_LE(static_cast<std::size_t>(r.site), l.sites.size());
    const TowerSite& site = l.sites[static_cast<std::size_t>(r.site - 1)];
    // The side picks which of the site's two routes is meant. The checks of name and side below
    // then catch a level that has the two the wrong way round.
    const Route& route = side == Side::blue ? *site.blueRoute : *site.redRoute;
    EXPECT_EQ(route.name, r.name);
    EXPECT_EQ(route.kind, RouteKind::archer);
    EXPECT_EQ(route.side, side);
    EXPECT_EQ(route.spawnFacing, r.spawn);
    EXPECT_EQ(scripts(route.path), r.scripts);
    // A turn beyond the end of the path would never be played. For redarcherroute the last turn is
    // on frame 313, so its path needs at least 313 frames.
    EXPECT_GE(route.path.frames(), r.scripts.back().frame) << "the timeline reaches its last turn";
  }
}

TEST(AsDesigned, BlueArcherRoutes) {
  // clang-format off
  expectArchers(Side::blue, {
      {"blueroute2_archer1", 2, 1, west, {{2, west}, {27, northWest}}},
      {"blueroute3_archer1", 3, 1, east, {{2, east}, {221, east}}},
      {"blueroute3_archer2", 3, 2, northEast, {{2, northEast}, {221, east}}},
      {"bluearcherroute4_2", 4, 1, northWest, {{2, northWest}, {54, north}, {87, northWest}}},
      {"archerroute1", 4, 2, north, {{2, north}, {107, northWest}, {148, west}, {199, southWest}, {314, west}, {333, northWest}}},
      {"blueroute5_archer1", 5, 1, west, {{2, west}}},
      {"blueroute6_archer1", 6, 1, west, {{2, west}, {29, southWest}, {52, west}, {82, southWest}, {129, west}}},
      {"blueroute6_archer2", 6, 2, east, {{2, east}, {58, northEast}, {89, north}, {171, northWest}, {206, southWest}, {274, west}}},
      {"blueroute7_archer1", 7, 1, northEast, {{2, northEast}}},
      {"blueroute7_archer2", 7, 2, east, {{2, east}, {58, southEast}, {94, east}, {117, northEast}}},
      {"blueroute7_archer3", 7, 3, north, {{2, north}, {63, northEast}, {100, east}, {137, southEast}, {179, east}, {209, northEast}}},
      {"blueroute8_archer1", 8, 1, west, {{2, west}}},
      {"blueroute8_archer2", 8, 2, northWest, {{2, northWest}, {50, north}, {89, west}}},
      {"blueroute8_archer3", 8, 3, northWest, {{2, northWest}, {26, north}, {73, northWest}, {113, west}, {157, southWest}, {194, west}}},
      {"blueroute9_archer1", 9, 1, west, {{2, west}}},
      {"blueroute9_archer2", 9, 2, southWest, {{2, southWest}, {18, south}, {41, southEast}, {64, south}, {84, west}}},
      {"blueroute9_archer3", 9, 3, southWest, {{2, southWest}, {13, west}, {34, northWest}, {54, west}, {75, southWest}, {99, south}, {122, southEast}, {143, south}, {163, west}}},
      {"blueroute10_archer1", 10, 1, northWest, {{2, northWest}}},
      {"blueroute10_archer2", 10, 2, southWest, {{2, southWest}, {56, west}, {87, southWest}, {120, west}, {142, northWest}}},
      {"blueroute10_archer3", 10, 3, northEast, {{2, northEast}, {65, north}, {107, northWest}}},
  });
  // clang-format on
}

TEST(AsDesigned, RedArcherRoutes) {
  // clang-format off
  expectArchers(Side::red, {
      {"redroute2_archer1", 2, 1, east, {{2, east}, {19, southEast}}},
      {"redroute3_archer1", 3, 1, west, {{2, west}, {46, southWest}, {202, west}, {242, northWest}}},
      {"redroute3_archer2", 3, 2, northWest, {{2, northWest}, {202, west}, {242, northWest}}},
      {"redarcherroute", 4, 1, northEast, {{2, northEast}, {54, east}, {103, southEast}, {131, south}, {177, southWest}, {234, south}, {251, southEast}, {280, east}, {313, northEast}}},
      {"redarcherroute4_2", 4, 2, south, {{2, south}, {21, southEast}, {46, east}}},
      {"redroute5_archer1", 5, 1, northWest, {{2, west}, {105, south}, {204, southEast}, {226, east}}},
      {"redroute6_archer1", 6, 1, west, {{2, west}, {38, southWest}, {78, south}, {160, southEast}, {201, east}}},
      {"redroute6_archer2", 6, 2, east, {{2, east}}},
      {"redroute7_archer1", 7, 1, west, {{2, west}, {16, northWest}, {41, west}, {79, southWest}, {119, south}, {184, southWest}, {214, west}}},
      {"redroute7_archer2", 7, 2, south, {{2, south}, {66, southWest}, {88, west}}},
      {"redroute7_archer3", 7, 3, south, {{2, southWest}, {23, west}}},
      {"redroute8_archer1", 8, 1, south, {{2, east}, {16, northEast}, {45, east}, {96, southEast}, {147, south}, {188, southEast}, {227, east}}},
      {"redroute8_archer2", 8, 2, northEast, {{2, northEast}, {22, east}, {54, southEast}, {74, east}}},
      {"redroute8_archer3", 8, 3, southEast, {{2, southEast}, {20, east}}},
      {"redroute9_archer1", 9, 1, northWest, {{2, northWest}, {21, north}, {42, northWest}, {76, north}, {109, northEast}, {124, east}, {149, southEast}, {172, east}, {213, northEast}}},
      {"redroute9_archer2", 9, 2, east, {{2, east}, {67, northEast}}},
      {"redroute9_archer3", 9, 3, northEast, {{2, northEast}, {67, northEast}}},
      {"redroute10_archer1", 10, 1, southEast, {{2, southEast}, {77, east}}},
      {"redroute10_archer2", 10, 2, southWest, {{2, southWest}, {55, south}, {106, southEast}, {167, east}}},
      {"redroute10_archer3", 10, 3, northEast, {{2, northEast}, {55, east}, {115, southEast}, {174, east}}},
  });
  // clang-format on
}

// The worker of each level: its chop spots, where an errand starts and the
// facing it shows there, every frame script of its timeline, its errands
// (label frame, the frame from which the way leads home, the end) and what
// follows a repair on the second lumber spot.
TEST(AsDesigned, WorkerRoutes) {
  // One errand on the shared timeline. Level 1's {1, 2, 75, 150} serves spot 1: it starts at its
  // label on frame 2, heads home from 75, where the body turns south, and ends on 150.
  struct ErrandRow {
    int spot;
    int label;
    // In every row but one this is also the frame of a turn in the script list. The exception is
    // level 4's first errand, which leaves frame 160 by a jump to a label and turns there.
    int turnBack;
    int end;
  };
  struct Row {
    int level;
    std::vector<Point> chops;
    Point start;
    // Not always the facing of the first script: on levels 3, 5, 7, 8 and 9 the worker shows
    // northWest at the start and turns another way on frame 3.
    Facing entry;
    // All errands of a level share this one list. On the levels with two, the second errand's
    // turns follow the first's, starting at frame 703, just after its label on 702.
    std::vector<Script> scripts;
    std::vector<ErrandRow> errands;
    // Set on the four levels with a second errand and empty on the rest. It is 870 on all four,
    // although their second errands turn back at 850, 795, 890 and 820, so it does not follow from
    // turnBack.
    std::optional<int> resume;
  };
  const Row rows[] = {
      {1,
       {{158, 350.95}, {261, 344}},
       {224.25, 308},
       north,
       {{3, north}, {75, south}},
       {{1, 2, 75, 150}},
       std::nullopt},
      {2,
       {{426, 380}, {527, 392}},
       {462.95, 355.2},
       northWest,
       {{3, northWest}, {100, southEast}},
       {{1, 2, 100, 200}},
       std::nullopt},
      {3,
       {{-27, 223.2}, {35, 289.2}},
       {82, 265.2},
       northWest,
       {{3, southEast},
        {65, east},
        {110, northEast},
        {120, southWest},
        {131, west},
        {180, northWest}},
       {{1, 2, 120, 240}},
       std::nullopt},
      {4,
       {{511, 412}, {410, 395}, {452, 304}},
       {390, 359},
       west,
       {{3, west},
        {48, northWest},
        {118, west},
        {215, northWest},
        {234, north},
        {453, south},
        {471, southEast},
        {518, southEast},
        {669, east},
        {703, northWest},
        {735, north},
        {759, northEast},
        {794, north},
        {827, northWest},
        {850, southEast},
        {870, south},
        {900, southWest},
        {948, south},
        {969, southEast}},
       {{1, 2, 160, 701}, {2, 702, 850, 1000}},
       870},
      {5,
       {{381, 322.2}, {280.05, 337.2}},
       {324.85, 316.95},
       northWest,
       {{3, north}, {80, south}},
       {{1, 2, 80, 160}},
       std::nullopt},
      {6,
       {{427.85, 253.55}, {448.85, 326.55}},
       {405.85, 297.15},
       northWest,
       {{3, northWest}, {50, southEast}, {703, north}, {795, south}},
       {{1, 2, 50, 100}, {2, 702, 795, 890}},
       870},
      {7,
       {{-33.15, 297.15}, {-6.15, 354.15}},
       {75.85, 342.15},
       northWest,
       {{3, east},
        {32, northEast},
        {67, north},
        {110, northEast},
        {150, southWest},
        {196, south},
        {239, southWest},
        {270, west}},
       {{1, 2, 150, 300}},
       std::nullopt},
      {8,
       {{579.85, 342.15}, {514.85, 376.15}},
       {461.85, 310.15},
       northWest,
       {{3, west}, {51, northWest}, {151, southEast}, {259, east}},
       {{1, 2, 151, 300}},
       std::nullopt},
      {9,
       {{592.85, 156.15}, {546.85, 220.15}},
       {499.85, 195.15},
       northWest,
       {{3, west},
        {67, northWest},
        {100, southEast},
        {139, east},
        {703, west},
        {768, northWest},
        {817, southWest},
        {839, south},
        {890, north},
        {934, northEast},
        {961, southEast},
        {1014, east}},
       {{1, 2, 100, 200}, {2, 702, 890, 1070}},
       870},
      {10,
       {{569.85, 372.15}, {474.85, 387.15}},
       {451.85, 351.15},
       northWest,
       {{3, northWest},
        {75, west},
        {96, southWest},
        {120, northEast},
        {145, east},
        {162, southEast},
        {703, northWest},
        {775, north},
        {820, south},
        {874, southEast}},
       {{1, 2, 120, 240}, {2, 702, 820, 940}},
       870},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    const WorkerRoute& w = *level(r.level).worker;
    // Copied into a vector so that the comparison does not depend on the container the route uses.
    // Number and order of the chop spots both count.
    EXPECT_EQ(std::vector<Point>(w.chopSpots.begin(), w.chopSpots.end()), r.chops);
    EXPECT_EQ(w.routeStart, r.start);
    EXPECT_EQ(w.entryFacing, r.entry);
    EXPECT_EQ(scripts(w.path), r.scripts);
    // Together with the lookup by spot below, this rules out an errand the design does not have:
    // the lookups alone would pass with one too many.
    ASSERT_EQ(w.errands.size(), r.errands.size());
    for (const ErrandRow& e : r.errands) {
      // The errand is found by its spot number and not by its position. The check for null has to
      // be fatal, as the lines after it read through the pointer.
      const Errand* errand = w.errandTo(e.spot);
      ASSERT_NE(errand, nullptr) << "spot " << e.spot;
      EXPECT_EQ(errand->label, e.spot == 1 ? "lumber1Start" : "lumber2Start");
      EXPECT_EQ(errand->labelFrame, e.label);
      // The frame is held in two places, on the errand and as a label of the timeline. Both must
      // give the designed number, or a start by label and a start by errand would begin on
      // different frames.
      EXPECT_EQ(w.labelFrame(errand->label), e.label);
      EXPECT_EQ(errand->turnBack, e.turnBack) << "spot " << e.spot;
      EXPECT_EQ(errand->end, e.end) << "spot " << e.spot;
    }
    if (r.errands.size() == 1) {
      // A label the timeline lacks is expected to give 0, which is no frame of a path, as frames
      // count from 1. So this proves that a level with one errand has no second start.
      EXPECT_EQ(w.labelFrame("lumber2Start"), 0);
    }
    EXPECT_EQ(w.resumeAfterSpot2Repair, r.resume);
    // Taking the last row's end is enough because the errands are listed in timeline order: on
    // level 4 the second ends on 1000, well after the first on 701.
    EXPECT_GE(w.path.frames(), r.errands.back().end);
    if (r.level == 4) {
      // The way home from the first spot leaves at frame 160 for its turn label.
      ASSERT_TRUE(w.jump.has_value());
      // The jump is taken only for the errand that began at "lumber1Start". Without that condition
      // in the data the expected route would not be the designed one.
      EXPECT_EQ(w.jump->frame, 160);
      EXPECT_EQ(w.jump->when, "lumber1Start");
      EXPECT_EQ(w.jump->to, "lumber1Turn");
      // The label's exact frame is left open. It has to lie after the jump and before the errand's
      // end on 701, so that the worker skips ahead and still plays a way home.
      EXPECT_GT(w.labelFrame("lumber1Turn"), 160);
      EXPECT_LT(w.labelFrame("lumber1Turn"), 701);
    } else {
      // On the other nine levels an errand plays straight through from its label to its end, so
      // any jump there is a mistake in the level's data.
      EXPECT_FALSE(w.jump.has_value());
    }
  }
}

}  // namespace
}  // namespace varnholt::levels
