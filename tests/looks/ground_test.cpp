// The baked battle grounds against the roads their units walk: on every level
// each road reads against the ground beside it and is paler than the figures
// that stand on it, two roads closer than a road's width are one road with no
// strip of ground between them, the ground near the roads, where the fights
// are, is quieter than the thick edges of the place, and the worker's piles
// and chop spots lie on land.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "baked_picture.h"
#include "levels/boxes.h"
#include "levels/levels.h"
#include "platform/desktop/asset_folder.h"

namespace varnholt {
namespace {

using levels::RouteKind;

// A road's width on the ground, by who walks it.
double roadWidth(RouteKind kind) { return kind == RouteKind::knight ? 25 : 15; }
// The middle of a spawn's scatter, from the route clip's point.
constexpr Point kScatter{5.5, -4.5};

struct Lab {
  double l = 0, a = 0, b = 0;
};

double distance(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

Lab lab(double r, double g, double b) {
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double lr = linear(r), lg = linear(g), lb = linear(b);
  const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
  const double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
  const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A level's ground as it was baked, read in stage units.
class Ground {
 public:
  explicit Ground(int level) : picture_(name(level)) {}

  bool loaded() const { return picture_.loaded(); }

  // The colour around a stage point, a unit's square averaged.
  Lab at(Point p) const {
    double r = 0, g = 0, b = 0;
    int n = 0;
    const int cx = static_cast<int>(std::lround(picture_.column(p.x)));
    const int cy = static_cast<int>(std::lround(picture_.row(p.y)));
    for (int y = cy - 1; y <= cy + 1; ++y) {
      for (int x = cx - 1; x <= cx + 1; ++x) {
        if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) continue;
        const Uint32 v = picture_.argb(x, y);
        r += (v >> 16) & 0xff;
        g += (v >> 8) & 0xff;
        b += v & 0xff;
        ++n;
      }
    }
    return n ? lab(r / n, g / n, b / n) : Lab{};
  }

  // Whether the picture reaches this stage point.
  bool covers(Point p) const {
    const double x = picture_.column(p.x), y = picture_.row(p.y);
    return x >= 2 && y >= 2 && x < picture_.width() - 2 && y < picture_.height() - 2;
  }

 private:
  static std::string name(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "battleGround%02d", level);
    return name;
  }

  testing::BakedPicture picture_;
};

// A road as its walkers tread it: the line of their feet, and its width.
struct Road {
  std::string name;
  std::vector<Point> line;
  double width = 0;
};

std::vector<Road> roadsOf(const levels::Level& level) {
  std::vector<Road> out;
  for (const levels::Route* route : level.routes()) {
    Road road{std::string(route->name), {}, roadWidth(route->kind)};
    for (const levels::Key& key : route->path.keys) {
      const Point p{key.at.x + levels::boxes::kFeet.x + kScatter.x,
                    key.at.y + levels::boxes::kFeet.y + kScatter.y};
      if (road.line.empty() || road.line.back() != p) road.line.push_back(p);
    }
    if (road.line.size() >= 2) out.push_back(std::move(road));
  }
  return out;
}

double segmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  const double t =
      length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far a point lies outside the nearest road's edge (negative on a road).
double offRoad(Point p, const std::vector<Road>& roads) {
  double best = 1e9;
  for (const Road& road : roads) {
    for (std::size_t i = 1; i < road.line.size(); ++i) {
      best = std::min(best, segmentDistance(p, road.line[i - 1], road.line[i]) - road.width / 2);
    }
  }
  return best;
}

struct Sample {
  Point at;
  Point normal;
  double walked = 0;
};

// Points every `gap` units along a road, with the road's normal there.
std::vector<Sample> along(const Road& road, double gap) {
  std::vector<Sample> out;
  double walked = 0, next = 0;
  for (std::size_t i = 1; i < road.line.size(); ++i) {
    const Point a = road.line[i - 1], b = road.line[i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0) continue;
    const Point normal{-(b.y - a.y) / length, (b.x - a.x) / length};
    while (next <= walked + length) {
      const double t = (next - walked) / length;
      out.push_back({{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, normal, next});
      next += gap;
    }
    walked += length;
  }
  return out;
}

bool onStage(Point p) { return p.x >= 4 && p.x <= 636 && p.y >= 4 && p.y <= 476; }

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

Lab medianColour(const std::vector<Lab>& colours) {
  std::vector<double> l, a, b;
  for (const Lab& c : colours) {
    l.push_back(c.l);
    a.push_back(c.a);
    b.push_back(c.b);
  }
  return {median(l), median(a), median(b)};
}

// How far beyond a road's edge the ground beside it is looked at: past the
// worn verge, and where no other road is as near.
constexpr double kBeside = 20;

class Grounds : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ground.loaded()) << "no baked ground for level " << GetParam();
    roads = roadsOf(level);
    std::vector<Lab> all_middle, all_beside;
    for (const Road& road : roads) {
      Colours& seen = colours.emplace_back();
      for (const Sample& s : along(road, 4)) {
        if (!onStage(s.at)) continue;
        seen.middle.push_back(ground.at(s.at));
        for (double side : {-1.0, 1.0}) {
          const double reach = road.width / 2 + kBeside;
          const Point p{s.at.x + s.normal.x * reach * side, s.at.y + s.normal.y * reach * side};
          if (onStage(p) && offRoad(p, roads) > kBeside - 2) seen.beside.push_back(ground.at(p));
        }
      }
      all_middle.insert(all_middle.end(), seen.middle.begin(), seen.middle.end());
      all_beside.insert(all_beside.end(), seen.beside.begin(), seen.beside.end());
    }
    roadColour = medianColour(all_middle);
    groundColour = medianColour(all_beside);
  }

