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
// better on what it stands on.
enum class TextKind {
  title,    // a screen's name
  heading,  // a panel's or a row's name
  body,     // running text
  label,    // a button's caption
  number,   // gold, lumber, counts and prices
};
stage::TextStyle textStyle(TextKind kind, stage::Align align = stage::Align::left,
                           bool multiline = false);
stage::TextStyle shadowStyle(TextKind kind, stage::Align align = stage::Align::left,
                             bool multiline = false);
// Where a shadow copy stands from its text.
inline constexpr Point kShadowOffset{1, 1};

// A text and its shadow copy placed on frames from..to of `clip`: the shadow
// beneath, kShadowOffset away; both empty until the game writes them.
void placeTextPair(stage::Clip& clip, stage::TextField*& text, stage::TextField*& shadow, int from,
                   int to, Rect area, TextKind kind, stage::Align align = stage::Align::left,
                   bool multiline = false);

// Buttons: a picture with its caption, drawn pressed in while held, whose box
// (at least 54 x 54) covers the picture. The game hooks its presses.
enum class ButtonKind {
  large,   // the main action of a screen, about 220 x 64, wood with iron corners
  medium,  // a screen's other actions, about 170 x 56
  small,   // back, close and the like, 54 x 54 or more, with an icon and no caption
  link,    // a quiet button for outside links, about 150 x 54
};
enum class ButtonIcon { none, back, close, confirm, cancel, play, map, shop, trophy, web };
struct ButtonLook {
  ButtonKind kind = ButtonKind::medium;
  std::string caption;
  ButtonIcon icon = ButtonIcon::none;
};
// A button whose middle stands at `centre` in its parent.
stage::ClipPtr makeButton(stage::Stage& stage, const ButtonLook& look, Point centre);
void placeButton(stage::Clip& clip, stage::Clip*& member, int from, int to, const ButtonLook& look,
                 Point centre);
// The button's size as drawn, for laying screens out.
Rect buttonArea(const ButtonLook& look, Point centre);

}  // namespace varnholt::library
