// Archers of both sides on a small field: stand-in buildings and targets
// around a real archer, then frames, then a look at what it did.
#include "troops/archer.h"

#include <gtest/gtest.h>

#include <vector>

#include "battlefield/battlefield.h"
#include "levels/boxes.h"
#include "stage/stage.h"
#include "structures/projectiles.h"
#include "structures/structure.h"
#include "support/front_end.h"
#include "troops/body.h"

namespace varnholt {
namespace {

using levels::Side;
using stage::Event;

// A castle or tower that only keeps count of what its attackers ask of it.
class Building : public Structure {
 public:
  Building(stage::Stage& stage, Battlefield& units, Rect area) : Structure(stage, units) {
    place<stage::Clip>(hitBox, 1, 1, [this, area] {
      auto boxClip = this->stage().make<stage::Clip>();
      boxClip->box = area;
      return boxClip;
    });
  }
  void healthUpdater() override { ++redraws; }
  void statUpdater() override {}
  void destroyTower() override { ++falls; }

  int redraws = 0;
  int falls = 0;
};

// A unit that stands where it is put and never fights back.
class Dummy : public Unit {
 public:
  Dummy(stage::Stage& stage, Battlefield& units, Side side) : Unit(stage, units, side) {
    body = makeBody(units, side == Side::blue ? BodyKind::blueKnight : BodyKind::redKnight);
    wearBody(body);
  }
  void testFunc() override {
    addChild(body);
    health = startHealth = 1000;
    movement->creepBar->gotoAndStop(100);
  }
  void cleanUp() override {}

  std::shared_ptr<Body> body;
};

class Archers : public testing::FrontEnd {
 protected:
  void SetUp() override {
    toPlayerScreen();  // a new game's tables, for the end of a battle
    hub().gameStatus = GameStatus::running;
  }
  void TearDown() override { dropField(); }

  // A fresh field with fresh counters, on the hub.
  Battlefield& field(int level) {
    dropField();
    hub().level4Catcher = freshCounters();
    hub().endBattle.clear();
    units = game.stage().make<Battlefield>(hub(), level - 1);
    units->aCatcher = &hub().level4Catcher;
    hub().units = units.get();
    game.stage().run([&] { hub().addChild(units); });
    return *units;
  }
  // What the tear-down asks of the units that still stand.
  void dropField() {
    if (!units) return;
    game.stage().run([&] {
      for (auto* list : {&units->blueUnits, &units->redUnits}) {
        for (const unitRecord& r : *list) {
          if (r.status != "dead") r.name->cleanUp();
        }
      }
      hub().removeChild(*units);
    });
    hub().units = nullptr;
    units = nullptr;
  }

  // What a castle or tower does when it sends a unit out, at a fixed place.
  template <class U>
  U& enlist(const std::shared_ptr<U>& unit, const std::string& type, Point at = {}) {
    game.stage().run([&] {
      unit->hook(Event::added, "testFunc", [u = unit.get()] { u->testFunc(); });
      units->unitsOf(unit->side()).push_back({unit, type, "walking"});
      unit->x = at.x;
      unit->y = at.y;
      units->addChild(unit);
      unit->unhook(Event::added, "testFunc");
    });
    return *unit;
  }
  Archer& archer(const levels::Route& route, Point at = {}) {
    return enlist(game.stage().make<Archer>(*units, route), "archer", at);
  }
  // A target standing on `at` (body position) with the given health.
  Dummy& dummy(Side side, const std::string& type, Point at, double health = 1000) {
    Dummy& d = enlist(game.stage().make<Dummy>(*units, side), type);
    d.movement->x = at.x;
    d.movement->y = at.y;
    d.health = health;
    return d;
  }
  Building& building(const std::string& status, const std::string& type, Point at,
                     double health = 1000, double claim = 0) {
    const Rect area = type == "castle" ? levels::boxes::kCastle : levels::boxes::kTower;
    auto b = game.stage().make<Building>(*units, area);
    b->x = at.x;
    b->y = at.y;
    b->health = b->maxHealth = health;
    units->structureStatus.push_back({b, status, type, nullptr, nullptr, nullptr, claim});
    game.stage().run([&] { units->addChild(b); });
    return *b;
  }

