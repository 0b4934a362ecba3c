/*
 * Runs the main menu from its buttons' entrance to the start of a game. The continue button's
 * timeline drives it: at its armed frame it stops and mainFunc hooks the buttons, and at its last
 * frame it calls carryOutChoice. In between, a press stores the choice in the hub's gameType and
 * finishIntroClip plays both buttons out. With a save present, new game first goes through a
 * deletion warning kept in promptArray.
 */
#include "hub/main_menu.h"

#include "hub/hub.h"
#include "hub/prompt_window.h"
#include "hub/screen_host.h"
#include "library/menus.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

// Where the menu puts its deletion warning; the window's picture keeps clear
// of the title from there.
constexpr Point kWarningPlace{-210, -110};

}  // namespace

newGameButton::newGameButton(stage::Stage& stage) : Clip(stage) {
  name = "newgame";
  library::dressNewGameButton(*this, newgame);
}

continuegametween_223::continuegametween_223(stage::Stage& stage, mainMenuClass& menu)
    : Clip(stage) {
  name = "continuegame";
  library::dressContinueTween(*this, continuegame);
  // The buttons take presses only from this frame on, because mainFunc is what hooks them.
  script(library::kContinueTweenArmed, [this, &menu] {
    stop();
    menu.mainFunc();
  });
  // Reached only after finishIntroClip has sent the timeline on past the armed frame, so a choice
  // has been stored by then.
  script(library::kContinueTweenFrames, [this, &menu] {
    stop();
    menu.carryOutChoice();
  });
}

mainMenuIntroClip::mainMenuIntroClip(stage::Stage& stage, mainMenuClass& menu) : Clip(stage) {
  name = "introClip";
  library::dressMainMenuIntroClip(*this);
  place<newGameButton>(newgame, 1, 1, [this] { return this->stage().make<newGameButton>(); });
  place<continuegametween_223>(continuegame, 1, 1, [this, &menu] {
    return this->stage().make<continuegametween_223>(menu);
  });
}

mainMenuClass::mainMenuClass(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "mainMenuClass";
  library::dressMainMenu(*this);
  place<mainMenuIntroClip>(introClip, 1, 1,
                           [this] { return this->stage().make<mainMenuIntroClip>(*this); });
  script(1, [this] { promptArray.clear(); });
}

// These four fields belong to the host, not to this menu, so they stay hidden after the menu is
// gone until something shows them again.
void mainMenuClass::mainClassFunc() {
  host_.moneyText->visible = false;
  host_.moneyShadow->visible = false;
  host_.achievementCountText->visible = false;
  host_.achievementCountShadowText->visible = false;
}

// The save decides the wiring: new game warns before it replaces one, and continue game loads it.
void mainMenuClass::mainFunc() {
  Clip& newgame = *introClip->newgame;
  Clip& continuegame = *introClip->continuegame;
  if (host_.hub().testSaving1->exists()) {
    newgame.hook(stage::Event::press, "warnDelete", [this] { warnDelete(); });
    continuegame.hook(stage::Event::press, "mainMenuContinueGame",
                      [this] { mainMenuContinueGame(); });
  } else {
    // Without a save, continue game starts a new game too.
    newgame.hook(stage::Event::press, "mainMenuNewGame", [this] { mainMenuNewGame(); });
    continuegame.hook(stage::Event::press, "mainMenuNewGame", [this] { mainMenuNewGame(); });
  }
}

// Only puts the question; the menu's timeline stays stopped at the armed frame until an answer
// leads to one of the two game choices.
void mainMenuClass::warnDelete() {
  auto window = stage().make<promptWindow>(host_.hub());
  promptWindow& made = *window;
  // The window fills itself in when it is added, so the hook has to be set before addChild. It
  // captures a plain reference because a shared pointer held by the window's own handler would
  // keep the window alive.
  window->hook(stage::Event::added, "deletionWarning",
               [this, &made] { made.deletionWarning(*this); });
  promptArray.push_back(window);
  window->x = kWarningPlace.x;
  window->y = kWarningPlace.y;
  addChild(window);
  // The hook is for this one adding only.
  window->unhook(stage::Event::added, "deletionWarning");
  // The menu's boards are wider than the scroll: they step aside while the
  // warning is up, so that only the question and its answers show.
  showBoards(false);
}

void mainMenuClass::showBoards(bool shown) {
  introClip->newgame->visible = shown;
  introClip->continuegame->visible = shown;
}

// Needs an open prompt, since front() on an empty list is undefined; the two choices below test
// for that first. The local copy keeps the window alive until the end, and the boards come back so
// that their exit can be seen.
void mainMenuClass::removePrompt() {
  const std::shared_ptr<promptWindow> window = promptArray.front();
  while (window->numChildren() > 0) window->removeChildAt(0);
  removeChild(*window);
  promptArray.erase(promptArray.begin());
  showBoards(true);
}

// Reached directly when there is no save, and then there is no prompt to remove.
void mainMenuClass::mainMenuNewGame() {
  if (!promptArray.empty()) removePrompt();
  host_.hub().gameType = GameType::newGame;
  introClip->newgame->newgame->gotoAndStop(2);
  finishIntroClip();
}

void mainMenuClass::mainMenuContinueGame() {
  if (!promptArray.empty()) removePrompt();
  host_.hub().gameType = GameType::continueGame;
  introClip->continuegame->continuegame->gotoAndStop(2);
  finishIntroClip();
}

// Shared end of both choices. Which handlers were hooked depends on the save, so all three names
// are taken off both buttons; a handler left on could change gameType while the exit plays.
void mainMenuClass::finishIntroClip() {
  for (Clip* button :
       {static_cast<Clip*>(introClip->newgame), static_cast<Clip*>(introClip->continuegame)}) {
    button->unhook(stage::Event::press, "warnDelete");
    button->unhook(stage::Event::press, "mainMenuContinueGame");
    button->unhook(stage::Event::press, "mainMenuNewGame");
  }
  introClip->newgame->gotoAndPlay(library::kNewGameExitFrame);
  // Starts one frame past the armed one, whose script would otherwise stop the timeline and hook
  // the buttons again.
  introClip->continuegame->gotoAndPlay(library::kContinueTweenArmed + 1);
}

// Acts on the gameType stored at the press, which frontEnd sets back to none on each return to the
// front end.
void mainMenuClass::carryOutChoice() {
  const GameType choice = host_.hub().gameType;
  if (choice == GameType::newGame) {
    mainMenuGotoPlayerScreen();
  } else if (choice == GameType::continueGame) {
    continueGame();
  }
}

// The click plays whatever the sound switch says: it has no value yet.
void mainMenuClass::mainMenuGotoPlayerScreen() {
  host_.hub().platform().audio.play(Sound::buttonpress);
  host_.newGame();
  host_.removeMainMenuClass();
}

void mainMenuClass::continueGame() {
  host_.hub().platform().audio.play(Sound::buttonpress);
  host_.continueGame();
  host_.removeMainMenuClass();
}

}  // namespace varnholt
