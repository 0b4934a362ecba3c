// The upgrade window `gameslider`: the battle's strength bar, and the two
// pages on which the player spends battle lumber on upgrades. One per battle,
// at the hub's origin, entry 0 of the hub's sliderArray. Frame 1 is closed
// (only the strength bar `slider`), frame 2 the castle page, frame 3 the
// tower page.
#pragma once

#include <string>
#include <vector>

#include "stage/clip.h"

namespace varnholt {

class game_mc_1;

struct upgradeRecord {
  std::string name;  // the kind: "archerDamage", "archerSpeed", "gathering", ...
  std::string status = "unlocked";
  double level = 0;  // 0 to 5
};

class gameslider : public stage::Clip {
 public:
  static constexpr int kClosed = 1;
  static constexpr int kCastlePage = 2;
  static constexpr int kTowerPage = 3;

  gameslider(stage::Stage& stage, game_mc_1& hub);

  // The script of frame 1, which the hub's level frame runs after the
  // controller's set-up (and which runs again on every close).
  void enterClosed();

  // Opening from the blue castle's and a blue tower's bar taps.
  void openCastlePage();
  void openTowerPage();
  void closeIt();
  void closeIt2();

  std::vector<upgradeRecord> upgradeArray;
  double sliderCounter = 0;
  stage::Clip* slider = nullptr;
  stage::Clip* invisBg = nullptr;

 private:
  game_mc_1& hub_;
};

}  // namespace varnholt
