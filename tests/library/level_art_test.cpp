// The route overlay's plate, measured with the real fonts and the baked
// pictures: each level's place name and its "Level N – Tap to begin" line fit
// their fields at both stage shapes, and the plate leaves the castles, with
// their flags and health bars, and the controls along the bottom edge in view.
#include "library/level_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/levels.h"
#include "library/battle_pictures.h"
#include "library/battle_ui.h"
#include "library/places.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "support/real_canvases.h"

namespace varnholt::library {
namespace {

using stage::Clip;
using testing::cellArea;

Rect shifted(Rect area, Point by) { return {area.x + by.x, area.y + by.y, area.w, area.h}; }

// Where a clip's pictures and its children's lie, in its parent's units.
Rect drawnArea(const Clip& clip) {
  Rect all = testing::artArea(clip);
  for (const stage::ClipPtr& child : clip.children()) all = all.united(drawnArea(*child));
  return shifted(all, {clip.x, clip.y});
}

struct Thing {
  std::string what;
  Rect area;
};

// What the plate must not hide on a level: both castles' pictures (their
// flags included) and health bars, the pause button, the lumber counter and
// the strength bar.
std::vector<Thing> thingsInView(stage::Stage& stage, const levels::Level& level) {
  std::vector<Thing> out;
  const Side sides[] = {Side::blue, Side::red};
  for (const Side side : sides) {
    const levels::Side at = side == Side::blue ? levels::Side::blue : levels::Side::red;
    const std::string name = side == Side::blue ? "blue" : "red";
    const PictureCell castle = castleCell(side);
    out.push_back({name + " castle", shifted(cellArea({castle.picture, castle.cell, kCastleAnchor}),
                                             level.castle(at))});
    const PictureCell bar = barCell(healthBar(side), 100);
    const Point barAt = at == levels::Side::blue ? level.blueBar : level.redBar;
    // The castle's health bar stands 26, 3.5 into its bars' clip.
    out.push_back(
        {name + " castle's bar", shifted(cellArea({bar.picture, bar.cell, {26, 3.5}}), barAt)});
  }
  auto pause = stage.make<Clip>();
  dressPauseButton(*pause);
  out.push_back({"pause button", drawnArea(*pause)});
  auto counter = stage.make<Clip>();
  LumberCounterParts counterParts;
  dressLumberCounter(*counter, counterParts);
  counter->x = kLumberCounterPlace.x;
  counter->y = kLumberCounterPlace.y;
  out.push_back({"lumber counter", drawnArea(*counter)});
  auto window = stage.make<Clip>();
  UpgradeWindowParts windowParts;
  dressUpgradeWindow(*window, windowParts, [&stage](const char*) { return stage.make<Clip>(); });
  EXPECT_NE(windowParts.slider, nullptr);
  out.push_back({"strength bar", drawnArea(*window)});
  return out;
}

TEST(LevelArt, EachPlateHoldsItsTextsAndHidesNothingThatMatters) {
  testing::RealCanvases canvases;
  const Rect stageArea{0, 0, 640, 480};
  for (int number = 1; number <= levels::kLevelCount; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    stage::Stage stage;
    auto overlay = stage.make<Clip>();
    LevelRouteParts parts;
    dressLevelRoute(*overlay, parts, number - 1);
    ASSERT_NE(parts.title, nullptr);
    ASSERT_NE(parts.prompt, nullptr);
    EXPECT_EQ(parts.title->text(), std::string(placeName(number - 1)));
    EXPECT_EQ(parts.prompt->text(), "Level " + std::to_string(number) + " – Tap to begin");

    const LevelPlate plate = levelPlate(number - 1);
    const Rect plateArea{plate.middle.x - plate.width / 2, plate.middle.y - kLevelPlateHeight / 2,
                         plate.width, kLevelPlateHeight};
    // The plate's picture is the one the game's texts are laid on.
    const std::vector<stage::Art> arts = overlay->artOf(1);
    ASSERT_EQ(arts.size(), 2u);
    const Rect drawn = cellArea(arts[1]);
    EXPECT_EQ(drawn.united(plateArea), drawn) << "the plate's picture is smaller than its place";
    EXPECT_EQ(stageArea.united(plateArea), stageArea) << "the plate leaves the 640 x 480 stage";

    for (stage::TextField* field : {parts.title, parts.prompt}) {
      SCOPED_TRACE(field->text());
      EXPECT_GE(field->style().size, 16);
      EXPECT_EQ(plateArea.united(field->area()), plateArea) << "the field leaves the plate";
      for (const auto& canvas : canvases) {
        EXPECT_TRUE(field->fits(*canvas)) << "does not fit on a " << canvas->pixelWidth() << " x "
                                          << canvas->pixelHeight() << " screen";
      }
    }
    EXPECT_FALSE(parts.title->area().overlaps(parts.prompt->area()));

    for (const Thing& thing : thingsInView(stage, levels::level(number))) {
      EXPECT_FALSE(thing.area.empty()) << thing.what;
      EXPECT_FALSE(plateArea.overlaps(thing.area))
          << "the plate hides the " << thing.what << " at " << thing.area.x << "," << thing.area.y
          << " " << thing.area.w << " x " << thing.area.h;
    }
  }
}

}  // namespace
}  // namespace varnholt::library
