/*
 * Answers two questions for the code that orders the fetching: which pictures, fonts and sounds a
 * scene needs, and which scenes may follow it. The battle's three scenes build on one shared field
 * list, so moving between them at the same level adds few new pictures. The tutorial gathers the
 * lists of other scenes by calling sceneAssets again. Nothing is stored between calls; each answer
 * is built afresh from the scene and the level.
 */
#include "library/scene_assets.h"

#include <algorithm>

namespace varnholt::library {
namespace {

using P = Picture;

constexpr int kLevels = 10;

// Counts on from the first ground, so the ten grounds must stay consecutive and in level order in
// Picture. The clamp keeps a stray level among them: 12 gives the ground of level 9, -1 that of
// level 0.
Picture ground(int level) {
  return static_cast<Picture>(static_cast<int>(P::battleGround01) +
                              std::clamp(level, 0, kLevels - 1));
}
// Rests on the same consecutive order as the grounds, counted from routeOverlay01.
Picture roads(int level) {
  return static_cast<Picture>(static_cast<int>(P::routeOverlay01) +
                              std::clamp(level, 0, kLevels - 1));
}

// The field before and during a battle: the ground, the buildings, the
// worker waiting by the castle, the bars, the strength gauge and the
// lumber counter's board.
std::vector<Picture> field(int level) {
  return {ground(level),      P::battleCastles, P::battleTowers,      P::battlePile,
          P::battleTrebuchet, P::figureWorker,  P::battleUnitBarBlue, P::battleBarBlue,
          P::battleBarRed,    P::battleGauge,   P::battleBuildBar,    P::battleUiHud,
          P::battleUiIcons,   P::uiButtons,     P::uiIcons,           P::tutorialStrengthBar,
          P::battleWorkBar};
}

// The tutorial's own sheets, found by their names.
std::vector<Picture> tutorialSheets() {
  std::vector<Picture> sheets;
  for (int i = 0; i < kPictureCount; ++i) {
    const Picture picture = static_cast<Picture>(i);
    // The prefix is eight letters long, and a shorter name simply compares unequal. A sheet named
    // this way joins the list without an edit here.
    if (assetName(picture).substr(0, 8) == "tutorial") sheets.push_back(picture);
  }
  return sheets;
}

// The level whose field the tutorial's pages show.
constexpr int kTutorialLevel = 1;
constexpr int kTutorialTrebuchetLevel = 4;  // whose lumber spot the trebuchet's page shows

}  // namespace

SceneAssets sceneAssets(Scene scene, int level) {
  const std::vector<Font> both{Font::title, Font::text};
  switch (scene) {
    case Scene::intro:
      return {{P::introScene, P::introGlow, P::introClouds, P::introBirds, P::introBanner,
               P::introTitle, P::introVeil},
              {},
              {}};
    case Scene::menu:
      // Five of these pictures are in the intro's list too, so coming from there only four are
      // new, along with the fonts and the sound.
      return {{P::introScene, P::introBanner, P::introClouds, P::menuShade, P::introGlow,
               P::introTitle, P::uiButtons, P::uiIcons, P::promptWindow},
              both,
              {Sound::buttonpress}};
    case Scene::tutorialOffer:
      return {{P::tutorialDesk, P::tutorialBook, P::promptWindow, P::uiButtons, P::uiIcons},
              both,
              {Sound::menuSound, Sound::buttonpress}};
    case Scene::tutorial: {
      // Its pages show the game's own screens: a battle (and the ground of a
      // second one), the hall, the map, the shop and the achievements.
      std::vector<Picture> pictures = tutorialSheets();
      // Takes over the pictures alone and keeps the first place of each, since the borrowed lists
      // overlap: uiButtons, for one, is in all of them. Fonts and sounds are set in the return
      // below.
      const auto add = [&pictures](const SceneAssets& shown) {
        for (const Picture p : shown.pictures) {
          if (std::find(pictures.begin(), pictures.end(), p) == pictures.end()) {
            pictures.push_back(p);
          }
        }
      };
      for (const Scene shown :
           {Scene::battle, Scene::player, Scene::map, Scene::shop, Scene::achievements}) {
        // The caller's level plays no part in the tutorial. None of these scenes is the tutorial
        // itself, so the recursion ends after one step.
        add(sceneAssets(shown, kTutorialLevel));
      }
      // Differs from the battle list added above only in its ground, so the duplicate check lets
      // nothing else through.
      add(sceneAssets(Scene::battle, kTutorialTrebuchetLevel));
      return {pictures, both, {Sound::menuSound, Sound::buttonpress}};
    }
    case Scene::player:
      return {
          {P::playerHall, P::uiButtons, P::uiIcons, P::uiPlaque, P::promptWindow, P::awardRibbon},
          both,
          {Sound::menuSound, Sound::buttonpress}};
    case Scene::map:
      return {{P::mapLand, P::mapSite, P::mapMedal, P::mapMarker, P::mapPanel, P::uiButtons,
               P::uiIcons},
              both,
              {Sound::menuSound, Sound::buttonpress}};
    case Scene::shop:
      return {{P::shopBackdrop, P::shopParts, P::shopIcons, P::uiButtons, P::uiIcons, P::uiPlaque},
              both,
              {Sound::menuSound, Sound::coins, Sound::buttonpress}};
    case Scene::achievements:
      return {{P::achievementsHall, P::achievementsBoard, P::achievementsRow, P::achievementsBar,
               P::uiButtons, P::uiIcons},
              both,
              {Sound::menuSound, Sound::buttonpress}};
    case Scene::overlay: {
      std::vector<Picture> pictures = field(level);
      pictures.push_back(roads(level));
      return {pictures, both, {Sound::menuSound}};
    }
    case Scene::battle: {
      // After the overlay of the same level, only the twelve pictures added below are new.
      std::vector<Picture> pictures = field(level);
      for (const Picture p :
           {P::figureKnightBlue, P::figureKnightRed, P::figureArcherBlue, P::figureArcherRed,
            P::figureDeathBlue, P::figureDeathRed, P::battleUnitBarRed, P::battleShots,
            P::battleThrow, P::battleUiPanel, P::battleUiNotice, P::promptWindow}) {
        pictures.push_back(p);
      }
      return {pictures,
              both,
              {Sound::battleSound, Sound::buildingSnd, Sound::sliderClick, Sound::buttonpress}};
    }
    case Scene::end: {
      std::vector<Picture> pictures = field(level);
      for (const Picture p : {P::battleUiEnd, P::battleUiDefeat, P::awardRibbon}) {
        pictures.push_back(p);
      }
      return {pictures, both, {Sound::victorySnd, Sound::loss, Sound::buttonpress}};
    }
  }
  // Reached only by a value outside the enumerators, which gets empty lists. A scene added to the
  // enum needs its own case, or it ends here too.
  return {};
}

// Looks a single step ahead: the intro gives the menu, not what the menu leads to.
std::vector<Scene> scenesOneTapAway(Scene scene) {
  switch (scene) {
    case Scene::intro:
      return {Scene::menu};
    case Scene::menu:
      return {Scene::tutorialOffer, Scene::player};
    case Scene::tutorialOffer:
      return {Scene::tutorial, Scene::player};
    case Scene::tutorial:
      return {Scene::player};
    case Scene::player:
      // The overlay stands first because it leads on to the battle; the other three lead back
      // here.
      return {Scene::overlay, Scene::map, Scene::shop, Scene::achievements};
    case Scene::map:
    case Scene::shop:
    case Scene::achievements:
      return {Scene::player};
    case Scene::overlay:
      return {Scene::battle};
    case Scene::battle:
      return {Scene::end};
    case Scene::end:
      return {Scene::player};
  }
  return {};
}

}  // namespace varnholt::library
