/*
 * Plays the whole game with input drawn from one seeded generator and gathers what goes wrong in a
 * Report. A Monkey serves one run: launch() builds the platform parts, the game and a Player on
 * top of them, and must come before other methods use them. From there either step() is repeated,
 * with one random choice at a time, or battle after battle is started and left in a single launch.
 * Both go through frame(), which counts the frame and checks the state.
 */
#include "monkey/monkey.h"

#include <memory>
#include <random>

#include "battlefield/battlefield.h"
#include "hub/battle_clips.h"
#include "hub/game.h"
#include "hub/hub.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "hub/root.h"
#include "hub/save_record.h"
#include "hub/screen_host.h"
#include "player/player.h"
#include "player/quiet_platform.h"
#include "screens/shop.h"
#include "structures/upgrade_window.h"

namespace varnholt::monkey {
namespace {

// The game's resize, the Player and the viewport in drag() all take this size; they must agree for
// taps and drags to land where they are aimed.
constexpr double kWidth = 960;  // a wide phone: the stage shows with bars
constexpr double kHeight = 540;
// A screen may go without a control within reach for this long (the logo,
// a screen sliding in, the end of a battle).
constexpr long kWithoutWayOn = Game::kFramesPerSecond * 12;

// A save with every level open at every difficulty, the shop at random
// levels and some gold.
std::string openRecord(std::mt19937_64& dice) {
  saveRecord record;
  record.money = static_cast<double>(dice() % 20000);
  record.levelInfoArray = freshLevels();
  record.achievementArray = freshAchievements();
  record.achievementCatcher = freshCounters();
  record.shopArray = freshShop();
  for (levelRecord& level : record.levelInfoArray) {
    // One draw serves all three difficulties, so a level has the same medal, value 1 to 3, in
    // each.
    level.normal = level.hard = level.mayhem = static_cast<Medal>(1 + dice() % 3);
  }
  for (counterRecord& counter : record.achievementCatcher) {
    if (counter.type == Counter::hardUnlocked || counter.type == Counter::mayhemUnlocked)
      counter.number = 1;
  }
  for (std::size_t row = 0; row < record.shopArray.size(); ++row) {
    const int level = static_cast<int>(dice() % (kShopMaxLevel + 1));
    record.shopArray[row].level = level;
    // The row number doubles as the ShopItem, and the modifier is worked out from the drawn level
    // so that the two agree.
    record.shopArray[row].modifier = shopModifier(static_cast<ShopItem>(row), level);
  }
  return encode(record);
}

class Monkey {
 public:
  Monkey(std::uint64_t seed) : dice_(seed) { report_.seed = seed; }

  Report runFor(long frames) {
    if (dice_() % 2 == 0) storage_.records[std::string(SaveStore::kKey)] = openRecord(dice_);
    launch();
    while (report_.frames < frames) {
      step();
      if (fatal_) break;
    }
    game_.reset();
    return report_;
  }

  Report battlesInOneLaunch(int count) {
    launch();
    player::Player& p = *player_;
    if (!p.toPlayerScreen(false)) fault("no player screen after the launch");
    int baseClips = -1;
    int baseHooks = -1;
    while (report_.battles < count && !fatal_) {
      if (!p.playerScreen()) {
        fault("not on the player screen between battles");
        break;
      }
      if (dice_() % 4 == 0) p.chooseOnMap(static_cast<int>(dice_() % 3), "normal");
      if (!p.startBattle()) {
        fault("the battle did not start");
        break;
      }
      ++report_.battles;
      const long length = static_cast<long>(dice_() % (Game::kFramesPerSecond * 40));
      // Until the battle ends or a tap of the monkey's leaves it.
      for (long i = 0; i < length && hub().victoryArray4.empty() && hub().units; ++i) {
        frame();
        if (dice_() % 6 == 0) monkeyTap();
        p.act(player::Style::builder);
      }
      leaveBattle();
      if (!p.playerScreen()) {
        fault("the battle did not lead back to the player screen (" +
              std::to_string(hub().popupArray4.size()) + " popups, " +
              std::to_string(hub().victoryArray4.size()) + " end screens, " +
              (hub().units ? "a battle" : "no battle") + ", missed: " +
              (p.misses.empty() ? std::string("nothing") : p.misses.rbegin()->first) + ")");
        break;
      }
      ++report_.playerScreens;
      const int clips = game_->stage().liveClips();
      const int hooks = game_->stage().liveHooks();
      // The first return sets the measure, so what the first battle creates once and keeps is not
      // taken for growth. If it leaves 120 clips, 121 after a later battle is a fault.
      if (baseClips < 0) {
        baseClips = clips;
        baseHooks = hooks;
      } else if (clips != baseClips || hooks != baseHooks) {
        fault("after battle " + std::to_string(report_.battles) + " the player screen holds " +
              std::to_string(clips) + " clips and " + std::to_string(hooks) +
              " handlers, after the first " + std::to_string(baseClips) + " and " +
              std::to_string(baseHooks));
        break;
      }
    }
    game_.reset();
    return report_;
  }

