// The name plate of the route overlay leaves the level readable: on no level
// does it lie on a road (the knights', the archers', the worker's errands and
// his walks to the trees, bridges and all, each as broad as it is painted),
// the tree or stump each errand leads to,
// a castle, a tower site or a pile, and it keeps a clear gap to the strength
// bar and the controls. Measured as drawn, on the real battle of each level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "level_battle.h"
#include "levels/boxes.h"
#include "levels/levels.h"
#include "library/level_art.h"
#include "structures/structure.h"

namespace varnholt {
namespace {

using testing::describe;
using testing::drawnArea;

// The middle of a spawn's scatter, from the route clip's point.
constexpr Point kScatter{5.5, -4.5};
// How far the plate keeps from the strength bar and the controls.
constexpr double kControlsGap = 10;
// How far round an errand's pickup the tree or stump there and the ring that
// marks it reach.
constexpr double kPickupReach = 22;

struct Way {
  std::string name;
  std::vector<Point> line;
  double halfWidth = 0;
};

// Every way the level's walkers tread, as the ground paints it.
std::vector<Way> waysOf(const levels::Level& level) {
  std::vector<Way> out;
  const Point feet = levels::boxes::kFeet;
  for (const levels::Route* route : level.routes()) {
    Way way{std::string(route->name), {}, route->kind == levels::RouteKind::knight ? 12.5 : 7.5};
    for (const levels::Key& key : route->path.keys) {
      way.line.push_back({key.at.x + feet.x + kScatter.x, key.at.y + feet.y + kScatter.y});
    }
    out.push_back(std::move(way));
  }
  const levels::WorkerRoute& worker = *level.worker;
  for (const levels::Errand& errand : worker.errands) {
    Way way{std::string(errand.label), {}, 4.5};
    for (int frame : worker.playedFrames(errand)) {
      const Point at = worker.path.at(frame);
      way.line.push_back({at.x + feet.x, at.y + feet.y});
    }
    // The pickup is where the errand turns for home: its farthest point.
    Point pickup = way.line.empty() ? Point{} : way.line.front();
    for (const Point p : way.line) {
      if (std::hypot(p.x - way.line.front().x, p.y - way.line.front().y) >
          std::hypot(pickup.x - way.line.front().x, pickup.y - way.line.front().y)) {
        pickup = p;
      }
    }
    out.push_back(std::move(way));
    out.push_back({"the pickup of " + out.back().name, {pickup, pickup}, kPickupReach});
  }
  const Point start{worker.routeStart.x + feet.x, worker.routeStart.y + feet.y};
  for (const Point chop : worker.chopSpots) {
    out.push_back({"the walk to a tree", {start, {chop.x + feet.x, chop.y + feet.y}}, 4});
  }
  return out;
}

class PlateOnTheField : public testing::LevelBattle {};

TEST_P(PlateOnTheField, LiesOnNoRoadBuildingOrPileAndClearOfTheControls) {
  const library::LevelPlate plate = library::levelPlate(GetParam() - 1);
  const double h = library::kLevelPlateHeight;
  const Rect area{plate.middle.x - plate.width / 2, plate.middle.y - h / 2, plate.width, h};

  for (const Way& way : waysOf(level())) {
    const Rect near = levels::grown(area, way.halfWidth);
    for (std::size_t i = 1; i < way.line.size(); ++i) {
      const Point a = way.line[i - 1], b = way.line[i];
      for (double t = 0; t <= 1; t += 0.05) {
        const Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        ASSERT_FALSE(near.contains(p)) << "the plate at " << describe(area) << " lies on "
                                       << way.name << " at " << p.x << "," << p.y;
      }
    }
  }

  std::vector<std::pair<std::string, Rect>> standing;
  for (std::size_t i = 0; i < units().structureStatus.size(); ++i) {
    const structureRecord& record = units().structureStatus[i];
    standing.emplace_back(i < 2 ? "castle " + std::to_string(i) : "tower site " + std::to_string(i),
                          drawnArea(*record.name).united(drawnArea(*record.bars)));
  }
  for (int spot = 1; spot <= static_cast<int>(level().lumberSpots.size()); ++spot) {
    standing.emplace_back("the pile at spot " + std::to_string(spot),
                          drawnArea(spawnOnFreeSpot(spot, false)));
  }
  for (const auto& [what, drawn] : standing) {
    ASSERT_FALSE(drawn.empty()) << what;
    EXPECT_FALSE(area.overlaps(drawn))
        << "the plate at " << describe(area) << " hides " << what << " at " << describe(drawn);
  }

  const std::pair<std::string, Rect> controls[] = {
      {"the strength bar", drawnArea(slider())},
      {"the pause button", drawnArea(*hub().testPause)},
      {"the lumber counter", drawnArea(*hub().lumberCountTextArray.at(0).name)},
  };
  for (const auto& [what, drawn] : controls) {
    ASSERT_FALSE(drawn.empty()) << what;
    EXPECT_FALSE(levels::grown(area, kControlsGap).overlaps(drawn))
        << "the plate at " << describe(area) << " crowds " << what << " at " << describe(drawn);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlateOnTheField, ::testing::Range(1, levels::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace varnholt
