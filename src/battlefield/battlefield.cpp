#include "battlefield/battlefield.h"

#include "hub/hub.h"
#include "stage/stage.h"

namespace varnholt {

Battlefield::Battlefield(stage::Stage& stage, game_mc_1& hub, int level)
    : Clip(stage), hub_(hub), level_(level) {
  name = "units";
  place<stage::Clip>(persister, 1, 1, [this] { return this->stage().make<stage::Clip>(); });
}

}  // namespace varnholt
