/*
 * Holds what units share: wearing a body, carrying it along a path, stepping, opening a fight and
 * entering the battlefield. The route clip moves the body by tween while the body keeps its own
 * frame for the facing, so a unit can stop on its route and still turn.
 */
#include "troops/unit.h"

#include <cmath>

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "levels/boxes.h"
#include "library/figures.h"
#include "library/percent_bar.h"
#include "platform/random.h"
#include "troops/body.h"
#include "troops/facing.h"

namespace varnholt {

// Others may still share the body, so its plain back pointer is cleared before the unit is gone.
Unit::~Unit() {
  if (body_) body_->owner = nullptr;
}

void Unit::wearBody(const std::shared_ptr<Body>& body) {
  if (body_) body_->owner = nullptr;
  body_ = body;
  movement = body.get();
  if (body) body->owner = this;
}

void Unit::placeBody(const std::shared_ptr<Body>& body, const levels::Path& path) {
  wearBody(body);
  setFrameCount(path.frames());
  std::vector<stage::TweenKey> keys;
  keys.reserve(path.keys.size());
  for (const levels::Key& key : path.keys) {
    stage::TweenKey tween;
    tween.frame = key.frame;
    tween.x = key.at.x;
    tween.y = key.at.y;
    keys.push_back(tween);
  }
  // The maker returns the body already worn instead of a new one, so `movement` and the handlers
  // hooked on it stay valid.
  place<Body>(
      placedBody_, 1, path.frames(), [this] { return body_; }, std::move(keys));
}

void Unit::recordDeadAndEmpty() {
  units().unitsOf(side()).at(static_cast<std::size_t>(thisUnit)).status = "dead";
  if (movement->face) movement->face->stop();
  movement->stop();
  stop();
  while (movement->numChildren() > 0) movement->removeChildAt(0);
}

void Fighter::stepRoute() {
  // Wraps after the last frame: of 300 frames, 299 leads to 300 and 300 to 1.
  gotoAndStop(currentFrame() % totalFrames() + 1);
  // The walk is drawn for feet that cover library::kWalkPace a frame; the
  // route's pace differs from road to road, so the pose follows the ground
  // covered. A step longer than any road's (the route starting over) moves
  // the pose on by nothing.
  constexpr double kLongestStep = 6;
  const double covered = std::hypot(movement->x - lastX_, movement->y - lastY_);
  if (stepped_ && covered < kLongestStep) {
    stridePhase_ = std::fmod(stridePhase_ + covered / library::kWalkPace, library::kWalkFrames);
  }
  lastX_ = movement->x;
  lastY_ = movement->y;
  stepped_ = true;
  // poseAt counts frames from 1, so a phase of 3.6 shows frame 4.
  movement->stridePose = library::poseAt(movement->figure(), library::Action::walk,
                                         1 + static_cast<int>(stridePhase_));
}

void Fighter::dropStride() { movement->stridePose = -1; }

void Fighter::engage(int index, const std::string& type, bool unitFight) {
  stop();
  movement->unhook(stage::Event::enterFrame, "checkAttack");
  focusType = type;
  (unitFight ? attackingUnit : attackingStructure) = 1;
  target = index;
  // Saved before the turn below, so that the walk can resume with the old facing.
  currentFrameHolder = movement->currentFrame();
  if (unitFight) {
    const levels::Side enemy =
        side() == levels::Side::blue ? levels::Side::red : levels::Side::blue;
    const Body& body = *units().unitsOf(enemy)[static_cast<std::size_t>(index)].name->movement;
    // From (100, 100) an enemy at (160, 110) lies east and level, which gives frame 7.
    if (const auto facing = facingTowards({movement->x, movement->y}, {body.x, body.y})) {
      movement->gotoAndStop(levels::bodyFrame(*facing));
    }
  }
  // Comes after the turn, because a new facing frame brings a new face.
  if (movement->face) movement->face->gotoAndStop(Face::kAttackFrame);
  movement->hook(stage::Event::enterFrame, "battle", [this] { battle(); });
}

void spawnUnit(Battlefield& units, const std::shared_ptr<Unit>& unit, const std::string& type) {
  if (units.hub().gameStatus != GameStatus::running) return;
  const levels::Side side = unit->side();
  std::vector<unitRecord>& list = units.unitsOf(side);
  Unit* spawned = unit.get();
  unit->hook(stage::Event::added, "testFunc", [spawned] { spawned->testFunc(); });
  // Must precede addChild, which fires testFunc, where a knight takes its index from the list's
  // size.
  list.push_back(unitRecord{unit, type, "walking"});
  const levels::SpawnScatter& scatter = levels::kSpawnScatter;
  unit->y = units.random().integer(scatter.minY, scatter.maxY);
  unit->x = units.random().integer(scatter.minX, scatter.maxX);
  units.addChild(unit);
  // Keeps a later adding of the same clip from setting the unit up again.
  unit->unhook(stage::Event::added, "testFunc");
  units.unitAmount(side) += 1;
}

void showUnitHealth(Unit& unit) {
  if (unit.movement && unit.movement->creepBar) {
    library::showPercent(*unit.movement->creepBar, unit.health, unit.startHealth);
  }
}

}  // namespace varnholt
