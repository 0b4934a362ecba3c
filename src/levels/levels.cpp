/*
 * Answers questions about the constant level tables: where a body stands and faces on a frame,
 * which frames an errand plays and which routes a level has. Position is interpolated between
 * keys, while facing is the last turn reached, so both rest on keys in rising frame order. Callers
 * enter through level(), which checks the number and returns a reference to a shared table.
 */
#include "levels/levels.h"

#include <array>
#include <stdexcept>

#include "levels/tables.h"

namespace varnholt::levels {

Point direction(Facing f) {
  // Clockwise from south; a diagonal is a unit step too.
  constexpr double d = 0.70710678118654752;
  constexpr std::array<Point, 8> steps{
      {{0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}, {1, 0}, {d, d}}};
  return steps[bodyFrame(f) - 1];
}

Point Path::at(int frame) const {
  // Needs at least one key, and covers the first one for the loop, which starts from the second.
  if (frame <= keys.front().frame) return keys.front().at;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (frame == b.frame) return b.at;
    if (frame < b.frame) {
      // The cast keeps the division from truncating t to 0.
      const double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
      return {a.at.x + t * (b.at.x - a.at.x), a.at.y + t * (b.at.y - a.at.y)};
    }
  }
  return keys.back().at;
}

std::optional<Facing> Path::script(int frame) const {
  for (const Key& k : keys) {
    if (k.frame == frame) return k.turn;
  }
  return std::nullopt;
}

Facing Route::facingAt(int frame) const {
  Facing held = spawnFacing;
  for (const Key& k : path.keys) {
    if (k.frame > frame) break;
    if (k.turn) held = *k.turn;
  }
  return held;
}

int WorkerRoute::labelFrame(std::string_view wanted) const {
  for (const Label& l : labels) {
    if (l.name == wanted) return l.frame;
  }
  return 0;
}

const Errand* WorkerRoute::errandTo(int spot) const {
  for (const Errand& e : errands) {
    if (e.spot == spot) return &e;
  }
  return nullptr;
}

// A jump is taken only when it leads forwards, so f grows on each pass and the loop ends; a
// missing label gives 0 and simply steps on.
std::vector<int> WorkerRoute::playedFrames(const Errand& errand) const {
  std::vector<int> frames;
  for (int f = errand.labelFrame; f <= errand.end;) {
    frames.push_back(f);
    const int to =
        jump && f == jump->frame && errand.label == jump->when ? labelFrame(jump->to) : 0;
    f = to > f ? to : f + 1;
  }
  return frames;
}

std::vector<const Route*> Level::routes() const {
  std::vector<const Route*> all{blueKnight, redKnight};
  for (const TowerSite& s : sites) {
    all.push_back(s.blueRoute);
    all.push_back(s.redRoute);
  }
  return all;
}

const Level& level(int number) {
  static const std::array<const Level*, kLevelCount> levels{
      &tables::level1(), &tables::level2(), &tables::level3(), &tables::level4(),
      &tables::level5(), &tables::level6(), &tables::level7(), &tables::level8(),
      &tables::level9(), &tables::level10()};
  if (number < 1 || number > kLevelCount) throw std::out_of_range("no such level");
  return *levels[number - 1];
}

}  // namespace varnholt::levels
