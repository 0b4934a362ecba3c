#include "screens/shop.h"

#include <string>

#include "hub/hub.h"
#include "hub/screen_host.h"
#include "library/numbers.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

// The modifier of each row by level, 0 (the fresh table) to 5. The first two
// rows add to the battle's starting lumber and to the worker's chop speed; the
// others are factors of the victory gold, the repair prices, a pile's lumber
// and the battle upgrades' prices, and the divisor of the trebuchet's damage.
constexpr std::array<std::array<double, kShopMaxLevel + 1>, kShopItemCount> kModifiers{{
    {0, 1, 2, 3, 5, 7},
    {0, 3, 6, 9, 12, 15},
    {1, 1.05, 1.1, 1.15, 1.2, 1.25},
    {1, 0.95, 0.9, 0.85, 0.8, 0.75},
    {1, 1.05, 1.1, 1.15, 1.2, 1.25},
    {1, 0.95, 0.9, 0.85, 0.8, 0.75},
    {1, 0.95, 0.9, 0.85, 0.8, 0.75},
}};

constexpr int kUpgradesRow = static_cast<int>(Counter::upgrades);

int levelOf(const shopRecord& row) { return static_cast<int>(row.level); }

}  // namespace

double shopModifier(ShopItem item, int level) {
  return kModifiers.at(static_cast<std::size_t>(item)).at(static_cast<std::size_t>(level));
}

// --- An item -------------------------------------------------------------------

shopGathering_336::shopGathering_336(stage::Stage& stage, ShopItem item)
    : Clip(stage), item_(item) {
  name = "shopGathering_336";
  library::dressShopItem(*this, *this, static_cast<int>(item));
  for (int frame = 1; frame <= kShopMaxLevel; ++frame) {
    script(frame, [this, frame] { priceFrame(frame); });
  }
}

void shopGathering_336::priceFrame(int frame) {
  cost = kShopPrices.at(static_cast<std::size_t>(frame - 1));
  const std::string price = library::wholeNumber(cost);
  costText->setText(price);
  costShadow->setText(price);
  if (frame == 1) stop();
}

void shopGathering_336::showAffordable(bool affordable) {
  affordable_ = affordable;
  if (priceTag) priceTag->gotoAndStop(affordable ? 1 : 2);
  if (icon) icon->alpha = affordable ? 1 : library::kUnaffordableIconAlpha;
}

// --- The screen -------------------------------------------------------------------

shopClass::shopClass(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "shopClass";
  library::dressShop(*this, *this);
  shopGathering_336** members[kShopItemCount] = {&startingLumber, &gatheringRate,    &coinBonus,
                                                 &repairCosts,    &lumberPileAmount, &upgradeCosts,
                                                 &trebuchetDamage};
  for (int row = 0; row < kShopItemCount; ++row) {
    place<shopGathering_336>(*members[row], 1, 1, [this, row] {
      auto item = this->stage().make<shopGathering_336>(static_cast<ShopItem>(row));
      const Point at = library::shopItemPlace(row);
      item->x = at.x;
      item->y = at.y;
      return item;
    });
  }
}

game_mc_1& shopClass::hub() const { return host_.hub(); }

void shopClass::mainClassFunc() {
  back->hook(stage::Event::press, "shopGotoPlayerScreen", [this] { shopGotoPlayerScreen(); });
  host_.updateMoneyCounter();
  shopButtonsArray = {startingLumber,   gatheringRate, coinBonus,      repairCosts,
                      lumberPileAmount, upgradeCosts,  trebuchetDamage};
  checkShopLevels();
}

void shopClass::checkShopLevels() {
  const std::vector<shopRecord>& rows = hub().shopArray;
  for (std::size_t i = 0; i < shopButtonsArray.size(); ++i) {
    shopGathering_336* item = shopButtonsArray[i];
    const int level = levelOf(rows.at(i));
    item->gotoAndStop(level + 1);
    if (level < kShopMaxLevel) {
      item->hook(stage::Event::press, "shopPurchase", [this, item] { shopPurchase(*item); });
    }
  }
  showPrices();
}

void shopClass::shopPurchase(shopGathering_336& pressed) {
  game_mc_1& game = hub();
  const auto index = static_cast<std::size_t>(pressed.item());
  shopRecord& row = game.shopArray.at(index);
  const int level = levelOf(row);
  if (pressed.cost > game.money || level >= kShopMaxLevel) return;

  row.level = level + 1;
  game.money -= pressed.cost;
  row.modifier = shopModifier(pressed.item(), level + 1);
  game.playSound(Sound::coins);
  removeShopButtonListeners();
  checkShopLevels();
  host_.updateMoneyCounter();
  game.achievementCatcher.at(kUpgradesRow).number += 1;
  // The award loop may pay gold that the display shows only at its next
  // redraw; the price tags already count it, as the next press will.
  game.awardAchievements();
  game.updateSaveFile();
  showPrices();
}

void shopClass::removeShopButtonListeners() {
  for (shopGathering_336* item : shopButtonsArray) {
    item->unhook(stage::Event::press, "shopPurchase");
  }
}

void shopClass::removeShopListeners() {
  removeShopButtonListeners();
  back->unhook(stage::Event::press, "shopGotoPlayerScreen");
}

void shopClass::shopGotoPlayerScreen() {
  removeShopListeners();
  host_.removeShopClass();
}

void shopClass::showPrices() {
  const double money = hub().money;
  const std::vector<shopRecord>& rows = hub().shopArray;
  for (std::size_t i = 0; i < shopButtonsArray.size(); ++i) {
    shopGathering_336* item = shopButtonsArray[i];
    const int level = levelOf(rows.at(i));
    const bool forSale = level < kShopMaxLevel;
    const bool affordable = forSale && kShopPrices.at(static_cast<std::size_t>(level)) <= money;
    // A bought-out item shows no price, so nothing of it is greyed.
    item->showAffordable(affordable || !forSale);
    item->pressLook = affordable;
  }
}

}  // namespace varnholt
