// Looks measured as they are drawn: the desktop canvas on SDL's software
// renderer with the real fonts, for the stage on a 640 x 480 window and on a
// phone held sideways (844 x 390); and where a picture's cells lie, read from
// the baked sheets.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "library/assets.h"
#include "platform/desktop/sdl_canvas.h"
#include "stage/clip.h"

namespace varnholt::testing {

class RealCanvases {
 public:
  RealCanvases() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    if (!TTF_WasInit()) {
      EXPECT_EQ(TTF_Init(), 0);
    }
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{844, 390}}) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      EXPECT_NE(surface, nullptr) << SDL_GetError();
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
      EXPECT_NE(renderer, nullptr) << SDL_GetError();
      surfaces_.push_back(surface);
      renderers_.push_back(renderer);
      canvases_.push_back(std::make_unique<desktop::SdlCanvas>(renderer, VARNHOLT_TEST_ASSETS));
    }
  }
  ~RealCanvases() {
    canvases_.clear();
    for (SDL_Renderer* r : renderers_) SDL_DestroyRenderer(r);
    for (SDL_Surface* s : surfaces_) SDL_FreeSurface(s);
  }
  RealCanvases(const RealCanvases&) = delete;
  RealCanvases& operator=(const RealCanvases&) = delete;

  auto begin() const { return canvases_.begin(); }
  auto end() const { return canvases_.end(); }

 private:
  std::vector<SDL_Surface*> surfaces_;
  std::vector<SDL_Renderer*> renderers_;
  std::vector<std::unique_ptr<desktop::SdlCanvas>> canvases_;
};

// A cell's area around its anchor, in the units of the clip that shows it.
inline Rect cellArea(const stage::Art& art) {
  static std::map<int, nlohmann::json> sheets;
  nlohmann::json& sheet = sheets[static_cast<int>(art.picture)];
  if (sheet.is_null()) {
    std::ifstream file(std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" +
                       std::string(assetName(art.picture)) + ".json");
    sheet = nlohmann::json::parse(file);
  }
  const double unit = art.scale / sheet.at("scale").get<double>();
  const nlohmann::json& c = sheet.at("cells").at(static_cast<std::size_t>(art.cell));
  return {art.at.x - c.at("ax").get<double>() * unit, art.at.y - c.at("ay").get<double>() * unit,
          c.at("w").get<double>() * unit, c.at("h").get<double>() * unit};
}

// Where a clip's art lies on its current frame, in its own units.
inline Rect artArea(const stage::Clip& clip) {
  Rect all{};
  for (const stage::Art& art : clip.artOf(clip.currentFrame())) all = all.united(cellArea(art));
  return all;
}

}  // namespace varnholt::testing
