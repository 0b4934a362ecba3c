// The player screen: where each arrival pays the achievements reached, and
// whose buttons lead on.
#include "hub/player_screen.h"

#include "hub/links.h"
#include "hub/main_menu.h"
#include "hub/prompt_window.h"
#include "screens/award_popup.h"
#include "screens/tutorial.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

class PlayerScreen : public testing::FrontEnd {
 protected:
  // A new game, with the tutorial offer declined: the player screen is shown.
  void SetUp() override {
    toPlayerScreen();
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
    arrival = fake.audio.played;
    fake.audio.played.clear();
  }
  // What played from the launch to the first player screen.
  std::vector<testing::RecordingAudio::Played> arrival;
  int clicks() const {
    int n = 0;
    for (const auto& p : fake.audio.played) n += p.sound == Sound::buttonpress;
    return n;
  }
  int menuLoops(const std::vector<testing::RecordingAudio::Played>& played) const {
    int n = 0;
    for (const auto& p : played) n += p.sound == Sound::menuSound && p.looped;
    return n;
  }
  playerScreenClass& screen() { return *host().playerScreenClassArray.at(0); }
  double& counter(Counter c) { return hub().achievementCatcher[static_cast<int>(c)].number; }
};

TEST_F(PlayerScreen, TheGoldShowsAndTheMusicRunsOnce) {
  EXPECT_TRUE(host().moneyText->visible);
  EXPECT_EQ(host().moneyText->text(), "0");
  EXPECT_EQ(host().moneyShadow->text(), "0");
  EXPECT_FALSE(host().achievementCountText->visible);
  // The menu music started once, as the main menu was left, and holds its
  // channel; coming back to the screen does not start it again.
  ASSERT_EQ(menuLoops(arrival), 1);
  EXPECT_NE(hub().menuSounds, 0);
  const Audio::Channel music = hub().menuSounds;
  tap(*screen().shop);
  host().removeShopClass();
  ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  EXPECT_EQ(menuLoops(fake.audio.played), 0);
  EXPECT_EQ(hub().menuSounds, music);
}

TEST_F(PlayerScreen, WebLinksOpenOutsideAndKeepTheScreen) {
  tap(*screen().mobileLink);
  tap(*screen().sponsor_btn);
  EXPECT_EQ(fake.device.urls,
            (std::vector<std::string>{std::string(kGameSiteUrl), std::string(kSponsorSiteUrl)}));
  EXPECT_TRUE(fake.audio.played.empty());
  EXPECT_EQ(host().playerScreenClassArray.size(), 1u);
}

// Leaving the screen clicks once (the map clicks once more as it opens), and
// so does coming back; the music plays on throughout.
TEST_F(PlayerScreen, EachDestinationLeavesWithOneClick) {
  struct Case {
    const char* label;
    stage::Clip* playerScreenClass::*button;
    void (menu_2::*back)();
    int clicksThere;
  };
  for (const Case& c : {Case{"map", &playerScreenClass::map, &menu_2::removeMapClass, 2},
                        Case{"shop", &playerScreenClass::shop, &menu_2::removeShopClass, 1},
                        Case{"achievements", &playerScreenClass::achievements,
                             &menu_2::removeAchievementsClass, 1}}) {
    SCOPED_TRACE(c.label);
    fake.audio.played.clear();
    stage::Clip& button = *(screen().*c.button);
    tap(button);
    EXPECT_EQ(host().currentFrame(), host().frameOf(c.label));
    EXPECT_TRUE(host().playerScreenClassArray.empty());
    EXPECT_EQ(host().playerScreenDestination, c.label);
    ASSERT_FALSE(fake.audio.played.empty());
    EXPECT_EQ(fake.audio.played.front().sound, Sound::buttonpress);
    EXPECT_EQ(clicks(), c.clicksThere);
    EXPECT_EQ(fake.audio.played.size(), static_cast<std::size_t>(c.clicksThere));
    fake.audio.played.clear();
    (host().*c.back)();
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(fake.audio.played.size(), 1u) << "no music started again";
  }
}

// Counter "lumber" at 600 pays 5 + 15 + 25 + 50 gold at the next arrival, and
// the pop-ups follow 24 frames apart in the four rows.
TEST_F(PlayerScreen, AnArrivalPaysWhatTheCountersReached) {
  counter(Counter::lumber) = 600;
  host().gotoAndStop("map");
  host().gotoAndStop("playerscreen");
  EXPECT_EQ(hub().money, 95);
  EXPECT_EQ(host().moneyText->text(), "0") << "the gold shows at the next redraw";
  EXPECT_EQ(hub().achievementArray[4].status, AchievementStatus::open);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(hub().achievementArray[row].status, AchievementStatus::awarded);
  }
  ASSERT_EQ(hub().showArray.size(), 4u);
  EXPECT_EQ(hub().showArray[0]->descriptionText, "Collect 50 Lumber");
  frames(23);
  EXPECT_EQ(hub().showArray[0]->currentFrame(), 1);
  frames(1);
  EXPECT_EQ(hub().showArray[0]->currentFrame(), 2);
  EXPECT_EQ(hub().showArray[0]->y, 0);
  frames(72);
  EXPECT_EQ(hub().showArray[3]->y, 150);
  EXPECT_EQ(hub().showArray[3]->currentFrame(), 2);
  // A second loop right after pays nothing.
  hub().awardAchievements();
  EXPECT_EQ(hub().money, 95);
  frames(100);
  EXPECT_TRUE(hub().showArray.empty());
  EXPECT_FALSE(hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements"));
}

TEST_F(PlayerScreen, ANewGamePaysNothingAndTheTickerStopsAtOnce) {
  EXPECT_EQ(hub().money, 0);
  EXPECT_TRUE(hub().showArray.empty());
  frames(1);
  EXPECT_FALSE(hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements"));
  EXPECT_EQ(hub().showTicker, 0);
}

}  // namespace
}  // namespace varnholt
