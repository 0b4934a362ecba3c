// The shop: seven permanent upgrades bought with gold, five levels each, one
// level at a time at a price that rises with the level. A purchase raises the
// row's level and modifier in the hub's shop table, counts one "upgrades",
// lets the hub pay the achievements that this reaches, and saves at once; the
// battles read the modifiers from then on.
//
// The host makes a new shop each time it shows its frame "shop", runs
// mainClassFunc once while it adds it, and takes it away through
// removeShopClass when the player presses `back`.
#pragma once

#include <array>
#include <vector>

#include "hub/progress.h"
#include "library/shop.h"
#include "stage/clip.h"

namespace varnholt {

class menu_2;
class game_mc_1;

// The gold price of the next level, by the level bought so far (0 to 4).
inline constexpr std::array<double, kShopMaxLevel> kShopPrices{500, 1000, 1750, 2750, 4000};

// The modifier that each row takes at each level; level 0 is the fresh table's.
double shopModifier(ShopItem item, int level);

// One item of the shop, of one kind for all seven rows. It shows frame L + 1
// for level L; the scripts of frames 1 to 5 set `cost` to the next level's
// price and write it; frame 6 shows the item bought out and sets no price.
class shopGathering_336 : public stage::Clip, public library::ShopItemParts {
 public:
  shopGathering_336(stage::Stage& stage, ShopItem item);

  ShopItem item() const { return item_; }
  double cost = 0;  // the gold price of the next level

  // Greys the price and fades the icon when the player cannot pay it.
  void showAffordable(bool affordable);
  bool looksAffordable() const { return affordable_; }

 private:
  void priceFrame(int frame);

  ShopItem item_;
  bool affordable_ = true;
};

class shopClass : public stage::Clip, public library::ShopParts {
 public:
  shopClass(stage::Stage& stage, menu_2& host);

  // The initialiser: run once while the host adds the shop.
  void mainClassFunc();
  // Shows each item at its level and arms those that can still be bought.
  void checkShopLevels();
  // A press on an armed item.
  void shopPurchase(shopGathering_336& pressed);
  void removeShopButtonListeners();
  void removeShopListeners();
  // A press on `back`.
  void shopGotoPlayerScreen();

  // The items in the order of the hub's shop table: an item's position is the
  // index of its row. They are the shop's own children for its whole life.
  std::vector<shopGathering_336*> shopButtonsArray;

  shopGathering_336* startingLumber = nullptr;
  shopGathering_336* gatheringRate = nullptr;
  shopGathering_336* coinBonus = nullptr;
  shopGathering_336* repairCosts = nullptr;
  shopGathering_336* lumberPileAmount = nullptr;
  shopGathering_336* upgradeCosts = nullptr;
  shopGathering_336* trebuchetDamage = nullptr;

 private:
  // Every item's price look against the gold the player holds now.
  void showPrices();
  game_mc_1& hub() const;

  menu_2& host_;
};

}  // namespace varnholt
