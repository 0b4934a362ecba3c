// The pause popup with its sound switch, the restart, and the pause on a lost
// focus (the hub's side of it). The music loops themselves start in
// hub.cpp.
#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "stage/stage.h"

namespace varnholt {

using stage::Event;

void game_mc_1::menuPopup4() {
  // Only a running battle pauses: never over the route overlay, the popup
  // itself or an end screen, so there is never more than one popup.
  if (gameStatus != GameStatus::running) return;
  gameStatus = GameStatus::paused;
  auto popup = stage().make<menupopup>();
  popup->restart->hook(Event::press, "popupRestart4", [this] { popupRestart4(); });
  popup->exit->hook(Event::press, "cleanIt", [this] { cleanIt(); });
  popup->resumeGame->hook(Event::press, "removePopup4", [this] { removePopup4(true); });
  popup->focusChildren = false;
  popupArray4.push_back(popup);
  soundSettings();
  popup->x = 0;
  popup->y = 0;
  addChild(popup);
}

void game_mc_1::soundSettings() {
  if (popupArray4.empty()) return;
  menupopup& popup = *popupArray4.front();
  if (gameSound == 1) {
    popup.soundOn->gotoAndStop(1);
    popup.soundOff->gotoAndStop(2);
    popup.soundOff->hook(Event::press, "changeSound", [this] { changeSound(); });
  } else {
    popup.soundOn->gotoAndStop(2);
    popup.soundOn->hook(Event::press, "changeSound", [this] { changeSound(); });
    popup.soundOff->gotoAndStop(1);
  }
}

void game_mc_1::changeSound() {
  if (popupArray4.empty()) return;
  menupopup& popup = *popupArray4.front();
  popup.soundOn->unhook(Event::press, "changeSound");
  popup.soundOff->unhook(Event::press, "changeSound");
  if (gameSound == 1) {
    gameSound = 0;
    if (battleSounds != 0) platform_.audio.stop(battleSounds);
  } else {
    gameSound = 1;
    battleMusic();
  }
  soundSettings();
  // The click sounds only when the sound was switched on.
  playSound(Sound::buttonpress);
}

void game_mc_1::removePopup4(bool fromResumeButton) {
  if (fromResumeButton) gameStatus = GameStatus::running;
  playSound(Sound::buttonpress);
  cleanPopup4();
}

void game_mc_1::cleanPopup4() {
  if (popupArray4.empty()) return;
  const std::shared_ptr<menupopup> popup = popupArray4.front();
  // Unhooked through the members first: emptying drops the placed buttons.
  if (popup->restart) popup->restart->unhook(Event::press, "popupRestart4");
  if (popup->exit) popup->exit->unhook(Event::press, "cleanIt");
  if (popup->resumeGame) popup->resumeGame->unhook(Event::press, "removePopup4");
  if (popup->soundOff) popup->soundOff->unhook(Event::press, "changeSound");
  if (popup->soundOn) popup->soundOn->unhook(Event::press, "changeSound");
  while (popup->numChildren() > 0) popup->removeChildAt(0);
  removeChild(*popup);
  popupArray4.erase(popupArray4.begin());
  popupArray4.clear();
}

void game_mc_1::popupRestart4() {
  cleanUp();
  gotoAndStop(kRestartFrame);
  gotoAndStop(levelFrame(static_cast<int>(currentLevel)));
}

void game_mc_1::movieLostFocus() {
  if (gameStatus == GameStatus::running) menuPopup4();
}

}  // namespace varnholt
