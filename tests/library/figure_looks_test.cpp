// The figures as a player sees them on a phone held sideways (the 640 x 480
// stage 390 pixels high): two fighters face to face at the distance their
// fight starts from stay two, parted by the front one's dark edge; the blue
// and the red figure of a kind differ in shape, not only in colour; the red
// knight averages to red, not brown; and each unit's bar sits on its own
// head, never touching the bar of the unit it fights.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/boxes.h"
#include "library/baked_sheet.h"
#include "library/battle_pictures.h"
#include "library/figures.h"
#include "troops/body.h"

namespace varnholt::library {
namespace {

using baked::Cell;
using baked::Sheet;
using baked::sheet;

constexpr double kPhoneScale = 390.0 / 480.0;  // phone pixels to a stage unit

// A picture in stage units, premultiplied RGBA per pixel, `perUnit` pixels to
// a unit, its top-left corner at `origin`.
struct Canvas {
  int w, h;
  double perUnit;
  Point origin;
  std::vector<std::array<double, 4>> px;

  Canvas(int w_, int h_, double perUnit_, Point origin_)
      : w(w_), h(h_), perUnit(perUnit_), origin(origin_), px(static_cast<std::size_t>(w_ * h_)) {}

  std::array<double, 4>& operator()(int x, int y) {
    return px[static_cast<std::size_t>(y * w + x)];
  }
  const std::array<double, 4>& operator()(int x, int y) const {
    return px[static_cast<std::size_t>(y * w + x)];
  }

  // Lays a cell over the canvas with its anchor on `feet` (stage units).
  void draw(const Sheet& s, const Cell& c, Point feet) {
    const int left = static_cast<int>(std::lround((feet.x - origin.x) * perUnit - c.ax));
    const int top = static_cast<int>(std::lround((feet.y - origin.y) * perUnit - c.ay));
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const int cx = left + x, cy = top + y;
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
        const auto p = s.at(c, x, y);
        auto& d = (*this)(cx, cy);
        for (int k = 0; k < 3; ++k) d[k] = p[k] * p[3] + d[k] * (1 - p[3]);
        d[3] = p[3] + d[3] * (1 - p[3]);
      }
    }
  }

  // The same picture at `factor` of the size, each pixel the mean of what it covers.
  Canvas shrunk(double factor) const {
    Canvas out(static_cast<int>(w * factor), static_cast<int>(h * factor), perUnit * factor,
               origin);
    for (int y = 0; y < out.h; ++y) {
      for (int x = 0; x < out.w; ++x) {
        const double x0 = x / factor, x1 = (x + 1) / factor, y0 = y / factor, y1 = (y + 1) / factor;
        std::array<double, 4> sum{};
        double area = 0;
        for (int sy = static_cast<int>(y0); sy < std::min<double>(h, std::ceil(y1)); ++sy) {
          const double fy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
          for (int sx = static_cast<int>(x0); sx < std::min<double>(w, std::ceil(x1)); ++sx) {
            const double f = fy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
            for (int k = 0; k < 4; ++k) sum[k] += (*this)(sx, sy)[k] * f;
            area += f;
          }
        }
        for (int k = 0; k < 4; ++k) out(x, y)[k] = area > 0 ? sum[k] / area : 0;
      }
    }
    return out;
  }
};

