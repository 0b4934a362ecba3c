// The screens around the battles say one thing each and hide nothing: the
// deletion warning hangs where the main menu puts it and clear of the title,
// every place has one name on the map and on its route overlay, and the
// victory's "Next Battle" says what it does after the last level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "hub/battle_clips.h"
#include "hub/progress.h"
#include "hub/save_record.h"
#include "library/assets.h"
#include "library/battle_ui.h"
#include "library/map.h"
#include "screens/map.h"
#include "stage/text_field.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::TextField;
using testing::describe;
using testing::drawnArea;

constexpr Rect kStage{0, 0, 640, 480};

// The texts under a clip, in the order they stand.
void textsUnder(const Clip& clip, std::vector<const TextField*>& out) {
  if (const auto* field = dynamic_cast<const TextField*>(&clip)) out.push_back(field);
  for (const stage::ClipPtr& child : clip.children()) textsUnder(*child, out);
}

// The first clip under `clip` that shows the picture.
const Clip* showing(const Clip& clip, Picture picture) {
  for (const stage::Art& art : clip.artOf(clip.currentFrame())) {
    if (art.picture == picture) return &clip;
  }
  for (const stage::ClipPtr& child : clip.children()) {
    if (const Clip* found = showing(*child, picture)) return found;
  }
  return nullptr;
}

class FrontScreens : public testing::BattleHub {
 protected:
  // A second launch, which finds a save, at its main menu with the buttons armed.
  mainMenuClass& menuOverASave() {
    fake.storage.records["varnholt1"] =
        encode(saveRecord{0, freshLevels(), freshAchievements(), freshCounters(), freshShop()});
    second = std::make_unique<Game>(fake.platform());
    second->resize(640, 480);
    second->start();
    for (int i = 0; i < 139 + 14; ++i) second->frame();
    return *second->root().game_mc->menuClip->mainMenuClassArray.at(0);
  }
  // A tap in the middle of a clip, and the frame after it.
  void press(const Clip& clip) {
    const Rect area = clip.bounds();
    second->pointerDown({area.x + area.w / 2, area.y + area.h / 2});
    second->pointerUp({area.x + area.w / 2, area.y + area.h / 2});
    second->frame();
  }

  std::unique_ptr<Game> second;
};

TEST_F(FrontScreens, TheDeletionWarningHangsWhereTheMenuPutsItClearOfTheTitle) {
  mainMenuClass& shown = menuOverASave();
  press(*shown.introClip->newgame);
  ASSERT_EQ(shown.promptArray.size(), 1u) << "a new game over a save asks first";
  const promptWindow& warning = *shown.promptArray.front();
  EXPECT_EQ(warning.x, -210);
  EXPECT_EQ(warning.y, -110);

  Rect sheet{};
  // The sheet with all that stands on it; not the dim, nor the soft shadow
  // that the scroll casts around itself.
  const auto isShadow = [](const Clip& clip) {
    for (const stage::Art& art : clip.artOf(clip.currentFrame()))
      if (art.picture == Picture::promptWindow && art.cell == 3) return true;
    return false;
  };
  for (const stage::ClipPtr& child : warning.children()) {
    if (child.get() != warning.invisBg && !isShadow(*child))
      sheet = sheet.united(drawnArea(*child));
  }
  const Clip* title = showing(shown, Picture::introTitle);
  ASSERT_NE(title, nullptr);
  const Rect titleArea = drawnArea(*title);
  EXPECT_FALSE(sheet.overlaps(titleArea))
      << "the warning at " << describe(sheet) << " hides the title at " << describe(titleArea);
  EXPECT_EQ(kStage.united(sheet), kStage) << "the warning leaves the stage: " << describe(sheet);
}

// While the deletion warning is up, the main menu's boards, wider than the
// scroll, step aside; answering "No" brings them back.
TEST_F(FrontScreens, TheMenuBoardsStepAsideUntilTheWarningIsAnswered) {
  mainMenuClass& shown = menuOverASave();
  stage::Clip& newGame = *shown.introClip->newgame;
  stage::Clip& continueGame = *shown.introClip->continuegame;
  press(newGame);
  ASSERT_EQ(shown.promptArray.size(), 1u) << "a new game over a save asks first";
  EXPECT_FALSE(newGame.visible);
  EXPECT_FALSE(continueGame.visible);

  press(*shown.promptArray.front()->cancel_btn);
  EXPECT_TRUE(shown.promptArray.empty()) << "\"No\" takes the warning away";
  EXPECT_TRUE(newGame.visible);
  EXPECT_TRUE(continueGame.visible);
}

TEST_F(FrontScreens, EveryPlaceHasOneNameOnTheMapAndOnItsOverlay) {
  for (int level = 0; level < levels::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    for (int won = 0; won < level; ++won) hub().levelInfoArray.at(won).normal = Medal::bronze;
    tap(*host().playerScreenClassArray.at(0)->map);
    mapClass& map = *host().mapClassArray.at(0);
    tap(*map.mapLevelIconArray.at(level).name);
    const std::string onTheMap = map.placeName->text();
    tap(*map.selectlevel);
    tap(*host().playerScreenClassArray.at(0)->testRestart);
    ASSERT_EQ(hub().level4RouteArray.size(), 1u);
    std::vector<const TextField*> texts;
    textsUnder(*hub().level4RouteArray.front(), texts);
    ASSERT_FALSE(texts.empty());
    EXPECT_FALSE(onTheMap.empty());
    EXPECT_EQ(texts.front()->text(), onTheMap);
    startBattle();
    pause();
    tap(*popup().exit);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
}

TEST_F(FrontScreens, NextBattleAfterTheLastLevelSaysItPlaysItAgain) {
  for (int level : {0, 8, 9}) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    enterLevel(level);
    startBattle();
    run([&] {
      hub().endBattle = "victory";
      hub().finishBattle();
    });
    victoryScreen& won = *hub().victoryArray4.at(0)->victory();
    ASSERT_NE(won.restartCaption, nullptr);
    EXPECT_EQ(won.restartCaption->text(), level == 9 ? library::kLastBattleAgain : "");
    EXPECT_EQ(won.restartCaptionShadow->text(), won.restartCaption->text());
    // The line stands on the screen, clear of both buttons.
    const Rect line = won.restartCaption->bounds();
    EXPECT_EQ(kStage.united(line), kStage) << describe(line);
    for (const Clip* button : {won.restart, won.exit})
      EXPECT_FALSE(line.overlaps(drawnArea(*button))) << describe(line);
    tap(*won.exit);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
}

}  // namespace
}  // namespace varnholt
