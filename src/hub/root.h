// The root of the display: frame 1 shows the intro logo, frame 2 holds the hub
// for the rest of the run. Its frame-1 script hooks the device handlers on the
// application, so that they act everywhere.
#pragma once

#include "hub/application.h"
#include "hub/hub.h"
#include "stage/clip.h"

namespace varnholt {

// The intro: 140 frames of the logo, after which the root moves on to the hub.
// A tap does not shorten it.
class intrologo_213 : public stage::Clip {
 public:
  static constexpr int kFrames = 140;
  explicit intrologo_213(stage::Stage& stage);
};

class Root : public stage::Clip {
 public:
  Root(stage::Stage& stage, Platform& platform, Application& application, SaveStore& saveStore);

  void handleActivate();
  void handleDeactivate();
  void handleKeys(Key key);

  intrologo_213* intro = nullptr;
  game_mc_1* game_mc = nullptr;

 private:
  Platform& platform_;
  Application& application_;
};

}  // namespace varnholt
