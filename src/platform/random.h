// The game's one source of chance: uniform numbers in [0, 1). Handed in, so
// that a seeded run repeats exactly on every machine.
#pragma once

#include <cstdint>

namespace varnholt {

class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;  // uniform in [0, 1)

  // A whole number from min to max inclusive: floor(r x (1 + max - min)) + min.
  double integer(double min, double max);
};

// A small, fast generator (xoshiro256**) whose sequence depends only on its seed.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  double next() override;

 private:
  std::uint64_t state_[4];
};

}  // namespace varnholt
