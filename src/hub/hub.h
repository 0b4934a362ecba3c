// The hub `game_mc`: one object for the whole run, holding every piece of state
// that outlives a screen or a battle. Frame 1 is the front end, frames 2 to 11
// hold levels 1 to 10, frame 12 is the empty frame that a restart passes
// through. Its frame-1 script runs at start-up and on every return from a
// battle, so it is also the way back to the front end.
#pragma once

#include <memory>
#include <vector>

#include "hub/battle_clips.h"
#include "hub/progress.h"
#include "hub/records.h"
#include "hub/save_record.h"
#include "platform/platform.h"
#include "stage/clip.h"

namespace varnholt {

class menu_2;
class showAwardedAchievement;
class Battlefield;
class TowerHolder;
class gameslider;

class game_mc_1 : public stage::Clip {
 public:
  static constexpr int kFrontEndFrame = 1;
  static constexpr int kRestartFrame = 12;
  static int levelFrame(int levelIndex) { return levelIndex + 2; }

  game_mc_1(stage::Stage& stage, Platform& platform, SaveStore& saveStore);

  // Writes the save record from the current state, at once.
  void updateSaveFile();

  // The award loop: pays every open achievement that the lifetime counters
  // reach, opens the next goal of its kind, queues a pop-up for each, and
  // starts the pop-up ticker.
  void awardAchievements();
  // The pop-up ticker on mainPersister: one pop-up at most every 24 frames.
  void showAchievements();
  // Called by a pop-up at its last frame: the oldest pop-up leaves the queue.
  void removeShowClip();

  // The music loops; each starts only while the sound is on.
  void menuMusic();
  void battleMusic();
  Audio::Channel menuSounds = 0;    // 0: none
  Audio::Channel battleSounds = 0;  // 0: none
  // A sound effect, played only while the sound is on.
  void playSound(Sound sound);
  // Fresh tables for a new game: banner queue, achievements, counters, shop,
  // gold and level.
  void updateArray();

  // --- The battle, as the hub runs it ---------------------------------------
  // The level frame script of hub frame level + 2 (level index 0 to 9); then
  // the controller's set-up and the new upgrade window's closed frame, in
  // this order (enterLevelFrame runs all three).
  void levelFrameScript(int level);
  // The route overlay of the level (showLevel1Routes to showLevel10Routes):
  // shown by the level frame with the game paused; a tap on its invBg starts
  // the battle.
  void showLevelRoutes(int level);
  void beginLevel4();
  void removeBeginLevel4();
  // The pause popup and the sound switch.
  void menuPopup4();
  void soundSettings();
  void changeSound();
  void removePopup4(bool fromResumeButton);
  void cleanPopup4();
  void popupRestart4();
  void movieLostFocus();
  // The end of the battle, called by the attacker whose hit brought a castle
  // to 0 right after it set endBattle.
  void finishBattle();
  void battleVictory();
  void battleDefeat();
  void continueIt();
  void cleanIt();
  void goingNext();
  void victoryPopupRemove();
  // The tear-down, while a level frame is shown and the battle is paused.
  void cleanUp();
  // Shows the worker-died notice and records it; called by the worker's death.
  void blueWorkerDeathNotice();

  // The children the code addresses.
  stage::Clip* mainPersister = nullptr;
  menu_2* menuClip = nullptr;
  // The level frames' children, null off them.
  Battlefield* units = nullptr;
  TowerHolder* towerHolder = nullptr;
  stage::Clip* background = nullptr;
  stage::Clip* testPause = nullptr;

  // Lasting state (no value until new game or continue game sets it).
  double money = 0;
  std::vector<levelRecord> levelInfoArray;
  std::vector<achievementRecord> achievementArray;
  Counters achievementCatcher;
  std::vector<shopRecord> shopArray;
  double achievementNumberCounter = 0;
  double currentLevel = 0;
  std::string currentDifficulty = "normal";
  double difficultyMultiplier = 0.8;
  double gameSound = 1;
  std::vector<std::shared_ptr<showAwardedAchievement>> showArray;  // the pop-up queue

  // Transient state, reset by the frame-1 script.
  SaveStore* testSaving1 = nullptr;
  std::string gameLaunched;  // "" until the main menu has been built, then "yes"
  GameType gameType = GameType::none;
  GameStatus gameStatus = GameStatus::running;
  std::string endBattle;  // "victory" or "defeat"
  double currentLevelMedal = 150;
  Counters level4Catcher;
  std::vector<promptRecord> promptArray;
  std::vector<clipEntry<gameslider>> sliderArray;
  std::vector<clipEntry<lumberCountText>> lumberCountTextArray;
  std::vector<std::shared_ptr<levelRoute>> level4RouteArray;  // the route overlay
  std::vector<std::shared_ptr<menupopup>> popupArray4;        // the pause popup
  std::vector<std::shared_ptr<endScreen>> victoryArray4;      // victory or defeat
  double currentAchievementDisplay = 0;
  double showTicker = 0;
  double showAchievementY = 0;
  double showAchievementX = 0;

  Platform& platform() { return platform_; }

 private:
  void frontEnd();
  void enterLevelFrame(int level);
  void placeLevelFrames();
  // Victory's and defeat's last steps alike: the screen's two buttons wired,
  // the game saved, the screen shown over the field.
  void showEndScreen(const std::shared_ptr<endScreen>& screen);

  Platform& platform_;
  SaveStore& saveStore_;
};

}  // namespace varnholt
