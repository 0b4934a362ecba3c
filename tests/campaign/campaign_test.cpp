// A new game played through all ten levels on normal by taps alone, with the
// program closed and started again between battles: every launch continues
// the save, spends the gold in the shop, picks the first level without a
// medal on the map and plays it. What the save carries from one launch to the
// next is all that the next one knows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "hub/game.h"
#include "hub/hub.h"
#include "hub/root.h"
#include "hub/save_record.h"
#include "player/player.h"
#include "structures/upgrade_window.h"
#include "support/fakes.h"

namespace varnholt {
namespace {

using testing::FakePlatform;

struct Launch {
  explicit Launch(FakePlatform& parts) : game(parts.platform()) {
    game.resize(640, 480);
    game.start();
  }
  Game game;
  player::Player player{game, 640, 480};
};

int firstWithoutMedal(const std::vector<levelRecord>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].normal == Medal::none) return static_cast<int>(i);
  }
  return -1;
}

double shopLevels(const std::vector<shopRecord>& rows) {
  double sum = 0;
  for (const shopRecord& row : rows) sum += row.level;
  return sum;
}

TEST(Campaign, ANewGameIsWonThroughAllTenLevelsAcrossRestarts) {
  FakePlatform parts;
  constexpr int kBattles = 3 * kLevelCount;
  int battles = 0;
  int bought = 0;
  double lastMoney = 0;
  for (; battles < kBattles; ++battles) {
    SCOPED_TRACE(::testing::Message() << "battle " << battles + 1);
    const std::optional<saveRecord> before =
        battles == 0 ? std::nullopt
                     : decode(parts.storage.records.at(std::string(SaveStore::kKey)));
    if (battles > 0) {
      ASSERT_TRUE(before) << "a battle leaves a save";
    }
    if (before && firstWithoutMedal(before->levelInfoArray) < 0) break;

    auto launch = std::make_unique<Launch>(parts);
    player::Player& player = launch->player;
    ASSERT_TRUE(player.toPlayerScreen(battles > 0));
    game_mc_1& hub = *launch->game.root().game_mc;
    if (before) {
      // The launch knows what the last one saved; the gold of achievements
      // paid on the player screen is saved with the next battle, and paid
      // again on this arrival, so the gold is what the last launch held.
      EXPECT_EQ(hub.money, lastMoney);
      EXPECT_EQ(hub.shopArray, before->shopArray);
      EXPECT_EQ(hub.levelInfoArray, before->levelInfoArray);
    }
    bought += player.shop(kShopMaxLevel);
    EXPECT_GE(hub.money, 0);
    const int level = firstWithoutMedal(hub.levelInfoArray);
    ASSERT_TRUE(player.chooseOnMap(level, "normal")) << "level " << level + 1;
    ASSERT_TRUE(player.startBattle());
    const double money = hub.money;
    const player::Result result = player.playBattle(player::Style::builder);
    ASSERT_TRUE(result.ended) << "level " << level + 1 << " ran out of time";
    ASSERT_TRUE(player.leaveBattle());
    EXPECT_EQ(player.misses.size(), 0u) << player.misses.begin()->first;
    const std::optional<saveRecord> after =
        decode(parts.storage.records.at(std::string(SaveStore::kKey)));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->levelInfoArray.at(static_cast<std::size_t>(level)).normal != Medal::none,
              result.won);
    if (result.won) {
      EXPECT_GT(hub.money, money) << "a victory pays";
    }
    EXPECT_EQ(parts.device.quits, 0);
    lastMoney = hub.money;
  }
  const saveRecord last = *decode(parts.storage.records.at(std::string(SaveStore::kKey)));
  EXPECT_EQ(firstWithoutMedal(last.levelInfoArray), -1) << "in " << battles << " battles";
  EXPECT_GT(bought, 0) << "the gold bought something in the shop";
  EXPECT_EQ(shopLevels(last.shopArray), bought) << "and the save kept every purchase";
}

// A build order buys each upgrade up to its level and nothing past the end
// of the order; an upgrade of the tower page waits while no tower of ours
// stands, and level 1 has none, so the order goes on without it.
TEST(Campaign, TheBuilderKeepsToHisBuildOrder) {
  FakePlatform parts;
  Launch launch(parts);
  player::Player& player = launch.player;
  using player::Upgrade;
  player.setBuildOrder(
      {{Upgrade::unitProduction, 1}, {Upgrade::knightSpeed, 3}, {Upgrade::gathering, 2}});
  ASSERT_TRUE(player.toPlayerScreen(false));
  ASSERT_TRUE(player.startBattle());
  const player::Result result = player.playBattle(player::Style::builder);
  ASSERT_TRUE(result.ended);
  std::map<std::string, double> levels;
  for (const upgradeRecord& row : player.slider().upgradeArray) levels[row.name] = row.level;
  const std::map<std::string, double> expected{
      {"archerDamage", 0}, {"archerSpeed", 0}, {"gathering", 2},  {"knightDamage", 0},
      {"knightSpeed", 0},  {"towerHealth", 0}, {"unitHealth", 0}, {"unitProduction", 1}};
  EXPECT_EQ(levels, expected) << "after " << result.frames << " frames";
}

}  // namespace
}  // namespace varnholt
