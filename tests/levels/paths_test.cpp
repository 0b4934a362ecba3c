// The paths make a game: every knight, archer and errand path walks where its
// facings point, at a walking pace, on the stage and round the buildings;
// knights and archers leave home and reach the enemy castle from every spawn
// offset, the two sides' knights cannot slip past each other, and the worker
// finds its own pickups and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "levels/boxes.h"
#include "levels/levels.h"

namespace varnholt::levels {
namespace {

// How far a building's picture reaches beyond its hit box.
constexpr double kFootprintMargin = 2;
constexpr double kMaxTurnDegrees = 22.5;
constexpr double kSlowestStep = 0.9;
constexpr double kFastestStep = 2.2;
// A unit is out of its own building within this many frames of its spawn.
constexpr int kFramesToLeaveHome = 45;
constexpr Rect kStage{0, 0, 640, 480};

const Point kOffsets[] = {{kSpawnScatter.minX, kSpawnScatter.minY},
                          {kSpawnScatter.maxX, kSpawnScatter.minY},
                          {kSpawnScatter.minX, kSpawnScatter.maxY},
                          {kSpawnScatter.maxX, kSpawnScatter.maxY}};

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

enum class Building { none, redCastle, blueCastle, tower1, tower2, tower3 };

struct Footprint {
  Building building;
  Rect box;
};

std::vector<Footprint> footprints(const Level& l) {
  std::vector<Footprint> all{
      {Building::redCastle, grown(placed(boxes::kCastle, l.redCastle), kFootprintMargin)},
      {Building::blueCastle, grown(placed(boxes::kCastle, l.blueCastle), kFootprintMargin)}};
  for (std::size_t i = 0; i < l.sites.size(); ++i) {
    all.push_back({static_cast<Building>(static_cast<int>(Building::tower1) + i),
                   grown(placed(boxes::kTower, l.sites[i].at), kFootprintMargin)});
  }
  return all;
}

Rect pickupBox(const Level& l, int spot) {
  return placed(boxes::kPickup, l.lumberSpots[spot - 1].pile);
}

// One path as it is walked: its frames in playing order and what it is for.
struct Walk {
  int level = 0;
  std::string name;
  RouteKind kind = RouteKind::knight;
  Side side = Side::blue;
  const Path* path = nullptr;
  std::vector<int> frames;
  Building home = Building::none;
  const Errand* errand = nullptr;

