/*
 * Sets up the achievements board, has its list filled and lets the player drag it. The host runs
 * mainClassFunc; the list's first frame then calls updateAchievements, which rebuilds the rows and
 * sets the scroll cues. A press on the handle hooks a step for each frame that turns the pointer's
 * movement into a new list offset. Leaving undoes the hooks before the host drops the screen.
 */
#include "screens/achievements.h"

#include <string>

#include "hub/hub.h"
#include "hub/screen_host.h"
#include "library/numbers.h"
#include "screens/achievements_list.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

// How far up the list may go: its offset in myClip stays within this much
// above the negative of its height, and 0 (the top position).
constexpr double kLowestOffsetAboveHeight = 100;
// A row that reaches less than this past an edge of the window is not
// worth a cue.
constexpr double kCueSlack = 1;

}  // namespace

achievementsClass::achievementsClass(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "achievementsClass";
  library::dressAchievements(*this, *this, [this](stage::Clip& area) {
    area.place<achievementsWindow_28>(achievements, 1, 1, [this] {
      auto list = this->stage().make<achievementsWindow_28>(*this);
      list->clipRect = library::kAchievementsListWindow;
      return list;
    });
  });
  script(1,
         [this] { drag->hook(stage::Event::press, "startingDrag", [this] { startingDrag(); }); });
}

game_mc_1& achievementsClass::hub() const { return host_.hub(); }

void achievementsClass::mainClassFunc() {
  host_.achievementCountShadowText->visible = true;
  host_.achievementCountText->visible = true;
  // Makes the button a direct child of the screen, which removeThis counts on when it takes it
  // off.
  addChild(back->self());
  back->hook(stage::Event::press, "achievementsGotoPlayerScreen",
             [this] { achievementsGotoPlayerScreen(); });
  host_.updateMoneyCounter();
}

void achievementsClass::updateAchievements() {
  updateAchievementChild();
  // Comes after the rebuild, because the cues read the rows and the yPosition that it leaves
  // behind.
  showScrollCues();
  host_.updateMoneyCounter();
}

void achievementsClass::updateAchievementChild() {
  while (achievements->numChildren() > 0) achievements->removeChildAt(0);
  // The rows are held both as children and in this container. Both are emptied before loadIt, or a
  // second update would place the old rows again along with the new.
  achievements->achievementContainer.clear();
  achievements->loadIt();
}

void achievementsClass::updateAchievementCounterText() {
  const game_mc_1& game = hub();
  const std::string count = library::wholeNumber(game.achievementNumberCounter) + "/" +
                            std::to_string(game.achievementArray.size());
  host_.achievementCountShadowText->setText(count);
  host_.achievementCountText->setText(host_.achievementCountShadowText->text());
}

// --- Dragging ------------------------------------------------------------------

double achievementsClass::pointerY() const { return toLocal(stage().pointer()).y; }

// The clip rectangle is in the list's own coordinates and would travel with it, so the offset is
// taken off again. With a window top of 60 and an offset of -40 it starts at 100, which lands on
// 60 once more.
void achievementsClass::moveListTo(double offset) {
  achievements->y = offset;
  const Rect window = library::kAchievementsListWindow;
  achievements->clipRect = Rect{window.x - achievements->x, window.y - offset, window.w, window.h};
  showScrollCues();
}

void achievementsClass::showScrollCues() {
  const Rect window = library::kAchievementsListWindow;
  // The rows run from the first row's top to the last one's foot, the gap
  // after it left out.
  const double first = achievements->y + achievementsWindow_28::kFirstRowY;
  const double last = achievements->y + achievements->yPosition - achievementsWindow_28::kRowGap;
  const bool rows = !achievements->achievementContainer.empty();
  moreAbove->visible = rows && first < window.y - kCueSlack;
  moreBelow->visible = rows && last > window.y + window.h + kCueSlack;
}

void achievementsClass::startingDrag() {
  drag->hook(stage::Event::release, "clearDrag", [this] { clearDrag(); });
  startingDragY = pointerY();
  // The frame step is hooked only for the length of a drag; clearDrag removes it under the same
  // name.
  myClip->hook(stage::Event::enterFrame, "adjustPosition", [this] { adjustPosition(); });
}

void achievementsClass::adjustPosition() {
  const double offset = achievements->y;
  double scale = 1;
  for (const stage::Clip* c = myClip; c; c = c->parent()) scale *= c->scaleY;
  // Bounds come in stage units and offsets in myClip's, so the height is divided by the scales of
  // myClip and all its parents.
  const double height = achievements->bounds().h / scale;
  const double pointer = pointerY();
  const double lowest = kLowestOffsetAboveHeight - height;
  // With a height of 500 the lowest offset is -400. From an offset of -30, a pointer that goes
  // from 200 up to 180 gives -50, within the limits.
  const double candidate = offset - (startingDragY - pointer);
  if (candidate <= 0 && candidate > lowest) {
    moveListTo(candidate);
    // Moved along only on a free step. At a limit the old height stays, so after an overshoot the
    // list stirs again only when the pointer has come back past it.
    startingDragY = pointer;
  } else if (candidate > 0) {
    moveListTo(0);
  } else if (candidate < lowest) {
    moveListTo(lowest);
  }
}

// Runs at the release and also from removeThis, whether or not a drag is on, so leaving in the
// middle of one leaves no frame step behind.
void achievementsClass::clearDrag() {
  if (drag) drag->unhook(stage::Event::release, "clearDrag");
  if (myClip) myClip->unhook(stage::Event::enterFrame, "adjustPosition");
}

// --- Leaving ---------------------------------------------------------------------

void achievementsClass::achievementsGotoPlayerScreen() {
  // The count texts belong to the host and outlast this screen, so they are hidden here and shown
  // by mainClassFunc.
  host_.achievementCountShadowText->visible = false;
  host_.achievementCountText->visible = false;
  removeAchievementListeners();
  // Last, so that nothing here touches the screen after the host has let go of it.
  host_.removeAchievementsClass();
}

void achievementsClass::removeAchievementListeners() {
  // The button leaves the screen first, so hold it to unhook its press.
  const stage::ClipPtr button = back->self();
  removeThis();
  button->unhook(stage::Event::press, "achievementsGotoPlayerScreen");
}

void achievementsClass::removeThis() {
  removeChild(*back);
  clearDrag();
}

}  // namespace varnholt
