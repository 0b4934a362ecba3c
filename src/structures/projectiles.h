// The battle's short-lived pictures: arrows from castles, towers and archers,
// the trebuchet's ball, the death pictures and the worker-died notice. The
// projectiles are pictures only: the shooter has already dealt its damage
// (the trebuchet deals its own when the ball lands). Each removes itself when
// its animation ends.
#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "stage/clip.h"

namespace varnholt {

class Battlefield;
class game_mc_1;

// `arrows` and `ballodeath`: a moving picture (`arrow_mc` or `ball_mc`) that
// flies from `start_mc` to `end_mc` in ten steps.
//
// An arrow flies on every tick, paused or not; its picture stands on one of
// four heading frames (1 up-left, 2 up-right, 3 down-right, 4 down-left) and
// holds the end clip, which takes the arrow off its shooter after 10 frames.
// A ball flies on running ticks only and has no end clip: it bursts where it
// lands and stays on its site until the site goes.
class Projectile : public stage::Clip {
 public:
  enum class Kind { arrow, ball };
  static constexpr int kFlightSteps = 10;
  static constexpr int kEndClipFrames = 10;

  Projectile(stage::Stage& stage, Battlefield& units, Kind kind);
  ~Projectile() override;

  Kind kind() const { return kind_; }

  std::string creatorType;  // "structure", "blue archer" or "red archer"
  double creatorNumber = 0;
  double movementNum = 20;
  double xDirection = 1;
  double yDirection = 1;

  stage::Clip* start_mc = nullptr;
  stage::Clip* end_mc = nullptr;
  stage::Clip* arrow_mc = nullptr;  // the arrow's picture, or the ball's `ball_mc`
  stage::Clip* endClip = nullptr;   // `arrow_mc`'s child `arrows`: calls removeIt at frame 10
  stage::Clip* burst = nullptr;     // the ball's burst where it lands

  void launchArrow();
  void guideArrow();
  void removeIt();

 private:
  void land();
  void forget();

  Battlefield& units_;
  Kind kind_;
  stage::Clip* shaft_ = nullptr;  // the arrow's drawn heading inside `arrow_mc`
};

// Fires an arrow: made, listed in the controller's arrowsArray, set up and
// added to `holder` (a castle or tower clip, or an archer's route clip).
// `start` and `end` are in the holder's coordinates.
std::shared_ptr<Projectile> shootArrow(Battlefield& units, stage::Clip& holder,
                                       const std::string& creatorType, double creatorNumber,
                                       Point start, Point end);

// `reddeath` and `bluedeath`: 60 frames, then off the controller. The caller
// places it and adds it to the controller.
inline constexpr int kDeathPictureFrames = 60;
stage::ClipPtr makeDeathPicture(Battlefield& units, bool red);

// `blueWorkerDeath`: 55 frames over everything, then off the hub.
class WorkerDeathNotice : public stage::Clip {
 public:
  WorkerDeathNotice(stage::Stage& stage, game_mc_1& hub);
  double number = 0;  // the index of its record in the hub's promptArray

 private:
  game_mc_1& hub_;
};

}  // namespace varnholt
