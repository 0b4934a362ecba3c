// The level's tower holder `towerHolder`, a child of each level frame of the
// hub. On the controller's request it makes the level's tower sites, each a
// ruin at first, appends each site's record to the controller's
// structureStatus, and puts the route overlay back on top of the hub.
#pragma once

#include <string_view>

#include "stage/clip.h"

namespace varnholt {

class game_mc_1;

class TowerHolder : public stage::Clip {
 public:
  TowerHolder(stage::Stage& stage, game_mc_1& hub);

  // The placing operations, called by the controller's set-up in the level's
  // order; each makes the next site of the level whose placer it is.
  void newRedTowerFunc2();
  void newRedTowerFunc();
  void newBlueTowerFunc();

 private:
  // Makes the level's site whose placer is named.
  void placeSite(std::string_view placer);

  game_mc_1& hub_;
};

}  // namespace varnholt