  // Whether a point shows ground rather than road.
  bool isGround(Point p) const {
    const Lab c = ground.at(p);
    return distance(c, groundColour) < distance(c, roadColour);
  }

  // Whether a point lies in a patch of ground that holds a disc as broad as
  // a road: not a strip or a corner left between two roads.
  bool inGroundAsBroadAsARoad(Point p) const {
    constexpr int kStrays = 5;
    const double r = roadWidth(RouteKind::knight) / 2;
    // The disc may stand a little off the point: a road's worn edge is not
    // a sliver.
    const double reach = r + 4;
    for (double dy = -reach; dy <= reach; dy += 2) {
      for (double dx = -reach; dx <= reach; dx += 2) {
        if (dx * dx + dy * dy > reach * reach) continue;
        // Tufts, flowers and pebbles on the ground are not road: a few of
        // the disc's points may miss.
        const Point c{p.x + dx, p.y + dy};
        int hits = isGround(c), misses = 0;
        for (int k = 0; k < 24 && misses <= kStrays; ++k) {
          const double a = k * 3.14159265358979 / 12;
          for (double at : {r, r / 2}) {
            (isGround({c.x + std::cos(a) * at, c.y + std::sin(a) * at}) ? hits : misses) += 1;
          }
        }
        if (misses <= kStrays) return true;
      }
    }
    return false;
  }

  const levels::Level& level = levels::level(GetParam());
  Ground ground{GetParam()};
  std::vector<Road> roads;
  // What each road shows along its middle and on the ground beside it.
  struct Colours {
    std::vector<Lab> middle, beside;
  };
  std::vector<Colours> colours;
  Lab roadColour, groundColour;
};

// Lightness (L*) that a road keeps above, so that the figures' mid tones and
// dark outlines stand out on it, and the colour difference (CIE 1976) that
// parts it from the ground beside it: below about 20 a road fades into its
// ground at phone size, as the old autumn road did at 17.
constexpr double kRoadLightness = 58;
constexpr double kRoadContrast = 20;

TEST_P(Grounds, EveryRoadReadsAgainstItsGroundAndIsPalerThanTheFigures) {
  for (std::size_t r = 0; r < roads.size(); ++r) {
    const Road& road = roads[r];
    const Colours& seen = colours[r];
    if (seen.middle.size() < 4 || seen.beside.size() < 4) continue;
    const Lab road_colour = medianColour(seen.middle), ground_colour = medianColour(seen.beside);
    EXPECT_GE(road_colour.l, kRoadLightness) << road.name << " is too dark to stand on";
    EXPECT_GE(distance(road_colour, ground_colour), kRoadContrast)
        << road.name << " does not read against its ground (difference "
        << distance(road_colour, ground_colour) << ", L* " << road_colour.l << " on "
        << ground_colour.l << ")";
  }
}

