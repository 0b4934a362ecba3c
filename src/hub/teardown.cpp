// The battle's tear-down `cleanUp`: every handler that the
// battle hooked is unhooked by name, what would still move is stopped, the
// battle's clips are emptied and taken off the hub, and its lists start anew.
#include <memory>
#include <string>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "hub/prompt_window.h"
#include "stage/stage.h"
#include "structures/projectiles.h"
#include "structures/structure.h"
#include "structures/tower_holder.h"
#include "structures/trebuchet.h"
#include "structures/upgrade_window.h"
#include "troops/body.h"
#include "troops/unit.h"
#include "troops/worker.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::Event;

constexpr int kDeathPictureEnd = 60;
constexpr int kFrameRate = 24;

// Removes the clip's children one at a time, always the first.
void empty(Clip& clip) {
  while (clip.numChildren() > 0) clip.removeChildAt(0);
}

void unhookAll(Clip* clip, Event event, std::initializer_list<const char*> handlers) {
  if (!clip) return;
  for (const char* handler : handlers) clip->unhook(event, handler);
}

// Table A: a structure's per-frame handlers and taps, by record.
void unhookStructure(const structureRecord& record) {
  Clip* listener = record.bars ? record.bars->listener : nullptr;
  if (record.type == "tower") {
    unhookAll(listener, Event::enterFrame,
              {"findBlueUnits", "findRedUnits", "attackBlueUnits", "attackRedUnits",
               "spawnBlueArcher", "spawnRedArcher", "buildingTower", "buildingRedTower"});
    unhookAll(listener, Event::press, {"openTowerPrompt", "buildBlueTowerPrompt"});
  } else if (record.type == "castle" && record.status == "blue") {
    unhookAll(listener, Event::enterFrame, {"spawnBlueKnight", "findRedUnits", "attackRedUnits"});
    unhookAll(listener, Event::press, {"openCastlePrompt"});
  } else if (record.type == "castle" && record.status == "red") {
    unhookAll(record.name ? record.name->hitBox : nullptr, Event::enterFrame, {"spawnRedKnight"});
    unhookAll(listener, Event::enterFrame, {"findBlueUnits", "attackBlueUnits"});
  }
}

const char* pickupTap(const std::string& type) {
  if (type == "lumber1") return "confirmLumber1";
  if (type == "lumber2") return "confirmLumber2";
  if (type == "trebuchet1") return "confirmTrebuchet1";
  if (type == "trebuchet2") return "confirmTrebuchet2";
  return "";
}

// Steps 10 to 13 for one side's list, from `first` on.
void cleanUnits(std::vector<unitRecord>& records, std::size_t first) {
  for (std::size_t i = first; i < records.size(); ++i) {
    const std::shared_ptr<Unit> unit = records[i].name;
    if (!unit || records[i].status == "dead") continue;
    unhookAll(unit->movement, Event::enterFrame, {"checkAttack", "battle"});
    unit->cleanUp();
  }
  for (std::size_t i = first; i < records.size(); ++i) {
    if (records[i].name) empty(*records[i].name);
  }
}

// Step 17 and 18: the flight stops, and the end clip never hands the
// projectile back to its shooter.
void stopProjectile(Projectile& projectile) {
  if (projectile.arrow_mc) projectile.arrow_mc->unhook(Event::enterFrame, "guideArrow");
  if (projectile.endClip) projectile.endClip->stop();
}

}  // namespace

