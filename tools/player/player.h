// A player who plays the game by taps alone, seeing what a player sees: the
// clips drawn and where they stand, the lumber and the prices shown, the
// frames of the buttons, which question is open. A tap lands in the middle of
// what shows of a clip, and only when nothing else would take it there; taps
// come at most two a second of game time.
//
// The tests, the picture book and the campaign all play through this one.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hub/game.h"
#include "hub/progress.h"
#include "library/battle_ui.h"
#include "platform/geometry.h"
#include "stage/stage.h"

namespace varnholt {

class Battlefield;
class game_mc_1;
class gameslider;
class menu_2;
class playerScreenClass;

namespace player {

// How a player spends a battle.
enum class Style {
  idle,          // taps nothing at all
  errandRunner,  // answers the questions and sends the worker to every pickup
  builder,       // also rebuilds ruins and buys upgrades, cheapest first
};

// The eight upgrades of a battle, the castle page's four and the tower page's.
using Upgrade = library::UpgradeKind;
inline constexpr int kUpgradeCount = 8;

// One entry of a build order: the upgrade bought up to a level, 1 to 5.
struct Step {
  Upgrade upgrade = Upgrade::gathering;
  int upTo = 5;
};

// How a battle ended.
struct Result {
  bool ended = false;  // false: the frame cap ran out first
  bool won = false;
  Medal medal = Medal::none;  // as the victory screen shows it
  long frames = 0;            // from the tap that started it to the end screen
  long workerLost = -1;       // the frame of the worker-died notice; -1 none
};

class Player {
 public:
  // Frames between two taps: two taps a second.
  static constexpr int kTapGap = Game::kFramesPerSecond / 2;
  // A battle is given up after twenty minutes.
  static constexpr long kBattleCap = Game::kFramesPerSecond * 60L * 20;

  // The game's drawable is deviceWidth x deviceHeight pixels; taps are
  // aimed in stage units and sent in device pixels.
  Player(Game& game, double deviceWidth, double deviceHeight);

  Game& game() { return game_; }
  game_mc_1& hub();
  menu_2& host();
  Battlefield& units();
  gameslider& slider();
  playerScreenClass* playerScreen();  // null off the player screen

  void frames(long n);
  // Runs frames until `done` holds, at most `cap`; whether it held.
  bool until(const std::function<bool()>& done, long cap);
  // Runs frames until a tap is allowed again.
  void pace();
  bool ready() const;

  static Point middle(const stage::Clip& clip);
  bool reachable(const stage::Clip& clip) const;
  // A tap in the middle of the clip if it would reach it; otherwise nothing,
  // and the miss is counted under what stood in the way. Taps at once: pace()
  // first to keep the rate.
  bool tap(stage::Clip& clip, const char* what = nullptr);
  void tapAt(Point stagePoint);
  // Taps and misses so far; a miss reads "what under clip<parent<...".
  int taps() const { return taps_; }
  std::map<std::string, int> misses;

  // --- Between battles: each runs the frames it needs and paces its taps ------
  // From the launch through the main menu, with the tutorial declined, to the
  // player screen once its award pop-ups are gone; false if a screen did not
  // come.
  bool toPlayerScreen(bool continueSave);
  // The map: the difficulty ("normal", "hard", "mayhem") and the level
  // (0 to 9) chosen, back to the player screen. False if either was closed.
  bool chooseOnMap(int level, const std::string& difficulty);
  // The shop: buys, cheapest first, every level that the gold pays for up to
  // `upTo` on each row, and goes back. Returns the purchases made.
  int shop(int upTo);
  // "Next Battle", and the tap on the route overlay once it shows.
  bool startBattle();
  // Plays the battle that runs now to its end in the given style; `each`
  // runs after every frame (the picture book takes its pictures there).
  Result playBattle(Style style, const std::function<void(long)>& each = nullptr);
  // From the end screen back to the player screen, once the award pop-ups
  // have come and gone.
  bool leaveBattle();

  // --- In a battle -------------------------------------------------------------
  // One decision, at most one tap, and none before the tap gap has passed:
  // answers an open question, closes or buys on an open upgrade page, sends
  // the worker to a pickup, rebuilds the ruin nearest him, opens a page.
  // True if it tapped.
  bool act(Style style);
  // The builder's order of upgrades: the first entry whose upgrade stands
  // below its level is bought next, and the lumber is saved for it; an entry
  // on the tower page waits while no tower of ours stands. Empty: the
  // cheapest that the lumber pays for, whatever it is.
  void setBuildOrder(std::vector<Step> order) { order_ = std::move(order); }
  // The tower sites (1 to 3, in the level's order) the builder rebuilds first,
  // in this order; any other ruin after them, the one nearest the worker first.
  void setSitePlan(std::vector<int> sites) { sites_ = std::move(sites); }

 private:
  bool buyOnPage(gameslider& window);
  bool openPage();
  // The bar of a tower of ours that opens the tower page; null while none stands.
  stage::Clip* towerPage();
  // On the player screen: the award pop-ups of the arrival come and go.
  bool settle();
  // What the builder saw of the upgrades on the pages he opened this battle.
  void look(gameslider& window);
  void newBattle();

  std::vector<Step> order_;
  std::vector<int> sites_;
  const Battlefield* battle_ = nullptr;
  std::array<int, kUpgradeCount> seenLevel_{};
  std::array<double, kUpgradeCount> seenCost_{};

  Game& game_;
  stage::Viewport viewport_;
  long lastTap_ = -1000000;
  int taps_ = 0;
  int turn_ = 0;
};

}  // namespace player
}  // namespace varnholt
