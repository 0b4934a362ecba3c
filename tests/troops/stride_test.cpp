// A walking knight's or archer's feet keep to the ground: the walk pose it is
// drawn in moves on by the ground covered, at the pace the walk is drawn for,
// whatever the pace of its road, and holds while the game is paused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "battlefield/battlefield.h"
#include "levels/levels.h"
#include "library/figures.h"
#include "stage/stage.h"
#include "support/front_end.h"
#include "troops/body.h"
#include "troops/empty_field.h"
#include "troops/unit.h"

namespace varnholt {
namespace {

using levels::Side;
using library::Action;
using library::Figure;

class Strides : public testing::FrontEnd {
 protected:
  void SetUp() override { toPlayerScreen(); }

  void TearDown() override {
    if (!units) return;
    game.stage().run([&] {
      for (auto* list : {&units->redUnits, &units->blueUnits}) {
        for (unitRecord& record : *list) {
          if (record.status != "dead" && record.name->movement) record.name->cleanUp();
        }
      }
      hub().removeChild(*units);
      hub().units = nullptr;
    });
  }

  // No castles, no worker, nothing in the way.
  void enterLevel(int level) { units = testing::openEmptyField(game.stage(), hub(), level); }

  Unit& spawn(bool knight, Side side) {
    std::shared_ptr<Unit> unit;
    game.stage().run([&] {
      const levels::Level& level = units->levelData();
      if (knight) {
        unit = makeKnight(*units, level.knight(side));
      } else {
        const levels::TowerSite& site = level.sites.front();
        unit = makeArcher(*units, side == Side::blue ? *site.blueRoute : *site.redRoute);
      }
      spawnUnit(*units, unit, knight ? "knight" : "archer");
    });
    return *unit;
  }

  // The walk pose the unit is drawn in now, read off the picture drawn.
  std::optional<int> drawnPose(const Unit& unit) {
    const Figure figure = unit.movement->figure();
    const int facing = unit.movement->currentFrame() - 1;
    const stage::DrawList list = game.stage().drawList(stage::Viewport::fit(640, 480), nullptr);
    for (const auto& command : list.commands()) {
      if (command.picture != library::picture(figure, Action::walk)) continue;
      for (int pose = 0; pose < library::poses(figure, Action::walk); ++pose) {
        if (command.cell == library::cell(figure, Action::walk, facing, pose)) return pose;
      }
    }
    return std::nullopt;
  }

  std::shared_ptr<Battlefield> units;
};

TEST_F(Strides, ThePoseFollowsTheGroundCoveredOnEveryRoadAndHoldsWhilePaused) {
  const int walkPoses = library::poses(Figure::knightBlue, Action::walk);
  const double groundPerPose = library::kWalkPace * library::kWalkFrames / walkPoses;
  for (int level = 0; level < levels::kLevelCount; ++level) {
    for (const bool knight : {true, false}) {
      for (const Side side : {Side::blue, Side::red}) {
        if (!knight && levels::level(level + 1).sites.empty()) continue;
        SCOPED_TRACE(::testing::Message()
                     << "level " << level + 1 << (knight ? " knight " : " archer ")
                     << (side == Side::blue ? "blue" : "red"));
        enterLevel(level);
        Unit& unit = spawn(knight, side);
        frames(2);
        double covered = 0;
        int advanced = 0;
        double lastX = unit.movement->x;
        double lastY = unit.movement->y;
        std::optional<int> lastPose = drawnPose(unit);
        ASSERT_TRUE(lastPose);
        for (int f = 0; f < 160; ++f) {
          if (f == 80) {
            hub().gameStatus = GameStatus::paused;
            frames(12);
            ASSERT_EQ(drawnPose(unit), lastPose);
            hub().gameStatus = GameStatus::running;
          }
          frames(1);
          // A route that starts over puts the body back at its start.
          const double step = std::hypot(unit.movement->x - lastX, unit.movement->y - lastY);
          if (step < 10) covered += step;
          lastX = unit.movement->x;
          lastY = unit.movement->y;
          const std::optional<int> pose = drawnPose(unit);
          ASSERT_TRUE(pose);
          advanced += (*pose - *lastPose + walkPoses) % walkPoses;
          lastPose = pose;
          ASSERT_NEAR(advanced, covered / groundPerPose, 1.0) << "frame " << f;
        }
        TearDown();
        units.reset();
      }
    }
  }
}

}  // namespace
}  // namespace varnholt
