#include "structures/tower.h"

#include <cmath>

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "hub/prompt_window.h"
#include "levels/boxes.h"
#include "library/battle_pictures.h"
#include "library/percent_bar.h"
#include "stage/stage.h"
#include "structures/upgrade_window.h"
#include "troops/body.h"
#include "troops/unit.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::Event;

constexpr double kShotInterval = 33;  // less the Archer AttackSpeed modifier
constexpr double kShotDamage = 15;    // times the Archer Damage modifier
constexpr double kArrowFromBody = 10;
constexpr double kArrowToBody = 35;
constexpr double kStrength = 5;  // what a standing tower counts in its owner's score
constexpr int kShopRepairCost = 3;

constexpr const char* kRebuildTap = "buildBlueTowerPrompt";
constexpr const char* kTowerPageTap = "openTowerPrompt";

stage::ClipPtr still(stage::Stage& stage, const library::PictureCell& cell) {
  auto clip = stage.make<Clip>();
  clip->art(1, 1, stage::Art{cell.picture, cell.cell, library::kTowerAnchor});
  return clip;
}

stage::ClipPtr boxClip(stage::Stage& stage, const Rect& area, const char* name) {
  auto clip = stage.make<Clip>();
  clip->x = area.x;
  clip->y = area.y;
  clip->box = Rect{0, 0, area.w, area.h};
  clip->name = name;
  return clip;
}

// The tower going up, drawn in its builder's colour: a stage for each
// quarter of the work, for each reach of its scaffolding in turn.
stage::ClipPtr workStages(stage::Stage& stage, library::Side side) {
  auto clip = stage.make<Clip>();
  constexpr int kStages = library::kTowerBuildStages;
  clip->setFrameCount(kStages * library::kScaffoldReaches);
  for (int reach = 0; reach < library::kScaffoldReaches; ++reach) {
    for (int s = 1; s <= kStages; ++s) {
      const library::PictureCell cell = library::towerBuildingCell(side, s, reach);
      const int frame = reach * kStages + s;
      clip->art(frame, frame, stage::Art{cell.picture, cell.cell, library::kTowerAnchor});
    }
  }
  clip->stop();
  return clip;
}

}  // namespace

// `buildIcons`: frame 1 no work, 2 the player's construction, 3 the red one.
class TowerWork : public Clip {
 public:
  explicit TowerWork(stage::Stage& stage) : Clip(stage) {
    name = "buildIcons";
    setFrameCount(3);
    place<Clip>(blueStages, Tower::kPlayerWork, Tower::kPlayerWork,
                [&stage] { return workStages(stage, library::Side::blue); });
    place<Clip>(redStages, Tower::kRedWork, Tower::kRedWork,
                [&stage] { return workStages(stage, library::Side::red); });
    stop();
  }

  void showProgress(int percent) {
    const int stage = reach * library::kTowerBuildStages + library::buildStageAt(percent);
    if (blueStages) blueStages->gotoAndStop(stage);
    if (redStages) redStages->gotoAndStop(stage);
  }

  int reach = 0;  // how much taller than the tower its scaffolding stands

  Clip* blueStages = nullptr;
  Clip* redStages = nullptr;
};

Tower::Tower(stage::Stage& stage, Battlefield& units) : Defender(stage, units) {
  name = "tower";
  setFrameCount(3);
  const library::PictureCell red = library::towerCell(library::Side::red);
  const library::PictureCell blue = library::towerCell(library::Side::blue);
  art(kRedFrame, kRedFrame, stage::Art{red.picture, red.cell, library::kTowerAnchor});
  art(kBlueFrame, kBlueFrame, stage::Art{blue.picture, blue.cell, library::kTowerAnchor});
  place<Clip>(ruinLook_, kRuinFrame, kRuinFrame,
              [&stage] { return still(stage, library::ruinCell()); });
  place<Clip>(hitBox, 1, 3, [&stage] { return boxClip(stage, levels::boxes::kTower, "hitBox"); });
  place<Clip>(rangeBox, 1, 3,
              [&stage] { return boxClip(stage, levels::boxes::kTowerRange, "rangeBox"); });
  place<Clip>(buildIcons, 1, 3, [this, &stage] {
    auto icons = stage.make<TowerWork>();
    work_ = icons.get();
    return icons;
  });
  stop();
}

structureRecord& Tower::record() const {
  return units().structureStatus.at(static_cast<std::size_t>(towerIdNumber));
}

StructureBars& Tower::bars() const { return *record().bars; }