 private:
  // Dereferences game_mc, so the hub must exist; check() and step() ask inHub() first.
  game_mc_1& hub() { return *game_->root().game_mc; }
  bool inHub() { return game_->root().game_mc != nullptr && hub().menuClip != nullptr; }

  void launch() {
    // The old game goes before parts_ is replaced, because it was built on the platform of those
    // parts. storage_ and report_ stay, so saves and counts carry over a restart.
    game_.reset();
    player_.reset();
    parts_ = std::make_unique<player::QuietParts>(storage_, dice_());
    game_ = std::make_unique<Game>(parts_->platform());
    game_->resize(kWidth, kHeight);
    game_->start();
    game_->activated();
    player_ = std::make_unique<player::Player>(*game_, kWidth, kHeight);
    ++report_.launches;
    withoutWayOn_ = 0;
  }

  void fault(const std::string& what) {
    report_.faults.push_back("frame " + std::to_string(report_.frames) + ": " + what);
    fatal_ = report_.faults.size() >= 20;
  }

  // Frames that player_ runs itself, as in leaveBattle(), are neither counted nor checked here.
  void frame() {
    game_->frame();
    ++report_.frames;
    check();
  }

  void check() {
    if (!inHub()) return;
    if (hub().money < 0) fault("gold below zero: " + std::to_string(hub().money));
    if (hub().units && hub().units->lumberTextCounter < 0) {
      fault("lumber below zero: " + std::to_string(hub().units->lumberTextCounter));
    }
    if (report_.frames % 6 != 0) return;
    bool wayOn = false;
    for (stage::Clip* clip : game_->stage().focusOrder()) {
      if (player_->reachable(*clip)) {
        wayOn = true;
        break;
      }
    }
    // The search runs on every sixth frame, so each miss counts for 6. The limit is 12 seconds of
    // frames, a multiple of 6, so the equality below is met exactly, and only once in a stretch
    // without a control. Another step size must still divide the limit.
    withoutWayOn_ = wayOn ? 0 : withoutWayOn_ + 6;
    if (withoutWayOn_ == kWithoutWayOn) fault("a screen with nothing within reach");
  }

  // A tap on something that takes presses, most of the time; else anywhere.
  void monkeyTap() {
    const std::vector<stage::Clip*> pressable = game_->stage().focusOrder();
    if (!pressable.empty() && dice_() % 4 != 0) {
      stage::Clip* clip = pressable[dice_() % pressable.size()];
      if (player_->reachable(*clip)) {
        player_->tapAt(player::Player::middle(*clip));
        return;
      }
    }
    player_->tapAt(anywhere());
  }
  // x runs from -30 to 669 and y from -10 to 489, in stage units. Braces evaluate left to right,
  // so x always takes the first draw, which keeps a seeded run repeatable.
  Point anywhere() {
    return {static_cast<double>(dice_() % 700) - 30, static_cast<double>(dice_() % 500) - 10};
  }
  void drag() {
    const stage::Viewport view = stage::Viewport::fit(kWidth, kHeight);
    Point at = view.toDevice(anywhere());
    game_->pointerDown(at);
    const int moves = static_cast<int>(dice_() % 8);
    for (int i = 0; i < moves; ++i) {
      at = view.toDevice(anywhere());
      game_->pointerMove(at);
      if (dice_() % 2) frame();
    }
    if (dice_() % 5 == 0) {
      game_->pointerCancel();
    } else {
      game_->pointerUp(at);
    }
  }