TEST_P(Grounds, RoadsCloserThanARoadsWidthAreOneRoad) {
  std::vector<Sample> samples;
  std::vector<std::size_t> owner;
  for (std::size_t r = 0; r < roads.size(); ++r) {
    for (const Sample& s : along(roads[r], 5)) {
      samples.push_back(s);
      owner.push_back(r);
    }
  }
  int slivers = 0;
  std::string first;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    for (std::size_t j = i + 1; j < samples.size(); ++j) {
      const Road& a = roads[owner[i]];
      const Road& b = roads[owner[j]];
      // A road that bends back on itself counts as two roads.
      if (owner[i] == owner[j] && std::abs(samples[i].walked - samples[j].walked) < 80) continue;
      const Point p = samples[i].at, q = samples[j].at;
      const double gap = std::hypot(p.x - q.x, p.y - q.y) - (a.width + b.width) / 2;
      if (gap <= 2 || gap >= levels::boxes::kBody.w) continue;
      const Point mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
      if (!onStage(mid) || offRoad(mid, roads) < 2) continue;
      if (isGround(mid) && !inGroundAsBroadAsARoad(mid)) {
        if (slivers++ == 0) {
          first = a.name + " and " + b.name + " near (" + std::to_string(int(mid.x)) + ", " +
                  std::to_string(int(mid.y)) + ")";
        }
      }
    }
  }
  EXPECT_EQ(slivers, 0) << "ground shows between roads, first between " << first;
}

// How busy the ground is: the share of its points that are dark, the
// outlines and shade of what stands there.
TEST_P(Grounds, TheGroundIsQuietNearTheRoadsAndThickAtTheEdges) {
  int near_dark = 0, near_all = 0, edge_dark = 0, edge_all = 0;
  for (double y = 2; y < 480; y += 4) {
    for (double x = -212; x < 854; x += 4) {
      const Point p{x, y};
      if (!ground.covers(p)) continue;
      const double off = offRoad(p, roads);
      const bool dark = ground.at(p).l < 42;
      if (onStage(p) && off > 4 && off < 70) {
        ++near_all;
        near_dark += dark;
      } else if (off > 90 && (x < -40 || x > 680 || y < 30)) {
        ++edge_all;
        edge_dark += dark;
      }
    }
  }
  ASSERT_GT(near_all, 0);
  ASSERT_GT(edge_all, 0);
  const double near_share = double(near_dark) / near_all, edge_share = double(edge_dark) / edge_all;
  EXPECT_LT(near_share * 8, edge_share)
      << "dark near the roads " << near_share << ", at the edges " << edge_share;
}

// The worker's errands are a footpath: wherever they run apart from the
// knights' and archers' roads, the trodden ground across them is narrower
// than an archers' road, never a wedge where two of his ways part (a
// few points may be: where a way meets another or turns).
TEST_P(Grounds, TheWorkersWaysAreNarrowFootpaths) {
  const levels::WorkerRoute& worker = *level.worker;
  int samples = 0, broad = 0;
  std::string first;
  for (const levels::Errand& errand : worker.errands) {
    Road way{std::string(errand.label), {}, 9};
    for (int frame : worker.playedFrames(errand)) {
      const Point at = worker.path.at(frame);
      const Point p{at.x + levels::boxes::kFeet.x, at.y + levels::boxes::kFeet.y};
      if (way.line.empty() || way.line.back() != p) way.line.push_back(p);
    }
    if (way.line.size() < 2) continue;
    for (const Sample& s : along(way, 4)) {
      if (!onStage(s.at) || offRoad(s.at, roads) < 24) continue;
      double across = 0;
      for (double side : {-1.0, 1.0}) {
        for (double d = 1; d <= 30; d += 1) {
          if (isGround({s.at.x + s.normal.x * d * side, s.at.y + s.normal.y * d * side})) break;
          across += 1;
        }
      }
      ++samples;
      if (across > roadWidth(RouteKind::archer) && broad++ == 0) {
        first = way.name + " at (" + std::to_string(int(s.at.x)) + ", " +
                std::to_string(int(s.at.y)) + "), " + std::to_string(int(across)) + " across";
      }
    }
  }
  EXPECT_LE(broad * 6, samples) << broad << " of " << samples
                                << " points of the footpaths are broad, first " << first;
}

