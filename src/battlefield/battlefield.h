// The battlefield controller `units`: one per level frame of the hub. It owns
// the state of one battle: the records of units, structures and pickups, the
// lists of short-lived clips, the battle lumber, the side modifiers, the
// strength scores and the battle clock. Two per-frame handlers run on its
// child `persister`: the pickup spawner `lumberWait` and the red side's
// schedule `compAI`. One class for all ten levels; what differs per level is
// the level's data (levels::Level).
//
// Everything here is a plain public field, read and written by the battle's
// clips directly; the services take their inputs from fields set just before
// the call, as the battle's clips expect.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/records.h"
#include "hub/progress.h"
#include "levels/levels.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;
class Projectile;
class Random;
class Unit;
class Worker;

// The numbers that one side fights with. Each is changed by adding to the
// stored value (or, for the speed steps, by setting it). The controller holds
// one for each side, `player` and `computer`: player.knightHealth is the
// player's Knight Health modifier (playerKnightHealthModifier),
// computer.archerDamage the computer's Archer Damage modifier
// (computerArcherDamageModifier), and so on for every field.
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
  // Level index 0 to 9 (the hub's currentLevel).
  Battlefield(stage::Stage& stage, game_mc_1& hub, int level);

  game_mc_1& hub() const { return hub_; }
  int level() const { return level_; }  // 0 to 9
  const levels::Level& levelData() const { return *data_; }
  Random& random() const;

  // The set-up of the battle, run by the hub's level frame right after its
  // own script: castles, tower sites, worker, background, spawner, schedule.
  void setUp();

  // --- Services --------------------------------------------------------------
  // Shows floor(lumberTextCounter) on the battle's lumber counter.
  void lumberUpdater();
  // Places a death picture of deathType at (imageContainerX, imageContainerY).
  void death();
  // Empties the route clip of killItType's list at killItNumber.
  void killIt();
  // The trebuchet of the pickup whose identity is trebId has fired: frees its
  // lumber spot and takes its site off the hub; the record stays.
  void removeTreb();

  // --- The pickup spawner (per frame on persister) ---------------------------
  void spawnLumber();
  void lumberWait();
  // The record of a pickup by its lasting identity, or null.
  pickupRecord* pickupByIdentity(int identity);

  // --- The red side's schedule ---------------------------------------------------
  void startAI();
  void compAI();
  static constexpr int kScheduleSteps = 37;

  // --- Records and lists ---------------------------------------------------------
  std::vector<unitRecord> blueUnits;  // entry 0 is the worker
  std::vector<unitRecord> redUnits;
  std::vector<structureRecord> structureStatus;  // 0 red castle, 1 blue castle, towers
  std::vector<pickupRecord> lumberArray;
  std::vector<std::shared_ptr<Projectile>> arrowsArray;  // every arrow shot and still in the air
  std::vector<std::shared_ptr<Projectile>> trebAmmo;     // every trebuchet ball
  std::vector<stage::ClipPtr> deathArray;
  std::vector<stage::ClipPtr> backgroundArray;
  std::vector<double> upArray;

  // --- Lumber ---------------------------------------------------------------------
  double lumberTextCounter = 0;
  double lumberMultiplier = 1;
  double trebuchetCost = 2;
  double lumber1Up = 0;
  double lumber2Up = 0;
  double lumberTicker = 0;
  double lumberPosition = 0;
  double lumberTimer = 0;
  double spawnerType = 0;
  double trebId = 0;  // the identity of the pickup whose trebuchet fired
  int nextPickupIdentity = 1;

  // --- Strength, clock, modifiers -------------------------------------------------
  double blueUnitAmount = 1;
  double redUnitAmount = 1;
  double compAITicker = 0;
  double aiKnightSpeed = 0;
  double aiArcherSpeed = 0;
  double upgradeLoader = 0;
  SideModifiers player;
  SideModifiers computer;
  SideModifiers& modifiers(levels::Side side) {
    return side == levels::Side::blue ? player : computer;
  }
  double& unitAmount(levels::Side side) {
    return side == levels::Side::blue ? blueUnitAmount : redUnitAmount;
  }
  std::vector<unitRecord>& unitsOf(levels::Side side) {
    return side == levels::Side::blue ? blueUnits : redUnits;
  }
  Counters* aCatcher = nullptr;  // the hub's per-battle counters

  // The indices of a side's records, in index order, less the knights and
  // archers that have fallen: a searcher walks these rather than every record
  // of the battle. It still tests each unit's health itself (a unit may fall
  // in the same frame); a record appended meanwhile is in at once. A knight's
  // or archer's health never comes back, so a fallen one leaves for good; the
  // worker, who can be healed, always stays. Valid until the next call.
  const std::vector<std::size_t>& contenders(levels::Side side);

  // The knight route classes that the castles spawn from.
  const levels::Route* redKnightChild = nullptr;
  const levels::Route* blueKnightChild = nullptr;

  // --- Arguments of death and killIt ---------------------------------------------
  std::string deathType;  // "red", "blue" or ""
  double imageContainerX = 0;
  double imageContainerY = 0;
  std::string killItType;
  double killItNumber = 0;

  stage::Clip* persister = nullptr;
  Worker* worker = nullptr;  // blueUnits entry 0, typed

 private:
  void addBackground();
  // What the level's background clip shows: the one place where a level's
  // painted field is chosen.
  static void dressBackground(stage::Clip& background, int level);
  void newRedCastleFunc();
  void newBlueCastleFunc();
  void addWorker();
  // Places a pile or a trebuchet site on lumber spot 1 or 2.
  void placePickup(int spot, bool trebuchet);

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
  const levels::Level* data_;

  struct Roll {
    std::vector<std::size_t> indices;
    std::size_t seen = 0;  // the records looked at so far
    const Unit* first = nullptr;
    long sweptIn = -1;  // the stage frame of the last sweep of the fallen
  };
  Roll blueRoll_;
  Roll redRoll_;
};

}  // namespace varnholt
