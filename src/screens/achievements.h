// The achievements screen: every achievement won, by its name, and for each
// kind of counter the one goal still open, with the player's progress towards
// it and the gold it pays. Goals not yet opened stay hidden. Above the list the
// host shows how many are won out of all of them, as in 7/112.
//
// The screen only reads the progress tables: it pays nothing and saves
// nothing, but it counts the won achievements anew on every visit. The list is
// longer than the board, so the player drags it up and down.
//
// The host makes a new screen each time it shows its frame "achievements",
// runs mainClassFunc once while it adds it, and takes it away through
// removeAchievementsClass when the player presses `back`.
#pragma once

#include "library/achievements.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt {

class menu_2;
class game_mc_1;
class achievementsWindow_28;

class achievementsClass : public stage::Clip, public library::AchievementsParts {
 public:
  achievementsClass(stage::Stage& stage, menu_2& host);

  menu_2& host() const { return host_; }
  game_mc_1& hub() const;

  // The initialiser: run once while the host adds the screen.
  void mainClassFunc();
  // Builds the list anew and redraws the gold display; the list asks for it
  // on its first frame.
  void updateAchievements();
  void updateAchievementChild();
  // Writes the won count and the table's length into the host's count texts.
  void updateAchievementCounterText();

  // A drag of the list: a press on `drag` starts it, each frame moves the list
  // after the pointer within its bounds, and the release of that press ends it.
  void startingDrag();
  void adjustPosition();
  void clearDrag();

  // A press on `back`, and the tear-down that it runs.
  void achievementsGotoPlayerScreen();
  void removeAchievementListeners();
  void removeThis();

  // The pointer's height, in the screen's coordinates, at the press or at
  // the last step that moved the list.
  double startingDragY = 0;

  // The list, inside myClip.
  achievementsWindow_28* achievements = nullptr;

 private:
  double pointerY() const;
  // Moves the list and keeps its clip rectangle on the board's window.
  void moveListTo(double offset);
  // Shows the fade and chevrons at each edge of the board's window beyond
  // which rows lie, for the list where it stands.
  void showScrollCues();

  menu_2& host_;
};

}  // namespace varnholt
