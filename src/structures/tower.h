// `tower`: the clip of a tower site, a child of the level's tower holder. It
// stands as a ruin until a side rebuilds it: the player for lumber through
// the rebuild prompt, the red side for nothing when its schedule says so;
// either construction takes 200 running frames. A finished tower sends
// archers of its builder's side along the route its site names for that
// side, shoots enemy units in its reach, and counts 5 in its owner's
// strength score until an attacker brings it down to a ruin again.
//
// Its bar clip `towerBars` on the hub shows its colour (frame 1 blue, 2 ruin,
// 3 red), its health and its progress, carries every per-frame handler of
// the tower on its listener and takes the taps: the rebuild prompt on a
// ruin, the upgrade window's tower page on a blue tower.
#pragma once

#include <memory>
#include <string>

#include "battlefield/records.h"
#include "structures/structure.h"

namespace varnholt {

class TowerWork;

class Tower : public Defender {
 public:
  // The tower clip's frames, and its buildIcons'.
  static constexpr int kRedFrame = 1;
  static constexpr int kBlueFrame = 2;
  static constexpr int kRuinFrame = 3;
  static constexpr int kNoWork = 1;
  static constexpr int kPlayerWork = 2;
  static constexpr int kRedWork = 3;
  // The bar clip's frames.
  static constexpr int kBarsBlue = 1;
  static constexpr int kBarsRuin = 2;
  static constexpr int kBarsRed = 3;

  static constexpr double kStartHealth = 700;
  static constexpr double kHealthPerModifier = 1000;  // per unit of later rise
  static constexpr double kArcherEvery = 360;         // production clock at modifier 1
  static constexpr double kBuildFrames = 200;
  static constexpr double kBasePrice = 5;  // times costMult and the shop's repair cost

  Tower(stage::Stage& stage, Battlefield& units);

  // The initialiser, hooked by the holder around the add, once the site's
  // record is in structureStatus and costMult is set.
  void loadFunc();
  // Puts the tower into the state its record's status names.
  void makeTower();
  void healthUpdater() override;
  void statUpdater() override;
  void destroyTower() override;
  void buildTower() override;
  bool idleRuin() const override;
  void buildRedTower() override;

  // Taps on the bars' listener.
  void buildBlueTowerPrompt();
  void openTowerPrompt();
  // Per-frame steps on the bars' listener.
  void buildingTower();
  void buildingRedTower();
  void spawnBlueArcher();
  void spawnRedArcher();

  structureRecord& record() const;
  StructureBars& bars() const;

  std::string owner = "none";  // "red", "blue" or "none" (a ruin)
  int towerIdNumber = 0;
  double costMult = 1;
  double towerCost = 0;
  double buildCount = kBuildFrames;
  double spawnBlueArcherCounter = 0;
  double spawnRedArcherCounter = 0;
  double spawnBlueArcherNumber = kArcherEvery;
  double spawnRedArcherNumber = kArcherEvery;
  double buildingTowerCounter = 0;
  double buildingRedTowerCounter = 0;

  stage::Clip* buildIcons = nullptr;

 protected:
  Weapon weapon() const override;
  Point arrowStart() const override;
  Point arrowEnd(const Unit& victim) const override;
  int recordIndex() const override { return towerIdNumber; }

 private:
  // Both constructions count the same way: whether this frame is the last.
  bool countConstruction(double& counter);
  void finishConstruction(const char* handler, double& counter, const char* status);
  void spawnArcher(levels::Side side, double& counter);
  // The archer a production step makes (`newBlueArcher`, `newRedArcher`).
  void newArcher(levels::Side side);
  void setWork(int work);

  bool constructing_ = false;  // a construction runs, whatever the bar shows
  stage::Clip* ruinLook_ = nullptr;
  TowerWork* work_ = nullptr;
};

// `towerBars`, standing on frame 1 until its tower sets it up; not yet placed.
std::shared_ptr<StructureBars> makeTowerBars(Battlefield& units);

}  // namespace varnholt
