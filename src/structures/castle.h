// The two castles, `redCastle` and `blueCastle`: one class, a side apiece.
// A castle is a child of the controller; its bar clip is a child of the hub.
// It makes its side's knights, shoots at enemy units in its reach, and opens
// the castle page of the upgrade window when the player taps the blue one.
#pragma once

#include <memory>

#include "levels/levels.h"
#include "structures/structure.h"

namespace varnholt {

class Castle : public Structure {
 public:
  Castle(stage::Stage& stage, Battlefield& units, levels::Side side);

  levels::Side side() const { return side_; }

  // The initialiser, hooked by the controller around the add.
  void loadFunc();
  void healthUpdater() override;
  void statUpdater() override;

 private:
  levels::Side side_;
};

// `redCastleHealthBar`, `blueCastleHealthBar`.
std::shared_ptr<StructureBars> makeCastleBars(Battlefield& units, levels::Side side);

}  // namespace varnholt
