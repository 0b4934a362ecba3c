// The award loop and the pop-up ticker of the hub.
#include "hub/hub.h"
#include "screens/award_popup.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

constexpr double kPopupSpacing = 24;  // frames between two pop-ups
constexpr double kPopupRowHeight = 50;
constexpr double kPopupRowsEnd = 200;  // four rows: 0, 50, 100, 150

}  // namespace

void game_mc_1::awardAchievements() {
  for (const counterRecord& counter : achievementCatcher) {
    for (std::size_t row = 0; row < achievementArray.size(); ++row) {
      achievementRecord& goal = achievementArray[row];
      if (goal.type != counter.type || goal.status != AchievementStatus::open ||
          counter.number < goal.number) {
        continue;
      }
      money += goal.award;
      goal.status = AchievementStatus::awarded;
      auto popup = stage().make<showAwardedAchievement>(*this);
      popup->descriptionText = goal.name;
      showArray.push_back(popup);
      // The next row is the next one scanned, so a counter past several goals
      // pays them all in this pass, in rising order.
      if (row + 1 < achievementArray.size() && achievementArray[row + 1].type == goal.type) {
        achievementArray[row + 1].status = AchievementStatus::open;
      }
    }
  }
  mainPersister->hook(stage::Event::enterFrame, "showAchievements", [this] { showAchievements(); });
}

void game_mc_1::showAchievements() {
  showTicker += 1;
  if (!showArray.empty()) {
    if (currentAchievementDisplay < 0) currentAchievementDisplay = 0;
    // A pop-up that has already had its turn (when a battle's tear-down sets
    // the index back) is not shown a second time.
    while (currentAchievementDisplay < static_cast<double>(showArray.size()) &&
           showArray[static_cast<std::size_t>(currentAchievementDisplay)]->currentFrame() > 1) {
      currentAchievementDisplay += 1;
    }
    if (showTicker >= kPopupSpacing &&
        currentAchievementDisplay < static_cast<double>(showArray.size())) {
      showTicker = 0;
      if (showAchievementY >= kPopupRowsEnd) showAchievementY = 0;
      const auto& popup = showArray[static_cast<std::size_t>(currentAchievementDisplay)];
      popup->x = showAchievementX;
      popup->y = showAchievementY;
      showAchievementY += kPopupRowHeight;
      popup->loadIt();
      addChild(popup);
      popup->gotoAndPlay(2);
      currentAchievementDisplay += 1;
    }
  }
  if (showArray.empty()) {
    currentAchievementDisplay = 0;
    showTicker = 0;
    mainPersister->unhook(stage::Event::enterFrame, "showAchievements");
  }
}

void game_mc_1::removeShowClip() {
  if (showArray.empty()) return;
  const auto oldest = showArray.front();
  while (oldest->numChildren() > 0) oldest->removeChildAt(0);
  showArray.erase(showArray.begin());
  // Emptied, it shows nothing more; it leaves the hub as well.
  if (Clip* holder = oldest->parent()) holder->removeChild(*oldest);
  currentAchievementDisplay -= 1;
}

}  // namespace varnholt
