// From the intro through the main menu's choice to the tutorial offer.
#include "hub/main_menu.h"

#include "hub/prompt_window.h"
#include "hub/save_record.h"
#include "screens/tutorial.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

using stage::Clip;
using testing::FrontEnd;

// Plays the main menu through taps and counted frames on a fake platform. A test may first store
// the save built here, then waits until the buttons are armed, taps one, and looks at the game
// type, the storage and the tutorial offer. A choice takes effect in two steps: the game type is
// set at the tap, while clearing the save and showing the offer come with the exit animation, so
// the checks before and after those frames differ.
saveRecord savedGame(double money) {
  saveRecord record{money, freshLevels(), freshAchievements(), freshCounters(), freshShop()};
  // These two entries mark the record, so the Continue test can see that levels and shop were
  // loaded along with the money.
  record.levelInfoArray[6].hard = Medal::silver;
  record.shopArray[3] = {"repair cost", 2, 0.9};
  return record;
}

class MainMenu : public FrontEnd {
 protected:
  // Stores the encoded record directly in the fake storage, without going through the game's own
  // saving.
  void withSave(double money) { fake.storage.records["varnholt1"] = encode(savedGame(money)); }

  mainMenuClass& menu() { return *host().mainMenuClassArray.at(0); }
  Clip& newGameClip() { return *menu().introClip->newgame; }
  Clip& continueClip() { return *menu().introClip->continuegame; }

  // Waits out the entrance: the buttons are armed at the tween's frame 15.
  void armed() {
    // The tween stands at frame 1 once the intro is skipped, so 14 more frames bring it to 15.
    skipIntro();
    frames(14);
  }
  // Waits out the exit after a choice; the tutorial offer is then shown.
  void exitAnimation() { frames(18); }
  bool tutorialShown() { return !host().tutorialClassArray.empty(); }
};

TEST_F(MainMenu, ButtonsDoNothingUntilTheEntranceEnds) {
  skipIntro();
  ASSERT_EQ(host().mainMenuClassArray.size(), 1u);
  EXPECT_FALSE(host().moneyText->visible);
  EXPECT_FALSE(host().achievementCountText->visible);
  // This reaches frame 14, one short of arming; the single frame further down makes the same
  // button work.
  frames(13);
  const Rect area = newGameClip().bounds();
  tapAt({area.x + area.w / 2, area.y + area.h / 2});
  EXPECT_EQ(hub().gameType, GameType::none);
  frames(1);
  tap(newGameClip());
  EXPECT_EQ(hub().gameType, GameType::newGame);
}

TEST_F(MainMenu, WithoutASaveBothButtonsStartANewGame) {
  for (bool viaContinue : {false, true}) {
    SCOPED_TRACE(viaContinue ? "continue" : "new game");
    // Each choice needs a game of its own, because the buttons go dead after one. The fixture's
    // helpers act on the fixture's game, so frames and taps are driven by hand here.
    testing::FakePlatform fresh;
    Game other{fresh.platform()};
    other.resize(640, 480);
    other.start();
    // The last 14 frames are the same entrance wait as in armed(); the 139 before them let the
    // intro play out instead of skipping it.
    for (int i = 0; i < 139 + 14; ++i) other.frame();
    menu_2& otherHost = *other.root().game_mc->menuClip;
    mainMenuClass& otherMenu = *otherHost.mainMenuClassArray.at(0);
    // The casts give both branches of the conditional the common type Clip&.
    Clip& button = viaContinue ? static_cast<Clip&>(*otherMenu.introClip->continuegame)
                               : static_cast<Clip&>(*otherMenu.introClip->newgame);
    const Rect area = button.bounds();
    other.pointerDown({area.x + area.w / 2, area.y + area.h / 2});
    other.pointerUp({area.x + area.w / 2, area.y + area.h / 2});
    EXPECT_TRUE(otherMenu.promptArray.empty()) << "no warning without a save";
    EXPECT_EQ(other.root().game_mc->gameType, GameType::newGame);
    for (int i = 0; i < 18; ++i) other.frame();
    EXPECT_FALSE(otherHost.tutorialClassArray.empty());
    EXPECT_TRUE(fresh.storage.records.empty()) << "a new game writes nothing yet";
  }
}

