// `promptWindow`, the game's one confirm-or-cancel dialog. One clip with five
// frames serves five questions: an errand to a lumber pile (1), a tower
// rebuild (2), a trebuchet repair (3), the tutorial offer (4) and the warning
// that a new game deletes the save (5). Its creator makes a new window for
// every question, sets its fields, adds it and starts the kind's set-up.
#pragma once

#include <memory>
#include <string>

#include "library/menus.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;
class mainMenuClass;
class tutorialClass;

class promptWindow : public stage::Clip, public library::PromptWindowParts {
 public:
  promptWindow(stage::Stage& stage, game_mc_1& hub);

  // Set by the creator before the set-up runs.
  std::string type;  // the kind, for the battle kinds; "tutorial" for the offer
  double activeNum = 0;
  double cost = 0;
  double towerTarget = 0;

  // Menu kinds: the set-ups, run once while the window is added. The answers
  // go to the screen that holds the window.
  void tutFunc(tutorialClass& screen);
  void deletionWarning(mainMenuClass& menu);

  // Battle kinds: the priced set-ups, called by the creator after the add.
  void buildBlueTower1();
  void buildTrebuchet1();
  void buildTrebuchet2();

  // Closes a battle prompt.
  void cancelThis();

 private:
  void removeTutorialListeners();
  void removeDeleteListeners();

  game_mc_1& hub_;
};

// Makes a battle prompt the one way every creator does: the record appended
// to the hub's promptArray, the window's fields set, its frame chosen by the
// kind ("goLumber1", "goLumber2", "goTrebuchet1", "goTrebuchet2",
// "buildBlueTower1"), added on top of the hub and its set-up started.
// `cost` and `towerTarget` are the tower rebuild's.
std::shared_ptr<promptWindow> openBattlePrompt(game_mc_1& hub, const std::string& type,
                                               double cost = 0, double towerTarget = 0);

}  // namespace varnholt
