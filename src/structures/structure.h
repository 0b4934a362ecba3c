// What castles and towers offer the battle: their health against its maximum,
// their body and their reach as boxes, the redraw of the health bar after a
// hit, the top-up after their side's Tower Health modifier has risen, and a
// tower's fall. Attackers find a structure through its record in the
// controller's structureStatus and act for it when it falls.
#pragma once

#include "stage/clip.h"

namespace varnholt {

class Battlefield;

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

}  // namespace varnholt
