// The award pop-up: a short banner that announces one achievement just paid,
// carrying its name. The hub's award loop makes one for every payment and
// queues it; the hub's ticker shows the queued ones in turn. A pop-up waits on
// frame 1, plays its animation from frame 2 and, on reaching its last frame,
// has the hub drop the oldest pop-up of the queue, which is itself.
#pragma once

#include <string>

#include "library/menus.h"
#include "stage/clip.h"

namespace varnholt {

class game_mc_1;

class showAwardedAchievement : public stage::Clip, public library::AwardPopupParts {
 public:
  showAwardedAchievement(stage::Stage& stage, game_mc_1& hub);

  // Writes the name into the banner. The ticker calls it just before it adds
  // the pop-up; the text stays for the whole animation.
  void loadIt();

  std::string descriptionText;  // the achievement's name

 private:
  game_mc_1& hub_;
};

}  // namespace varnholt
