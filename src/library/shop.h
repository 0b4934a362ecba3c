// The shop's look: a merchant's room with a price board of seven rows, one
// for each permanent upgrade, and a way back. Each row is an item clip with six
// frames: frames 1 to 5 show the levels 0 to 4 (that many gold pips lit) with
// the price of the next level on a tag with a coin; frame 6 shows the item
// bought out, all five pips lit and "Sold out" where the price stood.
//
// The layout keeps the stage's top left (x 0 to 280, y 0 to 200) free of
// anything that matters, since award pop-ups slide in there, and leaves the top
// right to the host's gold display.
#pragma once

#include "platform/geometry.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// --- The screen ------------------------------------------------------------------
// One frame: the room across the whole backdrop (x -214 to 854), the board
// with its title sign, and the button `back`. The items are the game's own
// clips, placed by the screen at shopItemPlace(row).
struct ShopParts {
  stage::Clip* back = nullptr;
  stage::TextField* title = nullptr;
  stage::TextField* titleShadow = nullptr;
  stage::TextField* note = nullptr;
  stage::TextField* noteShadow = nullptr;
};
void dressShop(stage::Clip& shop, ShopParts& parts);

inline constexpr int kShopRows = 7;
// Where the item of a row stands in the shop, rows 0 to 6 from the top.
Point shopItemPlace(int row);

// --- An item ------------------------------------------------------------------------
inline constexpr int kShopItemFrames = 6;
inline constexpr int kShopItemSoldOutFrame = 6;
// The whole row: the item's box, which takes its presses.
inline constexpr Rect kShopItemArea{0, 0, 332, 56};

// `icon` shows the row's picture on every frame; `priceTag` (frames 1 to 5)
// has two frames, 1 when the price can be paid and 2 when it cannot; the price
// pair `costText` and `costShadow` stands on the tag from frame 1 to 5, and the
// "Sold out" pair on its ribbon on frame 6. The description pair holds the
// row's line on what the upgrade does, on every frame. The tag and the ribbon
// take no presses; their boxes are what their pictures cover.
struct ShopItemParts {
  stage::Clip* icon = nullptr;
  stage::Clip* priceTag = nullptr;
  stage::Clip* soldOutRibbon = nullptr;
  stage::TextField* costText = nullptr;
  stage::TextField* costShadow = nullptr;
  stage::TextField* description = nullptr;
  stage::TextField* shadowDescription = nullptr;
  stage::TextField* soldOutText = nullptr;
  stage::TextField* soldOutShadow = nullptr;
};
// Dresses the item of row 0 to 6 (the order of the shop's table).
void dressShopItem(stage::Clip& item, ShopItemParts& parts, int row);

// The line that each row shows, and the words on a bought-out item.
const char* shopItemLine(int row);
inline constexpr const char* kSoldOut = "Sold out";

// How an item that cannot be paid for looks: its price tag greys, its icon fades.
inline constexpr double kUnaffordableIconAlpha = 0.6;

}  // namespace varnholt::library