  const Level& battlefield() const { return levels::level(level); }
  bool fights() const { return kind != RouteKind::worker; }
  std::vector<Point> offsets() const {
    if (!fights()) return {{0, 0}};
    return {std::begin(kOffsets), std::end(kOffsets)};
  }
  // The first frame on which the unit, spawned at this offset, stops to
  // fight the enemy castle; 0 if it never does.
  int reach(Point offset) const {
    const Rect castle =
        placed(boxes::kCastle, battlefield().castle(side == Side::blue ? Side::red : Side::blue));
    const Rect own = kind == RouteKind::knight ? boxes::kBody : boxes::kArcherRange;
    for (int f : frames) {
      if (placed(own, plus(path->at(f), offset)).overlaps(castle)) return f;
    }
    return 0;
  }
  // The last frame that anybody walks: the latest reach, or the errand's end.
  int walkedTo() const {
    if (!fights()) return frames.back();
    int last = 0;
    for (Point o : offsets()) last = std::max(last, reach(o));
    return last == 0 ? frames.back() : last;
  }
};

std::vector<Walk> allWalks() {
  std::vector<Walk> all;
  for (int n = 1; n <= kLevelCount; ++n) {
    const Level& l = level(n);
    auto add = [&](const Route& r, Building home) {
      Walk w{n, std::string(r.name), r.kind, r.side, &r.path, {}, home, nullptr};
      for (int f = 1; f <= r.path.frames(); ++f) w.frames.push_back(f);
      all.push_back(w);
    };
    add(*l.blueKnight, Building::blueCastle);
    add(*l.redKnight, Building::redCastle);
    for (std::size_t i = 0; i < l.sites.size(); ++i) {
      const auto tower = static_cast<Building>(static_cast<int>(Building::tower1) + i);
      add(*l.sites[i].blueRoute, tower);
      add(*l.sites[i].redRoute, tower);
    }
    for (const Errand& e : l.worker->errands) {
      all.push_back({n, std::string(l.worker->name) + "_" + std::string(e.label), RouteKind::worker,
                     Side::blue, &l.worker->path, l.worker->playedFrames(e), Building::none, &e});
    }
  }
  return all;
}

std::vector<Walk> walksOf(std::initializer_list<RouteKind> kinds) {
  std::vector<Walk> some;
  for (const Walk& w : allWalks()) {
    if (std::find(kinds.begin(), kinds.end(), w.kind) != kinds.end()) some.push_back(w);
  }
  return some;
}

void PrintTo(const Walk& w, std::ostream* os) { *os << "level " << w.level << " " << w.name; }

// Every path: knights, archers and errands.
class PathTest : public testing::TestWithParam<Walk> {};
// The paths of knights and archers, which fight their way to the enemy castle.
class MarchTest : public testing::TestWithParam<Walk> {};
// The archers' paths.
class ArcherTest : public testing::TestWithParam<Walk> {};
// The worker's errand paths.
class ErrandTest : public testing::TestWithParam<Walk> {};

std::string walkName(const testing::TestParamInfo<Walk>& info) {
  return "level" + std::to_string(info.param.level) + "_" + info.param.name;
}

double turnDegrees(Point step, Facing facing) {
  const Point want = direction(facing);
  const double a = std::atan2(step.y, step.x) - std::atan2(want.y, want.x);
  return std::abs(std::remainder(a, 2 * std::numbers::pi)) * 180 / std::numbers::pi;
}

TEST_P(PathTest, WalksWhereItFacesAtAWalkingPace) {
  const Walk& w = GetParam();
  const int last = w.walkedTo();
  std::optional<Facing> facing;
  for (std::size_t i = 0; i + 1 < w.frames.size() && w.frames[i] < last; ++i) {
    const int f = w.frames[i];
    if (auto turn = w.path->script(f)) facing = turn;
    const Point a = w.path->at(f), b = w.path->at(w.frames[i + 1]);
    const Point step{b.x - a.x, b.y - a.y};
    const double pace = std::hypot(step.x, step.y);
    // The spawn frame and the label frame stand still, and a jump shows its
    // target in the tick of the jump.
    if (pace == 0 && (i == 0 || w.frames[i + 1] != f + 1)) continue;
    ASSERT_TRUE(facing) << "frame " << f << " walks before any script turned it";
    EXPECT_LE(turnDegrees(step, *facing), kMaxTurnDegrees) << "frame " << f;
    EXPECT_GE(pace, kSlowestStep) << "frame " << f;
    EXPECT_LE(pace, kFastestStep) << "frame " << f;
  }
}

TEST_P(PathTest, StaysOnTheStageAndOutOfEveryBuilding) {
  const Walk& w = GetParam();
  const Level& l = w.battlefield();
  const Building enemy = w.side == Side::blue ? Building::redCastle : Building::blueCastle;
  for (Point o : w.offsets()) {
    const int last = w.fights() ? w.reach(o) : w.frames.back();
    bool left = false;
    for (int f : w.frames) {
      if (last && f > last) break;
      const Rect body = placed(boxes::kBody, plus(w.path->at(f), o));
      ASSERT_TRUE(body.x >= 0 && body.y >= 0 && body.right() <= kStage.w &&
                  body.bottom() <= kStage.h)
          << "off the stage on frame " << f << " offset " << o.x << "," << o.y;
      for (const Footprint& fp : footprints(l)) {
        const bool in = body.overlaps(fp.box);
        if (fp.building == w.home) {
          if (!in) left = true;
          EXPECT_FALSE(in && left) << "back home on frame " << f << " offset " << o.x << "," << o.y;
        } else if (fp.building != enemy || w.kind == RouteKind::worker) {
          EXPECT_FALSE(in) << "building " << static_cast<int>(fp.building) << " on frame " << f
                           << " offset " << o.x << "," << o.y;
        }
      }
    }
  }
}

TEST_P(MarchTest, LeavesHomeAndReachesTheEnemyCastleFromEveryOffset) {
  const Walk& w = GetParam();
  Rect home;
  for (const Footprint& fp : footprints(w.battlefield())) {
    if (fp.building == w.home) home = fp.box;
  }
  for (Point o : w.offsets()) {
    const int reach = w.reach(o);
    ASSERT_GT(reach, 0) << "offset " << o.x << "," << o.y;
    EXPECT_LT(reach, w.path->frames()) << "the path runs out first";
    int out = 0;
    for (int f : w.frames) {
      if (f > reach) break;
      if (!placed(boxes::kBody, plus(w.path->at(f), o)).overlaps(home)) {
        out = f;
        break;
      }
    }
    EXPECT_TRUE(placed(boxes::kBody, plus(w.path->at(1), o)).overlaps(home)) << "spawns away";
    // An archer in reach of the castle from its door shoots from there.
    EXPECT_LE(out > 0 ? out : reach, kFramesToLeaveHome) << "offset " << o.x << "," << o.y;
  }
}

TEST_P(ArcherTest, StopsOutOfTheCastlesReach) {
  const Walk& w = GetParam();
  const Level& l = w.battlefield();
  const Rect castle =
      placed(boxes::kCastleRange, l.castle(w.side == Side::blue ? Side::red : Side::blue));
  for (Point o : w.offsets()) {
    const int reach = w.reach(o);
    ASSERT_GT(reach, 0);
    EXPECT_FALSE(placed(boxes::kBody, plus(w.path->at(reach), o)).overlaps(castle))
        << "the castle shoots it where it stops, offset " << o.x << "," << o.y;
  }
}

TEST_P(MarchTest, StandsStillOnceEveryUnitHasReachedTheCastle) {
  const Walk& w = GetParam();
  const Point stop = w.path->at(w.walkedTo());
  for (int f = w.walkedTo(); f <= w.path->frames(); ++f) {
    EXPECT_EQ(w.path->at(f), stop) << "frame " << f << " is walked by nobody";
  }
}

TEST_P(ErrandTest, GoesFromTheRouteStartToItsOwnPickupsFirst) {
  const Walk& w = GetParam();
  const Level& l = w.battlefield();
  const WorkerRoute& worker = *l.worker;
  const auto near = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) <= 1; };
  EXPECT_TRUE(near(w.path->at(w.frames.front()), worker.routeStart));
  EXPECT_TRUE(near(w.path->at(w.frames.back()), worker.routeStart));
  const Rect own = pickupBox(l, w.errand->spot);
  int touched = 0;
  for (int f : w.frames) {
    const Rect body = placed(boxes::kBody, w.path->at(f));
    if (body.overlaps(own)) {
      touched = f;
      break;
    }
    for (int spot = 1; spot <= static_cast<int>(l.lumberSpots.size()); ++spot) {
      EXPECT_FALSE(spot != w.errand->spot && body.overlaps(pickupBox(l, spot)))
          << "takes spot " << spot << "'s pickup on frame " << f;
    }
  }
  ASSERT_GT(touched, 0) << "never reaches its pickup";
  EXPECT_LT(touched, w.errand->turnBack) << "reaches it only on the way home";
}

