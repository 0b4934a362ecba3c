// Whole battles, played by taps alone from the player screen to their end:
// a player who only watches, and one who spends every log on upgrades and
// sends the worker to every pickup. Each battle ends, its end screen leads
// back to the player screen, and nothing of the battle is left alive.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "battle_hub/battle_hub.h"
#include "hub/prompt_window.h"
#include "hub/save_record.h"
#include "structures/cost_display.h"
#include "structures/structure.h"
#include "structures/tower.h"
#include "troops/body.h"

namespace varnholt {
namespace {

using testing::BattleHub;

constexpr int kFrameCap = 24 * 60 * 20;  // twenty minutes of battle

class Play : public BattleHub {
 protected:
  enum class Player { watcher, builder };

  // Plays the level to its end and returns "victory", "defeat" or "" when the
  // cap ran out first.
  std::string playLevel(int level, Player player) {
    enterLevel(level);
    frames(1);
    startBattle();
    for (int frame = 0; frame < kFrameCap; ++frame) {
      if (!hub().victoryArray4.empty()) return hub().endBattle;
      frames(1);
      if (player == Player::builder && frame % 12 == 0) act();
    }
    return "";
  }

  // What a player who builds does, a tap at a time: answers an open prompt,
  // taps a pickup, or buys the cheapest upgrade that the lumber pays for.
  void act() {
    if (!hub().popupArray4.empty() || !hub().victoryArray4.empty()) return;
    gameslider& window = slider();
    if (window.currentFrame() != gameslider::kClosed) {
      buyCheapest(window);
      // Closed by a tap beside the page.
      if (window.currentFrame() != gameslider::kClosed) tapAt({12, 12});
      return;
    }
    for (const promptRecord& row : hub().promptArray) {
      if (row.status != "active") continue;
      auto* prompt = static_cast<promptWindow*>(row.name.get());
      if (prompt->confirm_btn->currentFrame() == 1) {
        tapIfReachable(*prompt->confirm_btn, "confirm");
      } else {
        tapIfReachable(*prompt->cancel_btn, "cancel");
      }
      return;
    }
    if (units().blueUnits.at(0).status != "dead" && units().worker->busy == 0) {
      for (const pickupRecord& pickup : units().lumberArray) {
        if (pickup.status != "up" || !pickup.name->listener) continue;
        tapIfReachable(*pickup.name->listener, pickup.type.c_str());
        return;
      }
    }
    // A ruin that nobody builds on is rebuilt for the player as soon as the
    // lumber pays for it.
    // The ruin nearest the worker that nobody builds on is rebuilt for the
    // player as soon as the lumber pays for it, and until then the lumber is
    // saved for it: a red tower there would shoot him.
    const bool workerAlive = units().blueUnits.at(0).status != "dead";
    const Point worker = workerAlive ? units().worker->movement->toRoot({35, 52}) : Point{};
    const structureRecord* nearest = nullptr;
    double nearestDistance = 1e9;
    for (std::size_t i = 2; i < units().structureStatus.size() && workerAlive; ++i) {
      const structureRecord& site = units().structureStatus[i];
      auto* tower = static_cast<Tower*>(site.name.get());
      if (site.status != "contested" || !tower->idleRuin()) continue;
      const Point at = tower->toRoot({78, 96});
      const double distance = std::hypot(at.x - worker.x, at.y - worker.y);
      if (distance < nearestDistance) {
        nearest = &site;
        nearestDistance = distance;
      }
    }
    if (nearest) {
      if (units().lumberTextCounter >= static_cast<Tower*>(nearest->name.get())->towerCost) {
        tapIfReachable(*nearest->bars->listener, "ruin");
      }
      return;
    }
    if (units().lumberTextCounter < 3) return;
    // The castle page and, once a tower of ours stands, its page in turn.
    stage::Clip* page = units().structureStatus.at(1).bars->listener;
    if (++turn % 2 == 0) {
      for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
        if (units().structureStatus[i].status == "blue")
          page = units().structureStatus[i].bars->listener;
      }
    }
    tapIfReachable(*page, "page");
  }

  void buyCheapest(gameslider& window) {
    stage::Clip* best = nullptr;
    double bestCost = 1e9;
    const bool castle = window.currentFrame() == gameslider::kCastlePage;
    for (stage::Clip* item :
         castle ? std::vector<stage::Clip*>{window.gathering, window.unitProduction,
                                            window.towerHealth, window.unitHealth}
                : std::vector<stage::Clip*>{window.knightSpeed, window.archerSpeed,
                                            window.knightDamage, window.archerDamage}) {
      auto* display = static_cast<CostDisplay*>(item);
      if (item->currentFrame() < 6 && display->cost <= units().lumberTextCounter &&
          display->cost < bestCost) {
        best = item;
        bestCost = display->cost;
      }
    }
    if (best) tapIfReachable(*best, "upgrade");
  }

  // A player taps only what he can reach.
  bool reachable(stage::Clip& clip) { return game.stage().pressTarget(middle(clip)) == &clip; }
  void tapIfReachable(stage::Clip& clip, const char* what) {
    if (reachable(clip)) {
      tap(clip);
    } else {
      stage::Clip* target = game.stage().pressTarget(middle(clip));
      std::string by = target ? target->name : "nothing";
      for (stage::Clip* p = target ? target->parent() : nullptr; p; p = p->parent())
        by += "<" + p->name;
      ++misses[std::string(what) + " under " + by];
    }
  }
  std::map<std::string, int> misses;
  int turn = 0;

  static Point middle(const stage::Clip& clip) {
    const Rect area = clip.bounds();
    return {area.x + area.w / 2, area.y + area.h / 2};
  }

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

TEST_F(Play, EveryLevelEndsInVictoryForABuilderAndInDefeatForAWatcher) {
  for (int level = 0; level < levels::kLevelCount; ++level) {
    SCOPED_TRACE(level + 1);
    const std::string lost = playLevel(level, Player::watcher);
    const double watched = units().compAITicker;
    EXPECT_EQ(lost, "defeat");
    leave();
    const double money = hub().money;
    const std::string won = playLevel(level, Player::builder);
    std::printf("level %d: watcher %s after %.0f frames, builder %s after %.0f frames\n", level + 1,
                lost.c_str(), watched, won.c_str(), units().compAITicker);
    EXPECT_EQ(won, "victory");
    EXPECT_GT(hub().money, money) << "a victory pays";
    EXPECT_NE(hub().levelInfoArray.at(static_cast<std::size_t>(level)).normal, Medal::none);
    EXPECT_EQ(decode(fake.storage.records.at("varnholt1"))->money, hub().money) << "and is saved";
    EXPECT_EQ(hub().currentLevel, std::min(level + 1, 9));
    for (const auto& [what, n] : misses) ADD_FAILURE() << n << " taps on " << what << " missed";
    misses.clear();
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
        if (frame % 12 == 0) act();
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
