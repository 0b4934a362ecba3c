#include "platform/desktop/sdl_device.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace varnholt::desktop {

void SdlDevice::attach(stage::FrameClock& clock) {
  clock_ = &clock;
  if (rate_ > 0) clock_->setRate(rate_);
}

void SdlDevice::keepScreenAwake() { SDL_DisableScreenSaver(); }

void SdlDevice::openUrl(std::string_view url) {
  // SDL starts the desktop's opener directly, with no shell in between.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    report("cannot open " + std::string(url) + ": " + SDL_GetError());
  }
}

void SdlDevice::setFrameRate(int framesPerSecond) {
  rate_ = framesPerSecond;
  if (clock_ != nullptr) clock_->setRate(framesPerSecond);
}

// The game's lines carry no name of their own: the error stream gets it here,
// once, before each.
void SdlDevice::report(std::string_view line) {
  std::fprintf(stderr, "varnholt: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace varnholt::desktop
