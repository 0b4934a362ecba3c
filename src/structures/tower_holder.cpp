#include "structures/tower_holder.h"

#include <string_view>

#include "battlefield/battlefield.h"
#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "library/battle_pictures.h"
#include "stage/stage.h"
#include "structures/tower.h"

namespace varnholt {

using stage::Event;

TowerHolder::TowerHolder(stage::Stage& stage, game_mc_1& hub) : Clip(stage), hub_(hub) {
  name = "towerHolder";
}

void TowerHolder::newRedTowerFunc2() { placeSite("newRedTowerFunc2"); }
void TowerHolder::newRedTowerFunc() { placeSite("newRedTowerFunc"); }
void TowerHolder::newBlueTowerFunc() { placeSite("newBlueTowerFunc"); }

// Every site starts as a ruin. Its record and costMult are in place before the
// tower's initialiser runs inside the add; the route overlay, if shown, goes
// back on top of the new bars.
void TowerHolder::placeSite(std::string_view placer) {
  if (!hub_.units) return;
  Battlefield& units = *hub_.units;
  for (const levels::TowerSite& site : units.levelData().sites) {
    if (site.placer != placer) continue;
    const std::shared_ptr<StructureBars> bars = makeTowerBars(units);
    const std::shared_ptr<Tower> tower = stage().make<Tower>(units);
    bars->x = site.bar.x;
    bars->y = site.bar.y;
    tower->costMult = site.costMult;
    hub_.addChild(bars);
    units.structureStatus.push_back(
        {tower, "contested", "tower", bars, site.redRoute, site.blueRoute, 0});
    Tower* made = tower.get();
    tower->hook(Event::added, "loadFunc", [made] { made->loadFunc(); });
    tower->x = site.at.x;
    tower->y = site.at.y;
    bars->coverPicture(library::towerPicture({tower->x, tower->y}));
    addChild(tower);
    tower->unhook(Event::added, "loadFunc");
    if (!hub_.level4RouteArray.empty()) hub_.addChild(hub_.level4RouteArray[0]);
    return;
  }
}

}  // namespace varnholt
