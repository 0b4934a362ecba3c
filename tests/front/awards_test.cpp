// Pop-ups announce each paid achievement once, in order, whatever happens to
// the queue's index in between.
#include "hub/main_menu.h"
#include "hub/prompt_window.h"
#include "screens/award_popup.h"
#include "screens/tutorial.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

class Awards : public testing::FrontEnd {
 protected:
  void SetUp() override { toPlayerScreen(); }
  double& counter(Counter c) { return hub().achievementCatcher[static_cast<int>(c)].number; }

  // Runs frames and counts each pop-up's starts (its moves from frame 1 to 2).
  std::vector<std::string> shownDuring(int n) {
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<showAwardedAchievement>> seen;
    for (int i = 0; i < n; ++i) {
      std::vector<int> before;
      for (const auto& popup : hub().showArray) before.push_back(popup->currentFrame());
      const auto queue = hub().showArray;
      frames(1);
      for (std::size_t k = 0; k < queue.size(); ++k) {
        if (queue[k]->currentFrame() == 2 && before[k] != 2)
          shown.push_back(queue[k]->descriptionText);
      }
    }
    return shown;
  }
};

TEST_F(Awards, AnIndexSetBackShowsNothingTwiceAndLosesNothing) {
  counter(Counter::lumber) = 160;    // two goals
  counter(Counter::towerKills) = 1;  // one more
  hub().awardAchievements();
  ASSERT_EQ(hub().showArray.size(), 3u);
  std::vector<std::string> shown = shownDuring(30);
  ASSERT_EQ(shown, std::vector<std::string>{"Collect 50 Lumber"});
  // What a battle's tear-down does to the queue while pop-ups still play.
  hub().currentAchievementDisplay = 0;
  const std::vector<std::string> later = shownDuring(200);
  shown.insert(shown.end(), later.begin(), later.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"Collect 50 Lumber", "Collect 150 Lumber",
                                             "Destroy a Tower"}));
  EXPECT_TRUE(hub().showArray.empty());
}

TEST_F(Awards, PopupsPlayOnWhileABattleIsPaused) {
  counter(Counter::upgrades) = 35;  // five goals, the last paying nothing
  const double before = hub().money;
  hub().gameStatus = GameStatus::paused;
  hub().awardAchievements();
  EXPECT_EQ(hub().money, before + 25 + 175 + 250 + 375 + 0);
  const std::vector<std::string> shown = shownDuring(24 * 5 + 100);
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown.back(), "Purchase all items");
  EXPECT_TRUE(hub().showArray.empty());
}

}  // namespace
}  // namespace varnholt
