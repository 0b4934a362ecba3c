// Looks measured as they are drawn: the desktop canvas on SDL's software
// renderer with the real fonts, for the stage on a 640 x 480 window and on a
// phone held sideways (844 x 390); where the ink of a text lies; and where a
// picture's cells lie, read from the baked sheets.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
    scratchCanvas_.reset();
    if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
    if (scratch_) SDL_FreeSurface(scratch_);
    for (SDL_Renderer* r : renderers_) SDL_DestroyRenderer(r);
    for (SDL_Surface* s : surfaces_) SDL_FreeSurface(s);
  }
  RealCanvases(const RealCanvases&) = delete;
  RealCanvases& operator=(const RealCanvases&) = delete;

  auto begin() const { return canvases_.begin(); }
  auto end() const { return canvases_.end(); }

  // Where the ink of one line lies as the desktop canvas draws it at (0, 0),
  // in device pixels: every pixel that the text touches at all. Empty for a
  // line that draws nothing.
  Rect ink(Font font, double size, const std::string& text) {
    const std::string key =
        std::to_string(static_cast<int>(font)) + ' ' + std::to_string(size) + ' ' + text;
    const auto found = inks_.find(key);
    if (found != inks_.end()) return found->second;
    if (!scratch_) {
      scratch_ = SDL_CreateRGBSurfaceWithFormat(0, 4096, 512, 32, SDL_PIXELFORMAT_ARGB8888);
      scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
      scratchCanvas_ = std::make_unique<desktop::SdlCanvas>(scratchRenderer_, VARNHOLT_TEST_ASSETS);
    }
    constexpr int kOrigin = 128;  // room for glyphs that reach before their line or above it
    scratchCanvas_->clear({0, 0, 0, 0});
    scratchCanvas_->drawText(font, size, {255, 255, 255, 255}, text, kOrigin, kOrigin);
    SDL_RenderFlush(scratchRenderer_);
    int left = scratch_->w, right = -1, top = scratch_->h, bottom = -1;
    SDL_LockSurface(scratch_);
    for (int y = 0; y < scratch_->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(scratch_->pixels) + y * scratch_->pitch);
      for (int x = 0; x < scratch_->w; ++x) {
        if ((row[x] & 0xFFFFFF) == 0) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    SDL_UnlockSurface(scratch_);
    const Rect area = right < 0 ? Rect{}
                                : Rect{double(left - kOrigin), double(top - kOrigin),
                                       double(right - left + 1), double(bottom - top + 1)};
    inks_.emplace(key, area);
    return area;
  }

 private:
  SDL_Surface* scratch_ = nullptr;
  SDL_Renderer* scratchRenderer_ = nullptr;
  std::unique_ptr<desktop::SdlCanvas> scratchCanvas_;
  std::map<std::string, Rect> inks_;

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