INSTANTIATE_TEST_SUITE_P(AllPaths, PathTest, testing::ValuesIn(allWalks()), walkName);
INSTANTIATE_TEST_SUITE_P(KnightsAndArchers, MarchTest,
                         testing::ValuesIn(walksOf({RouteKind::knight, RouteKind::archer})),
                         walkName);
INSTANTIATE_TEST_SUITE_P(Archers, ArcherTest, testing::ValuesIn(walksOf({RouteKind::archer})),
                         walkName);
INSTANTIATE_TEST_SUITE_P(Errands, ErrandTest, testing::ValuesIn(walksOf({RouteKind::worker})),
                         walkName);

TEST(Paths, CoverEveryRouteOfEveryLevel) {
  // Twenty knight routes, forty archer routes and fourteen errand paths.
  EXPECT_EQ(allWalks().size(), 74u);
}

class LevelTest : public testing::TestWithParam<int> {};

std::string levelName(const testing::TestParamInfo<int>& info) {
  return "level" + std::to_string(info.param);
}

// The body boxes of a knight walking until it reaches the enemy castle,
// where it stands and fights.
std::vector<Rect> march(const Walk& w, Point offset) {
  std::vector<Rect> boxes;
  const int last = w.reach(offset);
  for (int f = 1; f <= last; ++f)
    boxes.push_back(placed(boxes::kBody, plus(w.path->at(f), offset)));
  return boxes;
}

Walk knightWalk(int n, Side side) {
  for (const Walk& w : allWalks()) {
    if (w.level == n && w.kind == RouteKind::knight && w.side == side) return w;
  }
  return {};
}

