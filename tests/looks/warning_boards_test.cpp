// While the deletion warning is up, the main menu's boards, wider than the
// scroll, step aside; answering "No" brings them back.
#include <gtest/gtest.h>

#include "battle_hub/battle_hub.h"
#include "hub/progress.h"
#include "hub/save_record.h"

namespace varnholt {
namespace {

// Launches a second game over a stored save, presses its way from the main menu to the warning and
// back, and checks the two boards' visibility before and after the answer.
class DeletionWarning : public testing::BattleHub {};

TEST_F(DeletionWarning, TheMenuBoardsStepAsideUntilItIsAnswered) {
  // The save has to be in storage before the second game starts, since the warning is expected
  // only over an existing one.
  fake.storage.records["varnholt1"] =
      encode(saveRecord{0, freshLevels(), freshAchievements(), freshCounters(), freshShop()});
  Game second(fake.platform());
  second.resize(640, 480);
  second.start();
  for (int i = 0; i < 139 + 14; ++i) second.frame();
  mainMenuClass& shown = *second.root().game_mc->menuClip->mainMenuClassArray.at(0);
  // Presses a clip's centre, read from its bounds at that moment, then runs one frame before
  // anything is checked.
  const auto press = [&second](const stage::Clip& clip) {
    const Rect area = clip.bounds();
    second.pointerDown({area.x + area.w / 2, area.y + area.h / 2});
    second.pointerUp({area.x + area.w / 2, area.y + area.h / 2});
    second.frame();
  };
  stage::Clip& newGame = *shown.introClip->newgame;
  stage::Clip& continueGame = *shown.introClip->continuegame;
  press(newGame);
  // Must stop the test on failure: front() below needs a prompt in the array.
  ASSERT_EQ(shown.promptArray.size(), 1u) << "a new game over a save asks first";
  EXPECT_FALSE(newGame.visible);
  EXPECT_FALSE(continueGame.visible);

  press(*shown.promptArray.front()->cancel_btn);
  EXPECT_TRUE(shown.promptArray.empty()) << "\"No\" takes the warning away";
  EXPECT_TRUE(newGame.visible);
  EXPECT_TRUE(continueGame.visible);
}

}  // namespace
}  // namespace varnholt
