#include "library/intro_logo.h"

#include <array>
#include <memory>
#include <vector>

#include "library/ui_parts.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using parts::key;
using parts::loop;
using parts::still;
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

}  // namespace

void describeIntroLogo(Clip& clip) {
  clip.setFrameCount(kIntroFrames);
  clip.takesPresses = false;
  clip.art(1, kIntroFrames, Art{Picture::introScene, 0});

  stage::Stage& stage = clip.stage();
  const auto put = [&clip](int from, int to, std::function<ClipPtr()> make,
                           std::vector<TweenKey> keys) {
    parts::placeStill(clip, from, to, std::move(make), std::move(keys));
  };
  const int last = kIntroFrames;

  // Sun rays break over the land as the dark lifts, flare, and settle.
  put(1, last, [&stage] { return still(stage, Picture::introGlow, 0); },
      {key(1, {0, 0}, 0), key(20, {0, 0}, 0), key(64, {0, 0}, 0.95), key(100, {0, 0}, 0.62),
       key(124, {0, 0}, 0.72)});

  // Clouds drift slowly to the right, the nearer ones faster.
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 0); },
      {key(1, {-24, 118}), key(last, {8, 118})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 1); },
      {key(1, {606, 96}), key(last, {630, 96})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 2); },
      {key(1, {-156, 60}), key(last, {-118, 60})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 1); },
      {key(1, {760, 52}), key(last, {790, 52})});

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
        {key(1, bird.from, 1, bird.scale), key(last, bird.to, 1, bird.scale)});
  }

  // The castle's banners wave from the first frame to the last.
  put(1, last, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 0); },
      {key(1, kKeepTip)});
  put(1, last, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 4, 0.6); },
      {key(1, kLeftTowerTip)});
  put(1, last, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 8, 0.6); },
      {key(1, kRightTowerTip)});

  // A warm halo gathers behind the title as it arrives.
  put(1, last, [&stage] { return still(stage, Picture::introGlow, 1); },
      {key(1, kTitleRest, 0), key(40, kTitleRest, 0), key(58, kTitleRest, 1),
       key(96, kTitleRest, 0.55), key(120, kTitleRest, 0.65)});

  // The wordmark rises into place, overshoots a little and settles: a few
  // linear keys drawn along an easing curve.
  const Point low{kTitleRest.x, kTitleRest.y + kTitleRise};
  put(1, last, [&stage] { return still(stage, Picture::introTitle, 0); },
      {key(1, low, 0, 0.9), key(34, low, 0, 0.9),
       key(40, {kTitleRest.x, kTitleRest.y + 14}, 0.55, 0.96),
       key(46, {kTitleRest.x, kTitleRest.y - 4}, 1, 1.03),
       key(52, {kTitleRest.x, kTitleRest.y - 2}, 1, 1.01), key(58, kTitleRest, 1, 0.995),
       key(64, kTitleRest, 1, 1)});

  // The dark that the intro opens on, lifting over its first second and a half.
  put(1, 40, [&stage] { return still(stage, Picture::introVeil, 0); },
      {key(1, {0, 0}, 1), key(4, {0, 0}, 1), key(16, {0, 0}, 0.7), key(28, {0, 0}, 0.3),
       key(38, {0, 0}, 0)});
}

}  // namespace varnholt::library
