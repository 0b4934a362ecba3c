// The scenes that the cost measurements play: the real game on quiet platform
// parts, continuing a save that has every level won at every difficulty and
// the shop bought out, brought by a player's taps to a level and a difficulty
// and, in a battle, played by a builder until the fight is full.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hub/game.h"
#include "player/player.h"
#include "player/quiet_platform.h"

namespace varnholt::bench {

// What stands on the battlefield at one moment.
struct Census {
  int blueAlive = 0;  // knights and archers, not the worker
  int redAlive = 0;
  int dead = 0;    // of both sides since the battle began
  int towers = 0;  // standing, of either side
  int arrowsFlying = 0;
  int clips = 0;  // alive on the stage
  long frame = 0;
};

class Scene {
 public:
  // A launch on a `width` x `height` drawable, taken to the player screen:
  // on quiet parts with this seed, or on the parts given, whose storage then
  // gets the veteran's save first.
  Scene(std::uint64_t seed, double width, double height);
  Scene(Platform platform, double width, double height);

  Game& game() { return game_; }
  player::Player& player() { return player_; }

  // Chooses the level (0 to 9) and difficulty on the map and starts the
  // battle; false if a screen did not come.
  bool startBattle(int level, const std::string& difficulty);
  // Plays the running battle as a builder until the census satisfies `full`
  // or `cap` frames passed; whether it did. Castles are kept standing when
  // `holdCastles` is set, so that the battle does not end first.
  template <class Full>
  bool playUntil(Full full, long cap, bool holdCastles) {
    for (long i = 0; i < cap; ++i) {
      // Counted once a second: the count reads every arrow of the battle.
      if (i % Game::kFramesPerSecond == 0 && full(census())) return true;
      if (!step(holdCastles)) return false;
    }
    return full(census());
  }
  // One frame of the running battle with the builder's decision after it;
  // false once the battle has ended.
  bool step(bool holdCastles);
  Census census();
  bool inBattle();
  // Both castles back to full health.
  void holdCastles();
  // Brings the knights and archers alive down to `blue` and `red`: the
  // youngest of a side beyond its number lose their health, and the battle
  // runs on until they have all fallen by the game's own rules.
  void thinOut(int blue, int red, bool holdCastles);

 private:
  struct Quiet {
    explicit Quiet(std::uint64_t seed) : parts(storage, seed) {}
    player::MemoryStorage storage;
    player::QuietParts parts;
  };
  Scene(std::unique_ptr<Quiet> quiet, double width, double height);
  void launch(double width, double height);

  std::unique_ptr<Quiet> quiet_;
  Game game_;
  player::Player player_;
};

// The save that every scene continues: every level won at every difficulty,
// mayhem unlocked, every shop row bought out.
std::string veteranRecord();

}  // namespace varnholt::bench
