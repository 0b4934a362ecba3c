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

// Sums of non-negative weights are never below 0: rounding is adding a half.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::min(v, 255.0f) + 0.5f); }

}  // namespace

SDL_Surface* scaleCell(SDL_Surface* sheet, const SDL_Rect& cell, int width, int height) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return nullptr;
  const Taps across = tapsFor(cell.w, width);
  const Taps down = tapsFor(cell.h, height);

  // Each source row of the cell is made premultiplied once, into a ring that
  // holds the rows one output row reads (the rows come up in order).
  int window = 1;
  for (int y = 0; y < height; ++y) {
    const int first = down.index[down.first[y]];
    const int last = down.index[down.first[y + 1] - 1];
    window = std::max(window, last - first + 1);
  }
  const auto columns = static_cast<std::size_t>(cell.w);
  std::vector<Premultiplied> ring(static_cast<std::size_t>(window) * columns);
  std::vector<int> held(static_cast<std::size_t>(window), -1);  // the source row in each slot
  const auto row = [&](int y) -> const Premultiplied* {
    const auto slot = static_cast<std::size_t>(y % window);
    Premultiplied* into = &ring[slot * columns];
    if (held[slot] == y) return into;
    held[slot] = y;
    const auto* line = reinterpret_cast<const std::uint32_t*>(
                           static_cast<const std::uint8_t*>(sheet->pixels) +
                           static_cast<std::ptrdiff_t>(cell.y + y) * sheet->pitch) +
                       cell.x;
    for (std::size_t x = 0; x < columns; ++x) {
      const std::uint32_t p = line[x];
      const auto a = static_cast<float>(p >> 24);
      into[x] = {a, static_cast<float>((p >> 16) & 0xff) * a,
                 static_cast<float>((p >> 8) & 0xff) * a, static_cast<float>(p & 0xff) * a};
    }
    return into;
  };

  // Down first, over whole rows, then across, back to plain colour.
  std::vector<Premultiplied> sum(columns);
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), Premultiplied{0, 0, 0, 0});
    for (int k = down.first[y]; k < down.first[y + 1]; ++k) {
      const Premultiplied* from = row(down.index[k]);
      const float w = down.weight[k];
      for (std::size_t x = 0; x < columns; ++x) {
        sum[x].a += from[x].a * w;
        sum[x].r += from[x].r * w;
        sum[x].g += from[x].g * w;
        sum[x].b += from[x].b * w;
      }
    }
    auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < width; ++x) {
      Premultiplied p{0, 0, 0, 0};
      for (int k = across.first[x]; k < across.first[x + 1]; ++k) {
        const Premultiplied& q = sum[static_cast<std::size_t>(across.index[k])];
        const float w = across.weight[k];
        p.a += q.a * w;
        p.r += q.r * w;
        p.g += q.g * w;
        p.b += q.b * w;
      }
      if (p.a < 0.5f) {
        line[x] = 0;
        continue;
      }
      line[x] = static_cast<std::uint32_t>(toByte(p.a)) << 24 |
                static_cast<std::uint32_t>(toByte(p.r / p.a)) << 16 |
                static_cast<std::uint32_t>(toByte(p.g / p.a)) << 8 | toByte(p.b / p.a);
    }
  }
  return out;
}

}  // namespace varnholt::desktop
