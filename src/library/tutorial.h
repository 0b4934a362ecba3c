// The look of the tutorial: the writing desk of the castle with the guide
// book on it, closed while the offer is open and opened on its pages; the
// twenty pages, each with a painting of what it tells above its text; and the
// strength bar, blue against red, which the pages show in an upgrade window.
#pragma once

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

// --- The pages ----------------------------------------------------------------------
// Twenty frames, one page each: the sheet, the page's painting, its number and
// the hint to tap. `tutText` and its shadow `tutTextShadow` (one unit right and
// down, lighter) stand across the foot, below the painting, on every page; `invisBg` covers the
// whole screen (1068 x 480 from x -214) on every page, one object throughout.
inline constexpr int kTutorialPages = 20;
inline constexpr Rect kTutorialTextArea{60, 372, 520, 80};
struct TutorialPagesParts {
  stage::TextField* tutText = nullptr;
  stage::TextField* tutTextShadow = nullptr;
  stage::Clip* invisBg = nullptr;
};
void dressTutorialPages(stage::Clip& pages, TutorialPagesParts& parts);
// The paintings stand 1.32 times larger than they are drawn. The page whose
// painting is an upgrade window, and where the strength bar's picture clip
// stands on it: the painting's (160, 60), set out at that scale.
inline constexpr double kTutorialPaintingScale = 1.32;
inline constexpr int kTutorialSliderPage = 7;
inline constexpr Point kTutorialSliderAt{216 + 160 * kTutorialPaintingScale,
                                         46 + 60 * kTutorialPaintingScale};

// --- The strength bar ---------------------------------------------------------------
// The picture clip: its child `slider` is the strength bar, centred on the
// clip's position.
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
