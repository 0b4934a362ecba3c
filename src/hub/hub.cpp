#include "hub/hub.h"

#include "stage/stage.h"

namespace varnholt {

game_mc_1::game_mc_1(stage::Stage& stage, Platform& platform, SaveStore& saveStore)
    : Clip(stage), platform_(platform), saveStore_(saveStore) {
  name = "game_mc";
  setFrameCount(kRestartFrame);
  // mainPersister stands on every frame, so its handlers tick whatever is shown.
  place<stage::Clip>(mainPersister, 1, kRestartFrame,
                     [this] { return this->stage().make<stage::Clip>(); });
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

void game_mc_1::updateArray() {
  showArray.clear();
  achievementArray = freshAchievements();
  achievementCatcher = freshCounters();
  shopArray = freshShop();
  money = 0;
  currentLevel = 0;
}

}  // namespace varnholt
