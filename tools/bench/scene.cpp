/*
 * Sets up a battle under a prepared save and advances it frame by frame for measuring.
 * Construction stores the save, starts the game and heads for the player screen; startBattle must
 * succeed before step can advance anything. Each step runs one game frame and then lets the
 * builder act, while thinOut and census work on the same unit lists that the game itself updates.
 */
#include "bench/scene.h"

#include "battlefield/battlefield.h"
#include "hub/hub.h"
#include "hub/progress.h"
#include "hub/root.h"
#include "hub/save_record.h"
#include "screens/shop.h"
#include "structures/projectiles.h"
#include "structures/structure.h"
#include "troops/unit.h"

namespace varnholt::bench {

std::string veteranRecord() {
  saveRecord record;
  record.money = 0;
  record.levelInfoArray = freshLevels();
  record.achievementArray = freshAchievements();
  record.achievementCatcher = freshCounters();
  record.shopArray = freshShop();
  for (levelRecord& row : record.levelInfoArray) row.normal = row.hard = row.mayhem = Medal::gold;
  for (counterRecord& counter : record.achievementCatcher) {
    if (counter.type == Counter::hardUnlocked || counter.type == Counter::mayhemUnlocked) {
      counter.number = 1;
    }
  }
  // The row index doubles as the ShopItem value, so the shop array must keep the enum's order.
  // Level and modifier are set together to agree.
  for (std::size_t row = 0; row < record.shopArray.size(); ++row) {
    record.shopArray[row].level = kShopMaxLevel;
    record.shopArray[row].modifier = shopModifier(static_cast<ShopItem>(row), kShopMaxLevel);
  }
  return encode(record);
}

Scene::Scene(std::uint64_t seed, double width, double height)
    : Scene(std::make_unique<Quiet>(seed), width, height) {}

// Members initialise in declaration order, so quiet_ already holds the parts when game_ asks for
// its platform, and it outlives game_ on destruction.
Scene::Scene(std::unique_ptr<Quiet> quiet, double width, double height)
    : quiet_(std::move(quiet)), game_(quiet_->parts.platform()), player_(game_, width, height) {
  launch(width, height);
}

Scene::Scene(Platform platform, double width, double height)
    : game_(platform), player_(game_, width, height) {
  launch(width, height);
}

void Scene::launch(double width, double height) {
  // Written before start(), so that the launch finds the save.
  game_.platform().storage.write(SaveStore::kKey, veteranRecord());
  game_.resize(width, height);
  game_.start();
  game_.activated();
  player_.toPlayerScreen(true);
}

bool Scene::startBattle(int level, const std::string& difficulty) {
  return player_.chooseOnMap(level, difficulty) && player_.startBattle();
}

// A battle counts as running only once the route overlay is gone and until an end screen appears.
bool Scene::inBattle() {
  game_mc_1& hub = player_.hub();
  return hub.units != nullptr && hub.level4RouteArray.empty() && hub.victoryArray4.empty();
}

void Scene::holdCastles() {
  for (structureRecord& record : player_.units().structureStatus) {
    if (record.type == "castle" && record.name) record.name->health = record.name->maxHealth;
  }
}

void Scene::thinOut(int blue, int red, bool hold) {
  Battlefield& units = player_.units();
  // `first` skips the worker at the head of the blue list; the newest
  // records are the youngest units.
  const auto fell = [](std::vector<unitRecord>& list, std::size_t first, int keep) {
    int alive = 0;
    for (std::size_t i = first; i < list.size(); ++i) alive += list[i].status != "dead" ? 1 : 0;
    // Walks from the newest record down to `first`. With a worker, five healthy units and keep =
    // 3, indices 5 and 4 lose their health and alive drops from 5 to 3.
    for (std::size_t i = list.size(); i-- > first && alive > keep;) {
      if (list[i].status == "dead" || !list[i].name || list[i].name->health <= 0) continue;
      list[i].name->health = 0;
      --alive;
    }
  };
  fell(units.blueUnits, 1, blue);
  fell(units.redUnits, 0, red);
  // A knight falls on its next running frame, an archer once its arrow landed.
  for (int i = 0; i < 2 * Game::kFramesPerSecond && step(hold); ++i) {
  }
}

bool Scene::step(bool hold) {
  if (!inBattle()) return false;
  if (hold) holdCastles();
  game_.frame();
  // The frame may have ended the battle, in which case the builder must not act.
  if (!inBattle()) return false;
  player_.act(player::Style::builder);
  return true;
}

Census Scene::census() {
  Census c;
  c.clips = game_.stage().liveClips();
  c.frame = game_.stage().frameCount();
  // Without a battlefield only clips and frame are filled in; the other counts stay zero.
  if (player_.hub().units == nullptr) return c;
  Battlefield& units = player_.units();
  for (std::size_t i = 0; i < units.blueUnits.size(); ++i) {
    if (i == 0) continue;  // the worker
    if (units.blueUnits[i].status == "dead") {
      ++c.dead;
    } else {
      ++c.blueAlive;
    }
  }
  for (const unitRecord& record : units.redUnits) {
    if (record.status == "dead") {
      ++c.dead;
    } else {
      ++c.redAlive;
    }
  }
  for (const structureRecord& record : units.structureStatus) {
    if (record.type == "tower" && record.status != "contested") ++c.towers;
  }
  for (const auto& arrow : units.arrowsArray) {
    // The list can hold empty entries and arrows off the stage; only those with a parent count.
    if (arrow && arrow->parent() != nullptr) ++c.arrowsFlying;
  }
  return c;
}

}  // namespace varnholt::bench
