/*
 * Builds the front end's screens as the host enters their frames, and takes them down when they
 * are left. A frame's script fills that screen's holder through build(); the matching remove
 * method empties it and moves on, usually to another frame whose script builds the next screen.
 * The remaining methods reset or load the hub's game state and show its gold.
 */
#include "hub/screen_host.h"

#include <cmath>

#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "library/numbers.h"
#include "screens/achievements.h"
#include "screens/map.h"
#include "screens/shop.h"
#include "screens/tutorial.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

constexpr Point kMainMenuPlace{185, 94};
constexpr Point kTutorialPlace{-61, 0};

// Builds a screen: made, its initialiser run exactly once while it is added,
// on top or at the bottom of the host's children.
template <class Screen>
void build(menu_2& host, std::vector<std::shared_ptr<Screen>>& holder, Point place, bool onTop) {
  auto screen = host.stage().template make<Screen>(host);
  Screen& made = *screen;
  // Hooked before the screen is added, since adding it is what fires the event, and unhooked
  // afterwards so that a later add cannot run the initialiser again.
  screen->hook(stage::Event::added, "mainClassFunc", [&made] { made.mainClassFunc(); });
  // The holder gets the screen before it is added, so the initialiser already finds it there.
  holder.push_back(screen);
  screen->x = place.x;
  screen->y = place.y;
  if (onTop) {
    host.addChild(screen);
  } else {
    host.addChildAt(screen, 0);
  }
  screen->unhook(stage::Event::added, "mainClassFunc");
}

}  // namespace

menu_2::menu_2(stage::Stage& stage, game_mc_1& hub) : Clip(stage), hub_(hub) {
  name = "menuClip";
  library::dressScreenHost(*this, *this);
  script(1, [this] { setUp(); });
  script(frameOf("tutorial"), [this] {
    // Emptied first, so that the front element remove() takes is the screen built on this visit.
    tutorialClassArray.clear();
    addTutorial();
  });
  script(frameOf("playerscreen"), [this] {
    playerScreenClassArray.clear();
    addPlayerScreen();
  });
  script(frameOf("map"), [this] {
    mapClassArray.clear();
    addMap();
  });
  script(frameOf("shop"), [this] {
    shopClassArray.clear();
    addShop();
  });
  script(frameOf("achievements"), [this] {
    achievementsClassArray.clear();
    addAchievements();
  });
}

void menu_2::setUp() {
  stop();
  mapChildArray.clear();
  updateMoneyCounter();
  mainMenuClassArray.clear();
  // The main menu is built only while this mark is empty, at the first set-up. Later hosts skip it
  // and hide the achievement count instead.
  if (hub_.gameLaunched.empty()) {
    hub_.gameLaunched = "yes";
    addIt();
  } else {
    achievementCountText->visible = false;
    achievementCountShadowText->visible = false;
  }
}

void menu_2::updateMoneyCounter() {
  // The rounding is written back to the hub, not just shown: 120.7 gold becomes 120 for good.
  hub_.money = std::floor(hub_.money);
  const std::string gold = library::wholeNumber(hub_.money);
  moneyText->setText(gold);
  moneyShadow->setText(gold);
  moneyText->visible = true;
  moneyShadow->visible = true;
}

void menu_2::newGame() {
  SaveStore& save = *hub_.testSaving1;
  if (save.exists()) save.clear();
  hub_.money = 0;
  hub_.currentDifficulty = "normal";
  hub_.currentLevel = 0;
  hub_.difficultyMultiplier = 0.8;
  hub_.achievementNumberCounter = 0;
  hub_.gameSound = 1;
  hub_.levelInfoArray = freshLevels();
  hub_.updateArray();
}

void menu_2::continueGame() {
  hub_.currentDifficulty = "normal";
  hub_.currentLevel = 0;
  hub_.difficultyMultiplier = 0.8;
  hub_.achievementNumberCounter = 0;
  hub_.gameSound = 1;
  hub_.showArray.clear();
  // A good save must be present, because record() dereferences the optional unchecked. Difficulty,
  // level and sound are not part of the record, so they get the same starting values as in a new
  // game.
  const saveRecord& saved = hub_.testSaving1->record();
  hub_.money = saved.money;
  hub_.levelInfoArray = saved.levelInfoArray;
  hub_.achievementArray = saved.achievementArray;
  hub_.shopArray = saved.shopArray;
  hub_.achievementCatcher = saved.achievementCatcher;
}

void menu_2::addIt() { build(*this, mainMenuClassArray, kMainMenuPlace, true); }
void menu_2::addTutorial() { build(*this, tutorialClassArray, kTutorialPlace, true); }
void menu_2::addPlayerScreen() {
  build(*this, playerScreenClassArray, {0, 0}, false);
  // The battle's cleanUp() leaves menuSounds at 0, so coming back from a battle restarts the music
  // here, provided sound is on.
  if (hub_.menuSounds == 0 && hub_.gameSound == 1) hub_.menuMusic();
}
void menu_2::addMap() { build(*this, mapClassArray, {0, 0}, false); }
void menu_2::addShop() { build(*this, shopClassArray, {0, 0}, false); }
void menu_2::addAchievements() { build(*this, achievementsClassArray, {0, 0}, false); }

template <class Screen>
void menu_2::remove(std::vector<std::shared_ptr<Screen>>& holder) {
  // The holder must not be empty. This local pointer keeps the screen alive while it leaves the
  // host and the holder.
  const std::shared_ptr<Screen> screen = holder.front();
  while (screen->numChildren() > 0) screen->removeChildAt(0);
  removeChild(*screen);
  holder.erase(holder.begin());
}

void menu_2::removeMainMenuClass() {
  remove(mainMenuClassArray);
  hub_.playSound(Sound::buttonpress);
  hub_.menuMusic();
  gotoAndStop("tutorial");
}

// The tutorial's own presses have clicked already: one click per press.
void menu_2::removeTutorialClass() {
  remove(tutorialClassArray);
  gotoAndStop("playerscreen");
}

void menu_2::removePlayerScreenClass() {
  remove(playerScreenClassArray);
  hub_.playSound(Sound::buttonpress);
  // The destination must be set before this call. "next level" leaves the front end by moving the
  // hub to the frame of currentLevel; other values are frame labels of this host.
  if (playerScreenDestination == "next level") {
    hub_.gotoAndStop(game_mc_1::levelFrame(static_cast<int>(hub_.currentLevel)));
  } else {
    gotoAndStop(playerScreenDestination);
  }
}

void menu_2::removeMapClass() {
  remove(mapClassArray);
  hub_.playSound(Sound::buttonpress);
  gotoAndStop("playerscreen");
}

void menu_2::removeShopClass() {
  remove(shopClassArray);
  hub_.playSound(Sound::buttonpress);
  gotoAndStop("playerscreen");
}

void menu_2::removeAchievementsClass() {
  remove(achievementsClassArray);
  hub_.playSound(Sound::buttonpress);
  gotoAndStop("playerscreen");
}

}  // namespace varnholt
