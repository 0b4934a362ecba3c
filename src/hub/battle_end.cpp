// The end of a battle: the victory with its medal, counters and reward, the
// defeat, and the way out to the player screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "battlefield/battlefield.h"
#include "hub/battle_clips.h"
#include "hub/battle_rewards.h"
#include "hub/hub.h"
#include "hub/screen_host.h"
#include "library/numbers.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "structures/upgrade_window.h"
#include "troops/unit.h"

namespace varnholt {
namespace {

using stage::Event;

// Converts the battle clock, which counts frames, into the seconds shown on the victory screen. It
// has to equal Game::kFramesPerSecond, the rate the clock really runs at.
constexpr double kFramesPerSecond = 24;
constexpr double kTopUpgradeLevel = 5;
constexpr double kWorkerHealthShare = 0.1;
// A level index from 0, so 9 is the tenth level.
constexpr double kLastLevel = 9;

counterRecord& row(Counters& counters, Counter counter) {
  return counters.at(static_cast<std::size_t>(counter));
}

// Returns a reference into the level's record, so that battleVictory can raise the stored medal in
// place. A difficulty other than "hard" or "mayhem" counts as normal, as in stockpileRow and
// difficultyFactor.
Medal& storedMedal(levelRecord& level, const std::string& difficulty) {
  if (difficulty == "hard") return level.hard;
  if (difficulty == "mayhem") return level.mayhem;
  return level.normal;
}

Counter stockpileRow(const std::string& difficulty) {
  if (difficulty == "hard") return Counter::hardStockpile;
  if (difficulty == "mayhem") return Counter::mayhemStockpile;
  return Counter::normalStockpile;
}

// Adds each of the battle's counters into the lifetime counter of its row.
void mergeCounters(const Counters& battle, Counters& lifetime) {
  for (std::size_t i = 0; i < battle.size() && i < lifetime.size(); ++i) {
    lifetime[i].number += battle[i].number;
  }
}

}  // namespace

// Pauses first, whatever the result, then picks the screen by endBattle, which has to be set
// before the call.
void game_mc_1::finishBattle() {
  gameStatus = GameStatus::paused;
  if (endBattle == "victory") {
    battleVictory();
  } else if (endBattle == "defeat") {
    battleDefeat();
  }
}

// The order matters: the battle's results go into the lifetime state first, showEndScreen then
// saves that state, and currentLevel moves on last because the medal, the captions and the unlocks
// all read the level just won.
void game_mc_1::battleVictory() {
  if (battleSounds != 0) platform_.audio.stop(battleSounds);
  gameStatus = GameStatus::paused;
  playSound(Sound::victorySnd);
  auto screen = stage().make<victoryScreen>();
  const double factor = difficultyFactor(currentDifficulty);

  // The medal, by the battle clock.
  const double clock = units ? units->compAITicker : 0;
  // A clock of 5000 frames with the bonus at 150 gives silver, frame 2 of the medals clip and a
  // bonus of 90.
  const MedalGrade grade = gradeBattle(clock, currentLevelMedal);
  screen->medals->gotoAndStop(grade.medalsFrame);
  library::captionNextBattle(*screen, static_cast<int>(currentLevel));
  library::showPlaceWon(*screen, static_cast<int>(currentLevel));
  const auto level = static_cast<std::size_t>(currentLevel);
  if (level < levelInfoArray.size()) {
    Medal& stored = storedMedal(levelInfoArray[level], currentDifficulty);
    // Compared before the stored medal is raised; afterwards no tier would count as new. Gold over
    // a stored bronze adds one to silver and one to gold, but nothing to bronze.
    const NewTiers tiers = newTiers(grade.medal, stored);
    if (grade.medal > stored) stored = grade.medal;
    if (tiers.bronze) row(level4Catcher, Counter::bronzeMedals).number += 1;
    if (tiers.silver) row(level4Catcher, Counter::silverMedals).number += 1;
    if (tiers.gold) row(level4Catcher, Counter::goldMedals).number += 1;
  }

  // The stockpile: the lumber left, if more than the row holds.
  const double lumberLeft = units ? units->lumberTextCounter : 0;
  // This row holds a best value, not a sum, so it is written straight to the lifetime counters
  // instead of going through mergeCounters. With 250 stored, 310.7 lumber left makes it 310.
  counterRecord& stockpile = row(achievementCatcher, stockpileRow(currentDifficulty));
  if (lumberLeft > stockpile.number) stockpile.number = std::floor(lumberLeft);

  // Every upgrade bought out.
  if (!sliderArray.empty()) {
    const std::vector<upgradeRecord>& upgrades = sliderArray.front().name->upgradeArray;
    // The test for an empty list is needed because all_of is true of no elements, which would
    // count as everything bought out.
    if (!upgrades.empty() &&
        std::all_of(upgrades.begin(), upgrades.end(),
                    [](const upgradeRecord& u) { return u.level == kTopUpgradeLevel; })) {
      row(achievementCatcher, Counter::max).number += 1;
    }
  }

  // The reward.
  const double battleGold = shopArray.at(static_cast<std::size_t>(ShopItem::battleGold)).modifier;
  const double reward = victoryReward(factor, grade.bonus, battleGold);
  money += reward;

  // The worker.
  if (units && !units->blueUnits.empty()) {
    // The first blue unit is taken as the worker. A dead one counts only as a death; a living one
    // counts for low health at a tenth of its starting health or less, so at 10 or below out of
    // 100.
    const unitRecord& worker = units->blueUnits.front();
    if (worker.status == "dead") {
      row(achievementCatcher, Counter::workerDeath).number += 1;
    } else if (worker.name &&
               worker.name->health <= kWorkerHealthShare * worker.name->startHealth) {
      row(achievementCatcher, Counter::workerHealth).number += 1;
    }
  }

  // The unlocks.
  if (currentLevel == 4) row(achievementCatcher, Counter::hardUnlocked).number += 1;
  // Level indexes again: 4 is the fifth level. These rows grow with each such win, so they count
  // wins and can pass 1.
  if (currentLevel == kLastLevel) row(achievementCatcher, Counter::mayhemUnlocked).number += 1;

  // Has to come before showEndScreen, which writes achievementCatcher to the save. The battle's
  // own counters are not cleared here; levelFrameScript replaces them when the next level frame is
  // entered.
  mergeCounters(level4Catcher, achievementCatcher);

  screen->reward->setText(library::wholeNumber(reward));
  screen->rewardShadow->setText(library::wholeNumber(reward));
  std::string time = "(";
  // Whole seconds, rounded down: 5000 frames read "(208 Sec.)".
  time += library::wholeNumber(std::floor(clock / kFramesPerSecond));
  time += " Sec.)";
  screen->timer->setText(time);
  screen->timerShadow->setText(time);
  showEndScreen(screen);
  // The last level stays current after it is won, so the index never passes 9 here.
  if (currentLevel < kLastLevel) currentLevel += 1;
}

// A defeat pays no gold and leaves the medal and currentLevel alone, but what the battle counted
// still joins the lifetime counters and is saved.
void game_mc_1::battleDefeat() {
  if (battleSounds != 0) platform_.audio.stop(battleSounds);
  gameStatus = GameStatus::paused;
  auto screen = stage().make<defeatScreen>();
  playSound(Sound::loss);
  mergeCounters(level4Catcher, achievementCatcher);
  showEndScreen(screen);
}

// The hook names given here are the ones victoryPopupRemove uses to unhook, so they must change
// together. victoryArray4 keeps the screen where that method looks for it.
void game_mc_1::showEndScreen(const std::shared_ptr<endScreen>& screen) {
  screen->restartButton()->hook(Event::press, "popupRestart4", [this] { popupRestart4(); });
  screen->exitButton()->hook(Event::press, "continueIt", [this] { continueIt(); });
  screen->focusChildren = false;
  victoryArray4.push_back(screen);
  updateSaveFile();
  screen->x = 0;
  screen->y = 0;
  addChild(screen);
}

void game_mc_1::continueIt() { cleanIt(); }

// The tear-down comes first because goingNext leaves the level frame, and the battle's clips are
// placed on level frames only.
void game_mc_1::cleanIt() {
  gameStatus = GameStatus::paused;
  cleanUp();
  goingNext();
}

void game_mc_1::goingNext() {
  gotoAndStop(kFrontEndFrame);
  // menuClip is placed on the front-end frame alone, so it is tested only after the jump there.
  if (menuClip) {
    menuClip->setUp();
    menuClip->gotoAndStop("playerscreen");
    menuClip->updateMoneyCounter();
  }
}

void game_mc_1::victoryPopupRemove() {
  if (victoryArray4.empty()) return;
  // A copy of the pointer, not a reference, so the screen stays alive until the end of this method
  // although both its parent and the list let go of it.
  const std::shared_ptr<endScreen> screen = victoryArray4.front();
  if (Clip* restart = screen->restartButton()) restart->unhook(Event::press, "popupRestart4");
  if (Clip* exit = screen->exitButton()) exit->unhook(Event::press, "continueIt");
  while (screen->numChildren() > 0) screen->removeChildAt(0);
  removeChild(*screen);
  victoryArray4.erase(victoryArray4.begin());
  victoryArray4.clear();
}

}  // namespace varnholt
