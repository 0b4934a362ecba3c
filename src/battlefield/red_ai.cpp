// The red side has no player: its castle and towers act by themselves, and
// this schedule makes it stronger as the battle goes on. Difficulty acts only
// through the clock's multiplier.
#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "structures/structure.h"

namespace varnholt {
namespace {

constexpr int kFlagCount = 75;
constexpr double kStep = 0.2;
constexpr double kProductionStep = 0.15;

enum class Action {
  buildTower,
  knightDamage,
  knightHealth,
  archerDamage,
  towerHealth,
  knightSpeed,
  archerSpeed,
  production,
};

struct Step {
  double threshold;
  std::vector<Action> actions;
};

const std::array<Step, Battlefield::kScheduleSteps>& schedule() {
  using A = Action;
  static const std::array<Step, Battlefield::kScheduleSteps> steps{{
      {700, {A::buildTower}},
      {1300, {A::knightDamage}},
      {1900, {A::archerDamage}},
      {2500, {A::towerHealth}},
      {3000, {A::knightHealth, A::buildTower}},
      {3500, {A::knightSpeed}},
      {4000, {A::production}},
      {4400, {A::archerSpeed}},
      {4800, {A::knightDamage}},
      {5200, {A::archerDamage}},
      {5600, {A::towerHealth}},
      {6000, {A::knightHealth}},
      {6400, {A::knightSpeed}},
      {6700, {A::production}},
      {7000, {A::archerSpeed}},
      {7300, {A::knightDamage}},
      {7600, {A::archerDamage}},
      {7900, {A::towerHealth}},
      {8200, {A::knightHealth}},
      {8500, {A::knightDamage}},
      {8800, {A::knightSpeed}},
      {9100, {A::production}},
      {9300, {A::archerSpeed}},
      {9600, {A::knightDamage}},
      {9900, {A::archerDamage}},
      {10200, {A::towerHealth}},
      {10500, {A::knightHealth}},
      {10800, {A::knightSpeed}},
      {11100, {A::production}},
      {11400, {A::archerSpeed}},
      {11700, {A::knightDamage}},
      {12000, {A::archerDamage}},
      {12300, {A::towerHealth}},
      {12600, {A::knightHealth}},
      {12900, {A::knightSpeed}},
      {13200, {A::production}},
      {13500, {A::archerSpeed}},
  }};
  return steps;
}

// The speed steps: +3 for the first four, +6 from the fifth on.
double speedRaise(double stepsTaken) { return stepsTaken <= 4 ? 3 : 6; }

}  // namespace

void Battlefield::startAI() {
  compAITicker = 0;
  upArray.insert(upArray.end(), kFlagCount, 0);
  persister->hook(stage::Event::enterFrame, "compAI", [this] { compAI(); });
}

void Battlefield::compAI() {
  // The clock before this frame's count.
  const double t = compAITicker * hub_.difficultyMultiplier;
  if (hub_.gameStatus != GameStatus::running) return;
  compAITicker += 1;
  const auto& steps = schedule();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!(t > steps[i].threshold) || upArray.at(i) != 0) continue;
    upArray[i] = 1;
    for (const Action action : steps[i].actions) {
      switch (action) {
        case Action::buildTower:
          compBuildTower();
          break;
        case Action::knightDamage:
          compKnightDamage();
          break;
        case Action::knightHealth:
          compKnightHealth();
          break;
        case Action::archerDamage:
          compArcherDamage();
          break;
        case Action::towerHealth:
          compTowerHealth();
          break;
        case Action::knightSpeed:
          compKnightSpeed();
          break;
        case Action::archerSpeed:
          compArcherSpeed();
          break;
        case Action::production:
          compProduction();
          break;
      }
    }
  }
}

// The first ruin in index order on which no construction runs; at most one.
void Battlefield::compBuildTower() {
  for (const structureRecord& record : structureStatus) {
    if (record.status == "contested" && record.name->idleRuin()) {
      record.name->buildRedTower();
      return;
    }
  }
}

void Battlefield::compKnightDamage() { computer.knightDamage += kStep; }
void Battlefield::compKnightHealth() { computer.knightHealth += kStep; }

// Level 1 has no tower sites: the red castle is its only red shooter, and its
// shots keep their strength for the whole battle.
void Battlefield::compArcherDamage() {
  if (level_ != 0) computer.archerDamage += kStep;
}

void Battlefield::compTowerHealth() {
  computer.towerHealth += kStep;
  for (const structureRecord& record : structureStatus) {
    if (record.status == "red") record.name->statUpdater();
  }
}

void Battlefield::compKnightSpeed() {
  aiKnightSpeed += 1;
  computer.knightAttackSpeed += speedRaise(aiKnightSpeed);
}

void Battlefield::compArcherSpeed() {
  aiArcherSpeed += 1;
  if (level_ != 0) computer.archerAttackSpeed += speedRaise(aiArcherSpeed);
}

void Battlefield::compProduction() { computer.towerProduction += kProductionStep; }

}  // namespace varnholt
