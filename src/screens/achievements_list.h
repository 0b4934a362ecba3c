// The list of the achievements screen and its two kinds of row. The list
// makes one row for every achievement won and one for every goal still open,
// in the order of the hub's table (grouped by counter, goals rising), counts
// the won ones, and stacks the rows one under another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "library/achievements.h"
#include "stage/clip.h"

namespace varnholt {

class achievementsClass;

// A row of the list: filled from its fields once, as it is added to the list.
class achievementRow : public stage::Clip {
 public:
  using stage::Clip::Clip;
  virtual void loadIt() = 0;
};

// A goal still open: its name, how far the counter has come, and its gold.
class openAchievement : public achievementRow, public library::OpenAchievementParts {
 public:
  explicit openAchievement(stage::Stage& stage);
  // The name, "current / goal" with the bar at the share reached, and the gold.
  void loadIt() override;

  std::string descriptionText;
  double goalNumber = 0;
  double awardNumber = 0;
  double currentNumber = 0;
};

// An achievement won.
class awardedAchievement : public achievementRow, public library::AwardedAchievementParts {
 public:
  explicit awardedAchievement(stage::Stage& stage);
  void loadIt() override;

  std::string descriptionText;
};

// The list clip `achievements` of the screen's myClip. Its rows are its
// children; it reaches the screen, which stands two parents up, through the
// reference it is made with.
class achievementsWindow_28 : public stage::Clip {
 public:
  achievementsWindow_28(stage::Stage& stage, achievementsClass& screen);

  void loadIt();
  void makeAchievements();
  void placeAchievements();

  // The rows in display order.
  std::vector<std::shared_ptr<achievementRow>> achievementContainer;
  // The rows stack from here down, this far apart.
  static constexpr double kFirstRowY = 50;
  static constexpr double kRowGap = 2;

  // Where the next row goes.
  double xPosition = 0;
  double yPosition = 0;

 private:
  achievementsClass& screen_;
};

}  // namespace varnholt
