// From launch to the hub: the intro plays its 140 frames whatever the player
// does, then the hub's front end takes over; the device handlers act at once.
#include <gtest/gtest.h>

#include "hub/game.h"
#include "hub/root.h"
#include "support/fakes.h"

namespace varnholt {
namespace {

class StartUp : public ::testing::Test {
 protected:
  testing::FakePlatform fake;
  Game game{fake.platform()};

  void SetUp() override {
    game.resize(640, 480);
    game.start();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game.frame();
  }
};

TEST_F(StartUp, TheIntroPlaysItsFramesThenHandsOverToTheHub) {
  Root& root = game.root();
  ASSERT_NE(root.intro, nullptr);
  EXPECT_EQ(root.intro->currentFrame(), 1);
  EXPECT_EQ(fake.device.frameRate, 24);
  // A tap anywhere does not shorten the intro.
  game.pointerDown({320, 240});
  game.pointerUp({320, 240});
  frames(138);
  ASSERT_NE(root.intro, nullptr);
  EXPECT_EQ(root.intro->currentFrame(), 139);
  EXPECT_EQ(root.game_mc, nullptr);
  frames(1);
  EXPECT_EQ(root.intro, nullptr);
  EXPECT_EQ(root.currentFrame(), 2);
  ASSERT_NE(root.game_mc, nullptr);
  const game_mc_1& hub = *root.game_mc;
  EXPECT_EQ(hub.currentFrame(), 1);
  EXPECT_FALSE(hub.isPlaying());
  EXPECT_NE(hub.testSaving1, nullptr);
  EXPECT_NE(hub.mainPersister, nullptr);
  EXPECT_EQ(hub.gameStatus, GameStatus::running);
  EXPECT_EQ(hub.gameType, GameType::none);
  EXPECT_EQ(hub.currentLevelMedal, 150);
  // The root and the hub stand still from now on.
  frames(48);
  EXPECT_EQ(root.currentFrame(), 2);
  EXPECT_EQ(root.game_mc, &hub);
  EXPECT_EQ(hub.currentFrame(), 1);
}

TEST_F(StartUp, DeviceHandlersActOnEveryScreen) {
  game.activated();
  EXPECT_EQ(fake.device.awake, 1);
  game.key(Key::other);
  EXPECT_EQ(fake.device.quits, 0);
  game.key(Key::back);
  EXPECT_EQ(fake.device.quits, 1);
  frames(200);  // now on the hub
  game.key(Key::back);
  game.deactivated();
  EXPECT_EQ(fake.device.quits, 3);
  // Quitting never writes the save record.
  EXPECT_TRUE(fake.storage.records.empty());
}

}  // namespace
}  // namespace varnholt
