// The records through which a battle's units, structures and pickups refer to
// each other. Lists of them only grow during a battle (collected piles leave
// the pickup list), so an index names one unit or structure for the whole
// battle; a pickup is named by its lasting identity instead.
#pragma once

#include <memory>
#include <string>

#include "stage/clip.h"

namespace varnholt {

namespace levels {
struct Route;
}

class Structure;
class StructureBars;
class Unit;
class Pickup;

struct unitRecord {
  std::shared_ptr<Unit> name;  // the unit's route clip
  std::string type;            // "worker", "knight" or "archer"
  std::string status;          // "walking" or "dead"
};

struct structureRecord {
  std::shared_ptr<Structure> name;
  std::string status;  // "blue", "red" or "contested" (a ruined tower site)
  std::string type;    // "castle" or "tower"
  std::shared_ptr<StructureBars> bars;
  // Tower sites: the archer route class that each side's tower spawns.
  const levels::Route* redRoute = nullptr;
  const levels::Route* blueRoute = nullptr;
  double claim = 0;  // above 0 while bringing it down still counts for the player
};

struct pickupRecord {
  std::shared_ptr<Pickup> name;  // a lumber pile or a trebuchet site, on the hub
  std::string type;              // "lumber1", "lumber2", "trebuchet1" or "trebuchet2"
  std::string status;            // "up" or "down"
  int identity = 0;              // lasting, unlike the position in the list
};

}  // namespace varnholt
