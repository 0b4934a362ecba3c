// The bar clips of castles and towers. Each stands on the hub with its top
// left corner on the bar point of its structure: the health trough on top,
// the production or build gauge under it, and over both and the roof below
// them the tap target `listener`.
//
// A tower's bars change their look with the tower's colour, so its two
// percent bars are drawn by one look each for every colour; the bar itself
// keeps its frame and the look shown follows it.
#include <memory>
#include <vector>

#include "battlefield/battlefield.h"
#include "library/battle_pictures.h"
#include "library/percent_bar.h"
#include "stage/stage.h"
#include "structures/castle.h"
#include "structures/tower.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::ClipPtr;

constexpr int kFrames = library::kPercentBarFrames;
constexpr Point kHealthAt{26, 3.5};
constexpr Point kGaugeAt{26, 10.5};
// The tap target: the bars and the top of the building below them.
constexpr Rect kListenerBox{-2, -6, 56, 60};
// An idle ruin is far lower than a tower: its empty build gauge rests just
// over the ruin's broken top instead of in the air where a roof would be.
// The ruin's top stands this far under the top of a tower's picture, and the
// gauge's trough this far over it and right of the picture's middle.
constexpr double kRuinTopBelowTowerTop = 42;
constexpr Point kRuinGaugeFromTop{4, -6};

library::Side pictureSide(levels::Side side) {
  return side == levels::Side::blue ? library::Side::blue : library::Side::red;
}

// A 100-frame bar drawn with one sheet: frame n shows n per cent. A build
// gauge shows nothing done on its first frame, which is also an idle site's.
ClipPtr percentLook(stage::Stage& stage, library::Bar bar, Point at) {
  auto look = stage.make<Clip>();
  look->setFrameCount(kFrames);
  for (int frame = 1; frame <= kFrames; ++frame) {
    const int percent = bar == library::Bar::build && frame == 1 ? 0 : frame;
    const library::PictureCell cell = library::barCell(bar, percent);
    look->art(frame, frame, stage::Art{cell.picture, cell.cell, {0, 0}});
  }
  look->x = at.x;
  look->y = at.y;
  look->stop();
  return look;
}

// The dark wooden plate that a castle's two bars lie on, so that they read as
// a label in front of the castle's roofs.
ClipPtr plateLook(stage::Stage& stage, levels::Side side) {
  auto look = stage.make<Clip>();
  const library::PictureCell cell = library::castlePlateCell(pictureSide(side));
  look->art(1, 1, stage::Art{cell.picture, cell.cell, {0, 0}});
  look->x = kHealthAt.x;
  look->y = kHealthAt.y;
  look->stop();
  return look;
}

// A percent bar with a look per colour; its frame scripts keep every look on
// its own frame, and `show` picks the look that is seen.
class LookedBar : public Clip {
 public:
  LookedBar(stage::Stage& stage, std::vector<library::Bar> looks, Point at)
      : Clip(stage), looks_(looks.size(), nullptr), at_(at) {
    setFrameCount(kFrames);
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const library::Bar bar = looks[i];
      place<Clip>(looks_[i], 1, kFrames, [&stage, bar] { return percentLook(stage, bar, {0, 0}); });
    }
    for (int frame = 1; frame <= kFrames; ++frame) {
      script(frame, [this, frame] {
        for (Clip* look : looks_) {
          if (look) look->gotoAndStop(frame);
        }
        settle(frame);
      });
    }
    x = at.x;
    y = at.y;
    stop();
  }

  // The look at `index` is seen, or none for a negative one.
  void show(int index) {
    shown_ = index;
    for (std::size_t i = 0; i < looks_.size(); ++i) {
      if (looks_[i]) looks_[i]->visible = static_cast<int>(i) == index;
    }
    settle(currentFrame());
  }

  // While the look at `index` shows nothing done (its first frame), the bar
  // stands at `idle` instead of its own place.
  void restsAt(int index, Point idle) {
    restingLook_ = index;
    idle_ = idle;
    settle(currentFrame());
  }

 private:
  void settle(int frame) {
    const bool resting = restingLook_ >= 0 && shown_ == restingLook_ && frame == 1;
    x = resting ? idle_.x : at_.x;
    y = resting ? idle_.y : at_.y;
  }

  std::vector<Clip*> looks_;
  Point at_;
  Point idle_;
  int shown_ = 0;
  int restingLook_ = -1;
};

ClipPtr makeListener(stage::Stage& stage) {
  auto listener = stage.make<Clip>();
  listener->box = kListenerBox;
  listener->name = "listener";
  return listener;
}

class CastleBars : public StructureBars {
 public:
  CastleBars(stage::Stage& stage, levels::Side side) : StructureBars(stage) {
    name = side == levels::Side::blue ? "blueCastleHealthBar" : "redCastleHealthBar";
    const library::Bar health = library::healthBar(pictureSide(side));
    place<Clip>(plate_, 1, 1, [&stage, side] { return plateLook(stage, side); });
    place<Clip>(healthBar, 1, 1,
                [&stage, health] { return percentLook(stage, health, kHealthAt); });
    place<Clip>(buildBar, 1, 1,
                [&stage] { return percentLook(stage, library::Bar::production, kGaugeAt); });
    place<Clip>(listener, 1, 1, [&stage] { return makeListener(stage); });
  }

 private:
  Clip* plate_ = nullptr;
};

// Frames 1 blue, 2 ruin, 3 red. The health look: 0 blue, 1 red, none on a
// ruin; the gauge: 0 the production clock, 1 the build progress.
class TowerBars : public StructureBars {
 public:
  explicit TowerBars(stage::Stage& stage) : StructureBars(stage) {
    name = "towerBars";
    setFrameCount(3);
    place<Clip>(healthBar, 1, 3, [this, &stage] {
      auto bar = stage.make<LookedBar>(
          std::vector<library::Bar>{library::Bar::healthBlue, library::Bar::healthRed}, kHealthAt);
      health_ = bar.get();
      return bar;
    });
    place<Clip>(buildBar, 1, 3, [this, &stage] {
      auto bar = stage.make<LookedBar>(
          std::vector<library::Bar>{library::Bar::production, library::Bar::build}, kGaugeAt);
      gauge_ = bar.get();
      return bar;
    });
    place<Clip>(listener, 1, 3, [&stage] { return makeListener(stage); });
    script(Tower::kBarsBlue, [this] { looks(0, 0); });
    script(Tower::kBarsRuin, [this] { looks(-1, kBuildLook); });
    script(Tower::kBarsRed, [this] { looks(1, 0); });
    stop();
  }

 private:
  void looks(int health, int gauge) {
    if (health_) health_->show(health);
    if (!gauge_) return;
    if (covered) {
      gauge_->restsAt(kBuildLook, {covered->x + covered->w / 2 + kRuinGaugeFromTop.x - x,
                                   covered->y + kRuinTopBelowTowerTop + kRuinGaugeFromTop.y - y});
    }
    gauge_->show(gauge);
  }

  static constexpr int kBuildLook = 1;

  LookedBar* health_ = nullptr;
  LookedBar* gauge_ = nullptr;
};

}  // namespace

void StructureBars::coverPicture(const Rect& picture) {
  covered = picture;
  if (!listener || !listener->box) return;
  listener->box = listener->box->united({picture.x - x, picture.y - y, picture.w, picture.h});
}

std::shared_ptr<StructureBars> makeCastleBars(Battlefield& units, levels::Side side) {
  return units.stage().make<CastleBars>(side);
}

std::shared_ptr<StructureBars> makeTowerBars(Battlefield& units) {
  return units.stage().make<TowerBars>();
}

}  // namespace varnholt