  void running(int n) {
    hub().gameStatus = GameStatus::running;
    frames(n);
  }
  void paused(int n) {
    hub().gameStatus = GameStatus::paused;
    frames(n);
  }
  double counter(Counter c) { return hub().level4Catcher[static_cast<std::size_t>(c)].number; }

  static bool fighting(const Archer& a) {
    return a.movement->isHooked(Event::enterFrame, "battle") &&
           !a.movement->isHooked(Event::enterFrame, "checkAttack");
  }
  static bool walking(const Archer& a) {
    return a.movement->isHooked(Event::enterFrame, "checkAttack") &&
           !a.movement->isHooked(Event::enterFrame, "battle") && a.attackingStructure == 0 &&
           a.attackingUnit == 0 && a.focusType.empty();
  }

  std::shared_ptr<Battlefield> units;
};

// Level 2's archers stand still on their first two frames, at their tower.
const levels::Route& blueRoute() { return *levels::level(2).sites[0].blueRoute; }
const levels::Route& redRoute() { return *levels::level(2).sites[0].redRoute; }
Point standing(const levels::Route& route) { return route.path.at(2); }

// Each side's archer takes its health and its attack speed from its own
// side's modifiers at the spawn, and keeps its health when they rise later.
TEST_F(Archers, TakeTheirOwnSidesModifiersAtTheSpawnOnly) {
  struct Case {
    Side side;
    int index;  // the worker stands before every blue archer
  };
  for (const Case& c : {Case{Side::blue, 1}, Case{Side::red, 0}}) {
    SCOPED_TRACE(c.side == Side::blue ? "blue" : "red");
    Battlefield& f = field(2);
    dummy(Side::blue, "worker", {-2000, -2000});
    f.player = SideModifiers{};
    f.computer = SideModifiers{};
    SideModifiers& own = f.modifiers(c.side);
    own.knightHealth = 1.4;  // two unit health upgrades
    own.archerAttackSpeed = 6;
    const levels::Route& route = c.side == Side::blue ? blueRoute() : redRoute();
    Archer& a = archer(route);
    EXPECT_DOUBLE_EQ(a.health, 140);
    EXPECT_DOUBLE_EQ(a.startHealth, 140);
    EXPECT_EQ(a.attackSpeed, 7);
    EXPECT_EQ(a.thisUnit, c.index);
    EXPECT_EQ(a.movement->creepBar->currentFrame(), 100);
    EXPECT_EQ(a.movement->currentFrame(), levels::bodyFrame(route.spawnFacing));
    own.knightHealth = 2;
    running(3);
    EXPECT_DOUBLE_EQ(a.health, 140);
    EXPECT_DOUBLE_EQ(a.startHealth, 140);
  }
}

TEST_F(Archers, TakeTheFirstEnemyStructureInReachElseTheFirstLivingUnit) {
  struct Thing {
    const char* status;  // a structure's, or "" for a unit
    const char* type;
    double health = 1000;
  };
  struct Case {
    const char* what;
    Side side;
    std::vector<Thing> things;  // all within reach, structures listed in index order
    const char* focus;          // "" when the archer walks on
    int target;
  };
  const Case cases[] = {
      {"tower before knight", Side::blue, {{"red", "tower"}, {"", "knight"}}, "tower", 0},
      {"castle before tower", Side::blue, {{"red", "castle"}, {"red", "tower"}}, "castle", 0},
      {"own and ruined structures are no targets",
       Side::blue,
       {{"blue", "castle"}, {"contested", "tower"}, {"red", "tower"}},
       "tower",
       2},
      {"a unit at 0 health is no target",
       Side::blue,
       {{"contested", "tower"}, {"", "knight", 0}, {"", "archer"}},
       "archer",
       1},
      {"nothing alive in reach", Side::blue, {{"blue", "tower"}, {"", "knight", -3}}, "", 0},
      {"red: the blue castle before a tower",
       Side::red,
       {{"red", "castle"}, {"blue", "castle"}, {"blue", "tower"}},
       "castle",
       1},
      {"red: the worker comes first", Side::red, {{"", "worker"}, {"", "knight"}}, "worker", 0},
      {"red: red towers are no targets", Side::red, {{"red", "tower"}}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field(2);
    const levels::Route& route = c.side == Side::blue ? blueRoute() : redRoute();
    const Point at = standing(route);
    for (const Thing& t : c.things) {
      if (*t.status) {
        building(t.status, t.type, at);
      } else {
        dummy(c.side == Side::blue ? Side::red : Side::blue, t.type, at, t.health);
      }
    }
    Archer& a = archer(route);
    running(1);
    EXPECT_EQ(a.focusType, c.focus);
    if (*c.focus) {
      EXPECT_TRUE(fighting(a));
      EXPECT_EQ(a.target, c.target);
      EXPECT_EQ(a.movement->face->currentFrame(), Face::kAttackFrame);
      const int frame = a.currentFrame();
      running(5);
      EXPECT_EQ(a.currentFrame(), frame) << "it stands while it fights";
    } else {
      EXPECT_TRUE(walking(a));
      EXPECT_EQ(a.currentFrame(), 2) << "walked on";
    }
  }
}

TEST_F(Archers, ShootEveryIntervalOfRunningFramesWithTheModifiersOfTheMoment) {
  Battlefield& f = field(2);
  const Point at = standing(blueRoute());
  Dummy& knight = dummy(Side::red, "knight", at);
  Archer& a = archer(blueRoute());
  running(1);  // the search finds the knight
  ASSERT_TRUE(fighting(a));

  running(36);
  EXPECT_EQ(knight.health, 1000);
  running(1);  // the 37th running step
  EXPECT_EQ(knight.health, 985);
  ASSERT_EQ(f.arrowsArray.size(), 1u);
  ASSERT_EQ(a.arrowsArray.size(), 1u);
  const Projectile& arrow = *a.arrowsArray[0];
  EXPECT_EQ(arrow.creatorType, "blue archer");
  EXPECT_EQ(arrow.creatorNumber, a.thisUnit);
  EXPECT_EQ((Point{arrow.start_mc->x, arrow.start_mc->y}), (Point{at.x + 40, at.y + 40}));
  EXPECT_EQ((Point{arrow.end_mc->x, arrow.end_mc->y}), (Point{at.x + 35, at.y + 35}));

  // A pause freezes the count.
  running(20);
  paused(50);
  running(16);
  EXPECT_EQ(knight.health, 985);
  running(1);
  EXPECT_EQ(knight.health, 970);

  // A speed upgrade counts at once: at 31 the new interval of 19 is past.
  running(30);
  f.player.archerAttackSpeed = 18;
  EXPECT_EQ(knight.health, 970);
  f.player.archerDamage = 2;  // and the damage is read at the shot
  running(1);
  EXPECT_EQ(knight.health, 940);
  running(18);
  EXPECT_EQ(knight.health, 940);
  running(1);
  EXPECT_EQ(knight.health, 910);
  EXPECT_TRUE(fighting(a));
}

TEST_F(Archers, FaceAUnitTargetAndWalkOnWithTheirOldFacingWhenItFalls) {
  struct Case {
    Point offset;  // of the target from the archer's body
    int facing;    // while fighting
  };
  const int east = levels::bodyFrame(redRoute().spawnFacing);
  const Case cases[] = {
      {{-25, 0}, east}, {{-26, 0}, 3},    {{-26, -26}, 4},
      {{0, 26}, 1},     {{25, 25}, east}, {{26, -26}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.offset.x << "," << c.offset.y);
    field(2);
    const Point at = standing(redRoute());
    Dummy& knight = dummy(Side::blue, "knight", {at.x + c.offset.x, at.y + c.offset.y}, 15);
    Archer& a = archer(redRoute());
    running(1);
    ASSERT_TRUE(fighting(a));
    EXPECT_EQ(a.movement->currentFrame(), c.facing);
    running(37);  // one shot brings it to 0
    EXPECT_EQ(knight.health, 0);
    EXPECT_EQ(knight.movement->creepBar->currentFrame(), 100) << "the archer does not redraw it";
    EXPECT_TRUE(walking(a));
    EXPECT_EQ(a.movement->currentFrame(), east);
    EXPECT_EQ(a.battleCounter, 0);
  }
}

TEST_F(Archers, AUnitThatLeavesTheReachTakesOneMoreShotWithoutARedraw) {
  field(2);
  const Point at = standing(blueRoute());
  Dummy& knight = dummy(Side::red, "knight", at);
  Archer& a = archer(blueRoute());
  running(1 + 37);
  ASSERT_EQ(knight.health, 985);
  const int bar = knight.movement->creepBar->currentFrame();
  knight.movement->x += 1000;
  running(37);
  EXPECT_EQ(knight.health, 970);
  EXPECT_EQ(knight.movement->creepBar->currentFrame(), bar);
  EXPECT_TRUE(walking(a));
}

TEST_F(Archers, BringATowerDownCountingItOnlyForThePlayerWhileItsClaimLasts) {
  struct Case {
    Side side;
    double claim;
    double claimAfter;
    double towerKills;
  };
  for (const Case& c :
       {Case{Side::blue, 1, 0, 1}, Case{Side::blue, 0, 0, 0}, Case{Side::red, 1, 1, 0}}) {
    SCOPED_TRACE(c.side == Side::blue ? "blue" : "red");
    Battlefield& f = field(2);
    const levels::Route& route = c.side == Side::blue ? blueRoute() : redRoute();
    Building& tower =
        building(c.side == Side::blue ? "red" : "blue", "tower", standing(route), 15, c.claim);
    tower.hitBox->x = 4;  // the box's place in the tower counts in the aim
    tower.hitBox->y = -6;
    Archer& a = archer(route);
    running(1);
    const int facing = a.movement->currentFrame();
    running(37);
    EXPECT_EQ(tower.health, 0);
    // The arrow flies to the middle of the tower's hit box.
    ASSERT_EQ(f.arrowsArray.size(), 1u);
    const Rect box = levels::boxes::kTower;
    const Point middle{tower.x + 4 + box.x + box.w / 2, tower.y - 6 + box.y + box.h / 2};
    const stage::Clip& end = *f.arrowsArray[0]->end_mc;
    EXPECT_EQ((Point{end.x, end.y}), middle);
    EXPECT_EQ(tower.redraws, 1);
    EXPECT_EQ(tower.falls, 1);
    EXPECT_EQ(f.structureStatus[0].status, "contested");
    EXPECT_EQ(f.structureStatus[0].claim, c.claimAfter);
    EXPECT_EQ(counter(Counter::towerKills), c.towerKills);
    EXPECT_TRUE(walking(a));
    EXPECT_EQ(a.movement->currentFrame(), facing);
  }
}

TEST_F(Archers, ASecondArcherFinishesARuinWithoutCountingItAgain) {
  Battlefield& f = field(2);
  Building& tower = building("red", "tower", standing(blueRoute()), 25, 1);
  Archer& first = archer(blueRoute());
  Archer& second = archer(blueRoute());
  running(1 + 37);  // 25 - 15 - 15: the second brings it down
  EXPECT_EQ(tower.falls, 1);
  EXPECT_EQ(counter(Counter::towerKills), 1);
  EXPECT_TRUE(walking(second));
  EXPECT_TRUE(fighting(first));
  tower.health = tower.maxHealth = 0;  // a ruin
  running(37);
  EXPECT_EQ(tower.falls, 2);
  EXPECT_EQ(f.structureStatus[0].status, "contested");
  EXPECT_EQ(f.structureStatus[0].claim, 0);
  EXPECT_EQ(counter(Counter::towerKills), 1);
  EXPECT_TRUE(walking(first));
}

TEST_F(Archers, BringingTheEnemyCastleDownEndsTheBattleOnce) {
  struct Case {
    Side side;
    const char* end;
    double castleKills;
  };
  for (const Case& c : {Case{Side::blue, "victory", 1}, Case{Side::red, "defeat", 0}}) {
    SCOPED_TRACE(c.end);
    Battlefield& f = field(2);
    const levels::Route& route = c.side == Side::blue ? blueRoute() : redRoute();
    const int index = c.side == Side::blue ? 0 : 1;
    dummy(Side::blue, "worker", {-2000, -2000});  // blueUnits entry 0, far away
    building("red", "castle", c.side == Side::blue ? standing(route) : Point{-500, -500}, 30, 1);
    building("blue", "castle", c.side == Side::red ? standing(route) : Point{-500, -500}, 30);
    Archer& a = archer(route);
    running(1 + 2 * 37);
    EXPECT_EQ(f.structureStatus[static_cast<std::size_t>(index)].name->health, 0);
    EXPECT_EQ(hub().endBattle, c.end);
    EXPECT_EQ(hub().gameStatus, GameStatus::paused);
    EXPECT_EQ(counter(Counter::castleKills), c.castleKills);
    EXPECT_EQ(f.structureStatus[0].claim, c.side == Side::blue ? 0 : 1);
    // It stands: nothing hooked, its swing held on its first frame.
    EXPECT_FALSE(a.movement->isHooked(Event::enterFrame, "battle"));
    EXPECT_FALSE(a.movement->isHooked(Event::enterFrame, "checkAttack"));
    EXPECT_FALSE(a.movement->face->isPlaying());
    ASSERT_NE(a.movement->face->attack, nullptr);
    EXPECT_FALSE(a.movement->face->attack->isPlaying());
    const int held = a.movement->face->attack->currentFrame();
    running(5);
    EXPECT_EQ(a.movement->face->attack->currentFrame(), held);
    running(200);
    EXPECT_EQ(f.structureStatus[static_cast<std::size_t>(index)].name->health, 0);
    EXPECT_EQ(counter(Counter::castleKills), c.castleKills);
    EXPECT_EQ(hub().victoryArray4.size(), 1u) << "one end screen";
    game.stage().run([&] { hub().victoryPopupRemove(); });
  }
}

// The frames from the shot until the archer's death is complete, watching
// that it never completes while its arrow still flies.
TEST_F(Archers, DieOnlyOnceTheirArrowHasLandedAlsoWhilePaused) {
  struct Case {
    Side side;
    bool arrowInFlight;
  };
  for (const Case& c : {Case{Side::blue, true}, Case{Side::red, true}, Case{Side::blue, false},
                        Case{Side::red, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << (c.side == Side::blue ? "blue" : "red") << " " << c.arrowInFlight);
    Battlefield& f = field(2);
    const levels::Route& route = c.side == Side::blue ? blueRoute() : redRoute();
    dummy(c.side == Side::blue ? Side::red : Side::blue, "knight", standing(route));
    Archer& a = archer(route);
    f.unitAmount(c.side) = 5;
    running(c.arrowInFlight ? 1 + 37 : 20);
    ASSERT_EQ(a.arrowsArray.size(), c.arrowInFlight ? 1u : 0u);
    const Point body{a.movement->x, a.movement->y};
    a.health = 0;
    running(1);  // noticed while running
    paused(1);   // the first death step
    EXPECT_EQ(f.unitAmount(c.side), 4);
    EXPECT_EQ(counter(Counter::archerKills), c.side == Side::red ? 1 : 0);
    EXPECT_FALSE(a.movement->isHooked(Event::enterFrame, "battle"));
    const unitRecord& record = f.unitsOf(c.side)[static_cast<std::size_t>(a.thisUnit)];
    if (c.arrowInFlight) {
      int sinceShot = 2;
      while (!a.arrowsArray.empty() && sinceShot < 20) {
        EXPECT_EQ(record.status, "walking");
        EXPECT_EQ(a.movement->parent(), &a) << "the body stays while the arrow flies";
        EXPECT_EQ(a.movement->face->currentFrame(), Archer::kDyingFaceFrame);
        paused(1);
        ++sinceShot;
      }
      EXPECT_LE(sinceShot, 11) << "an arrow flies ten frames";
      if (record.status != "dead") paused(1);
    }
    EXPECT_EQ(record.status, "dead");
    EXPECT_EQ(a.numChildren(), 0);
    ASSERT_EQ(f.deathArray.size(), 1u);
    EXPECT_EQ((Point{f.deathArray[0]->x, f.deathArray[0]->y}), body);
    EXPECT_EQ(f.unitAmount(c.side), 4);
    EXPECT_EQ(counter(Counter::archerKills), c.side == Side::red ? 1 : 0);
    EXPECT_FALSE(a.movement->isHooked(Event::enterFrame, "death"));
  }
}

TEST_F(Archers, ADyingArcherTornDownWithItsArrowInTheAirLeavesNoPicture) {
  Battlefield& f = field(2);
  dummy(Side::red, "knight", standing(blueRoute()));
  Archer& a = archer(blueRoute());
  running(1 + 37);
  a.health = -5;
  running(1);
  paused(1);  // dying, the arrow in the air
  ASSERT_EQ(a.arrowsArray.size(), 1u);
  game.stage().run([&] {
    // The tear-down: the archer's own share, then its arrow stopped in flight.
    a.movement->unhook(Event::enterFrame, "checkAttack");
    a.movement->unhook(Event::enterFrame, "battle");
    a.cleanUp();
    Projectile& arrow = *a.arrowsArray[0];
    arrow.arrow_mc->unhook(Event::enterFrame, "guideArrow");
    arrow.endClip->stop();
  });
  EXPECT_EQ(f.blueUnits[static_cast<std::size_t>(a.thisUnit)].status, "dead");
  EXPECT_EQ(a.movement->numChildren(), 0);
  for (const char* handler : {"checkAttack", "battle", "death"}) {
    EXPECT_FALSE(a.movement->isHooked(Event::enterFrame, handler)) << handler;
  }
  paused(30);
  EXPECT_EQ(a.arrowsArray.size(), 1u) << "the arrow never lands";
  EXPECT_TRUE(f.deathArray.empty());
  EXPECT_EQ(a.attackingUnit, 1);
  EXPECT_EQ(a.attackingStructure, 1);
}

TEST_F(Archers, TurnAtTheirPathsCornersAndResumeWhereAFightStoppedThem) {
  // Level 8's first red archers show their spawn facing on their first frame
  // only and turn on frame 2.
  const levels::Route& route = *levels::level(8).sites[0].redRoute;
  field(8);
  Archer& a = archer(route);
  EXPECT_EQ(a.movement->currentFrame(), levels::bodyFrame(route.spawnFacing));
  for (int frame = 2; frame <= 100; ++frame) {
    running(1);
    ASSERT_EQ(a.currentFrame(), frame);
    ASSERT_EQ(a.movement->currentFrame(), levels::bodyFrame(route.facingAt(frame))) << frame;
    const Point on = route.path.at(frame);
    ASSERT_EQ((Point{a.movement->x, a.movement->y}), on) << frame;
  }
  // A worker steps into reach on frame 100 and falls; the way goes on from
  // frame 100 with its facing of before.
  Dummy& worker =
      dummy(Side::blue, "worker", {route.path.at(100).x, route.path.at(100).y + 40}, 15);
  running(1);
  ASSERT_EQ(a.attackingUnit, 1);
  EXPECT_EQ(a.movement->currentFrame(), 1);  // turned south to the worker
  running(37);
  EXPECT_LE(worker.health, 0);
  EXPECT_EQ(a.currentFrame(), 100);
  EXPECT_EQ(a.movement->currentFrame(), levels::bodyFrame(route.facingAt(100)));
  running(1);  // the search finds nothing and the way goes on
  EXPECT_EQ(a.currentFrame(), 101);
}

TEST_F(Archers, ARouteThatRunsOutStartsAgainFromItsFirstFrame) {
  const levels::Route& route = blueRoute();  // west, north-west on frame 27
  field(2);
  Archer& a = archer(route);
  running(route.path.frames());
  EXPECT_EQ(a.currentFrame(), 1);
  EXPECT_EQ((Point{a.movement->x, a.movement->y}), route.path.at(1));
  EXPECT_EQ(a.movement->currentFrame(), 4);
  running(1);
  EXPECT_EQ(a.movement->currentFrame(), levels::bodyFrame(route.spawnFacing));
  EXPECT_TRUE(walking(a));
}

// Every site's archers of both sides come within shooting range of the enemy
// castle along their path, from any corner of the spawn scatter.
TEST_F(Archers, EverySitesArchersReachTheEnemyCastle) {
  const levels::SpawnScatter s = levels::kSpawnScatter;
  for (int n = 1; n <= levels::kLevelCount; ++n) {
    const levels::Level& level = levels::level(n);
    for (const levels::TowerSite& site : level.sites) {
      for (const levels::Route* route : {site.blueRoute, site.redRoute}) {
        for (const Point offset :
             {Point{double(s.minX), double(s.minY)}, Point{double(s.maxX), double(s.maxY)}}) {
          SCOPED_TRACE(::testing::Message()
                       << route->name << " from " << offset.x << "," << offset.y);
          field(n);
          Building& red = building("red", "castle", level.redCastle, 1e9);
          Building& blue = building("blue", "castle", level.blueCastle, 1e9);
          Building& enemy = route->side == Side::blue ? red : blue;
          Building& own = route->side == Side::blue ? blue : red;
          Unit& a = enlist(makeArcher(*units, *route), "archer", offset);
          int walked = 0;
          while (a.attackingStructure == 0 && walked <= route->path.frames()) {
            running(1);
            ++walked;
          }
          EXPECT_EQ(a.attackingStructure, 1);
          running(37);
          EXPECT_EQ(enemy.health, 1e9 - 15);
          EXPECT_EQ(own.health, 1e9);
        }
      }
    }
  }
}

// --- On a real battlefield ---------------------------------------------------------

class ArcherBattle : public testing::FrontEnd {
 protected:
  void SetUp() override { toPlayerScreen(); }

  // Enters a level as the next-level button does and starts it; both sides
  // rebuild one site each.
  Battlefield& enter(int level, std::size_t redSite, std::size_t blueSite) {
    game.stage().run([&] {
      hub().currentLevel = level - 1;
      hub().gotoAndStop(game_mc_1::levelFrame(level - 1));
    });
    Battlefield& f = *hub().units;
    tap(*hub().level4RouteArray.at(0)->invBg);
    f.lumberTextCounter = 1000;
    game.stage().run([&] {
      f.structureStatus.at(redSite).name->buildRedTower();
      f.structureStatus.at(blueSite).name->buildTower();
    });
    return f;
  }
  void running(int n) {
    hub().gameStatus = GameStatus::running;
    frames(n);
  }
};

// The towers send archers of their site's routes; an archer of each side
// that dies with its arrow in the air is torn down with the battle, and
// nothing of the battle stays alive.
TEST_F(ArcherBattle, TowersSendTheirSitesArchersAndTheTearDownStopsADyingOne) {
  for (const Side side : {Side::blue, Side::red}) {
    SCOPED_TRACE(side == Side::blue ? "blue" : "red");
    // What stays alive between battles, once one has been left.
    enter(3, 2, 3);
    game.stage().run([&] { hub().cleanIt(); });
    frames(1);
    const int clips = game.stage().liveClips();
    const int hooks = game.stage().liveHooks();
    Battlefield& f = enter(3, 2, 3);
    const levels::Level& level = levels::level(3);
    const std::string blueRoute(level.sites[1].blueRoute->name);
    const std::string redRoute(level.sites[0].redRoute->name);

    // Wait for an archer of the side with an arrow in the air.
    Unit* shooter = nullptr;
    for (int frame = 0; frame < 4000 && !shooter; ++frame) {
      running(1);
      for (const unitRecord& r : f.unitsOf(side)) {
        if (r.type == "archer" && r.status != "dead" && r.name->health > 0 &&
            !r.name->arrowsArray.empty()) {
          shooter = r.name.get();
        }
      }
    }
    ASSERT_NE(shooter, nullptr);

    for (const unitRecord& r : f.blueUnits) {
      if (r.type == "archer") {
        EXPECT_EQ(r.name->name, blueRoute);
      }
    }
    for (const unitRecord& r : f.redUnits) {
      if (r.type == "archer") {
        EXPECT_EQ(r.name->name, redRoute);
      }
    }
    const unitRecord* record = nullptr;
    for (const unitRecord& r : f.unitsOf(side)) {
      if (r.name.get() == shooter) record = &r;
    }
    shooter->health = 0;
    running(1);  // noticed
    hub().gameStatus = GameStatus::paused;
    frames(1);  // the first death step; its arrow still flies
    ASSERT_FALSE(shooter->arrowsArray.empty());
    ASSERT_EQ(record->status, "walking");
    game.stage().run([&] { hub().cleanIt(); });
    frames(30);  // its arrow would have landed by now
    // No death step, picture or flight is left running or alive.
    EXPECT_EQ(game.stage().liveClips(), clips);
    EXPECT_EQ(game.stage().liveHooks(), hooks);
  }
}

}  // namespace
}  // namespace varnholt
