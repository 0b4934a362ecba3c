// What castles and towers offer the battle: their health against its maximum,
// their body and their reach as boxes, the redraw of the health bar after a
// hit, the top-up after their side's Tower Health modifier has risen, and a
// tower's fall. Attackers find a structure through its record in the
// controller's structureStatus and act for it when it falls.
#pragma once

#include <optional>

#include "levels/levels.h"
#include "platform/geometry.h"
#include "stage/clip.h"

namespace varnholt {

class Battlefield;
class Unit;

// A structure's bar clip on the hub (`redCastleHealthBar`, `blueCastleHealthBar`,
// `towerBars`): the tap target `listener`, on which the structure's per-frame
// handlers and taps hang, and two 100-frame percent bars. A tower's bars stand
// on frame 1 (blue), 2 (ruin) or 3 (red).
class StructureBars : public stage::Clip {
 public:
  using Clip::Clip;

  stage::Clip* listener = nullptr;
  stage::Clip* healthBar = nullptr;
  stage::Clip* buildBar = nullptr;

  // The structure's tap target covers its picture as well as its bar: grows
  // the listener's box over `picture`, given in the bars' parent's space.
  void coverPicture(const Rect& picture);

 protected:
  // The structure's picture as last covered, in the bars' parent's space.
  std::optional<Rect> covered;
};

class Structure : public stage::Clip {
 public:
  Structure(stage::Stage& stage, Battlefield& units) : Clip(stage), units_(units) {}

  Battlefield& units() const { return units_; }

  double health = 0;
  double maxHealth = 0;
  double lastUpdatedHealthModifier = 0;
  stage::Clip* hitBox = nullptr;
  stage::Clip* rangeBox = nullptr;

  // Redraws the health bar; every attacker calls it right after a hit.
  virtual void healthUpdater() = 0;
  // Raises health and maximum by the rise of the side's Tower Health
  // modifier since the last update, times the structure's own factor.
  virtual void statUpdater() = 0;
  // Towers only: the attacker that brought the tower to 0 has set its record
  // "contested"; the tower becomes a ruin.
  virtual void destroyTower() {}
  // Towers only: the player's rebuild, paid in lumber, on a contested site
  // whose build bar is idle.
  virtual void buildTower() {}
  // Tower sites only: whether the site is a ruin on which no construction
  // runs, and the red side's construction on such a ruin.
  virtual bool idleRuin() const { return false; }
  virtual void buildRedTower() {}

 private:
  Battlefield& units_;
};

// A castle or a tower: a structure that shoots. Each running frame its search
// takes the first living enemy in index order whose body touches its reach;
// its attack then counts running frames and shoots that one until it dies or
// leaves the reach. The shot lands at once; the arrow only shows it.
class Defender : public Structure {
 public:
  using Structure::Structure;

  double attacking = 0;      // 1 while a target is being shot
  double target = 0;         // its index in the enemy's unit list
  double battleCounter = 0;  // running frames counted towards the next shot

  // The handler names on the listener, by the enemy's colour:
  // findRedUnits / attackRedUnits and findBlueUnits / attackBlueUnits.
  static const char* findName(levels::Side enemy);
  static const char* attackName(levels::Side enemy);

 protected:
  // A shot comes every `interval` minus the side's Archer AttackSpeed
  // modifier running frames and deals `damage` times its Archer Damage one.
  struct Weapon {
    double interval;
    double damage;
  };
  virtual Weapon weapon() const = 0;
  // The arrow's picture: from where, to where, in this clip's coordinates.
  virtual Point arrowStart() const = 0;
  virtual Point arrowEnd(const Unit& victim) const = 0;
  // The arrow's creatorNumber: the structure's record index.
  virtual int recordIndex() const = 0;

  // Hooks the search for units of `enemy` on `listener`.
  void startDefence(stage::Clip& listener, levels::Side enemy);
  // Unhooks search and attack of both colours; the shot clock keeps its count.
  static void stopDefence(stage::Clip& listener);

 private:
  void findUnits(stage::Clip& listener, levels::Side enemy);
  void attackUnits(stage::Clip& listener, levels::Side enemy);
  bool inReach(const Unit& unit) const;
  static bool inReach(const Unit& unit, const stage::OverlapProbe& reach);
  const stage::Clip& searchSpace() const;
};

}  // namespace varnholt
