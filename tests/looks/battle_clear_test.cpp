// What stands on the battlefield stays in sight: the pause button, the lumber
// counter and the strength bar hide no figure, bar, pile, trebuchet, castle or
// tower site of any level, and a battle question never hides the site, pile or
// trebuchet it asks about. Everything is measured as drawn, from the baked
// sheets' cell tables, on the real battle of each level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "level_battle.h"
#include "levels/boxes.h"
#include "levels/levels.h"
#include "library/battle_pictures.h"
#include "library/figures.h"
#include "structures/structure.h"
#include "support/real_canvases.h"
#include "troops/body.h"

namespace varnholt {
namespace {

using library::Action;
using library::Figure;
using stage::Clip;
using testing::cellArea;
using testing::describe;
using testing::drawnArea;

Rect shifted(Rect r, Point by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

// Every pose a figure can stand in, with its health bar (and the worker's
// build bar), around the body's origin.
Rect figureArea(Figure figure) {
  Rect all{};
  for (Action action : {Action::walk, Action::attack, Action::repair}) {
    // The pose count is asked for each action, so an action with no poses for this figure adds
    // nothing to the area.
    const int poses = library::poses(figure, action);
    for (int facing = 0; facing < library::kFacings; ++facing) {
      for (int pose = 0; pose < poses; ++pose) {
        stage::Art art;
        art.picture = library::picture(figure, action);
        art.cell = library::cell(figure, action, facing, pose);
        // Every pose hangs from the same anchor, which keeps the union relative to the body's
        // origin; callers shift it to where the figure stands.
        art.at = library::kFigureAnchor;
        all = all.united(cellArea(art));
      }
    }
  }
  // Whatever is not a red knight or archer counts as blue, the worker included: he gets the blue
  // unit bar here and the work bar below.
  const bool blue = figure != Figure::knightRed && figure != Figure::archerRed;
  const auto bar = [&all](library::Bar look, Point at) {
    // A nearly empty and a full bar stand for all fillings, their two cells joined into one area.
    for (int percent : {1, 100}) {
      const library::PictureCell shown = library::barCell(look, percent);
      stage::Art art;
      art.picture = shown.picture;
      art.cell = shown.cell;
      art.at = at;
      all = all.united(cellArea(art));
    }
  };
  bar(blue ? library::Bar::unitBlue : library::Bar::unitRed,
      blue ? Body::kCreepBarAt : Body::kRedCreepBarAt);
  if (figure == Figure::worker) bar(library::Bar::work, Body::kBuildBarAt);
  return all;
}

// Only archers are told apart by kind; a route of any other kind is measured as a knight of its
// side.
Figure figureOf(const levels::Route& route) {
  const bool blue = route.side == levels::Side::blue;
  if (route.kind == levels::RouteKind::archer) return blue ? Figure::archerBlue : Figure::archerRed;
  return blue ? Figure::knightBlue : Figure::knightRed;
}

class BattleField : public testing::LevelBattle {
 protected:
  // A castle or tower site with its bars.
  Rect siteArea(std::size_t index) {
    structureRecord& record = units().structureStatus[index];
    return drawnArea(*record.name).united(drawnArea(*record.bars));
  }
  // Puts a site into the state in which the build question is asked about it. A site already
  // contested is left alone, so destroyTower() is not called on it again.
  void ruin(std::size_t index) {
    structureRecord& record = units().structureStatus[index];
    if (record.status == "contested") return;
    run([&] {
      record.status = "contested";
      record.name->destroyTower();
    });
  }

  // Where the question's sheet draws: everything of the window but the dim.
  Rect questionArea(const promptWindow& window) {
    Rect all{};
    for (const stage::ClipPtr& child : window.children()) {
      // The dim spreads over the whole backdrop, so counting it would make every question seem to
      // hide its target.
      if (child.get() != window.invisBg) all = all.united(drawnArea(*child));
    }
    return all;
  }
};

TEST_P(BattleField, TheControlsHideNoFigureBarPickupOrStructure) {
  struct Control {
    const char* name;
    Rect area;
  };
  const std::vector<Control> controls = {
      {"the pause button", drawnArea(*hub().testPause)},
      {"the lumber counter", drawnArea(*hub().lumberCountTextArray.at(0).name)},
      {"the strength bar", drawnArea(slider())},
  };
  // An area with nothing in it could not show a clash, so the test stops here instead of passing
  // without having measured the control.
  for (const Control& control : controls) ASSERT_FALSE(control.area.empty()) << control.name;

  std::vector<std::pair<std::string, Rect>> shown;
  // A knight or archer stands at its path's point plus the spawn scatter.
  const levels::SpawnScatter& scatter = levels::kSpawnScatter;
  const auto walker = [&](const std::string& what, Figure figure, Point at, bool scattered) {
    // The figure's area lies around its origin, so adding the path point, turned into root
    // coordinates, sets it on the same footing as the drawn areas of the controls.
    Rect area = shifted(figureArea(figure), units().toRoot(at));
    if (scattered) {
      // Joins the area with a copy moved right and one moved down by the full spread; the box
      // around the three also holds the diagonal corner. The shift by the minimum then centres it
      // on the real scatter: an area from 100 to 120 with a scatter of -5 to 5 grows to 100 to
      // 130, then moves to 95 to 125.
      area = area.united(shifted(area, {double(scatter.maxX - scatter.minX), 0}))
                 .united(shifted(area, {0, double(scatter.maxY - scatter.minY)}));
      area = shifted(area, {double(scatter.minX), double(scatter.minY)});
    }
    shown.emplace_back(what, area);
  };
  for (const levels::Route* route : level().routes()) {
    // Path frames count from 1, and the last one is included.
    for (int frame = 1; frame <= route->path.frames(); ++frame) {
      walker(std::string(route->name) + " frame " + std::to_string(frame), figureOf(*route),
             route->path.at(frame), true);
    }
  }
  const levels::WorkerRoute& worker = *level().worker;
  for (const Point& spot : worker.chopSpots)
    walker("the worker chopping", Figure::worker, spot, false);
  for (int frame = 1; frame <= worker.path.frames(); ++frame) {
    walker("the worker on his errands, frame " + std::to_string(frame), Figure::worker,
           worker.path.at(frame), false);
  }
  // Spots are numbered from 1. Each is measured twice, with a pile and with a trebuchet, since the
  // flag passed to spawnOnFreeSpot() chooses which of them stands there.
  for (int spot = 1; spot <= static_cast<int>(level().lumberSpots.size()); ++spot) {
    shown.emplace_back("the pile at spot " + std::to_string(spot),
                       drawnArea(spawnOnFreeSpot(spot, false)));
    shown.emplace_back("the trebuchet at spot " + std::to_string(spot),
                       drawnArea(spawnOnFreeSpot(spot, true)));
  }
  for (std::size_t i = 0; i < units().structureStatus.size(); ++i) {
    // The first two records are labelled castles and the later ones tower sites; the other test
    // relies on the same order when it starts at 2.
    shown.emplace_back(i < 2 ? "castle " + std::to_string(i) : "tower site " + std::to_string(i),
                       siteArea(i));
  }

  for (const Control& control : controls) {
    for (const auto& [what, area] : shown) {
      EXPECT_FALSE(area.overlaps(control.area)) << control.name << " at " << describe(control.area)
                                                << " hides " << what << " at " << describe(area);
    }
  }
}

TEST_P(BattleField, AQuestionNeverHidesWhatItAsksAbout) {
  // Opens one question, draws a frame, measures it and cancels it, so that the next one does not
  // open over it. The target's area is an argument and so is measured before the window exists. A
  // failed ASSERT leaves only this lambda, and the loops go on to the next case.
  const auto ask = [&](const std::string& type, Rect target, double cost, double site) {
    std::shared_ptr<promptWindow> window;
    run([&] { window = openBattlePrompt(hub(), type, cost, site); });
    frames(1);
    ASSERT_TRUE(window);
    const Rect sheet = questionArea(*window);
    ASSERT_FALSE(sheet.empty());
    // The limits are those of the wide backdrop, not of the 640 unit stage: 214 units more on
    // either side, so from -214 to 640 + 214 = 854.
    EXPECT_TRUE(sheet.x >= -214 && sheet.right() <= 854 && sheet.y >= 0 && sheet.bottom() <= 480)
        << type << ": the question leaves the screen, " << describe(sheet);
    EXPECT_FALSE(sheet.overlaps(target))
        << type << " at " << describe(sheet) << " hides its target at " << describe(target);
    run([&] { window->cancelThis(); });
  };
  for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
    if (units().structureStatus[i].type != "tower") continue;
    SCOPED_TRACE("tower site " + std::to_string(i));
    // Must come before siteArea(i) below, so that the target is the ruined site as the player sees
    // it when asked.
    ruin(i);
    ask("buildBlueTower1", siteArea(i), 5, static_cast<double>(i));
  }
  for (int spot = 1; spot <= static_cast<int>(level().lumberSpots.size()); ++spot) {
    SCOPED_TRACE("lumber spot " + std::to_string(spot));
    const std::string n = std::to_string(spot);
    // The spot number travels inside the type's name, as in "goLumber3", so cost and site are
    // passed as 0; the tower question above passes its site's index instead.
    ask("goLumber" + n, drawnArea(spawnOnFreeSpot(spot, false)), 0, 0);
    ask("goTrebuchet" + n, drawnArea(spawnOnFreeSpot(spot, true)), 0, 0);
  }
}

// Range() leaves out its end, so the + 1 brings in the last level. The parameter is the level
// number itself, and it names the case, as in "level1".
INSTANTIATE_TEST_SUITE_P(EveryLevel, BattleField, ::testing::Range(1, levels::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace varnholt
