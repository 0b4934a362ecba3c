// The tutorial: offered once per run, right after the main menu closes. The
// screen opens with the offer in a confirm-or-cancel window; the player skips
// straight to the player screen, or reads twenty short pages, each turned by
// a tap anywhere, and then goes on to the player screen. It changes no game
// state and saves nothing; of the game state it reads only the sound switch.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/tutorial.h"
#include "stage/clip.h"

namespace varnholt {

class menu_2;
class promptWindow;
class tutorialMain_426;

// The tutorial screen: frame 1 holds the offer, frame 2 the pages. The host
// places it at (-61, 0) and runs `mainClassFunc` once while it adds it.
class tutorialClass : public stage::Clip {
 public:
  tutorialClass(stage::Stage& stage, menu_2& host);

  // Opens the offer: a prompt window on its tutorial frame, at the host's
  // origin, whose answers come back to goingToTutorial or skippingTutorial.
  void mainClassFunc();
  // The offer's answers.
  void goingToTutorial();
  void skippingTutorial();
  // Closes the offer with a click.
  void removePrompt();

  menu_2& host() const { return host_; }

  // The offer's window while it is open; empty otherwise.
  std::vector<std::shared_ptr<promptWindow>> promptArray;
  // The pages, on frame 2.
  tutorialMain_426* pages = nullptr;

 private:
  menu_2& host_;
};

// The twenty pages, one per frame; a tap anywhere turns to the next, and a tap
// on the last leaves for the player screen. Every tap clicks.
class tutorialMain_426 : public stage::Clip, public library::TutorialPagesParts {
 public:
  static constexpr int kPages = library::kTutorialPages;
  // The text of a page, 1 to kPages.
  static std::string_view pageText(int page);

  tutorialMain_426(stage::Stage& stage, menu_2& host);

  void mainFunc();
  void goNext();
  void updateText();

  std::string frameText;  // the text of the page shown
  // The strength bar in the upgrade window's painting, on its page only.
  class tutorialSlider_428* picture = nullptr;

 private:
  menu_2& host_;
};

// The strength bar in the pages' picture of an upgrade window, held at its
// middle, where the battle's bar stands when both sides are equally strong.
class tutorialSlider_428 : public stage::Clip, public library::TutorialSliderParts {
 public:
  static constexpr int kEvenFrame = 50;
  explicit tutorialSlider_428(stage::Stage& stage);
};

}  // namespace varnholt
