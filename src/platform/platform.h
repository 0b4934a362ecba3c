// Everything the game needs from its host, handed in at start-up. No globals:
// a test hands in fakes, a backend hands in the real thing.
#pragma once

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/storage.h"

namespace varnholt {

class Random;  // platform/random.h

struct Platform {
  Audio& audio;
  Storage& storage;
  Device& device;
  Random& random;
};

}  // namespace varnholt
