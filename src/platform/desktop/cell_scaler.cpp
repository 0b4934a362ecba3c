#include "platform/desktop/cell_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace varnholt::desktop {
namespace {

// The source pixels that make up each output pixel along one axis, with their
// weights: a tent that spans one source pixel on each side when enlarging and
// one output pixel on each side when shrinking.
struct Taps {
  std::vector<int> first;  // per output pixel: index into index/weight
  std::vector<int> index;
  std::vector<float> weight;
};

Taps tapsFor(int source, int output) {
  Taps taps;
  const double step = static_cast<double>(source) / output;
  const double support = std::max(1.0, step);
  for (int i = 0; i < output; ++i) {
    taps.first.push_back(static_cast<int>(taps.index.size()));
    const double centre = (i + 0.5) * step - 0.5;
    const int from = static_cast<int>(std::floor(centre - support)) + 1;
    const int to = static_cast<int>(std::ceil(centre + support)) - 1;
    double total = 0;
    const int start = static_cast<int>(taps.weight.size());
    for (int j = from; j <= to; ++j) {
      const double w = 1 - std::abs(j - centre) / support;
      if (w <= 0) continue;
      taps.index.push_back(std::clamp(j, 0, source - 1));
      taps.weight.push_back(static_cast<float>(w));
      total += w;
    }
    if (total <= 0) {  // cannot happen for a sane size; keep the nearest pixel
      taps.index.push_back(std::clamp(static_cast<int>(std::lround(centre)), 0, source - 1));
      taps.weight.push_back(1);
      total = 1;
    }
    for (std::size_t k = static_cast<std::size_t>(start); k < taps.weight.size(); ++k) {
      taps.weight[k] = static_cast<float>(taps.weight[k] / total);
    }
  }
  taps.first.push_back(static_cast<int>(taps.index.size()));
  return taps;
}

struct Premultiplied {
  float a, r, g, b;
};

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

SDL_Surface* scaleCell(SDL_Surface* sheet, const SDL_Rect& cell, int width, int height) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return nullptr;
  const Taps across = tapsFor(cell.w, width);
  const Taps down = tapsFor(cell.h, height);

  // Across first: every source row of the cell becomes `width` premultiplied pixels.
  std::vector<Premultiplied> rows(static_cast<std::size_t>(cell.h) * width);
  for (int y = 0; y < cell.h; ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(
                           static_cast<const std::uint8_t*>(sheet->pixels) +
                           static_cast<std::ptrdiff_t>(cell.y + y) * sheet->pitch) +
                       cell.x;
    Premultiplied* row = &rows[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      Premultiplied sum{0, 0, 0, 0};
      for (int k = across.first[x]; k < across.first[x + 1]; ++k) {
        const std::uint32_t p = line[across.index[k]];
        const float a = static_cast<float>(p >> 24) * across.weight[k];
        sum.a += a;
        sum.r += static_cast<float>((p >> 16) & 0xff) * a;
        sum.g += static_cast<float>((p >> 8) & 0xff) * a;
        sum.b += static_cast<float>(p & 0xff) * a;
      }
      row[x] = sum;
    }
  }

  // Then down, back to plain colour.
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < width; ++x) {
      Premultiplied sum{0, 0, 0, 0};
      for (int k = down.first[y]; k < down.first[y + 1]; ++k) {
        const Premultiplied& p = rows[static_cast<std::size_t>(down.index[k]) * width + x];
        const float w = down.weight[k];
        sum.a += p.a * w;
        sum.r += p.r * w;
        sum.g += p.g * w;
        sum.b += p.b * w;
      }
      if (sum.a < 0.5f) {
        line[x] = 0;
        continue;
      }
      line[x] = static_cast<std::uint32_t>(toByte(sum.a)) << 24 |
                static_cast<std::uint32_t>(toByte(sum.r / sum.a)) << 16 |
                static_cast<std::uint32_t>(toByte(sum.g / sum.a)) << 8 | toByte(sum.b / sum.a);
    }
  }
  return out;
}

}  // namespace varnholt::desktop
