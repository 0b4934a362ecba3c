// The first cell of a baked picture as the build wrote it (a level's ground,
// a route overlay), read in the stage units it was drawn for.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/desktop/asset_folder.h"

namespace varnholt::testing {

class BakedPicture {
 public:
  explicit BakedPicture(const std::string& name) {
    const std::string stem = std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" + name;
    std::ifstream file(stem + ".json");
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    SDL_Surface* loaded = IMG_Load((stem + desktop::kSheetExtension).c_str());
    if (!loaded || !layout.is_object()) {
      SDL_FreeSurface(loaded);
      return;
    }
    pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    scale_ = layout.value("scale", 2);
    const nlohmann::json& cell = layout["cells"][0];
    x0_ = cell.value("x", 0) + cell.value("ax", 0);
    y0_ = cell.value("y", 0) + cell.value("ay", 0);
  }
  ~BakedPicture() { SDL_FreeSurface(pixels_); }
  BakedPicture(const BakedPicture&) = delete;
  BakedPicture& operator=(const BakedPicture&) = delete;

  bool loaded() const { return pixels_ != nullptr; }
  int width() const { return pixels_->w; }
  int height() const { return pixels_->h; }
  int scale() const { return scale_; }
  // The picture's pixel column and row where a stage point lies.
  double column(double x) const { return x0_ + x * scale_; }
  double row(double y) const { return y0_ + y * scale_; }
  // A stage x or y from the picture's pixel column or row.
  double stageX(double column) const { return (column - x0_) / scale_; }
  double stageY(double row) const { return (row - y0_) / scale_; }

  // The pixel at a column and row inside the picture, as packed ARGB.
  std::uint32_t argb(int x, int y) const {
    const auto* line = static_cast<const std::uint8_t*>(pixels_->pixels) + y * pixels_->pitch;
    std::uint32_t v;
    std::memcpy(&v, line + 4 * x, 4);
    return v;
  }

 private:
  SDL_Surface* pixels_ = nullptr;
  int scale_ = 2;
  int x0_ = 0, y0_ = 0;
};

}  // namespace varnholt::testing
