// The tear-down on the real battle: whatever state the battle
// was left in, nothing of it stays alive or hooked once the player screen is
// back, and the whole way out clicks once.
#include "battle_hub.h"
#include "hub/prompt_window.h"
#include "structures/projectiles.h"
#include "troops/body.h"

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

// A trebuchet the worker built, left in the middle of its throw or after it
// with its site still counting down: it is stopped and emptied, nothing of it
// stays hooked, and one whose throw has played leaves through its own
// destroyTreb on the way out.
TEST_F(TearDown, LeavingStopsABuiltTrebuchetWhereverItsThrowStands) {
  struct Moment {
    const char* name;
    bool thrown;
  };
  for (const Moment& m : {Moment{"in the throw", false}, Moment{"after the throw", true}}) {
    SCOPED_TRACE(m.name);
    enterLevel(1);
    startBattle();
    Pickup& site = spawnTrebuchet();
    Trebuchet& trebuchet = *site.trebuchet();
    run([&] { worker().goLumber1(); });
    const auto face = [&]() -> TrebuchetFace* {
      return trebuchet.movement ? trebuchet.movement->face : nullptr;
    };
    const auto there = [&] {
      if (!m.thrown) return trebuchet.battleCounter == 40;
      return face() && face()->currentFrame() == TrebuchetFace::kFrames && face()->spot &&
             face()->spot->currentFrame() == 10;
    };
    for (int waited = 0; !there() && waited < 3000; ++waited) frames(1);
    ASSERT_TRUE(there());
    ASSERT_EQ(site.parent(), &hub()) << "the site is still up";
    auto held = std::static_pointer_cast<Trebuchet>(trebuchet.self());
    stage::ClipPtr heldFace = face()->self();
    stage::ClipPtr spot = m.thrown ? face()->spot->self() : nullptr;
    leave();
    for (const char* handler : {"settingUpTreb", "checkAttack", "battle"}) {
      EXPECT_FALSE(held->persister->isHooked(Event::enterFrame, handler)) << handler;
    }
    auto& stopped = static_cast<TrebuchetFace&>(*heldFace);
    EXPECT_FALSE(stopped.persister->isHooked(Event::enterFrame, "stopIt"));
    EXPECT_FALSE(stopped.isPlaying());
    EXPECT_EQ(held->movement->numChildren(), 0) << "its body emptied";
    if (m.thrown) {
      EXPECT_EQ(spot->currentFrame(), 80) << "its site sent to its last frame";
      EXPECT_EQ(held->battleCounter, 0) << "destroyTreb ran";
    } else {
      EXPECT_EQ(held->battleCounter, 40);
    }
    spot.reset();
    heldFace.reset();
    held.reset();
    expectNothingLeft();
  }
}

// A knight struck down in the last running tick, its record still walking,
// is cleaned like a live one: its search and fight are unhooked and its body
// emptied by its own clean-up, and its death never runs.
TEST_F(TearDown, LeavingAKnightAtZeroHealthBeforeItsDeathRan) {
  enterLevel(0);
  startBattle();
  frames(600);  // the castles have sent knights out
  ASSERT_FALSE(units().redUnits.empty());
  std::shared_ptr<Unit> knight = units().redUnits.back().name;
  ASSERT_NE(units().redUnits.back().status, "dead");
  stage::ClipPtr body = knight->movement->self();
  ASSERT_GT(body->numChildren(), 0);
  const int walking = body->currentFrame();
  run([&] {
    knight->health = 0;
    hub().menuPopup4();
  });
  tap(*popup().exit);
  EXPECT_EQ(knight->numChildren(), 0) << "its route clip was emptied";
  EXPECT_EQ(body->numChildren(), 0) << "its body was emptied by its clean-up";
  for (const char* handler : {"checkAttack", "battle"}) {
    EXPECT_FALSE(body->isHooked(Event::enterFrame, handler)) << handler;
  }
  EXPECT_EQ(body->currentFrame(), walking) << "no death picture: the body never fell";
  EXPECT_EQ(lifetime(Counter::knightKills), 0) << "no kill counted";
  body.reset();
  knight.reset();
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
    EXPECT_EQ(game.stage().liveClips(), screenClips) << "clips of the battle still alive";
    EXPECT_EQ(game.stage().liveHooks(), screenHooks) << "handlers of the battle still hooked";
  }
}

}  // namespace
}  // namespace varnholt
