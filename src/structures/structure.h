// What castles and towers offer the battle: their health against its maximum,
// their body and their reach as boxes, the redraw of the health bar after a
// hit, and the top-up after their side's Tower Health modifier has risen.
// Attackers find a structure through its record and act for it when it falls.
#pragma once

#include "stage/clip.h"

namespace varnholt {

class Structure : public stage::Clip {
 public:
  using Clip::Clip;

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
  // Tower sites only: whether the site is a ruin on which no construction
  // runs, and the red side's construction on such a ruin.
  virtual bool idleRuin() const { return false; }
  virtual void buildRedTower() {}
};

}  // namespace varnholt
