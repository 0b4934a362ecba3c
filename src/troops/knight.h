// A knight of either side: the route clip that a castle keeps sending out. It
// walks its level's knight route towards the enemy castle, fights the first
// enemy structure that its body touches, or else the first living enemy unit,
// strikes every 37 running frames less its side's Knight AttackSpeed
// modifier for 35 times its side's Knight Damage modifier (both read at the
// strike), brings towers down to ruins and a castle down to the end of the
// battle, and dies in the running frame that finds its health gone.
//
// One class for both sides and all ten levels: the route gives the path, the
// spawn facing and the corners; the side gives the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "troops/unit.h"

namespace varnholt {

struct structureRecord;

class Knight : public Fighter {
 public:
  static constexpr double kBaseHealth = 150;   // times the side's Knight Health modifier
  static constexpr double kStrikeDamage = 35;  // times the side's Knight Damage modifier
  static constexpr int kStrikeInterval = 37;   // less the side's Knight AttackSpeed modifier
  static constexpr int kDyingFaceFrame = 2;

  Knight(stage::Stage& stage, Battlefield& units, const levels::Route& route);

  const levels::Route& route() const { return route_; }

  std::int32_t battleCounter = 0;  // running frames since the fight began or the last strike

  void testFunc() override;
  // The search, per frame on the body while walking.
  void checkAttack();
  void battle() override;
  // The death, run once by its own handler.
  void death();
  void cleanUp() override;

  // The running frames between strikes, with the modifier as it is now.
  double strikeThreshold() const;

 private:
  void reset();
  void strikeStructure();
  void strikeUnit();
  void structureFell(structureRecord& record);
  void walkOn();
  bool running() const;

  const levels::Route& route_;
};

}  // namespace varnholt