void game_mc_1::cleanUp() {
  // 1, 2
  mainPersister->unhook(Event::focusLost, "movieLostFocus");
  playSound(Sound::buttonpress);

  // The level frame's children, held until the end of the tear-down: they
  // leave the hub on the way, and their members go null with it.
  const stage::ClipPtr holdUnits = units ? units->self() : nullptr;
  const stage::ClipPtr holdBackground = background ? background->self() : nullptr;
  const stage::ClipPtr holdTowers = towerHolder ? towerHolder->self() : nullptr;
  const stage::ClipPtr holdPause = testPause ? testPause->self() : nullptr;
  Battlefield* field = units;
  Clip* backdrop = background;
  TowerHolder* towers = towerHolder;
  Clip* pause = testPause;

  if (field) {
    // 3
    for (const structureRecord& record : field->structureStatus) unhookStructure(record);
    // 4
    unhookAll(field->persister, Event::enterFrame, {"lumberWait", "compAI"});
    // 5
    for (const pickupRecord& record : field->lumberArray) {
      if (record.name) unhookAll(record.name->listener, Event::press, {pickupTap(record.type)});
    }
  }
  // 6
  if (!sliderArray.empty()) {
    gameslider& window = *sliderArray.front().name;
    if (window.currentFrame() == gameslider::kCastlePage) {
      window.closeIt();
    } else if (window.currentFrame() == gameslider::kTowerPage) {
      window.closeIt2();
    }
  }
  if (field && !field->blueUnits.empty()) {
    unitRecord& record = field->blueUnits.front();
    // 7
    if (Worker* worker = field->worker) {
      unhookAll(
          worker->persister, Event::enterFrame,
          {"checkAttack", "checkForLumber", "lumberMovement", "gatherLumber", "buildingTrebuchet"});
      // 8
      if (record.status != "dead") worker->cleanUp();
    }
    // 9
    if (record.name) empty(*record.name);
  }
  if (field) {
    // 10, 11
    cleanUnits(field->redUnits, 0);
    // 12, 13
    cleanUnits(field->blueUnits, 1);
    // 14, 15: a picture still playing leaves the controller at once.
    for (const stage::ClipPtr& picture : field->deathArray) {
      if (picture->currentFrame() != kDeathPictureEnd) picture->gotoAndStop(kDeathPictureEnd);
    }
    for (const stage::ClipPtr& picture : field->deathArray) empty(*picture);
  }
  // 16: open prompt windows lose their handlers without a click; every row's
  // clip is emptied, the notice's too. Emptied windows leave the hub as well.
  for (const promptRecord& record : promptArray) {
    if (record.window) {
      record.window->unhookBattleHandlers();
      empty(*record.window);
      removeChild(*record.window);
    } else if (record.name) {
      empty(*record.name);
    }
  }
  if (field) {
    // 17, 18
    for (const auto& arrow : field->arrowsArray) stopProjectile(*arrow);
    for (const auto& ball : field->trebAmmo) stopProjectile(*ball);
    // 19: a built trebuchet stops; one whose throw has played leaves now.
    for (std::size_t i = 0; i < field->lumberArray.size(); ++i) {
      const pickupRecord record = field->lumberArray[i];
      if (record.type != "trebuchet1" && record.type != "trebuchet2") continue;
      Trebuchet* trebuchet = record.name ? record.name->trebuchet() : nullptr;
      if (trebuchet && trebuchet->currentFrame() == Trebuchet::kRepaired) {
        trebuchet->stopForTearDown();
      }
    }
    // 20: the pickups, emptied, leave the hub too.
    for (const pickupRecord& record : field->lumberArray) {
      if (!record.name) continue;
      empty(*record.name);
      if (Clip* holder = record.name->parent()) holder->removeChild(*record.name);
    }
    // 21: the structures; their bars, emptied, leave the hub too.
    for (const structureRecord& record : field->structureStatus) {
      if (record.name) {
        empty(*record.name);
        if (record.type == "tower" && towers) towers->removeChild(*record.name);
      }
      if (record.bars) {
        empty(*record.bars);
        if (Clip* holder = record.bars->parent()) holder->removeChild(*record.bars);
      }
    }
  }
  // 22: the strength bar's tick goes with the window.
  for (const clipEntry<gameslider>& entry : sliderArray) {
    gameslider& window = *entry.name;
    const stage::ClipPtr bar = window.slider ? window.slider->self() : nullptr;
    empty(window);
    if (bar) bar->unhook(Event::enterFrame, "sliderTicker");
    removeChild(window);
  }
  // 23
  if (field) {
    for (const stage::ClipPtr& picture : field->backgroundArray) empty(*picture);
  }
  // 24
  for (const clipEntry<lumberCountText>& entry : lumberCountTextArray) {
    empty(*entry.name);
    removeChild(*entry.name);
  }
  // 25
  if (pause) {
    pause->unhook(Event::press, "menuPopup4");
    removeChild(*pause);
  }
  // 26
  for (Clip* clip : {static_cast<Clip*>(field), backdrop, static_cast<Clip*>(towers)}) {
    if (!clip) continue;
    empty(*clip);
    removeChild(*clip);
  }
  // 27, 28, 29
  if (!level4RouteArray.empty()) removeBeginLevel4();
  if (!popupArray4.empty()) cleanPopup4();
  if (!victoryArray4.empty()) victoryPopupRemove();
  // 30
  if (field) {
    field->blueUnits = {};
    field->deathArray = {};
    field->lumberArray = {};
    field->structureStatus = {};
    field->redUnits = {};
    field->backgroundArray = {};
    field->arrowsArray = {};
    field->trebAmmo = {};
    field->upArray = {};
  }
  promptArray = {};
  lumberCountTextArray = {};
  sliderArray = {};
  // 31 to 35
  platform_.device.setFrameRate(kFrameRate);
  level4Catcher = {};
  currentAchievementDisplay = 0;
  if (battleSounds != 0) platform_.audio.stop(battleSounds);
  menuSounds = 0;
}

}  // namespace varnholt
