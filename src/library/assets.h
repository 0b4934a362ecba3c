// The names of every baked picture, sound and font. A picture is a sheet of one
// or more cells; its baked files are pictures/NAME.webp and pictures/NAME.json
// (see docs/making-art.md). The lists are the one place where an asset is named.
#pragma once

#include <cstdint>
#include <string_view>

namespace varnholt {

// clang-format off
#define VARNHOLT_PICTURES(X) \
  X(introScene)              \
  X(introTitle)              \
  X(introBanner)             \
  X(introGlow)               \
  X(introClouds)             \
  X(introBirds)              \
  X(introVeil)               \
  X(uiButtons)               \
  X(uiIcons)                 \
  X(uiPlaque)                \
  X(menuShade)               \
  X(playerHall)              \
  X(promptWindow)            \
  X(awardRibbon)             \
  X(shopBackdrop)            \
  X(shopParts)               \
  X(shopIcons)               \
  X(achievementsHall)        \
  X(achievementsBoard)       \
  X(achievementsRow)         \
  X(achievementsBar)         \
  X(mapLand)                 \
  X(mapSite)                 \
  X(mapMedal)                \
  X(mapMarker)               \
  X(mapPanel)                 \
  X(tutorialDesk)            \
  X(tutorialBook)            \
  X(tutorialStrengthBar)     \
  X(battleCastles)           \
  X(battleTowers)            \
  X(battleBarBlue)           \
  X(battleBarRed)            \
  X(battleGauge)             \
  X(battleBuildBar)          \
  X(battleUnitBarBlue)       \
  X(battleUnitBarRed)        \
  X(battleWorkBar)           \
  X(battlePile)              \
  X(battleTrebuchet)         \
  X(battleThrow)             \
  X(battleUiHud)             \
  X(battleUiIcons)           \
  X(battleUiPanel)           \
  X(battleUiEnd)             \
  X(battleUiDefeat)          \
  X(battleUiNotice)          \
  X(battleShots)             \
  X(figureKnightBlue)        \
  X(figureKnightRed)         \
  X(figureArcherBlue)        \
  X(figureArcherRed)         \
  X(figureWorker)            \
  X(figureDeathBlue)         \
  X(figureDeathRed)          \
  X(battleGround01)          \
  X(battleGround02)          \
  X(battleGround03)          \
  X(battleGround04)          \
  X(battleGround05)          \
  X(battleGround06)          \
  X(battleGround07)          \
  X(battleGround08)          \
  X(battleGround09)          \
  X(battleGround10)          \
  X(routeOverlay01)          \
  X(routeOverlay02)          \
  X(routeOverlay03)          \
  X(routeOverlay04)          \
  X(routeOverlay05)          \
  X(routeOverlay06)          \
  X(routeOverlay07)          \
  X(routeOverlay08)          \
  X(routeOverlay09)          \
  X(routeOverlay10)

// Each line but the last ends in a backslash, since a macro is one logical line. A // comment
// inside would swallow the entries after it, as lines are joined before comments are removed.
#define VARNHOLT_SOUNDS(X) \
  X(menuSound)             \
  X(battleSound)           \
  X(buttonpress)           \
  X(sliderClick)           \
  X(coins)                 \
  X(buildingSnd)           \
  X(victorySnd)            \
  X(loss)

#define VARNHOLT_FONTS(X) \
  X(title)                \
  X(text)
// clang-format on

#define VARNHOLT_ENUM_ENTRY(name) name,
// Expands to one enumerator per entry, numbered from 0 without gaps in list order: introScene is
// 0, introTitle 1. The values serve as indexes into the name arrays, so a new entry in the middle
// shifts the numbers after it; the arrays follow, but a stored number would not.
enum class Picture : std::uint16_t { VARNHOLT_PICTURES(VARNHOLT_ENUM_ENTRY) };
// With eight entries, menuSound is 0 and loss is 7.
enum class Sound : std::uint16_t { VARNHOLT_SOUNDS(VARNHOLT_ENUM_ENTRY) };
enum class Font : std::uint16_t { VARNHOLT_FONTS(VARNHOLT_ENUM_ENTRY) };
#undef VARNHOLT_ENUM_ENTRY

// Ignores its name and adds one for each entry: the two fonts expand to 0 +1 +1, which is 2. The
// leading 0 keeps an empty list valid.
#define VARNHOLT_COUNT_ENTRY(name) +1
// Sizes the name array and is one above the last enumerator's value, so a loop over the pictures
// runs while its index is below it.
inline constexpr int kPictureCount = 0 VARNHOLT_PICTURES(VARNHOLT_COUNT_ENTRY);
inline constexpr int kSoundCount = 0 VARNHOLT_SOUNDS(VARNHOLT_COUNT_ENTRY);
inline constexpr int kFontCount = 0 VARNHOLT_FONTS(VARNHOLT_COUNT_ENTRY);
#undef VARNHOLT_COUNT_ENTRY

// The file stem of each asset, as the baker writes it.
std::string_view assetName(Picture picture);
// Scoped enums don't convert to one another, so the argument's type picks the right table even
// though Picture, Sound and Font values overlap. The view points at a string literal and stays
// valid for the whole run.
std::string_view assetName(Sound sound);
std::string_view assetName(Font font);

}  // namespace varnholt
