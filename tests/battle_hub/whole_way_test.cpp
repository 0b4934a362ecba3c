// The whole way through a battle by taps only: from the player screen into
// level 1, the overlay, a pause with the sound switched off and on again, a
// resume, a restart, and the exit; afterwards nothing of the battle is alive.
#include "battle_hub.h"

namespace varnholt {
namespace {

using testing::BattleHub;

TEST_F(BattleHub, TheWholeWayByTapsLeavesNothingOfTheBattleAlive) {
  const int writes = fake.storage.writes;

  tap(*host().playerScreenClassArray.at(0)->testRestart);  // "Next Battle"
  ASSERT_EQ(hub().currentFrame(), game_mc_1::levelFrame(0));
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  frames(10);

  tap(*hub().level4RouteArray.at(0)->invBg);
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
  EXPECT_EQ(countLoops(Sound::battleSound), 1);
  frames(300);  // the first knights march
  EXPECT_EQ(units().compAITicker, 300);

  tap(*hub().testPause);
  ASSERT_EQ(hub().popupArray4.size(), 1u);
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  frames(10);
  EXPECT_EQ(units().compAITicker, 300);

  takeSounds();
  tap(*popup().soundOff);
  EXPECT_EQ(hub().gameSound, 0);
  EXPECT_TRUE(takeSounds().empty());
  tap(*popup().soundOn);
  EXPECT_EQ(hub().gameSound, 1);
  EXPECT_EQ(countLoops(Sound::battleSound), 1);
  takeSounds();

  tap(*popup().resumeGame);
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
  EXPECT_TRUE(hub().popupArray4.empty());
  frames(100);
  EXPECT_EQ(units().compAITicker, 400);

  tap(*hub().testPause);
  tap(*popup().restart);
  ASSERT_EQ(hub().currentFrame(), game_mc_1::levelFrame(0));
  EXPECT_EQ(units().compAITicker, 0) << "a new battle";
  EXPECT_EQ(hub().level4RouteArray.size(), 1u);
  tap(*hub().level4RouteArray.at(0)->invBg);
  frames(200);

  tap(*hub().testPause);
  tap(*popup().exit);
  EXPECT_EQ(hub().currentFrame(), 1);
  ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  EXPECT_EQ(fake.storage.writes, writes) << "leaving through the popup saves nothing";
  frames(2);
  EXPECT_EQ(game.stage().liveClips(), screenClips);
  EXPECT_EQ(game.stage().liveHooks(), screenHooks);

  // And again, the same way: the next battle starts from nothing.
  tap(*host().playerScreenClassArray.at(0)->testRestart);
  EXPECT_EQ(hub().level4Catcher, freshCounters());
  EXPECT_EQ(units().blueUnits.size(), 1u);
  EXPECT_EQ(hub().promptArray.size(), 0u);
  tap(*hub().level4RouteArray.at(0)->invBg);
  frames(50);
  tap(*hub().testPause);
  tap(*popup().exit);
  frames(2);
  EXPECT_EQ(game.stage().liveClips(), screenClips);
  EXPECT_EQ(game.stage().liveHooks(), screenHooks);
}

}  // namespace
}  // namespace varnholt
