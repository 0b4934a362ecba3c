#include "hub/prompt_window.h"

#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "library/numbers.h"
#include "screens/tutorial.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "structures/structure.h"
#include "structures/trebuchet.h"
#include "troops/worker.h"

namespace varnholt {
namespace {

using stage::Event;

constexpr int kTowerFrame = 2;
constexpr int kTrebuchetFrame = 3;
constexpr int kLiveConfirm = 1;
constexpr int kGreyedConfirm = 2;

double battleLumber(const game_mc_1& hub) { return hub.units ? hub.units->lumberTextCounter : 0; }

// Whether the trebuchet of the lumber spot still lies broken.
bool brokenTrebuchetAt(const Battlefield& units, int spot) {
  const std::string type = "trebuchet" + std::to_string(spot);
  for (const pickupRecord& record : units.lumberArray) {
    if (record.type != type || record.status != "up" || !record.name) continue;
    const Trebuchet* trebuchet = record.name->trebuchet();
    if (trebuchet && trebuchet->currentFrame() == Trebuchet::kBroken) return true;
  }
  return false;
}

// What a battle question asks about, on the stage: a tower site by its bars,
// whose tap area covers the tower's picture, or the pile or trebuchet on a
// lumber spot by its boxes, with room for the trebuchet's arm that reaches
// out past them. Empty when it is gone.
constexpr double kPictureBeside = 12;

Rect askedAbout(const game_mc_1& hub, const std::string& type, double towerTarget) {
  const Battlefield* units = hub.units;
  if (!units) return {};
  Rect area{};
  if (type == "buildBlueTower1") {
    const auto index = static_cast<std::size_t>(towerTarget);
    if (towerTarget < 0 || index >= units->structureStatus.size()) return {};
    const structureRecord& record = units->structureStatus[index];
    if (record.bars) area = record.bars->bounds();
  } else {
    const bool trebuchet = type.rfind("goTrebuchet", 0) == 0;
    const std::string pickup = (trebuchet ? "trebuchet" : "lumber") + type.substr(type.size() - 1);
    for (const pickupRecord& record : units->lumberArray) {
      if (record.type == pickup && record.status == "up" && record.name)
        area = area.united(record.name->bounds());
    }
  }
  if (area.empty()) return {};
  return {area.x - kPictureBeside, area.y - kPictureBeside, area.w + 2 * kPictureBeside,
          area.h + 2 * kPictureBeside};
}

// The two castles with their bars, which a question leaves in sight where it can.
std::vector<Rect> castles(const game_mc_1& hub) {
  std::vector<Rect> areas;
  if (!hub.units) return areas;
  const std::vector<structureRecord>& records = hub.units->structureStatus;
  for (std::size_t i = 0; i < records.size() && i < 2; ++i) {
    Rect area{};
    if (records[i].name) area = area.united(records[i].name->bounds());
    if (records[i].bars) area = area.united(records[i].bars->bounds());
    if (!area.empty()) areas.push_back(area);
  }
  return areas;
}

}  // namespace

promptWindow::promptWindow(stage::Stage& stage, game_mc_1& hub) : Clip(stage), hub_(hub) {
  name = "promptWindow";
  library::dressPromptWindow(*this, *this);
  // The frame-1 set-up runs after the creator's code (the stage runs a new
  // clip's first-frame script then, before any press can reach it).
  script(1, [this] { frameOneSetUp(); });
}

void promptWindow::frameOneSetUp() {
  stop();
  if (type != "goLumber1" && type != "goLumber2") return;
  const int spot = type == "goLumber1" ? 1 : 2;
  confirm_btn->hook(Event::press, type, [this, spot] { goLumber(spot); });
  confirm_btn->hook(Event::press, "cancelThis", [this] { cancelThis(); });
  cancel_btn->hook(Event::press, "cancelThis", [this] { cancelThis(); });
  invisBg->hook(Event::press, "cancelThis", [this] { cancelThis(); });
}

void promptWindow::goLumber(int spot) {
  Worker* worker = hub_.units ? hub_.units->worker : nullptr;
  if (!worker) return;
  if (spot == 1) {
    worker->goLumber1();
  } else {
    worker->goLumber2();
  }
}

void promptWindow::pricedSetUp(const char* confirmName, const char* waitName,
                               const std::function<double()>& price,
                               const std::function<void()>& confirm) {
  lumberText->setText(library::plainNumber(price()));
  const auto wire = [this, confirmName, confirm] {
    confirm_btn->hook(Event::press, confirmName, confirm);
    confirm_btn->hook(Event::press, "cancelThis", [this] { cancelThis(); });
  };
  if (battleLumber(hub_) >= price()) {
    wire();
  } else {
    confirm_btn->gotoAndStop(kGreyedConfirm);
    // Every frame, running or paused, until the lumber reaches the price.
    confirm_btn->hook(Event::enterFrame, waitName, [this, waitName, price, wire] {
      if (battleLumber(hub_) < price()) return;
      confirm_btn->unhook(Event::enterFrame, waitName);
      confirm_btn->gotoAndStop(kLiveConfirm);
      wire();
    });
  }
  cancel_btn->hook(Event::press, "cancelThis", [this] { cancelThis(); });
  invisBg->hook(Event::press, "cancelThis", [this] { cancelThis(); });
}

void promptWindow::buildBlueTower1() {
  pricedSetUp(
      "blueTower1Confirmed", "waitingOnCost", [this] { return cost; },
      [this] { blueTower1Confirmed(); });
}

void promptWindow::buildTrebuchet1() {
  pricedSetUp(
      "treb1Confirmed", "waitingOnTreb1Cost",
      [this] { return hub_.units ? hub_.units->trebuchetCost : 0; }, [this] { treb1Confirmed(); });
}

void promptWindow::buildTrebuchet2() {
  pricedSetUp(
      "treb2Confirmed", "waitingOnTreb2Cost",
      [this] { return hub_.units ? hub_.units->trebuchetCost : 0; }, [this] { treb2Confirmed(); });
}

void promptWindow::blueTower1Confirmed() {
  Battlefield* units = hub_.units;
  if (!units || towerTarget < 0) return;
  const auto index = static_cast<std::size_t>(towerTarget);
  if (index >= units->structureStatus.size()) return;
  const structureRecord& record = units->structureStatus[index];
  if (record.status != "contested" || !record.name) return;
  if (units->lumberTextCounter < cost) return;  // the lumber no longer covers it
  record.name->buildTower();
}

void promptWindow::treb1Confirmed() { trebConfirmed(1); }
void promptWindow::treb2Confirmed() { trebConfirmed(2); }

void promptWindow::trebConfirmed(int spot) {
  Battlefield* units = hub_.units;
  Worker* worker = units ? units->worker : nullptr;
  if (!worker) return;
  // Nothing is paid for nothing: the lumber must still cover the price, and
  // the errand must set off towards a trebuchet that still lies broken.
  if (units->lumberTextCounter < units->trebuchetCost) return;
  if (!worker->errandCanStart() || !brokenTrebuchetAt(*units, spot)) return;
  units->lumberTextCounter -= units->trebuchetCost;
  units->lumberUpdater();
  if (spot == 1) {
    worker->goLumber1();
  } else {
    worker->goLumber2();
  }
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

void promptWindow::unhookBattleHandlers() {
  if (confirm_btn) {
    for (const char* wait : {"waitingOnCost", "waitingOnTreb1Cost", "waitingOnTreb2Cost"}) {
      confirm_btn->unhook(Event::enterFrame, wait);
    }
    for (const char* handler : {"blueTower1Confirmed", "treb1Confirmed", "treb2Confirmed",
                                "goLumber1", "goLumber2", "cancelThis"}) {
      confirm_btn->unhook(Event::press, handler);
    }
  }
  if (cancel_btn) cancel_btn->unhook(Event::press, "cancelThis");
  if (invisBg) invisBg->unhook(Event::press, "cancelThis");
}

void promptWindow::cancelThis() {
  // The window is held while it closes: its record may be its last hold.
  const stage::ClipPtr hold = self();
  hub_.playSound(Sound::buttonpress);
  unhookBattleHandlers();
  const auto row = static_cast<std::size_t>(activeNum);
  if (row < hub_.promptArray.size()) hub_.promptArray[row].status = "dead";
  hub_.removeChild(*this);
}

std::shared_ptr<promptWindow> openBattlePrompt(game_mc_1& hub, const std::string& type, double cost,
                                               double towerTarget) {
  auto window = hub.stage().make<promptWindow>(hub);
  window->x = 0;
  window->y = 0;
  hub.promptArray.push_back({window, type, "active", window});
  window->activeNum = static_cast<double>(hub.promptArray.size() - 1);
  window->type = type;
  const bool tower = type == "buildBlueTower1";
  const bool trebuchet = type == "goTrebuchet1" || type == "goTrebuchet2";
  if (tower) {
    window->cost = cost;
    window->towerTarget = towerTarget;
    window->gotoAndStop(kTowerFrame);
  } else if (trebuchet) {
    window->gotoAndStop(kTrebuchetFrame);
  }
  // A greyed confirm has no handler, yet a tap on it must not reach invisBg
  // beneath it and cancel: it takes the tap and does nothing.
  window->confirm_btn->blocksPresses = true;
  // The question never hides what it asks about.
  library::moveBattleQuestion(
      *window, library::battleQuestionPlace(askedAbout(hub, type, towerTarget), castles(hub)));
  hub.addChild(window);
  if (tower) {
    window->buildBlueTower1();
  } else if (type == "goTrebuchet1") {
    window->buildTrebuchet1();
  } else if (type == "goTrebuchet2") {
    window->buildTrebuchet2();
  }
  return window;
}

void closeActivePrompts(game_mc_1& hub) {
  for (std::size_t row = 0; row < hub.promptArray.size(); ++row) {
    const promptRecord record = hub.promptArray[row];
    if (record.status == "active" && record.window) record.window->cancelThis();
  }
}

}  // namespace varnholt
