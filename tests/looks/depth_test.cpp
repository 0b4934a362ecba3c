// On the battlefield what stands nearer is drawn over what stands further up
// the screen, figures, piles and trebuchets alike, and no figure covers a
// unit's bar. Measured on the real battle's picture, from the baked sheets'
// cell tables: every figure, pile and trebuchet picture is anchored where it
// stands on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "library/battle_pictures.h"
#include "library/figures.h"
#include "stage/stage.h"
#include "support/real_canvases.h"
#include "troops/body.h"

namespace varnholt {
namespace {

using library::Action;
using library::Figure;
using testing::describe;

// A fallen body stands behind its feet (library::kFallenBack) for its depth.
enum class Kind { standing, fallen, bar };

const std::map<Picture, Kind>& kinds() {
  static const std::map<Picture, Kind> all = [] {
    std::map<Picture, Kind> out;
    for (Figure figure : {Figure::knightBlue, Figure::knightRed, Figure::archerBlue,
                          Figure::archerRed, Figure::worker}) {
      for (Action action : {Action::walk, Action::attack, Action::repair}) {
        if (library::poses(figure, action) > 0)
          out[library::picture(figure, action)] = Kind::standing;
      }
      out[library::deathPicture(figure)] = Kind::fallen;
    }
    for (int frame = 0; frame < library::kPileFrames; ++frame) {
      out[library::pileCell(frame).picture] = Kind::standing;
    }
    out[library::trebuchetCell(library::TrebuchetState::broken).picture] = Kind::standing;
    for (library::Bar bar : {library::Bar::unitBlue, library::Bar::unitRed, library::Bar::build}) {
      out[library::barPicture(bar)] = Kind::bar;
    }
    return out;
  }();
  return all;
}

struct Drawn {
  std::size_t index;
  Kind kind;
  Rect area;
  double foot;  // the anchor's line: where its feet are
  // The line it is drawn by: a fallen body's lies behind its feet.
  double line() const { return kind == Kind::fallen ? foot - library::kFallenBack : foot; }
};

class Depth : public testing::BattleHub {
 protected:
  void enter(int level) {
    enterLevel(level - 1);
    startBattle();
    frames(1);
  }

  std::vector<Drawn> drawn() {
    const stage::DrawList list = game.stage().drawList(stage::Viewport{}, nullptr);
    std::vector<Drawn> out;
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
      const stage::DrawList::Command& c = list.commands()[i];
      if (c.kind != stage::DrawList::Command::Kind::image) continue;
      const auto kind = kinds().find(c.picture);
      if (kind == kinds().end()) continue;
      const Rect area = testing::cellArea(stage::Art{c.picture, c.cell, c.at, c.alpha, c.scale});
      out.push_back(Drawn{i, kind->second, area, c.at.y});
    }
    return out;
  }

  // Whatever overlaps is drawn in depth order: standing pictures nearer
  // over further, bars over all of them. Returns the faults seen.
  int expectDepthOrder(const std::string& when) {
    const std::vector<Drawn> all = drawn();
    int faults = 0;
    for (std::size_t a = 0; a < all.size(); ++a) {
      for (std::size_t b = a + 1; b < all.size(); ++b) {
        const Drawn& under = all[a];
        const Drawn& over = all[b];
        if (over.kind == Kind::bar || !under.area.overlaps(over.area)) continue;
        const bool covered = under.kind == Kind::bar || over.line() < under.line();
        if (!covered) continue;
        ++faults;
        ADD_FAILURE() << when << ": the picture standing at " << over.foot << ", "
                      << describe(over.area) << ", is drawn over "
                      << (under.kind == Kind::bar ? "the bar at " : "the nearer one at ")
                      << describe(under.area);
      }
    }
    return faults;
  }

  // The record of the side's first knight, once the castle has sent one.
  Unit& knight(std::size_t nth = 0) {
    for (int i = 0; i < 3000; ++i) {
      std::size_t seen = 0;
      for (const unitRecord& record : units().blueUnits) {
        if (record.type == "knight" && record.status != "dead" && seen++ == nth) {
          return *record.name;
        }
      }
      frames(1);
    }
    throw std::runtime_error("no knight came");
  }