double luma(const std::array<double, 4>& p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

const Cell& cellOf(Figure f, Action a, int facing, int pose) {
  return sheet(picture(f, a)).cells.at(static_cast<std::size_t>(cell(f, a, facing, pose)));
}

// Facings in the sheets' order.
constexpr int kSouth = 0, kWest = 2, kNorth = 4, kEast = 6;

struct Pair {
  const char* what;
  Figure back, front;
  int backFacing, frontFacing;
  Point frontAt;  // from the back one's feet
};

// The seam between two fighters at phone size: the front one's outermost
// wholly covered pixels wherever the back one lies just beyond them.
struct Seam {
  double dark;  // the share of it where the front one's edge is dark
  int top;      // its pixels with the back one above them
  int lit;      // of those, where a lighter line shows just inside the dark edge
};

Seam seamOf(const Pair& pair, int pose) {
  const double sheetScale = sheet(picture(pair.back)).scale;
  Canvas full(240, 200, sheetScale, {-60, -80});
  Canvas frontOnly = full;
  Canvas backOnly = full;
  const Cell& back = cellOf(pair.back, Action::attack, pair.backFacing, pose);
  const Cell& front = cellOf(pair.front, Action::attack, pair.frontFacing, pose);
  full.draw(sheet(picture(pair.back)), back, {0, 0});
  full.draw(sheet(picture(pair.front)), front, pair.frontAt);
  backOnly.draw(sheet(picture(pair.back)), back, {0, 0});
  frontOnly.draw(sheet(picture(pair.front)), front, pair.frontAt);
  const double factor = kPhoneScale / sheetScale;
  const Canvas seen = full.shrunk(factor), f = frontOnly.shrunk(factor),
               b = backOnly.shrunk(factor);
  int seam = 0, dark = 0, top = 0, lit = 0;
  for (int y = 1; y + 3 < seen.h; ++y) {
    for (int x = 1; x + 1 < seen.w; ++x) {
      if (f(x, y)[3] < 0.95) continue;
      bool edge = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        edge = edge || (f(x + dx, y + dy)[3] < 0.5 && b(x + dx, y + dy)[3] > 0.95);
      }
      if (!edge) continue;
      ++seam;
      const double edgeLuma = luma(seen(x, y));
      if (edgeLuma < 0.3) ++dark;
      if (f(x, y - 1)[3] < 0.5 && b(x, y - 1)[3] > 0.95) {
        ++top;
        if (std::max(luma(seen(x, y + 1)), luma(seen(x, y + 2))) > edgeLuma + 0.15) ++lit;
      }
    }
  }
  return {seam > 0 ? static_cast<double>(dark) / seam : 1.0, top, lit};
}

// Fighters where their fight starts: the hit boxes meet 26 units apart, and
// each of the two walks a step in the frame before they see it.
const double kFightAt = levels::boxes::kBody.w - 2 * kWalkPace;
const Pair kPairs[] = {
    {"knights side by side", Figure::knightRed, Figure::knightBlue, kWest, kEast, {-kFightAt, 0}},
    {"knights side by side", Figure::knightBlue, Figure::knightRed, kEast, kWest, {kFightAt, 0}},
    {"knight before knight", Figure::knightRed, Figure::knightBlue, kSouth, kNorth, {0, kFightAt}},
    {"knight before knight", Figure::knightBlue, Figure::knightRed, kSouth, kNorth, {0, kFightAt}},
    {"knight and archer", Figure::archerRed, Figure::knightBlue, kWest, kEast, {-kFightAt, 0}},
    {"knight and archer", Figure::archerBlue, Figure::knightRed, kEast, kWest, {kFightAt, 0}},
    {"knight before the worker", Figure::worker, Figure::knightRed, kSouth, kNorth, {0, kFightAt}},
};

TEST(FigureLooks, FightersAtTheirFightsStartArePartedByADarkEdge) {
  for (const Pair& pair : kPairs) {
    for (int pose : {0, 4, 7}) {
      EXPECT_GE(seamOf(pair, pose).dark, 0.9) << pair.what << ", attack pose " << pose;
    }
  }
}

TEST(FigureLooks, TheFrontFightersTopIsLitInsideItsDarkEdge) {
  // Where the one behind shows over the front one's head and shoulders, a
  // light line inside the dark edge parts the two, whatever their colours:
  // over the whole blow, on most of that seam.
  for (const Pair& pair : kPairs) {
    if (pair.frontAt.y <= 0) continue;
    int top = 0, lit = 0;
    for (int pose = 0; pose < poses(pair.front, Action::attack); ++pose) {
      const Seam seam = seamOf(pair, pose);
      top += seam.top;
      lit += seam.lit;
    }
    ASSERT_GT(top, 0) << pair.what;
    EXPECT_GE(static_cast<double>(lit) / top, 0.4)
        << pair.what << ", " << assetName(picture(pair.front)) << " before "
        << assetName(picture(pair.back));
  }
}

