/*
 * Expands one seed into four state words, steps them to yield doubles, and scales such doubles to
 * whole numbers.
 */
#include "platform/random.h"

#include <cmath>

namespace varnholt {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must stay within 1 to 63, since shifting by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

double Random::integer(double min, double max) {
  // With min 1 and max 6, a draw of 0.5 gives floor(3.0) + 1 = 4.
  return std::floor(next() * (1 + max - min)) + min;
}

SeededRandom::SeededRandom(std::uint64_t seed) {
  // Distinct inputs give distinct words, so the state is never all zero, which would repeat zero
  // forever.
  for (auto& word : state_) word = splitMix(seed);
}

double SeededRandom::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  // The top 53 bits make a double in [0, 1) with every value equally likely.
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

}  // namespace varnholt
