/*
 * Builds a unit's drawing as nested clips in which the frame number is the state: the body's frame
 * gives facing or death, the face's frame walking or fighting. Code sends the body to a frame;
 * that frame's script notes the facing and takes the start frame, and its placement supplies the
 * face that belongs there. The face draws the walk and holds the attack loop, which swings by
 * itself. Values are copied down on frame entry, so an owner's new attackSpeed reaches the swing
 * only once body, face and loop enter such frames again.
 */
#include "troops/body.h"

#include <algorithm>

#include "battlefield/battlefield.h"
#include "levels/boxes.h"
#include "library/battle_pictures.h"
#include "stage/stage.h"
#include "troops/unit.h"

namespace varnholt {

using library::Action;
using library::Figure;

namespace {

// Two steps choose the cell: poseAt turns a frame counted from 1 into a pose, then cell looks that
// pose up for a facing counted from 0.
stage::Art figureArt(Figure figure, Action action, int facing, int frame) {
  stage::Art art;
  art.picture = library::picture(figure, action);
  art.cell = library::cell(figure, action, facing, library::poseAt(figure, action, frame));
  art.at = library::kFigureAnchor;
  return art;
}

std::shared_ptr<stage::Clip> makeBox(stage::Stage& stage, const Rect& area, const char* name) {
  auto box = stage.make<stage::Clip>();
  box->box = area;
  box->name = name;
  box->takesPresses = false;
  return box;
}

}  // namespace

// --- The face -------------------------------------------------------------------------

Face::Face(stage::Stage& stage, Body& body, Figure figure, int facing, FaceStyle style)
    : Clip(stage), body_(body), style_(style), figure_(figure), facing_(facing) {
  name = "face";
  takesPresses = false;
  setFrameCount(kFrames);
  label("attackFrame", kAttackFrame);
  switch (style) {
    case FaceStyle::looping:
      break;  // drawn by drawContent
    case FaceStyle::worker:
      for (int f = 1; f <= kWalkFrames; ++f) art(f, f, figureArt(figure, Action::walk, facing, f));
      break;
    case FaceStyle::repair:
      for (int f = 1; f <= kWalkFrames; ++f) {
        // The repair has its own frame count: walk frames beyond it repeat its last picture, and
        // the script on the frame after the last one jumps back to 1.
        const int shown = std::min(f, library::kRepairFrames);
        art(f, f, figureArt(figure, Action::repair, facing, shown));
      }
      break;
    case FaceStyle::still: {
      stage::Art pose;
      pose.picture = library::deathPicture(figure);
      pose.cell = library::cell(figure, Action::death, facing, 0);
      pose.at = library::kFigureAnchor;
      // One picture covers the whole walk span, so the pose is the same whichever walk frame the
      // face is sent to.
      art(1, kWalkFrames, pose);
      break;
    }
  }
  // The loop is placed on frame 17 alone, so `attack` is null while the face walks and callers
  // must test it before use.
  place<AttackLoop>(attack, kAttackFrame, kAttackFrame, [this, figure, facing] {
    return this->stage().make<AttackLoop>(*this, figure, facing);
  });

  switch (style) {
    case FaceStyle::looping:
      // The walk cycle repeats by itself; frame 16 is never drawn.
      script(1, [this] { takeStartFrame(); });
      // Without this jump a playing face would run on into frame 17 and begin to swing.
      script(kWalkFrames, [this] { gotoAndPlay(1); });
      // The face holds still here while its child loop plays the swing; it leaves only when code
      // sends it away, as Knight::walkOn does.
      script(kAttackFrame, [this] {
        stop();
        takeStartFrame();
      });
      break;
    case FaceStyle::worker:
      // Played by the worker's route clip, one cycle at a time.
      script(1, [this] {
        stop();
        takeStartFrame();
      });
      script(kAttackFrame, [this] { takeStartFrame(); });
      break;
    case FaceStyle::repair:
      script(1, [this] { takeStartFrame(); });
      script(library::kRepairFrames + 1, [this] { gotoAndPlay(1); });
      script(kAttackFrame, [this] {
        stop();
        takeStartFrame();
      });
      break;
    case FaceStyle::still:
      script(1, [this] { stop(); });
      break;
  }
  // A face made on a body that already holds its start frame has it at once.
  takeStartFrame();
}

void Face::drawContent(stage::DrawList& list, const stage::Transform& at) const {
  // The other styles and frame 17 have art of their own, so a walk pose drawn here as well would
  // show the figure twice.
  if (style_ != FaceStyle::looping || currentFrame() > kWalkFrames) return;
  const int pose = body_.stridePose >= 0 ? body_.stridePose
                                         : library::poseAt(figure_, Action::walk, currentFrame());
  list.image(library::picture(figure_, Action::walk),
             library::cell(figure_, Action::walk, facing_, pose), at.apply(library::kFigureAnchor),
             at.scaleX, at.alpha);
}

// A body speed below 1 counts as unset unless the body's flag is up; the face then keeps its old
// number and the attack loop falls back to 1.
void Face::takeStartFrame() {
  hasAttackSpeed = body_.hasAttackSpeed || body_.attackSpeed >= 1;
  if (hasAttackSpeed) attackSpeed = body_.attackSpeed;
}

// --- The attack loop ------------------------------------------------------------------

AttackLoop::AttackLoop(stage::Stage& stage, Face& face, Figure figure, int facing)
    : Clip(stage), face_(face) {
  name = "attack";
  takesPresses = false;
  setFrameCount(kFrames);
  for (int f = 1; f <= kFrames; ++f) art(f, f, figureArt(figure, Action::attack, facing, f));
  script(1, [this] { swingFromStart(); });
  script(kFrames, [this] { gotoAndPlay(startFrame()); });
}

void AttackLoop::swingFromStart() {
  attackSpeed = face_.hasAttackSpeed ? face_.attackSpeed : 1;
  gotoAndPlay(startFrame());
}

// The fraction is dropped and the result held to 1 to 35: 0.5 gives 1, 5.9 gives 5 and 50 gives
// 35. The upper limit keeps frame 36 from sending the loop to itself.
int AttackLoop::startFrame() const {
  return std::clamp(static_cast<int>(attackSpeed), 1, kLastSwingFrame);
}

// --- Percent bars ---------------------------------------------------------------------

PercentBar::PercentBar(stage::Stage& stage, Look look, Point at) : Clip(stage) {
  takesPresses = false;
  setFrameCount(kFrames);
  const library::Bar bar = look == Look::unitBlue  ? library::Bar::unitBlue
                           : look == Look::unitRed ? library::Bar::unitRed
                                                   : library::Bar::work;
  for (int f = 1; f <= kFrames; ++f) {
    // The work bar's first frame is the idle bar: nothing under way.
    const int percent = look == Look::work && f == 1 ? 0 : f;
    const library::PictureCell shown = library::barCell(bar, percent);
    stage::Art art;
    art.picture = shown.picture;
    art.cell = shown.cell;
    art.at = at;
    this->art(f, f, art);
  }
  // The frame is a reading, not an animation: the bar stands until code sends it to a frame, as
  // Knight::testFunc does with 100.
  stop();
}

// --- The body -------------------------------------------------------------------------

Body::Body(stage::Stage& stage, Battlefield& units, BodyKind kind)
    : Clip(stage), units_(units), kind_(kind) {
  name = "movement";
  takesPresses = false;
  standsAt = library::kFigureAnchor;
  const bool worker = kind == BodyKind::worker;
  const bool archer = kind == BodyKind::blueArcher || kind == BodyKind::redArcher;
  // Boxes and bars are placed from frame 1 to this one, so turning the body changes its face but
  // leaves them, and the health shown, in place.
  const int last = deathFrame();
  setFrameCount(last);
  stop();  // a body only ever stands on the frame it is sent to

  if (archer) {
    place<stage::Clip>(rangeBox, 1, last, [this] {
      return makeBox(this->stage(), levels::boxes::kArcherRange, "rangeBox");
    });
  }
  place<stage::Clip>(hitBox, 1, last,
                     [this] { return makeBox(this->stage(), levels::boxes::kBody, "hitBox"); });
  if (worker) {
    place<PercentBar>(buildBar, 1, last, [this] {
      auto bar = this->stage().make<PercentBar>(PercentBar::Look::work, kBuildBarAt);
      bar->name = "buildBar";
      bar->lifted = true;  // no figure covers a bar
      return bar;
    });
  }

  const Figure shown = figure();
  const FaceStyle walking = worker ? FaceStyle::worker : FaceStyle::looping;
  for (int f = 1; f <= kFacingFrames; ++f) {
    place<Face>(face, f, f, [this, shown, walking, f] {
      return this->stage().make<Face>(*this, shown, f - 1, walking);
    });
    // Body frames count facings from 1, the art from 0: frame 3 notes facing 2. The note outlives
    // the frame, because the working pose and the death frame have no direction of their own and
    // read it.
    script(f, [this, f] {
      stop();
      lastFacing_ = f - 1;
      takeStartFrame();
    });
  }
  if (worker) {
    place<Face>(face, kWorkingPose, kWorkingPose, [this, shown] {
      // He hammers turned the way he walked up to the trebuchet.
      return this->stage().make<Face>(*this, shown, lastFacing_, FaceStyle::repair);
    });
    script(kWorkingPose, [this] { stop(); });
  }
  // lastFacing_ is read when the death frame makes its face, not when the body is built, so the
  // figure falls the way it last stood.
  place<Face>(face, last, last, [this, shown] {
    return this->stage().make<Face>(*this, shown, lastFacing_, FaceStyle::still);
  });
  // The dying unit must have written its position to the battlefield before it sends the body
  // here, because this script asks for the picture at once.
  script(last, [this] {
    stop();
    standsAt = library::kFallenAnchor;  // the falling body goes behind the living
    askForDeathPicture();
  });

  place<PercentBar>(creepBar, 1, last, [this] {
    auto bar = this->stage().make<PercentBar>(
        blue() ? PercentBar::Look::unitBlue : PercentBar::Look::unitRed,
        blue() ? kCreepBarAt : kRedCreepBarAt);
    bar->name = "creepBar";
    bar->lifted = true;  // no figure covers a bar
    return bar;
  });
}

Figure Body::figure() const {
  switch (kind_) {
    case BodyKind::blueKnight:
      return Figure::knightBlue;
    case BodyKind::redKnight:
      return Figure::knightRed;
    case BodyKind::blueArcher:
      return Figure::archerBlue;
    case BodyKind::redArcher:
      return Figure::archerRed;
    case BodyKind::worker:
      return Figure::worker;
  }
  return Figure::worker;
}

// The worker is neither red kind and so counts as blue, which gives him the blue bar and the blue
// death picture.
bool Body::blue() const { return kind_ != BodyKind::redKnight && kind_ != BodyKind::redArcher; }

int Body::deathFrame() const {
  return kind_ == BodyKind::worker ? kWorkerDeathFrame : kKnightDeathFrame;
}

// An owner's value wins and counts even below 1, since the loop raises it to 1 later. Without an
// owner the body keeps what code set on it.
void Body::takeStartFrame() {
  if (owner) {
    attackSpeed = owner->attackSpeed;
    hasAttackSpeed = true;
  } else if (attackSpeed >= 1) {
    // Set on the body by code: a start frame is 1 or more.
    hasAttackSpeed = true;
  }
}

// death() takes no argument: the side reaches it through deathType, which must be written first.
void Body::askForDeathPicture() {
  units_.deathType = blue() ? "blue" : "red";
  units_.death();
}

std::shared_ptr<Body> makeBody(Battlefield& units, BodyKind kind) {
  return units.stage().make<Body>(units, kind);
}

}  // namespace varnholt
