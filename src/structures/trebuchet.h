// A broken trebuchet that turns up at a lumber spot as a pickup. The worker
// repairs it (frames 2 and 3) to frame 4; from then on it aims once at the
// last red structure, throws one ball, deals its hit when the ball lands,
// and then leaves, freeing its spot.
#pragma once

#include <memory>
#include <string>

#include "battlefield/pickup.h"

namespace varnholt {

class Battlefield;
class Trebuchet;

// `treb1_1`, `treb2_1`, ...: the site of a level's lumber spot, at (0, 0) on
// the hub; its listener is the trebuchet.
class TrebuchetSite : public Pickup {
 public:
  TrebuchetSite(stage::Stage& stage, Battlefield& units, int spot);

  Trebuchet* trebuchet() const override;
};

std::shared_ptr<TrebuchetSite> makeTrebuchetSite(Battlefield& units, int spot);

// `trebmc_349`. Frames: 1 broken, 2 repair under way, 3 half repaired,
// 4 repaired.
class Trebuchet : public stage::Clip {
 public:
  static constexpr int kBroken = 1;
  static constexpr int kRepairing = 2;
  static constexpr int kHalfRepaired = 3;
  static constexpr int kRepaired = 4;

  Trebuchet(stage::Stage& stage, Battlefield& units, TrebuchetSite& site);

  stage::Clip* persister = nullptr;
  stage::Clip* movement = nullptr;  // the body, from frame 4
  double thisTreb = 0;
  double target = 0;
  std::string focusType;
  double holderNum = 0;
  double battleCounter = 0;

  void settingUpTreb();
  void checkAttack();
  void battle();
  void destroyTreb();
  // The tear-down's stop of a built trebuchet.
  void stopForTearDown();

 private:
  Battlefield& units_;
  TrebuchetSite& site_;
};

}  // namespace varnholt
