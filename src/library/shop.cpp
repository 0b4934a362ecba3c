#include "library/shop.h"

#include <array>
#include <memory>
#include <string>

#include "library/ui.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using stage::Align;
using stage::Art;
using stage::Clip;
using stage::TextField;

// The cells of the shop's parts sheet (shopParts.py). Each cell's anchor is
// the top-left corner of the place it is drawn for in the item's coordinates,
// or the middle of a pip, so that all of them are drawn at the item's origin
// or at a pip's middle.
enum PartCell {
  plaque = 0,     // the parchment row with the icon's medallion
  plaqueGilded,   // the same, gilded: the item is bought out
  pipEmpty,       // an empty socket
  pipFull,        // a gold stud
  tagLive,        // the price tag with a bright coin
  tagDull,        // the same, grey: the player cannot pay it
  soldOutRibbon,  // a blue ribbon where the price stood
};

// The layout of a row, in the item's coordinates (kShopItemArea).
constexpr Point kIconAt{28, 28};
constexpr double kIconScale = 1.1;
constexpr Rect kLineArea{60, 7, 162, 42};
// A size up on the body's, to read on a phone.
constexpr double kLineSize = 20;
constexpr double kPipX = 237;
constexpr double kPipStep = 19;
constexpr double kPipY = 15;
constexpr Point kCoinAt{237, 40};
constexpr double kCoinScale = 0.6;
constexpr double kDullCoinAlpha = 0.5;
constexpr Rect kCostArea{250, 30, 75, 22};
constexpr Rect kSoldOutArea{226, 29, 100, 21};
// What the tag and the ribbon cover (shopParts.py), as their boxes.
constexpr Rect kTagArea{224, 28, 102, 24};
constexpr Rect kRibbonArea{222, 27, 108, 26};
// Prices and the sold-out words are set a little smaller than the kit's
// numbers and captions, to sit on the tag.
constexpr double kTagTextSize = 20;
constexpr double kSoldOutSize = 18;
constexpr int kLevels = 5;

// The board's rows: the first row's place and the step down to the next.
constexpr Point kFirstRow{292, 64};
constexpr double kRowStep = 58;

// The title on its sign above the board, the note on its board under the
// shelf on the left wall, and the button that leaves.
constexpr Rect kTitleArea{298, 8, 164, 40};
constexpr Rect kNoteArea{36, 219, 208, 62};
constexpr double kNoteSize = 20;
constexpr Point kBackCentre{140, 432};

constexpr std::array<const char*, kShopRows> kLines{
    "Start each battle with more lumber", "Your worker cuts wood faster",
    "More gold from every victory",       "Repairs cost less lumber",
    "Lumber piles give more lumber",      "Battle upgrades cost less lumber",
    "Your trebuchet hits harder",
};

std::shared_ptr<Clip> picture(stage::Stage& stage, Picture sheet, int cell, Point at,
                              double scale = 1) {
  auto clip = stage.make<Clip>();
  clip->art(1, 1, Art{sheet, cell, at, 1, scale});
  clip->takesPresses = false;
  return clip;
}

std::shared_ptr<TextField> caption(stage::Stage& stage, Rect area, const stage::TextStyle& style,
                                   const std::string& text) {
  auto field = stage.make<TextField>(area, style);
  field->setText(text);
  field->takesPresses = false;
  return field;
}

struct PairStyle {
  stage::TextStyle text;
  stage::TextStyle shadow;
};

PairStyle pairStyle(TextKind kind, Align align, bool multiline, double size = 0) {
  PairStyle style{textStyle(kind, align, multiline), shadowStyle(kind, align, multiline)};
  if (size > 0) {
    style.text.size = size;
    style.shadow.size = size;
  }
  return style;
}