  // Moves the unit so that its feet stand at `foot`.
  void standAt(Unit& unit, Point foot) {
    const Point now = unit.movement->toRoot(library::kFigureAnchor);
    unit.x += foot.x - now.x;
    unit.y += foot.y - now.y;
  }
};

TEST_F(Depth, AKnightInFrontOfAPileOrOfAnotherIsDrawnOverIt) {
  enter(1);
  Unit& first = knight(0);
  Unit& second = knight(1);  // later in the tree
  Pickup& pile = spawnOnFreeSpot(1, false);
  ASSERT_TRUE(pile.standsAt);
  const Point pileFoot = pile.toRoot(*pile.standsAt);

  // The first knight a step in front of the pile, the second a little up
  // the screen from the first, his legs across the first one's bar.
  standAt(first, {pileFoot.x, pileFoot.y + 6});
  standAt(second, {pileFoot.x + 4, pileFoot.y + 6 - 25});
  const std::vector<Drawn> all = drawn();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const auto at = [&all](Point foot) {
    for (const Drawn& d : all) {
      if (d.kind != Kind::bar && std::abs(d.foot - foot.y) < 0.01 &&
          std::abs(d.area.x + d.area.w / 2 - foot.x) < 20) {
        return d.index;
      }
    }
    return kNone;
  };
  const std::size_t pileAt = at(pileFoot);
  const std::size_t firstAt = at({pileFoot.x, pileFoot.y + 6});
  ASSERT_NE(pileAt, kNone);
  ASSERT_NE(firstAt, kNone);
  EXPECT_GT(firstAt, pileAt) << "the pile is drawn over the knight in front of it";
  EXPECT_EQ(expectDepthOrder("two knights and a pile"), 0);
}

TEST_F(Depth, AFallenBodyIsDrawnBehindTheLivingItLiesAcross) {
  enter(1);
  Unit& living = knight(0);
  const Point foot = {400, 300};
  standAt(living, foot);
  // A red knight falls a step nearer than the living one's feet, across
  // his legs, and another well in front of him.
  const auto fall = [this](Point at) {
    const Point place = units().toLocal(at);
    units().deathType = "red";
    units().imageContainerX = place.x - library::kFigureAnchor.x;
    units().imageContainerY = place.y - library::kFigureAnchor.y;
    units().death();
  };
  fall({foot.x + 6, foot.y + 8});
  fall({foot.x - 10, foot.y + 60});
  frames(30);  // well into the fall
  standAt(living, foot);
  const std::vector<Drawn> all = drawn();
  std::vector<Drawn> bodies;
  std::size_t livingAt = 0;
  for (const Drawn& d : all) {
    if (d.kind == Kind::fallen) bodies.push_back(d);
    if (d.kind == Kind::standing && std::abs(d.foot - foot.y) < 0.01) livingAt = d.index;
  }
  ASSERT_EQ(bodies.size(), 2u);
  ASSERT_GT(livingAt, 0u);
  const Drawn& across = bodies[0].foot < bodies[1].foot ? bodies[0] : bodies[1];
  const Drawn& before = bodies[0].foot < bodies[1].foot ? bodies[1] : bodies[0];
  EXPECT_LT(across.index, livingAt) << "the fallen body lies across the living knight";
  EXPECT_GT(before.index, livingAt) << "the body well in front of him is drawn under him";
  EXPECT_EQ(expectDepthOrder("two fallen and a living knight"), 0);
}

// A whole battle of each of these levels, looked at every few frames.
class DepthBattle : public Depth, public ::testing::WithParamInterface<int> {};

TEST_P(DepthBattle, NothingFurtherCoversWhatIsNearerOrABar) {
  enter(GetParam());
  for (int frame = 0; frame < 3000; frame += 30) {
    frames(30);
    if (expectDepthOrder("frame " + std::to_string(frame)) > 0) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DepthBattle, ::testing::Values(1, 3, 6, 7, 8));

}  // namespace
}  // namespace varnholt
