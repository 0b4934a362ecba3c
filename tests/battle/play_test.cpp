// Whole battles, played by taps alone from the player screen to their end:
// a player who only watches, and one who spends every log on upgrades and
// sends the worker to every pickup. Each battle ends, its end screen leads
// back to the player screen, and nothing of the battle is left alive.
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle_hub/battle_hub.h"
#include "hub/prompt_window.h"
#include "hub/save_record.h"
#include "player/player.h"
#include "structures/structure.h"

namespace varnholt {
namespace {

using testing::BattleHub;

constexpr int kFrameCap = 24 * 60 * 20;  // twenty minutes of battle

class Play : public BattleHub {
 protected:
  enum class Player { watcher, builder };

  // Plays the level to its end and returns "victory", "defeat" or "" when the
  // cap ran out first.
  std::string playLevel(int level, Player who) {
    enterLevel(level);
    frames(1);
    startBattle();
    for (int frame = 0; frame < kFrameCap; ++frame) {
      if (!hub().victoryArray4.empty()) return hub().endBattle;
      frames(1);
      if (who == Player::builder) act();
    }
    return "";
  }

  // The player of the campaign and the picture book, tapping at most twice a
  // second.
  player::Player player{game, 640, 480};
  void act() { player.act(player::Style::builder); }

  // From the end screen back to the player screen, with nothing of the
  // battle left.
  void leave() {
    ASSERT_EQ(hub().victoryArray4.size(), 1u);
    tap(*hub().victoryArray4.at(0)->exitButton());
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
    // The player screen pays what the battle's counts reached; its pop-ups
    // come and go first.
    for (int i = 0;
         i < 24 * 60 && hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements");
         ++i) {
      frames(1);
    }
    frames(48);
    EXPECT_EQ(game.stage().liveHooks(), screenHooks);
    EXPECT_EQ(game.stage().liveClips(), screenClips);
  }
};

// The builder taps twice a second at most and wins about four battles in
// five on each level; like a player, he tries a lost level again.
TEST_F(Play, EveryLevelEndsInVictoryForABuilderAndInDefeatForAWatcher) {
  constexpr int kTries = 3;
  for (int level = 0; level < levels::kLevelCount; ++level) {
    SCOPED_TRACE(level + 1);
    const std::string lost = playLevel(level, Player::watcher);
    const double watched = units().compAITicker;
    EXPECT_EQ(lost, "defeat");
    leave();
    const double money = hub().money;
    std::string won;
    for (int attempt = 1; attempt <= kTries && won != "victory"; ++attempt) {
      won = playLevel(level, Player::builder);
      std::printf("level %d: watcher %s after %.0f frames, builder %s after %.0f frames\n",
                  level + 1, lost.c_str(), watched, won.c_str(), units().compAITicker);
      if (won != "victory") leave();
    }
    ASSERT_EQ(won, "victory") << "in " << kTries << " tries";
    EXPECT_GT(hub().money, money) << "a victory pays";
    EXPECT_NE(hub().levelInfoArray.at(static_cast<std::size_t>(level)).normal, Medal::none);
    EXPECT_EQ(decode(fake.storage.records.at("varnholt1"))->money, hub().money) << "and is saved";
    EXPECT_EQ(hub().currentLevel, std::min(level + 1, 9));
    for (const auto& [what, n] : player.misses) {
      ADD_FAILURE() << n << " taps on " << what << " missed";
    }
    player.misses.clear();
    leave();
  }
}

}  // namespace
}  // namespace varnholt

namespace varnholt {
namespace {

TEST_F(Play, ThePauseButtonOpensThePopupOverAnOpenUpgradePage) {
  enterLevel(0);
  startBattle();
  frames(24);
  tap(*units().structureStatus.at(1).bars->listener);
  ASSERT_EQ(slider().currentFrame(), gameslider::kCastlePage);
  pause();
  ASSERT_EQ(hub().popupArray4.size(), 1u);
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), hub().popupArray4.at(0).get());
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  EXPECT_EQ(slider().currentFrame(), gameslider::kCastlePage) << "the page stays open behind it";
  tap(*popup().resumeGame);
  EXPECT_EQ(slider().currentFrame(), gameslider::kCastlePage);
  tapAt({320, 20});
  EXPECT_EQ(slider().currentFrame(), gameslider::kClosed)
      << "a tap beside the page still closes it";
}

}  // namespace
}  // namespace varnholt

namespace varnholt {
namespace {

// Left or restarted at any moment of a battle that a builder plays, the
// battle leaves nothing alive or hooked: the moments fall on the overlay,
// in the first exchanges, with towers going up, and late in the fight.
TEST_F(Play, LeavingOrRestartingAtAnyMomentLeavesNothingOfTheBattle) {
  const int moments[] = {0, 37, 499, 1201, 2203};
  for (int level = 0; level < levels::kLevelCount; ++level) {
    for (int moment : moments) {
      SCOPED_TRACE(::testing::Message() << "level " << level + 1 << " at " << moment);
      enterLevel(level);
      if (moment > 0) startBattle();
      for (int frame = 0; frame < moment && hub().victoryArray4.empty(); ++frame) {
        frames(1);
        act();
      }
      if (hub().victoryArray4.empty()) {
        // An open question covers the whole screen: it is answered first.
        for (const promptRecord& row : hub().promptArray) {
          if (row.status == "active") tap(*row.window->cancel_btn);
        }
        if (hub().popupArray4.empty()) {
          if (hub().level4RouteArray.empty()) {
            pause();
          } else {
            startBattle();
            pause();
          }
        }
        // Every other moment restarts first and leaves the fresh battle.
        if (moment % 2 == 1) {
          tap(*popup().restart);
          frames(3);
          startBattle();
          pause();
        }
        tap(*popup().exit);
      } else {
        tap(*hub().victoryArray4.at(0)->exitButton());
      }
      // The dead worker's notice and the award pop-ups finish on their own.
      frames(60);
      for (int i = 0; i < 24 * 60 &&
                      hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements");
           ++i) {
        frames(1);
      }
      frames(48);
      ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
      EXPECT_EQ(game.stage().liveClips(), screenClips);
      EXPECT_EQ(game.stage().liveHooks(), screenHooks);
    }
  }
}

}  // namespace
}  // namespace varnholt

namespace varnholt {
namespace {

TEST_F(Play, APauseTapOnTheRouteOverlayDoesNothingAndOnlyItsTapAreaStarts) {
  enterLevel(0);
  ASSERT_EQ(hub().level4RouteArray.size(), 1u);
  pause();
  EXPECT_EQ(hub().level4RouteArray.size(), 1u) << "the pause button started the battle";
  EXPECT_TRUE(hub().popupArray4.empty());
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  startBattle();
  EXPECT_TRUE(hub().level4RouteArray.empty());
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
}

}  // namespace
}  // namespace varnholt
