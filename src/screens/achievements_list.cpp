/*
 * Turns the hub's achievement table into a column of row clips. On its first frame the list asks
 * the screen for an update, and the screen calls back into loadIt, which makes the rows and then
 * stacks them. A row is given its values as plain fields and writes them into its texts when it is
 * added, so its height is measured with the content in place.
 */
#include "screens/achievements_list.h"

#include <algorithm>

#include "hub/hub.h"
#include "library/numbers.h"
#include "library/percent_bar.h"
#include "screens/achievements.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

// The rows stand at one x in the list, stacked from kFirstRowY down.
constexpr double kRowX = 43;

// A clip's height in its parent's coordinates.
double heightInParent(const stage::Clip& clip) {
  // Starts at the parent, so the clip's own scale stays in the result: 60 high on the stage under
  // scales of 2 and 1.5 gives 20.
  double scale = 1;
  for (const stage::Clip* c = clip.parent(); c; c = c->parent()) scale *= c->scaleY;
  return clip.bounds().h / scale;
}

}  // namespace

// --- Rows --------------------------------------------------------------------

openAchievement::openAchievement(stage::Stage& stage) : achievementRow(stage) {
  name = "openAchievement";
  library::dressOpenAchievement(*this, *this);
}

void openAchievement::loadIt() {
  description->setText(descriptionText);
  shadowDescription->setText(descriptionText);
  const std::string count =
      library::plainNumber(currentNumber) + " / " + library::plainNumber(goalNumber);
  goal->setText(count);
  shadowGoal->setText(count);
  award->setText(library::plainNumber(awardNumber));
  shadowAward->setText(library::plainNumber(awardNumber));
  library::showPercent(*progress, currentNumber, goalNumber);
}

awardedAchievement::awardedAchievement(stage::Stage& stage) : achievementRow(stage) {
  name = "awardedAchievement";
  library::dressAwardedAchievement(*this, *this);
}

void awardedAchievement::loadIt() {
  description->setText(descriptionText);
  shadowDescription->setText(descriptionText);
}

// --- The list ------------------------------------------------------------------

achievementsWindow_28::achievementsWindow_28(stage::Stage& stage, achievementsClass& screen)
    : Clip(stage), screen_(screen) {
  name = "achievements";
  // The list builds itself once it stands in the host: on its first frame.
  script(1, [this] {
    achievementContainer.clear();
    yPosition = 0;
    xPosition = 0;
    screen_.updateAchievements();
  });
}

void achievementsWindow_28::loadIt() {
  makeAchievements();
  placeAchievements();
}

void achievementsWindow_28::makeAchievements() {
  game_mc_1& hub = screen_.hub();
  // Counted from zero on every build, or a rebuilt list would add the same achievements again.
  hub.achievementNumberCounter = 0;
  for (const achievementRecord& record : hub.achievementArray) {
    switch (record.status) {
      case AchievementStatus::open: {
        // The last counter of the row's kind counts, 0 when there is none.
        double current = 0;
        for (const counterRecord& counter : hub.achievementCatcher) {
          if (counter.type == record.type) current = counter.number;
        }
        auto row = stage().make<openAchievement>();
        row->descriptionText = record.name;
        row->goalNumber = record.number;
        row->awardNumber = record.award;
        row->currentNumber = current;
        achievementContainer.push_back(row);
        break;
      }
      case AchievementStatus::awarded: {
        hub.achievementNumberCounter += 1;
        auto row = stage().make<awardedAchievement>();
        row->descriptionText = record.name;
        achievementContainer.push_back(row);
        break;
      }
      // No row and no count, yet the record still adds to the total shown, which is the table's
      // length.
      case AchievementStatus::closed:
        break;
    }
  }
  // Only after the loop is the won count complete.
  screen_.updateAchievementCounterText();
}

void achievementsWindow_28::placeAchievements() {
  yPosition = kFirstRowY;
  xPosition = kRowX;
  for (const auto& row : achievementContainer) {
    row->x = xPosition;
    row->y = yPosition;
    // The hook captures a plain reference, not the shared pointer, so the row does not hold itself
    // alive. The container keeps the row for as long as the hook exists.
    achievementRow& filling = *row;
    row->hook(stage::Event::added, "loadIt", [&filling] { filling.loadIt(); });
    addChild(row);
    // The event has fired inside addChild; unhooked, it cannot fill the row a second time.
    row->unhook(stage::Event::added, "loadIt");
    // Measured after addChild, as the scale is read from the row's parents. Rows 40 and 30 high
    // stand at 50 and 92 and leave yPosition at 124, one gap past the last row's foot;
    // showScrollCues takes that gap off.
    yPosition += heightInParent(*row) + kRowGap;
  }
}

}  // namespace varnholt
