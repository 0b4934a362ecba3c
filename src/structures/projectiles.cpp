#include "structures/projectiles.h"

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/hub.h"
#include "library/battle_pictures.h"
#include "library/battle_ui.h"
#include "library/figures.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "troops/unit.h"

namespace varnholt {

namespace {

using stage::Art;
using stage::Clip;
using stage::ClipPtr;
using stage::Event;

constexpr const char* kGuide = "guideArrow";
constexpr int kHeadingFrames = 4;
// The arrow's heading frames, by the target's side of the start point.
constexpr int kUpLeft = 1;
constexpr int kUpRight = 2;
constexpr int kDownRight = 3;
constexpr int kDownLeft = 4;
// The burst where a ball lands, then an empty frame to rest on.
constexpr int kBurstFrames = library::kHitFrames + 1;

Art cellArt(library::PictureCell cell, Point at = {}) { return Art{cell.picture, cell.cell, at}; }

ClipPtr marker(stage::Stage& stage) {
  auto mark = stage.make<Clip>();
  mark->takesPresses = false;
  return mark;
}

bool running(const Battlefield& units) { return units.hub().gameStatus == GameStatus::running; }

}  // namespace

Projectile::Projectile(stage::Stage& stage, Battlefield& units, Kind kind)
    : Clip(stage), units_(units), kind_(kind) {
  name = kind == Kind::arrow ? "arrows" : "ballodeath";
  takesPresses = false;
  lifted = true;  // flies over the figures, whoever shot it
  place<Clip>(start_mc, 1, 1, [this] { return marker(this->stage()); });
  place<Clip>(end_mc, 1, 1, [this] { return marker(this->stage()); });
  place<Clip>(arrow_mc, 1, 1, [this]() -> ClipPtr {
    stage::Stage& s = this->stage();
    auto picture = s.make<Clip>();
    picture->takesPresses = false;
    if (kind_ == Kind::ball) {
      picture->name = "ball_mc";
      picture->setFrameCount(library::kStoneFrames);
      for (int f = 1; f <= library::kStoneFrames; ++f) {
        picture->art(f, f, cellArt(library::stoneCell(f - 1)));
      }
      return picture;
    }
    picture->name = "arrow_mc";
    picture->setFrameCount(kHeadingFrames);
    picture->place<Clip>(shaft_, 1, kHeadingFrames, [&s] { return marker(s); });
    // The end clip plays from the arrow's creation and, on its last frame,
    // hands the arrow back to its shooter.
    picture->place<Clip>(endClip, 1, kHeadingFrames, [this, &s] {
      auto end = marker(s);
      end->name = "arrows";
      end->setFrameCount(kEndClipFrames);
      end->script(kEndClipFrames, [this, clip = end.get()] {
        clip->stop();
        removeIt();
      });
      return end;
    });
    return picture;
  });
}

Projectile::~Projectile() {
  // The flight handler lives on the picture, which the stage keeps while it
  // is hooked: it must not outlive the projectile it steps.
  if (arrow_mc) arrow_mc->unhook(Event::enterFrame, kGuide);
}

void Projectile::launchArrow() {
  if (kind_ == Kind::ball) {
    if (!running(units_)) return;
    arrow_mc->hook(Event::enterFrame, kGuide, [this] { guideArrow(); });
    return;
  }
  xDirection = start_mc->x < end_mc->x ? -1 : 1;
  yDirection = start_mc->y < end_mc->y ? -1 : 1;
  int frame = kUpLeft;
  if (xDirection < 0) {
    frame = yDirection < 0 ? kDownRight : kUpRight;
  } else {
    frame = yDirection < 0 ? kDownLeft : kUpLeft;
  }
  arrow_mc->gotoAndStop(frame);
  // Each heading frame spans a quarter of the turn; the picture shows the
  // drawn heading nearest to the flight itself.
  if (shaft_) {
    shaft_->art(1, 1,
                cellArt(library::arrowCell(
                    library::headingToward(end_mc->x - start_mc->x, end_mc->y - start_mc->y))));
  }
  arrow_mc->hook(Event::enterFrame, kGuide, [this] { guideArrow(); });
}

void Projectile::guideArrow() {
  if (kind_ == Kind::ball) {
    if (!running(units_)) {
      arrow_mc->stop();
      return;
    }
    arrow_mc->play();
  }
  movementNum -= 2;
  arrow_mc->x = start_mc->x * (movementNum * 0.05) + end_mc->x * ((20 - movementNum) * 0.05);
  arrow_mc->y = start_mc->y * (movementNum * 0.05) + end_mc->y * ((20 - movementNum) * 0.05);
  if (movementNum == 0) {
    arrow_mc->unhook(Event::enterFrame, kGuide);
    if (kind_ == Kind::ball) land();
  }
}

void Projectile::land() {
  arrow_mc->stop();
  arrow_mc->visible = false;
  auto hit = stage().make<Clip>();
  hit->name = "burst";
  hit->takesPresses = false;
  hit->setFrameCount(kBurstFrames);
  for (int f = 1; f <= library::kHitFrames; ++f) {
    hit->art(f, f, cellArt(library::hitCell(f - 1)));
  }
  hit->script(kBurstFrames, [clip = hit.get()] { clip->stop(); });
  hit->x = arrow_mc->x;
  hit->y = arrow_mc->y;
  burst = hit.get();
  addChild(hit);
}

void Projectile::removeIt() {
  if (kind_ == Kind::ball) {
    if (pickupRecord* record = units_.pickupByIdentity(static_cast<int>(creatorNumber))) {
      if (record->name) record->name->removeChild(*this);
    }
    return;
  }
  const ClipPtr hold = self();  // the shooter's lists may be the last to hold the arrow
  const auto index = static_cast<std::size_t>(creatorNumber);
  if (creatorType == "structure") {
    if (index < units_.structureStatus.size() && units_.structureStatus[index].name) {
      units_.structureStatus[index].name->removeChild(*this);
    }
  } else {
    std::vector<unitRecord>& list =
        creatorType == "red archer" ? units_.redUnits : units_.blueUnits;
    if (index >= list.size() || !list[index].name) return;
    Unit& archer = *list[index].name;
    archer.arrowsArray.clear();
    archer.removeChild(*this);
  }
  if (parent() == nullptr) forget();
}

// An arrow that has landed and left its shooter is spent: nothing will ask
// anything of it again (the tear-down only stops arrows that still fly), so
// it leaves the battle's list and goes with everything it holds. A long
// fight keeps only the arrows in the air.
void Projectile::forget() {
  std::vector<std::shared_ptr<Projectile>>& shot = units_.arrowsArray;
  for (std::size_t i = shot.size(); i-- > 0;) {
    if (shot[i].get() != this) continue;
    shot.erase(shot.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

std::shared_ptr<Projectile> shootArrow(Battlefield& units, stage::Clip& holder,
                                       const std::string& creatorType, double creatorNumber,
                                       Point start, Point end) {
  auto arrow = holder.stage().make<Projectile>(units, Projectile::Kind::arrow);
  units.arrowsArray.push_back(arrow);
  arrow->creatorType = creatorType;
  arrow->creatorNumber = creatorNumber;
  arrow->start_mc->x = start.x;
  arrow->start_mc->y = start.y;
  arrow->end_mc->x = end.x;
  arrow->end_mc->y = end.y;
  arrow->arrow_mc->x = start.x;
  arrow->arrow_mc->y = start.y;
  Projectile* shot = arrow.get();
  arrow->hook(Event::added, "launchArrow", [shot] { shot->launchArrow(); });
  holder.addChild(arrow);
  arrow->unhook(Event::added, "launchArrow");
  return arrow;
}

stage::ClipPtr makeDeathPicture(Battlefield& units, bool red) {
  using library::Action;
  using library::Figure;
  // The fall of the side's knight, facing the viewer.
  const Figure figure = red ? Figure::knightRed : Figure::knightBlue;
  constexpr int kFacing = 0;
  auto picture = units.stage().make<Clip>();
  picture->name = red ? "reddeath" : "bluedeath";
  picture->takesPresses = false;
  picture->setFrameCount(kDeathPictureFrames);
  const Picture sheet = library::deathPicture(figure);
  // A pose held over several frames is one span of art.
  for (int from = 1; from <= kDeathPictureFrames;) {
    const int pose = library::poseAt(figure, Action::death, from);
    int to = from;
    while (to < kDeathPictureFrames && library::poseAt(figure, Action::death, to + 1) == pose) {
      ++to;
    }
    picture->art(
        from, to,
        Art{sheet, library::cell(figure, Action::death, kFacing, pose), library::kFigureAnchor});
    from = to + 1;
  }
  picture->script(kDeathPictureFrames, [clip = picture.get(), holder = &units] {
    clip->stop();
    holder->removeChild(*clip);
  });
  return picture;
}

WorkerDeathNotice::WorkerDeathNotice(stage::Stage& stage, game_mc_1& hub) : Clip(stage), hub_(hub) {
  name = "blueWorkerDeath";
  library::dressWorkerDeathNotice(*this);
  script(library::kWorkerDeathFrames, [this] {
    stop();
    hub_.removeChild(*this);
  });
}

}  // namespace varnholt
