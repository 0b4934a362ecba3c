// Which files each screen needs, for a host that fetches them over a slow line.
#include "library/scene_assets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace varnholt::library {
namespace {

constexpr Scene kScenes[] = {Scene::intro,    Scene::menu,         Scene::tutorialOffer,
                             Scene::tutorial, Scene::player,       Scene::map,
                             Scene::shop,     Scene::achievements, Scene::overlay,
                             Scene::battle,   Scene::end};

// A sheet or sound that no screen names is fetched only when it is first
// drawn or played, which on a slow line holds that screen up: a new sheet must
// be given to the screens that show it.
TEST(SceneAssets, EveryPictureAndSoundBelongsToAScreen) {
  std::set<int> pictures;
  std::set<int> sounds;
  for (const Scene scene : kScenes) {
    for (int level = 0; level < 10; ++level) {
      const SceneAssets assets = sceneAssets(scene, level);
      for (const Picture p : assets.pictures) pictures.insert(static_cast<int>(p));
      for (const Sound s : assets.sounds) sounds.insert(static_cast<int>(s));
    }
  }
  for (int i = 0; i < kPictureCount; ++i) {
    EXPECT_TRUE(pictures.count(i)) << std::string(assetName(static_cast<Picture>(i)));
  }
  for (int i = 0; i < kSoundCount; ++i) {
    EXPECT_TRUE(sounds.count(i)) << std::string(assetName(static_cast<Sound>(i)));
  }
}

}  // namespace
}  // namespace varnholt::library
