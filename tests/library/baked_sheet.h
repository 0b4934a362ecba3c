// A baked picture sheet as the build wrote it: its cell table from the json
// and its pixels as RGBA, loaded once per test program.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "library/assets.h"

namespace varnholt::library::baked {

struct Cell {
  int x, y, w, h;
  double ax, ay;
};

struct Sheet {
  double scale = 2;
  std::vector<Cell> cells;
  std::shared_ptr<SDL_Surface> pixels;

  // The cell's pixel at (x, y), as straight RGBA in 0..1.
  std::array<double, 4> at(const Cell& c, int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + (c.y + y) * pixels->pitch;
    const std::uint8_t* p = row + 4 * (c.x + x);
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
  }

  // The cell's pixels row by row, as packed RGBA, mirrored left to right if asked.
  std::vector<std::uint32_t> block(const Cell& c, bool mirrored = false) const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < c.h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(pixels->pixels) + (c.y + y) * pixels->pitch);
      for (int x = 0; x < c.w; ++x) out.push_back(row[c.x + (mirrored ? c.w - 1 - x : x)]);
    }
    return out;
  }
};

inline const Sheet& sheet(Picture picture) {
  static std::vector<std::unique_ptr<Sheet>> loaded(kPictureCount);
  auto& slot = loaded[static_cast<int>(picture)];
  if (!slot) {
    const std::string stem =
        std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" + std::string(assetName(picture));
    slot = std::make_unique<Sheet>();
    std::ifstream file(stem + ".json");
    const auto json = nlohmann::json::parse(file);
    slot->scale = json.at("scale");
    for (const auto& c : json.at("cells")) {
      slot->cells.push_back({c.at("x"), c.at("y"), c.at("w"), c.at("h"), c.at("ax"), c.at("ay")});
    }
    SDL_Surface* raw = IMG_Load((stem + ".webp").c_str());
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    if (raw) {
      slot->pixels.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
      SDL_FreeSurface(raw);
    }
  }
  return *slot;
}

}  // namespace varnholt::library::baked