void Tower::loadFunc() {
  Battlefield& field = units();
  for (std::size_t i = 0; i < field.structureStatus.size(); ++i) {
    if (field.structureStatus[i].name.get() == this) towerIdNumber = static_cast<int>(i);
  }
  attacking = 0;
  battleCounter = 0;
  const std::vector<shopRecord>& shop = field.hub().shopArray;
  const double repairCost = shop.size() > kShopRepairCost ? shop[kShopRepairCost].modifier : 1;
  towerCost = std::floor(kBasePrice * costMult * repairCost);
  buildCount = kBuildFrames;
  makeTower();
}

void Tower::makeTower() {
  Battlefield& field = units();
  StructureBars& bar = bars();
  Clip& listener = *bar.listener;
  const std::string& status = record().status;
  if (status == "contested") {
    owner = "none";
    listener.hook(Event::press, kRebuildTap, [this] { buildBlueTowerPrompt(); });
    bar.gotoAndStop(kBarsRuin);
    gotoAndStop(kRuinFrame);
    health = 0;
    maxHealth = 0;
    bar.buildBar->gotoAndStop(1);
    bar.healthBar->gotoAndStop(1);
    return;
  }
  const bool red = status == "red";
  const levels::Side side = red ? levels::Side::red : levels::Side::blue;
  owner = red ? "red" : "blue";
  // A standing tower offers no rebuild, even when a late hit on its ruin
  // hooked the tap again while it was being built.
  listener.unhook(Event::press, kRebuildTap);
  if (red) {
    record().claim = 1;
    startDefence(listener, levels::Side::blue);
    listener.hook(Event::enterFrame, "spawnRedArcher", [this] { spawnRedArcher(); });
  } else {
    listener.hook(Event::press, kTowerPageTap, [this] { openTowerPrompt(); });
    startDefence(listener, levels::Side::red);
    listener.hook(Event::enterFrame, "spawnBlueArcher", [this] { spawnBlueArcher(); });
  }
  bar.gotoAndStop(red ? kBarsRed : kBarsBlue);
  gotoAndStop(red ? kRedFrame : kBlueFrame);
  field.unitAmount(side) += kStrength;
  const double modifier = field.modifiers(side).towerHealth;
  health = kStartHealth * modifier;
  maxHealth = health;
  lastUpdatedHealthModifier = modifier;
  bar.healthBar->gotoAndStop(library::kPercentBarFrames);
}

// A ruin's bar is left alone.
void Tower::healthUpdater() {
  if (owner == "none") return;
  library::showPercent(*bars().healthBar, health, maxHealth);
}

void Tower::statUpdater() {
  if (owner == "none") return;
  const levels::Side side = owner == "red" ? levels::Side::red : levels::Side::blue;
  const double modifier = units().modifiers(side).towerHealth;
  if (!(modifier > lastUpdatedHealthModifier)) return;
  const double rise = (modifier - lastUpdatedHealthModifier) * kHealthPerModifier;
  health += rise;
  maxHealth += rise;
  lastUpdatedHealthModifier = modifier;
  healthUpdater();
}

// A new window for every tap; one that is open is not looked for.
void Tower::buildBlueTowerPrompt() {
  openBattlePrompt(units().hub(), "buildBlueTower1", towerCost, towerIdNumber);
}

void Tower::openTowerPrompt() {
  game_mc_1& hub = units().hub();
  if (hub.sliderArray.empty()) return;
  hub.sliderArray[0].name->openTowerPage();
}

bool Tower::idleRuin() const { return record().status == "contested" && !constructing_; }

// The prompt's confirm button waits for the lumber, so none is tested here;
// the construction sound plays whatever the sound switch says.
void Tower::buildTower() {
  if (!idleRuin()) return;
  Battlefield& field = units();
  constructing_ = true;
  bars().listener->unhook(Event::press, kRebuildTap);
  field.lumberTextCounter -= towerCost;
  setWork(kPlayerWork);
  field.lumberUpdater();
  bars().listener->hook(Event::enterFrame, "buildingTower", [this] { buildingTower(); });
  field.hub().platform().audio.play(Sound::buildingSnd);
}

// The red side builds for nothing and in silence; a rebuild prompt open on
// the site stays open and its confirm is refused.
void Tower::buildRedTower() {
  if (constructing_) return;
  constructing_ = true;
  bars().listener->unhook(Event::press, kRebuildTap);
  setWork(kRedWork);
  bars().listener->hook(Event::enterFrame, "buildingRedTower", [this] { buildingRedTower(); });
}

