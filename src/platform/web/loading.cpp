/*
 * Works out which screen the game shows from the objects that are present, and sends the page a
 * new fetch order when that screen or the level differs from the last one sent. An order runs from
 * begin to end, with the current screen's files ranked before those of its neighbours.
 */
#include "platform/web/loading.h"

#include "hub/game.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/root.h"
#include "hub/screen_host.h"
#include "platform/web/bridge.h"
#include "screens/tutorial.h"

namespace varnholt::web {
namespace {

using library::Scene;

// These numbers cross to the page's script, so both sides must agree on them.
enum AssetKind { kPictureKind = 0, kSoundKind = 1, kFontKind = 2 };

// A file ranked twice keeps its better rank: the page takes the first.
void rank(const library::SceneAssets& assets, int shown, int heard) {
  for (const Picture picture : assets.pictures)
    vh_fetch_rank(kPictureKind, static_cast<int>(picture), shown);
  for (const Font font : assets.fonts) vh_fetch_rank(kFontKind, static_cast<int>(font), shown);
  for (const Sound sound : assets.sounds) vh_fetch_rank(kSoundKind, static_cast<int>(sound), heard);
}

}  // namespace

// The order of the tests decides: what is found first wins, so a battle hides any menu screen that
// still exists beneath it.
std::optional<Scene> sceneOf(Game& game) {
  game_mc_1* hub = game.root().game_mc;
  if (hub == nullptr) return Scene::intro;
  if (!hub->victoryArray4.empty()) return Scene::end;
  if (!hub->level4RouteArray.empty()) return Scene::overlay;
  if (hub->units) return Scene::battle;
  menu_2* host = hub->menuClip;
  if (host == nullptr) return std::nullopt;
  if (!host->achievementsClassArray.empty()) return Scene::achievements;
  if (!host->tutorialClassArray.empty()) {
    return host->tutorialClassArray.at(0)->promptArray.empty() ? Scene::tutorial
                                                               : Scene::tutorialOffer;
  }
  if (!host->mapClassArray.empty()) return Scene::map;
  if (!host->shopClassArray.empty()) return Scene::shop;
  if (!host->playerScreenClassArray.empty()) return Scene::player;
  if (!host->mainMenuClassArray.empty()) return Scene::menu;
  return std::nullopt;
}

void FetchOrder::update(Game& game) {
  const std::optional<Scene> scene = sceneOf(game);
  // Between screens the last order stands, and coming back to the same screen and level sends
  // nothing.
  if (!scene) return;
  const game_mc_1* hub = game.root().game_mc;
  const int level = hub != nullptr ? static_cast<int>(hub->currentLevel) : 0;
  // The level counts too: going from a battle on level 3 to one on level 4 changes the lists
  // though the scene is the same.
  if (scene == scene_ && level == level_) return;
  scene_ = scene;
  level_ = level;
  vh_fetch_order_begin();
  rank(library::sceneAssets(*scene, level), kShown, kHeard);
  for (const Scene next : library::scenesOneTapAway(*scene))
    rank(library::sceneAssets(next, level), kShownNext, kHeardNext);
  vh_fetch_order_end();
}

}  // namespace varnholt::web
