/*
 * Sets up one battle and gives its clips a few shared services. The constructor only picks the
 * level's data and places the persister; setUp resets the battle's state, fills the record lists
 * with castles, tower sites and the worker, then starts the pickup spawner and the red schedule.
 * Clips find one another through those lists by index, so the order of appending matters.
 * contenders keeps a cached index list per side.
 */
#include "battlefield/battlefield.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "library/battle_pictures.h"
#include "library/figures.h"
#include "library/level_art.h"
#include "library/numbers.h"
#include "platform/random.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "structures/castle.h"
#include "structures/projectiles.h"
#include "structures/tower_holder.h"
#include "troops/unit.h"
#include "troops/worker.h"

namespace varnholt {
namespace {

double shopModifier(const game_mc_1& hub, ShopItem item) {
  // The enum value is the index, so shopArray must keep the order of ShopItem.
  return hub.shopArray.at(static_cast<std::size_t>(item)).modifier;
}

// Adds `clip` on top of `parent` with `initialiser` hooked on its added
// notification for the add only, so that it runs exactly once, inside it.
template <class T>
void addInitialised(stage::Clip& parent, const std::shared_ptr<T>& clip, const char* handlerName,
                    void (T::*initialiser)()) {
  // A raw pointer, because a shared one inside the clip's own handler would make the clip own
  // itself while the hook stays.
  T* raw = clip.get();
  clip->hook(stage::Event::added, handlerName, [raw, initialiser] { (raw->*initialiser)(); });
  parent.addChild(clip);
  clip->unhook(stage::Event::added, handlerName);
}

}  // namespace

Battlefield::Battlefield(stage::Stage& stage, game_mc_1& hub, int level)
    : Clip(stage), hub_(hub), level_(level), data_(&levels::level(level + 1)) {
  name = "units";
  place<stage::Clip>(persister, 1, 1, [this] { return this->stage().make<stage::Clip>(); });
}

Random& Battlefield::random() const { return hub_.platform().random; }

void Battlefield::setUp() {
  redKnightChild = data_->redKnight;
  blueKnightChild = data_->blueKnight;

  player = SideModifiers{};
  player.workerAttackSpeed = 0 + shopModifier(hub_, ShopItem::gatheringRate);
  computer = SideModifiers{};

  aCatcher = &hub_.level4Catcher;
  upgradeLoader = 0;

  lumberTextCounter = 0 + shopModifier(hub_, ShopItem::startingLumber);
  lumberMultiplier = 1;
  lumberUpdater();

  backgroundArray.clear();
  addBackground();

  redUnitAmount = 1;
  blueUnitAmount = 1;

  structureStatus.clear();
  redUnits.clear();
  blueUnits.clear();

  // Red before blue: the castles land at indices 0 and 1 of the list just cleared, and the tower
  // sites follow from 2.
  newRedCastleFunc();
  newBlueCastleFunc();

  // Each placer appends one tower site and puts the route overlay back on top.
  for (const levels::TowerSite& site : data_->sites) {
    TowerHolder& holder = *hub_.towerHolder;
    if (site.placer == "newRedTowerFunc2") {
      holder.newRedTowerFunc2();
    } else if (site.placer == "newRedTowerFunc") {
      holder.newRedTowerFunc();
    } else {
      holder.newBlueTowerFunc();
    }
  }

  // He must be the first to join blueUnits, because placePickup reads his status from entry 0.
  addWorker();

  // Without a tower site no placer has covered the castle bars with the
  // route overlay: do it here.
  if (data_->sites.empty() && !hub_.level4RouteArray.empty()) {
    hub_.addChild(hub_.level4RouteArray[0]);
  }

  deathType = "";
  deathArray.clear();
  killItType = "";

  // A modifier of 1 gives 1 + floor(1) = 2; one from 0 to just under 1 rounds down to 0 and gives
  // 1.
  trebuchetCost = 1 + std::floor(1 * shopModifier(hub_, ShopItem::repairCost));

  lumberArray.clear();
  lumberTicker = 0;
  lumberPosition = 0;
  lumber1Up = 0;
  lumber2Up = 0;
  spawnLumber();

  arrowsArray.clear();
  trebAmmo.clear();

  compAITicker = 0;
  // startAI appends its flags instead of replacing them; old flags left in front would be read
  // first and mark steps as already taken.
  upArray.clear();
  startAI();

  aiKnightSpeed = 0;
  aiArcherSpeed = 0;
}

void Battlefield::lumberUpdater() {
  if (hub_.lumberCountTextArray.empty() || !hub_.lumberCountTextArray[0].name) return;
  lumberCountText& counter = *hub_.lumberCountTextArray[0].name;
  // The fraction is only hidden: 12.7 shows as 12 while lumberTextCounter keeps 12.7.
  const std::string shown = library::wholeNumber(std::floor(lumberTextCounter));
  counter.lumberText->setText(shown);
  counter.shadowText->setText(shown);
}

void Battlefield::death() {
  if (deathType != "red" && deathType != "blue") return;
  stage::ClipPtr picture = makeDeathPicture(*this, deathType == "red");
  picture->x = imageContainerX;
  picture->y = imageContainerY;
  picture->standsAt = library::kFallenAnchor;  // lies among the figures, behind the living
  addChild(picture);
  deathArray.push_back(picture);
}

// The roll's seen counts records looked at, not survivors, so a swept index does not return unless
// the roll starts afresh. With 5 records seen and index 2 swept, it holds 0, 1, 3, 4; a sixth
// record adds just index 5.
const std::vector<std::size_t>& Battlefield::contenders(levels::Side side) {
  Roll& roll = side == levels::Side::blue ? blueRoll_ : redRoll_;
  const std::vector<unitRecord>& list = unitsOf(side);
  // A list made anew starts the roll afresh.
  if (list.size() < roll.seen || (roll.seen > 0 && list[0].name.get() != roll.first)) roll = {};
  if (roll.seen == 0 && !list.empty()) roll.first = list[0].name.get();
  for (; roll.seen < list.size(); ++roll.seen) roll.indices.push_back(roll.seen);
  const long frame = stage().frameCount();
  // One sweep per stage frame is enough; later calls in that frame only append new records.
  if (roll.sweptIn != frame) {
    roll.sweptIn = frame;
    // Fallen: its health, once given, is gone. A unit whose initialiser has
    // not run yet has no start health and stays.
    const auto fallen = [&list](std::size_t i) {
      const Unit* unit = list[i].name.get();
      return unit && unit->startHealth > 0 && unit->health <= 0 && list[i].type != "worker";
    };
    roll.indices.erase(std::remove_if(roll.indices.begin(), roll.indices.end(), fallen),
                       roll.indices.end());
  }
  return roll.indices;
}

// Only the route's children go; the record stays, so the indices of the units after it still hold.
void Battlefield::killIt() {
  std::vector<unitRecord>* list = nullptr;
  if (killItType == "red") list = &redUnits;
  if (killItType == "blue") list = &blueUnits;
  // The negated test also turns away NaN, which a plain killItNumber < 0 would let through to the
  // cast. In a list of 3, 2.9 passes and names entry 2.
  if (list == nullptr || !(killItNumber >= 0) ||
      killItNumber >= static_cast<double>(list->size())) {
    return;
  }
  Unit* route = (*list)[static_cast<std::size_t>(killItNumber)].name.get();
  if (route == nullptr) return;
  while (route->numChildren() > 0) route->removeChildAt(0);
}

void Battlefield::addBackground() {
  auto background = stage().make<stage::Clip>();
  background->name = std::string(data_->background);
  dressBackground(*background, level_);
  hub_.background->addChild(background);
  backgroundArray.push_back(background);
}

void Battlefield::dressBackground(stage::Clip& background, int level) {
  library::dressLevelGround(background, level);
  background.takesPresses = false;
}

void Battlefield::newRedCastleFunc() {
  auto bars = makeCastleBars(*this, levels::Side::red);
  auto castle = stage().make<Castle>(*this, levels::Side::red);
  bars->x = data_->redBar.x;
  bars->y = data_->redBar.y;
  hub_.addChild(bars);
  // The closing 1 is the claim: bringing this castle down counts for the player. The blue castle
  // gets 0.
  structureStatus.push_back({castle, "red", "castle", bars, nullptr, nullptr, 1});
  castle->x = data_->redCastle.x;
  castle->y = data_->redCastle.y;
  bars->coverPicture(library::castlePicture({castle->x, castle->y}));
  // Added last, since loadFunc runs inside the add: by then the record, the position and the bars
  // are in place.
  addInitialised(*this, castle, "loadFunc", &Castle::loadFunc);
}

void Battlefield::newBlueCastleFunc() {
  auto bars = makeCastleBars(*this, levels::Side::blue);
  auto castle = stage().make<Castle>(*this, levels::Side::blue);
  bars->x = data_->blueBar.x;
  bars->y = data_->blueBar.y;
  hub_.addChild(bars);
  structureStatus.push_back({castle, "blue", "castle", bars, nullptr, nullptr, 0});
  castle->x = data_->blueCastle.x;
  castle->y = data_->blueCastle.y;
  bars->coverPicture(library::castlePicture({castle->x, castle->y}));
  addInitialised(*this, castle, "loadFunc", &Castle::loadFunc);
}

void Battlefield::addWorker() {
  std::shared_ptr<Worker> route = makeWorker(*this, *data_->worker);
  // The record shares ownership of the worker, while the plain pointer set next holds none.
  blueUnits.push_back({route, "worker", "walking"});
  worker = route.get();
  route->x = 0;
  route->y = 0;
  addInitialised<Worker>(*this, route, "testFunc", &Worker::testFunc);
}

}  // namespace varnholt
