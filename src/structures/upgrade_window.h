// The upgrade window `gameslider`: the battle's strength bar, and the two
// pages on which the player spends battle lumber on upgrades. One per battle,
// at the hub's origin, entry 0 of the hub's sliderArray. Frame 1 is closed
// (only the strength bar `slider`), frame 2 the castle page, frame 3 the
// tower page.
//
// Each of the eight kinds has five steps, bought one at a time on its page;
// a step changes one of the player's side modifiers (or the lumber
// multiplier) on the controller for the rest of the battle. The window keeps
// the battle's eight upgradeRecords, which the victory reads by position.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "library/battle_ui.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;
class Battlefield;
class CostDisplay;

struct upgradeRecord {
  std::string name;  // the kind: "archerDamage", "archerSpeed", "gathering", ...
  std::string status = "unlocked";
  double level = 0;  // 0 to 5
};

// The window's children as the dress binds them: `slider`, `invisBg` (the
// dim around an open page; a tap on it closes the page) and the eight items,
// present only on their page.
class gameslider : public stage::Clip, public library::UpgradeWindowParts {
 public:
  static constexpr int kClosed = 1;
  static constexpr int kCastlePage = 2;
  static constexpr int kTowerPage = 3;
  static constexpr int kMaxLevel = 5;
  // The strength bar is drawn again every this many running frames.
  static constexpr int kSliderInterval = 48;

  gameslider(stage::Stage& stage, game_mc_1& hub);
  // The tear-down unhooks sliderTicker; a window that goes without that
  // still takes its ticker along, which would otherwise outlive it.
  ~gameslider() override;

  // The script of frame 1, which the hub's level frame runs after the
  // controller's set-up (and which runs again on every close): builds the
  // records once per battle, draws the strength bar and keeps sliderTicker
  // hooked on it.
  void enterClosed();

  // Opening from the blue castle's and a blue tower's bar taps: the page,
  // and the window on top of the hub.
  void openCastlePage();
  void openTowerPage();
  // Close the castle page and the tower page; the window returns to frame 1.
  void closeIt();
  void closeIt2();

  // The strength bar: counted on running frames, redrawn every 48. While a
  // page is open it also fades each item whose price the lumber does not reach.
  void sliderTicker();
  void updateSlider();

  // The castle page's refresh, and the tower page's.
  void findLevels();
  void setLevels();
  void refindLevels();
  void removeListeners();
  void findMoreLevels();
  void setMoreLevels();
  void refindMoreLevels();
  void removeMoreListeners();

  // The step handlers, one per kind, hooked on the items' taps.
  void increaseGathering();
  void increaseUnitProduction();
  void increaseTowerHealth();
  void increaseUnitHealth();
  void increaseKnightSpeed();
  void increaseArcherSpeed();
  void increaseKnightDamage();
  void increaseArcherDamage();

  // The item of the kind while its page is shown, or null.
  CostDisplay* costDisplay(library::UpgradeKind kind) const;

  // In this fixed order: archerDamage, archerSpeed, gathering, knightDamage,
  // knightSpeed, towerHealth, unitHealth, unitProduction.
  std::vector<upgradeRecord> upgradeArray;
  double sliderCounter = 0;

  // Each kind's level and row in upgradeArray, taken again before each use.
  double setGatherLevel = 0;
  double gatherInt = 0;
  double setUnitProductionLevel = 0;
  double unitProductionInt = 0;
  double setTowerHealthLevel = 0;
  double towerHealthInt = 0;
  double setUnitHealthLevel = 0;
  double unitHealthInt = 0;
  double setKnightSpeedLevel = 0;
  double knightSpeedInt = 0;
  double setArcherSpeedLevel = 0;
  double archerSpeedInt = 0;
  double setKnightDamageLevel = 0;
  double knightDamageInt = 0;
  double setArcherDamageLevel = 0;
  double archerDamageInt = 0;

 private:
  struct Kind;
  static const std::array<Kind, 8>& kinds();
  static const Kind& kindOf(library::UpgradeKind kind);

  Battlefield& units() const;
  void findKinds(bool castlePage);
  void setKinds(bool castlePage);
  void unhookKinds(bool castlePage);
  // Fades the shown items that the battle's lumber cannot pay for.
  void showWhatLumberPays();
  // One tap on an item: the step if it is not bought out and the lumber
  // reaches its price.
  void buyStep(library::UpgradeKind kind);
  void applyEffect(library::UpgradeKind kind, double newLevel);
  void workerTopUp();

  game_mc_1& hub_;
  // The item last made for each kind; it is the one shown while the dress's
  // member for the kind points at it.
  std::array<CostDisplay*, 8> made_{};
  // The window has left frame 1 at least once, so arriving there is a close.
  bool opened_ = false;
  // The bar that sliderTicker hangs on; watched, not held.
  std::weak_ptr<stage::Clip> ticking_;
};

}  // namespace varnholt