// The share of two cells' outlines, laid on one another at their feet at phone
// size, that only one of them covers.
double shapeDifference(Figure a, Figure b, Action action, int facing, int pose) {
  const double sheetScale = sheet(picture(a)).scale;
  Canvas one(200, 200, sheetScale, {-50, -80}), other = one;
  one.draw(sheet(picture(a)), cellOf(a, action, facing, pose), {0, 0});
  other.draw(sheet(picture(b)), cellOf(b, action, facing, pose), {0, 0});
  const double factor = kPhoneScale / sheetScale;
  const Canvas p = one.shrunk(factor), q = other.shrunk(factor);
  int either = 0, onlyOne = 0;
  for (std::size_t i = 0; i < p.px.size(); ++i) {
    const bool inP = p.px[i][3] > 0.5, inQ = q.px[i][3] > 0.5;
    either += inP || inQ;
    onlyOne += inP != inQ;
  }
  return either > 0 ? static_cast<double>(onlyOne) / either : 0;
}

TEST(FigureLooks, TheTwoSidesDifferInShapeAsWellAsColour) {
  // In the same pose, the blue and the red figure's outlines at phone size
  // differ by at least this share: crest or horns, hood, shield and cape hem.
  struct Kind {
    Figure blue, red;
    double least;
  };
  for (const Kind& kind : {Kind{Figure::knightBlue, Figure::knightRed, 0.07},
                           Kind{Figure::archerBlue, Figure::archerRed, 0.025}}) {
    for (Action a : {Action::walk, Action::attack}) {
      for (int facing = 0; facing < kFacings; ++facing) {
        EXPECT_GE(shapeDifference(kind.blue, kind.red, a, facing, 0), kind.least)
            << assetName(picture(kind.blue)) << " facing " << facing;
      }
    }
  }
}

// The hue, in degrees, and the saturation of the mean colour over a cell's
// outline at phone size, its dark rim included: what the eye takes the figure
// for at a glance.
struct Tint {
  double hue, saturation;
};

Tint tintOf(Figure f, Action a, int facing, int pose) {
  const double sheetScale = sheet(picture(f)).scale;
  Canvas full(200, 200, sheetScale, {-50, -80});
  full.draw(sheet(picture(f)), cellOf(f, a, facing, pose), {0, 0});
  const Canvas seen = full.shrunk(kPhoneScale / sheetScale);
  std::array<double, 3> sum{};
  double weight = 0;
  for (const auto& p : seen.px) {
    if (p[3] < 0.5) continue;
    for (int k = 0; k < 3; ++k) sum[k] += p[k] / p[3];
    weight += 1;
  }
  const double r = sum[0] / weight, g = sum[1] / weight, b = sum[2] / weight;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
  double hue = 0;
  if (chroma > 0) {
    if (hi == r)
      hue = 60 * std::fmod((g - b) / chroma + 6, 6.0);
    else if (hi == g)
      hue = 60 * ((b - r) / chroma + 2);
    else
      hue = 60 * ((r - g) / chroma + 4);
  }
  return {hue, hi > 0 ? chroma / hi : 0};
}

TEST(FigureLooks, TheRedKnightReadsRed) {
  // On a phone a knight's side is the colour his whole figure averages to:
  // the red one's must be red, not the brown that a warm iron and the rim
  // round it make of him on a dry or a cold ground, in every facing, walking
  // or striking.
  const Figure red = Figure::knightRed;
  for (Action a : {Action::walk, Action::attack}) {
    for (int facing = 0; facing < kFacings; ++facing) {
      for (int pose : {0, poses(red, a) / 2}) {
        const Tint t = tintOf(red, a, facing, pose);
        const double hue = t.hue > 180 ? t.hue - 360 : t.hue;
        EXPECT_LE(std::abs(hue), 12) << "facing " << facing << ", pose " << pose;
        EXPECT_GE(t.saturation, 0.25) << "facing " << facing << ", pose " << pose;
      }
    }
  }
}

// Whether two cells of a sheet show the same picture, pixel for pixel.
bool samePicture(const Sheet& s, const Cell& a, const Cell& b) {
  if (a.w != b.w || a.h != b.h || a.ax != b.ax || a.ay != b.ay) return false;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      if (s.at(a, x, y) != s.at(b, x, y)) return false;
    }
  }
  return true;
}

