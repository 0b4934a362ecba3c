// A running battle on the level that a test's parameter names (1 to 10), its
// first frame played, for the checks of what the battle draws where.
#pragma once

#include <gtest/gtest.h>

#include "battle_hub/battle_hub.h"
#include "levels/levels.h"

namespace varnholt::testing {

class LevelBattle : public BattleHub, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BattleHub::SetUp();
    enterLevel(GetParam() - 1);
    // Running, so that the spawner can put piles on their spots.
    startBattle();
    frames(1);
  }
  const levels::Level& level() { return levels::level(GetParam()); }
};

}  // namespace varnholt::testing
