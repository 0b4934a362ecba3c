/*
 * Shows the logo on the root's first frame, then gives the display to the hub on the second, and
 * turns application events into device calls. The root stops itself at once, so it is the logo's
 * last frame that moves it on.
 */
#include "hub/root.h"

#include "hub/game.h"
#include "library/intro_logo.h"
#include "stage/stage.h"

namespace varnholt {

intrologo_213::intrologo_213(stage::Stage& stage) : Clip(stage) {
  name = "intrologo_213";
  library::describeIntroLogo(*this);
  script(kFrames, [this] {
    stop();
    Clip* root = parent();
    // From root frame 1 this goes to 1 + 1 = 2, the frame that holds the hub.
    if (root) root->gotoAndStop(root->currentFrame() + 1);
  });
}

Root::Root(stage::Stage& stage, Platform& platform, Application& application, SaveStore& saveStore)
    : Clip(stage), platform_(platform), application_(application) {
  name = "root";
  setFrameCount(2);
  place<intrologo_213>(intro, 1, 1, [this] { return this->stage().make<intrologo_213>(); });
  // The factory holds the save store by reference, so the store must outlive the root.
  place<game_mc_1>(game_mc, 2, 2, [this, &saveStore] {
    return this->stage().make<game_mc_1>(platform_, saveStore);
  });
  script(1, [this] {
    stop();
    application_.hookActivate("handleActivate", [this] { handleActivate(); });
    application_.hookDeactivate("handleDeactivate", [this] { handleDeactivate(); });
    application_.hookKeys("handleKeys", [this](Key key) { handleKeys(key); });
  });
}

void Root::handleActivate() { platform_.device.keepScreenAwake(); }

// Quitting never writes the save record.
void Root::handleDeactivate() { platform_.device.quit(); }

void Root::handleKeys(Key key) {
  if (key == Key::back) platform_.device.quit();
}

}  // namespace varnholt
