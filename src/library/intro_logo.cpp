#include "library/intro_logo.h"

#include <array>
#include <memory>
#include <vector>

#include "stage/stage.h"

namespace varnholt::library {
namespace {

using stage::Art;
using stage::Clip;
using stage::ClipPtr;
using stage::TweenKey;

// Spots in the scene picture (introScene.py) where its castle flies banners:
// the tip of the keep's roof and the tips of the two front towers' cones.
constexpr Point kKeepTip{332.9, 155.2};
constexpr Point kLeftTowerTip{206.3, 195.4};
constexpr Point kRightTowerTip{435.7, 195.4};

// Where the wordmark's anchor (the middle of its baseline) comes to rest.
constexpr Point kTitleRest{320, 96};
constexpr double kTitleRise = 36;  // how far below its rest it starts

// The banner shows each of its cells for two frames: a wave every half second.
constexpr int kBannerCells = 12;
constexpr int kBirdCells = 8;
constexpr int kFramesPerCell = 2;

// The children the intro places, so that each make function can name its slot.
struct Placed {
  std::array<Clip*, 16> slots{};
};

ClipPtr still(stage::Stage& stage, Picture picture, int cell) {
  auto clip = stage.make<Clip>();
  clip->art(1, 1, Art{picture, cell});
  clip->takesPresses = false;
  return clip;
}

// A looping animation that shows the cells of a picture in turn, starting at
// `firstCell` so that copies of it do not move in step.
ClipPtr loop(stage::Stage& stage, Picture picture, int cells, int firstCell, double scale = 1) {
  auto clip = stage.make<Clip>();
  clip->setFrameCount(cells * kFramesPerCell);
  for (int cell = 0; cell < cells; ++cell) {
    const int from = cell * kFramesPerCell + 1;
    clip->art(from, from + kFramesPerCell - 1, Art{picture, cell, {}, 1, scale});
  }
  clip->takesPresses = false;
  clip->gotoAndPlay(firstCell * kFramesPerCell + 1);
  return clip;
}

TweenKey at(int frame, Point p, double alpha = 1, double scale = 1) {
  return TweenKey{frame, p.x, p.y, scale, scale, alpha};
}

}  // namespace

void describeIntroLogo(Clip& clip) {
  clip.setFrameCount(kIntroFrames);
  clip.takesPresses = false;
  clip.art(1, kIntroFrames, Art{Picture::introScene, 0});

  stage::Stage& stage = clip.stage();
  const auto placed = std::make_shared<Placed>();
  int next = 0;
  auto put = [&](int from, int to, std::function<ClipPtr()> make, std::vector<TweenKey> keys) {
    Clip*& slot = placed->slots.at(static_cast<std::size_t>(next++));
    clip.place<Clip>(
        slot, from, to, [placed, make = std::move(make)] { return make(); }, std::move(keys));
  };
  const int last = kIntroFrames;

  // Sun rays break over the land as the dark lifts, flare, and settle.
  put(1, last, [&stage] { return still(stage, Picture::introGlow, 0); },
      {at(1, {0, 0}, 0), at(20, {0, 0}, 0), at(64, {0, 0}, 0.95), at(100, {0, 0}, 0.62),
       at(124, {0, 0}, 0.72)});

  // Clouds drift slowly to the right, the nearer ones faster.
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 0); },
      {at(1, {-24, 118}), at(last, {8, 118})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 1); },
      {at(1, {606, 96}), at(last, {630, 96})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 2); },
      {at(1, {-156, 60}), at(last, {-118, 60})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 1); },
      {at(1, {760, 52}), at(last, {790, 52})});

  // Three birds fly up the valley in front of the far mountains, out of step.
  struct Bird {
    Point from, to;
    int firstCell;
    double scale;
  };
  for (const Bird& bird :
       {Bird{{-60, 176}, {170, 148}, 0, 1.3}, Bird{{-84, 190}, {146, 162}, 3, 1.1},
        Bird{{-104, 170}, {126, 142}, 5, 1.2}}) {
    put(1, last,
        [&stage, bird] { return loop(stage, Picture::introBirds, kBirdCells, bird.firstCell); },
        {at(1, bird.from, 1, bird.scale), at(last, bird.to, 1, bird.scale)});
  }

  // The castle's banners wave from the first frame to the last.
  put(1, last, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 0); },
      {at(1, kKeepTip)});
  put(1, last, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 4, 0.6); },
      {at(1, kLeftTowerTip)});
  put(1, last, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 8, 0.6); },
      {at(1, kRightTowerTip)});

  // A warm halo gathers behind the title as it arrives.
  put(1, last, [&stage] { return still(stage, Picture::introGlow, 1); },
      {at(1, kTitleRest, 0), at(40, kTitleRest, 0), at(58, kTitleRest, 1), at(96, kTitleRest, 0.55),
       at(120, kTitleRest, 0.65)});

  // The wordmark rises into place, overshoots a little and settles: a few
  // linear keys drawn along an easing curve.
  const Point low{kTitleRest.x, kTitleRest.y + kTitleRise};
  put(1, last, [&stage] { return still(stage, Picture::introTitle, 0); },
      {at(1, low, 0, 0.9), at(34, low, 0, 0.9),
       at(40, {kTitleRest.x, kTitleRest.y + 14}, 0.55, 0.96),
       at(46, {kTitleRest.x, kTitleRest.y - 4}, 1, 1.03),
       at(52, {kTitleRest.x, kTitleRest.y - 2}, 1, 1.01), at(58, kTitleRest, 1, 0.995),
       at(64, kTitleRest, 1, 1)});

  // The dark that the intro opens on, lifting over its first second and a half.
  put(1, 40, [&stage] { return still(stage, Picture::introVeil, 0); },
      {at(1, {0, 0}, 1), at(4, {0, 0}, 1), at(16, {0, 0}, 0.7), at(28, {0, 0}, 0.3),
       at(38, {0, 0}, 0)});
}

}  // namespace varnholt::library