// Where the worker takes his wood, at the lumber piles and under his axe at
// the chop spots, he stands on land.
TEST_P(Grounds, TheWorkersPilesAndChopSpotsStandOnLand) {
  auto water = [&](Point p) {
    const Lab c = ground.at(p);
    return c.a < -6 && c.b < -4;
  };
  std::vector<Point> points;
  for (const levels::LumberSpot& spot : level.lumberSpots) {
    const Rect& box = levels::boxes::kPickup;
    for (double y = box.y + 2; y <= box.y + box.h - 2; y += 3) {
      for (double x = box.x + 2; x <= box.x + box.w - 2; x += 3) {
        points.push_back({spot.pile.x + x, spot.pile.y + y});
      }
    }
  }
  for (const Point& chop : level.worker->chopSpots) {
    for (double dy = -6; dy <= 6; dy += 3) {
      for (double dx = -6; dx <= 6; dx += 3) {
        points.push_back(
            {chop.x + levels::boxes::kFeet.x + dx, chop.y + levels::boxes::kFeet.y + dy});
      }
    }
  }
  for (const Point& p : points) {
    if (!ground.covers(p)) continue;
    EXPECT_FALSE(water(p)) << "water at (" << p.x << ", " << p.y << ")";
  }
}

// Where the worker's axe falls, at each of his chop spots, a whole tree
// stands within his reach on the side he faces, the way he walked there
// from his route start or another spot: its trunk and crown show beside him
// and above his shoulder, not behind his body, and not as a bare stump.
TEST_P(Grounds, ATreeStandsWhereTheAxeFalls) {
  struct Swing {
    Point feet;
    int side;  // 1 east, -1 west
  };
  const levels::WorkerRoute& worker = *level.worker;
  const Point feet = levels::boxes::kFeet;
  std::vector<Point> from{{worker.routeStart.x + feet.x, worker.routeStart.y + feet.y}};
  for (const Point& spot : worker.chopSpots) from.push_back({spot.x + feet.x, spot.y + feet.y});
  std::vector<Swing> swings;
  for (std::size_t i = 1; i < from.size(); ++i) {
    bool east = false, west = false;
    for (std::size_t j = 0; j < from.size(); ++j) {
      if (j != i) (from[i].x > from[j].x ? east : west) = true;
    }
    if (east) swings.push_back({from[i], 1});
    if (west) swings.push_back({from[i], -1});
  }

  // The share of the rows of a tree's height, standing on `foot`, that
  // show something other than bare ground, leaving out what the worker's
  // body covers: a trunk and crown fill nearly all of them, a bare snag's
  // branches most, a stump or a tuft of grass the lowest few.
  auto tree = [&](const Swing& swing, Point foot) {
    int shown = 0, rows = 0;
    for (double y = foot.y - 34; y <= foot.y - 2; y += 2) {
      bool seen = false, something = false;
      for (double x = foot.x - 7; x <= foot.x + 7; x += 1) {
        if (std::abs(x - swing.feet.x) < 14 && y > swing.feet.y - 26) continue;
        if (!ground.covers({x, y})) continue;
        seen = true;
        something = something || distance(ground.at({x, y}), groundColour) > 18;
      }
      rows += seen;
      shown += something;
    }
    return rows ? static_cast<double>(shown) / rows : 1.0;
  };
  for (const Swing& swing : swings) {
    double best = 0;
    for (double out = 18; out <= 42; out += 3) {
      for (double behind = 0; behind <= 14; behind += 2) {
        best =
            std::max(best, tree(swing, {swing.feet.x + swing.side * out, swing.feet.y - behind}));
      }
    }
    EXPECT_GT(best, 0.6) << "no tree in reach of the axe at (" << swing.feet.x << ", "
                         << swing.feet.y << ") facing " << (swing.side > 0 ? "east" : "west");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Grounds, ::testing::Range(1, levels::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "level" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace varnholt
