// The common parts of every screen: text styles, a text with its shadow copy,
// buttons, and the small icons that several screens show. One look for the
// whole game, drawn from the one palette.
#pragma once

#include <string>

#include "platform/geometry.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// Every text is at least 16 units high and reads at a contrast of 4.5:1 or
// better on what it stands on. Titles, headings and captions are in the title
// font, running text and numbers in the text font.
enum class TextKind {
  title,    // a screen's name
  heading,  // a panel's or a row's name
  body,     // running text
  label,    // a button's caption
  number,   // gold, lumber, counts and prices
};
// What a text stands on. Each kind has a usual ground: titles, headings,
// labels and numbers stand on dark wood, scenes and dimmed screens (light
// letters over a dark shadow copy), body text on parchment (dark ink over a
// light copy). `dark` and `light` ask for the other look.
enum class Ground { usual, dark, light };
stage::TextStyle textStyle(TextKind kind, stage::Align align = stage::Align::left,
                           bool multiline = false, Ground on = Ground::usual);
stage::TextStyle shadowStyle(TextKind kind, stage::Align align = stage::Align::left,
                             bool multiline = false, Ground on = Ground::usual);
// Where a shadow copy stands from its text.
inline constexpr Point kShadowOffset{1, 1};

// A text and its shadow copy placed on frames from..to of `clip`: the shadow
// beneath, kShadowOffset away; both empty until the game writes them.
void placeTextPair(stage::Clip& clip, stage::TextField*& text, stage::TextField*& shadow, int from,
                   int to, Rect area, TextKind kind, stage::Align align = stage::Align::left,
                   bool multiline = false, Ground on = Ground::usual);

// Buttons: a board of dark wood bound with iron and its caption in light
// letters, drawn pressed in while held, whose box (at least 54 x 54) covers
// the picture. A caption too long for its button is set smaller, down to 16
// units and never below. The game hooks its presses.
enum class ButtonKind {
  large,   // the main action of a screen, 240 x 66, with iron straps
  medium,  // a screen's other actions, 210 x 56
  small,   // back, close and the like, 58 x 58, iron corners, an icon and no caption
  link,    // a quiet tag of pale wood with dark letters, for outside links, 190 x 54
  wide,    // a medium board stretched for a long caption at the medium's size, 262 x 56
};
enum class ButtonIcon {
  none,
  back,
  close,
  confirm,
  cancel,
  play,
  map,
  shop,
  trophy,
  web,
  sponsor,
  warning,  // a red seal: the answer that loses something
};
struct ButtonLook {
  ButtonKind kind = ButtonKind::medium;
  std::string caption;
  ButtonIcon icon = ButtonIcon::none;
};
// A button whose middle stands at `centre` in its parent: one frame.
stage::ClipPtr makeButton(stage::Stage& stage, const ButtonLook& look, Point centre);
// The same button with a second frame that shows it greyed out, for one that
// can't always be used; it stops on frame 1.
stage::ClipPtr makeButtonWithGreyFrame(stage::Stage& stage, const ButtonLook& look, Point centre);
void placeButton(stage::Clip& clip, stage::Clip*& member, int from, int to, const ButtonLook& look,
                 Point centre);
// The button's size as drawn, for laying screens out.
Rect buttonArea(const ButtonLook& look, Point centre);

// Icons for counters and rows, drawn from the same sheet as the buttons'
// icons, about 32 units across and anchored on their middle.
enum class Icon { coin, lumber, medal, trophy };
stage::Art iconArt(Icon icon, Point centre, double scale = 1, double alpha = 1);

}  // namespace varnholt::library
