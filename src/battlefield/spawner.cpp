// The pickup spawner: after a random wait of running frames, a lumber pile or
// a broken trebuchet turns up on a free lumber spot of the level.
#include <string>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/hub.h"
#include "platform/random.h"
#include "stage/stage.h"
#include "structures/trebuchet.h"
#include "structures/upgrade_window.h"
#include "troops/worker.h"

namespace varnholt {
namespace {

constexpr double kShortestWait = 300;
constexpr double kLongestWait = 700;
constexpr double kTrebuchetKind = 1;  // kinds 2 to 4 are piles
constexpr double kLastKind = 4;

}  // namespace

void Battlefield::spawnLumber() {
  const double spots = static_cast<double>(data_->lumberSpots.size());
  lumberPosition = random().integer(1, spots) == 1 ? 1 : 2;
  lumberTimer = random().integer(kShortestWait, kLongestWait);
  spawnerType = random().integer(kTrebuchetKind, kLastKind);
  persister->hook(stage::Event::enterFrame, "lumberWait", [this] { lumberWait(); });
}

void Battlefield::lumberWait() {
  if (hub_.gameStatus != GameStatus::running) return;
  lumberTicker += 1;
  if (lumberTicker < lumberTimer) return;
  persister->unhook(stage::Event::enterFrame, "lumberWait");

  const int spot = lumberPosition == 1 ? 1 : 2;
  const bool pile = spawnerType > kTrebuchetKind && spawnerType <= kLastKind;
  const bool trebuchet = spawnerType == kTrebuchetKind;
  const double taken = spot == 1 ? lumber1Up : lumber2Up;
  // A wait whose spot is taken is lost.
  if ((pile || trebuchet) && taken == 0) placePickup(spot, trebuchet);

  lumberTicker = 0;
  spawnLumber();
}

void Battlefield::placePickup(int spot, bool trebuchet) {
  (spot == 1 ? lumber1Up : lumber2Up) = 1;

  std::shared_ptr<Pickup> clip;
  if (trebuchet) {
    clip = makeTrebuchetSite(*this, spot);
    clip->x = 0;
    clip->y = 0;
  } else {
    clip = makeLumberPile(*this);
    const Point at = data_->lumberSpots[static_cast<std::size_t>(spot - 1)].pile;
    clip->x = at.x;
    clip->y = at.y;
  }
  const std::string type = std::string(trebuchet ? "trebuchet" : "lumber") + std::to_string(spot);
  pickupRecord record;
  record.name = clip;
  record.type = type;
  record.status = "up";
  record.identity = nextPickupIdentity++;
  lumberArray.push_back(record);

  // A dead worker runs no errands: his pickups take no taps.
  if (worker != nullptr && !blueUnits.empty() && blueUnits[0].status != "dead" &&
      clip->listener != nullptr) {
    Worker* w = worker;
    void (Worker::*tap)() = nullptr;
    if (trebuchet) {
      tap = spot == 1 ? &Worker::confirmTrebuchet1 : &Worker::confirmTrebuchet2;
    } else {
      tap = spot == 1 ? &Worker::confirmLumber1 : &Worker::confirmLumber2;
    }
    const std::string handler =
        std::string(trebuchet ? "confirmTrebuchet" : "confirmLumber") + std::to_string(spot);
    clip->listener->hook(stage::Event::press, handler, [w, tap] { (w->*tap)(); });
  }

  hub_.addChild(clip);
  // The upgrade window stays above every pickup.
  if (!hub_.sliderArray.empty() && hub_.sliderArray[0].name) {
    hub_.addChild(hub_.sliderArray[0].name);
  }
  // A question still open, and the notice of the worker's death, stay above
  // the new pickup: it must not cover the buttons that answer the question.
  for (const promptRecord& row : hub_.promptArray) {
    if (row.status != "dead" && row.name && row.name->parent() == &hub_) hub_.addChild(row.name);
  }
}

pickupRecord* Battlefield::pickupByIdentity(int identity) {
  for (pickupRecord& record : lumberArray) {
    if (record.identity == identity) return &record;
  }
  return nullptr;
}

void Battlefield::removeTreb() {
  pickupRecord* record = pickupByIdentity(static_cast<int>(trebId));
  if (record == nullptr) return;
  if (record->type == "trebuchet1") {
    lumber1Up = 0;
  } else if (record->type == "trebuchet2") {
    lumber2Up = 0;
  } else {
    return;  // only a trebuchet leaves this way
  }
  if (record->name) hub_.removeChild(*record->name);
}

}  // namespace varnholt
