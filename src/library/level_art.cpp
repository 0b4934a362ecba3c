#include "library/level_art.h"

#include <array>
#include <string>

#include "library/places.h"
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
int held(int level) { return level < 0 ? 0 : level > 9 ? 9 : level; }

// Each level's plate, where its roads (bridges and the worker's ways
// included), castles, bars, sites and piles leave room for it: its middle and
// width (76 high), and the size of the place's name on it. Where the field is
// crowded, the plate is narrower and the name smaller. Each keeps a clear gap
// to the strength bar in the top right corner and to the controls.
constexpr std::array<LevelPlate, 10> kPlates{
    LevelPlate{{271, 121}, 300, 26}, LevelPlate{{500, 120}, 232, 26},
    LevelPlate{{250, 51}, 300, 26},  LevelPlate{{270, 82}, 260, 26},
    LevelPlate{{152, 245}, 300, 26}, LevelPlate{{289, 48}, 222, 22},
    LevelPlate{{421, 285}, 300, 26}, LevelPlate{{493, 97}, 260, 26},
    LevelPlate{{196, 66}, 300, 26},  LevelPlate{{289, 48}, 222, 22}};

}  // namespace

LevelPlate levelPlate(int level) { return kPlates[static_cast<std::size_t>(held(level))]; }

void dressLevelGround(stage::Clip& ground, int level) {
  ground.art(1, 1, {kGrounds[static_cast<std::size_t>(held(level))], 0, {0, 0}});
}

void dressLevelRoute(stage::Clip& overlay, LevelRouteParts& parts, int level) {
  const Picture picture = kOverlays[static_cast<std::size_t>(held(level))];
  const LevelPlate plate = levelPlate(level);
  const Point at = plate.middle;
  overlay.art(1, 1, {picture, 0, {0, 0}});
  overlay.art(1, 1, {picture, 1, at});
  stage::Stage& stage = overlay.stage();
  const std::string number = "Level " + std::to_string(held(level) + 1);
  const double inner = plate.width - 20;
  stage::TextStyle heading =
      textStyle(TextKind::heading, stage::Align::center, false, Ground::light);
  heading.size = plate.titleSize;
  auto name = stage.make<stage::TextField>(Rect{at.x - inner / 2, at.y - 32, inner, 30}, heading);
  name->setText(std::string(placeName(held(level))));
  auto tap = stage.make<stage::TextField>(Rect{at.x - inner / 2, at.y + 4, inner, 24},
                                          textStyle(TextKind::body, stage::Align::center));
  tap->setText(number + " – Tap to begin");
  overlay.addChild(name);
  overlay.addChild(tap);
  name->takesPresses = false;
  tap->takesPresses = false;
  parts.title = name.get();
  parts.prompt = tap.get();
}

}  // namespace varnholt::library
