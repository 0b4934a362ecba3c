// The screen host `menuClip`: the front end's one clip on hub frame 1, with a
// frame per screen (1 the main menu, 2 "tutorial", 3 "playerscreen", 4 "map",
// 5 "shop", 6 "achievements"). Entering a frame builds its screen; every
// screen leaves through the host, which takes it away, clicks and moves on.
// The host also owns the gold display and the achievement count, and carries
// out the two ways into a game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "library/menus.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;
class mainMenuClass;
class playerScreenClass;
class tutorialClass;
class mapClass;
class shopClass;
class achievementsClass;

class menu_2 : public stage::Clip, public library::ScreenHostParts {
 public:
  menu_2(stage::Stage& stage, game_mc_1& hub);

  game_mc_1& hub() const { return hub_; }

  void updateMoneyCounter();
  void newGame();
  void continueGame();

  void addIt();
  void addTutorial();
  void addPlayerScreen();
  void addMap();
  void addShop();
  void addAchievements();

  void removeMainMenuClass();
  void removeTutorialClass();
  void removePlayerScreenClass();
  void removeMapClass();
  void removeShopClass();
  void removeAchievementsClass();
  // The set-up of a host made on the hub's frame 1, its frame-1 script; the
  // way back from a battle runs it itself, since it sends the new host on at
  // once.
  void setUp();

  std::vector<std::shared_ptr<mainMenuClass>> mainMenuClassArray;
  std::vector<std::shared_ptr<tutorialClass>> tutorialClassArray;
  std::vector<std::shared_ptr<playerScreenClass>> playerScreenClassArray;
  std::vector<std::shared_ptr<mapClass>> mapClassArray;
  std::vector<std::shared_ptr<shopClass>> shopClassArray;
  std::vector<std::shared_ptr<achievementsClass>> achievementsClassArray;
  std::vector<stage::ClipPtr> mapChildArray;  // the map's open difficulty menu
  std::string playerScreenDestination;        // "next level", "map", "shop" or "achievements"

 private:
  template <class Screen>
  void remove(std::vector<std::shared_ptr<Screen>>& holder);

  game_mc_1& hub_;
};

}  // namespace varnholt