  // Out of a battle the way a player would: the end screen, or the pause
  // popup's exit.
  void leaveBattle() {
    player::Player& p = *player_;
    for (int tries = 0; tries < 20 && hub().victoryArray4.empty() && hub().units; ++tries) {
      // Each try first closes what may be open over the battle: active prompts, a route choice,
      // the upgrade page. Pause is tapped only when no popup is up, and the popup is then answered
      // in the same try.
      for (const promptRecord& row : hub().promptArray) {
        if (row.status == "active") {
          p.pace();
          p.tap(*row.window->cancel_btn);
        }
      }
      if (!hub().level4RouteArray.empty()) {
        p.pace();
        p.tap(*hub().level4RouteArray.front()->invBg);
      }
      if (hub().popupArray4.empty() && hub().victoryArray4.empty()) {
        // An open upgrade page is closed by a tap beside it.
        if (!hub().sliderArray.empty() && p.slider().currentFrame() != gameslider::kClosed) {
          p.pace();
          p.tapAt({12, 12});
        }
        p.pace();
        p.tap(*hub().testPause);
      }
      if (!hub().popupArray4.empty()) {
        // Only the first try may choose restart, one time in three. That leaves a battle running,
        // so the loop goes on and later tries choose exit.
        p.pace();
        p.tap(tries == 0 && dice_() % 3 == 0 ? *hub().popupArray4.front()->restart
                                             : *hub().popupArray4.front()->exit);
      }
      p.frames(3);
    }
    if (!hub().victoryArray4.empty()) {
      p.pace();
      p.tap(*hub().victoryArray4.front()->exitButton());
    }
    p.frames(60);
    // Waits for the showAchievements hook to be gone, for at most 60 seconds of frames. The caller
    // counts clips and handlers right after, so the screen has to settle first.
    p.until(
        [&] {
          return !hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements");
        },
        Game::kFramesPerSecond * 60);
    p.frames(48);
  }

  void step() {
    // The roll is 0 to 999 and each bound closes a band: 14 to 59 drags, 46 in 1000. A roll of 200
    // to 214 away from the player screen falls to the last branch, where half the rolls in a
    // battle make a builder move; otherwise just a frame passes.
    const unsigned roll = static_cast<unsigned>(dice_() % 1000);
    if (roll < 2) {
      // The program closed and started again, in the middle of anything.
      launch();
    } else if (roll < 4) {
      game_->key(Key::back);
    } else if (roll < 6) {
      game_->deactivated();
    } else if (roll < 10) {
      game_->focusLost();
    } else if (roll < 14) {
      game_->activated();
    } else if (roll < 60) {
      drag();
    } else if (roll < 200) {
      monkeyTap();
    } else if (roll < 215 && inHub() && player_->playerScreen()) {
      // A sensible choice of where to go next.
      const int where = static_cast<int>(dice_() % 4);
      const char* const kDifficulties[] = {"normal", "hard", "mayhem"};
      if (where == 0)
        player_->chooseOnMap(static_cast<int>(dice_() % 10), kDifficulties[dice_() % 3]);
      if (where == 1) player_->shop(static_cast<int>(dice_() % 6));
      if (where >= 2 && player_->startBattle()) ++report_.battles;
    } else if (inHub() && hub().units && dice_() % 2) {
      player_->act(player::Style::builder);
    }
    // Quitting ends the launch: the program is started again.
    if (parts_->device.quits > 0) {
      launch();
      return;
    }
    frame();
  }

  std::mt19937_64 dice_;
  Report report_;
  // Members are destroyed in reverse order, so the player goes before the game, and the game
  // before the parts and storage beneath it.
  player::MemoryStorage storage_;
  std::unique_ptr<player::QuietParts> parts_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<player::Player> player_;
  long withoutWayOn_ = 0;
  bool fatal_ = false;
};

}  // namespace

Report run(std::uint64_t seed, long frames) { return Monkey(seed).runFor(frames); }
Report battles(std::uint64_t seed, int count) { return Monkey(seed).battlesInOneLaunch(count); }

}  // namespace varnholt::monkey
