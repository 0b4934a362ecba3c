// What each screen of the game shows and plays, for a host that fetches the
// baked files over a slow line: the files of the screen being entered come
// first, then those of the screens one tap away, then the rest. The lists only
// order the fetching; a picture that a screen draws and the list forgot is
// still fetched when it is drawn, only later than it could have been.
#pragma once

#include <cstdint>
#include <vector>

#include "library/assets.h"

namespace varnholt::library {

// The screens, as a player goes between them. The tutorial's offer is its own
// screen: its question needs little, the pages behind it much.
enum class Scene : std::uint8_t {
  intro,
  menu,
  tutorialOffer,
  tutorial,
  player,
  map,
  shop,
  achievements,
  overlay,
  battle,
  end,
};

struct SceneAssets {
  std::vector<Picture> pictures;
  std::vector<Font> fonts;
  std::vector<Sound> sounds;
};

// What `scene` draws and plays; `level` (0 to 9, the hub's currentLevel) picks
// the ground and the roads of the battle's screens.
SceneAssets sceneAssets(Scene scene, int level);

// The screens a tap on `scene` can lead to, the likeliest first.
std::vector<Scene> scenesOneTapAway(Scene scene);

}  // namespace varnholt::library
