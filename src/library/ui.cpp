#include "library/ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "library/ui_parts.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using parts::BoardState;
using stage::Align;
using stage::Art;
using stage::Clip;
using stage::ClipPtr;
using stage::TextField;
using stage::TextStyle;

// Text colours, the palette's (assets/pictures/palette.json) by name.
constexpr Color kSunCore{0xff, 0xf6, 0xd8, 0xff};      // sunCore: letters on dark ground
constexpr Color kGoldLit{0xff, 0xf1, 0xb0, 0xff};      // goldLit: titles on dark ground
constexpr Color kOutline{0x3b, 0x24, 0x18, 0xff};      // outline: ink, and shadows of light letters
constexpr Color kCloudLit{0xff, 0xfa, 0xf0, 0xb4};     // cloudLit, softened: the shadow of ink
constexpr Color kOutlineSoft{0x5e, 0x44, 0x38, 0xff};  // outlineSoft: letters on a greyed board

struct KindStyle {
  Font font;
  double size;
  bool darkGround;  // whether it usually stands on dark ground
};

KindStyle kindStyle(TextKind kind) {
  switch (kind) {
    case TextKind::title:
      return {Font::title, 40, true};
    case TextKind::heading:
      return {Font::title, 26, true};
    case TextKind::body:
      return {Font::text, 18, false};
    case TextKind::label:
      return {Font::title, 22, true};
    case TextKind::number:
      return {Font::text, 24, true};
  }
  return {Font::text, 18, false};
}

bool onDark(TextKind kind, Ground on) {
  if (on == Ground::usual) return kindStyle(kind).darkGround;
  return on == Ground::dark;
}

// --- Buttons ---------------------------------------------------------------------

// The look of each kind of button, as the boards are drawn in uiButtons.py:
// the box, the caption's size, where the icon stands and the room the caption
// has beside an icon and without one (left and right edges). Every board's
// middle lies 1.5 units left of and 2 units above its box's middle, since the
// shadow takes the box's lower right edge.
struct ButtonStyle {
  double w, h;
  double captionSize;
  double iconScale;
  double iconX;
  double besideIconLeft, besideIconRight;
  double plainLeft, plainRight;
  int firstCell;  // in uiButtons: up, pressed, grey
  bool dark;      // dark wood with light letters; otherwise pale wood with ink
};

constexpr Point kBoardMiddle{-1.5, -2};
constexpr double kPressDrop = 2;  // how far a pressed board sinks (uiButtons.py)
constexpr double kMinTextSize = 16;
constexpr double kIconHalf = 15;  // half an icon's width at scale 1 (uiIcons.py)

const ButtonStyle& buttonStyle(ButtonKind kind) {
  static const std::array<ButtonStyle, 5> styles{{
      {240, 66, 28, 1.0, -78, -58, 95, -96.5, 93.5, 0, true},   // large
      {210, 56, 22, 0.8, -72, -57, 84, -87, 84, 3, true},       // medium
      {58, 58, 22, 1.15, kBoardMiddle.x, 0, 0, 0, 0, 6, true},  // small
      {190, 54, 16, 0.72, -66, -52, 78, -78, 75, 9, false},     // link
      {262, 56, 22, 0.8, -98, -83, 110, -113, 110, 12, true},   // wide
  }};
  return styles.at(static_cast<std::size_t>(kind));
}

// Where the title font's capitals have their middle, from the top of its line,
// as a share of the size (Berenika Bold: ascent 0.972 of the size, capitals
// 0.738 high).
constexpr double kTitleCapMiddle = 0.603;

// Advance widths of Berenika Bold for the characters from ' ' to '~', in units
// of 1/2048 of the size; others count as the widest letter.
constexpr int kTitleUnits = 2048;
constexpr std::array<int, 95> kTitleAdvances{
    800,  862,  1164, 1693, 1698, 2221, 1966, 700,  1049, 1049, 1345, 1333, 756,  1333, 702,  1418,
    1909, 855,  1513, 1552, 1518, 1552, 1643, 1313, 1494, 1643, 702,  756,  1356, 1333, 1356, 1546,
    1867, 1767, 1602, 1781, 1792, 1781, 1514, 1909, 1722, 750,  1410, 1642, 1198, 2622, 1746, 1909,
    1600, 1909, 1687, 1698, 1310, 1746, 1867, 2720, 1825, 1608, 1540, 1003, 1418, 1003, 1950, 1333,
    903,  1447, 1447, 1348, 1447, 1348, 1229, 1447, 1453, 750,  750,  1505, 750,  2195, 1453, 1494,
    1447, 1452, 1231, 1329, 895,  1453, 1473, 2140, 1559, 1453, 1321, 1068, 803,  1068, 1589};
constexpr int kWidestAdvance = 2720;
// Room for hinting, which rounds each letter to whole pixels on small screens.
constexpr double kHintingRoom = 1.05;
constexpr double kHintingPixels = 1.5;

