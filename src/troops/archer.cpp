#include "troops/archer.h"

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "stage/stage.h"
#include "structures/projectiles.h"
#include "structures/structure.h"
#include "troops/body.h"
#include "troops/facing.h"

namespace varnholt {
namespace {

constexpr const char* kCheckAttack = "checkAttack";
constexpr const char* kBattle = "battle";
constexpr const char* kDeath = "death";

// What a side's archer shoots at, how its arrows and its death are told
// apart, and how its war ends.
struct ArcherSide {
  BodyKind body;
  const char* creatorType;
  const char* killItType;
  const char* enemyStatus;  // the structures it takes for targets
  const char* castleFall;   // endBattle when it brings the enemy castle down
};

constexpr ArcherSide kBlue{BodyKind::blueArcher, "blue archer", "blue", "red", "victory"};
constexpr ArcherSide kRed{BodyKind::redArcher, "red archer", "red", "blue", "defeat"};

const ArcherSide& sideOf(levels::Side side) { return side == levels::Side::blue ? kBlue : kRed; }
levels::Side enemyOf(levels::Side side) {
  return side == levels::Side::blue ? levels::Side::red : levels::Side::blue;
}

void count(Battlefield& units, Counter counter) {
  if (units.aCatcher) (*units.aCatcher)[static_cast<std::size_t>(counter)].number += 1;
}

// The centre of a structure's hit box in the structure's parent.
Point centreOf(const Structure& structure) {
  const stage::Clip& box = *structure.hitBox;
  const Rect area = box.box.value_or(Rect{});
  return {structure.x + box.x + area.x + area.w / 2, structure.y + box.y + area.y + area.h / 2};
}

}  // namespace

Archer::Archer(stage::Stage& stage, Battlefield& units, const levels::Route& route)
    : Fighter(stage, units, route.side), route_(route) {
  name = std::string(route.name);
  placeBody(makeBody(units, sideOf(route.side).body), route.path);
  // The timeline moves only while the archer walks: each search that finds
  // nothing steps it on, so a corner's turn is in place before the next
  // search, and a fight never starts on a frame whose script is still due.
  stop();
  script(1, [this] { reset(); });
  // The corners of the path: each turns the body to the next stretch's facing.
  for (const levels::Key& key : route.path.keys) {
    if (key.frame < 2 || !key.turn) continue;
    const int facing = levels::bodyFrame(*key.turn);
    script(key.frame, [this, facing] { movement->gotoAndStop(facing); });
  }
}

bool Archer::running() const { return units().hub().gameStatus == GameStatus::running; }

void Archer::testFunc() {
  const SideModifiers& mods = units().modifiers(side());
  health = kBaseHealth * mods.knightHealth;
  startHealth = health;
  attackSpeed = 1 + mods.archerAttackSpeed;
  thisUnit = static_cast<int>(units().unitsOf(side()).size()) - 1;
  movement->creepBar->gotoAndStop(100);
  movement->hook(stage::Event::enterFrame, kCheckAttack, [this] { checkAttack(); });
  movement->gotoAndStop(levels::bodyFrame(route_.spawnFacing));
}

// Frame 1: the fight state starts afresh, on the spawn and on every pass.
void Archer::reset() {
  attackingStructure = 0;
  attackingUnit = 0;
  focusType.clear();
  battleCounter = 0;
  currentFrameHolder = 0;
  target = 0;
  arrowsArray.clear();
  deathCounter = 0;
}

void Archer::noticeDeath() {
  if (health <= 0) movement->hook(stage::Event::enterFrame, kDeath, [this] { death(); });
}

void Archer::checkAttack() {
  Face* face = movement->face;
  if (!running()) {
    stop();
    if (face) face->stop();
    return;
  }
  if (face && face->currentFrame() != Face::kAttackFrame) face->play();
  noticeDeath();  // the search still runs in this frame

  Battlefield& field = units();
  // The reach stands still while the archer looks around.
  const stage::OverlapProbe reach(*movement->rangeBox, field);
  const char* enemyStatus = sideOf(side()).enemyStatus;
  for (std::size_t i = 0; i < field.structureStatus.size(); ++i) {
    const structureRecord& record = field.structureStatus[i];
    if (record.status != enemyStatus || attackingUnit != 0 || attackingStructure != 0) continue;
    if (!reach.overlaps(*record.name->hitBox)) continue;
    engage(static_cast<int>(i), record.type, false);
    break;
  }
  if (attackingStructure == 0) {
    const levels::Side enemySide = enemyOf(side());
    const std::vector<unitRecord>& enemies = field.unitsOf(enemySide);
    for (const std::size_t i : field.contenders(enemySide)) {
      const Unit& enemy = *enemies[i].name;
      if (enemy.health <= 0 || attackingUnit != 0) continue;
      if (!reach.overlaps(*enemy.movement->hitBox)) continue;
      engage(static_cast<int>(i), enemies[i].type, true);
      break;
    }
  }
  if (attackingStructure == 0 && attackingUnit == 0) stepRoute();
}

void Archer::holdAttackLoop() {
  Face* face = movement->face;
  if (face && face->currentFrame() == Face::kAttackFrame && face->attack) {
    // Its first frame sends it on to the start frame and plays: stop it there.
    face->attack->gotoAndStop(1);
    face->attack->stop();
  }
}

void Archer::battle() {
  Face* face = movement->face;
  if (!running()) {
    holdAttackLoop();  // the counter stands still
    return;
  }
  if (face && face->currentFrame() == Face::kAttackFrame && face->attack) face->attack->play();
  battleCounter += 1;
  if (health <= 0) {
    noticeDeath();
    return;
  }
  Battlefield& field = units();
  // Read afresh each frame: a rise of the side's archer speed counts at once.
  const double interval = kShotInterval - field.modifiers(side()).archerAttackSpeed;
  if (battleCounter < interval) return;
  const auto index = static_cast<std::size_t>(target);
  std::vector<unitRecord>& enemies = field.unitsOf(enemyOf(side()));
  if (index < field.structureStatus.size() && focusType == field.structureStatus[index].type) {
    structureShot(field.structureStatus[index]);
  } else if (index < enemies.size() && focusType == enemies[index].type) {
    // Hold the unit: its record is only read, never let go, during the shot.
    const std::shared_ptr<Unit> enemy = enemies[index].name;
    unitShot(*enemy);
  }
}

void Archer::structureShot(structureRecord& record) {
  Battlefield& field = units();
  const std::shared_ptr<Structure> structure = record.name;
  structure->health -= kShotDamage * field.modifiers(side()).archerDamage;
  structure->healthUpdater();
  shoot(centreOf(*structure));
  battleCounter = 0;
  if (structure->health > 0) return;

  movement->unhook(stage::Event::enterFrame, kBattle);
  // Only the player's archers count the structures they bring down, and
  // only while the structure's claim lasts; red archers count none.
  const bool counts = side() == levels::Side::blue && record.claim > 0;
  if (counts) record.claim -= 1;
  if (focusType == "tower") {
    if (counts) count(field, Counter::towerKills);
    record.status = "contested";
    structure->destroyTower();
    walkOn();
    attackingStructure = 0;
    return;
  }
  // The castle has fallen: the battle is over and the archer stands.
  if (counts) count(field, Counter::castleKills);
  game_mc_1& hub = field.hub();
  hub.endBattle = sideOf(side()).castleFall;
  hub.finishBattle();
  battleCounter = 0;
  if (movement->face) movement->face->stop();
  holdAttackLoop();
}

void Archer::unitShot(Unit& enemy) {
  enemy.health -= kShotDamage * units().modifiers(side()).archerDamage;
  shoot({enemy.movement->x + kArrowAtUnit.x, enemy.movement->y + kArrowAtUnit.y});
  battleCounter = 0;
  // The shot comes first: a unit that died or left meanwhile still takes it.
  if (enemy.health <= 0 || !movement->rangeBox->overlaps(*enemy.movement->hitBox)) {
    movement->unhook(stage::Event::enterFrame, kBattle);
    walkOn();
    attackingUnit = 0;
    return;
  }
  showUnitHealth(enemy);
}

void Archer::walkOn() {
  movement->gotoAndStop(currentFrameHolder);
  if (movement->face) movement->face->gotoAndPlay(1);
  battleCounter = 0;
  focusType.clear();
  movement->hook(stage::Event::enterFrame, kCheckAttack, [this] { checkAttack(); });
}

void Archer::shoot(Point end) {
  const Point start{movement->x + kArrowStart.x, movement->y + kArrowStart.y};
  arrowsArray.push_back(
      shootArrow(units(), *this, sideOf(side()).creatorType, thisUnit, start, end));
}

void Archer::death() {
  Battlefield& field = units();
  deathCounter += 1;
  if (deathCounter == 1) {
    field.unitAmount(side()) -= 1;
    // The player counts the red archers that fall; his own count nothing.
    if (side() == levels::Side::red) count(field, Counter::archerKills);
    deathX = movement->x;
    deathY = movement->y;
    movement->unhook(stage::Event::enterFrame, kBattle);
    movement->unhook(stage::Event::enterFrame, kCheckAttack);
    dropStride();
    if (movement->face) movement->face->gotoAndStop(kDyingFaceFrame);
    attackingUnit = 1;
    attackingStructure = 1;
    stop();
  }
  // It falls once its own arrow has landed.
  if (!arrowsArray.empty()) return;
  field.unitsOf(side())[static_cast<std::size_t>(thisUnit)].status = "dead";
  movement->unhook(stage::Event::enterFrame, kDeath);
  field.imageContainerX = deathX;
  field.imageContainerY = deathY;
  movement->gotoAndStop(movement->deathFrame());  // its script places the picture
  field.killItType = sideOf(side()).killItType;
  field.killItNumber = thisUnit;
  field.killIt();
}

void Archer::cleanUp() {
  movement->unhook(stage::Event::enterFrame, kBattle);
  movement->unhook(stage::Event::enterFrame, kCheckAttack);
  movement->unhook(stage::Event::enterFrame, kDeath);
  attackingUnit = 1;
  attackingStructure = 1;
  recordDeadAndEmpty();
}

std::shared_ptr<Unit> makeArcher(Battlefield& units, const levels::Route& route) {
  return units.stage().make<Archer>(units, route);
}

}  // namespace varnholt
