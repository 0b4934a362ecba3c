// The host system as the desktop program sees it: the run's end, the screen
// saver, the browser, the frame rate and a line on stderr.
#pragma once

#include "platform/device.h"
#include "stage/frame_clock.h"

namespace varnholt::desktop {

class SdlDevice final : public Device {
 public:
  // Paces `clock` at the rate that the game asks for. The clock may be
  // attached later; a rate asked for before that is kept until then.
  void attach(stage::FrameClock& clock);
  bool quitting() const { return quitting_; }

  void quit() override { quitting_ = true; }
  void keepScreenAwake() override;
  void openUrl(std::string_view url) override;
  void setFrameRate(int framesPerSecond) override;
  void report(std::string_view line) override;

 private:
  stage::FrameClock* clock_ = nullptr;
  int rate_ = 0;  // asked for before the clock was attached; 0 for none
  bool quitting_ = false;
};

}  // namespace varnholt::desktop
