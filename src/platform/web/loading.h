// Tells the page which files to fetch first: whenever the player enters
// another screen, the files of that screen, then those of the screens one tap
// away, each with its rank, from the library's lists. The page keeps only a
// queue ordered by these ranks; everything unranked comes after.
#pragma once

#include <optional>

#include "library/scene_assets.h"

namespace varnholt {
class Game;
}

namespace varnholt::web {

// The screen the game shows, or none between screens.
std::optional<library::Scene> sceneOf(Game& game);

// Ranks, best first: what the screen shows, what the screens one tap away
// show, then the sounds of each, which never hold a screen.
enum Rank { kShown = 0, kShownNext = 1, kHeard = 2, kHeardNext = 3 };

class FetchOrder {
 public:
  // Hands the page a new order when the game's screen changed since the last call.
  void update(Game& game);

 private:
  std::optional<library::Scene> scene_;
  int level_ = -1;
};

}  // namespace varnholt::web
