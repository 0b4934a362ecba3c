// A small battle for the trebuchet and the projectiles: a controller on the
// hub without its set-up, so that a test decides which structures stand
// where, a worker that only has health, and trebuchet sites at the lumber
// spots of level 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "structures/trebuchet.h"
#include "support/front_end.h"
#include "troops/unit.h"

namespace varnholt::testing {

// A structure that counts what its attackers call.
class FakeStructure : public Structure {
 public:
  FakeStructure(stage::Stage& stage, Battlefield& units) : Structure(stage, units) {
    place<stage::Clip>(hitBox, 1, 1, [this] {
      auto area = this->stage().make<stage::Clip>();
      area->box = Rect{-10, -20, 40, 30};
      return area;
    });
  }
  void healthUpdater() override { healthUpdates.push_back(health); }
  void statUpdater() override {}
  void destroyTower() override { ++towerFalls; }

  std::vector<double> healthUpdates;  // the health at each redraw
  int towerFalls = 0;
};

// A unit with health and nothing else: the worker, or an archer's route clip.
class StandIn : public Unit {
 public:
  StandIn(stage::Stage& stage, Battlefield& units, levels::Side side) : Unit(stage, units, side) {}
  void testFunc() override {}
  void cleanUp() override {}
};

class Scene : public FrontEnd {
 protected:
  static constexpr int kIdentity = 7;  // a pickup identity that is no list position

  void SetUp() override {
    toPlayerScreen();
    units = game.stage().make<Battlefield>(hub(), 0);
    game.stage().run([&] {
      game_mc_1& h = hub();
      h.level4Catcher = freshCounters();
      h.gameStatus = GameStatus::running;
      h.addChild(units);
      h.units = units.get();
      units->aCatcher = &h.level4Catcher;
      worker = game.stage().make<StandIn>(*units, levels::Side::blue);
      worker->health = 200;
      units->blueUnits.push_back({worker, "worker", "walking"});
    });
  }

  FakeStructure& addStructure(const std::string& type, const std::string& status, Point at,
                              double maxHealth = 1000, double claim = 1) {
    auto structure = game.stage().make<FakeStructure>(*units);
    structure->x = at.x;
    structure->y = at.y;
    structure->health = maxHealth;
    structure->maxHealth = maxHealth;
    game.stage().run([&] { units->addChild(structure); });
    structureRecord record;
    record.name = structure;
    record.status = status;
    record.type = type;
    record.claim = claim;
    units->structureStatus.push_back(record);
    return *structure;
  }

  // A trebuchet site on lumber spot 1, as the spawner leaves it.
  TrebuchetSite& addSite() {
    auto made = makeTrebuchetSite(*units, 1);
    game.stage().run([&] { hub().addChild(made); });
    units->lumberArray.push_back({made, "trebuchet1", "up", kIdentity});
    units->lumber1Up = 1;
    site = made.get();
    return *made;
  }
  Trebuchet& trebuchet() { return *site->trebuchet(); }

  // The worker's repair: frame 2 on touching the site, 3 at half time, 4
  // when done.
  void repair() {
    game.stage().run([&] {
      site->thisTreb = kIdentity;
      trebuchet().gotoAndStop(Trebuchet::kRepairing);
    });
    frames(75);
    game.stage().run([&] { trebuchet().gotoAndStop(Trebuchet::kHalfRepaired); });
    frames(75);
    game.stage().run([&] { trebuchet().gotoAndStop(Trebuchet::kRepaired); });
  }

  // Takes away the structures and the site, as a fresh battle would have
  // none, so that a table of cases can share one scene.
  void clearField() {
    game.stage().run([&] {
      if (site && site->trebuchet()->currentFrame() == Trebuchet::kRepaired) {
        site->trebuchet()->stopForTearDown();
      }
      if (site) hub().removeChild(*site);
      for (const structureRecord& record : units->structureStatus) {
        units->removeChild(*record.name);
      }
    });
    units->structureStatus.clear();
    units->lumberArray.clear();
    units->trebAmmo.clear();
    units->lumber1Up = 0;
    site = nullptr;
  }

  void pause(bool paused) { hub().gameStatus = paused ? GameStatus::paused : GameStatus::running; }
  bool siteOnHub() { return site->parent() == &hub(); }

  std::shared_ptr<Battlefield> units;
  std::shared_ptr<StandIn> worker;
  TrebuchetSite* site = nullptr;
};

}  // namespace varnholt::testing
