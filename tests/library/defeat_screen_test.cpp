// The lost battle's screen as baked, placed where the game lays it: the
// strength bar behind it is shut out, and the torn banner's snapped pole
// stops short of the plaque that bears the word.
#include <gtest/gtest.h>

#include <cmath>

#include "baked_sheet.h"
#include "library/battle_ui.h"

namespace varnholt::library {
namespace {

// The cells of battleUiDefeat: the grey sky's patch (anchored on its top-left
// corner), the torn banner and the word's plate (anchored on their middles).
constexpr int kGreySky = 0;
constexpr int kTornBanner = 1;
constexpr int kIronPlate = 4;
// How the game lays them: the patch stretched fourfold from the backdrop's
// corner, the banner and the plate where they stand on the stage.
constexpr Point kBackdropCorner{-254, -40};
constexpr double kSkyStretch = 4;
constexpr Point kBannerAt{318, 228};
constexpr double kBannerScale = 0.85;
constexpr Point kPlateAt{320, 76};

TEST(DefeatScreen, TheGreySkyShutsOutTheStrengthBar) {
  const baked::Sheet& defeat = baked::sheet(Picture::battleUiDefeat);
  const baked::Cell& sky = defeat.cells.at(kGreySky);
  // Over the bar's plate, from end to end and from top to foot.
  for (double across : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
    for (double down : {-9.0, 0.0, 9.0}) {
      const double px = (kStrengthBarPlace.x + across - kBackdropCorner.x) / kSkyStretch;
      const double py = (kStrengthBarPlace.y + down - kBackdropCorner.y) / kSkyStretch;
      const int x = static_cast<int>(std::lround(sky.ax + px * defeat.scale));
      const int y = static_cast<int>(std::lround(sky.ay + py * defeat.scale));
      EXPECT_GE(defeat.at(sky, x, y)[3], 0.97)
          << "the bar shows through at " << across << ", " << down << " from its middle";
    }
  }
}

TEST(DefeatScreen, TheBannersPoleStopsShortOfThePlaque) {
  const baked::Sheet& defeat = baked::sheet(Picture::battleUiDefeat);
  const baked::Cell& plate = defeat.cells.at(kIronPlate);
  const baked::Cell& banner = defeat.cells.at(kTornBanner);
  double plateFoot = -1e9;
  for (int y = 0; y < plate.h; ++y) {
    for (int x = 0; x < plate.w; ++x) {
      if (defeat.at(plate, x, y)[3] >= 0.9) {  // the iron, not its soft shadow
        plateFoot = std::fmax(plateFoot, kPlateAt.y + (y + 1 - plate.ay) / defeat.scale);
      }
    }
  }
  // The banner's highest solid pixel is the pole's tip (the ash and smoke round
  // it are faint).
  double bannerTop = 1e9;
  for (int y = 0; y < banner.h && bannerTop > 1e8; ++y) {
    for (int x = 0; x < banner.w; ++x) {
      if (defeat.at(banner, x, y)[3] >= 0.9) {
        bannerTop = kBannerAt.y + (y - banner.ay) / defeat.scale * kBannerScale;
        break;
      }
    }
  }
  ASSERT_GT(plateFoot, kPlateAt.y) << "no plate";
  EXPECT_GE(bannerTop - plateFoot, 1)
      << "the pole's tip at " << bannerTop << ", the plate's foot at " << plateFoot;
}

}  // namespace
}  // namespace varnholt::library
