// The level map `mapClass`: where the player picks the next battle and how hard
// it is. It shows the ten sites with the best medal won at each difficulty, opens
// a site once the site before it holds a medal at the difficulty shown, and puts
// a marker on the chosen one. A menu switches the difficulty; hard and mayhem can
// be chosen only once they are unlocked. All that the map changes is the hub's
// current level, difficulty and difficulty factor, none of which is saved; the
// battle itself is started later from the player screen.
#pragma once

#include <memory>
#include <vector>

#include "library/map.h"
#include "stage/clip.h"

namespace varnholt {

class menu_2;

class mapClass : public stage::Clip, public library::MapParts {
 public:
  mapClass(stage::Stage& stage, menu_2& host);

  // Whether a site can be chosen at one difficulty.
  enum class Access { open, closed };
  struct levelIconRecord {
    library::mapSite* name = nullptr;  // the icon
    Access normal = Access::closed;
    Access hard = Access::closed;
    Access mayhem = Access::closed;
  };
  // The ten sites in level order: an entry's index is the hub's level index.
  std::vector<levelIconRecord> mapLevelIconArray;

  // Run once by the host while it adds the map.
  void mainClassFunc();
  // Draws the whole screen from the hub's state.
  void onPageEnter();
  void findActiveLevels();
  void showActiveLevels();
  // Puts the marker on the hub's current level, or on the first level when that
  // one is closed, and arms every open icon.
  void moveMarker();
  void removeMarkerListeners();
  // A press on an armed icon.
  void markerMovement(int level);
  void openDifficultyMenu();
  void setDifficultyNormal();
  void setDifficultyHard();
  void setDifficultyMayhem();
  // Closes the difficulty menu if one is open.
  void removeDifficultyMenu();
  void removeMapListeners();
  void mapGotoPlayerScreen();

 private:
  void setDifficulty(int row);
  Access accessAt(const levelIconRecord& entry) const;
  void placeMarkerOn(int level);

  menu_2& host_;
  std::weak_ptr<library::difficultymenu> openMenu_;  // the one in the host's mapChildArray
};

}  // namespace varnholt
