// The three nested clips that draw a unit: the body `movement` on one of its
// facing frames (1 south ... 8 south-east, clockwise; 9 the death frame, the
// worker's working pose; 10 the worker's death frame), carried along the
// route and holding the unit's boxes and bars; its child `face`, the walk
// cycle on frames 1 to 16 and the attack loop `attack` on frame 17
// ("attackFrame"); and the attack loop itself, 36 frames, each swing starting
// on the unit's start frame `attackSpeed`.
//
// The start frame goes down the chain: the body takes its route clip's
// `attackSpeed` whenever it stands on a facing frame, a face takes the body's
// whenever it enters frame 1 (and frame 17), and the attack loop the face's
// whenever it enters frame 1, from where it jumps to the start frame. A swing
// shows the frames from the start frame to 35; frame 36 sends it back. Each
// facing frame holds a face of its own, made anew when the body enters it.
#pragma once

#include <memory>

#include "library/figures.h"
#include "stage/clip.h"

namespace varnholt {

class Battlefield;
class Unit;
class Body;

// The five body classes: `knight_87`, `red_knight_289`, `blueArcher_31`,
// `redArcher_266`, `blueWorker_107`.
enum class BodyKind { blueKnight, redKnight, blueArcher, redArcher, worker };

// How a face runs: the looping face of knights and archers (frame 16 goes
// back to 1), the worker's face (frame 1 stops), the worker's repair on his
// working pose (a loop of its own), and the still pose of a death frame.
enum class FaceStyle { looping, worker, repair, still };

class AttackLoop;

class Face : public stage::Clip {
 public:
  static constexpr int kWalkFrames = 16;
  static constexpr int kAttackFrame = 17;  // label "attackFrame"
  static constexpr int kFrames = 17;

  // `facing` is the body's facing frame less 1 (0 south ... 7 south-east).
  Face(stage::Stage& stage, Body& body, library::Figure figure, int facing, FaceStyle style);

  FaceStyle style() const { return style_; }

  AttackLoop* attack = nullptr;  // only while the face is on frame 17
  double attackSpeed = 0;
  bool hasAttackSpeed = false;

 protected:
  // The looping face draws its walk pose here rather than as frame art: the
  // pose the body's stride has reached, or while it has none, the frame's own.
  void drawContent(stage::DrawList& list, const stage::Transform& at) const override;

 private:
  void takeStartFrame();

  Body& body_;
  FaceStyle style_;
  library::Figure figure_;
  int facing_;
};

class AttackLoop : public stage::Clip {
 public:
  static constexpr int kFrames = 36;
  // The last frame a swing shows; a start frame beyond it rests there.
  static constexpr int kLastSwingFrame = 35;

  AttackLoop(stage::Stage& stage, Face& face, library::Figure figure, int facing);

  double attackSpeed = 1;

 private:
  // Takes the face's start frame (1 if it holds none) and swings from there.
  void swingFromStart();
  int startFrame() const;

  Face& face_;
};

// A 100-frame percent bar: frame n shows n per cent (library::showPercent).
class PercentBar : public stage::Clip {
 public:
  static constexpr int kFrames = 100;
  enum class Look { unitBlue, unitRed, work };
  PercentBar(stage::Stage& stage, Look look, Point at);
};

class Body : public stage::Clip {
 public:
  static constexpr int kFacingFrames = 8;
  static constexpr int kKnightDeathFrame = 9;
  static constexpr int kWorkingPose = 9;  // the worker's repair
  static constexpr int kWorkerDeathFrame = 10;
  // Where the creepBar's trough is centred: the bar sits on the figure's head,
  // its side's tab at its left end, the whole of it over the feet. Two fighters
  // stand at least 23 units apart when their fight starts, and the bars are
  // narrower than that, so that the pair's two bars never touch.
  static constexpr Point kCreepBarAt{37, -9.5};
  static constexpr Point kRedCreepBarAt{37, -10.25};
  // The worker's buildBar, his chopping's and mending's progress, stands
  // just over his health bar, its log-and-axe tab under the shield tab.
  static constexpr Point kBuildBarAt{37, -16.5};

  Body(stage::Stage& stage, Battlefield& units, BodyKind kind);

  BodyKind kind() const { return kind_; }
  library::Figure figure() const;
  bool blue() const;
  int deathFrame() const;

  // The route clip that carries the body: its attackSpeed is the start frame.
  // Set by the route clip when it takes the body (Unit::wearBody).
  Unit* owner = nullptr;

  stage::Clip* hitBox = nullptr;
  stage::Clip* rangeBox = nullptr;  // archers only
  PercentBar* buildBar = nullptr;   // the worker only
  Face* face = nullptr;
  PercentBar* creepBar = nullptr;
  double attackSpeed = 0;
  bool hasAttackSpeed = false;
  // The walk pose that the ground covered has reached (0 to 7), which the
  // looping face shows on its walk frames so that the feet keep to the road
  // whatever the route's pace; -1 while the face shows its own frame's pose.
  int stridePose = -1;

 private:
  void takeStartFrame();
  // The death frame: the controller shows the side's death picture where the
  // dying unit wrote its position.
  void askForDeathPicture();

  Battlefield& units_;
  BodyKind kind_;
  int lastFacing_ = 0;  // 0..7, the facing frame last stood on, less 1
};

std::shared_ptr<Body> makeBody(Battlefield& units, BodyKind kind);

}  // namespace varnholt
