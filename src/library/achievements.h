// The look of the achievements screen: a trophy hall with a parchment roll of
// achievements pinned to a board, and the two kinds of row that the roll holds,
// the open goal with its progress bar and its gold, and the goal already won.
//
// The screen's list scrolls inside the board's window: the game moves the list
// and keeps its clip rectangle on that window (kAchievementsListWindow).
#pragma once

#include <functional>

#include "platform/geometry.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// --- The screen ---------------------------------------------------------------
// One frame. Placed, bottom to top: the hall, the title, `myClip` (the list
// area: the invisible `drag`, which covers the whole backdrop, then whatever
// `fillArea` puts in it), the cues `moreBelow` and `moreAbove` (the list
// fading into the paper at the window's lower or upper edge, with chevrons
// pointing on; the game shows each while rows lie beyond that edge), the
// board's rim that the list slides under, and the small `back` button in the
// lower left corner.
struct AchievementsParts {
  stage::Clip* myClip = nullptr;
  stage::Clip* drag = nullptr;
  stage::Clip* moreBelow = nullptr;
  stage::Clip* moreAbove = nullptr;
  stage::Clip* back = nullptr;
};
void dressAchievements(stage::Clip& screen, AchievementsParts& parts,
                       std::function<void(stage::Clip& area)> fillArea);

// Where `myClip` stands on the screen; the list clip stands at its origin
// when it is scrolled to the top.
inline constexpr Point kAchievementsAreaPlace{50, 160};
// The window of the board through which the list shows, in myClip's
// coordinates. The first row (50 below the list's origin) starts just inside
// its top; a list scrolled to its end (its last row 150 below its origin) ends
// well inside its bottom.
inline constexpr Rect kAchievementsListWindow{35, 44, 536, 268};

// --- The rows -----------------------------------------------------------------
// Both rows are as wide as the window allows and have a box of their own, so
// their height never depends on the length of a name.
inline constexpr double kAchievementRowWidth = 520;
inline constexpr double kOpenAchievementHeight = 58;
inline constexpr double kAwardedAchievementHeight = 40;

// An open goal: its name, a 100-frame bar `progress` (frame f shows f per cent
// filled; the bar stands still) that holds the count as "3 / 10" beside it,
// and the gold it pays beside a coin.
struct OpenAchievementParts {
  stage::TextField* description = nullptr;
  stage::TextField* shadowDescription = nullptr;
  stage::Clip* progress = nullptr;
  stage::TextField* goal = nullptr;
  stage::TextField* shadowGoal = nullptr;
  stage::TextField* award = nullptr;
  stage::TextField* shadowAward = nullptr;
};
inline constexpr int kProgressFrames = 100;
void dressOpenAchievement(stage::Clip& row, OpenAchievementParts& parts);

// A goal already won: its name beside the medal that the award pop-ups show,
// on a gilded band with a tick.
struct AwardedAchievementParts {
  stage::TextField* description = nullptr;
  stage::TextField* shadowDescription = nullptr;
};
void dressAwardedAchievement(stage::Clip& row, AwardedAchievementParts& parts);

}  // namespace varnholt::library
