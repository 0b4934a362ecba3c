// The battlefield controller `units`: one per level frame of the hub. It owns
// the state of one battle: the records of units, structures and pickups, the
// battle lumber, the side modifiers, the strength scores and the battle clock,
// and runs the red side's schedule on its child `persister`. One class for
// all ten levels; what differs per level is the level's data.
#pragma once

#include <array>
#include <vector>

#include "battlefield/records.h"
#include "hub/progress.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;

// The numbers on `units` that the two sides fight with. Each is changed by
// adding to the stored value (or, for the speed steps, by setting it), never
// by recomputing it from a level.
struct SideModifiers {
  double knightHealth = 1;
  double knightDamage = 1;
  double knightAttackSpeed = 1;
  double archerDamage = 1;
  double archerAttackSpeed = 0;
  double towerHealth = 1;
  double towerProduction = 1;
  double workerAttackSpeed = 0;  // the player's only: the shop's gathering rate
};

class Battlefield : public stage::Clip {
 public:
  // Level index 0 to 9.
  Battlefield(stage::Stage& stage, game_mc_1& hub, int level);

  game_mc_1& hub() const { return hub_; }
  int level() const { return level_; }

  // The red side's schedule: 37 one-time steps on the battle clock times the
  // difficulty's multiplier.
  void startAI();
  void compAI();
  static constexpr int kScheduleSteps = 37;

  std::vector<unitRecord> blueUnits;
  std::vector<unitRecord> redUnits;
  std::vector<structureRecord> structureStatus;
  std::vector<pickupRecord> lumberArray;

  SideModifiers player;
  SideModifiers computer;
  double lumberTextCounter = 0;
  double lumberMultiplier = 1;
  double blueUnitAmount = 1;
  double redUnitAmount = 1;
  double compAITicker = 0;
  std::vector<double> upArray;
  double aiKnightSpeed = 0;
  double aiArcherSpeed = 0;
  Counters* aCatcher = nullptr;  // the hub's per-battle counters

  stage::Clip* persister = nullptr;

 private:
  void compBuildTower();
  void compKnightDamage();
  void compKnightHealth();
  void compArcherDamage();
  void compTowerHealth();
  void compKnightSpeed();
  void compArcherSpeed();
  void compProduction();

  game_mc_1& hub_;
  int level_;
};

}  // namespace varnholt
