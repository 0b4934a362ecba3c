// Knights and the unit contract: spawning, the search, the fight's strikes,
// the pause, falls of structures, death and the tear-down, the start frame
// of the attack loop, and every level's knights on their roads.
#include "troops/knight.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/battlefield.h"
#include "hub/progress.h"
#include "levels/boxes.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "support/front_end.h"
#include "troops/body.h"
#include "troops/empty_field.h"

namespace varnholt {
namespace {

using levels::Side;

// A castle or tower that counts what attackers ask of it.
class FakeStructure : public Structure {
 public:
  // The area is relative to the structure's own position. The factory copies it, so it doesn't
  // depend on the caller's Rect still being there.
  FakeStructure(stage::Stage& stage, Battlefield& units, const Rect& area)
      : Structure(stage, units) {
    place<stage::Clip>(hitBox, 1, 1, [this, area] {
      auto made = this->stage().make<stage::Clip>();
      made->box = area;
      return made;
    });
  }
  void healthUpdater() override { ++updates; }
  void statUpdater() override {}
  void destroyTower() override {
    ++destroyed;
    // Keeps the status as it was during the call, which shows whether the record was changed
    // before the tower was told to fall.
    statusWhenDestroyed = units().structureStatus[index].status;
  }

  // The structure's place in structureStatus; destroyTower() reads that record, so it must be
  // right before a fight starts.
  std::size_t index = 0;
  int updates = 0;
  int destroyed = 0;
  std::string statusWhenDestroyed;
};

// A unit that stands still with a body: the worker's place in blueUnits, or
// a target that does nothing by itself.
class StandingUnit : public Unit {
 public:
  // With an empty testFunc the unit starts no search when it is added, yet it has a body that can
  // be touched, struck and shown with a health bar.
  StandingUnit(stage::Stage& stage, Battlefield& units, Side side, BodyKind kind)
      : Unit(stage, units, side) {
    auto body = makeBody(units, kind);
    wearBody(body);
    addChild(body);
  }
  void testFunc() override {}
  void cleanUp() override {}
};

class Knights : public testing::FrontEnd {
 protected:
  void SetUp() override {
    toPlayerScreen();
    enterLevel(0);
  }

  // A controller with no set-up of its own: the worker's record, the
  // counters and nothing else. The castles are the test's to place.
  void TearDown() override { leaveLevel(); }

  // The hub's share of the tear-down for the units.
  void leaveLevel() {
    // There is no field yet at the first enterLevel(), and a second call after a tear-down finds
    // none either.
    if (!units) return;
    game.stage().run([&] {
      for (auto* list : {&units->redUnits, &units->blueUnits}) {
        for (unitRecord& record : *list) {
          // A dead unit has had its clean-up, and one without a body has no handlers to take off.
          if (record.status == "dead" || !record.name->movement) continue;
          // Both handlers come off before cleanUp(), so that no search or strike can run on a unit
          // that is being taken down.
          record.name->movement->unhook(stage::Event::enterFrame, "checkAttack");
          record.name->movement->unhook(stage::Event::enterFrame, "battle");
          record.name->cleanUp();
        }
      }
      hub().removeChild(*units);
      hub().units = nullptr;
    });
    // Comes last, because removeChild() above still needs the object.
    units.reset();
  }

  // Leaves the former field first, so a table of cases can call this once per case and start with
  // fresh lists and counters.
  void enterLevel(int level) {
    leaveLevel();
    units = testing::openEmptyField(game.stage(), hub(), level);
    game.stage().run([&] {
      auto worker = game.stage().make<StandingUnit>(*units, Side::blue, BodyKind::worker);
      // The worker takes place 0 of blueUnits, which is why the first blue knight is found at 1
      // throughout.
      units->blueUnits.push_back({worker, "worker", "walking"});
      units->addChild(worker);
    });
  }

  // The reference outlives the local pointer because the battlefield's list holds the knight.
  // While the game is paused spawnUnit() lists nothing, so the result must not be used then.
  Knight& spawn(Side side) {
    std::shared_ptr<Unit> unit;
    game.stage().run([&] {
      unit = makeKnight(*units, units->levelData().knight(side));
      spawnUnit(*units, unit, "knight");
    });
    return static_cast<Knight&>(*unit);
  }

  FakeStructure& structure(Point at, const Rect& area, const std::string& status,
                           const std::string& type, double health, double claim = 0) {
    auto made = game.stage().make<FakeStructure>(*units, area);
    made->x = at.x;
    made->y = at.y;
    made->health = made->maxHealth = health;
    // Read before the record is pushed, when the size is still the place that the record will get.
    made->index = units->structureStatus.size();
    structureRecord record;
    record.name = made;
    record.status = status;
    record.type = type;
    record.claim = claim;
    units->structureStatus.push_back(record);
    game.stage().run([&] { units->addChild(made); });
    return *made;
  }

