// The monkey for as long as it is told, over a range of seeds:
//   varnholt-monkey [--frames N] [--seed FIRST] [--seeds COUNT] [--battles N]
// Every fault prints with its seed; the exit status says whether there was one.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey/monkey.h"

int main(int argc, char** argv) {
  long frames = 1000000;
  unsigned long long first = 1;
  int seeds = 1;
  int battles = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--frames")
      frames = std::atol(argv[i + 1]);
    else if (option == "--seed")
      first = std::strtoull(argv[i + 1], nullptr, 10);
    else if (option == "--seeds")
      seeds = std::atoi(argv[i + 1]);
    else if (option == "--battles")
      battles = std::atoi(argv[i + 1]);
    else {
      std::fprintf(stderr, "varnholt-monkey: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  int faults = 0;
  for (int s = 0; s < seeds; ++s) {
    const unsigned long long seed = first + static_cast<unsigned long long>(s);
    const varnholt::monkey::Report report = battles > 0 ? varnholt::monkey::battles(seed, battles)
                                                        : varnholt::monkey::run(seed, frames);
    std::printf("seed %llu: %ld frames, %d launches, %d battles, %zu faults\n", seed, report.frames,
                report.launches, report.battles, report.faults.size());
    for (const std::string& fault : report.faults) {
      std::printf("  seed %llu: %s\n", seed, fault.c_str());
    }
    faults += static_cast<int>(report.faults.size());
    std::fflush(stdout);
  }
  return faults == 0 ? 0 : 1;
}
