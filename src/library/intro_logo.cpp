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
// The glint's run along the wordmark: from this frame to the last, over this
// far either side of its middle.
constexpr int kGlintFrom = 104;
constexpr double kGlintReach = 190;
constexpr double kGlintSize = 1.4;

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

  // Sun rays break over the land as the dark lifts and flare; they ebb while
  // the title settles, then swell again into the warm late light that the
  // menu opens on.
  put(1, last, [&stage] { return still(stage, Picture::introGlow, 0); },
      {key(1, {0, 0}, 0), key(20, {0, 0}, 0), key(64, {0, 0}, 0.95), key(92, {0, 0}, 0.45),
       key(128, {0, 0}, 0.9), key(last, {0, 0}, 0.85)});

  // Clouds drift to the right, the nearer ones faster.
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 0); },
      {key(1, {-24, 118}), key(last, {64, 118})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 1); },
      {key(1, {600, 96}), key(last, {660, 96})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 2); },
      {key(1, {-160, 60}), key(last, {-60, 60})});
  put(1, last, [&stage] { return still(stage, Picture::introClouds, 1); },
      {key(1, {760, 52}), key(last, {836, 52})});

  // Three birds fly up the valley in front of the far mountains, out of step,
  // and while the title settles two more cross the sky from the right, high
  // over the castle.
  struct Bird {
    Point from, to;
    int firstCell;
    double scale;
    int start = 1;
  };
  for (const Bird& bird :
       {Bird{{-60, 176}, {250, 136}, 0, 1.3}, Bird{{-84, 190}, {226, 152}, 3, 1.1},
        Bird{{-104, 170}, {206, 130}, 5, 1.2}, Bird{{860, 150}, {400, 120}, 2, 1.4, 80},
        Bird{{890, 166}, {438, 138}, 6, 1.2, 80}}) {
    put(bird.start, last,
        [&stage, bird] { return loop(stage, Picture::introBirds, kBirdCells, bird.firstCell); },
        {key(bird.start, bird.from, 1, bird.scale), key(last, bird.to, 1, bird.scale)});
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

  // Once it rests, a glint runs along the wordmark from its first letter to
  // its last.
  put(kGlintFrom, last, [&stage] { return still(stage, Picture::introGlow, 2); },
      {key(kGlintFrom, {kTitleRest.x - kGlintReach, kTitleRest.y - 18}, 0, 0.4),
       key(kGlintFrom + 4, {kTitleRest.x - kGlintReach + 30, kTitleRest.y - 22}, 1, kGlintSize),
       key(last - 4, {kTitleRest.x + kGlintReach - 30, kTitleRest.y - 26}, 1, kGlintSize),
       key(last, {kTitleRest.x + kGlintReach, kTitleRest.y - 24}, 0, 0.5)});

  // The dark that the intro opens on, lifting over its first second and a half.
  put(1, 40, [&stage] { return still(stage, Picture::introVeil, 0); },
      {key(1, {0, 0}, 1), key(4, {0, 0}, 1), key(16, {0, 0}, 0.7), key(28, {0, 0}, 0.3),
       key(38, {0, 0}, 0)});
}

}  // namespace varnholt::library
