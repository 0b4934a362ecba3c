// The hub's own clips of a battle: the lumber counter that the controller's
// lumberUpdater writes, and the route overlay `level1route` to `level10route`
// that shows the level's roads before the battle starts; a tap on its invBg
// starts the battle.
#pragma once

#include "library/battle_ui.h"
#include "stage/clip.h"

namespace varnholt {

class lumberCountText : public stage::Clip, public library::LumberCounterParts {
 public:
  explicit lumberCountText(stage::Stage& stage);
};

class levelRoute : public stage::Clip {
 public:
  levelRoute(stage::Stage& stage, int level);  // level index 0 to 9

  stage::Clip* invBg = nullptr;
};

}  // namespace varnholt
