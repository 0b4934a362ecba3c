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

enum class Kind { standing, bar };

const std::map<Picture, Kind>& kinds() {
  static const std::map<Picture, Kind> all = [] {
    std::map<Picture, Kind> out;
    for (Figure figure : {Figure::knightBlue, Figure::knightRed, Figure::archerBlue,
                          Figure::archerRed, Figure::worker}) {
      for (Action action : {Action::walk, Action::attack, Action::repair}) {
        if (library::poses(figure, action) > 0)
          out[library::picture(figure, action)] = Kind::standing;
      }
      out[library::deathPicture(figure)] = Kind::standing;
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
  double foot;  // the anchor's line: where it stands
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
        if (over.kind != Kind::standing || !under.area.overlaps(over.area)) continue;
        const bool covered = under.kind == Kind::bar || over.foot < under.foot;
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
      if (d.kind == Kind::standing && std::abs(d.foot - foot.y) < 0.01 &&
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
