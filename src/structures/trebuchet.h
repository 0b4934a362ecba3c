// A broken trebuchet that turns up at a lumber spot as a pickup. The worker
// repairs it (frames 2 and 3) to frame 4; from then on it aims once at the
// last red structure, throws one ball, deals its hit when the ball lands,
// and then leaves, freeing its spot.
//
// The throw is the face clip's timeline: it plays only on running ticks, lets
// the ball go on the battle count 76 and reaches its last frame, where the
// spot clip starts, only after the hit at 86. The spot clip plays on through
// pauses and takes the spent trebuchet away on its frame 80. Every aim starts
// a fresh throw, also when the body keeps its facing.
#pragma once

#include <memory>
#include <string>

#include "battlefield/pickup.h"
#include "library/battle_pictures.h"
#include "platform/geometry.h"

namespace varnholt {

class Battlefield;
class Trebuchet;

// `treb1_1`, `treb2_1`, ...: the site of a level's lumber spot, at (0, 0) on
// the hub; its listener is the trebuchet, its hitBox stands where the spot's
// pile would.
class TrebuchetSite : public Pickup {
 public:
  TrebuchetSite(stage::Stage& stage, Battlefield& units, int spot);

  int spot() const { return spot_; }
  Trebuchet* trebuchet() const override { return trebuchet_; }

 private:
  Battlefield& units_;
  int spot_;
  Trebuchet* trebuchet_ = nullptr;
};

std::shared_ptr<TrebuchetSite> makeTrebuchetSite(Battlefield& units, int spot);

// `treb_front_356` and `treb_frontleft_405`: the throw towards one facing, 90
// frames. Its frame 1 hooks `stopIt`, which plays it on running ticks only;
// its frame 90 stops it and holds the spot clip.
class TrebuchetFace : public stage::Clip {
 public:
  static constexpr int kFrames = 90;
  // The ball leaves on the battle count 76, which the face shows as frame 77.
  static constexpr int kReleaseFrame = 77;

  TrebuchetFace(stage::Stage& stage, Trebuchet& trebuchet, library::Facing facing);
  ~TrebuchetFace() override;

  library::Facing facing() const { return facing_; }
  // The pose of the throw that a frame shows.
  static int poseAt(int frame);

  stage::Clip* persister = nullptr;
  stage::Clip* spot = nullptr;  // on frame 90 only: 80 frames, then destroyTreb

  void stopIt();
  void startStop();
  // Begins the throw again from frame 1, following the game state.
  void restart();

 private:
  void hookStopIt();

  Trebuchet& trebuchet_;
  library::Facing facing_;
};

// The trebuchet's body: frames 1 to 8 face up, up-right, right, down-right,
// down, down-left, left and up-left; each shows its own face clip.
class TrebuchetBody : public stage::Clip {
 public:
  static constexpr int kFrames = 8;
  static constexpr int kRight = 3;  // the facing of the repaired trebuchet

  TrebuchetBody(stage::Stage& stage, Trebuchet& trebuchet);

  static library::Facing facingOf(int bodyFrame);

  TrebuchetFace* face = nullptr;
};

// `trebmc_349`. Frames: 1 broken, 2 repair under way, 3 half repaired,
// 4 repaired.
class Trebuchet : public stage::Clip {
 public:
  static constexpr int kBroken = 1;
  static constexpr int kRepairing = 2;
  static constexpr int kHalfRepaired = 3;
  static constexpr int kRepaired = 4;
  static constexpr int kLaunchCount = 76;
  static constexpr int kHitCount = 86;
  // Where the picture stands on the ground inside the trebuchet, and its tap
  // area; the trebuchet itself stands on its spot's pile point.
  static constexpr Point kAnchor{35, 50};
  static constexpr Rect kTapBox{3, -14, 64, 70};
  // Where the ball is placed inside the site, from the trebuchet.
  static constexpr Point kBallOffset{45, -100};
  static constexpr double kDeadBand = 25;

  Trebuchet(stage::Stage& stage, Battlefield& units, TrebuchetSite& site);
  ~Trebuchet() override;

  Battlefield& units() const { return units_; }

  stage::Clip* persister = nullptr;
  TrebuchetBody* movement = nullptr;  // the body, on frame 4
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

  // The body frame that turns it towards a point seen from it at (dx, dy) =
  // its own position less the point's, or 0 within the dead band.
  static int bodyFrameToward(double dx, double dy);

 private:
  bool running() const;
  void launchBall();
  void hit();

  Battlefield& units_;
  TrebuchetSite& site_;
};

}  // namespace varnholt
