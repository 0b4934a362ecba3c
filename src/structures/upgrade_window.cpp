/*
 * Sells the battle's upgrades and keeps the strength bar moving, with one table row per upgrade
 * kind driving shared loops for both pages. Opening a page copies levels and row numbers out of
 * upgradeArray, sets the items to them and hooks their taps. A tap goes through its step handler
 * to buyStep, which checks level and lumber, applies the effect, takes the payment and then
 * refreshes the page from the records. The records are the lasting state; the level and row fields
 * are working copies that must be found again after a change. Closing unhooks the taps first and
 * then returns to frame 1.
 */
#include "structures/upgrade_window.h"

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "library/percent_bar.h"
#include "stage/stage.h"
#include "structures/cost_display.h"
#include "structures/structure.h"
#include "troops/unit.h"

namespace varnholt {

using library::UpgradeKind;

namespace {

// The rows of upgradeArray, in the order that the victory reads them.
constexpr std::array<const char*, 8> kRowOrder{
    "archerDamage", "archerSpeed", "gathering",  "knightDamage",
    "knightSpeed",  "towerHealth", "unitHealth", "unitProduction",
};

// The speed steps set the attack speed modifier outright, level by level.
constexpr std::array<double, gameslider::kMaxLevel> kSpeedByLevel{3, 6, 9, 12, 18};

// The steady rises of a step, added to what stands on the controller.
constexpr double kGatheringStep = 0.2;
constexpr double kProductionStep = 0.15;
constexpr double kHealthStep = 0.2;
constexpr double kDamageStep = 0.2;

// On level 1 every castle-page step also strengthens the player's knights.
constexpr double kFirstLevelKnightSpeed = 1;
constexpr double kFirstLevelKnightDamage = 0.1;
constexpr double kFirstLevelKnightHealth = 0.1;

}  // namespace

// Ties a kind to its page, its item, its two working fields and its step through member pointers,
// so that the loops below need no case per kind. The handler text is the name a tap is hooked
// under, and unhooking has to use the same one.
struct gameslider::Kind {
  UpgradeKind kind;
  bool castlePage;
  stage::Clip* library::UpgradeWindowParts::*item;
  double gameslider::*level;
  double gameslider::*row;
  const char* handler;
  void (gameslider::*step)();
};

const std::array<gameslider::Kind, 8>& gameslider::kinds() {
  // In the order of UpgradeKind.
  static const std::array<Kind, 8> table{{
      {UpgradeKind::gathering, true, &UpgradeWindowParts::gathering, &gameslider::setGatherLevel,
       &gameslider::gatherInt, "increaseGathering", &gameslider::increaseGathering},
      {UpgradeKind::unitProduction, true, &UpgradeWindowParts::unitProduction,
       &gameslider::setUnitProductionLevel, &gameslider::unitProductionInt,
       "increaseUnitProduction", &gameslider::increaseUnitProduction},
      {UpgradeKind::towerHealth, true, &UpgradeWindowParts::towerHealth,
       &gameslider::setTowerHealthLevel, &gameslider::towerHealthInt, "increaseTowerHealth",
       &gameslider::increaseTowerHealth},
      {UpgradeKind::unitHealth, true, &UpgradeWindowParts::unitHealth,
       &gameslider::setUnitHealthLevel, &gameslider::unitHealthInt, "increaseUnitHealth",
       &gameslider::increaseUnitHealth},
      {UpgradeKind::knightSpeed, false, &UpgradeWindowParts::knightSpeed,
       &gameslider::setKnightSpeedLevel, &gameslider::knightSpeedInt, "increaseKnightSpeed",
       &gameslider::increaseKnightSpeed},
      {UpgradeKind::archerSpeed, false, &UpgradeWindowParts::archerSpeed,
       &gameslider::setArcherSpeedLevel, &gameslider::archerSpeedInt, "increaseArcherSpeed",
       &gameslider::increaseArcherSpeed},
      {UpgradeKind::knightDamage, false, &UpgradeWindowParts::knightDamage,
       &gameslider::setKnightDamageLevel, &gameslider::knightDamageInt, "increaseKnightDamage",
       &gameslider::increaseKnightDamage},
      {UpgradeKind::archerDamage, false, &UpgradeWindowParts::archerDamage,
       &gameslider::setArcherDamageLevel, &gameslider::archerDamageInt, "increaseArcherDamage",
       &gameslider::increaseArcherDamage},
  }};
  return table;
}

const gameslider::Kind& gameslider::kindOf(UpgradeKind kind) {
  // The enum value is the index here and in made_, so a table row out of enum order would hand
  // back another kind's fields without any error. A value past the table throws from at().
  return kinds().at(static_cast<std::size_t>(kind));
}

gameslider::gameslider(stage::Stage& stage, game_mc_1& hub) : Clip(stage), hub_(hub) {
  name = "gameslider";
  // The callback builds the item for a kind name and notes its raw pointer in made_, which
  // costDisplay later compares with what the window shows. A name that matches no kind yields a
  // null clip.
  library::dressUpgradeWindow(*this, *this, [this](const char* kindName) {
    for (const Kind& k : kinds()) {
      if (std::string(library::upgradeKindName(k.kind)) != kindName) continue;
      auto item = this->stage().make<CostDisplay>(hub_, k.kind);
      made_.at(static_cast<std::size_t>(k.kind)) = item.get();
      return stage::ClipPtr(item);
    }
    return stage::ClipPtr();
  });
  script(kClosed, [this] {
    // Until a page has been opened, frame 1's script does nothing, so the first set-up has to come
    // from a direct call to enterClosed.
    if (opened_) enterClosed();
  });
  script(kCastlePage, [this] {
    opened_ = true;
    // Nothing of the tower page stays in force.
    if (invisBg) invisBg->unhook(stage::Event::press, "closeIt2");
    // Finding comes before setting, because setKinds picks each item's frame from the level fields
    // that findKinds fills.
    findLevels();
    setLevels();
    if (invisBg) invisBg->hook(stage::Event::press, "closeIt", [this] { closeIt(); });
  });
  script(kTowerPage, [this] {
    opened_ = true;
    if (invisBg) invisBg->unhook(stage::Event::press, "closeIt");
    findMoreLevels();
    setMoreLevels();
    if (invisBg) invisBg->hook(stage::Event::press, "closeIt2", [this] { closeIt2(); });
  });
}

gameslider::~gameslider() {
  // The bar may already be gone, in which case lock() gives null and there is nothing to unhook.
  // The hooked lambda holds a bare this, so it must not run after the window.
  if (const stage::ClipPtr bar = ticking_.lock())
    bar->unhook(stage::Event::enterFrame, "sliderTicker");
}

Battlefield& gameslider::units() const { return *hub_.units; }

CostDisplay* gameslider::costDisplay(UpgradeKind kind) const {
  const Kind& k = kindOf(kind);
  CostDisplay* made = made_.at(static_cast<std::size_t>(kind));
  // The remembered pointer is only compared until it matches the window's own member, so an item
  // left over from an earlier visit to the page is never dereferenced.
  const stage::Clip* shown = this->*k.item;
  return shown && shown == made ? made : nullptr;
}

// --- Frame 1 and the strength bar ------------------------------------------------------

void gameslider::enterClosed() {
  if (currentFrame() != kClosed) {
    gotoAndStop(kClosed);  // whose script comes back here
    return;
  }
  stop();
  Battlefield& field = units();
  // The flag lives on the battlefield, so later closes skip this block and the bought levels
  // survive them.
  if (field.upgradeLoader == 0) {
    field.upgradeLoader = 1;
    upgradeArray.clear();
    for (const char* row : kRowOrder) upgradeArray.push_back(upgradeRecord{row, "unlocked", 0});
  }
  updateSlider();
  sliderCounter = 0;
  slider->hook(stage::Event::enterFrame, "sliderTicker", [this] { sliderTicker(); });
  ticking_ = slider->self();
}

void gameslider::sliderTicker() {
  // Fading comes before the running check, so an open page follows the lumber even while the game
  // is not running.
  if (currentFrame() != kClosed) showWhatLumberPays();
  if (hub_.gameStatus != GameStatus::running) return;
  ++sliderCounter;
  if (sliderCounter >= kSliderInterval) updateSlider();
}

void gameslider::updateSlider() {
  // The blue side's share: half the blue score against the red one, so that
  // equal scores stand in the middle and twice the red score fills the bar.
  const Battlefield& field = units();
  library::showPercent(*slider, field.blueUnitAmount / 2, field.redUnitAmount);
  sliderCounter = 0;
}

// --- Opening and closing ----------------------------------------------------------------

void gameslider::openCastlePage() {
  gotoAndStop(kCastlePage);
  if (Clip* holder = parent()) holder->addChild(self());
}

void gameslider::openTowerPage() {
  gotoAndStop(kTowerPage);
  if (Clip* holder = parent()) holder->addChild(self());
}

void gameslider::closeIt() {
  // The taps come off while the page is still up: unhookKinds reaches items through costDisplay,
  // which returns only those being shown.
  if (invisBg) invisBg->unhook(stage::Event::press, "closeIt");
  removeListeners();
  gotoAndStop(kClosed);
}

void gameslider::closeIt2() {
  if (invisBg) invisBg->unhook(stage::Event::press, "closeIt2");
  removeMoreListeners();
  gotoAndStop(kClosed);
}

// --- The pages ----------------------------------------------------------------------------

void gameslider::findKinds(bool castlePage) {
  for (std::size_t row = 0; row < upgradeArray.size(); ++row) {
    for (const Kind& k : kinds()) {
      // Rows are matched by name, since the two orders differ: towerHealth is entry 2 of the kinds
      // table but row 5 of upgradeArray. The row is kept so that applyEffect can write back to the
      // right record.
      if (k.castlePage != castlePage || upgradeArray[row].name != library::upgradeKindName(k.kind))
        continue;
      this->*k.level = upgradeArray[row].level;
      this->*k.row = static_cast<double>(row);
    }
  }
}

void gameslider::setKinds(bool castlePage) {
  for (const Kind& k : kinds()) {
    if (k.castlePage != castlePage) continue;
    CostDisplay* item = costDisplay(k.kind);
    if (!item) continue;
    // Level 0 shows frame 1 and a bought-out level 5 shows frame 6.
    item->gotoAndStop(1 + static_cast<int>(this->*k.level));
    item->showLumber(units().lumberTextCounter);
    const auto step = k.step;
    item->hook(stage::Event::press, k.handler, [this, step] { (this->*step)(); });
  }
}

void gameslider::unhookKinds(bool castlePage) {
  for (const Kind& k : kinds()) {
    if (k.castlePage != castlePage) continue;
    if (CostDisplay* item = costDisplay(k.kind)) item->unhook(stage::Event::press, k.handler);
  }
}

void gameslider::showWhatLumberPays() {
  const double lumber = units().lumberTextCounter;
  for (const Kind& k : kinds()) {
    if (CostDisplay* item = costDisplay(k.kind)) item->showLumber(lumber);
  }
}

void gameslider::findLevels() { findKinds(true); }
void gameslider::setLevels() { setKinds(true); }
void gameslider::removeListeners() { unhookKinds(true); }
void gameslider::findMoreLevels() { findKinds(false); }
void gameslider::setMoreLevels() { setKinds(false); }
void gameslider::removeMoreListeners() { unhookKinds(false); }

void gameslider::refindLevels() {
  // currentLevel counts from 0, so this is level 1. The bonus is paid on each call, so call this
  // only after a purchase. A unit health step there adds 0.2 + 0.1 = 0.3 to knightHealth in all.
  if (hub_.currentLevel == 0) {
    SideModifiers& player = units().player;
    player.knightAttackSpeed += kFirstLevelKnightSpeed;
    player.knightDamage += kFirstLevelKnightDamage;
    player.knightHealth += kFirstLevelKnightHealth;
  }
  hub_.playSound(Sound::sliderClick);
  removeListeners();
  findLevels();
  setLevels();
}

void gameslider::refindMoreLevels() {
  hub_.playSound(Sound::sliderClick);
  removeMoreListeners();
  findMoreLevels();
  setMoreLevels();
}

// --- The steps ------------------------------------------------------------------------------

void gameslider::increaseGathering() { buyStep(UpgradeKind::gathering); }
void gameslider::increaseUnitProduction() { buyStep(UpgradeKind::unitProduction); }
void gameslider::increaseTowerHealth() { buyStep(UpgradeKind::towerHealth); }
void gameslider::increaseUnitHealth() { buyStep(UpgradeKind::unitHealth); }
void gameslider::increaseKnightSpeed() { buyStep(UpgradeKind::knightSpeed); }
void gameslider::increaseArcherSpeed() { buyStep(UpgradeKind::archerSpeed); }
void gameslider::increaseKnightDamage() { buyStep(UpgradeKind::knightDamage); }
void gameslider::increaseArcherDamage() { buyStep(UpgradeKind::archerDamage); }

void gameslider::buyStep(UpgradeKind kind) {
  const Kind& k = kindOf(kind);
  const double level = this->*k.level;
  if (level >= kMaxLevel) return;
  CostDisplay* item = costDisplay(kind);
  if (!item) return;
  Battlefield& field = units();
  // Taken before the refresh below, which moves the item on to its next frame.
  const double price = item->cost;
  // Exactly enough lumber buys the step. The negated form also refuses when either number is NaN.
  if (!(field.lumberTextCounter >= price)) return;
  applyEffect(kind, level + 1);
  // Payment precedes the refresh, which hands the remaining lumber to the items: 10 lumber less a
  // price of 8 leaves them judged against 2.
  field.lumberTextCounter -= price;
  field.lumberUpdater();
  if (k.castlePage) {
    refindLevels();
  } else {
    refindMoreLevels();
  }
}

// The step's change on the controller, then the new level in its record.
void gameslider::applyEffect(UpgradeKind kind, double newLevel) {
  Battlefield& field = units();
  SideModifiers& player = field.player;
  const auto writeLevel = [this, kind, newLevel] {
    // Only the record changes here; the level field keeps the old value until the refresh finds it
    // again.
    upgradeArray.at(static_cast<std::size_t>(this->*kindOf(kind).row)).level = newLevel;
  };
  const auto speed = [newLevel] {
    // The table holds totals, so going from level 1 to 2 turns 3 into 6, not 9. The level cap in
    // buyStep keeps the index within 0 to 4.
    return kSpeedByLevel.at(static_cast<std::size_t>(newLevel) - 1);
  };
  switch (kind) {
    case UpgradeKind::gathering:
      field.lumberMultiplier += kGatheringStep;
      writeLevel();
      break;
    case UpgradeKind::unitProduction:
      player.towerProduction += kProductionStep;
      writeLevel();
      break;
    case UpgradeKind::towerHealth:
      player.towerHealth += kHealthStep;
      // The blue castle and the completed blue towers take the rise at once.
      for (std::size_t i = 0; i < field.structureStatus.size(); ++i) {
        structureRecord& record = field.structureStatus[i];
        // A record may hold no structure, hence the pointer test beside the status.
        if (record.status == "blue" && record.name) record.name->statUpdater();
      }
      writeLevel();
      break;
    // Archers also multiply their base health by knightHealth when they spawn, so this step
    // strengthens later archers as well as knights.
    case UpgradeKind::unitHealth:
      // Of the units, only the worker is raised; knights and archers keep the
      // health they spawned with.
      player.knightHealth += kHealthStep;
      writeLevel();
      if (!field.blueUnits.empty() && field.blueUnits[0].status != "dead") workerTopUp();
      break;
    case UpgradeKind::knightSpeed:
      player.knightAttackSpeed = speed();
      writeLevel();
      break;
    case UpgradeKind::archerSpeed:
      // Archers subtract this from their wait between shots on each running battle frame, so those
      // already fighting speed up at once; level 5 takes 18 off the wait.
      player.archerAttackSpeed = speed();
      writeLevel();
      break;
    case UpgradeKind::knightDamage:
      player.knightDamage += kDamageStep;
      writeLevel();
      break;
    case UpgradeKind::archerDamage:
      // Archers read this at each shot, so a step adds a fifth of the base shot damage from the
      // next arrow on.
      player.archerDamage += kDamageStep;
      writeLevel();
      // A dead worker's top-up changes nothing, so it is not asked whether it lives.
      workerTopUp();
      break;
  }
}

void gameslider::workerTopUp() {
  Battlefield& field = units();
  // Entry 0 of the blue units is the worker. Both tests are needed here because the archer damage
  // step calls without checking the list first.
  if (field.blueUnits.empty() || !field.blueUnits[0].name) return;
  field.blueUnits[0].name->statUpdater();
}

}  // namespace varnholt
