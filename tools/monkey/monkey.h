// The monkey: a seeded stream of taps on what can be pressed, taps and drags
// anywhere, focus losses, the back key, the game sent away, restarts of the
// program and now and then a player's sensible move, over every screen and
// level. It checks as it goes that the lumber and the gold never fall below
// zero, that every screen keeps a control within reach, and that the player
// screen holds as many live clips and handlers after many battles as after
// the first one. Crashes and leaks are the sanitizers' to find.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt::monkey {

struct Report {
  std::uint64_t seed = 0;
  long frames = 0;
  int launches = 0;
  int battles = 0;                  // battles started
  int playerScreens = 0;            // arrivals at the player screen counted
  std::vector<std::string> faults;  // each names its frame
};

// Runs the monkey for `frames` game frames.
Report run(std::uint64_t seed, long frames);

// One launch kept from battle to battle: `battles` battles are entered from
// the player screen, played at random for a while, and left by the pause
// popup, its restart, or the end screen; the live clips and handlers on the
// player screen are compared with those after the first.
Report battles(std::uint64_t seed, int battles);

}  // namespace varnholt::monkey
