/*
 * Runs a trebuchet from broken wreck to its single throw and removal. Once repaired, it passes
 * through a chain of per-frame handlers on its persister clip: wait for setup, pick a red
 * structure, then count frames to the launch and the hit. The body turns to the chosen facing, and
 * that facing's face plays the throw on its own frames, so the count and the animation must start
 * together. The stone is for show only, since the damage falls on a fixed count. The face's last
 * frame starts a closing delay that ends in the trebuchet's removal.
 */
#include "structures/trebuchet.h"

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "levels/boxes.h"
#include "stage/stage.h"
#include "structures/projectiles.h"
#include "structures/structure.h"
#include "troops/unit.h"

namespace varnholt {

namespace {

using library::Facing;
using stage::Clip;
using stage::Event;

constexpr const char* kSettingUp = "settingUpTreb";
constexpr const char* kCheckAttack = "checkAttack";
constexpr const char* kBattle = "battle";
constexpr const char* kStopIt = "stopIt";
// Frames the `spot` clip plays after the throw's last frame before it calls destroyTreb.
constexpr int kSpotFrames = 80;
// The row of the shop whose modifier divides the trebuchet's hit.
constexpr std::size_t kTrebDamageRow = 6;
// A hit takes the target's maximum health over this, times the modifier.
constexpr double kHitDivisor = 4;

std::shared_ptr<Clip> plainClip(stage::Stage& stage, const char* name) {
  auto clip = stage.make<Clip>();
  clip->name = name;
  clip->takesPresses = false;
  return clip;
}

// Does nothing when there is no catcher or it has no row for this counter, so callers need not
// check.
void addCount(Battlefield& units, Counter counter) {
  if (!units.aCatcher) return;
  const auto row = static_cast<std::size_t>(counter);
  if (row < units.aCatcher->size()) (*units.aCatcher)[row].number += 1;
}

// A box clip's area in its parent's coordinates.
Rect areaOf(const Clip& box) {
  const Rect own = box.box.value_or(Rect{});
  return {box.x + own.x, box.y + own.y, own.w, own.h};
}

}  // namespace

// --- The site ------------------------------------------------------------------------

TrebuchetSite::TrebuchetSite(stage::Stage& stage, Battlefield& units, int spot)
    : Pickup(stage), units_(units), spot_(spot) {
  // Spots are numbered from 1, so spot 1 reads entry 0. A spot of 0 would wrap to a huge index.
  const levels::LumberSpot& place =
      units.levelData().lumberSpots[static_cast<std::size_t>(spot - 1)];
  name = std::string(place.trebuchetSite);
  const Point pile = place.pile;
  this->place<Clip>(hitBox, 1, 1, [this, pile] {
    auto area = plainClip(this->stage(), "hitBox");
    area->x = pile.x;
    area->y = pile.y;
    area->box = levels::boxes::kPickup;
    return area;
  });
  this->place<Trebuchet>(trebuchet_, 1, 1, [this, pile] {
    auto trebuchet = this->stage().make<Trebuchet>(units_, *this);
    trebuchet->x = pile.x;
    trebuchet->y = pile.y;
    listener = trebuchet.get();
    return trebuchet;
  });
}

std::shared_ptr<TrebuchetSite> makeTrebuchetSite(Battlefield& units, int spot) {
  return units.stage().make<TrebuchetSite>(units, spot);
}

// --- The face ------------------------------------------------------------------------

TrebuchetFace::TrebuchetFace(stage::Stage& stage, Trebuchet& trebuchet, Facing facing)
    : Clip(stage), trebuchet_(trebuchet), facing_(facing) {
  const bool leftward = facing == Facing::west || facing == Facing::southWest ||
                        facing == Facing::northWest || facing == Facing::south;
  name = leftward ? "treb_frontleft_405" : "treb_front_356";
  takesPresses = false;
  setFrameCount(kFrames);
  for (int f = 1; f <= kFrames; ++f) {
    const library::PictureCell cell = library::throwCell(facing, poseAt(f));
    art(f, f, stage::Art{cell.picture, cell.cell, Trebuchet::kAnchor});
  }
  place<Clip>(persister, 1, kFrames, [this] { return plainClip(this->stage(), "persister"); });
  // Stands on the last frame alone, so its countdown begins when the throw is over.
  place<Clip>(spot, kFrames, kFrames, [this] {
    auto clip = plainClip(this->stage(), "spot");
    clip->setFrameCount(kSpotFrames);
    clip->script(kSpotFrames, [this, at = clip.get()] {
      at->stop();
      trebuchet_.destroyTreb();
    });
    return clip;
  });
  script(1, [this] { hookStopIt(); });
  script(kFrames, [this] { stop(); });
}

// The hooked step captures this face, so it must not stay on a persister that outlives it.
TrebuchetFace::~TrebuchetFace() {
  if (persister) persister->unhook(Event::enterFrame, kStopIt);
}

int TrebuchetFace::poseAt(int frame) {
  // Cocked and still, then the arm swings up and over: the stone leaves on
  // the release frame, and the arm swings on past it at once, so that the
  // stone is seen to fly off an arm that keeps moving, then winds back down.
  struct Span {
    int last;
    int pose;
  };
  // Each entry holds a pose up to and including its last frame, so the entries must stay in rising
  // order. Frame 73 passes 70 and 72, stops at 74 and shows pose 2.
  static constexpr Span kPoses[] = {{70, 0}, {72, 1}, {74, 2}, {76, 3},
                                    {77, 4}, {80, 5}, {85, 6}, {kFrames, 7}};
  for (const Span& span : kPoses) {
    if (frame <= span.last) return span.pose;
  }
  return library::kThrowPoses - 1;
}

void TrebuchetFace::hookStopIt() {
  if (persister) persister->hook(Event::enterFrame, kStopIt, [this] { stopIt(); });
}

// Ties the throw to the game's status by playing or stopping the face every frame. On the last
// frame it unhooks itself, or its play() would undo the stop made there.
void TrebuchetFace::stopIt() {
  if (currentFrame() == kFrames) {
    persister->unhook(Event::enterFrame, kStopIt);
    return;
  }
  if (trebuchet_.units().hub().gameStatus == GameStatus::running) {
    play();
  } else {
    stop();
  }
}

void TrebuchetFace::startStop() {
  if (persister) persister->unhook(Event::enterFrame, kStopIt);
}

void TrebuchetFace::restart() {
  gotoAndPlay(1);
  hookStopIt();  // frame 1's own step does not run when it stands there already
}

// --- The body ------------------------------------------------------------------------

TrebuchetBody::TrebuchetBody(stage::Stage& stage, Trebuchet& trebuchet) : Clip(stage) {
  name = "movement";
  takesPresses = false;
  setFrameCount(kFrames);
  // Every frame has a face of its own behind the one `face` pointer, so turning the body swaps in
  // a new face that starts at frame 1. A face pointer kept across a turn is stale.
  for (int f = 1; f <= kFrames; ++f) {
    place<TrebuchetFace>(face, f, f, [this, &trebuchet, f] {
      return this->stage().make<TrebuchetFace>(trebuchet, facingOf(f));
    });
  }
}

Facing TrebuchetBody::facingOf(int bodyFrame) {
  static constexpr Facing kByFrame[kFrames] = {
      Facing::north, Facing::northEast, Facing::east, Facing::southEast,
      Facing::south, Facing::southWest, Facing::west, Facing::northWest};
  // Frames out of range are clamped: 0 gives north, and anything past the last frame gives
  // northWest.
  const int index = bodyFrame < 1 ? 0 : bodyFrame > kFrames ? kFrames - 1 : bodyFrame - 1;
  return kByFrame[index];
}

// --- The trebuchet -----------------------------------------------------------------

Trebuchet::Trebuchet(stage::Stage& stage, Battlefield& units, TrebuchetSite& site)
    : Clip(stage), units_(units), site_(site) {
  name = "trebmc_349";
  box = kTapBox;
  standsAt = kAnchor;  // among the figures, by its foot line
  setFrameCount(kRepaired);
  const library::TrebuchetState looks[] = {library::TrebuchetState::broken,
                                           library::TrebuchetState::repairing,
                                           library::TrebuchetState::halfBuilt};
  for (int f = kBroken; f <= kHalfRepaired; ++f) {
    // The lookup counts on kBroken being frame 1 and the other two looks following it. The
    // repaired frame has no picture here, because the body draws it.
    const library::PictureCell cell = library::trebuchetCell(looks[f - 1]);
    art(f, f, stage::Art{cell.picture, cell.cell, kAnchor});
  }
  // Spans all the frames, so the handlers hooked on it are not tied to one look of the trebuchet.
  place<Clip>(persister, kBroken, kRepaired,
              [this] { return plainClip(this->stage(), "persister"); });
  place<TrebuchetBody>(movement, kRepaired, kRepaired, [this] {
    auto body = this->stage().make<TrebuchetBody>(*this);
    body->gotoAndStop(TrebuchetBody::kRight);
    return body;
  });
  script(kBroken, [this] {
    stop();
    battleCounter = 0;
  });
  script(kRepairing, [this] { units_.hub().playSound(Sound::buildingSnd); });
  // Arms the trebuchet: a holderNum of 0 means no target is chosen yet, and checkAttack relies on
  // that.
  script(kRepaired, [this] {
    stop();
    persister->hook(Event::enterFrame, kSettingUp, [this] { settingUpTreb(); });
    holderNum = 0;
    battleCounter = 0;
  });
}

Trebuchet::~Trebuchet() {
  if (!persister) return;
  persister->unhook(Event::enterFrame, kSettingUp);
  persister->unhook(Event::enterFrame, kCheckAttack);
  persister->unhook(Event::enterFrame, kBattle);
}

bool Trebuchet::running() const { return units_.hub().gameStatus == GameStatus::running; }

// Decides once, on the first running frame after the repair, whether the trebuchet will ever aim.
// The first blue unit stands for the worker and must be alive.
void Trebuchet::settingUpTreb() {
  if (!running()) return;
  const Unit* worker = units_.blueUnits.empty() ? nullptr : units_.blueUnits[0].name.get();
  TrebuchetFace* face = movement ? movement->face : nullptr;
  if (worker && worker->health > 0) {
    if (currentFrame() != kRepaired) return;
    if (face) face->stop();
    persister->unhook(Event::enterFrame, kSettingUp);
    persister->hook(Event::enterFrame, kCheckAttack, [this] { checkAttack(); });
    return;
  }
  // With the worker gone it never aims: it stays ready, its throw unplayed.
  persister->unhook(Event::enterFrame, kSettingUp);
  if (face) {
    // The face's pause step has to go first, since it would call play() again on the next running
    // frame.
    face->startStop();
    face->stop();
  }
}

// Takes the trebuchet's position minus the target's and returns the body frame that faces it. With
// dx below -kDeadBand and dy inside the band, the bands are -1 and 0, which picks row 1, column 0:
// frame 3, east. A result of 0 means both distances are inside the band and there is no way to
// turn.
int Trebuchet::bodyFrameToward(double dx, double dy) {
  const auto band = [](double d) { return d > kDeadBand ? 1 : d < -kDeadBand ? -1 : 0; };
  // Rows by dy (-1 the target lies lower, 1 higher), columns by dx (-1 to the
  // right, 1 to the left).
  static constexpr int kFrames[3][3] = {{4, 5, 6}, {3, 0, 7}, {2, 1, 8}};
  return kFrames[band(dy) + 1][band(dx) + 1];
}

void Trebuchet::checkAttack() {
  if (!running()) return;
  // Walks from the newest record back, and holderNum lets only the first red one found be taken.
  // With red records at 1 and 3, the target is 3.
  for (std::size_t i = units_.structureStatus.size(); i-- > 0;) {
    const structureRecord& record = units_.structureStatus[i];
    if (record.status == "red" && holderNum == 0) {
      persister->unhook(Event::enterFrame, kCheckAttack);
      focusType = record.type;
      // The target is kept as an index and not chosen again, so the records must keep their places
      // until the hit.
      target = static_cast<double>(i);
      holderNum = 1;
    }
  }
  // With nothing red standing the handler stays hooked and looks again next frame.
  if (holderNum == 0) return;
  if (movement && movement->face) movement->face->startStop();
  thisTreb = site_.thisTreb;
  const Structure& aim = *units_.structureStatus[static_cast<std::size_t>(target)].name;
  const int frame = bodyFrameToward(x - aim.x, y - aim.y);
  if (movement) {
    if (frame != 0 && frame != movement->currentFrame()) {
      movement->gotoAndStop(frame);  // the new facing's face starts its throw
    } else if (movement->face) {
      // Already facing the right way, no new face appears, so the present one is sent back to
      // frame 1 to keep the throw in step with battleCounter.
      movement->face->restart();
    }
  }
  persister->hook(Event::enterFrame, kBattle, [this] { battle(); });
}

// Counts running frames only, so a pause delays the launch and the hit alike. Each equality holds
// once per throw, and destroyTreb later removes the handler.
void Trebuchet::battle() {
  if (!running()) return;
  battleCounter += 1;
  if (battleCounter == kLaunchCount) launchBall();
  if (battleCounter == kHitCount) hit();
}

void Trebuchet::launchBall() {
  const Structure& aim = *units_.structureStatus[static_cast<std::size_t>(target)].name;
  auto ball = stage().make<Projectile>(units_, Projectile::Kind::ball);
  ball->creatorType = "structure";
  ball->creatorNumber = thisTreb;
  ball->x = x + kBallOffset.x;
  ball->y = y + kBallOffset.y;
  // The stone leaves the sling where the throw's release pose shows it.
  const Facing facing = movement && movement->face ? movement->face->facing() : Facing::east;
  const Point release = library::throwRelease(facing);
  // The ball's start and end points are in its own coordinates, so the ball's offset from the
  // trebuchet is taken off again.
  ball->start_mc->x = kAnchor.x + release.x - kBallOffset.x;
  ball->start_mc->y = kAnchor.y + release.y - kBallOffset.y;
  ball->arrow_mc->x = ball->start_mc->x;
  ball->arrow_mc->y = ball->start_mc->y;
  // It lands on the middle of the top edge of the target's body.
  const Rect body = aim.hitBox ? areaOf(*aim.hitBox) : Rect{};
  // With x 100, aim.x 400, body.x 20 and body.w 60, this gives 350 less the ball's offset.
  ball->end_mc->x = aim.x + body.x - x - kBallOffset.x + body.w / 2;
  ball->end_mc->y = aim.y + body.y - y - kBallOffset.y;
  units_.trebAmmo.push_back(ball);
  Projectile* shot = ball.get();
  // The launch runs inside the add, once the ball has its parent. Unhooking afterwards keeps a
  // later add from launching it again.
  ball->hook(Event::added, "launchArrow", [shot] { shot->launchArrow(); });
  site_.addChild(ball);
  ball->unhook(Event::added, "launchArrow");
}

void Trebuchet::hit() {
  const auto index = static_cast<std::size_t>(target);
  game_mc_1& hub = units_.hub();
  Structure& aim = *units_.structureStatus[index].name;
  // At modifier 1 a tower with 700 maximum health loses 175. A modifier of 0.5 doubles that to
  // 350, so a lower modifier hits harder.
  aim.health -= aim.maxHealth / (kHitDivisor * hub.shopArray.at(kTrebDamageRow).modifier);
  if (aim.health <= 0) {
    if (focusType == "tower") {
      // The status must change before destroyTower, which ends in makeTower, and that reads the
      // status to decide what to build.
      units_.structureStatus[index].status = "contested";
      aim.destroyTower();
      structureRecord& record = units_.structureStatus[index];
      // A red tower gets a claim of 1 when it rises. Spending it here credits its fall once, even
      // if another hit lands on the ruin.
      if (record.claim > 0) {
        record.claim -= 1;
        addCount(units_, Counter::towerKills);
        addCount(units_, Counter::trebKills);
      }
      focusType = "";
    } else if (focusType == "castle") {
      structureRecord& record = units_.structureStatus[index];
      if (record.claim > 0) {
        record.claim -= 1;
        addCount(units_, Counter::castleKills);
        addCount(units_, Counter::trebKills);
      }
      hub.endBattle = "victory";
      hub.finishBattle();
    }
  }
  aim.healthUpdater();
}

void Trebuchet::destroyTreb() {
  persister->unhook(Event::enterFrame, kBattle);
  battleCounter = 0;
  thisTreb = site_.thisTreb;
  // removeTreb takes no argument, so the id has to be set before the call.
  units_.trebId = thisTreb;
  units_.removeTreb();
}

// Stops the handlers and the animation at whatever stage the trebuchet has reached. Before the
// repair is done there is no body, and unhooking is all there is to do.
void Trebuchet::stopForTearDown() {
  if (persister) {
    persister->unhook(Event::enterFrame, kSettingUp);
    persister->unhook(Event::enterFrame, kCheckAttack);
    persister->unhook(Event::enterFrame, kBattle);
  }
  if (!movement) return;
  if (TrebuchetFace* face = movement->face) {
    face->startStop();
    face->stop();
    if (face->spot) face->spot->stop();
    // A throw that is already over has its delay cut short: jumping to the spot's last frame
    // brings up the step that calls destroyTreb. A spot already there is left alone, so that step
    // is not run twice.
    if (face->currentFrame() == TrebuchetFace::kFrames && face->spot &&
        face->spot->currentFrame() != kSpotFrames) {
      face->spot->gotoAndStop(kSpotFrames);
    }
  }
  // destroyTreb may have taken the site away; the body is still ours.
  if (movement) {
    while (movement->numChildren() > 0) movement->removeChildAt(0);
  }
}

}  // namespace varnholt
