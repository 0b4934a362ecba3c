// The picture book's figure sheets show every pose whole: each cell sits in a
// box of its own, and nothing of the figure reaches the box's edge, where the
// next row's or column's box would cut it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "library/figures.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using library::Action;
using library::Figure;

// The sheet's layout: a column of facing names, a header of action names,
// then a box for each pose (across) and facing (down), in two tones.
constexpr int kLabels = 150;
constexpr int kHeader = 48;

bool isBoxGround(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
  const int r = p[0], g = p[1], b = p[2];
  return (r == 120 && g == 138 && b == 90) || (r == 108 && g == 124 && b == 80);
}

TEST(Gallery, NoFigureReachesTheEdgeOfItsBox) {
  std::string made = (fs::temp_directory_path() / "gallery-boxes-XXXXXX").string();
  ASSERT_NE(::mkdtemp(made.data()), nullptr);
  const fs::path folder = fs::path(made) / "pictures";
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                              VARNHOLT_TEST_GALLERY + "' '" + folder.string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the gallery ran into a problem";

  struct Named {
    Figure figure;
    const char* name;
  };
  for (const Named& f :
       {Named{Figure::knightBlue, "knight-blue"}, Named{Figure::knightRed, "knight-red"},
        Named{Figure::archerBlue, "archer-blue"}, Named{Figure::archerRed, "archer-red"},
        Named{Figure::worker, "worker"}}) {
    SCOPED_TRACE(f.name);
    SDL_Surface* loaded = IMG_Load((folder / ("figure-" + std::string(f.name) + ".png")).c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int columns = 0;
    for (Action a : {Action::walk, Action::attack, Action::repair, Action::death}) {
      columns += library::poses(f.figure, a);
    }
    ASSERT_EQ((s->w - kLabels) % columns, 0);
    ASSERT_EQ((s->h - kHeader) % library::kFacings, 0);
    const int w = (s->w - kLabels) / columns, h = (s->h - kHeader) / library::kFacings;
    int touching = 0;
    for (int row = 0; row < library::kFacings; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int x0 = kLabels + column * w, y0 = kHeader + row * h;
        bool clear = true;
        for (int x = x0; x < x0 + w; ++x) {
          clear = clear && isBoxGround(s, x, y0) && isBoxGround(s, x, y0 + h - 1);
        }
        for (int y = y0; y < y0 + h; ++y) {
          clear = clear && isBoxGround(s, x0, y) && isBoxGround(s, x0 + w - 1, y);
        }
        if (!clear) {
          ++touching;
          ADD_FAILURE() << "facing " << row << ", column " << column << " reaches its box's edge";
        }
        if (touching >= 5) break;  // enough to show the fault
      }
      if (touching >= 5) break;
    }
    SDL_FreeSurface(s);
  }
  fs::remove_all(made);
}

}  // namespace
}  // namespace varnholt
