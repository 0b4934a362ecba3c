// The main menu `mainMenuClass`: built once per run, on the host's first
// visit. Its two buttons drop in, wait for a choice (with a warning before a
// new game deletes a save), play their exit, and only then is the choice
// carried out.
#pragma once

#include <memory>
#include <vector>

#include "stage/clip.h"

namespace varnholt {

class menu_2;
class mainMenuClass;
class promptWindow;

// The new-game button: its entrance, a wait, and its exit from frame 12. Its
// child `newgame` shows the pressed look on its frame 2.
class newGameButton : public stage::Clip {
 public:
  explicit newGameButton(stage::Stage& stage);
  stage::Clip* newgame = nullptr;
};

// The continue button with the menu's timing: 15 frames of entrance, after
// which it arms the menu, and 19 of exit, after which the choice is carried
// out. Its child `continuegame` shows the pressed look on its frame 2.
class continuegametween_223 : public stage::Clip {
 public:
  continuegametween_223(stage::Stage& stage, mainMenuClass& menu);
  stage::Clip* continuegame = nullptr;
};

// The holder of the two buttons.
class mainMenuIntroClip : public stage::Clip {
 public:
  mainMenuIntroClip(stage::Stage& stage, mainMenuClass& menu);
  newGameButton* newgame = nullptr;
  continuegametween_223* continuegame = nullptr;
};

class mainMenuClass : public stage::Clip {
 public:
  mainMenuClass(stage::Stage& stage, menu_2& host);

  void mainClassFunc();
  void mainFunc();
  void warnDelete();
  void removePrompt();
  void showBoards(bool shown);
  void mainMenuNewGame();
  void mainMenuContinueGame();
  void finishIntroClip();
  void mainMenuGotoPlayerScreen();
  void continueGame();
  // At the end of the exit: carries out the choice.
  void carryOutChoice();

  mainMenuIntroClip* introClip = nullptr;
  std::vector<std::shared_ptr<promptWindow>> promptArray;

 private:
  menu_2& host_;
};

}  // namespace varnholt
