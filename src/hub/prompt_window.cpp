#include "hub/prompt_window.h"

#include "hub/hub.h"
#include "hub/main_menu.h"
#include "screens/tutorial.h"

namespace varnholt {

using stage::Event;

promptWindow::promptWindow(stage::Stage& stage, game_mc_1& hub) : Clip(stage), hub_(hub) {
  name = "promptWindow";
  library::dressPromptWindow(*this, *this);
  // The frame-1 set-up runs after the creator's code: the window stands still
  // on its kind's frame.
  script(1, [this] { stop(); });
}

void promptWindow::tutFunc(tutorialClass& screen) {
  confirm_btn->hook(Event::press, "goingToTutorial", [this, &screen] {
    removeTutorialListeners();
    screen.goingToTutorial();
  });
  const auto decline = [this, &screen] {
    removeTutorialListeners();
    screen.skippingTutorial();
  };
  cancel_btn->hook(Event::press, "cancelThisTutorial", decline);
  invisBg->hook(Event::press, "cancelThisTutorial", decline);
}

void promptWindow::removeTutorialListeners() {
  confirm_btn->unhook(Event::press, "goingToTutorial");
  cancel_btn->unhook(Event::press, "cancelThisTutorial");
  invisBg->unhook(Event::press, "cancelThisTutorial");
}

void promptWindow::deletionWarning(mainMenuClass& menu) {
  gotoAndStop(5);
  confirm_btn->hook(Event::press, "confirmDelete", [this, &menu] {
    removeDeleteListeners();
    menu.mainMenuNewGame();
  });
  const auto cancel = [this, &menu] {
    removeDeleteListeners();
    menu.removePrompt();
  };
  cancel_btn->hook(Event::press, "cancelDeletePrompt", cancel);
  invisBg->hook(Event::press, "cancelDeletePrompt", cancel);
}

void promptWindow::removeDeleteListeners() {
  confirm_btn->unhook(Event::press, "confirmDelete");
  cancel_btn->unhook(Event::press, "cancelDeletePrompt");
  invisBg->unhook(Event::press, "cancelDeletePrompt");
}

void promptWindow::cancelThis() {
  hub_.playSound(Sound::buttonpress);
  for (const char* handler : {"blueTower1Confirmed", "treb1Confirmed", "treb2Confirmed",
                              "goLumber1", "goLumber2", "cancelThis"}) {
    confirm_btn->unhook(Event::press, handler);
  }
  for (const char* wait : {"waitingOnCost", "waitingOnTreb1Cost", "waitingOnTreb2Cost"}) {
    confirm_btn->unhook(Event::enterFrame, wait);
  }
  cancel_btn->unhook(Event::press, "cancelThis");
  invisBg->unhook(Event::press, "cancelThis");
  hub_.promptArray.at(static_cast<std::size_t>(activeNum)).status = "dead";
  hub_.removeChild(*this);
}

}  // namespace varnholt
