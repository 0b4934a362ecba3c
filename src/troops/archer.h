// An archer of either side: the route clip that a tower sends out from its
// site. It walks the path of its route, stops for the first enemy structure
// within its reach or else the first living enemy unit, shoots it every 37
// running frames (fewer as its side's archer speed rises) and walks on when a
// tower falls or a unit dies or leaves. The shot's damage lands at once; the
// arrow only shows it. When its health is gone it stops where it stands and
// dies only once its own arrow in flight has landed, also while the battle is
// paused. Bringing the enemy castle down ends the battle.
//
// One class for both sides and every tower site: the route gives the path,
// the spawn facing and the turns, the side the rest.
#pragma once

#include <memory>
#include <string>

#include "troops/unit.h"

namespace varnholt {

struct structureRecord;

class Archer : public Fighter {
 public:
  static constexpr double kBaseHealth = 100;    // times the side's Knight Health modifier
  static constexpr double kShotDamage = 15;     // times the side's Archer Damage modifier
  static constexpr int kShotInterval = 37;      // less the side's Archer AttackSpeed modifier
  static constexpr Point kArrowStart{40, 40};   // from the archer's body
  static constexpr Point kArrowAtUnit{35, 35};  // from the target's body
  static constexpr int kDyingFaceFrame = 2;

  Archer(stage::Stage& stage, Battlefield& units, const levels::Route& route);

  const levels::Route& route() const { return route_; }

  int battleCounter = 0;  // running frames since the fight began or the last shot
  double deathCounter = 0;
  double deathX = 0;
  double deathY = 0;

  void testFunc() override;
  // The search, per frame on the body while walking.
  void checkAttack();
  // The fight, per frame on the body while fighting.
  void battle() override;
  // The death, per frame on the body once the health is gone; not held by
  // the pause.
  void death();
  void cleanUp() override;

 private:
  void reset();
  void walkOn();
  void structureShot(structureRecord& record);
  void unitShot(Unit& enemy);
  void shoot(Point end);
  void holdAttackLoop();
  void noticeDeath();
  bool running() const;

  const levels::Route& route_;
};

}  // namespace varnholt
