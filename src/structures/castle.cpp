#include "structures/castle.h"

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "levels/boxes.h"
#include "library/battle_pictures.h"
#include "library/percent_bar.h"
#include "stage/stage.h"
#include "structures/upgrade_window.h"
#include "troops/body.h"
#include "troops/unit.h"

namespace varnholt {
namespace {

using stage::Event;

constexpr double kShotInterval = 28;  // less the Archer AttackSpeed modifier
constexpr double kShotDamage = 30;    // times the Archer Damage modifier

// A box clip standing on its box's top left corner.
stage::ClipPtr boxClip(stage::Stage& stage, const Rect& area, const char* name) {
  auto clip = stage.make<stage::Clip>();
  clip->x = area.x;
  clip->y = area.y;
  clip->box = Rect{0, 0, area.w, area.h};
  clip->name = name;
  return clip;
}

}  // namespace

Castle::Castle(stage::Stage& stage, Battlefield& units, levels::Side side)
    : Defender(stage, units), side_(side) {
  const bool blue = side == levels::Side::blue;
  name = blue ? "blueCastle" : "redCastle";
  const library::PictureCell look =
      library::castleCell(blue ? library::Side::blue : library::Side::red);
  art(1, 1, stage::Art{look.picture, look.cell, library::kCastleAnchor});
  place<stage::Clip>(hitBox, 1, 1,
                     [&stage] { return boxClip(stage, levels::boxes::kCastle, "hitBox"); });
  place<stage::Clip>(rangeBox, 1, 1,
                     [&stage] { return boxClip(stage, levels::boxes::kCastleRange, "rangeBox"); });
  stop();
}

StructureBars& Castle::bars() const {
  return *units().structureStatus.at(static_cast<std::size_t>(castleIdNumber)).bars;
}

const char* Castle::spawnName() const {
  return side_ == levels::Side::blue ? "spawnBlueKnight" : "spawnRedKnight";
}

// The blue castle counts on its bars' listener with its defence; the red one
// counts on its own hitBox.
stage::Clip& Castle::spawnHolder() const {
  return side_ == levels::Side::blue ? *bars().listener : *hitBox;
}

void Castle::loadFunc() {
  Battlefield& field = units();
  const double modifier = field.modifiers(side_).towerHealth;
  health = kStartHealth * modifier;
  maxHealth = health;
  lastUpdatedHealthModifier = modifier;
  for (std::size_t i = 0; i < field.structureStatus.size(); ++i) {
    if (field.structureStatus[i].name.get() == this) castleIdNumber = static_cast<int>(i);
  }
  stage::Clip& listener = *bars().listener;
  if (side_ == levels::Side::blue) {
    listener.hook(Event::press, "openCastlePrompt", [this] { openCastlePrompt(); });
    listener.hook(Event::enterFrame, spawnName(), [this] { spawnKnight(); });
    healthUpdater();
    startDefence(listener, levels::Side::red);
  } else {
    healthUpdater();
    hitBox->hook(Event::enterFrame, spawnName(), [this] { spawnKnight(); });
    startDefence(listener, levels::Side::blue);
  }
}

void Castle::healthUpdater() { library::showPercent(*bars().healthBar, health, maxHealth); }

// Damage taken stays taken: only the rise is added.
void Castle::statUpdater() {
  const double modifier = units().modifiers(side_).towerHealth;
  if (!(modifier > lastUpdatedHealthModifier)) return;
  const double rise = (modifier - lastUpdatedHealthModifier) * kHealthPerModifier;
  health += rise;
  maxHealth += rise;
  healthUpdater();
  lastUpdatedHealthModifier = modifier;
}

// The Tower Production modifier is read anew every frame, so a raise
// shortens the wait under way.
void Castle::spawnKnight() {
  Battlefield& field = units();
  if (field.hub().gameStatus != GameStatus::running) return;
  if (health <= 0) {
    spawnHolder().unhook(Event::enterFrame, spawnName());
    return;
  }
  spawnKnightCounter += 1;
  const double production = field.modifiers(side_).towerProduction;
  library::showPercent(*bars().buildBar, production * spawnKnightCounter, spawnKnightNumber);
  if (production * spawnKnightCounter >= spawnKnightNumber) {
    newKnight();  // the spawn counts the knight in the strength score
    spawnKnightCounter = 0;
  }
}

void Castle::newKnight() {
  Battlefield& field = units();
  if (field.hub().gameStatus != GameStatus::running) return;
  const levels::Route* route =
      side_ == levels::Side::blue ? field.blueKnightChild : field.redKnightChild;
  if (!route) return;
  spawnUnit(field, makeKnight(field, *route), "knight");
}

// Whatever the battle's state.
void Castle::openCastlePrompt() {
  game_mc_1& hub = units().hub();
  if (hub.sliderArray.empty()) return;
  hub.sliderArray[0].name->openCastlePage();
}

Defender::Weapon Castle::weapon() const { return {kShotInterval, kShotDamage}; }

// From the middle of the castle's body.
Point Castle::arrowStart() const {
  const Rect body = hitBox->box.value_or(Rect{});
  return {hitBox->x + body.x + body.w / 2, hitBox->y + body.y + body.h / 2};
}

// The body's offset from the castle, counted from where the arrow starts.
Point Castle::arrowEnd(const Unit& victim) const {
  const Point start = arrowStart();
  return {start.x + victim.movement->x - x, start.y + victim.movement->y - y};
}

}  // namespace varnholt
