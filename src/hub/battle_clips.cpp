#include "hub/battle_clips.h"

#include <string>

#include "stage/stage.h"

namespace varnholt {
namespace {

// The overlay's tap area: the whole stage and the margins that a wide screen
// shows beside it.
constexpr Rect kWholeScreen{-254, -40, 1148, 560};

}  // namespace

lumberCountText::lumberCountText(stage::Stage& stage) : Clip(stage) {
  name = "lumberCountText";
  library::dressLumberCounter(*this, *this);
}

levelRoute::levelRoute(stage::Stage& stage, int level) : Clip(stage), level_(level) {
  name = "level" + std::to_string(level + 1) + "route";
  // The spot for the picture of the level's roads. The art of the ten
  // overlays is still to be made; until then this child stays empty and the
  // overlay shows the frozen battlefield as it is.
  place<stage::Clip>(roads, 1, 1, [this] {
    auto picture = this->stage().make<stage::Clip>();
    picture->name = "roads";
    picture->takesPresses = false;
    return picture;
  });
  place<stage::Clip>(invBg, 1, 1, [this] {
    auto area = this->stage().make<stage::Clip>();
    area->name = "invBg";
    area->box = kWholeScreen;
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
