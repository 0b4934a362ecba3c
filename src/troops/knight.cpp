/*
 * Runs a knight as two per-frame handlers on its body, of which one is hooked at a time:
 * checkAttack searches and steps the route, battle counts frames and strikes. Fighter::engage
 * swaps the first for the second, and walkOn swaps them back. The opponent is held as an index
 * into the battlefield's structure or unit list, so those lists must keep their order during a
 * fight. A strike only lowers the other unit's health; a knight finds its own health gone in its
 * own handler and runs its death there.
 */
#include "troops/knight.h"

#include <optional>

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "troops/body.h"
#include "troops/facing.h"

namespace varnholt {

namespace {

// These names are the keys for unhooking. Fighter::engage spells out the same two strings, so a
// change here must be made there too, or the old handler stays hooked.
constexpr const char* kCheckAttack = "checkAttack";
constexpr const char* kBattle = "battle";

levels::Side enemyOf(levels::Side side) {
  return side == levels::Side::blue ? levels::Side::red : levels::Side::blue;
}

// The same words stand in structureRecord::status, which the search compares with them, and in
// killItType.
const char* colour(levels::Side side) { return side == levels::Side::blue ? "blue" : "red"; }

void count(Battlefield& units, Counter counter) {
  if (units.aCatcher == nullptr) return;
  const auto row = static_cast<std::size_t>(counter);
  if (row < units.aCatcher->size()) (*units.aCatcher)[row].number += 1;
}

// A missing box counts as not touching, so a fight against a unit without one ends and the knight
// walks on.
bool touching(const stage::Clip* a, const stage::Clip* b) { return a && b && a->overlaps(*b); }

}  // namespace

Knight::Knight(stage::Stage& stage, Battlefield& units, const levels::Route& route)
    : Fighter(stage, units, route.side), route_(route) {
  name = std::string(route.name);
  takesPresses = false;
  placeBody(makeBody(units,
                     route.side == levels::Side::blue ? BodyKind::blueKnight : BodyKind::redKnight),
            route.path);
  // The timeline moves only while the knight walks: checkAttack steps it.
  stop();
  script(1, [this] { reset(); });
  for (const levels::Key& key : route.path.keys) {
    // Frame 1 is left out because its script is reset and the first facing comes from testFunc.
    if (!key.turn || key.frame < 2) continue;
    const int facing = levels::bodyFrame(*key.turn);
    script(key.frame, [this, facing] { movement->gotoAndStop(facing); });
  }
}

bool Knight::running() const { return units().hub().gameStatus == GameStatus::running; }

double Knight::strikeThreshold() const {
  return kStrikeInterval - units().modifiers(side()).knightAttackSpeed;
}

void Knight::testFunc() {
  Battlefield& field = units();
  const SideModifiers& mods = field.modifiers(side());
  health = startHealth = kBaseHealth * mods.knightHealth;
  // The modifier shortens swing and interval alike: at 4 the swing starts on frame 5 and a strike
  // falls due every 33 frames.
  attackSpeed = 1 + mods.knightAttackSpeed;
  // spawnUnit appends the record before it adds the clip, which runs this method, so the last
  // index is the knight's own.
  thisUnit = static_cast<int>(field.unitsOf(side()).size()) - 1;
  movement->creepBar->gotoAndStop(100);
  movement->hook(stage::Event::enterFrame, kCheckAttack, [this] { checkAttack(); });
  // This comes after attackSpeed is set, because the facing frame's script copies that value into
  // the body.
  movement->gotoAndStop(levels::bodyFrame(route_.spawnFacing));
}

// Runs on route frame 1, so also each time the route starts over.
void Knight::reset() {
  attackingStructure = 0;
  attackingUnit = 0;
  focusType = "";
  battleCounter = 0;
  currentFrameHolder = 0;
  target = 0;
}

void Knight::checkAttack() {
  Face* face = movement->face;
  if (!running()) {
    if (face) face->stop();
    return;
  }
  // Undoes the stop made while paused. A face on the attack frame is left alone, since playing it
  // would move it off its swing.
  if (face && face->currentFrame() != Face::kAttackFrame) face->play();
  if (health <= 0) {
    death();
    return;
  }
  Battlefield& field = units();
  // The knight's own body stands still while it looks around.
  std::optional<stage::OverlapProbe> own;
  if (movement->hitBox) own.emplace(*movement->hitBox, field);
  const auto touches = [&own](const stage::Clip* other) {
    return own && other && own->overlaps(*other);
  };
  const char* enemyStatus = colour(enemyOf(side()));
  for (std::size_t i = 0; i < field.structureStatus.size(); ++i) {
    const structureRecord& record = field.structureStatus[i];
    // A tower brought down has the status "contested", which is neither colour, so the search
    // passes it over.
    if (record.status != enemyStatus || !record.name) continue;
    if (!touches(record.name->hitBox)) continue;
    engage(static_cast<int>(i), record.type, false);
    return;
  }
  const levels::Side enemySide = enemyOf(side());
  const std::vector<unitRecord>& enemies = field.unitsOf(enemySide);
  for (const std::size_t i : field.contenders(enemySide)) {
    const Unit* enemy = enemies[i].name.get();
    // A unit whose health is gone but whose own handler has not yet run its death is no longer a
    // target.
    if (!enemy || !(enemy->health > 0) || !enemy->movement) continue;
    if (!touches(enemy->movement->hitBox)) continue;
    engage(static_cast<int>(i), enemies[i].type, true);
    return;
  }
  // Reached only when nothing was touched, so a knight that engages stays on the route frame where
  // it met its enemy.
  stepRoute();
}

void Knight::battle() {
  Face* face = movement->face;
  const bool swinging = face && face->currentFrame() == Face::kAttackFrame && face->attack;
  if (!running()) {
    // The loop rests on its start frame: its frame 1 sends it there.
    if (swinging) {
      face->attack->gotoAndStop(1);
      face->attack->stop();
    }
    return;
  }
  if (swinging) face->attack->play();
  battleCounter += 1;
  // Tested before the strike: a knight whose health is gone dies here without hitting back, even
  // when its strike is due.
  if (health <= 0) {
    death();
    return;
  }
  // The counter rises before this test, so an interval of 37 strikes on the 37th running frame and
  // 34.5 on the 35th.
  if (battleCounter < strikeThreshold()) return;
  if (attackingStructure == 1) {
    strikeStructure();
  } else {
    strikeUnit();
  }
}

void Knight::strikeStructure() {
  Battlefield& field = units();
  structureRecord& record = field.structureStatus[static_cast<std::size_t>(target)];
  Structure& structure = *record.name;
  structure.health -= kStrikeDamage * field.modifiers(side()).knightDamage;
  structure.healthUpdater();
  battleCounter = 0;
  if (structure.health <= 0) structureFell(record);
}

void Knight::structureFell(structureRecord& record) {
  Battlefield& field = units();
  const bool blue = side() == levels::Side::blue;
  movement->unhook(stage::Event::enterFrame, kBattle);
  battleCounter = 0;
  if (focusType == "tower") {
    // Each counted kill uses up one claim, so at 0 a further fall of the same tower adds nothing
    // to the counter.
    if (blue && record.claim > 0) {
      record.claim -= 1;
      count(field, Counter::towerKills);
    }
    // destroyTower reads the status, so it is set first.
    record.status = "contested";
    record.name->destroyTower();
    walkOn();
    return;
  }
  // A castle: the battle is over, and the knight stands as it is.
  game_mc_1& hub = field.hub();
  // battle is already unhooked and neither branch hooks checkAttack again, so the knight has no
  // per-frame handler left.
  if (blue) {
    if (record.claim > 0) {
      record.claim -= 1;
      count(field, Counter::castleKills);
    }
    if (Face* face = movement->face; face && face->attack) {
      face->attack->gotoAndStop(1);
      face->attack->stop();
    }
    hub.endBattle = "victory";
    hub.finishBattle();
    return;
  }
  movement->gotoAndStop(currentFrameHolder);
  if (movement->face) movement->face->gotoAndStop(1);
  hub.endBattle = "defeat";
  hub.finishBattle();
  focusType = "";
  attackingStructure = 0;
  attackingUnit = 0;
}

// The blow lands before contact is tested. At damage modifier 1, an enemy with 150 health goes to
// 115, 80, 45, 10 and -25, so the fifth strike ends the fight.
void Knight::strikeUnit() {
  Battlefield& field = units();
  Unit& enemy = *field.unitsOf(enemyOf(side()))[static_cast<std::size_t>(target)].name;
  enemy.health -= kStrikeDamage * field.modifiers(side()).knightDamage;
  battleCounter = 0;
  const stage::Clip* enemyBox = enemy.movement ? enemy.movement->hitBox : nullptr;
  if (enemy.health <= 0 || !touching(enemyBox, movement->hitBox)) {
    walkOn();
    return;
  }
  showUnitHealth(enemy);
}

void Knight::walkOn() {
  movement->gotoAndStop(currentFrameHolder);
  // If the fight did not turn the body, this is still the face that was swinging, so it must be
  // sent back to the walk.
  if (movement->face) movement->face->gotoAndPlay(1);
  movement->unhook(stage::Event::enterFrame, kBattle);
  battleCounter = 0;
  focusType = "";
  attackingStructure = 0;
  attackingUnit = 0;
  movement->hook(stage::Event::enterFrame, kCheckAttack, [this] { checkAttack(); });
}

void Knight::death() {
  Battlefield& field = units();
  field.unitAmount(side()) -= 1;
  if (side() == levels::Side::red) count(field, Counter::knightKills);
  // The record is marked, not erased here, because other units hold plain indices into this list.
  field.unitsOf(side())[static_cast<std::size_t>(thisUnit)].status = "dead";
  movement->unhook(stage::Event::enterFrame, kBattle);
  movement->unhook(stage::Event::enterFrame, kCheckAttack);
  // The position must be written before the body enters its death frame, whose script asks for the
  // picture there.
  field.imageContainerX = movement->x;
  field.imageContainerY = movement->y;
  dropStride();
  if (movement->face) movement->face->gotoAndStop(kDyingFaceFrame);
  // The death frame's script has the controller show the death picture.
  movement->gotoAndStop(movement->deathFrame());
  attackingStructure = 1;
  attackingUnit = 1;
  stop();
  // killIt takes no argument and finds the unit by these two fields, so they are set first and the
  // call comes last.
  field.killItType = colour(side());
  field.killItNumber = thisUnit;
  field.killIt();
}

// Clears the knight away without the death's counters, picture or change to unitAmount.
void Knight::cleanUp() {
  movement->unhook(stage::Event::enterFrame, kBattle);
  movement->unhook(stage::Event::enterFrame, kCheckAttack);
  attackingStructure = 1;
  attackingUnit = 1;
  recordDeadAndEmpty();
}

// The knight keeps a reference to the route, which must outlive it.
std::shared_ptr<Unit> makeKnight(Battlefield& units, const levels::Route& route) {
  return units.stage().make<Knight>(units, route);
}

}  // namespace varnholt
