#include "battlefield/battlefield.h"

#include "hub/hub.h"
#include "platform/random.h"
#include "stage/stage.h"

namespace varnholt {

Battlefield::Battlefield(stage::Stage& stage, game_mc_1& hub, int level)
    : Clip(stage), hub_(hub), level_(level), data_(&levels::level(level + 1)) {
  name = "units";
  place<stage::Clip>(persister, 1, 1, [this] { return this->stage().make<stage::Clip>(); });
}

Random& Battlefield::random() const { return hub_.platform().random; }

}  // namespace varnholt
