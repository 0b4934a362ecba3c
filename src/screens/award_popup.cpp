#include "screens/award_popup.h"

#include "hub/hub.h"

namespace varnholt {

showAwardedAchievement::showAwardedAchievement(stage::Stage& stage, game_mc_1& hub)
    : Clip(stage), hub_(hub) {
  name = "showAwardedAchievement";
  library::dressAwardPopup(*this, *this);
  // A new pop-up waits unseen until the ticker plays it from frame 2.
  script(1, [this] { stop(); });
  script(library::kAwardPopupFrames, [this] {
    stop();
    hub_.removeShowClip();
  });
}

void showAwardedAchievement::loadIt() {
  description->setText(descriptionText);
  shadowDescription->setText(descriptionText);
}

}  // namespace varnholt
