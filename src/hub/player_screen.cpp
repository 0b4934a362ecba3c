/*
 * Wires the six buttons of the screen and turns each press into a departure or a web page. The
 * four departures share one path: unhook the buttons, leave a destination word in the host, then
 * have the host take the screen down. The two links skip that path, so the screen stays up with
 * its buttons live.
 */
#include "hub/player_screen.h"

#include "hub/hub.h"
#include "hub/links.h"
#include "hub/screen_host.h"

namespace varnholt {

playerScreenClass::playerScreenClass(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "playerScreenClass";
  library::dressPlayerScreen(*this, *this);
}

void playerScreenClass::mainClassFunc() {
  using stage::Event;
  testRestart->hook(Event::press, "restartGame", [this] { restartGame(); });
  map->hook(Event::press, "gotoMap", [this] { gotoMap(); });
  shop->hook(Event::press, "gotoShop", [this] { gotoShop(); });
  achievements->hook(Event::press, "gotoAchievements", [this] { gotoAchievements(); });
  mobileLink->hook(Event::press, "gotoMobileLink", [this] { gotoMobileLink(); });
  sponsor_btn->hook(Event::press, "gotoSponsorLink", [this] { gotoSponsorLink(); });
  host_.updateMoneyCounter();
  host_.hub().awardAchievements();
}

// The handler names must match those in mainClassFunc; a new button needs a line in both.
void playerScreenClass::removePlayerScreenListeners() {
  using stage::Event;
  testRestart->unhook(Event::press, "restartGame");
  map->unhook(Event::press, "gotoMap");
  shop->unhook(Event::press, "gotoShop");
  achievements->unhook(Event::press, "gotoAchievements");
  mobileLink->unhook(Event::press, "gotoMobileLink");
  sponsor_btn->unhook(Event::press, "gotoSponsorLink");
}

// The removal call takes no argument, so the destination has to be stored before it. Unhooking
// first keeps a second press from choosing another destination.
void playerScreenClass::leaveFor(const std::string& destination) {
  removePlayerScreenListeners();
  host_.playerScreenDestination = destination;
  host_.removePlayerScreenClass();
}

void playerScreenClass::restartGame() { leaveFor("next level"); }
void playerScreenClass::gotoMap() { leaveFor("map"); }
void playerScreenClass::gotoShop() { leaveFor("shop"); }
void playerScreenClass::gotoAchievements() { leaveFor("achievements"); }

void playerScreenClass::gotoMobileLink() { host_.hub().platform().device.openUrl(kGameSiteUrl); }
void playerScreenClass::gotoSponsorLink() {
  host_.hub().platform().device.openUrl(kSponsorSiteUrl);
}

}  // namespace varnholt
