// The picture book, run as a player would run it: into a fresh folder, with
// no display. A few of its pictures are read back: each is at the backdrop's
// size at scale 2 and shows a picture, not one flat colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace varnholt {
namespace {

namespace fs = std::filesystem;

// How many different colours the picture has, counted up to `enough`.
int colours(SDL_Surface* picture, int enough) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<std::uint32_t> seen;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h && static_cast<int>(seen.size()) < enough; y += 3) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; x += 3) seen.insert(row[x]);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return static_cast<int>(seen.size());
}

TEST(Gallery, WritesEveryKindOfPictureAtTheWidestBackdropAtScaleTwo) {
  std::string made = (fs::temp_directory_path() / "gallery-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(made.data()), nullptr);
  const fs::path folder = fs::path(made) / "pictures";
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                              VARNHOLT_TEST_GALLERY + "' '" + folder.string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the gallery ran into a problem";

  for (const char* name :
       {"intro-frame-045", "main-menu", "main-menu-delete-warning", "tutorial-page-20",
        "map-difficulty-menu", "shop-after-purchase", "overlay-01", "battle-10",
        "upgrade-tower-page", "pause-sound-off", "defeat", "worker-died-notice"}) {
    SCOPED_TRACE(name);
    SDL_Surface* picture = IMG_Load((folder / (std::string(name) + ".png")).c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 2136);
    EXPECT_EQ(picture->h, 960);
    EXPECT_GE(colours(picture, 200), 200) << "a blank or nearly blank picture";
    SDL_FreeSurface(picture);
  }
  // The figure sheets are sized to their frames; the worker's has the most.
  SDL_Surface* worker = IMG_Load((folder / "figure-worker.png").c_str());
  ASSERT_NE(worker, nullptr) << IMG_GetError();
  SDL_Surface* knight = IMG_Load((folder / "figure-knight-red.png").c_str());
  ASSERT_NE(knight, nullptr) << IMG_GetError();
  EXPECT_GT(worker->w, knight->w) << "his repair frames";
  EXPECT_GE(colours(worker, 200), 200);
  SDL_FreeSurface(worker);
  SDL_FreeSurface(knight);
  fs::remove_all(made);
}

}  // namespace
}  // namespace varnholt
