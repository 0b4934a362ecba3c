#include "hub/hub.h"

#include "hub/screen_host.h"
#include "stage/stage.h"

namespace varnholt {

game_mc_1::game_mc_1(stage::Stage& stage, Platform& platform, SaveStore& saveStore)
    : Clip(stage), platform_(platform), saveStore_(saveStore) {
  name = "game_mc";
  setFrameCount(kRestartFrame);
  // mainPersister stands on every frame, so its handlers tick whatever is shown.
  place<stage::Clip>(mainPersister, 1, kRestartFrame,
                     [this] { return this->stage().make<stage::Clip>(); });
  place<menu_2>(menuClip, kFrontEndFrame, kFrontEndFrame,
                [this] { return this->stage().make<menu_2>(*this); });
  script(kFrontEndFrame, [this] { frontEnd(); });
}

void game_mc_1::frontEnd() {
  saveStore_.open();
  testSaving1 = &saveStore_;
  stop();
  currentAchievementDisplay = 0;
  currentLevelMedal = 150;
  promptArray.clear();
  sliderArray.clear();
  lumberCountTextArray.clear();
  gameStatus = GameStatus::running;
  gameType = GameType::none;
  showTicker = 0;
  showAchievementY = 0;
  showAchievementX = 0;
  level4RouteArray.clear();
  popupArray4.clear();
  victoryArray4.clear();
}

void game_mc_1::updateSaveFile() {
  saveStore_.write({money, levelInfoArray, achievementArray, achievementCatcher, shopArray});
}

void game_mc_1::menuMusic() {
  if (gameSound == 1) menuSounds = platform_.audio.loop(Sound::menuSound);
}

void game_mc_1::battleMusic() {
  if (gameSound == 1) battleSounds = platform_.audio.loop(Sound::battleSound);
}

void game_mc_1::playSound(Sound sound) {
  if (gameSound == 1) platform_.audio.play(sound);
}

void game_mc_1::updateArray() {
  showArray.clear();
  achievementArray = freshAchievements();
  achievementCatcher = freshCounters();
  shopArray = freshShop();
  money = 0;
  currentLevel = 0;
}

}  // namespace varnholt
