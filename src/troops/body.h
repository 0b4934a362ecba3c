// The three nested clips that draw a unit: the body `movement` on one of its
// facing frames (1 south ... 8 south-east, clockwise; 9 the death frame, the
// worker's working pose; 10 the worker's death frame), carried along the
// route and holding the unit's boxes and bars; its child `face`, the walk
// cycle on frames 1 to 16 and the attack loop `attack` on frame 17
// ("attackFrame"); and the attack loop itself, 36 frames, each swing starting
// on the unit's start frame `attackSpeed`.
#pragma once

#include <memory>

#include "stage/clip.h"

namespace varnholt {

class Battlefield;

// The five body classes: `knight_87`, `red_knight_289`, `blueArcher_31`,
// `redArcher_266`, `blueWorker_107`.
enum class BodyKind { blueKnight, redKnight, blueArcher, redArcher, worker };

class AttackLoop;

class Face : public stage::Clip {
 public:
  static constexpr int kWalkFrames = 16;
  static constexpr int kAttackFrame = 17;  // label "attackFrame"

  using Clip::Clip;

  AttackLoop* attack = nullptr;  // only while the face is on frame 17
  double attackSpeed = 0;
  bool hasAttackSpeed = false;
};

class AttackLoop : public stage::Clip {
 public:
  static constexpr int kFrames = 36;
  using Clip::Clip;

  double attackSpeed = 1;
};

class Body : public stage::Clip {
 public:
  static constexpr int kKnightDeathFrame = 9;
  static constexpr int kWorkingPose = 9;  // the worker's repair
  static constexpr int kWorkerDeathFrame = 10;

  Body(stage::Stage& stage, Battlefield& units, BodyKind kind);

  BodyKind kind() const { return kind_; }
  int deathFrame() const;

  stage::Clip* hitBox = nullptr;
  stage::Clip* rangeBox = nullptr;  // archers only
  stage::Clip* buildBar = nullptr;  // the worker only
  Face* face = nullptr;
  stage::Clip* creepBar = nullptr;
  double attackSpeed = 0;
  bool hasAttackSpeed = false;

 private:
  Battlefield& units_;
  BodyKind kind_;
};

std::shared_ptr<Body> makeBody(Battlefield& units, BodyKind kind);

}  // namespace varnholt
