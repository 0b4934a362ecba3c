// The player's worker: entry 0 of the controller's blueUnits, made once per
// battle by the set-up. He walks by code between his chop spots and chops
// lumber; a tap on a pickup asks whether he should run an errand along his
// route timeline to fetch a pile or repair a trebuchet. He never fights, but
// red castles, towers and units can kill him.
//
// His route clip's own timeline carries his errand paths: frame 1 is where
// it stands while he is idle (its script is his reset), each errand path runs
// from its label to its end frame, whose script sends the timeline back to
// frame 1. Every frame of a path places his body, and a corner frame turns it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "levels/levels.h"
#include "troops/unit.h"

namespace varnholt {

struct pickupRecord;

class Worker : public Unit {
 public:
  // The base of a chop's length in running frames, and a repair's length.
  static constexpr double kGatherRequirement = 70;
  static constexpr double kRepairLength = 150;
  // After a repair on lumber spot 2 the timeline plays on from here when the
  // level's data names no frame of its own.
  static constexpr int kSpot2ResumeFrame = 870;

  Worker(stage::Stage& stage, Battlefield& units, const levels::WorkerRoute& route);

  const levels::WorkerRoute& route() const { return route_; }

  void testFunc() override;
  void cleanUp() override;
  void statUpdater() override;

  // The pickup taps that the spawner hooks on a pickup's listener.
  void confirmLumber1();
  void confirmLumber2();
  void confirmTrebuchet1();
  void confirmTrebuchet2();
  // The errands, from a prompt's confirm or a plain call.
  void goLumber1();
  void goLumber2();
  // Whether an errand called now would set off: no errand runs, the worker
  // lives, and he walks no timeline path and is not bound for his route start.
  bool errandCanStart() const;
  // His death, run from his own per-frame handlers.
  void death();

  // The idle loop: plans a straight walk (to a chop spot, or to the route
  // start once an errand has begun), walks it, arrives, chops.
  void getLumber();
  void lumberMovement();
  void arrivedLocation();
  void gatherLumber();
  // The life check on persister: keeps his animations going, notices his
  // death, redraws his health and plays his errand path.
  void checkAttack();
  // The errand's start, its pickup scan and the repair timer.
  void routeStartUpdate();
  void checkForLumber();
  void buildingTrebuchet();

  stage::Clip* persister = nullptr;  // the source of his per-frame handlers
  double lastUpdatedHealthModifier = 0;
  double busy = 0;        // 1 while on an errand
  double travelling = 0;  // 1 while walking a timeline path
  double pathStart = 0;   // 1 while bound for the route start point
  double trebId = 0;      // the identity of the trebuchet he repairs

  double gatherLumberNumber = 0;  // running frames chopped in this chop
  double gatherRequirementNumber = kGatherRequirement;
  double startX = 0;
  double startY = 0;
  double destinationX = 0;
  double destinationY = 0;
  double xDif = -1;  // +1 towards larger x, -1 towards smaller
  double yDif = -1;  // +1 towards larger y (down), -1 towards smaller
  double xTravel = 0;
  double yTravel = 0;
  double movementNumber = 1;      // pixels a step
  double lumberRoute = 0;         // the chop spot drawn for this walk
  std::string destinationString;  // the label of the errand path, "" while idle
  double deathNum = 0;
  double buildTrebNumber = kRepairLength;
  double buildingTrebuchetCounter = 0;

 private:
  void reset();
  void frameScript(int frame);
  void placeBodyOn(int frame);
  void openPrompt(const std::string& type);
  void confirmTrebuchet(int spot);
  void goLumber(int spot);
  void takePile(const pickupRecord& record, std::size_t index);
  void startRepair(const pickupRecord& record);
  void withdrawOffers();
  void unhookHandlers();
  void showHealth();
  void stepWalkCycle();

  const levels::WorkerRoute& route_;
  // Held for his whole life, also once killIt has emptied his route clip.
  stage::ClipPtr persisterHold_;
  int repairFacing_ = 1;  // the body's frame when the repair began
  bool repairOnSpot2_ = false;
  // The walk cycle follows the ground his feet cover.
  double walkPhase_ = 0;
  double lastX_ = 0;
  double lastY_ = 0;
};

std::shared_ptr<Worker> makeWorker(Battlefield& units, const levels::WorkerRoute& route);

}  // namespace varnholt
