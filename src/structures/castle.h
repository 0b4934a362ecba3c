// The two castles, `redCastle` and `blueCastle`: one class, a side apiece.
// A castle is a child of the controller; its bar clip is a child of the hub.
// It makes its side's knights, shoots at enemy units in its reach, and opens
// the castle page of the upgrade window when the player taps the blue one.
// It does not act on its own fall: the attacker whose hit brings it to 0 ends
// the battle.
#pragma once

#include <memory>

#include "levels/levels.h"
#include "structures/structure.h"

namespace varnholt {

class Castle : public Defender {
 public:
  static constexpr double kStartHealth = 1050;
  static constexpr double kHealthPerModifier = 1500;  // per unit of later rise
  static constexpr double kKnightEvery = 260;         // production clock at modifier 1

  Castle(stage::Stage& stage, Battlefield& units, levels::Side side);

  levels::Side side() const { return side_; }

  // The initialiser, hooked by the controller around the add, once the
  // castle's record is in structureStatus.
  void loadFunc();
  void healthUpdater() override;
  void statUpdater() override;

  // The production step (`spawnBlueKnight` on the bars' listener,
  // `spawnRedKnight` on the red castle's own hitBox) and the knight it makes
  // (`newBlueKnight`, `newRedKnight`).
  void spawnKnight();
  void newKnight();
  // The blue castle's tap on its bars: the upgrade window's castle page.
  void openCastlePrompt();

  // The handler name of the production step, and the clip it hangs on.
  const char* spawnName() const;
  stage::Clip& spawnHolder() const;

  int castleIdNumber = 0;  // the castle's record in structureStatus
  double spawnKnightCounter = 0;
  double spawnKnightNumber = kKnightEvery;

  StructureBars& bars() const;

 protected:
  Weapon weapon() const override;
  Point arrowStart() const override;
  Point arrowEnd(const Unit& victim) const override;
  int recordIndex() const override { return castleIdNumber; }

 private:
  levels::Side side_;
};

// `redCastleHealthBar`, `blueCastleHealthBar`: not yet placed.
std::shared_ptr<StructureBars> makeCastleBars(Battlefield& units, levels::Side side);

}  // namespace varnholt