// A text and its shadow copy, the shadow beneath and kShadowOffset away,
// holding `words` until the game writes them (if it ever does).
void placePair(Clip& clip, TextField*& text, TextField*& shadow, int from, int to, Rect area,
               const PairStyle& style, const std::string& words) {
  stage::Stage& stage = clip.stage();
  const Rect shadowArea{area.x + kShadowOffset.x, area.y + kShadowOffset.y, area.w, area.h};
  clip.place<TextField>(shadow, from, to, [&stage, shadowArea, style, words] {
    return caption(stage, shadowArea, style.shadow, words);
  });
  clip.place<TextField>(text, from, to, [&stage, area, style, words] {
    return caption(stage, area, style.text, words);
  });
}

}  // namespace

Point shopItemPlace(int row) {
  return {kFirstRow.x, kFirstRow.y + kRowStep * static_cast<double>(row)};
}

const char* shopItemLine(int row) { return kLines.at(static_cast<std::size_t>(row)); }

void dressShop(Clip& shop, ShopParts& parts) {
  shop.art(1, 1, Art{Picture::shopBackdrop, 0, {0, 0}});
  placePair(shop, parts.title, parts.titleShadow, 1, 1, kTitleArea,
            pairStyle(TextKind::title, Align::center, false), "Shop");
  placePair(shop, parts.note, parts.noteShadow, 1, 1, kNoteArea,
            pairStyle(TextKind::body, Align::center, true, kNoteSize),
            "Each upgrade lasts for every battle to come");
  placeButton(shop, parts.back, 1, 1, ButtonLook{ButtonKind::medium, "Back", ButtonIcon::back},
              kBackCentre);
}

void dressShopItem(Clip& item, ShopItemParts& parts, int row) {
  stage::Stage& stage = item.stage();
  item.setFrameCount(kShopItemFrames);
  item.box = kShopItemArea;
  const int lastPriced = kShopItemSoldOutFrame - 1;
  item.art(1, lastPriced, Art{Picture::shopParts, plaque});
  item.art(kShopItemSoldOutFrame, kShopItemSoldOutFrame, Art{Picture::shopParts, plaqueGilded});
  // Frame f shows f - 1 levels bought: pip k is lit from frame k + 2 on.
  for (int pip = 0; pip < kLevels; ++pip) {
    const Point at{kPipX + kPipStep * pip, kPipY};
    item.art(1, pip + 1, Art{Picture::shopParts, pipEmpty, at});
    item.art(pip + 2, kShopItemFrames, Art{Picture::shopParts, pipFull, at});
  }

  item.place<Clip>(parts.icon, 1, kShopItemFrames, [&stage, row] {
    return picture(stage, Picture::shopIcons, row, kIconAt, kIconScale);
  });
  item.place<Clip>(parts.priceTag, 1, lastPriced, [&stage] {
    auto tag = stage.make<Clip>();
    tag->setFrameCount(2);
    tag->art(1, 1, Art{Picture::shopParts, tagLive});
    tag->art(1, 1, iconArt(Icon::coin, kCoinAt, kCoinScale));
    tag->art(2, 2, Art{Picture::shopParts, tagDull});
    tag->art(2, 2, iconArt(Icon::coin, kCoinAt, kCoinScale, kDullCoinAlpha));
    tag->box = kTagArea;
    tag->takesPresses = false;
    tag->stop();
    return tag;
  });
  placePair(item, parts.costText, parts.costShadow, 1, lastPriced, kCostArea,
            pairStyle(TextKind::number, Align::left, false, kTagTextSize), "");
  placePair(item, parts.description, parts.shadowDescription, 1, kShopItemFrames, kLineArea,
            pairStyle(TextKind::body, Align::left, true, kLineSize), shopItemLine(row));
  item.place<Clip>(parts.soldOutRibbon, kShopItemSoldOutFrame, kShopItemSoldOutFrame, [&stage] {
    auto ribbon = picture(stage, Picture::shopParts, soldOutRibbon, {0, 0});
    ribbon->box = kRibbonArea;
    return ribbon;
  });
  placePair(item, parts.soldOutText, parts.soldOutShadow, kShopItemSoldOutFrame,
            kShopItemSoldOutFrame, kSoldOutArea,
            pairStyle(TextKind::label, Align::center, false, kSoldOutSize), kSoldOut);
}

}  // namespace varnholt::library
