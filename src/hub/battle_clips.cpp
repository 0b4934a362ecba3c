#include "hub/battle_clips.h"

#include <string>

#include "library/level_art.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

// The overlay's tap area: the whole stage and the margins that a wide screen
// shows beside it.
constexpr Rect kWholeScreen{-254, -40, 1148, 560};
// The overlay's tap area: all of the screen above the controls along its
// foot, so that a tap on the pause button is the pause button's.
constexpr double kControlsTop = 414;
constexpr Rect kAboveTheControls{kWholeScreen.x, kWholeScreen.y, kWholeScreen.w,
                                 kControlsTop - kWholeScreen.y};

}  // namespace

lumberCountText::lumberCountText(stage::Stage& stage) : Clip(stage) {
  name = "lumberCountText";
  library::dressLumberCounter(*this, *this);
}

levelRoute::levelRoute(stage::Stage& stage, int level) : Clip(stage), level_(level) {
  name = "level" + std::to_string(level + 1) + "route";
  // The level's roads as arrows over the dimmed field, and the plate that
  // names the place and says that a tap begins.
  place<stage::Clip>(roads, 1, 1, [this] {
    auto picture = this->stage().make<stage::Clip>();
    picture->name = "roads";
    picture->takesPresses = false;
    library::LevelRouteParts texts;
    library::dressLevelRoute(*picture, texts, level_);
    return picture;
  });
  place<stage::Clip>(invBg, 1, 1, [this] {
    auto area = this->stage().make<stage::Clip>();
    area->name = "invBg";
    area->box = kAboveTheControls;
    area->blocksPresses = true;
    return area;
  });
}

menupopup::menupopup(stage::Stage& stage) : Clip(stage) {
  name = "menupopup";
  library::dressPausePopup(*this, *this);
}

victoryScreen::victoryScreen(stage::Stage& stage) : endScreen(stage) {
  name = "victoryScreen";
  library::dressVictoryScreen(*this, *this);
}

defeatScreen::defeatScreen(stage::Stage& stage) : endScreen(stage) {
  name = "defeatScreen";
  library::dressDefeatScreen(*this, *this);
}

}  // namespace varnholt
