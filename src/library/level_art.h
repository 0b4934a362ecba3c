// The looks of each battlefield: its ground, painted from the level's own
// paths, and its route overlay, the level's roads as arrows over the dimmed
// field with a plate that names the place and says that a tap begins.
#pragma once

#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// Levels are counted from 0 (the hub's currentLevel) to 9; the overlay names
// the place as library/places.h does.

// The ground fills the clip, from 214 units left of the stage to 214 right of
// it; the clip stands at the hub's origin.
void dressLevelGround(stage::Clip& ground, int level);

// Where a level's plate stands on the overlay: its middle, its width (it is 76
// high) and the size of the place's name written on it.
struct LevelPlate {
  Point middle;
  double width = 300;
  double titleSize = 26;
};
inline constexpr double kLevelPlateHeight = 76;
LevelPlate levelPlate(int level);

// The overlay's texts: the place's name, and the level's number with "Tap to begin".
struct LevelRouteParts {
  stage::TextField* title = nullptr;
  stage::TextField* prompt = nullptr;
};
void dressLevelRoute(stage::Clip& overlay, LevelRouteParts& parts, int level);

}  // namespace varnholt::library
