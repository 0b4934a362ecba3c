#include "structures/structure.h"

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "structures/projectiles.h"
#include "troops/body.h"
#include "troops/unit.h"

namespace varnholt {

using stage::Event;

const char* Defender::findName(levels::Side enemy) {
  return enemy == levels::Side::red ? "findRedUnits" : "findBlueUnits";
}

const char* Defender::attackName(levels::Side enemy) {
  return enemy == levels::Side::red ? "attackRedUnits" : "attackBlueUnits";
}

void Defender::startDefence(stage::Clip& listener, levels::Side enemy) {
  stage::Clip* on = &listener;
  listener.hook(Event::enterFrame, findName(enemy), [this, on, enemy] { findUnits(*on, enemy); });
}

void Defender::stopDefence(stage::Clip& listener) {
  for (const levels::Side enemy : {levels::Side::red, levels::Side::blue}) {
    listener.unhook(Event::enterFrame, findName(enemy));
    listener.unhook(Event::enterFrame, attackName(enemy));
  }
}

// A dead unit fails the health test before its body is looked at: the body
// of a unit that has died may have left the field.
bool Defender::inReach(const Unit& unit) const {
  return rangeBox && inReach(unit, stage::OverlapProbe(*rangeBox, searchSpace()));
}

// Castles stand on the controller with the units, towers beside it: the units
// and a tower meet on the hub.
const stage::Clip& Defender::searchSpace() const {
  const Battlefield& field = units();
  return parent() == &field ? static_cast<const stage::Clip&>(field) : field.hub();
}

bool Defender::inReach(const Unit& unit, const stage::OverlapProbe& reach) {
  const Body* body = unit.movement;
  return body && body->hitBox && reach.overlaps(*body->hitBox);
}

// The first living enemy in reach, in index order, however close the later
// ones are; the attack takes over from the next frame on.
void Defender::findUnits(stage::Clip& listener, levels::Side enemy) {
  if (units().hub().gameStatus != GameStatus::running || health <= 0 || !rangeBox) return;
  const stage::OverlapProbe reach(*rangeBox, searchSpace());
  const std::vector<unitRecord>& enemies = units().unitsOf(enemy);
  for (const std::size_t i : units().contenders(enemy)) {
    const Unit* unit = enemies[i].name.get();
    if (!unit || unit->health <= 0 || !inReach(*unit, reach)) continue;
    attacking = 1;
    target = static_cast<double>(i);
    stage::Clip* on = &listener;
    listener.unhook(Event::enterFrame, findName(enemy));
    listener.hook(Event::enterFrame, attackName(enemy),
                  [this, on, enemy] { attackUnits(*on, enemy); });
    return;
  }
}

// The shot clock counts on across targets: only a shot sets it back.
void Defender::attackUnits(stage::Clip& listener, levels::Side enemy) {
  if (units().hub().gameStatus != GameStatus::running || health <= 0) return;
  battleCounter += 1;
  const std::vector<unitRecord>& enemies = units().unitsOf(enemy);
  Unit& victim = *enemies.at(static_cast<std::size_t>(target)).name;
  if (victim.health <= 0 || !inReach(victim)) {
    stage::Clip* on = &listener;
    listener.unhook(Event::enterFrame, attackName(enemy));
    attacking = 0;
    listener.hook(Event::enterFrame, findName(enemy), [this, on, enemy] { findUnits(*on, enemy); });
    return;
  }
  const SideModifiers& own =
      units().modifiers(enemy == levels::Side::red ? levels::Side::blue : levels::Side::red);
  const Weapon shot = weapon();
  if (battleCounter >= shot.interval - own.archerAttackSpeed) {
    victim.health -= shot.damage * own.archerDamage;
    shootArrow(units(), *this, "structure", recordIndex(), arrowStart(), arrowEnd(victim));
    battleCounter = 0;
    showUnitHealth(victim);
  }
}

}  // namespace varnholt
