// The tower sites of each level, as the set-up places them.
#include <gtest/gtest.h>

#include "hub/battle_clips.h"
#include "scene.h"

namespace varnholt {
namespace {

// Builds levels through the shared fixture, lets the tower holder place their sites, and compares
// the resulting records, towers and bars with the level data. The two castles register first, so a
// level's sites start at record 2, in the order the level lists them.
class Placement : public testing::StructureScene {};

TEST_F(Placement, EachLevelRegistersItsRuinsAfterTheCastlesInCallOrder) {
  // The sites per level, and the price multipliers of entries 2, 3 and 4.
  const int siteCount[levels::kLevelCount] = {0, 1, 2, 2, 1, 2, 3, 3, 3, 3};
  for (int level = 0; level < levels::kLevelCount; ++level) {
    SCOPED_TRACE(level + 1);
    build(level);
    placeSites();
    const std::vector<structureRecord>& status = units->structureStatus;
    // Stops the test before the loop if the count is off, since i - 2 indexes the level's sites;
    // level 7 needs 2 + 3 = 5 records.
    ASSERT_EQ(status.size(), 2u + siteCount[level]);
    // Starts above the highest multiplier, 3, so the first site passes the strictly falling check
    // too.
    double lastMult = 4;
    for (std::size_t i = 2; i < status.size(); ++i) {
      const structureRecord& r = status[i];
      const levels::TowerSite& site = units->levelData().sites[i - 2];
      const Tower& t = tower(i);
      EXPECT_EQ(r.status, "contested");
      EXPECT_EQ(r.type, "tower");
      EXPECT_EQ(r.claim, 0);
      EXPECT_EQ(r.blueRoute, site.blueRoute);
      EXPECT_EQ(r.redRoute, site.redRoute);
      EXPECT_EQ(r.bars->parent(), &hub());
      EXPECT_EQ((Point{r.bars->x, r.bars->y}), site.bar);
      EXPECT_EQ(t.parent(), holder.get());
      EXPECT_EQ((Point{t.x, t.y}), site.at);
      EXPECT_EQ(t.costMult, site.costMult);
      EXPECT_LT(t.costMult, lastMult) << "multiplier 3, then 2, then 1";
      lastMult = t.costMult;
      EXPECT_EQ(t.towerIdNumber, static_cast<int>(i));
      EXPECT_TRUE(t.idleRuin());
    }
    // Without sites the last record is a castle, which tower() would wrongly cast to a Tower.
    if (siteCount[level] > 0) {
      EXPECT_EQ(tower(status.size() - 1).costMult, 1);
    }
  }
}

TEST_F(Placement, TheSitesCarryTheirLevelsRoutesAndPlaces) {
  build(6);  // level 7
  placeSites();
  const Tower& first = tower(2);
  EXPECT_EQ(first.costMult, 3);
  EXPECT_EQ((Point{first.x, first.y}), (Point{300.2, 59.5}));
  EXPECT_EQ((Point{bars(2).x, bars(2).y}), (Point{363.8, 55.6}));
  EXPECT_EQ(units->structureStatus[4].blueRoute->name, "blueroute7_archer3");
  EXPECT_EQ(units->structureStatus[4].redRoute->name, "redroute7_archer3");
  // Drops level 7's battle first, so first is not to be used from here on.
  build(3);  // level 4 names its archer routes its own way
  placeSites();
  EXPECT_EQ(units->structureStatus[2].blueRoute->name, "bluearcherroute4_2");
  EXPECT_EQ(units->structureStatus[2].redRoute->name, "redarcherroute");
  EXPECT_EQ(units->structureStatus[3].blueRoute->name, "archerroute1");
  EXPECT_EQ(units->structureStatus[3].redRoute->name, "redarcherroute4_2");
}

TEST_F(Placement, TheRouteOverlayStaysAboveTheNewBars) {
  build(9);
  game.stage().run([&] {
    auto overlay = game.stage().make<levelRoute>(9);
    hub().level4RouteArray.push_back(overlay);
    hub().addChild(overlay);
  });
  placeSites();
  const stage::Clip& top = hub().childAt(hub().numChildren() - 1);
  EXPECT_EQ(&top, hub().level4RouteArray[0].get());
  // Three sites take records 2 to 4, so bars(4) came last and lies just below the overlay.
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 2), &bars(4));
  // The fixture's teardown leaves level4RouteArray alone, so the overlay is taken off here, before
  // clear() empties the entry used to find it.
  game.stage().run([&] {
    hub().removeChild(*hub().level4RouteArray[0]);
    hub().level4RouteArray.clear();
  });
}

}  // namespace
}  // namespace varnholt