  // A small structure inside the knight's hit box, where it stands now.
  FakeStructure& structureAt(const Unit& unit, const std::string& status, const std::string& type,
                             double health, double claim = 0) {
    // The place is taken once. A knight that walks on leaves the structure behind, so the tests
    // let it engage in the very next frame.
    return structure(bodyAt(unit), {30, 30, 4, 4}, status, type, health, claim);
  }

  StandingUnit& standing(Side side, BodyKind kind, Point bodyAt, double health) {
    auto made = game.stage().make<StandingUnit>(*units, side, kind);
    made->health = made->startHealth = health;
    made->x = bodyAt.x;
    made->y = bodyAt.y;
    // The type is "knight" whatever the body, and that is the name a fighter then takes as its
    // focusType.
    units->unitsOf(side).push_back({made, "knight", "walking"});
    game.stage().run([&] { units->addChild(made); });
    return *made;
  }

  // Where a unit's body stands in the controller.
  static Point bodyAt(const Unit& unit) {
    // The route moves the body inside the unit's clip, so neither position alone says where the
    // knight is seen.
    return {unit.x + unit.movement->x, unit.y + unit.movement->y};
  }
  // Moves a unit's route clip so that its body stands at the point.
  static void moveBody(Unit& unit, Point to) {
    // Shifts the clip and leaves the body's offset alone, since the route sets that offset.
    unit.x = to.x - unit.movement->x;
    unit.y = to.y - unit.movement->y;
  }

  void running(bool on) { hub().gameStatus = on ? GameStatus::running : GameStatus::paused; }
  double counter(Counter row) { return hub().level4Catcher[static_cast<std::size_t>(row)].number; }

  // The frames of the fight (counted from the engagement) in which the
  // structure lost health.
  std::vector<int> strikes(FakeStructure& target, int fightFrames) {
    // This plays the game on by fightFrames frames. The numbers count from the call, so after an
    // engagement and 10 further frames a strike on the 36th is reported as 26.
    std::vector<int> at;
    for (int f = 1; f <= fightFrames; ++f) {
      const double before = target.health;
      frames(1);
      if (target.health < before) at.push_back(f);
    }
    return at;
  }

