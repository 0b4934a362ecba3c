#include "stage/frame_clock.h"

#include <algorithm>

namespace varnholt::stage {

void FrameClock::setRate(int framesPerSecond) {
  rate_ = std::max(1, framesPerSecond);
  period_ = 1.0 / rate_;
}

int FrameClock::due(double now) {
  if (!started_) {
    started_ = true;
    next_ = now + period_;
    return 1;
  }
  int frames = 0;
  while (now >= next_ && frames < kMaxCatchUp) {
    ++frames;
    next_ += period_;
  }
  // After a long stall the lost time is dropped rather than run later.
  if (now >= next_) next_ = now + period_;
  return frames;
}

double FrameClock::untilNext(double now) const {
  if (!started_) return 0;
  return std::max(0.0, next_ - now);
}

}  // namespace varnholt::stage
