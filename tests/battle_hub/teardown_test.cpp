// The tear-down on the real battle: whatever state the battle
// was left in, nothing of it stays alive or hooked once the player screen is
// back, and the whole way out clicks once.
#include "battle_hub.h"
#include "hub/prompt_window.h"
#include "structures/projectiles.h"

namespace varnholt {
namespace {

using stage::Event;
using testing::BattleHub;

class TearDown : public BattleHub {
 protected:
  // Leaves through the pause popup's exit; the player screen is back.
  void leave() {
    if (hub().popupArray4.empty()) game.focusLost();
    ASSERT_EQ(hub().popupArray4.size(), 1u);
    tap(*popup().exit);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
  // The player screen's award ticker unhooks itself on its first frame.
  void expectNothingLeft() {
    frames(2);
    EXPECT_EQ(game.stage().liveClips(), screenClips) << "clips of the battle still alive";
    EXPECT_EQ(game.stage().liveHooks(), screenHooks) << "handlers of the battle still hooked";
    EXPECT_TRUE(hub().promptArray.empty());
    EXPECT_TRUE(hub().sliderArray.empty());
    EXPECT_TRUE(hub().lumberCountTextArray.empty());
    EXPECT_TRUE(hub().level4RouteArray.empty());
    EXPECT_TRUE(hub().popupArray4.empty());
    EXPECT_TRUE(hub().victoryArray4.empty());
    EXPECT_TRUE(hub().level4Catcher.empty());
    EXPECT_EQ(hub().currentAchievementDisplay, 0);
  }
};

TEST_F(TearDown, LeavingWithTheCastlePageOpenClosesItFirst) {
  enterLevel(0);
  startBattle();
  frames(5);
  run([&] { slider().openCastlePage(); });
  ASSERT_EQ(slider().currentFrame(), gameslider::kCastlePage);
  const std::shared_ptr<gameslider> window = hub().sliderArray[0].name;
  leave();
  EXPECT_EQ(window->currentFrame(), gameslider::kClosed) << "closed through closeIt";
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_EQ(window->numChildren(), 0);
  const double counter = window->sliderCounter;
  frames(60);
  EXPECT_EQ(window->sliderCounter, counter) << "its strength bar never ticks again";
}

TEST_F(TearDown, LeavingWithTheTowerPageOpenClosesItFirst) {
  enterLevel(1);
  startBattle();
  run([&] { slider().openTowerPage(); });
  ASSERT_EQ(slider().currentFrame(), gameslider::kTowerPage);
  std::shared_ptr<gameslider> window = hub().sliderArray[0].name;
  leave();
  EXPECT_EQ(window->currentFrame(), gameslider::kClosed);
  window.reset();
  expectNothingLeft();
}

TEST_F(TearDown, LeavingWhileAPromptWaitsForLumber) {
  enterLevel(1);
  startBattle();
  spawnTrebuchet();
  run([&] { openBattlePrompt(hub(), "goTrebuchet1"); });
  std::shared_ptr<promptWindow> window = hub().promptArray.back().window;
  ASSERT_TRUE(window->confirm_btn->isHooked(Event::enterFrame, "waitingOnTreb1Cost"));
  takeSounds();
  leave();
  // The live worker's clean-up closed it through cancelThis, with its own
  // click; the tear-down clicked once more.
  EXPECT_EQ(count(Sound::buttonpress, takeSounds()), 2);
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_EQ(window->numChildren(), 0) << "emptied";
  EXPECT_EQ(window->confirm_btn, nullptr);
  window.reset();
  expectNothingLeft();
}

TEST_F(TearDown, APromptLeftOpenAfterTheWorkerDiedIsUnhookedWithoutAClick) {
  enterLevel(1);
  startBattle();
  run([&] { worker().health = 0; });
  frames(1);
  ASSERT_EQ(units().blueUnits[0].status, "dead");
  // A rebuild prompt opened after the death stays open: no worker closes it.
  std::size_t site = 0;
  for (std::size_t i = 2; i < units().structureStatus.size(); ++i) site = i;
  ASSERT_GE(site, 2u);
  run([&] { openBattlePrompt(hub(), "buildBlueTower1", 999, static_cast<double>(site)); });
  std::shared_ptr<promptWindow> window = hub().promptArray.back().window;
  ASSERT_TRUE(window->confirm_btn->isHooked(Event::enterFrame, "waitingOnCost"));
  window.reset();
  takeSounds();
  leave();
  EXPECT_EQ(count(Sound::buttonpress, takeSounds()), 1) << "the tear-down's click alone";
  frames(60);  // the worker-died notice plays out and leaves by itself
  expectNothingLeft();
}

TEST_F(TearDown, LeavingWhileTheWorkerDiedNoticePlays) {
  enterLevel(0);
  startBattle();
  run([&] { worker().health = 0; });
  frames(1);
  ASSERT_FALSE(hub().promptArray.empty());
  stage::ClipPtr notice = hub().promptArray.back().name;
  ASSERT_EQ(hub().promptArray.back().type, "worker death");
  leave();
  EXPECT_EQ(notice->parent(), &hub()) << "it outlives the tear-down";
  EXPECT_EQ(notice->numChildren(), 0) << "emptied";
  frames(60);
  EXPECT_EQ(notice->parent(), nullptr) << "and takes itself off at its frame 55";
  notice.reset();
  expectNothingLeft();
}

// A death picture still playing leaves at its last frame; one that has
// already played out is off the controller and stays so.
TEST_F(TearDown, ADeathPictureStillPlayingIsSentToItsLastFrame) {
  enterLevel(0);
  startBattle();
  const auto fall = [&] {
    run([&] {
      units().deathType = "red";
      units().death();
    });
    return units().deathArray.back();
  };
  stage::ClipPtr done = fall();
  frames(kDeathPictureFrames + 5);
  ASSERT_EQ(done->parent(), nullptr) << "played out before the exit";
  stage::ClipPtr playing = fall();
  frames(5);
  ASSERT_LT(playing->currentFrame(), kDeathPictureFrames);
  ASSERT_EQ(playing->parent(), &units());
  leave();
  EXPECT_EQ(playing->currentFrame(), kDeathPictureFrames);
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_EQ(playing->parent(), nullptr);
  EXPECT_EQ(playing->numChildren(), 0);
  EXPECT_EQ(done->currentFrame(), kDeathPictureFrames);
  EXPECT_EQ(done->parent(), nullptr);
  playing.reset();
  done.reset();
  expectNothingLeft();
}

TEST_F(TearDown, LeavingWithABuiltTrebuchetStopsIt) {
  enterLevel(1);
  startBattle();
  Pickup& site = spawnTrebuchet();
  run([&] { site.trebuchet()->gotoAndStop(Trebuchet::kRepaired); });
  frames(3);
  leave();
  expectNothingLeft();
}

TEST_F(TearDown, LeavingAKnightAtZeroHealthBeforeItsDeathRan) {
  enterLevel(0);
  startBattle();
  frames(600);  // the castles have sent knights out
  ASSERT_FALSE(units().redUnits.empty());
  unitRecord knight = units().redUnits.back();
  ASSERT_NE(knight.status, "dead");
  // Struck down in the last running tick, then paused before its death ran.
  run([&] {
    knight.name->health = 0;
    hub().menuPopup4();
  });
  tap(*popup().exit);
  EXPECT_EQ(knight.name->numChildren(), 0) << "its route clip was emptied";
  EXPECT_EQ(knight.name->health, 0) << "cleaned, not killed";
  knight = {};
  frames(2);
  expectNothingLeft();
}

TEST_F(TearDown, ALongBattleLeavesNothingBehindOnEveryLevel) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    enterLevel(level);
    startBattle();
    setLumber(100);
    frames(1500);  // knights and archers fight, fall, and shoot
    if (hub().gameStatus == GameStatus::running) {
      leave();
    } else if (!hub().victoryArray4.empty()) {
      tap(*hub().victoryArray4[0]->exitButton());
    }
    frames(60);
    EXPECT_EQ(game.stage().liveHooks(), screenHooks);
  }
}

}  // namespace
}  // namespace varnholt
