// The player's worker: entry 0 of the controller's blueUnits, made once per
// battle by the set-up. He walks by code between his chop spots and chops
// lumber; a tap on a pickup asks whether he should run an errand along his
// route timeline to fetch a pile or repair a trebuchet. He never fights, but
// red castles, towers and units can kill him.
#pragma once

#include <memory>

#include "levels/levels.h"
#include "troops/unit.h"

namespace varnholt {

class Worker : public Unit {
 public:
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

  stage::Clip* persister = nullptr;  // the source of his per-frame handlers
  double lastUpdatedHealthModifier = 0;
  double busy = 0;        // 1 while on an errand
  double travelling = 0;  // 1 while walking a timeline path
  double pathStart = 0;   // 1 while bound for the route start point
  double trebId = 0;      // the identity of the trebuchet he repairs

 private:
  const levels::WorkerRoute& route_;
};

std::shared_ptr<Worker> makeWorker(Battlefield& units, const levels::WorkerRoute& route);

}  // namespace varnholt
