// A small battlefield for the structures' tests: a level's controller and
// tower holder on the hub, its castles made and registered as the set-up
// makes them, and stand-ins for units that only stand where they are put.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "stage/stage.h"
#include "structures/castle.h"
#include "structures/projectiles.h"
#include "structures/tower.h"
#include "structures/tower_holder.h"
#include "structures/upgrade_window.h"
#include "support/front_end.h"
#include "troops/body.h"
#include "troops/unit.h"

namespace varnholt::testing {

// A unit that neither walks nor fights: a body with its boxes and bars.
class StandIn : public Unit {
 public:
  StandIn(stage::Stage& stage, Battlefield& units, levels::Side side) : Unit(stage, units, side) {
    const BodyKind kind = side == levels::Side::blue ? BodyKind::blueKnight : BodyKind::redKnight;
    place<Body>(movement, 1, 1, [&units, kind] { return makeBody(units, kind); });
    stop();
  }
  void testFunc() override {}
  void cleanUp() override {}
};

class StructureScene : public FrontEnd {
 protected:
  void SetUp() override {
    skipIntro();
    hub().updateArray();
  }
  void TearDown() override { dropBattle(); }

  // The controller of a level (index 0 to 9) with its two castles.
  void build(int level, bool withCastles = true) {
    dropBattle();
    game.stage().run([&] {
      units = game.stage().make<Battlefield>(hub(), level);
      hub().addChild(units);
      hub().units = units.get();
      holder = game.stage().make<TowerHolder>(hub());
      hub().addChild(holder);
      hub().towerHolder = holder.get();
      if (!withCastles) return;
      addCastle(levels::Side::red);
      addCastle(levels::Side::blue);
    });
  }

  Castle& castle(levels::Side side) {
    return static_cast<Castle&>(*units->structureStatus.at(side == levels::Side::red ? 0 : 1).name);
  }
  Tower& tower(std::size_t index) {
    return static_cast<Tower&>(*units->structureStatus.at(index).name);
  }
  StructureBars& bars(std::size_t index) { return *units->structureStatus.at(index).bars; }

  // Places the level's sites as the set-up does.
  void placeSites() {
    game.stage().run([&] {
      for (const levels::TowerSite& site : units->levelData().sites) {
        if (site.placer == "newRedTowerFunc2") holder->newRedTowerFunc2();
        if (site.placer == "newRedTowerFunc") holder->newRedTowerFunc();
        if (site.placer == "newBlueTowerFunc") holder->newBlueTowerFunc();
      }
    });
  }

  // A stand-in of `side` whose route clip stands at `at` in the controller,
  // registered last in its side's list.
  StandIn& standIn(levels::Side side, Point at, const std::string& type = "knight",
                   double health = 100) {
    std::shared_ptr<StandIn> unit;
    game.stage().run([&] {
      unit = game.stage().make<StandIn>(*units, side);
      unit->health = health;
      unit->startHealth = 100;
      unit->x = at.x;
      unit->y = at.y;
      units->unitsOf(side).push_back({unit, type, "walking"});
      units->addChild(unit);
    });
    return *unit;
  }

  // The upgrade window, as the level frame makes it.
  gameslider& upgradeWindow() {
    if (hub().sliderArray.empty()) {
      game.stage().run([&] {
        auto window = game.stage().make<gameslider>(hub());
        hub().sliderArray.push_back({window});
        hub().addChild(window);
      });
    }
    return *hub().sliderArray[0].name;
  }

  void running(int n) {
    hub().gameStatus = GameStatus::running;
    frames(n);
  }
  void paused(int n) {
    hub().gameStatus = GameStatus::paused;
    frames(n);
  }

  std::shared_ptr<Battlefield> units;
  std::shared_ptr<TowerHolder> holder;

 private:
  // Takes the last battle off the hub with every handler the structures hook.
  void dropBattle() {
    if (!units) return;
    game.stage().run([&] {
      for (structureRecord& record : units->structureStatus) {
        for (const char* name : {"spawnBlueKnight", "findRedUnits", "attackRedUnits",
                                 "findBlueUnits", "attackBlueUnits", "spawnBlueArcher",
                                 "spawnRedArcher", "buildingTower", "buildingRedTower"}) {
          record.bars->listener->unhook(stage::Event::enterFrame, name);
        }
        record.name->hitBox->unhook(stage::Event::enterFrame, "spawnRedKnight");
        hub().removeChild(*record.bars);
      }
      for (auto* list : {&units->blueUnits, &units->redUnits}) {
        for (unitRecord& r : *list) r.name->cleanUp();
      }
      for (const promptRecord& prompt : hub().promptArray) hub().removeChild(*prompt.name);
      hub().promptArray.clear();
      for (const auto& window : hub().sliderArray) {
        if (window.name->slider)
          window.name->slider->unhook(stage::Event::enterFrame, "sliderTicker");
        hub().removeChild(*window.name);
      }
      hub().sliderArray.clear();
      hub().removeChild(*units);
      hub().removeChild(*holder);
      hub().units = nullptr;
      hub().towerHolder = nullptr;
    });
    units.reset();
    holder.reset();
  }

  void addCastle(levels::Side side) {
    const levels::Level& level = units->levelData();
    auto bars = makeCastleBars(*units, side);
    auto made = game.stage().make<Castle>(*units, side);
    const bool red = side == levels::Side::red;
    bars->x = red ? level.redBar.x : level.blueBar.x;
    bars->y = red ? level.redBar.y : level.blueBar.y;
    hub().addChild(bars);
    units->structureStatus.push_back(
        {made, red ? "red" : "blue", "castle", bars, nullptr, nullptr, red ? 1.0 : 0.0});
    made->x = level.castle(side).x;
    made->y = level.castle(side).y;
    Castle* raw = made.get();
    made->hook(stage::Event::added, "loadFunc", [raw] { raw->loadFunc(); });
    units->addChild(made);
    made->unhook(stage::Event::added, "loadFunc");
  }
};

}  // namespace varnholt::testing
