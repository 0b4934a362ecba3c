/*
 * Plays the game from the launch to the end screen by sending pointer taps and running frames,
 * choosing each move from the clips and records the game holds at that moment. Between battles the
 * calls build on each other: toPlayerScreen(), then chooseOnMap() or shop() as wanted, then
 * startBattle(), playBattle() and leaveBattle(), which ends on the player screen again. Those
 * calls run frames themselves and pace() before they tap, whereas act() runs none and simply
 * declines until a tap is due. In a battle, playBattle() alternates one frame with one act(), and
 * what look() reads off an open upgrade page steers which page openPage() opens later.
 */
#include "player/player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "hub/root.h"
#include "hub/screen_host.h"
#include "library/map.h"
#include "screens/map.h"
#include "screens/shop.h"
#include "screens/tutorial.h"
#include "structures/cost_display.h"
#include "structures/structure.h"
#include "structures/tower.h"
#include "structures/upgrade_window.h"
#include "troops/body.h"
#include "troops/worker.h"

namespace varnholt::player {

using stage::Clip;

namespace {

// Counted in frames, so ten seconds of game time however fast the frames are run.
constexpr long kScreenWait = Game::kFramesPerSecond * 10;

}  // namespace

Player::Player(Game& game, double deviceWidth, double deviceHeight)
    : game_(game), viewport_(stage::Viewport::fit(deviceWidth, deviceHeight)) {}

// hub(), host(), units() and slider() dereference unchecked, so they need the hub, its menu, a
// battlefield and a slider to exist; slider() throws on an empty array.
game_mc_1& Player::hub() { return *game_.root().game_mc; }
menu_2& Player::host() { return *hub().menuClip; }
Battlefield& Player::units() { return *hub().units; }
gameslider& Player::slider() { return *hub().sliderArray.at(0).name; }
// Unlike host(), this checks the hub and its menu first, so it can be polled from the launch on,
// before either exists.
playerScreenClass* Player::playerScreen() {
  if (!game_.root().game_mc || !hub().menuClip) return nullptr;
  auto& screens = host().playerScreenClassArray;
  return screens.empty() ? nullptr : screens.front().get();
}

void Player::frames(long n) {
  for (long i = 0; i < n; ++i) game_.frame();
}

// The condition is tested before each frame and once more after the last: if it holds already no
// frame runs, and a cap of 0 is a plain test.
bool Player::until(const std::function<bool()>& done, long cap) {
  for (long i = 0; i < cap; ++i) {
    if (done()) return true;
    game_.frame();
  }
  return done();
}

// lastTap_ starts far below zero, so the very first tap needs no wait.
bool Player::ready() const { return game_.stage().frameCount() - lastTap_ >= kTapGap; }

void Player::pace() {
  while (!ready()) game_.frame();
}

// In stage units, which both pressTarget() and tapAt() take: a clip at x 10 and 40 wide gives 30.
Point Player::middle(const Clip& clip) {
  const Rect area = clip.bounds();
  return {area.x + area.w / 2, area.y + area.h / 2};
}

// The press must land on this very clip; one that would go to its parent, its child or something
// drawn over it does not count.
bool Player::reachable(const Clip& clip) const {
  return game_.stage().pressTarget(middle(clip)) == &clip;
}

// A miss sends nothing and leaves lastTap_ alone, so the caller may try another clip in the same
// frame. The key in misses names the clip that would have taken the press and its parents outward,
// or "nothing".
bool Player::tap(Clip& clip, const char* what) {
  if (!reachable(clip)) {
    const Clip* target = game_.stage().pressTarget(middle(clip));
    std::string by = target ? target->name : "nothing";
    for (const Clip* p = target ? target->parent() : nullptr; p; p = p->parent())
      by += "<" + p->name;
    ++misses[std::string(what ? what : clip.name.c_str()) + " under " + by];
    return false;
  }
  tapAt(middle(clip));
  return true;
}

// Aims without asking what lies there, and counts as a tap for the pacing wherever it lands. Down
// and up go out with no frame between them.
void Player::tapAt(Point stagePoint) {
  const Point device = viewport_.toDevice(stagePoint);
  lastTap_ = game_.stage().frameCount();
  ++taps_;
  game_.pointerDown(device);
  game_.pointerUp(device);
}

// --- Between battles --------------------------------------------------------------

bool Player::toPlayerScreen(bool continueSave) {
  // Null until the wanted button itself would take a press, so waiting on this also waits for
  // whatever covers it to go.
  const auto menu = [&]() -> mainMenuIntroClip* {
    if (!game_.root().game_mc || !hub().menuClip) return nullptr;
    auto& menus = host().mainMenuClassArray;
    if (menus.empty() || !menus.front()->introClip) return nullptr;
    mainMenuIntroClip* intro = menus.front()->introClip;
    Clip& button = continueSave ? static_cast<Clip&>(*intro->continuegame)
                                : static_cast<Clip&>(*intro->newgame);
    return reachable(button) ? intro : nullptr;
  };
  // The logo, then the menu's buttons drop in.
  if (!until([&] { return menu() != nullptr; }, kScreenWait * 2)) return false;
  frames(14);
  pace();
  // Looked up again because frames have run since the wait ended, and the button may be gone or
  // covered by now.
  mainMenuIntroClip* intro = menu();
  if (!intro) return false;
  tap(continueSave ? static_cast<Clip&>(*intro->continuegame)
                   : static_cast<Clip&>(*intro->newgame));
  // A new game over a save asks first; the tutorial is offered to a new game.
  for (long i = 0; i < kScreenWait; ++i) {
    // Each pass looks for the player screen first, then deals with at most one question. A
    // question still open after its tap is simply met again on the next pass, once pace() allows
    // it.
    if (playerScreen()) return settle();
    auto& menus = host().mainMenuClassArray;
    if (!menus.empty() && !menus.front()->promptArray.empty()) {
      frames(2);
      pace();
      tap(*menus.front()->promptArray.front()->confirm_btn);
    } else if (!host().tutorialClassArray.empty() &&
               !host().tutorialClassArray.front()->promptArray.empty()) {
      frames(2);
      pace();
      tap(*host().tutorialClassArray.front()->promptArray.front()->cancel_btn);
    }
    game_.frame();
  }
  return playerScreen() && settle();
}

// The wait for the pop-ups is capped at sixty seconds and its outcome is ignored; only the
// presence of the player screen afterwards decides the result.
bool Player::settle() {
  until(
      [&] { return !hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements"); },
      Game::kFramesPerSecond * 60);
  frames(48);
  return playerScreen() != nullptr;
}

bool Player::chooseOnMap(int level, const std::string& difficulty) {
  if (!playerScreen()) return false;
  pace();
  tap(*playerScreen()->map);
  if (!until([&] { return !host().mapClassArray.empty(); }, kScreenWait)) return false;
  frames(24);
  mapClass& map = *host().mapClassArray.front();
  // The menu is opened only for a change of difficulty. An unknown name falls through to the
  // normal button and then fails the comparison at the end.
  if (hub().currentDifficulty != difficulty) {
    pace();
    tap(*map.difficultyButton);
    frames(12);
    if (host().mapChildArray.empty()) return false;
    auto& menu = static_cast<library::difficultymenu&>(*host().mapChildArray.front());
    Clip* choice = difficulty == "hard"     ? menu.buttons->hard
                   : difficulty == "mayhem" ? menu.buttons->mayhem
                                            : menu.buttons->normal;
    pace();
    tap(*choice);
    frames(12);
    if (!host().mapChildArray.empty()) {
      // Locked: the menu stays; a tap beside it closes it.
      pace();
      tap(*menu.invisBG);
      frames(12);
      return false;
    }
  }
  // A negative level turns into a huge unsigned value here, so the one bounds check below refuses
  // it as well.
  const auto site = static_cast<std::size_t>(level);
  if (site >= map.mapLevelIconArray.size()) return false;
  pace();
  tap(*map.mapLevelIconArray[site].name);
  frames(12);
  // Noted before leaving the map, but not acted on yet: selectlevel is tapped either way, so a
  // refused site still leads back to the player screen before false is returned.
  const bool chosen = static_cast<int>(hub().currentLevel) == level;
  pace();
  tap(*map.selectlevel);
  return until([&] { return playerScreen() != nullptr; }, kScreenWait) && chosen &&
         hub().currentDifficulty == difficulty;
}

int Player::shop(int upTo) {
  if (!playerScreen()) return 0;
  pace();
  tap(*playerScreen()->shop);
  if (!until([&] { return !host().shopClassArray.empty(); }, kScreenWait)) return 0;
  frames(24);
  shopClass& shop = *host().shopClassArray.front();
  int bought = 0;
  for (;;) {
    // An item's frame shows its level; the price tag what the next one costs.
    shopGathering_336* cheapest = nullptr;
    for (shopGathering_336* item : shop.shopButtonsArray) {
      // Frame less one is the level owned. With upTo 2, an item on frame 2 (level 1) may be bought
      // and one on frame 3 (level 2) is left. On equal prices the earlier item stays.
      if (item->currentFrame() - 1 < upTo && item->currentFrame() <= kShopMaxLevel &&
          item->looksAffordable() && (!cheapest || item->cost < cheapest->cost)) {
        cheapest = item;
      }
    }
    if (!cheapest) break;
    pace();
    const int before = cheapest->currentFrame();
    if (!tap(*cheapest, "shop item")) break;
    frames(2);
    // An unchanged frame means the purchase did not go through; without this the loop would pick
    // the same item forever.
    if (cheapest->currentFrame() == before) break;
    ++bought;
  }
  pace();
  tap(*shop.back);
  until([&] { return playerScreen() != nullptr; }, kScreenWait);
  return bought;
}

// The wait is for the route overlay, and the result is whether the tap on it could be sent.
bool Player::startBattle() {
  if (!playerScreen()) return false;
  pace();
  tap(*playerScreen()->testRestart);
  if (!until([&] { return !hub().level4RouteArray.empty(); }, kScreenWait)) return false;
  frames(1);
  pace();
  return tap(*hub().level4RouteArray.front()->invBg, "route overlay");
}

// Must be called with the battle already running, since the frame count starts here. When the cap
// runs out, ended stays false and only frames and workerLost carry news.
Result Player::playBattle(Style style, const std::function<void(long)>& each) {
  Result result;
  const long start = game_.stage().frameCount();
  while (game_.stage().frameCount() - start < kBattleCap) {
    if (!hub().victoryArray4.empty()) break;
    game_.frame();
    if (each) each(game_.stage().frameCount() - start);
    // Only the first notice counts: once workerLost is set, the rows are no longer searched.
    if (result.workerLost < 0) {
      for (const promptRecord& row : hub().promptArray) {
        if (row.type == "worker death") result.workerLost = game_.stage().frameCount() - start;
      }
    }
    // Tested again after the frame, so that act() is not called once the end screen is up.
    if (!hub().victoryArray4.empty()) break;
    act(style);
  }
  result.frames = game_.stage().frameCount() - start;
  if (hub().victoryArray4.empty()) return result;
  result.ended = true;
  frames(36);  // the end screen settles
  // victory() gives null when the end screen is not a won one, and won and medal then keep their
  // defaults.
  if (victoryScreen* won = hub().victoryArray4.front()->victory()) {
    result.won = true;
    // The frame of the medals clip is used directly as the Medal value; anything outside 1 to 3
    // becomes none.
    const int medal = won->medals->currentFrame();
    result.medal = medal >= 1 && medal <= 3 ? static_cast<Medal>(medal) : Medal::none;
  }
  return result;
}

bool Player::leaveBattle() {
  if (hub().victoryArray4.empty()) return false;
  pace();
  if (!tap(*hub().victoryArray4.front()->exitButton(), "end screen exit")) return false;
  until(
      [&] { return !hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements"); },
      Game::kFramesPerSecond * 60);
  frames(48);
  return playerScreen() != nullptr;
}

// --- In a battle ------------------------------------------------------------------

bool Player::act(Style style) {
  // The checks run in order of priority and the first that applies ends the turn: open page,
  // question, ruin, pickup, new page. Lower ones rely on the higher ones having found nothing.
  if (style == Style::idle || !ready()) return false;
  if (!hub().popupArray4.empty() || !hub().victoryArray4.empty()) return false;
  if (hub().sliderArray.empty() || !hub().units) return false;
  // A different battlefield pointer marks a new battle, and the levels and prices remembered from
  // the last one must not steer this one.
  if (hub().units != battle_) newBattle();
  gameslider& window = slider();
  if (window.currentFrame() != gameslider::kClosed) {
    // Any other style, or a builder with nothing to buy here, goes on to close the page, since an
    // open page would otherwise end every later turn at this point.
    if (style == Style::builder && buyOnPage(window)) return true;
    // Closed by a tap beside the page.
    tapAt({12, 12});
    return true;
  }
  for (const promptRecord& row : hub().promptArray) {
    if (row.status != "active") continue;
    auto* prompt = static_cast<promptWindow*>(row.name.get());
    // The confirm button shows frame 1 when the lumber pays; a question that
    // cannot be answered so is put away.
    if (prompt->confirm_btn->currentFrame() == 1 && reachable(*prompt->confirm_btn)) {
      return tap(*prompt->confirm_btn);
    }
    // Reached only when confirm is payable but covered, so this call sends no tap; it records the
    // miss, and the question is then cancelled.
    if (prompt->confirm_btn->currentFrame() == 1) tap(*prompt->confirm_btn, "confirm");
    return tap(*prompt->cancel_btn, "cancel");
  }
  const bool workerAlive = units().blueUnits.at(0).status != "dead";
  const bool workerIdle = workerAlive && units().worker->busy == 0;
  const double lumber = units().lumberTextCounter;
  // The builder rebuilds the ruin nearest the worker that nobody builds on as
  // soon as the lumber pays for it, and saves the lumber for it until then: a
  // red tower there would shoot him. A lumber pile is free and always worth
  // the walk; a trebuchet's repair costs lumber and waits for the ruin.
  const structureRecord* nearest = nullptr;
  if (style == Style::builder && workerAlive) {
    // Worker and ruins are both converted to root coordinates, as their own clips' coordinates
    // could not be compared.
    const Point worker = units().worker->movement->toRoot({35, 52});
    double nearestDistance = 1e9;
    // Towers start at index 2; index 1 is the castle, whose bar openPage() uses.
    for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
      const structureRecord& site = units().structureStatus[i];
      auto* tower = static_cast<Tower*>(site.name.get());
      if (site.status != "contested" || !tower->idleRuin()) continue;
      const Point at = tower->toRoot({78, 96});
      double distance = std::hypot(at.x - worker.x, at.y - worker.y);
      // A site the plan names comes before any other, in the plan's order.
      const auto planned = std::find(sites_.begin(), sites_.end(), static_cast<int>(i) - 1);
      // Site numbers are the index less one. With the plan {3, 1}, site 3 gets -1000000 and site 1
      // gets -999999, both below any real distance, which is never negative.
      if (planned != sites_.end()) distance = -1e6 + static_cast<double>(planned - sites_.begin());
      if (distance < nearestDistance) {
        nearest = &site;
        nearestDistance = distance;
      }
    }
  }
  // This does not ask whether the worker is idle. If the bar is covered the turn ends without a
  // tap, even if a pickup waits.
  if (nearest && lumber >= static_cast<Tower*>(nearest->name.get())->towerCost) {
    return tap(*nearest->bars->listener, "ruin");
  }
  if (workerIdle) {
    for (const pickupRecord& pickup : units().lumberArray) {
      if (pickup.status != "up" || !pickup.name->listener) continue;
      // Matches by prefix: rfind from position 0 can only find the word at the very start.
      const bool trebuchet = pickup.type.rfind("trebuchet", 0) == 0;
      if (trebuchet && nearest) continue;
      if (tap(*pickup.name->listener, pickup.type.c_str())) return true;
    }
  }
  // A ruin the lumber does not yet cover stops the builder here, so upgrades cannot eat the
  // savings.
  if (style != Style::builder || nearest) return false;
  return openPage();
}

namespace {

// Relies on the castle page's four upgrades having the values 0 to 3; the table in itemOf() must
// keep the same order.
bool onCastlePage(Upgrade upgrade) { return static_cast<int>(upgrade) < 4; }

Clip* itemOf(gameslider& window, Upgrade upgrade) {
  Clip* const items[kUpgradeCount] = {
      window.gathering,   window.unitProduction, window.towerHealth,  window.unitHealth,
      window.knightSpeed, window.archerSpeed,    window.knightDamage, window.archerDamage};
  return items[static_cast<int>(upgrade)];
}

}  // namespace

// Zero levels make every entry of a build order look unbought until its page has been opened, and
// zero prices let openPage() go and look for 3 lumber.
void Player::newBattle() {
  battle_ = hub().units;
  seenLevel_.fill(0);
  seenCost_.fill(0);
}

// Refreshes only the upgrades on the page that is open; the others keep what was last seen. A
// purchase shows up at the next look, not at once.
void Player::look(gameslider& window) {
  const bool castle = window.currentFrame() == gameslider::kCastlePage;
  for (int u = 0; u < kUpgradeCount; ++u) {
    const auto upgrade = static_cast<Upgrade>(u);
    if (onCastlePage(upgrade) != castle) continue;
    Clip* item = itemOf(window, upgrade);
    if (!item) continue;
    // An item shows frame L + 1 at level L, and its price below.
    seenLevel_[static_cast<std::size_t>(u)] = item->currentFrame() - 1;
    seenCost_[static_cast<std::size_t>(u)] = static_cast<CostDisplay*>(item)->cost;
  }
}

// With several blue towers the last in the array is used.
Clip* Player::towerPage() {
  Clip* page = nullptr;
  for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
    if (units().structureStatus[i].status == "blue")
      page = units().structureStatus[i].bars->listener;
  }
  return page;
}

bool Player::openPage() {
  const double lumber = units().lumberTextCounter;
  Clip* castlePage = units().structureStatus.at(1).bars->listener;
  Clip* towerPage = this->towerPage();
  if (order_.empty()) {
    if (lumber < 3) return false;
    // The castle's page and, once a tower of ours stands, its page in turn.
    Clip* page = castlePage;
    // turn_ goes up even when no tower stands. The first call opens the castle's page, the second
    // the tower's, and so on.
    if (++turn_ % 2 == 0 && towerPage) page = towerPage;
    return tap(*page, "page");
  }
  for (const Step& step : order_) {
    const auto u = static_cast<std::size_t>(step.upgrade);
    // The cap keeps an entry that asks for more than the highest level from blocking those after
    // it forever.
    if (seenLevel_[u] >= std::min(step.upTo, gameslider::kMaxLevel)) continue;
    Clip* page = onCastlePage(step.upgrade) ? castlePage : towerPage;
    if (!page) continue;  // no tower of ours to open it from
    // Stops at the first open entry instead of trying the next: with a seen price of 12 and 8
    // lumber nothing is opened, and the lumber is saved.
    if (lumber < std::max(3.0, seenCost_[u])) return false;
    return tap(*page, "page");
  }
  return false;
}

bool Player::buyOnPage(gameslider& window) {
  // Comes first because the build order below is judged by seenLevel_, which may be out of date
  // until this page is read.
  look(window);
  const double lumber = units().lumberTextCounter;
  const bool castle = window.currentFrame() == gameslider::kCastlePage;
  Clip* best = nullptr;
  if (order_.empty()) {
    double bestCost = 1e9;
    for (int u = 0; u < kUpgradeCount; ++u) {
      const auto upgrade = static_cast<Upgrade>(u);
      Clip* item = onCastlePage(upgrade) == castle ? itemOf(window, upgrade) : nullptr;
      if (!item) continue;
      auto* display = static_cast<CostDisplay*>(item);
      if (item->currentFrame() <= gameslider::kMaxLevel && display->cost <= lumber &&
          display->cost < bestCost) {
        best = item;
        bestCost = display->cost;
      }
    }
  } else {
    // The first entry still to buy, as openPage() finds it: bought here if
    // it is on this page and paid for, else the page is closed.
    for (const Step& step : order_) {
      const auto u = static_cast<std::size_t>(step.upgrade);
      if (seenLevel_[u] >= std::min(step.upTo, gameslider::kMaxLevel)) continue;
      // Has to skip the same entries as openPage(); otherwise a page opened for a later entry
      // would be closed again with nothing bought.
      if (!onCastlePage(step.upgrade) && !towerPage()) continue;
      Clip* item = onCastlePage(step.upgrade) == castle ? itemOf(window, step.upgrade) : nullptr;
      if (item && static_cast<CostDisplay*>(item)->cost <= lumber) best = item;
      // Leaves the loop whether or not the entry can be bought, so a cheaper later one cannot jump
      // the queue.
      break;
    }
  }
  return best && tap(*best, "upgrade");
}

}  // namespace varnholt::player
