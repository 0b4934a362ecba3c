// `promptWindow`, the game's one confirm-or-cancel dialog. One clip with five
// frames serves five questions: an errand to a lumber pile (1), a tower
// rebuild (2), a trebuchet repair (3), the tutorial offer (4) and the warning
// that a new game deletes the save (5). Its creator makes a new window for
// every question, sets its fields, adds it and starts the kind's set-up.
#pragma once

#include <functional>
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

  // Closes a battle prompt: a click, its handlers unhooked, its record
  // "dead", off the hub.
  void cancelThis();

  // Unhooks every handler that a battle kind hooks on the window's three
  // controls, the lumber waits and the confirm actions among them, without a
  // click and without touching the record (cancelThis, and the tear-down).
  void unhookBattleHandlers();

  // The confirm actions. Each tests the price again: a confirm that the
  // battle lumber no longer covers takes nothing and starts nothing.
  // blueTower1Confirmed rebuilds only a site still "contested";
  // treb1Confirmed / treb2Confirmed take the price only if the errand to a
  // still broken trebuchet at that spot sets off, and then send the worker.
  void blueTower1Confirmed();
  void treb1Confirmed();
  void treb2Confirmed();

 private:
  void removeTutorialListeners();
  void removeDeleteListeners();
  // The step of frame 1: the window stands still; the errand kind is wired.
  void frameOneSetUp();
  // The priced set-ups and their waits.
  void pricedSetUp(const char* confirmName, const char* waitName,
                   const std::function<double()>& price, const std::function<void()>& confirm);
  void goLumber(int spot);
  void trebConfirmed(int spot);

  game_mc_1& hub_;
};

// Makes a battle prompt the one way every creator does: the record appended
// to the hub's promptArray, the window's fields set, its frame chosen by the
// kind ("goLumber1", "goLumber2", "goTrebuchet1", "goTrebuchet2",
// "buildBlueTower1"), added on top of the hub and its set-up started.
// `cost` and `towerTarget` are the tower rebuild's.
std::shared_ptr<promptWindow> openBattlePrompt(game_mc_1& hub, const std::string& type,
                                               double cost = 0, double towerTarget = 0);

// Closes every battle prompt whose record is still "active", in index order,
// through its window's cancelThis (the worker's death and clean-up). Other
// rows, the worker-died notice's among them, are left alone.
void closeActivePrompts(game_mc_1& hub);

}  // namespace varnholt