Picture buttonIconPicture() { return Picture::uiIcons; }
// The button icons stand first in the sheet, in their order, and the
// sponsor's and the warning's last, after the counters' icons (uiIcons.py).
constexpr int kSponsorCell = 12;
constexpr int kWarningCell = 13;
int buttonIconCell(ButtonIcon icon) {
  if (icon == ButtonIcon::sponsor) return kSponsorCell;
  if (icon == ButtonIcon::warning) return kWarningCell;
  return static_cast<int>(icon) - 1;
}

ClipPtr caption(stage::Stage& stage, const std::string& text, Rect area, double size,
                Color colour) {
  auto field =
      stage.make<TextField>(area, TextStyle{Font::title, size, colour, Align::center, false});
  field->setText(text);
  field->takesPresses = false;
  return field;
}

}  // namespace

namespace parts {

double titleWidth(std::string_view text, double size) {
  int units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 && c < 0xC0) continue;  // inside a character of several bytes
    units += c >= 32 && c <= 126 ? kTitleAdvances.at(c - 32) : kWidestAdvance;
  }
  return units * size / kTitleUnits * kHintingRoom + kHintingPixels;
}

double fittedSize(std::string_view text, double size, double width) {
  while (size > kMinTextSize && titleWidth(text, size) > width) {
    size = std::max(kMinTextSize, size - 0.5);
  }
  return size;
}

void placeStill(Clip& clip, int from, int to, std::function<ClipPtr()> make,
                std::vector<stage::TweenKey> tween) {
  // The slot that the timeline writes lives as long as the make function.
  auto slot = std::make_shared<Clip*>(nullptr);
  clip.place<Clip>(
      *slot, from, to, [slot, make = std::move(make)] { return make(); }, std::move(tween));
}

void MiddleTextField::drawContent(stage::DrawList& list, const stage::Transform& at) const {
  stage::Transform moved = at;
  if (Canvas* canvas = list.measure()) {
    const double used = static_cast<double>(lines(*canvas).size()) * style().size;
    moved.y += std::max(0.0, (area().h - used) / 2) * at.scaleY;
  }
  TextField::drawContent(list, moved);
}

ClipPtr still(stage::Stage& stage, Picture picture, int cell, double scale, double alpha) {
  auto clip = stage.make<Clip>();
  clip->art(1, 1, Art{picture, cell, {}, alpha, scale});
  clip->takesPresses = false;
  return clip;
}

ClipPtr loop(stage::Stage& stage, Picture picture, int cells, int firstCell, double scale) {
  auto clip = stage.make<Clip>();
  clip->setFrameCount(cells * kFramesPerCell);
  for (int cell = 0; cell < cells; ++cell) {
    const int from = cell * kFramesPerCell + 1;
    clip->art(from, from + kFramesPerCell - 1, Art{picture, cell, {}, 1, scale});
  }
  clip->takesPresses = false;
  clip->gotoAndPlay(firstCell * kFramesPerCell + 1);
  return clip;
}

stage::TweenKey key(int frame, Point at, double alpha, double scale) {
  return stage::TweenKey{frame, at.x, at.y, scale, scale, alpha};
}

