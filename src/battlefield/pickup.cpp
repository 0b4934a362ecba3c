#include "battlefield/pickup.h"

#include "battlefield/battlefield.h"
#include "levels/boxes.h"
#include "library/battle_pictures.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

// The pile's picture stands on the middle of the foot of its hit box.
constexpr Rect kHit = levels::boxes::kPickup;
constexpr Point kFoot{kHit.x + kHit.w / 2, kHit.y + kHit.h};
// The tap square shares the hit box's middle.
constexpr Rect kTap{kHit.x + kHit.w / 2 - lumberIcon::kTapSide / 2,
                    kHit.y + kHit.h / 2 - lumberIcon::kTapSide / 2, lumberIcon::kTapSide,
                    lumberIcon::kTapSide};

}  // namespace

lumberIcon::lumberIcon(stage::Stage& stage) : Pickup(stage) {
  name = "lumberIcon";
  standsAt = kFoot;  // among the figures, by its foot line
  const int frames = library::kPileFrames * kFramesPerCell;
  setFrameCount(frames);
  for (int cell = 0; cell < library::kPileFrames; ++cell) {
    const library::PictureCell look = library::pileCell(cell);
    const int from = 1 + cell * kFramesPerCell;
    art(from, from + kFramesPerCell - 1, stage::Art{look.picture, look.cell, kFoot});
  }
  place<stage::Clip>(hitBox, 1, frames, [this] {
    auto area = this->stage().make<stage::Clip>();
    area->name = "hitBox";
    area->box = kHit;
    area->takesPresses = false;
    return area;
  });
  place<stage::Clip>(listener, 1, frames, [this] {
    auto target = this->stage().make<stage::Clip>();
    target->name = "listener";
    target->box = kTap;
    return target;
  });
}

std::shared_ptr<Pickup> makeLumberPile(Battlefield& units) {
  return units.stage().make<lumberIcon>();
}

}  // namespace varnholt
