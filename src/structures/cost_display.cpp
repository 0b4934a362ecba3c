/*
 * Keeps one upgrade item's price current: each priced frame's script recomputes the cost and
 * writes the texts, and the fade test compares lumber with that stored cost.
 */
#include "structures/cost_display.h"

#include <string>

#include "hub/hub.h"
#include "library/numbers.h"
#include "structures/upgrade_prices.h"

namespace varnholt {

CostDisplay::CostDisplay(stage::Stage& stage, game_mc_1& hub, library::UpgradeKind kind)
    : Clip(stage), hub_(hub), kind_(kind) {
  name = library::upgradeKindName(kind);
  library::dressUpgradeItem(*this, *this, kind);
  script(1, [this] {
    stop();
    showPrice(1);
  });
  // The bought-out frame gets no script, so `cost` keeps its last value there.
  for (int step = 2; step <= kUpgradeSteps; ++step) script(step, [this, step] { showPrice(step); });
  // The price is known from the start; the texts come with the first frame.
  cost = priceOf(1);
}

double CostDisplay::priceOf(int step) const {
  // The constructor already reads this, so the hub's shopArray must be filled first; `at` throws
  // otherwise.
  const double modifier =
      hub_.shopArray.at(static_cast<std::size_t>(ShopItem::upgradeCost)).modifier;
  return upgradeCost(kind_, step, modifier);
}

void CostDisplay::showLumber(double lumber) {
  // Without the frame test, a bought-out item would fade against its leftover price.
  library::showShortOfLumber(*this, currentFrame() < library::kUpgradeItemFrames && lumber < cost);
}

void CostDisplay::showPrice(int step) {
  cost = priceOf(step);
  const std::string digits = library::wholeNumber(cost);
  lumberText->setText(digits);
  shadowText->setText(digits);
  if (shortText) shortText->setText(digits);
  if (shortShadowText) shortShadowText->setText(digits);
}

}  // namespace varnholt