void dressButton(Clip& button, const ButtonLook& look, const std::vector<BoardState>& frames) {
  const ButtonStyle& style = buttonStyle(look.kind);
  stage::Stage& stage = button.stage();
  button.setFrameCount(static_cast<int>(frames.size()));
  button.box = Rect{-style.w / 2, -style.h / 2, style.w, style.h};
  button.pressLook = true;
  const bool small = look.kind == ButtonKind::small;
  const bool withIcon = look.icon != ButtonIcon::none;
  const bool withCaption = !small && !look.caption.empty();

  double left = withIcon ? style.besideIconLeft : style.plainLeft;
  double right = withIcon ? style.besideIconRight : style.plainRight;
  const double size = withCaption ? parts::fittedSize(look.caption, style.captionSize, right - left)
                                  : style.captionSize;
  // An icon and a short caption stand together in the middle of the board,
  // the icon no further left than its place in the style.
  double iconX = style.iconX;
  if (withIcon && withCaption) {
    const double iconHalf = kIconHalf * style.iconScale;
    const double gap = style.besideIconLeft - (style.iconX + iconHalf);
    const double textWidth = std::min(right - left, parts::titleWidth(look.caption, size));
    const double group = 2 * iconHalf + gap + textWidth;
    iconX = std::max(style.iconX - iconHalf, kBoardMiddle.x - group / 2) + iconHalf;
    left = iconX + iconHalf + gap;
    right = std::min(style.besideIconRight, left + textWidth);
  }

  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int frame = static_cast<int>(i) + 1;
    const BoardState state = frames[i];
    const double drop = state == BoardState::pressed ? kPressDrop : 0;
    const double middleY = kBoardMiddle.y + drop;
    const int cell = style.firstCell + static_cast<int>(state);
    button.art(frame, frame, Art{Picture::uiButtons, cell, {0, 0}});
    if (withIcon) {
      const Point at = small ? Point{kBoardMiddle.x, middleY} : Point{iconX, middleY};
      button.art(frame, frame,
                 Art{buttonIconPicture(), buttonIconCell(look.icon), at,
                     state == BoardState::grey ? 0.45 : 1.0, style.iconScale});
    }
    if (!withCaption) continue;
    const Rect area{left, middleY - kTitleCapMiddle * size, right - left, size};
    Color colour = style.dark ? kSunCore : kOutline;
    if (state == BoardState::grey) colour = kOutlineSoft;
    if (state != BoardState::grey) {
      const Color shade = style.dark ? kOutline : kCloudLit;
      const Rect under{area.x + kShadowOffset.x, area.y + kShadowOffset.y + (style.dark ? 0.5 : 0),
                       area.w, area.h};
      const std::string text = look.caption;
      if (frames.size() == 1) {
        button.addChild(caption(stage, text, under, size, shade));
      } else {
        placeStill(button, frame, frame, [&stage, text, under, size, shade] {
          return caption(stage, text, under, size, shade);
        });
      }
    }
    const std::string text = look.caption;
    if (frames.size() == 1) {
      button.addChild(caption(stage, text, area, size, colour));
    } else {
      placeStill(button, frame, frame, [&stage, text, area, size, colour] {
        return caption(stage, text, area, size, colour);
      });
    }
  }
  if (frames.size() > 1) button.gotoAndStop(1);
}

}  // namespace parts

// --- Texts ------------------------------------------------------------------------

TextStyle textStyle(TextKind kind, Align align, bool multiline, Ground on) {
  const KindStyle k = kindStyle(kind);
  Color colour = onDark(kind, on) ? kSunCore : kOutline;
  if (kind == TextKind::title && onDark(kind, on)) colour = kGoldLit;
  return TextStyle{k.font, k.size, colour, align, multiline};
}

TextStyle shadowStyle(TextKind kind, Align align, bool multiline, Ground on) {
  TextStyle style = textStyle(kind, align, multiline, on);
  style.color = onDark(kind, on) ? kOutline : kCloudLit;
  return style;
}

void placeTextPair(Clip& clip, TextField*& text, TextField*& shadow, int from, int to, Rect area,
                   TextKind kind, Align align, bool multiline, Ground on) {
  stage::Stage& stage = clip.stage();
  const TextStyle front = textStyle(kind, align, multiline, on);
  const TextStyle back = shadowStyle(kind, align, multiline, on);
  const Rect under{area.x + kShadowOffset.x, area.y + kShadowOffset.y, area.w, area.h};
  auto make = [&stage](Rect where, TextStyle style) {
    return [&stage, where, style] {
      auto field = stage.make<TextField>(where, style);
      field->takesPresses = false;
      return field;
    };
  };
  clip.place<TextField>(shadow, from, to, make(under, back));
  clip.place<TextField>(text, from, to, make(area, front));
}

// --- Buttons ------------------------------------------------------------------------

ClipPtr makeButton(stage::Stage& stage, const ButtonLook& look, Point centre) {
  auto button = stage.make<Clip>();
  parts::dressButton(*button, look, {BoardState::up});
  button->x = centre.x;
  button->y = centre.y;
  return button;
}

ClipPtr makeButtonWithGreyFrame(stage::Stage& stage, const ButtonLook& look, Point centre) {
  auto button = stage.make<Clip>();
  parts::dressButton(*button, look, {BoardState::up, BoardState::grey});
  button->x = centre.x;
  button->y = centre.y;
  return button;
}

void placeButton(Clip& clip, Clip*& member, int from, int to, const ButtonLook& look,
                 Point centre) {
  stage::Stage& stage = clip.stage();
  clip.place<Clip>(member, from, to,
                   [&stage, look, centre] { return makeButton(stage, look, centre); });
}

Rect buttonArea(const ButtonLook& look, Point centre) {
  const ButtonStyle& style = buttonStyle(look.kind);
  return {centre.x - style.w / 2, centre.y - style.h / 2, style.w, style.h};
}

Art iconArt(Icon icon, Point centre, double scale, double alpha) {
  int cell = 0;
  switch (icon) {
    case Icon::coin:
      cell = 9;
      break;
    case Icon::lumber:
      cell = 10;
      break;
    case Icon::medal:
      cell = 11;
      break;
    case Icon::trophy:
      cell = buttonIconCell(ButtonIcon::trophy);
      break;
  }
  return Art{Picture::uiIcons, cell, centre, alpha, scale};
}

}  // namespace varnholt::library