TEST_P(LevelTest, KnightsOfTheTwoSidesCannotPassEachOther) {
  const Walk blue = knightWalk(GetParam(), Side::blue);
  const Walk red = knightWalk(GetParam(), Side::red);
  for (Point ob : kOffsets) {
    for (Point orr : kOffsets) {
      const std::vector<Rect> b = march(blue, ob), r = march(red, orr);
      ASSERT_FALSE(b.empty() || r.empty());
      const int nb = static_cast<int>(b.size()), nr = static_cast<int>(r.size());
      // The red knight spawns `delay` frames after the blue one (before it
      // when negative); any two knights on the field at once must meet.
      for (int delay = 1 - nr; delay < nb; ++delay) {
        bool met = false;
        for (int t = std::max(0, delay); !met; ++t) {
          const int i = std::min(t, nb - 1), j = std::min(t - delay, nr - 1);
          met = b[i].overlaps(r[j]);
          if (i == nb - 1 && j == nr - 1) break;
        }
        EXPECT_TRUE(met) << "red " << delay << " frames after blue, offsets " << ob.x << "," << ob.y
                         << " and " << orr.x << "," << orr.y;
      }
    }
  }
}

// The worker's straight walks between its chop spots and its route start
// point, as body boxes a pixel apart.
std::vector<Rect> choppingGround(const WorkerRoute& worker) {
  std::vector<Point> places(worker.chopSpots.begin(), worker.chopSpots.end());
  places.push_back(worker.routeStart);
  std::vector<Rect> ground;
  for (std::size_t ia = 0; ia < places.size(); ++ia) {
    for (std::size_t ib = ia + 1; ib < places.size(); ++ib) {
      const Point a = places[ia], b = places[ib];
      const int n = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y)));
      for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        ground.push_back(placed(boxes::kBody, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}));
      }
    }
  }
  return ground;
}

TEST_P(LevelTest, IdleWorkerTouchesNoPickup) {
  const Level& l = level(GetParam());
  for (const Rect& body : choppingGround(*l.worker)) {
    for (int spot = 1; spot <= static_cast<int>(l.lumberSpots.size()); ++spot) {
      ASSERT_FALSE(body.overlaps(pickupBox(l, spot)))
          << "at " << body.x << "," << body.y << " it takes spot " << spot << "'s pickup";
    }
  }
}

TEST_P(LevelTest, RedUnitsKeepOutOfTheChoppingGround) {
  const Level& l = level(GetParam());
  const std::vector<Rect> ground = choppingGround(*l.worker);
  for (const Walk& w : allWalks()) {
    if (w.level != l.number || w.side != Side::red || w.kind == RouteKind::worker) continue;
    // Level 4's worker chops in the bend of the one road that both sides'
    // knights can share there: with its corner frames, a red road round his
    // ground cannot also pass the tower sites and meet the blue knights.
    if (l.number == 4 && w.kind == RouteKind::knight) continue;
    for (Point o : w.offsets()) {
      for (const Rect& body : march(w, o)) {
        for (const Rect& worker : ground) {
          ASSERT_FALSE(body.overlaps(worker))
              << w.name << " meets the worker at " << body.x << "," << body.y;
        }
      }
    }
  }
}

double distanceToSegment(Point p, Point a, Point b) {
  const double ax = b.x - a.x, ay = b.y - a.y, len = ax * ax + ay * ay;
  const double t = len == 0 ? 0 : std::clamp(((p.x - a.x) * ax + (p.y - a.y) * ay) / len, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * ax, p.y - a.y - t * ay);
}

TEST_P(LevelTest, ArchersKeepToTheKnightsRoadOrClearOfIt) {
  // An archer's path either runs on the knights' road or well away from it:
  // one running alongside it paints a second road beside the first.
  constexpr double kOnTheRoad = 3, kClear = 20, kLongestRunBeside = 48;
  const Walk knight = knightWalk(GetParam(), Side::blue);
  std::vector<Point> road;
  for (int f = 1; f <= knight.walkedTo(); ++f) road.push_back(knight.path->at(f));
  for (const Walk& w : allWalks()) {
    if (w.level != GetParam() || w.kind != RouteKind::archer) continue;
    double run = 0;
    for (int f = 2; f <= w.walkedTo(); ++f) {
      const Point p = w.path->at(f), q = w.path->at(f - 1);
      double d = 1e9;
      for (std::size_t i = 1; i < road.size(); ++i)
        d = std::min(d, distanceToSegment(p, road[i - 1], road[i]));
      run = d > kOnTheRoad && d < kClear ? run + std::hypot(p.x - q.x, p.y - q.y) : 0;
      ASSERT_LE(run, kLongestRunBeside) << w.name << " runs beside the road up to frame " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTest, testing::Range(1, kLevelCount + 1), levelName);

}  // namespace
}  // namespace varnholt::levels
