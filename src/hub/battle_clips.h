// The hub's own clips of a battle: the lumber counter that the controller's
// lumberUpdater writes; the route overlay `level1route` to `level10route`
// that shows the level's roads before the battle starts (a tap on its invBg
// starts the battle); the pause popup `menupopup`; and the two end screens,
// `victoryScreen` and `defeatScreen`.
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

  int level() const { return level_; }

  // The picture of the level's roads and the plate with the place's name,
  // beneath invBg.
  stage::Clip* roads = nullptr;
  // Covers the whole stage and more, so a tap anywhere starts the battle.
  stage::Clip* invBg = nullptr;

 private:
  int level_;
};

class menupopup : public stage::Clip, public library::PausePopupParts {
 public:
  explicit menupopup(stage::Stage& stage);
};

class victoryScreen;

// What the hub needs of either end screen: its two buttons; and the victory
// screen's own parts, where it is one.
class endScreen : public stage::Clip {
 public:
  using Clip::Clip;
  virtual stage::Clip* restartButton() const = 0;
  virtual stage::Clip* exitButton() const = 0;
  virtual victoryScreen* victory() { return nullptr; }
};

class victoryScreen : public endScreen, public library::VictoryScreenParts {
 public:
  explicit victoryScreen(stage::Stage& stage);
  stage::Clip* restartButton() const override { return restart; }
  stage::Clip* exitButton() const override { return exit; }
  victoryScreen* victory() override { return this; }
};

class defeatScreen : public endScreen, public library::DefeatScreenParts {
 public:
  explicit defeatScreen(stage::Stage& stage);
  stage::Clip* restartButton() const override { return restart; }
  stage::Clip* exitButton() const override { return exit; }
};

}  // namespace varnholt
