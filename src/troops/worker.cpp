/*
 * Drives the worker through per-frame handlers hooked on `persister`, with the route timeline
 * carrying him along an errand path. When idle, getLumber plans a walk, lumberMovement takes it,
 * arrivedLocation ends it, and gatherLumber chops and then plans the next one. An errand breaks
 * into that loop: goLumber sets `pathStart` and the path's label, so the same walk ends at the
 * route start and the timeline takes over. checkForLumber then watches for a pickup under him.
 * `pathStart`, `travelling` and `busy` tell these steps apart, and reset clears them on frame 1.
 * checkAttack notices his death, except during a repair, when buildingTrebuchet does.
 */
#include "troops/worker.h"

#include <cmath>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/hub.h"
#include "hub/prompt_window.h"
#include "library/figures.h"
#include "library/percent_bar.h"
#include "platform/random.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "structures/trebuchet.h"
#include "troops/body.h"

namespace varnholt {

using stage::Event;

namespace {

// withdrawOffers takes these names off each pickup's listener without asking which kind of pickup
// it is, so a new kind of tap has to be listed here too.
constexpr const char* kPickupTaps[] = {"confirmLumber1", "confirmLumber2", "confirmTrebuchet1",
                                       "confirmTrebuchet2"};
// Each enterFrame handler that this code hooks on `persister`. One left out of the list would go
// on running after his death or the tear-down.
constexpr const char* kHandlers[] = {"buildingTrebuchet", "checkAttack", "lumberMovement",
                                     "gatherLumber", "checkForLumber"};

// The diagonal that a straight walk shows, by its two directions.
int walkFacing(double xDif, double yDif) {
  // Called with directions of +1 or -1. As y grows downwards, xDif 1 with yDif -1 is a walk up and
  // to the right and gives frame 6.
  if (xDif > 0) return yDif > 0 ? 8 : 6;
  return yDif > 0 ? 2 : 4;
}

}  // namespace

// The route is kept by reference and read on later frames, so its data must outlive the worker.
Worker::Worker(stage::Stage& stage, Battlefield& units, const levels::WorkerRoute& route)
    : Unit(stage, units, levels::Side::blue), route_(route) {
  name = std::string(route.name);
  const int frames = route.path.frames();
  setFrameCount(frames);
  for (const levels::Label& mark : route.labels) label(std::string(mark.name), mark.frame);
  script(1, [this] { reset(); });
  for (int frame = 2; frame <= frames; ++frame) {
    script(frame, [this, frame] { frameScript(frame); });
  }

  const std::shared_ptr<Body> body = makeBody(units, BodyKind::worker);
  wearBody(body);
  const Point start = route.path.at(1);
  body->x = start.x;
  body->y = start.y;
  addChild(body);
  persisterHold_ = stage.make<stage::Clip>();
  persisterHold_->name = "persister";
  persister = persisterHold_.get();
  addChild(persisterHold_);
  // Starts the covered-ground measure at the body's own place; from 0,0 the first walk step would
  // count the whole distance to the path's start.
  lastX_ = body->x;
  lastY_ = body->y;
}

std::shared_ptr<Worker> makeWorker(Battlefield& units, const levels::WorkerRoute& route) {
  return units.stage().make<Worker>(units, route);
}

// --- Set-up and reset ----------------------------------------------------------------

void Worker::testFunc() {
  stop();
  attackSpeed = 1;
  // Takes the last entry of the list as his own, so his record must already be appended when this
  // runs.
  thisUnit = static_cast<int>(units().blueUnits.size()) - 1;
  const double modifier = units().player.knightHealth;
  health = 200 * modifier;
  lastUpdatedHealthModifier = modifier;
  startHealth = health;
  persister->hook(Event::enterFrame, "checkAttack", [this] { checkAttack(); });
}

void Worker::reset() {
  gatherLumberNumber = 0;
  gatherRequirementNumber = kGatherRequirement;
  destinationString.clear();
  travelling = 0;
  pathStart = 0;
  deathNum = 0;
  busy = 0;
  buildTrebNumber = kRepairLength;
  // Needs `pathStart` back at 0, as set above; at 1 he would head for the route start instead of a
  // chop spot. With no health yet, before testFunc has set it, the call does nothing.
  getLumber();
  trebId = 0;
  buildingTrebuchetCounter = 0;
}

void Worker::placeBodyOn(int frame) {
  if (!movement) return;
  const Point at = route_.path.at(frame);
  movement->x = at.x;
  movement->y = at.y;
}

// Frames 2 onwards: the body's place on the path, a corner's turn, the end of
// an errand path, and a jump that a level's path makes on one errand only.
void Worker::frameScript(int frame) {
  placeBodyOn(frame);
  if (const std::optional<levels::Facing> turn = route_.path.script(frame)) {
    if (movement) movement->gotoAndStop(levels::bodyFrame(*turn));
  }
  for (const levels::Errand& errand : route_.errands) {
    if (frame == errand.end) {
      // Going to frame 1 ends the errand through its script, reset. The return keeps the jump
      // below from being tested once this errand is over.
      gotoAndStop(1);
      return;
    }
  }
  if (route_.jump && frame == route_.jump->frame && destinationString == route_.jump->when) {
    gotoAndPlay(route_.jump->to);
  }
}

// --- The idle loop -------------------------------------------------------------------

void Worker::showHealth() {
  if (movement && movement->creepBar)
    library::showPercent(*movement->creepBar, health, startHealth);
}

// Plans one straight walk from where the body stands now. The directions are kept apart from the
// distances, so xTravel and yTravel are never negative; an equal coordinate counts as direction -1
// with distance 0.
void Worker::getLumber() {
  if (!(health > 0) || !movement) return;
  showHealth();
  startX = movement->x;
  startY = movement->y;
  Point target = route_.routeStart;
  if (pathStart != 1) {
    // The route needs at least one chop spot: with none, the upper bound of the draw would be -1
    // and the index below would have nothing to name.
    const auto spots = static_cast<double>(route_.chopSpots.size());
    lumberRoute = units().random().integer(0, spots - 1);
    target = route_.chopSpots[static_cast<std::size_t>(lumberRoute)];
  }
  destinationX = target.x;
  destinationY = target.y;
  if (startX < destinationX) {
    xDif = 1;
    xTravel = destinationX - startX;
  } else {
    xDif = -1;
    xTravel = startX - destinationX;
  }
  if (startY < destinationY) {
    yDif = 1;
    yTravel = destinationY - startY;
  } else {
    yDif = -1;
    yTravel = startY - destinationY;
  }
  movement->gotoAndStop(walkFacing(xDif, yDif));
  movementNumber = 1;
  persister->hook(Event::enterFrame, "lumberMovement", [this] { lumberMovement(); });
}

void Worker::lumberMovement() {
  if (units().hub().gameStatus != GameStatus::running || !(health > 0)) return;
  Body& body = *movement;
  // The longer axis moves by movementNumber and the other follows in proportion. From (100,100) to
  // (140,120) the first step gives x 101, a share of 2.5 percent and so y 100.5. At x 139 the next
  // step would reach 140, so he arrives there without taking it. A walk of no length also counts
  // as arrived before the division by xTravel.
  if (xTravel >= yTravel) {
    const bool there = xDif > 0 ? body.x + movementNumber >= destinationX
                                : body.x - movementNumber <= destinationX;
    if (there) {
      arrivedLocation();
      return;
    }
    body.x += xDif * movementNumber;
    const double share = std::abs(body.x - startX) * (100 / xTravel);
    body.y =
        startY < destinationY ? startY + share / 100 * yTravel : startY - share / 100 * yTravel;
  } else {
    const bool there = yDif > 0 ? body.y + movementNumber >= destinationY
                                : body.y - movementNumber <= destinationY;
    if (there) {
      arrivedLocation();
      return;
    }
    body.y += yDif * movementNumber;
    const double share = std::abs(body.y - startY) * (100 / yTravel);
    body.x =
        startX < destinationX ? startX + share / 100 * xTravel : startX - share / 100 * xTravel;
  }
}

void Worker::arrivedLocation() {
  // The walk handler goes first, so that neither the chop nor the errand path has it still moving
  // the body.
  persister->unhook(Event::enterFrame, "lumberMovement");
  if (!(health > 0)) return;
  if (pathStart == 0) {
    if (movement->face) movement->face->gotoAndStop(Face::kAttackFrame);
    persister->hook(Event::enterFrame, "gatherLumber", [this] { gatherLumber(); });
    return;
  }
  // From here checkAttack calls play() on every running frame, which also gets the timeline going
  // again after a pause.
  travelling = 1;
  movement->gotoAndStop(levels::bodyFrame(route_.entryFacing));
  if (frameOf(destinationString) == 0) {
    // No path serves that lumber spot on this level: the errand ends here.
    reset();
    return;
  }
  gotoAndPlay(destinationString);
  showHealth();
}

void Worker::gatherLumber() {
  if (units().hub().gameStatus != GameStatus::running || !(health > 0)) return;
  Battlefield& field = units();
  gatherLumberNumber += 1;
  // Worked out anew each frame, so a faster attack speed shortens a chop already begun. A speed of
  // 0 gives 70 - 1 = 69 frames, a speed of 6 gives 63.
  const double length = gatherRequirementNumber - (1 + field.player.workerAttackSpeed);
  if (movement->buildBar) library::showPercent(*movement->buildBar, gatherLumberNumber, length);
  if (gatherLumberNumber < length) return;
  if (field.aCatcher) (*field.aCatcher)[static_cast<std::size_t>(Counter::lumber)].number += 1;
  field.lumberTextCounter += 1 * field.lumberMultiplier;
  field.lumberUpdater();
  if (movement->buildBar) movement->buildBar->gotoAndStop(1);
  // Leaving the attack frame is what lets checkAttack show the walk cycle again; the phase goes to
  // 0 to match face frame 1.
  if (movement->face) movement->face->gotoAndStop(1);
  walkPhase_ = 0;
  persister->unhook(Event::enterFrame, "gatherLumber");
  gatherLumberNumber = 0;
  getLumber();
}

// The walk cycle is drawn for feet that cover library::kWalkPace a frame: it
// moves on by the ground the body covered, so that his feet never slide,
// whether he walks by code (1 to 1.41 a frame) or along an errand path.
void Worker::stepWalkCycle() {
  const double covered = std::hypot(movement->x - lastX_, movement->y - lastY_);
  // The remainder keeps the phase below kWalkFrames, so the face frame stays within 1 to
  // kWalkFrames and off the end of the cycle. A body that has not moved keeps its pose.
  walkPhase_ = std::fmod(walkPhase_ + covered / library::kWalkPace, Face::kWalkFrames);
  if (Face* face = movement->face) face->gotoAndStop(1 + static_cast<int>(walkPhase_));
}

void Worker::checkAttack() {
  Face* face = movement->face;
  if (units().hub().gameStatus == GameStatus::running) {
    if (face) {
      // The face's frame serves as the state here: on the attack frame he is chopping and the
      // swing plays, on another one he is walking.
      if (face->currentFrame() != Face::kAttackFrame) {
        stepWalkCycle();
      } else if (face->attack) {
        face->attack->play();
      }
    }
    // Stored after the walk cycle has used the old place, and also while he chops, so that the
    // next step measures only its own ground.
    lastX_ = movement->x;
    lastY_ = movement->y;
    if (!(health > 0)) {
      death();
      return;
    }
    showHealth();
    if (travelling == 1) play();
    return;
  }
  stop();
  if (face) {
    face->stop();
    if (face->currentFrame() == Face::kAttackFrame && face->attack) {
      face->attack->gotoAndStop(1);
      face->attack->stop();
    }
  }
}

void Worker::statUpdater() {
  const std::vector<unitRecord>& list = units().blueUnits;
  if (list.empty() || list[static_cast<std::size_t>(thisUnit)].status == "dead") return;
  const double modifier = units().player.knightHealth;
  // Only a rise counts, and the value remembered below keeps the same rise from being added twice.
  // Health and startHealth grow by the same amount, so the damage he has already taken remains.
  if (!(modifier > lastUpdatedHealthModifier)) return;
  const double rise = (modifier - lastUpdatedHealthModifier) * 100;
  health += rise;
  startHealth += rise;
  showHealth();
  lastUpdatedHealthModifier = modifier;
}

// --- Errands -------------------------------------------------------------------------

void Worker::openPrompt(const std::string& type) { openBattlePrompt(units().hub(), type); }

void Worker::confirmLumber1() {
  if (busy == 0 && health > 0) openPrompt("goLumber1");
}

void Worker::confirmLumber2() {
  if (busy == 0 && health > 0) openPrompt("goLumber2");
}

void Worker::confirmTrebuchet1() { confirmTrebuchet(1); }
void Worker::confirmTrebuchet2() { confirmTrebuchet(2); }

// Only a trebuchet that still stands broken is worth an errand: one under
// repair or repaired opens no prompt, so nothing is paid for it.
void Worker::confirmTrebuchet(int spot) {
  if (busy != 0 || !(health > 0)) return;
  const std::string type = spot == 1 ? "trebuchet1" : "trebuchet2";
  for (const pickupRecord& record : units().lumberArray) {
    if (record.type != type || record.status != "up" || !record.name) continue;
    const Trebuchet* trebuchet = record.name->trebuchet();
    if (trebuchet && trebuchet->currentFrame() == Trebuchet::kBroken) {
      openPrompt(spot == 1 ? "goTrebuchet1" : "goTrebuchet2");
      return;
    }
  }
}

bool Worker::errandCanStart() const {
  const std::vector<unitRecord>& list = units().blueUnits;
  // The empty test must come first, as it guards the index; an empty list counts as not alive.
  const bool alive = !list.empty() && list[static_cast<std::size_t>(thisUnit)].status != "dead";
  return alive && health > 0 && busy == 0 && travelling == 0 && pathStart == 0;
}

void Worker::goLumber1() { goLumber(1); }
void Worker::goLumber2() { goLumber(2); }

void Worker::goLumber(int spot) {
  const std::vector<unitRecord>& list = units().blueUnits;
  if (list.empty() || list[static_cast<std::size_t>(thisUnit)].status == "dead") return;
  busy = 1;
  // An errand already under way keeps its label and its pickup scan; a second call changes nothing
  // but `busy`.
  if (travelling == 1 || pathStart == 1) return;
  persister->hook(Event::enterFrame, "checkForLumber", [this] { checkForLumber(); });
  // Must come before getLumber, which picks the route start only when `pathStart` is 1. The label
  // set next is read on arrival. It names only the spot; whether he takes a pile or repairs
  // follows from the record he touches.
  routeStartUpdate();
  destinationString = spot == 1 ? "lumber1Start" : "lumber2Start";
  getLumber();
}

void Worker::routeStartUpdate() {
  // Both idle handlers go, since the call may come in mid-walk or mid-chop. The frames of a
  // broken-off chop are not paid out: reset later clears their count.
  persister->unhook(Event::enterFrame, "gatherLumber");
  persister->unhook(Event::enterFrame, "lumberMovement");
  pathStart = 1;
  if (movement->buildBar) movement->buildBar->gotoAndStop(1);
  // A chop broken off: he walks, he does not swing on.
  if (movement->face && movement->face->currentFrame() == Face::kAttackFrame) {
    movement->face->gotoAndStop(1);
    walkPhase_ = 0;
  }
}

void Worker::checkForLumber() {
  if (units().hub().gameStatus != GameStatus::running || !(health > 0)) return;
  std::vector<pickupRecord>& pickups = units().lumberArray;
  for (std::size_t i = 0; i < pickups.size(); ++i) {
    const pickupRecord& record = pickups[i];
    if (record.status != "up" || !record.name || !record.name->hitBox) continue;
    if (!record.name->hitBox->overlaps(*movement->hitBox)) continue;
    // The scan ends at the first pickup touched, so one errand handles one pickup.
    persister->unhook(Event::enterFrame, "checkForLumber");
    pickups[i].status = "down";
    if (record.type == "lumber1" || record.type == "lumber2") {
      takePile(record, i);
    } else {
      startRepair(record);
    }
    // takePile may have erased an entry, which leaves `record` and the loop's place in the list
    // invalid, so the loop must not go on.
    return;
  }
}

void Worker::takePile(const pickupRecord& touched, std::size_t index) {
  Battlefield& field = units();
  game_mc_1& hub = field.hub();
  // `touched` refers into the very list that is shortened below, so after the erase only this copy
  // may be read.
  const pickupRecord record = touched;  // the list entry goes below
  if (record.type == "lumber1") {
    field.lumber1Up = 0;
  } else {
    field.lumber2Up = 0;
  }
  if (stage::Clip* holder = record.name->parent()) holder->removeChild(*record.name);
  field.lumberArray.erase(field.lumberArray.begin() + static_cast<std::ptrdiff_t>(index));
  const double pileModifier =
      hub.shopArray.at(static_cast<std::size_t>(ShopItem::lumberPile)).modifier;
  field.lumberTextCounter += 7.5 * field.lumberMultiplier * pileModifier;
  field.lumberUpdater();
  if (field.aCatcher) (*field.aCatcher)[static_cast<std::size_t>(Counter::lumberPile)].number += 1;
}

void Worker::startRepair(const pickupRecord& record) {
  // `travelling` is still 1, so checkAttack would set the timeline playing again and walk him away
  // from the repair. buildingTrebuchet takes over the life check until it hooks checkAttack back.
  persister->unhook(Event::enterFrame, "checkAttack");
  stop();
  trebId = record.identity;
  record.name->thisTreb = record.identity;
  repairFacing_ = movement->currentFrame();
  movement->gotoAndStop(Body::kWorkingPose);
  repairOnSpot2_ = record.type == "trebuchet2";
  if (Trebuchet* trebuchet = record.name->trebuchet()) {
    trebuchet->thisTreb = record.identity;
    trebuchet->gotoAndStop(Trebuchet::kRepairing);
  }
  persister->hook(Event::enterFrame, "buildingTrebuchet", [this] { buildingTrebuchet(); });
}

void Worker::buildingTrebuchet() {
  Face* face = movement->face;  // his hammering on the working pose
  if (units().hub().gameStatus != GameStatus::running) {
    if (face) face->stop();
    return;
  }
  if (face && !face->isPlaying()) face->play();
  if (!(health > 0)) {
    death();
    return;
  }
  buildingTrebuchetCounter += 1;
  const double count = buildingTrebuchetCounter;
  // Looked up by identity on each frame, because indexes and pointers into the list shift when a
  // pile is erased. If the record is gone the timer still runs out and he is released.
  pickupRecord* record = units().pickupByIdentity(static_cast<int>(trebId));
  Trebuchet* trebuchet = record && record->name ? record->name->trebuchet() : nullptr;
  if (count >= buildTrebNumber) {
    persister->unhook(Event::enterFrame, "buildingTrebuchet");
    movement->gotoAndStop(repairFacing_);
    if (trebuchet) trebuchet->gotoAndStop(Trebuchet::kRepaired);
    if (movement->buildBar) movement->buildBar->gotoAndStop(1);
    persister->hook(Event::enterFrame, "checkAttack", [this] { checkAttack(); });
    if (repairOnSpot2_) {
      const int resume = route_.resumeAfterSpot2Repair.value_or(kSpot2ResumeFrame);
      // When the timeline already stands on the resume frame, it is set playing and the frame's
      // script is called directly, so that the body's place, a turn or an errand's end on that
      // frame is applied in this case too.
      if (currentFrame() == resume) {
        play();
        frameScript(resume);
      } else {
        gotoAndPlay(resume);
      }
    }
  } else if (movement->buildBar) {
    library::showPercent(*movement->buildBar, count, buildTrebNumber);
  }
  // With a length of 150 this covers counts 75 to 149; at 150 the repaired frame set above must
  // stay.
  if (trebuchet && count >= buildTrebNumber / 2 && count < buildTrebNumber) {
    trebuchet->gotoAndStop(Trebuchet::kHalfRepaired);
  }
}

// --- Death and tear-down -------------------------------------------------------------

// What only a living worker offers: the pickup taps, the open prompts, and
// the rebuild taps of the ruined tower sites.
void Worker::withdrawOffers() {
  Battlefield& field = units();
  for (const pickupRecord& record : field.lumberArray) {
    if (!record.name || !record.name->listener) continue;
    for (const char* tap : kPickupTaps) record.name->listener->unhook(Event::press, tap);
  }
  closeActivePrompts(field.hub());
  for (const structureRecord& record : field.structureStatus) {
    if (record.type != "tower" || !record.bars || !record.bars->listener) continue;
    record.bars->listener->unhook(Event::press, "buildBlueTowerPrompt");
  }
}

void Worker::unhookHandlers() {
  // This may remove the handler that is running right now, as death is called from inside one;
  // both callers return straight after it.
  for (const char* handler : kHandlers) persister->unhook(Event::enterFrame, handler);
}

void Worker::death() {
  Battlefield& field = units();
  deathNum += 1;
  stop();
  field.blueUnits.at(static_cast<std::size_t>(thisUnit)).status = "dead";
  withdrawOffers();
  // The unit count and the death notice belong to the first call only, should death run again
  // before a reset.
  if (deathNum == 1) {
    field.blueUnitAmount -= 1;
    field.hub().blueWorkerDeathNotice();
  }
  unhookHandlers();
  // The place, the side and the index are handed over through the controller's fields, so they
  // must be set before killIt is called.
  field.imageContainerX = movement->x;
  field.imageContainerY = movement->y;
  movement->gotoAndStop(Body::kWorkerDeathFrame);
  stop();
  field.killItType = "blue";
  field.killItNumber = thisUnit;
  field.killIt();
}

void Worker::cleanUp() {
  withdrawOffers();
  unhookHandlers();
  // With `busy` at 1 the confirm taps open no prompt and errandCanStart answers false, even if one
  // of them is still called after the tear-down.
  busy = 1;
  travelling = 0;
  recordDeadAndEmpty();
}

}  // namespace varnholt
