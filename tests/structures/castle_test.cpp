// Castles: health and its top-up, the knight clock, the defence and the tap.
#include <gtest/gtest.h>

#include <cmath>

#include "library/percent_bar.h"
#include "scene.h"
#include "structures/projectiles.h"

namespace varnholt {
namespace {

using levels::Side;
using testing::StandIn;

class Castles : public testing::StructureScene {};

// Where a stand-in's body is inside a structure's reach, and where it is not.
Point nearBy(Point structure) { return {structure.x, structure.y}; }
Point farOff(Point structure) { return {structure.x + 400, structure.y + 400}; }

TEST_F(Castles, StandWholeAtSetUpAndOnlyTheBlueOneTakesTaps) {
  build(1);
  for (const Side side : {Side::red, Side::blue}) {
    const Castle& c = castle(side);
    EXPECT_EQ(c.health, 1050);
    EXPECT_EQ(c.maxHealth, 1050);
    EXPECT_EQ(c.bars().healthBar->currentFrame(), 100);
    EXPECT_EQ(c.bars().buildBar->currentFrame(), 1);
  }
  EXPECT_EQ(castle(Side::red).castleIdNumber, 0);
  EXPECT_EQ(castle(Side::blue).castleIdNumber, 1);
  EXPECT_TRUE(
      castle(Side::blue).bars().listener->isHooked(stage::Event::press, "openCastlePrompt"));
  EXPECT_FALSE(
      castle(Side::red).bars().listener->isHooked(stage::Event::press, "openCastlePrompt"));
  EXPECT_TRUE(castle(Side::red).hitBox->isHooked(stage::Event::enterFrame, "spawnRedKnight"));
  EXPECT_TRUE(
      castle(Side::blue).bars().listener->isHooked(stage::Event::enterFrame, "spawnBlueKnight"));
}

TEST_F(Castles, MakeAKnightWhenTheProductionClockTimesTheModifierReaches260) {
  struct Case {
    Side side;
    double production;
    int frames;  // running frames to the first knight
  };
  for (const Case& c : {Case{Side::blue, 1, 260}, Case{Side::red, 1, 260},
                        Case{Side::blue, 1.15, 227}, Case{Side::red, 1.3, 200}}) {
    SCOPED_TRACE(c.frames);
    build(4);
    units->blueKnightChild = &units->levelData().knight(Side::blue);
    units->redKnightChild = &units->levelData().knight(Side::red);
    units->modifiers(c.side).towerProduction = c.production;
    std::vector<unitRecord>& list = units->unitsOf(c.side);
    running(c.frames - 2);
    paused(50);  // a pause stops the clock
    running(1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(castle(c.side).bars().buildBar->currentFrame(),
              library::percentFrame(c.production * (c.frames - 1), 260));
    running(1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].type, "knight");
    EXPECT_EQ(list[0].status, "walking");
    EXPECT_EQ(list[0].name->parent(), units.get());
    EXPECT_GE(list[0].name->x, 1);
    EXPECT_LE(list[0].name->x, 10);
    EXPECT_GE(list[0].name->y, -10);
    EXPECT_LE(list[0].name->y, 1);
    EXPECT_EQ(units->unitAmount(c.side), 2);
    EXPECT_EQ(castle(c.side).spawnKnightCounter, 0);
    EXPECT_EQ(castle(c.side).bars().buildBar->currentFrame(), 100);
  }
}

TEST_F(Castles, ShootTheFirstLivingEnemyInReachOnTheirClock) {
  struct Case {
    Side side;
    const char* firstType;  // the red castle shoots the worker like any blue unit
    double firstHealth;
    std::size_t target;
  };
  for (const Case& c : {Case{Side::blue, "knight", 0, 1}, Case{Side::red, "worker", 100, 0}}) {
    SCOPED_TRACE(c.firstType);
    build(1);
    const Side enemy = c.side == Side::blue ? Side::red : Side::blue;
    const Point at = nearBy(units->levelData().castle(c.side));
    std::vector<StandIn*> enemies{&standIn(enemy, at, c.firstType, c.firstHealth),
                                  &standIn(enemy, at), &standIn(enemy, at)};
    StandIn& shot = *enemies[c.target];
    running(1);  // found; the attack counts from the next frame on
    EXPECT_EQ(castle(c.side).attacking, 1);
    EXPECT_EQ(castle(c.side).target, static_cast<double>(c.target));
    running(27);
    EXPECT_EQ(shot.health, 100);
    running(1);
    EXPECT_EQ(shot.health, 70);
    EXPECT_EQ(shot.movement->creepBar->currentFrame(), 70);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      if (i != c.target) {
        EXPECT_EQ(enemies[i]->health, i == 0 ? c.firstHealth : 100);
      }
    }
    ASSERT_EQ(units->arrowsArray.size(), 1u);
    EXPECT_EQ(units->arrowsArray[0]->parent(), &castle(c.side));
    // It flies from the middle of the castle's body by the target body's
    // offset from the castle.
    const Projectile& arrow = *units->arrowsArray[0];
    EXPECT_EQ((Point{arrow.end_mc->x - arrow.start_mc->x, arrow.end_mc->y - arrow.start_mc->y}),
              (Point{shot.movement->x - castle(c.side).x, shot.movement->y - castle(c.side).y}));
    // Faster and harder shots from the side's archer modifiers.
    units->modifiers(c.side).archerAttackSpeed = 3;
    units->modifiers(c.side).archerDamage = 1.2;
    running(24);
    EXPECT_EQ(shot.health, 70);
    running(1);
    EXPECT_DOUBLE_EQ(shot.health, 34);
  }
}

TEST_F(Castles, DropATargetThatLeavesAndKeepTheShotClock) {
  build(1);
  const Point at = nearBy(units->levelData().castle(Side::blue));
  StandIn& leaving = standIn(Side::red, at);
  StandIn& staying = standIn(Side::red, at);
  Castle& blue = castle(Side::blue);
  running(11);  // found, then ten attack frames
  EXPECT_EQ(blue.battleCounter, 10);
  leaving.x += 400;
  running(1);  // the attack drops it, counting on
  EXPECT_EQ(blue.attacking, 0);
  EXPECT_EQ(blue.battleCounter, 11);
  running(1);  // the search finds the next one
  EXPECT_EQ(blue.attacking, 1);
  EXPECT_EQ(blue.target, 1);
  running(16);
  EXPECT_EQ(staying.health, 100);
  running(1);  // the 28th counted frame
  EXPECT_EQ(staying.health, 70);
  EXPECT_EQ(leaving.health, 100);
  // One that dies in the meantime is dropped the same way.
  staying.health = 0;
  running(1);
  EXPECT_EQ(blue.attacking, 0);
}

TEST_F(Castles, SeeNobodyOutOfReach) {
  build(1);
  StandIn& far = standIn(Side::red, farOff(units->levelData().castle(Side::blue)));
  running(100);
  EXPECT_EQ(castle(Side::blue).attacking, 0);
  EXPECT_EQ(far.health, 100);
}

TEST_F(Castles, GainFifteenHundredPerUnitOfTowerHealthRise) {
  build(1);
  Castle& blue = castle(Side::blue);
  blue.health = 500;
  units->player.towerHealth += 0.2;
  blue.statUpdater();
  EXPECT_DOUBLE_EQ(blue.health, 800);
  EXPECT_DOUBLE_EQ(blue.maxHealth, 1350);
  EXPECT_EQ(blue.bars().healthBar->currentFrame(), 60);
  blue.statUpdater();  // no new rise
  EXPECT_DOUBLE_EQ(blue.maxHealth, 1350);
  castle(Side::red).statUpdater();  // the player's modifier is not the red castle's
  EXPECT_EQ(castle(Side::red).maxHealth, 1050);
}

TEST_F(Castles, AFallenCastleNeitherProducesNorShoots) {
  build(1);
  units->blueKnightChild = &units->levelData().knight(Side::blue);
  StandIn& red = standIn(Side::red, nearBy(units->levelData().castle(Side::blue)));
  Castle& blue = castle(Side::blue);
  blue.health = 0;
  game.stage().run([&] { blue.healthUpdater(); });
  EXPECT_EQ(blue.bars().healthBar->currentFrame(), 1);
  running(400);
  EXPECT_FALSE(blue.bars().listener->isHooked(stage::Event::enterFrame, "spawnBlueKnight"));
  EXPECT_TRUE(units->blueUnits.empty());
  EXPECT_EQ(red.health, 100);
}

TEST_F(Castles, ATapOnTheBlueBarsOpensTheCastlePageEvenPaused) {
  build(1);
  gameslider& window = upgradeWindow();
  hub().gameStatus = GameStatus::paused;
  frames(1);
  tap(*castle(Side::blue).bars().listener);
  EXPECT_EQ(window.currentFrame(), gameslider::kCastlePage);
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), &window);
}

// Real red knights march on the blue castle: it shoots them down 30 at a time
// while they strike it 35 at a time, and its bar shows what they did.
TEST_F(Castles, ShootDownRealKnightsThatStrikeThem) {
  build(0);
  units->redKnightChild = &units->levelData().knight(Side::red);
  running(260 * 6);
  const Castle& blue = castle(Side::blue);
  int dead = 0;
  for (const unitRecord& r : units->redUnits) {
    const double lost = r.name->startHealth - r.name->health;
    EXPECT_EQ(std::fmod(lost, 30), 0) << "only the castle's shots hurt them";
    if (r.status == "dead") ++dead;
  }
  EXPECT_EQ(units->redUnits.size(), 6u);
  EXPECT_GT(dead, 0);
  EXPECT_EQ(units->redUnitAmount, 1 + 6 - dead);
  const double taken = 1050 - blue.health;
  EXPECT_GT(taken, 0);
  EXPECT_EQ(std::fmod(taken, 35), 0);
  EXPECT_EQ(blue.bars().healthBar->currentFrame(), library::percentFrame(blue.health, 1050));
}

}  // namespace
}  // namespace varnholt