TEST(FigureLooks, EveryActionIsDrawnInEightFacings) {
  // The worker's repair and every fall included: no facing borrows another's
  // picture, in the first pose or the last.
  for (Figure f : {Figure::knightBlue, Figure::knightRed, Figure::archerBlue, Figure::archerRed,
                   Figure::worker}) {
    for (Action a : {Action::walk, Action::attack, Action::repair, Action::death}) {
      if (poses(f, a) == 0) continue;
      const Sheet& s = sheet(picture(f, a));
      for (int pose : {0, poses(f, a) - 1}) {
        for (int one = 0; one < kFacings; ++one) {
          for (int other = one + 1; other < kFacings; ++other) {
            EXPECT_FALSE(samePicture(s, cellOf(f, a, one, pose), cellOf(f, a, other, pose)))
                << assetName(picture(f, a)) << " pose " << pose << ": facings " << one << " and "
                << other;
          }
        }
      }
    }
  }
}

// A unit's bar where its body clip places it, in the body's units.
Rect barArea(bool blue) {
  const PictureCell shown = barCell(blue ? Bar::unitBlue : Bar::unitRed, 100);
  const Sheet& s = sheet(shown.picture);
  const Cell& c = s.cells.at(static_cast<std::size_t>(shown.cell));
  const Point at = blue ? Body::kCreepBarAt : Body::kRedCreepBarAt;
  return {at.x - c.ax / s.scale, at.y - c.ay / s.scale, c.w / s.scale, c.h / s.scale};
}

bool isBlue(Figure f) { return f != Figure::knightRed && f != Figure::archerRed; }

TEST(FigureLooks, EachUnitsBarSitsOnItsOwnHead) {
  // The bar stands just over the figure's top under it, in every facing and
  // pose: so near that it reads as that unit's, with no more than the tip of
  // a crest, a bow or a blade behind it. (A head without its crest stands
  // some 10 units lower than one with it.)
  constexpr double kNearest = 10, kMostHidden = 7;
  for (Figure f : {Figure::knightBlue, Figure::knightRed, Figure::archerBlue, Figure::archerRed,
                   Figure::worker}) {
    const Sheet& s = sheet(picture(f));
    const Rect bar = barArea(isBlue(f));
    for (Action a : {Action::walk, Action::attack}) {
      for (int facing = 0; facing < kFacings; ++facing) {
        for (int pose = 0; pose < poses(f, a); ++pose) {
          const Cell& c = cellOf(f, a, facing, pose);
          double top = 1e9;
          for (int y = 0; y < c.h && top > 1e8; ++y) {
            for (int x = 0; x < c.w; ++x) {
              const double ux = kFigureAnchor.x + (x - c.ax) / s.scale;
              if (ux < bar.x || ux > bar.right() || s.at(c, x, y)[3] < 0.5) continue;
              top = kFigureAnchor.y + (y - c.ay) / s.scale;
              break;
            }
          }
          const double gap = top - bar.bottom();
          EXPECT_LE(gap, kNearest)
              << assetName(picture(f)) << " facing " << facing << " pose " << pose;
          EXPECT_GE(gap, -kMostHidden)
              << assetName(picture(f)) << " facing " << facing << " pose " << pose;
        }
      }
    }
  }
}

TEST(FigureLooks, TheBarsOfAFightingPairNeverTouch) {
  // Wherever a fight starts: the hit boxes have just come to overlap, after a
  // frame in which each of the two walked a step.
  const Rect box = levels::boxes::kBody;
  const double nearest = box.w - 2 * kWalkPace;
  const Rect blue = barArea(true), red = barArea(false);
  for (double dy = -box.h; dy <= box.h; dy += 0.5) {
    for (double dx = -box.w; dx <= box.w; dx += 0.5) {
      if (std::max(std::abs(dx), std::abs(dy)) < nearest) continue;
      // Half a unit at least between them.
      const Rect other{red.x + dx - 0.5, red.y + dy - 0.5, red.w + 1, red.h + 1};
      EXPECT_FALSE(blue.overlaps(other)) << "red standing " << dx << ", " << dy << " from blue";
    }
  }
}

}  // namespace
}  // namespace varnholt::library
