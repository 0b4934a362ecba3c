// An item of the upgrade window: the tap target of one upgrade kind. Its frame
// shows how many steps of the kind the player has bought in this battle
// (frame 1 + level; frame 6 is bought out), and on frames 1 to 5 it holds in
// `cost` and shows in its two texts the lumber price of the next step: the
// step's base price times the shop's "upgrade cost" modifier, rounded down.
#pragma once

#include "library/battle_ui.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;

class CostDisplay : public stage::Clip, public library::UpgradeItemParts {
 public:
  CostDisplay(stage::Stage& stage, game_mc_1& hub, library::UpgradeKind kind);

  library::UpgradeKind kind() const { return kind_; }

  // The price of the next step; a whole number.
  double cost = 0;

  // Faded while `lumber` does not reach the price; a bought-out item never is.
  void showLumber(double lumber);

 private:
  // The script of frames 1 to 5: the price of step `step`.
  void showPrice(int step);
  double priceOf(int step) const;

  game_mc_1& hub_;
  library::UpgradeKind kind_;
};

}  // namespace varnholt
