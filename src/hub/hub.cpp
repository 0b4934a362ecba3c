#include "hub/hub.h"

#include "battlefield/battlefield.h"
#include "hub/screen_host.h"
#include "library/battle_ui.h"
#include "stage/stage.h"
#include "structures/tower_holder.h"
#include "structures/upgrade_window.h"

namespace varnholt {

game_mc_1::game_mc_1(stage::Stage& stage, Platform& platform, SaveStore& saveStore)
    : Clip(stage), platform_(platform), saveStore_(saveStore) {
  name = "game_mc";
  // The battle's figures, piles and trebuchets are drawn by their foot lines.
  depthLayer = true;
  setFrameCount(kRestartFrame);
  // mainPersister stands on every frame, so its handlers tick whatever is shown.
  place<stage::Clip>(mainPersister, 1, kRestartFrame,
                     [this] { return this->stage().make<stage::Clip>(); });
  place<menu_2>(menuClip, kFrontEndFrame, kFrontEndFrame,
                [this] { return this->stage().make<menu_2>(*this); });
  script(kFrontEndFrame, [this] { frontEnd(); });
  placeLevelFrames();
}

// Frames 2 to 11: each holds its level's controller, tower holder, background
// container and pause button, made anew each time the frame is entered.
// Frame 12 holds nothing and has no script.
void game_mc_1::placeLevelFrames() {
  for (int level = 0; level < kLevelCount; ++level) {
    const int frame = levelFrame(level);
    place<stage::Clip>(background, frame, frame, [this] {
      auto holder = this->stage().make<stage::Clip>();
      holder->name = "background";
      return holder;
    });
    place<TowerHolder>(towerHolder, frame, frame,
                       [this] { return this->stage().make<TowerHolder>(*this); });
    place<Battlefield>(units, frame, frame,
                       [this, level] { return this->stage().make<Battlefield>(*this, level); });
    place<stage::Clip>(testPause, frame, frame, [this] {
      auto button = this->stage().make<stage::Clip>();
      button->name = "testPause";
      library::dressPauseButton(*button);
      return button;
    });
    script(frame, [this, level] { enterLevelFrame(level); });
  }
}

// The three entry scripts of a level frame, in their required order.
void game_mc_1::enterLevelFrame(int level) {
  levelFrameScript(level);
  // The level frame's children are there; a script of theirs could have sent
  // the hub elsewhere meanwhile, and then there is nothing to set up.
  if (!units || sliderArray.empty()) return;
  units->setUp();
  if (!sliderArray.empty()) sliderArray.front().name->enterClosed();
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
