// A level's battlefield with nothing set up on it (no castles, no worker, no
// sites), standing in the hub as the battle's controller with the game
// running: the tests place what they need.
#pragma once

#include <memory>

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "hub/progress.h"
#include "stage/stage.h"

namespace varnholt::testing {

inline std::shared_ptr<Battlefield> openEmptyField(stage::Stage& stage, game_mc_1& hub, int level) {
  std::shared_ptr<Battlefield> units;
  stage.run([&] {
    hub.level4Catcher = freshCounters();
    units = stage.make<Battlefield>(hub, level);
    units->aCatcher = &hub.level4Catcher;
    hub.addChild(units);
    hub.units = units.get();
    hub.gameStatus = GameStatus::running;
  });
  return units;
}

}  // namespace varnholt::testing