TEST_F(MainMenu, NewGameOverASaveAsksAndCancelKeepsTheSave) {
  withSave(700);
  armed();
  tap(newGameClip());
  ASSERT_EQ(menu().promptArray.size(), 1u);
  promptWindow& warning = *menu().promptArray[0];
  EXPECT_EQ(warning.currentFrame(), 5);
  tap(*warning.cancel_btn);
  EXPECT_TRUE(menu().promptArray.empty());
  EXPECT_EQ(hub().gameType, GameType::none);
  // The exit takes 18 frames, so after 40 the offer would be showing if cancelling had started it.
  frames(40);
  EXPECT_FALSE(tutorialShown()) << "the menu waits for a choice again";
  EXPECT_TRUE(fake.storage.records.count("varnholt1"));
  // A tap beside the window cancels as well.
  tap(newGameClip());
  tapAt({-100, 10});
  EXPECT_TRUE(menu().promptArray.empty());
  EXPECT_TRUE(fake.storage.records.count("varnholt1"));
}

TEST_F(MainMenu, ConfirmedNewGameClearsTheSaveWhenTheExitEnds) {
  withSave(700);
  armed();
  tap(newGameClip());
  tap(*menu().promptArray.at(0)->confirm_btn);
  EXPECT_EQ(hub().gameType, GameType::newGame);
  EXPECT_EQ(menu().introClip->newgame->newgame->currentFrame(), 2) << "the pressed look";
  EXPECT_TRUE(fake.storage.records.count("varnholt1")) << "cleared only after the exit";
  // The buttons are dead after a choice.
  const Rect area = continueClip().bounds();
  // Were the Continue button still live, this tap could change the game type chosen a moment ago.
  tapAt({area.x + area.w / 2, area.y + area.h / 2});
  EXPECT_EQ(hub().gameType, GameType::newGame);
  exitAnimation();
  EXPECT_TRUE(tutorialShown());
  EXPECT_TRUE(fake.storage.records.empty());
  // The stored 700 must not carry over into the new game.
  EXPECT_EQ(hub().money, 0);
  EXPECT_EQ(hub().levelInfoArray, freshLevels());
  EXPECT_EQ(hub().gameSound, 1);
}

TEST_F(MainMenu, ContinueLoadsTheSaveAtLevelOneOnNormal) {
  withSave(700);
  armed();
  // Clearing here leaves only sounds from the tap onward, so the indices below start at the first
  // click.
  fake.audio.played.clear();
  tap(continueClip());
  exitAnimation();
  ASSERT_TRUE(tutorialShown());
  EXPECT_EQ(hub().money, 700);
  EXPECT_EQ(hub().levelInfoArray[6].hard, Medal::silver);
  // The comparison is exact, so 0.9 has to come through encoding and loading unchanged.
  EXPECT_EQ(hub().shopArray[3].modifier, 0.9);
  // The record built above holds no current level or difficulty, so a continued game starts from
  // these fixed values whatever was saved.
  EXPECT_EQ(hub().currentLevel, 0);
  EXPECT_EQ(hub().currentDifficulty, "normal");
  EXPECT_EQ(hub().difficultyMultiplier, 0.8);
  // Two clicks (the menu's own and the host's) and the menu music from its start.
  ASSERT_EQ(fake.audio.played.size(), 3u);
  EXPECT_EQ(fake.audio.played[0].sound, Sound::buttonpress);
  EXPECT_EQ(fake.audio.played[1].sound, Sound::buttonpress);
  EXPECT_EQ(fake.audio.played[2].sound, Sound::menuSound);
  EXPECT_TRUE(fake.audio.played[2].looped);
}

}  // namespace
}  // namespace varnholt