  std::shared_ptr<Battlefield> units;
};

TEST_F(Knights, SpawnRegistersInitialisesAndPlacesTheKnight) {
  // Set before the spawn, when the knight reads it: 150 * 1.2 gives the 180 expected below. The
  // red side keeps its 150, as the two sides have separate modifiers.
  units->player.knightHealth = 1.2;
  units->computer.knightAttackSpeed = 4;
  Knight& blue = spawn(Side::blue);
  Knight& red = spawn(Side::red);

  EXPECT_EQ(blue.thisUnit, 1);  // after the worker
  EXPECT_EQ(red.thisUnit, 0);
  EXPECT_EQ(units->blueUnits[1].name.get(), &blue);
  EXPECT_EQ(units->blueUnits[1].type, "knight");
  EXPECT_EQ(units->redUnits[0].status, "walking");
  EXPECT_EQ(blue.health, 180);
  EXPECT_EQ(blue.startHealth, 180);
  EXPECT_EQ(red.health, 150);
  // attackSpeed is the side's modifier plus one: 1 gives 2, and the computer's 4 gives 5.
  EXPECT_EQ(blue.attackSpeed, 2);
  EXPECT_EQ(red.attackSpeed, 5);
  EXPECT_EQ(units->blueUnitAmount, 2);
  EXPECT_EQ(units->redUnitAmount, 2);
  for (const Knight* k : {&blue, &red}) {
    EXPECT_EQ(k->parent(), units.get());
    // The bar shows the share of the starting health, so it is full at 180 as well as at 150.
    EXPECT_EQ(k->movement->creepBar->currentFrame(), 100);
    // The spawn place is checked as a range, x from 1 to 10 and y from -10 to 1, and not as one
    // point.
    EXPECT_GE(k->x, 1);
    EXPECT_LE(k->x, 10);
    EXPECT_GE(k->y, -10);
    EXPECT_LE(k->y, 1);
    // The set-up on being added is over and its handler gone, so the search is what runs from here
    // on.
    EXPECT_FALSE(k->isHooked(stage::Event::added, "testFunc"));
    EXPECT_TRUE(k->movement->isHooked(stage::Event::enterFrame, "checkAttack"));
  }
  // Level 1's red knight shows its spawn facing until the corner of frame 2.
  EXPECT_EQ(red.movement->currentFrame(), 4);
  frames(1);
  EXPECT_EQ(red.currentFrame(), 2);
  EXPECT_EQ(red.movement->currentFrame(), 3);
  // A rise of the modifier after the spawn leaves the health alone.
  units->player.knightHealth = 2;
  frames(3);
  EXPECT_EQ(blue.health, 180);

  running(false);
  // A paused game must take in no new unit, so the list keeps its length.
  const std::size_t before = units->redUnits.size();
  spawn(Side::red);
  EXPECT_EQ(units->redUnits.size(), before);
}

TEST_F(Knights, SearchTakesStructuresFirstThenTheFirstLivingUnit) {
  struct Case {
    const char* scene;
    bool castle, tower, contested;
    std::vector<double> unitHealths;  // red units touching the knight
    int attackingStructure, attackingUnit, target;
  };
  // The castles hold indices 0 and 1 and a tower gets 2. A structure wins over a unit that is
  // touched as well, and among units the first with health left is taken: with healths 0 and 100
  // that is index 1.
  const Case cases[] = {
      {"castle and tower", true, true, false, {100}, 1, 0, 0},
      {"tower only", false, true, false, {100}, 1, 0, 2},
      {"ruin and a unit", false, true, true, {100}, 0, 1, 0},
      {"a unit at 0 and one alive", false, false, false, {0, 100}, 0, 1, 1},
      {"two units", false, false, false, {100, 100}, 0, 1, 0},
      {"only a unit at 0", false, false, false, {0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    enterLevel(0);
    Knight& knight = spawn(Side::blue);
    const Point at = bodyAt(knight);
    const Rect touching{30, 30, 4, 4}, aside{-500, -500, 4, 4};
    // The castle is added even where the case has none, but out of reach, so that the tower keeps
    // index 2.
    structure(at, c.castle ? touching : aside, "red", "castle", 1000);
    // This one touches the knight in all cases and must be passed over as its own.
    structure(at, touching, "blue", "castle", 1000);  // its own side's
    if (c.tower) structureAt(knight, c.contested ? "contested" : "red", "tower", 700);
    for (double h : c.unitHealths) standing(Side::red, BodyKind::redKnight, at, h);
    const int frameBefore = knight.currentFrame();
    frames(1);
    EXPECT_EQ(knight.attackingStructure, c.attackingStructure) << c.scene;
    EXPECT_EQ(knight.attackingUnit, c.attackingUnit) << c.scene;
    if (c.attackingStructure + c.attackingUnit > 0) {
      EXPECT_EQ(knight.target, c.target) << c.scene;
      EXPECT_EQ(knight.movement->face->currentFrame(), Face::kAttackFrame) << c.scene;
      EXPECT_TRUE(knight.movement->isHooked(stage::Event::enterFrame, "battle")) << c.scene;
      EXPECT_FALSE(knight.movement->isHooked(stage::Event::enterFrame, "checkAttack")) << c.scene;
      // The knight stops on its route frame in the frame in which it engages, while one that finds
      // nothing goes on by one.
      EXPECT_EQ(knight.currentFrame(), frameBefore) << c.scene;
    } else {
      EXPECT_EQ(knight.currentFrame(), frameBefore + 1) << c.scene << ": walks on";
    }
  }
}

// The gap is 37 less the modifier: 36 frames at 1 and 19 at 18. At 36 it is down to 1, and at 38
// it would be negative, yet there is still no more than one strike a frame.
TEST_F(Knights, StrikesEveryThirtySevenLessTheModifierRunningFrames) {
  struct Case {
    double speed;
    std::vector<int> strikes;  // fight frames, the engagement being frame 0
  };
  const Case cases[] = {
      {1, {36, 72}},
      {18, {19, 38, 57, 76}},
      {36, {1, 2, 3, 4}},
      {38, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    enterLevel(0);
    units->player.knightAttackSpeed = c.speed;
    Knight& knight = spawn(Side::blue);
    // Enough health that the tower outlasts the strikes; a fall would end the fight.
    FakeStructure& tower = structureAt(knight, "red", "tower", 1e6);
    frames(1);  // engages
    ASSERT_EQ(knight.attackingStructure, 1);
    // Playing up to the last expected strike also shows that none falls in between.
    const int last = c.strikes.back();
    const std::vector<int> seen = strikes(tower, last);
    EXPECT_EQ(seen, c.strikes) << "speed " << c.speed;
    EXPECT_EQ(tower.health, 1e6 - 35 * static_cast<double>(c.strikes.size()));
    EXPECT_EQ(tower.updates, static_cast<int>(c.strikes.size()));
  }
}

// Neither value is fixed when the fight starts: a change in the middle of a swing counts for the
// strike that follows.
TEST_F(Knights, DamageAndIntervalAreReadAtTheStrike) {
  Knight& knight = spawn(Side::blue);
  FakeStructure& tower = structureAt(knight, "red", "tower", 1000);
  frames(1);
  // Leaves the counter at 20, short of the 36 needed at modifier 1.
  frames(20);
  units->player.knightDamage = 1.2;
  units->player.knightAttackSpeed = 18;  // threshold 19, already passed
  frames(1);
  // The strike takes 35 * 1.2 = 42 and comes in the next frame, because the counter has passed the
  // new threshold of 37 - 18 = 19.
  EXPECT_EQ(tower.health, 1000 - 42);
  units->player.knightAttackSpeed = 1;  // back to 36
  // A full 36 frames again, so the early strike set the counter back to 0.
  EXPECT_EQ(strikes(tower, 36), std::vector<int>{36});
}

TEST_F(Knights, PauseHoldsTheWalkTheFightAndTheDeath) {
  // The pause is tried on a walk, on a fight and on a death in turn; the fight gets a field of its
  // own.
  const Knight& walker = spawn(Side::blue);
  frames(5);
  running(false);
  const int frame = walker.currentFrame();
  const Point at = bodyAt(walker);
  frames(10);
  EXPECT_EQ(walker.currentFrame(), frame);
  EXPECT_EQ(bodyAt(walker).x, at.x);
  EXPECT_EQ(bodyAt(walker).y, at.y);
  running(true);
  frames(1);
  // Just one frame further: the ten paused frames are not made up for.
  EXPECT_EQ(walker.currentFrame(), frame + 1);

  enterLevel(0);
  Knight& fighter = spawn(Side::blue);
  FakeStructure& tower = structureAt(fighter, "red", "tower", 1000);
  frames(1);
  frames(10);
  running(false);
  for (int i = 0; i < 12; ++i) {
    frames(1);
    ASSERT_NE(fighter.movement->face->attack, nullptr);
    // The pause sets the swing back to its first frame instead of freezing it where it was, while
    // the battle counter keeps its 10.
    EXPECT_EQ(fighter.movement->face->attack->currentFrame(), 2);  // its start frame
  }
  EXPECT_EQ(fighter.battleCounter, 10);
  running(true);
  frames(1);
  // The swing starts over from frame 2, but the count goes on, so picture and strike are no longer
  // in step after a pause.
  EXPECT_EQ(fighter.movement->face->attack->currentFrame(), 2);
  EXPECT_TRUE(fighter.movement->face->attack->isPlaying());
  // 10 frames before the pause, 1 just played and 25 here make the 36.
  EXPECT_EQ(strikes(tower, 25), std::vector<int>{25});  // 36 running frames in all

  // Brought to 0 while paused: it dies at the first running frame after.
  running(false);
  fighter.health = 0;
  frames(5);
  // Death is noticed by the unit's own frame handler, which does nothing while the game is paused.
  EXPECT_EQ(units->blueUnits[1].status, "walking");
  running(true);
  frames(1);
  EXPECT_EQ(units->blueUnits[1].status, "dead");
}

// Two strikes in one frame bring the health far below 0, but the death belongs to the victim,
// which settles it once in its own next frame.
TEST_F(Knights, TwoKillersInOneFrameMakeOneDeath) {
  Knight& red = spawn(Side::red);
  Knight& first = spawn(Side::blue);
  Knight& second = spawn(Side::blue);
  // Both blue knights are laid over the red one, so all of them engage in the same frame and
  // strike in step.
  moveBody(first, bodyAt(red));
  moveBody(second, bodyAt(red));
  red.health = 30;  // one strike is enough
  frames(1);
  ASSERT_EQ(first.attackingUnit, 1);
  ASSERT_EQ(second.attackingUnit, 1);
  const std::size_t pictures = units->deathArray.size();
  frames(36);
  // 30 less twice 35 is -40; a single strike would have left -5.
  EXPECT_LT(red.health, -30);  // both struck
  frames(1);
  EXPECT_EQ(units->redUnits[0].status, "dead");
  EXPECT_EQ(units->redUnitAmount, 1);  // 1 at set-up, +1 spawn, -1 death
  EXPECT_EQ(counter(Counter::knightKills), 1);
  EXPECT_EQ(red.numChildren(), 0);
  // The clip is emptied but stays in the field, and the record stays in the list marked dead, so
  // the indices of later units don't shift.
  EXPECT_EQ(red.parent(), units.get());
  ASSERT_EQ(units->deathArray.size(), pictures + 1);
  EXPECT_EQ(units->deathType, "red");
  // The picture takes the body's own coordinates, without the unit's x and y.
  EXPECT_EQ(units->deathArray.back()->x, red.movement->x);
  EXPECT_EQ(units->deathArray.back()->y, red.movement->y);
  // Longer than another full interval, so a second count or picture would show.
  frames(40);
  EXPECT_EQ(units->redUnitAmount, 1);
  EXPECT_EQ(counter(Counter::knightKills), 1);
  EXPECT_EQ(units->deathArray.size(), pictures + 1);
  // Both struck again once, saw the target gone and walk on.
  EXPECT_EQ(first.attackingUnit, 0);
  EXPECT_TRUE(second.movement->isHooked(stage::Event::enterFrame, "checkAttack"));
  // A blue death counts no kill.
  first.health = 0;
  frames(1);
  EXPECT_EQ(units->blueUnitAmount, 2);
  EXPECT_EQ(counter(Counter::knightKills), 1);
  EXPECT_EQ(units->deathType, "blue");
}

TEST_F(Knights, AUnitFightFacesTheUnitAndWalksOnFacingTheOldWay) {
  Knight& knight = spawn(Side::blue);
  frames(30);
  const int walking = knight.movement->currentFrame();
  const Point at = bodyAt(knight);
  // 25.5 is just over the dead band of 25 on both axes, so the facing turns to north-west, while
  // the bodies still touch.
  StandingUnit& enemy = standing(Side::red, BodyKind::redKnight, {at.x - 25.5, at.y - 25.5}, 100);
  frames(1);
  ASSERT_EQ(knight.attackingUnit, 1);
  EXPECT_EQ(knight.movement->currentFrame(), 4);  // north-west
  EXPECT_EQ(knight.focusType, "knight");
  frames(36);
  EXPECT_EQ(enemy.health, 65);
  // 65 of 100 health is bar frame 65.
  EXPECT_EQ(enemy.movement->creepBar->currentFrame(), 65);
  enemy.x += 100;  // out of reach: one more strike, then on
  // Reach is not looked at again before the strike, so the unit still loses 35. After it the
  // knight lets go.
  frames(36);
  EXPECT_EQ(enemy.health, 30);
  EXPECT_EQ(knight.attackingUnit, 0);
  EXPECT_EQ(knight.focusType, "");
  // The facing from before the fight is put back, since the next corner of the route may be many
  // frames away.
  EXPECT_EQ(knight.movement->currentFrame(), walking);
  EXPECT_EQ(knight.movement->face->currentFrame(), 1);
  EXPECT_EQ(knight.movement->face->attack, nullptr);
  const int routeFrame = knight.currentFrame();
  frames(1);
  // The walk goes on from the frame it stopped at, one frame after the fight ended.
  EXPECT_EQ(knight.currentFrame(), routeFrame + 1);

  // The fatal strike leaves the bar as it was: the unit dies by itself.
  StandingUnit& weak = standing(Side::red, BodyKind::redKnight, bodyAt(knight), 10);
  // The bar is set by hand, so that a redraw by the fatal strike would be seen.
  game.stage().run([&] { weak.movement->creepBar->gotoAndStop(100); });
  frames(1 + 36);
  EXPECT_EQ(weak.health, -25);
  EXPECT_EQ(weak.movement->creepBar->currentFrame(), 100);
  EXPECT_EQ(knight.attackingUnit, 0);
}

TEST_F(Knights, AFallenStructure) {
  struct Case {
    Side side;
    const char* type;
    double claim;
    Counter counted;
    double claimAfter;
    double count;
    const char* ending;  // "" for a tower
  };
  // A blue knight's tower uses up the claim and counts one kill. A red knight's tower leaves both
  // alone, because the kill counters belong to the player. The fall of a castle ends the battle
  // for either side.
  const Case cases[] = {
      {Side::blue, "tower", 1, Counter::towerKills, 0, 1, ""},
      {Side::red, "tower", 1, Counter::towerKills, 1, 0, ""},
      {Side::blue, "castle", 1, Counter::castleKills, 0, 1, "victory"},
      {Side::red, "castle", 0, Counter::castleKills, 0, 0, "defeat"},
  };
  for (const Case& c : cases) {
    enterLevel(0);
    hub().endBattle = "";
    Knight& knight = spawn(c.side);
    const char* enemy = c.side == Side::blue ? "red" : "blue";
    const int walkingFacing = knight.movement->currentFrame();
    // One strike of 35 brings it to 0 and not below, so a health of 0 must count as fallen. With
    // no castles placed, the structure has index 0.
    FakeStructure& target = structureAt(knight, enemy, c.type, 35, c.claim);  // to exactly 0
    frames(1 + 36);
    const std::string label = std::string(enemy) + " " + c.type;
    EXPECT_EQ(units->structureStatus[0].claim, c.claimAfter) << label;
    EXPECT_EQ(counter(c.counted), c.count) << label;
    if (std::string(c.type) == "tower") {
      EXPECT_EQ(target.destroyed, 1) << label;
      // The record says contested before destroyTower() is called, so a structure may rely on the
      // new status while it falls.
      EXPECT_EQ(target.statusWhenDestroyed, "contested") << label;
      EXPECT_TRUE(knight.movement->isHooked(stage::Event::enterFrame, "checkAttack")) << label;
      EXPECT_EQ(hub().gameStatus, GameStatus::running) << label;
      continue;
    }
    EXPECT_EQ(hub().endBattle, c.ending) << label;
    EXPECT_EQ(hub().gameStatus, GameStatus::paused) << label;
    EXPECT_FALSE(knight.movement->isHooked(stage::Event::enterFrame, "battle")) << label;
    EXPECT_FALSE(knight.movement->isHooked(stage::Event::enterFrame, "checkAttack")) << label;
    EXPECT_EQ(knight.movement->currentFrame(), walkingFacing) << label;
    // The two endings leave the knight differently. After a victory the blue one stays on its
    // attack frame with the swing halted at its start; after a defeat the red one is back on its
    // walking face with its target released.
    if (c.side == Side::blue) {
      EXPECT_EQ(knight.movement->face->currentFrame(), Face::kAttackFrame) << label;
      EXPECT_EQ(knight.movement->face->attack->currentFrame(), 2) << label;
      EXPECT_FALSE(knight.movement->face->attack->isPlaying()) << label;
    } else {
      EXPECT_EQ(knight.movement->face->currentFrame(), 1) << label;
      EXPECT_EQ(knight.attackingStructure, 0) << label;
    }
    // Inert: nothing more is struck or counted, whatever runs after.
    running(true);
    const double health = target.health;
    frames(80);
    EXPECT_EQ(target.health, health) << label;
    EXPECT_EQ(counter(c.counted), c.count) << label;
  }
}

TEST_F(Knights, KnightKilledInItsStrikingFrameDoesNotStrike) {
  Knight& knight = spawn(Side::blue);
  FakeStructure& tower = structureAt(knight, "red", "tower", 1000);
  // One frame to engage and 35 of the 36 to the strike, so the next frame would bring it.
  frames(1 + 35);
  knight.health = -1;
  // The knight looks at its own health before it counts and strikes, so the death comes first and
  // the tower keeps its 1000.
  frames(1);
  EXPECT_EQ(tower.health, 1000);
  EXPECT_EQ(units->blueUnits[1].status, "dead");
}

// The tear-down calls cleanUp() directly. That marks the unit dead and empties its body, but must
// not pass for a death in battle: no picture, no kill, no change to the unit count.
TEST_F(Knights, CleanUpAtZeroHealthLeavesNoTrace) {
  Knight& knight = spawn(Side::red);
  frames(3);
  // With the health at 0 a handler left behind would play the death as soon as the game runs
  // again.
  knight.health = 0;
  running(false);
  const std::size_t pictures = units->deathArray.size();
  game.stage().run([&] { knight.cleanUp(); });
  EXPECT_FALSE(knight.movement->isHooked(stage::Event::enterFrame, "checkAttack"));
  EXPECT_FALSE(knight.movement->isHooked(stage::Event::enterFrame, "battle"));
  EXPECT_EQ(units->redUnits[0].status, "dead");
  EXPECT_EQ(knight.movement->numChildren(), 0);
  // Both flags end up at 1, a state that the search itself never gives in these tests, where it
  // sets one or the other.
  EXPECT_EQ(knight.attackingStructure, 1);
  EXPECT_EQ(knight.attackingUnit, 1);
  running(true);
  frames(5);
  EXPECT_EQ(units->deathArray.size(), pictures);
  // One from the set-up and one from the spawn; the clean-up takes none off.
  EXPECT_EQ(units->redUnitAmount, 2);
  EXPECT_EQ(counter(Counter::knightKills), 0);
  EXPECT_EQ(knight.movement->currentFrame(), 3);  // never sent to its death frame
}

TEST_F(Knights, TheAttackLoopSwingsFromTheStartFrame) {
  struct Case {
    BodyKind kind;
    double startFrame;
    int first;  // the lowest frame a swing shows
  };
  // The swing runs from the unit's attackSpeed to frame 35 and then starts over from attackSpeed,
  // not from 1. Clip frames begin at 1, so a start of 0 shows 1 as its lowest.
  const Case cases[] = {
      {BodyKind::blueKnight, 2, 2}, {BodyKind::blueKnight, 19, 19}, {BodyKind::redKnight, 20, 20},
      {BodyKind::blueArcher, 1, 1}, {BodyKind::worker, 1, 1},       {BodyKind::redArcher, 0, 1},
  };
  for (const Case& c : cases) {
    StandingUnit& unit = standing(Side::blue, c.kind, {100, 100}, 100);
    // Set before the face goes to its attack frame, as the swing takes its start from here.
    unit.attackSpeed = c.startFrame;
    std::set<int> shown;
    game.stage().run([&] {
      unit.movement->gotoAndStop(3);
      unit.movement->face->gotoAndStop("attackFrame");
    });
    // 80 frames are more than two passes even of the longest swing of 35, so a wrong frame after a
    // restart would show.
    for (int i = 0; i < 80; ++i) {
      frames(1);
      ASSERT_NE(unit.movement->face->attack, nullptr);
      shown.insert(unit.movement->face->attack->currentFrame());
    }
    std::set<int> expected;
    for (int f = c.first; f <= 35; ++f) expected.insert(f);
    // Comparing the whole set also catches a skipped frame, not just a wrong first or last one.
    EXPECT_EQ(shown, expected) << "start frame " << c.startFrame;
  }
}

// Walks each route in the running game, so it depends on the route, the castle's place and the
// size of its box fitting together. A change to one level's data can fail here though the knight's
// code is untouched.
TEST_F(Knights, EveryLevelsKnightsWalkTheirRoadToTheEnemyCastleAndFightIt) {
  for (int level = 0; level < levels::kLevelCount; ++level) {
    for (Side side : {Side::blue, Side::red}) {
      enterLevel(level);
      const levels::Level& data = units->levelData();
      // Red first and blue second, because the expected target below is index 0 for a blue knight
      // and 1 for a red one.
      FakeStructure& red =
          structure(data.redCastle, levels::boxes::kCastle, "red", "castle", 1e6, 1);
      FakeStructure& blue =
          structure(data.blueCastle, levels::boxes::kCastle, "blue", "castle", 1e6);
      Knight& knight = spawn(side);
      const levels::Route& route = data.knight(side);
      const std::string label = std::string(route.name);
      EXPECT_EQ(knight.movement->currentFrame(), levels::bodyFrame(route.spawnFacing)) << label;
      int walked = 0;
      // The bound ends the loop for a knight that walks past the castle; the assertion after the
      // loop then names the route.
      while (knight.attackingStructure == 0 && walked < route.path.frames() + 10) {
        frames(1);
        ++walked;
        // Asked again after the frame, because on engaging the knight may turn to the castle and
        // no longer has to match the route.
        if (knight.attackingStructure == 0) {
          ASSERT_EQ(knight.attackingUnit, 0) << label;
          ASSERT_EQ(knight.movement->currentFrame(),
                    levels::bodyFrame(route.facingAt(knight.currentFrame())))
              << label << " on frame " << knight.currentFrame();
        }
      }
      ASSERT_EQ(knight.attackingStructure, 1) << label << " never reached the castle";
      // The castle has to be met before the path runs out.
      EXPECT_LT(knight.currentFrame(), route.path.frames()) << label;
      const int enemyCastle = side == Side::blue ? 0 : 1;
      EXPECT_EQ(knight.target, enemyCastle) << label;
      FakeStructure& fought = side == Side::blue ? red : blue;
      // Each swing runs from the knight's start frame 2, also where the body
      // never left frame 1 (level 4's routes spawn facing south).
      std::set<int> shown;
      // These 36 frames hold exactly one strike, hence the single loss of 35 below, and they are
      // enough for a pass over frames 2 to 35.
      for (int f = 0; f < 36; ++f) {
        frames(1);
        ASSERT_NE(knight.movement->face->attack, nullptr) << label;
        shown.insert(knight.movement->face->attack->currentFrame());
      }
      EXPECT_EQ(*shown.begin(), 2) << label;
      EXPECT_EQ(*shown.rbegin(), 35) << label;
      EXPECT_EQ(fought.health, 1e6 - 35) << label;
    }
  }
}

// The twenty knight routes: which controller keeps each pair, the spawn
// facing and every corner. Frame 1 holds the reset and no corner.
TEST(KnightRouteTable, EveryLevelStoresItsOwnPairWithItsFacingsAndCorners) {
  using enum levels::Facing;
  using Corners = std::vector<std::pair<int, levels::Facing>>;
  // Each row names a level by its number from 1 and one side; the two rows of a level share the
  // controller.
  struct Row {
    int level;
    Side side;
    const char* route;
    const char* controller;
    levels::Facing spawn;
    Corners corners;
  };
  // The spawn facing and the first corner are separate data: red route 1 spawns north-west and
  // turns west on frame 2. A corner may also repeat the facing, as red route 3 does with
  // south-west on 46 and 188.
  const Row rows[] = {
      {1,
       Side::blue,
       "blueroute1_knight",
       "units_level1_6",
       southEast,
       {{2, southEast}, {19, east}, {38, northEast}, {223, east}}},
      {2,
       Side::blue,
       "blueroute2_knight",
       "units_level2_9",
       west,
       {{2, west}, {25, northWest}, {136, west}, {180, northWest}}},
      {3,
       Side::blue,
       "blueroute3_knight",
       "units_level3_11",
       southEast,
       {{2, southEast}, {82, east}, {105, northEast}, {241, east}}},
      {4,
       Side::blue,
       "blueroute",
       "units_12",
       south,
       {{2, south},
        {7, southWest},
        {37, west},
        {64, northWest},
        {122, west},
        {181, northWest},
        {279, north},
        {327, northWest}}},
      {5,
       Side::blue,
       "blueroute5_knight",
       "units_level5_14",
       west,
       {{2, west}, {40, northWest}, {98, north}, {170, northWest}, {203, west}}},
      {6,
       Side::blue,
       "blueroute6_knight",
       "units_level6_16",
       west,
       {{2, west}, {39, northWest}, {85, north}, {164, west}}},
      {7,
       Side::blue,
       "blueroute7_knight",
       "units_level7_18",
       southEast,
       {{2, southEast},
        {25, east},
        {46, northEast},
        {71, north},
        {112, northEast},
        {159, east},
        {199, southEast},
        {249, east},
        {281, northEast}}},
      {8,
       Side::blue,
       "blueroute8_knight",
       "units_level8_20",
       west,
       {{2, west}, {145, northWest}, {223, west}}},
      {9,
       Side::blue,
       "blueroute9_knight",
       "units_level9_22",
       west,
       {{2, west}, {116, south}, {194, southWest}, {211, west}}},
      {10,
       Side::blue,
       "blueroute10_knight",
       "units_level10_24",
       west,
       {{2, west}, {28, northWest}, {91, southWest}, {131, west}, {172, northWest}}},
      {1,
       Side::red,
       "redroute1_knight",
       "units_level1_6",
       northWest,
       {{2, west}, {56, southWest}, {256, west}}},
      {2,
       Side::red,
       "redroute2_knight",
       "units_level2_9",
       southEast,
       {{2, southEast}, {137, east}, {163, southEast}, {272, east}, {295, northEast}}},
      {3,
       Side::red,
       "redroute3_knight",
       "units_level3_11",
       west,
       {{2, west}, {46, southWest}, {188, southWest}, {197, west}, {216, northWest}}},
      {4,
       Side::red,
       "redroute",
       "units_12",
       south,
       {{2, south}, {39, southEast}, {111, east}, {259, southEast}, {285, east}, {313, northEast}}},
      {5,
       Side::red,
       "redroute5_knight",
       "units_level5_14",
       east,
       {{2, east}, {102, southEast}, {145, south}, {232, southEast}, {270, east}}},
      {6,
       Side::red,
       "redroute6_knight",
       "units_level6_16",
       east,
       {{2, east}, {137, south}, {227, southEast}, {274, east}}},
      {7,
       Side::red,
       "redroute7_knight",
       "units_level7_18",
       southWest,
       {{2, southWest},
        {30, west},
        {56, northWest},
        {111, west},
        {146, southWest},
        {188, south},
        {245, southWest},
        {269, west}}},
      {8,
       Side::red,
       "redroute8_knight",
       "units_level8_20",
       east,
       {{2, east}, {56, southEast}, {116, south}, {154, east}}},
      {9,
       Side::red,
       "redroute9_knight",
       "units_level9_22",
       east,
       {{2, east}, {88, northEast}, {106, north}, {187, east}}},
      {10,
       Side::red,
       "redroute10_knight",
       "units_level10_24",
       southEast,
       {{2, southEast}, {128, east}, {171, northEast}, {209, southEast}, {273, east}}},
  };
  for (const Row& row : rows) {
    const levels::Level& data = levels::level(row.level);
    const levels::Route& route = data.knight(row.side);
    EXPECT_EQ(data.controller, row.controller) << row.route;
    EXPECT_EQ(route.name, row.route);
    EXPECT_EQ(route.kind, levels::RouteKind::knight) << row.route;
    EXPECT_EQ(route.side, row.side) << row.route;
    EXPECT_EQ(route.spawnFacing, row.spawn) << row.route;
    Corners corners;
    for (const levels::Key& key : route.path.keys) {
      // Keys without a turn are mere points of the path. Those with one are kept in their stored
      // order, so the comparison checks the order and the number of corners too.
      if (key.turn) corners.emplace_back(key.frame, *key.turn);
    }
    EXPECT_EQ(corners, row.corners) << row.route;
  }
}

}  // namespace
}  // namespace varnholt
