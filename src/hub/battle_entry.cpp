// Entering a battle: the level frame script, the route overlay and the tap
// that starts the battle, and the worker-died notice, which the
// worker's death asks of the hub.
#include "battlefield/battlefield.h"
#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "library/battle_ui.h"
#include "stage/stage.h"
#include "structures/projectiles.h"
#include "structures/upgrade_window.h"

namespace varnholt {

// Puts up what a level needs besides its placed children. sliderArray has to be filled here:
// enterLevelFrame gives up if it is empty, and otherwise calls enterClosed on its first entry.
void game_mc_1::levelFrameScript(int level) {
  stop();
  // Each battle counts from fresh rows; leftovers would be merged into the lifetime counters a
  // second time.
  level4Catcher = freshCounters();
  auto counter = stage().make<lumberCountText>();
  lumberCountTextArray.push_back({counter, "alive"});
  counter->x = library::kLumberCounterPlace.x;
  counter->y = library::kLumberCounterPlace.y;
  addChild(counter);
  auto slider = stage().make<gameslider>(*this);
  sliderArray.push_back({slider, "alive"});
  slider->x = 0;
  slider->y = 0;
  addChild(slider);
  if (testPause) {
    testPause->focusable = false;
    testPause->hook(stage::Event::press, "menuPopup4", [this] { menuPopup4(); });
  }
  mainPersister->hook(stage::Event::focusLost, "movieLostFocus", [this] { movieLostFocus(); });
  showLevelRoutes(level);
}

// The battle stays paused under the overlay until a press on invBg reaches beginLevel4.
void game_mc_1::showLevelRoutes(int level) {
  gameStatus = GameStatus::paused;
  auto route = stage().make<levelRoute>(level);
  route->invBg->hook(stage::Event::press, "beginLevel4", [this] { beginLevel4(); });
  level4RouteArray.push_back(route);
  route->x = 0;
  route->y = 0;
  addChild(route);
}

// The overlay goes first and the status turns to running last, once the menu loop has given way to
// the battle's.
void game_mc_1::beginLevel4() {
  removeBeginLevel4();
  if (menuSounds != 0) platform_.audio.stop(menuSounds);
  battleMusic();
  gameStatus = GameStatus::running;
}

void game_mc_1::removeBeginLevel4() {
  if (level4RouteArray.empty()) return;
  // Called from a press on the overlay's own invBg, so this copy keeps the overlay alive while it
  // is taken apart and dropped from the list.
  const std::shared_ptr<levelRoute> route = level4RouteArray.front();
  if (route->invBg) route->invBg->unhook(stage::Event::press, "beginLevel4");
  while (route->numChildren() > 0) route->removeChildAt(0);
  removeChild(*route);
  level4RouteArray.erase(level4RouteArray.begin());
  level4RouteArray.clear();
}

// Resets only what belongs to one battle or one visit to the menu. Gold, medals, counters, shop
// and currentLevel are left as they are, which is how they survive the return from a battle.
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

void game_mc_1::blueWorkerDeathNotice() {
  auto notice = stage().make<WorkerDeathNotice>(*this);
  promptArray.push_back({notice, "worker death", "running", nullptr});
  // The notice's own index in promptArray, read after the push: the first one gets 0.
  notice->number = static_cast<double>(promptArray.size() - 1);
  notice->x = 0;
  notice->y = 0;
  addChild(notice);
}

}  // namespace varnholt
