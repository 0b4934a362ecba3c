// Every victory shows the place that was won: its own picture and its name,
// the one the map gives it, and what fell there, with a stud lit for each
// battle won so far; the last battle alone ends with the red king's crown,
// fireworks over the stage and the kingdom's crown on the medal. The words on
// the ribbons fit with the real fonts, on a desktop window and on a phone, and
// stand on the stage clear of the buttons and of one another, the rings and
// ribbons whole on the stage, the reward's plaque clear of the buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "hub/battle_clips.h"
#include "levels/levels.h"
#include "library/places.h"
#include "stage/text_field.h"
#include "support/real_canvases.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::TextField;
using testing::describe;
using testing::drawnArea;

constexpr Rect kStage{0, 0, 640, 480};
// The reward's plaque in the victory's sheet.
constexpr int kPlaqueCell = 7;

// Where the screen's child that shows `cell` of the victory's sheet draws.
Rect childShowing(const Clip& screen, int cell) {
  for (const stage::ClipPtr& child : screen.children()) {
    for (const stage::Art& art : child->artOf(child->currentFrame()))
      if (art.picture == Picture::battleUiEnd && art.cell == cell) return drawnArea(*child);
  }
  return {};
}

// The position of `child` among the screen's children: later ones draw over.
int drawOrder(const Clip& screen, const Clip* child) {
  for (int i = 0; i < screen.numChildren(); ++i)
    if (&screen.childAt(i) == child) return i;
  return -1;
}

class VictoryPlace : public testing::BattleHub {
 protected:
  victoryScreen& win(int level) {
    enterLevel(level);
    startBattle();
    run([&] {
      hub().endBattle = "victory";
      hub().finishBattle();
    });
    return *hub().victoryArray4.at(0)->victory();
  }
  void leave(victoryScreen& won) {
    tap(*won.exit);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
  testing::RealCanvases canvases;
};

TEST_F(VictoryPlace, EachLevelShowsItsOwnPlaceAndTheLastItsFinale) {
  std::set<int> pictures;
  std::set<int> fallen;
  for (int level = 0; level < levels::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    victoryScreen& won = win(level);
    ASSERT_NE(won.placePicture, nullptr);
    ASSERT_NE(won.fallen, nullptr);
    ASSERT_NE(won.finale, nullptr);
    for (TextField* field : {won.placeName, won.placeNameShadow})
      EXPECT_EQ(field->text(), library::placeName(level));
    EXPECT_EQ(won.battleCount->text(), won.battleCountShadow->text());
    EXPECT_NE(won.battleCount->text().find(std::to_string(level + 1)), std::string::npos)
        << won.battleCount->text();

    const auto& shown = won.placePicture->artOf(won.placePicture->currentFrame());
    ASSERT_EQ(shown.size(), 1u);
    pictures.insert(shown.front().cell);

    const bool last = level == levels::kLevelCount - 1;
    EXPECT_EQ(won.finale->visible, last);
    ASSERT_NE(won.crowning, nullptr);
    EXPECT_EQ(won.crowning->visible, last);
    // One stud lit for each battle of the road won, the rest dark.
    ASSERT_NE(won.progress, nullptr);
    const auto& studs = won.progress->artOf(won.progress->currentFrame());
    ASSERT_EQ(studs.size(), static_cast<std::size_t>(levels::kLevelCount));
    if (!last) {
      EXPECT_NE(studs.front().cell, studs.back().cell) << "won and ahead look alike";
    }
    for (std::size_t stud = 0; stud < studs.size(); ++stud)
      EXPECT_EQ(studs[stud].cell == studs.front().cell, static_cast<int>(stud) <= level)
          << "stud " << stud + 1;
    // What fell there is the place's own: its castle taken, at the last the crown.
    const auto& fell = won.fallen->artOf(won.fallen->currentFrame());
    ASSERT_EQ(fell.size(), 1u);
    fallen.insert(fell.front().cell);

    // The ribbons' words fit, on the stage, clear of the buttons and apart.
    for (const TextField* field : {won.placeName, won.battleCount}) {
      EXPECT_GE(field->style().size, 16);
      for (const auto& canvas : canvases)
        EXPECT_TRUE(field->fits(*canvas)) << '"' << field->text() << "\" does not fit";
      const Rect line = field->bounds();
      EXPECT_EQ(kStage.united(line), kStage) << describe(line);
      for (const Clip* other : {won.restart, won.exit, won.medals})
        EXPECT_FALSE(line.overlaps(drawnArea(*other))) << field->text() << " at " << describe(line);
      for (const TextField* other : {won.reward, won.timer, won.restartCaption})
        EXPECT_FALSE(line.overlaps(other->bounds())) << field->text() << " at " << describe(line);
    }
    EXPECT_FALSE(won.placeName->bounds().overlaps(won.battleCount->bounds()));
    // The plaque, its soft shadow and all, stands clear above both buttons.
    const Clip& screen = *won.exit->parent();
    const Rect plaque = childShowing(screen, kPlaqueCell);
    ASSERT_FALSE(plaque.empty());
    for (const Clip* button : {won.restart, won.exit})
      EXPECT_GT(drawnArea(*button).y, plaque.bottom())
          << "plaque " << describe(plaque) << ", button " << describe(drawnArea(*button));
    // The rings and ribbons show whole on a screen as narrow as the stage.
    ASSERT_NE(won.placePicture->parent(), nullptr);
    const Rect rings = drawnArea(*won.placePicture->parent());
    EXPECT_EQ(kStage.united(rings), kStage) << "the rings leave the stage: " << describe(rings);
    // After the last battle each burst of fireworks keeps off the buttons
    // and the ribbons' words.
    if (last) {
      ASSERT_FALSE(won.finale->artOf(1).empty());
      for (const stage::Art& burst : won.finale->artOf(1)) {
        const Rect area = testing::cellArea(burst);
        for (const Clip* button : {won.restart, won.exit})
          EXPECT_FALSE(area.overlaps(drawnArea(*button))) << "a burst at " << describe(area);
        for (const TextField* field : {won.placeName, won.battleCount})
          EXPECT_FALSE(area.overlaps(field->bounds())) << "a burst at " << describe(area);
      }
      // The bursts lie behind the word's ribbon, so that its ends stay clean.
      ASSERT_EQ(won.finale->parent(), won.crowning->parent());
      EXPECT_LT(drawOrder(screen, won.finale), drawOrder(screen, won.crowning));
    }
    leave(won);
  }
  EXPECT_EQ(pictures.size(), static_cast<std::size_t>(levels::kLevelCount))
      << "two places share a picture";
  EXPECT_EQ(fallen.size(), static_cast<std::size_t>(levels::kLevelCount))
      << "two places show the same fallen castle";
}

}  // namespace
}  // namespace varnholt
