// Paces the game at a fixed frame rate on any display: it says how many game
// frames are due at a moment, catching up a few at most after a stall, and how
// long the backend may sleep before the next one.
#pragma once

namespace varnholt::stage {

class FrameClock {
 public:
  static constexpr int kMaxCatchUp = 3;

  explicit FrameClock(int framesPerSecond = 24) { setRate(framesPerSecond); }
  void setRate(int framesPerSecond);
  int rate() const { return rate_; }

  // The number of frames to run now (0 to kMaxCatchUp); `now` is in seconds
  // on any steady clock. The first call starts the clock and runs one frame.
  int due(double now);
  // Seconds from `now` until the next frame is due (0 when one is due already).
  double untilNext(double now) const;

 private:
  int rate_ = 24;
  double period_ = 1.0 / 24;
  double next_ = 0;
  bool started_ = false;
};

}  // namespace varnholt::stage