void Tower::buildingTower() {
  if (!countConstruction(buildingTowerCounter)) return;
  finishConstruction("buildingTower", buildingTowerCounter, "blue");
}

void Tower::buildingRedTower() {
  if (!countConstruction(buildingRedTowerCounter)) return;
  finishConstruction("buildingRedTower", buildingRedTowerCounter, "red");
}

// Whether the construction has reached its last frame; before that the
// build bar shows the share done.
bool Tower::countConstruction(double& counter) {
  if (units().hub().gameStatus != GameStatus::running) return false;
  counter += 1;
  if (counter >= buildCount) return true;
  library::showPercent(*bars().buildBar, counter, buildCount);
  if (work_) work_->showProgress(library::percentFrame(counter, buildCount));
  return false;
}

void Tower::finishConstruction(const char* handler, double& counter, const char* status) {
  bars().listener->unhook(Event::enterFrame, handler);
  setWork(kNoWork);
  constructing_ = false;
  record().status = status;
  makeTower();
  counter = 0;
}

void Tower::spawnBlueArcher() { spawnArcher(levels::Side::blue, spawnBlueArcherCounter); }
void Tower::spawnRedArcher() { spawnArcher(levels::Side::red, spawnRedArcherCounter); }

// The Tower Production modifier is read anew every frame.
void Tower::spawnArcher(levels::Side side, double& counter) {
  Battlefield& field = units();
  if (field.hub().gameStatus != GameStatus::running || health <= 0) return;
  counter += 1;
  const double production = field.modifiers(side).towerProduction;
  const double every = side == levels::Side::blue ? spawnBlueArcherNumber : spawnRedArcherNumber;
  library::showPercent(*bars().buildBar, production * counter, every);
  if (production * counter >= every) {
    newArcher(side);  // the spawn counts the archer in the strength score
    counter = 0;
  }
}

void Tower::newArcher(levels::Side side) {
  Battlefield& field = units();
  if (field.hub().gameStatus != GameStatus::running) return;
  const structureRecord& site = record();
  const levels::Route* route = side == levels::Side::blue ? site.blueRoute : site.redRoute;
  if (!route) return;
  spawnUnit(field, makeArcher(field, *route), "archer");
}

// A construction under way on the site goes on.
void Tower::destroyTower() {
  Battlefield& field = units();
  Clip& listener = *bars().listener;
  spawnBlueArcherCounter = 0;
  spawnRedArcherCounter = 0;
  if (owner == "red") {
    field.redUnitAmount -= kStrength;
  } else if (owner == "blue") {
    field.blueUnitAmount -= kStrength;
    game_mc_1& hub = field.hub();
    if (!hub.sliderArray.empty()) {
      gameslider& window = *hub.sliderArray[0].name;
      if (window.currentFrame() == gameslider::kTowerPage) {
        window.closeIt2();
        window.gotoAndStop(gameslider::kClosed);
      }
    }
    listener.unhook(Event::press, kTowerPageTap);
  }
  listener.unhook(Event::press, kRebuildTap);
  stopDefence(listener);
  listener.unhook(Event::enterFrame, "spawnRedArcher");
  listener.unhook(Event::enterFrame, "spawnBlueArcher");
  attacking = 0;
  battleCounter = 0;
  makeTower();
}

// The build gauge's foot stands this far under the top of the health bar
// (which keeps its place while hidden on a ruin).
constexpr double kGaugeFootUnderHealth = 11.5;

void Tower::setWork(int work) {
  if (work_ && work != kNoWork) {
    // The scaffolding rises to just under the site's build bar.
    const Point anchor = toRoot(library::kTowerAnchor);
    const Point foot = bars().healthBar->toRoot({0, kGaugeFootUnderHealth});
    work_->reach = library::scaffoldReachFor(anchor.y - foot.y);
  }
  buildIcons->gotoAndStop(work);
  if (work_ && work != kNoWork) work_->showProgress(0);
  if (ruinLook_) ruinLook_->visible = work == kNoWork;
}

Defender::Weapon Tower::weapon() const { return {kShotInterval, kShotDamage}; }

Point Tower::arrowStart() const { return {hitBox->x + kArrowFromBody, hitBox->y + kArrowFromBody}; }

// At the middle of the target's body.
Point Tower::arrowEnd(const Unit& victim) const {
  return {victim.movement->x - x + kArrowToBody, victim.movement->y - y + kArrowToBody};
}

}  // namespace varnholt
