// The player screen `playerScreenClass`: the crossroads between battles. It
// leads to the next battle, the map, the shop and the achievements, opens the
// two web pages, and pays the achievements reached on every arrival.
#pragma once

#include <string>

#include "library/menus.h"
#include "stage/clip.h"

namespace varnholt {

class menu_2;

class playerScreenClass : public stage::Clip, public library::PlayerScreenParts {
 public:
  playerScreenClass(stage::Stage& stage, menu_2& host);

  void mainClassFunc();
  void restartGame();
  void gotoMap();
  void gotoShop();
  void gotoAchievements();
  void gotoMobileLink();
  void gotoSponsorLink();
  void removePlayerScreenListeners();

 private:
  void leaveFor(const std::string& destination);

  menu_2& host_;
};

}  // namespace varnholt
