#include "library/level_art.h"

#include <array>
#include <string>

#include "library/ui.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

constexpr std::array<Picture, 10> kGrounds{Picture::battleGround01, Picture::battleGround02,
                                           Picture::battleGround03, Picture::battleGround04,
                                           Picture::battleGround05, Picture::battleGround06,
                                           Picture::battleGround07, Picture::battleGround08,
                                           Picture::battleGround09, Picture::battleGround10};
constexpr std::array<Picture, 10> kOverlays{Picture::routeOverlay01, Picture::routeOverlay02,
                                            Picture::routeOverlay03, Picture::routeOverlay04,
                                            Picture::routeOverlay05, Picture::routeOverlay06,
                                            Picture::routeOverlay07, Picture::routeOverlay08,
                                            Picture::routeOverlay09, Picture::routeOverlay10};
constexpr std::array<const char*, 10> kPlaces{
    "Greenmead",       "Willow Ford", "Harrow Fields",  "The Deepwood",   "Mirrow Shore",
    "Emberleaf Hills", "Fenmoor",     "Redstone Gorge", "Frostgate Pass", "The Ashen March"};

int held(int level) { return level < 0 ? 0 : level > 9 ? 9 : level; }

// The middle of each level's plate, 300 x 76, where its roads, castles and
// towers leave room for it (the overlay's picture draws the plate there).
constexpr std::array<Point, 10> kPlates{
    Point{301, 131}, Point{186, 316}, Point{306, 51}, Point{321, 81}, Point{181, 241},
    Point{266, 46},  Point{421, 276}, Point{356, 86}, Point{196, 66}, Point{291, 46}};

}  // namespace

const char* levelPlaceName(int level) { return kPlaces[static_cast<std::size_t>(held(level))]; }

void dressLevelGround(stage::Clip& ground, int level) {
  ground.art(1, 1, {kGrounds[static_cast<std::size_t>(held(level))], 0, {0, 0}});
}

void dressLevelRoute(stage::Clip& overlay, LevelRouteParts& parts, int level) {
  const Picture picture = kOverlays[static_cast<std::size_t>(held(level))];
  const Point plate = kPlates[static_cast<std::size_t>(held(level))];
  overlay.art(1, 1, {picture, 0, {0, 0}});
  overlay.art(1, 1, {picture, 1, plate});
  stage::Stage& stage = overlay.stage();
  const std::string number = "Level " + std::to_string(held(level) + 1);
  auto name = stage.make<stage::TextField>(
      Rect{plate.x - 140, plate.y - 32, 280, 30},
      textStyle(TextKind::heading, stage::Align::center, false, Ground::light));
  name->setText(levelPlaceName(level));
  auto tap = stage.make<stage::TextField>(Rect{plate.x - 140, plate.y + 4, 280, 24},
                                          textStyle(TextKind::body, stage::Align::center));
  tap->setText(number + " - Tap to begin");
  overlay.addChild(name);
  overlay.addChild(tap);
  name->takesPresses = false;
  tap->takesPresses = false;
  parts.title = name.get();
  parts.prompt = tap.get();
}

}  // namespace varnholt::library
