// Sound output: one-shot effects and endless loops on channels that can be stopped.
// A backend without a sound device plays nothing and says nothing.
#pragma once

#include "library/assets.h"

namespace varnholt {

class Audio {
 public:
  using Channel = int;  // 0 is never a live channel
  virtual ~Audio() = default;

  virtual void play(Sound sound) = 0;
  // Starts the sound looped without end and returns its channel.
  virtual Channel loop(Sound sound) = 0;
  // Stops a channel; stopping a stopped or unknown channel does nothing.
  virtual void stop(Channel channel) = 0;
};

}  // namespace varnholt
