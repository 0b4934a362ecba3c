// The names of the ten places of the campaign, in the order of the road. A
// place has one name, and every screen that names it takes it from here: the
// map, the route overlay before its battle.
#pragma once

#include <array>
#include <string_view>

namespace varnholt::library {

inline constexpr std::array<std::string_view, 10> kPlaceNames{
    "Greenmead",       "Willow Ford", "Harrow Fields",  "The Deepwood",   "Mirrow Shore",
    "Emberleaf Hills", "Fenmoor",     "Redstone Gorge", "Frostgate Pass", "The Ashen March"};

// The name of a level's place; levels are counted from 0 (the hub's
// currentLevel) to 9, and a level outside them has no name.
constexpr std::string_view placeName(int level) {
  return level < 0 || level >= static_cast<int>(kPlaceNames.size())
             ? std::string_view{}
             : kPlaceNames[static_cast<std::size_t>(level)];
}

}  // namespace varnholt::library
