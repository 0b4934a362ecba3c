// The looks of the level map: a painted land with the road that links the ten
// battle sites, each site's icon with its three medals, the marker that stands on
// the chosen site, the difficulty button, the button that leaves the map, and the
// difficulty menu that opens over it. The map's game class makes nothing of this
// itself; it hooks the presses and sends the clips to their frames.
#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

inline constexpr int kMapSiteCount = 10;

// --- A site icon --------------------------------------------------------------
// Frame 1 closed (a locked stone plaque), frame 2 open (a gilded shield with the
// level's number). Its children `normal`, `hard` and `mayhem` show the best medal
// won there at each difficulty, left to right: frame 1 an empty socket, 2 bronze,
// 3 silver, 4 gold. The icon's box starts at its origin and covers the shield
// and the medals, so its middle is the middle of the box.
struct MapSiteParts {
  stage::Clip* normal = nullptr;
  stage::Clip* hard = nullptr;
  stage::Clip* mayhem = nullptr;
};
inline constexpr int kSiteClosedFrame = 1;
inline constexpr int kSiteOpenFrame = 2;
inline constexpr double kSiteWidth = 66;
inline constexpr double kSiteHeight = 76;

class mapSite : public stage::Clip, public MapSiteParts {
 public:
  // `level` is the site's index, 0 for the first battle.
  mapSite(stage::Stage& stage, int level);
};

// --- The map screen ---------------------------------------------------------------
// One frame. The land runs on past both sides of the stage (x -214 to 854). The
// ten sites stand along the road, the first in the meadow at the lower left, the
// last in the red king's ash lands at the top; the upper left of the stage is
// land with nothing on it that matters, for the award pop-ups. At the foot:
// `difficultyButton` (frames 1 normal, 2 hard, 3 mayhem), a plate that names the
// chosen place (a text and its shadow for each of its two lines), and
// `selectlevel`. `marker` is a waving banner with a ring of light, whose anchor
// is the middle of a site's box; it takes no presses.
struct MapParts {
  mapSite* map1 = nullptr;
  mapSite* map2 = nullptr;
  mapSite* map3 = nullptr;
  mapSite* map4 = nullptr;
  mapSite* map5 = nullptr;
  mapSite* map6 = nullptr;
  mapSite* map7 = nullptr;
  mapSite* map8 = nullptr;
  mapSite* map9 = nullptr;
  mapSite* map10 = nullptr;
  stage::Clip* difficultyButton = nullptr;
  stage::Clip* marker = nullptr;
  stage::Clip* selectlevel = nullptr;
  stage::TextField* placeNumber = nullptr;
  stage::TextField* placeNumberShadow = nullptr;
  stage::TextField* placeName = nullptr;
  stage::TextField* placeNameShadow = nullptr;
};
void dressMap(stage::Clip& map, MapParts& parts);

// --- The difficulty menu ------------------------------------------------------------
// A parchment board framed in wood, with a title and one button per difficulty,
// laid out around its origin, which its creator puts at kDifficultyMenuPlace in
// the map. `buttons` holds the three press targets; `images` lies over the two
// that may be locked: frame 1 choosable (their emblem), frame 2 locked (the
// button greyed under a padlock, with what unlocks it). `invisBG` covers the
// whole backdrop around the board, dimmed, and takes the presses beside it; the
// board itself swallows the presses that miss its buttons.
class difficultyButtons : public stage::Clip {
 public:
  explicit difficultyButtons(stage::Stage& stage);
  stage::Clip* normal = nullptr;
  stage::Clip* hard = nullptr;
  stage::Clip* mayhem = nullptr;
};

class difficultyImages : public stage::Clip {
 public:
  explicit difficultyImages(stage::Stage& stage);
  stage::Clip* hard = nullptr;
  stage::Clip* mayhem = nullptr;
};
inline constexpr int kChoosableFrame = 1;
inline constexpr int kLockedFrame = 2;

struct DifficultyMenuParts {
  difficultyButtons* buttons = nullptr;
  difficultyImages* images = nullptr;
  stage::Clip* invisBG = nullptr;
  // A gold rim and a seal round the button of the difficulty in force: frame
  // 1 normal, 2 hard, 3 mayhem; it takes no presses.
  stage::Clip* inForce = nullptr;
};

inline constexpr Point kDifficultyMenuPlace{329, 261};

class difficultymenu : public stage::Clip, public DifficultyMenuParts {
 public:
  explicit difficultymenu(stage::Stage& stage);
};

}  // namespace varnholt::library
