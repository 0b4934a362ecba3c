// The look of the tutorial: the writing desk of the castle with the guide
// book on it, closed while the offer is open and opened on its pages; the
// twenty pages, each with a picture of what it tells beside its text; and the
// strength bar, blue against red, which the battle's upgrade window shows and
// the pages show in their picture of it.
//
// The pictures are not painted apart: each is put together, when its page is
// shown, from the game's own sheets (the battlefield's ground, castles,
// towers, figures, bars, pile and trebuchet, the battle's controls and upgrade
// window, the screens between battles) at the places and with the numbers the
// game uses, so a page always shows the thing as the game draws it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "library/battle_pictures.h"
#include "library/battle_ui.h"
#include "library/figures.h"
#include "platform/geometry.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// --- The screen ---------------------------------------------------------------------
// Two frames: 1 the desk with the closed book behind the offer, 2 the desk
// under the open pages. The screen stands at (-61, 0) in the host, so its art
// is laid out 61 units to the right of the stage's.
inline constexpr int kTutorialOfferFrame = 1;
inline constexpr int kTutorialPagesFrame = 2;
void dressTutorial(stage::Clip& screen);
// Where the pages clip stands on the screen: the stage's origin.
inline constexpr Point kTutorialPagesAt{61, 0};

// --- What the pictures show -----------------------------------------------------------
// A figure as the battle draws it: its sheet's cell for the action, facing
// (0 to 7, the body clip's order) and pose, standing on `feet`; and, if it
// has one, its bar where the battle puts it over (or under) its body.
struct TutorialFigure {
  Figure figure = Figure::knightBlue;
  Action action = Action::walk;
  int facing = 0;
  int pose = 0;
  Point feet{};
  bool hasBar = false;
  Bar barLook = Bar::unitBlue;
  int barPercent = 100;
  Point bar{};
};

// The battlefield that the battle pages look into, in the hub's space: where
// the level places its castles, its tower site, a lumber spot and their bars,
// and the figures met on its roads.
struct TutorialField {
  int level = 0;  // 0 to 9, as the hub counts them
  Point blueCastle, blueBar, redCastle, redBar;
  Point site, siteBar;                      // a tower site: the tower's place and its bars'
  Point pile;                               // a lumber pile's foot on its spot
  int spotLevel = 0;                        // the field of the trebuchet's spot
  Point trebuchet;                          // where a trebuchet on that spot stands
  Point spotRedCastle, spotRedBar;          // and that field's red castle, its bars
  TutorialFigure chopping;                  // the worker at his tree
  TutorialFigure errand;                    // the worker on his way to the pile
  TutorialFigure mending;                   // the worker mending at the lumber spot
  Point mendingBar;                         // and where his work bar stands
  TutorialFigure lurking;                   // a red knight near the worker's way
  std::vector<TutorialFigure> blueKnights;  // leaving the blue castle, nearest first
  std::vector<TutorialFigure> redKnights;   // on the road from the red castle
  std::vector<TutorialFigure> archers;      // leaving the tower
  std::vector<TutorialFigure> assault;      // blue knights at the red castle's gate
};

// One row of the achievements list as its screen shows it.
struct TutorialGoal {
  std::string name;
  double count = 0;
  double goal = 1;
  double gold = 0;
  bool won = false;
};

// The game's numbers that the pictures show.
struct TutorialFacts {
  TutorialField field;
  // The lumber on the counter: what the castle's first step of gathering costs.
  double lumber = 0;
  // The price of each upgrade's first step, in the order of UpgradeKind.
  std::array<double, 8> upgradePrices{};
  // How many levels of each shop row are bought, rows 0 to 6, and the gold
  // price of each row's next level.
  std::array<int, 7> shopLevels{};
  std::array<double, 7> shopPrices{};
  // The gold in the purse of a campaign under way, on the map and in the shop.
  double shopGold = 0;
  // The first rows of a new player's achievements list, and how many there are.
  std::vector<TutorialGoal> goals;
  int achievements = 0;
  // A new player's gold.
  double gold = 0;
};

// --- The pages ----------------------------------------------------------------------
// Twenty frames, one page each: the sheet, the page's picture in its frame,
// its number and the hint to tap. `tutText` and its shadow `tutTextShadow`
// (one unit right and down, lighter), 424 x 114 and justified, stand under
// the picture on every page; `invisBg` covers the whole screen (1068 x 480
// from x -214) on every page, one object throughout.
inline constexpr int kTutorialPages = 20;
inline constexpr Rect kTutorialTextArea{176, 324, 424, 114};
// The picture's opening in the frame.
inline constexpr Rect kTutorialPicture{176, 44, 424, 256};
struct TutorialPagesParts {
  stage::TextField* tutText = nullptr;
  stage::TextField* tutTextShadow = nullptr;
  stage::Clip* invisBg = nullptr;
};
void dressTutorialPages(stage::Clip& pages, TutorialPagesParts& parts, const TutorialFacts& facts);
// The page whose picture is the castle's upgrade window, and where the strength
// bar's picture clip stands on it, at the scale it is shown.
inline constexpr int kTutorialSliderPage = 7;
Point tutorialSliderAt();
double tutorialSliderScale();

// --- The strength bar ---------------------------------------------------------------
// The picture clip: its child `slider` is the battle's strength bar, centred
// on the clip's position.
struct TutorialSliderParts {
  stage::Clip* slider = nullptr;
};
void dressTutorialSlider(stage::Clip& picture, TutorialSliderParts& parts);
// The bar itself: 100 frames, frame f blue over f per cent of its length from
// the left and red over the rest, with a crest at each end (the blue one a
// swallow-tailed pennant, the red one a plain triangle); the blue part is
// striped as well, so the two read apart without their colours. Centred on
// its position, 170 x 26 at most.
inline constexpr int kStrengthBarFrames = 100;
void dressStrengthBar(stage::Clip& bar);

}  // namespace varnholt::library
