// A unit on the battlefield is a route clip: a knight or an archer of either
// side, or the player's worker. This is what every route clip offers the rest
// of the battle. Attackers read `health`, `startHealth` and the body
// `movement` (its hitBox and position), lower `health` themselves and redraw
// the body's creepBar; the unit notices its own death.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/levels.h"
#include "stage/clip.h"

namespace varnholt {

class Battlefield;
class Body;
class Projectile;

class Unit : public stage::Clip {
 public:
  Unit(stage::Stage& stage, Battlefield& units, levels::Side side)
      : Clip(stage), units_(units), side_(side) {}
  ~Unit() override;

  Battlefield& units() const { return units_; }
  levels::Side side() const { return side_; }

  Body* movement = nullptr;  // the body clip
  double health = 0;
  double startHealth = 0;
  double attackSpeed = 0;  // the start frame of the attack loop
  int thisUnit = 0;        // the index of the unit's record in its side's list
  int attackingStructure = 0;
  int attackingUnit = 0;
  // An archer's own arrows in flight (never more than one): its arrow empties
  // the list when it lands, and a dying archer waits for that. Other kinds
  // leave it empty.
  std::vector<std::shared_ptr<Projectile>> arrowsArray;

  // The initialiser, hooked by the spawner on the added notification around
  // the add.
  virtual void testFunc() = 0;
  // The unit's share of the tear-down: records it "dead", unhooks and stops
  // everything, empties the body.
  virtual void cleanUp() = 0;
  // The worker's health top-up after a rise of the Knight Health modifier.
  virtual void statUpdater() {}

  // Takes the body clip for good: `movement` names it for the unit's whole
  // life, also once killIt has emptied the route clip, so that an attacker
  // can still read a fallen unit's body. The body takes its start frame from
  // this unit. Does not add it.
  void wearBody(const std::shared_ptr<Body>& body);
  // Wears the body and carries it along the path on the route clip's own
  // timeline, one frame a step: the timeline gets the path's length, and the
  // body stands on the path's point of each frame.
  void placeBody(const std::shared_ptr<Body>& body, const levels::Path& path);

 protected:
  // What every unit's clean-up does alike: its own record "dead", its face,
  // body and route stopped, and its body emptied. The unhooking, which
  // differs by kind, comes first.
  void recordDeadAndEmpty();

 private:
  Battlefield& units_;
  levels::Side side_;
  std::shared_ptr<Body> body_;
  Body* placedBody_ = nullptr;  // null once the route clip is emptied
};

// What knights and archers share: a route they walk a frame at a time while
// they search, and a fight that starts the same way for both.
class Fighter : public Unit {
 public:
  using Unit::Unit;

  int target = 0;              // into structureStatus or the enemy list, by focusType
  std::string focusType;       // the fought record's type; "" while walking
  int currentFrameHolder = 0;  // the walking facing, restored after a fight

  // The fight, per frame on the body while fighting.
  virtual void battle() = 0;

 protected:
  // One step along the path; past its last frame the route starts again at
  // frame 1, where the fight state is reset. The walk pose moves on by the
  // ground the step covered.
  void stepRoute();
  // Back to the face's own walk poses, for the pose a dying unit is held in.
  void dropStride();
  // Stops the walk and the search and turns to the fight: a unit is faced, a
  // structure is fought from the walking facing.
  void engage(int index, const std::string& type, bool unitFight);

 private:
  double stridePhase_ = 0;  // in walk frames, 0 to 16
  double lastX_ = 0;
  double lastY_ = 0;
  bool stepped_ = false;
};

// A knight of a knight route, an archer of an archer route: a new route clip,
// not yet registered or added.
std::shared_ptr<Unit> makeKnight(Battlefield& units, const levels::Route& route);
std::shared_ptr<Unit> makeArcher(Battlefield& units, const levels::Route& route);

// A castle's or tower's spawn, only while the battle runs: hooks testFunc,
// appends the record {unit, type, "walking"} to the side's list, places the
// clip at a random whole x from 1 to 10 and y from -10 to 1 (y drawn first),
// adds it on top of the controller, unhooks testFunc and adds 1 to the
// side's strength score. `type` is "knight" or "archer".
void spawnUnit(Battlefield& units, const std::shared_ptr<Unit>& unit, const std::string& type);

// Sets a unit's creepBar to its health in percent of startHealth.
void showUnitHealth(Unit& unit);

}  // namespace varnholt
