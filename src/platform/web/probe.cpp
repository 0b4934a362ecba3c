/*
 * Answers a browser test's questions about the running game as JSON text, reading the live stage
 * and pressing nothing itself. Each question gets a fresh Probe, whose answer method hands it to
 * the part that picks the clip a player would touch. Tap answers then share one path: the clip's
 * middle is checked against the stage's own press target, and the point is turned from stage units
 * into device pixels. Nothing carries over from one question to the next but a counter of upgrade
 * turns.
 */
#include "platform/web/probe.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/game.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "hub/root.h"
#include "hub/screen_host.h"
#include "screens/achievements.h"
#include "screens/achievements_list.h"
#include "screens/tutorial.h"
#include "structures/cost_display.h"
#include "structures/structure.h"
#include "structures/tower.h"
#include "structures/upgrade_window.h"
#include "troops/body.h"
#include "troops/worker.h"

namespace varnholt::web {
namespace {

using stage::Clip;

// Two decimals always, so money of 7 goes out as 7.00 and a test can read it as a JSON number.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Adds the quotes and escapes nothing, so the text must hold no quote or backslash of its own.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Lives for one question. The viewport is fitted in the constructor to the size that came with the
// question, so a resized page needs no update here.
class Probe {
 public:
  Probe(Game& game, double width, double height)
      : game_(game),
        viewport_(stage::Viewport::fit(width, height)),
        width_(width),
        height_(height) {}

  std::string answer(std::string_view question) {
    if (question == "state") return state();
    if (question == "battle") return battle();
    if (question == "listHandle") return listHandle();
    // substr clamps its length, so a question shorter than four characters simply fails to match.
    // "tap newgame" passes on "newgame".
    if (question.substr(0, 4) == "tap ") return tap(question.substr(4));
    return none("unknown question");
  }

 private:
  // Null until the root has its game clip; screen() reports that time as "intro", and the other
  // methods test for it before they go on.
  game_mc_1* hub() { return game_.root().game_mc; }
  menu_2* host() { return hub() ? hub()->menuClip : nullptr; }

  // Works in stage units: a clip at 100, 40 that is 60 wide and 20 high gives 130, 50.
  static Point middle(const Clip& clip) {
    const Rect area = clip.bounds();
    return {area.x + area.w / 2, area.y + area.h / 2};
  }
  // The press target must be this very clip. One that is covered at its middle by another counts
  // as out of reach, though it may be visible elsewhere.
  bool reachable(const Clip& clip) { return game_.stage().pressTarget(middle(clip)) == &clip; }

  std::string at(Point stagePoint) {
    const Point device = viewport_.toDevice(stagePoint);
    return "{\"x\":" + number(device.x) + ",\"y\":" + number(device.y) + "}";
  }
  static std::string none(std::string_view why) { return "{\"none\":" + quoted(why) + "}"; }
  // The null test comes first because callers pass clip pointers as they find them. The two
  // reasons tell a test whether the button is absent or just blocked.
  std::string tapOn(Clip* clip) {
    if (clip == nullptr) return none("not on the screen");
    if (!reachable(*clip)) return none("out of reach: " + clip->name);
    return at(middle(*clip));
  }

  // The order decides the answer. The end screen, the pause and the route overlay are asked for
  // before units, since a battle beneath them would otherwise answer "battle".
  std::string screen() {
    if (!hub()) return "intro";
    if (!hub()->victoryArray4.empty()) return "end";
    if (!hub()->popupArray4.empty()) return "pause";
    if (!hub()->level4RouteArray.empty()) return "overlay";
    if (hub()->units) return "battle";
    if (!host()) return "none";
    menu_2& h = *host();
    if (!h.achievementsClassArray.empty()) return "achievements";
    if (!h.tutorialClassArray.empty()) return "tutorial";
    if (!h.mapClassArray.empty()) return "map";
    if (!h.shopClassArray.empty()) return "shop";
    if (!h.playerScreenClassArray.empty()) return "player";
    if (!h.mainMenuClassArray.empty()) return "menu";
    return "none";
  }

  std::string state() {
    std::string out = "{\"screen\":" + quoted(screen());
    if (hub()) {
      out += ",\"money\":" + number(hub()->money) + ",\"end\":" + quoted(hub()->endBattle) +
             ",\"level\":" + number(hub()->currentLevel);
      if (host() && !host()->achievementsClassArray.empty()) {
        const achievementsClass& screen = *host()->achievementsClassArray.at(0);
        // The key is left out while there is no list clip, so a reader must allow for its absence
        // even on the achievements screen.
        if (screen.achievements) out += ",\"listY\":" + number(screen.achievements->y);
      }
    }
    return out + "}";
  }

  std::string tap(std::string_view name) {
    if (!hub()) return none("the intro");
    // The overlay and the end screen hang on the hub, so they are answered before the test for the
    // menus' host and work without one.
    if (name == "overlay") {
      if (hub()->level4RouteArray.empty()) return none("no route overlay");
      // Its tap area reaches past the screen: a tap in the screen's middle.
      const Point centre = viewport_.toStage({width_ / 2, height_ / 2});
      if (game_.stage().pressTarget(centre) != hub()->level4RouteArray.at(0)->invBg) {
        return none("the middle is taken");
      }
      return at(centre);
    }
    if (name == "endExit") {
      if (hub()->victoryArray4.empty()) return none("no end screen");
      return tapOn(hub()->victoryArray4.at(0)->exitButton());
    }
    if (!host()) return none("no menus");
    menu_2& h = *host();
    if (name == "newgame" || name == "continue") {
      if (h.mainMenuClassArray.empty()) return none("no main menu");
      mainMenuClass& menu = *h.mainMenuClassArray.at(0);
      // An open prompt takes over both names. A test can thus ask for "newgame" twice: the first
      // answer is the button, the second the prompt's confirm button.
      if (!menu.promptArray.empty()) return tapOn(menu.promptArray.at(0)->confirm_btn);
      mainMenuIntroClip& buttons = *menu.introClip;
      return tapOn(name == "newgame" ? static_cast<Clip*>(buttons.newgame)
                                     : static_cast<Clip*>(buttons.continuegame));
    }
    if (name == "tutorialYes" || name == "tutorialPage") {
      if (h.tutorialClassArray.empty()) return none("no tutorial");
      tutorialClass& tutorial = *h.tutorialClassArray.at(0);
      if (name == "tutorialYes") {
        if (tutorial.promptArray.empty()) return none("no offer");
        return tapOn(tutorial.promptArray.at(0)->confirm_btn);
      }
      // Without pages the null goes to tapOn, which answers "not on the screen".
      return tapOn(tutorial.pages ? tutorial.pages->invisBg : nullptr);
    }
    if (name == "nextBattle" || name == "achievements") {
      if (h.playerScreenClassArray.empty()) return none("no player screen");
      playerScreenClass& player = *h.playerScreenClassArray.at(0);
      return tapOn(name == "nextBattle" ? player.testRestart : player.achievements);
    }
    if (name == "achievementsBack") {
      if (h.achievementsClassArray.empty()) return none("no achievements");
      return tapOn(h.achievementsClassArray.at(0)->back);
    }
    return none("unknown button");
  }

  std::string listHandle() {
    if (!host() || host()->achievementsClassArray.empty()) return none("no achievements");
    return tapOn(host()->achievementsClassArray.at(0)->drag);
  }

  // What a player who builds does next, a tap at a time: answers an open
  // prompt, buys the cheapest upgrade on an open page, sends the worker to a
  // pickup, rebuilds the ruin nearest him, or opens an upgrade page.
  std::string battle() {
    game_mc_1* h = hub();
    if (!h || !h->units || !h->popupArray4.empty() || !h->victoryArray4.empty() ||
        !h->level4RouteArray.empty()) {
      return wait();
    }
    Battlefield& units = *h->units;
    gameslider& window = *h->sliderArray.at(0).name;
    if (window.currentFrame() != gameslider::kClosed) {
      // Null means that no item on the page can be bought now; the tap then closes the page, so
      // the player is not stuck on it.
      if (Clip* best = cheapest(window, units)) return tapIfReachable(*best);
      // Stage units, which at() converts like any other point.
      return at({12, 12});  // beside the page, which closes it
    }
    for (const promptRecord& row : h->promptArray) {
      // The first active prompt is answered before anything on the field: by confirm while that
      // button shows frame 1, by cancel otherwise.
      if (row.status != "active") continue;
      auto* prompt = static_cast<promptWindow*>(row.name.get());
      return tapIfReachable(prompt->confirm_btn->currentFrame() == 1 ? *prompt->confirm_btn
                                                                     : *prompt->cancel_btn);
    }
    const bool workerAlive = units.blueUnits.at(0).status != "dead";
    if (workerAlive && units.worker->busy == 0) {
      for (const pickupRecord& pickup : units.lumberArray) {
        if (pickup.status != "up" || !pickup.name->listener) continue;
        // A pickup that is covered is passed over for the next one, where the other steps would
        // answer with a wait.
        if (reachable(*pickup.name->listener)) return at(middle(*pickup.name->listener));
      }
    }
    // Both this point and the towers' are taken to root coordinates, so that their distance means
    // something. A dead worker leaves a zero point that is not used, as the loop below then does
    // not run.
    const Point worker = workerAlive ? units.worker->movement->toRoot({35, 52}) : Point{};
    const structureRecord* nearest = nullptr;
    double nearestDistance = 1e9;
    // Entries from 2 on are cast to Tower without a check, so the table must hold nothing else
    // there.
    for (std::size_t i = 2; i < units.structureStatus.size() && workerAlive; ++i) {
      const structureRecord& site = units.structureStatus[i];
      auto* tower = static_cast<Tower*>(site.name.get());
      if (site.status != "contested" || !tower->idleRuin()) continue;
      const Point place = tower->toRoot({78, 96});
      const double distance = std::hypot(place.x - worker.x, place.y - worker.y);
      // The strict comparison keeps the earlier ruin when two are equally near.
      if (distance < nearestDistance) {
        nearest = &site;
        nearestDistance = distance;
      }
    }
    if (nearest) {
      // A ruin comes before upgrades: with a cost of 10 and 7 lumber the answer is to wait and
      // save, and exactly 10 is enough.
      if (units.lumberTextCounter >= static_cast<Tower*>(nearest->name.get())->towerCost) {
        return tapIfReachable(*nearest->bars->listener);
      }
      return wait();
    }
    if (units.lumberTextCounter < 3) return wait();
    Clip* page = units.structureStatus.at(1).bars->listener;
    // Odd turns open the page of structure 1, even turns that of the last blue tower, since the
    // loop runs on past earlier ones. Without a blue tower structure 1 is kept. The turn counts
    // even if the tap proves out of reach.
    if (++turn_ % 2 == 0) {
      for (std::size_t i = 2; i < units.structureStatus.size(); ++i) {
        if (units.structureStatus[i].status == "blue")
          page = units.structureStatus[i].bars->listener;
      }
    }
    return tapIfReachable(*page);
  }

  // Picks among the four items of the open page, those below frame 6 that the lumber covers. Costs
  // of 5, 3 and 3 with 4 lumber give the first 3, as an equal cost does not replace it. Each item
  // must be a CostDisplay, for the cast is unchecked.
  static Clip* cheapest(gameslider& window, Battlefield& units) {
    Clip* best = nullptr;
    double bestCost = 1e9;
    const bool castle = window.currentFrame() == gameslider::kCastlePage;
    const std::vector<Clip*> items =
        castle ? std::vector<Clip*>{window.gathering, window.unitProduction, window.towerHealth,
                                    window.unitHealth}
               : std::vector<Clip*>{window.knightSpeed, window.archerSpeed, window.knightDamage,
                                    window.archerDamage};
    for (Clip* item : items) {
      auto* display = static_cast<CostDisplay*>(item);
      if (item->currentFrame() < 6 && display->cost <= units.lumberTextCounter &&
          display->cost < bestCost) {
        best = item;
        bestCost = display->cost;
      }
    }
    return best;
  }

  // A blocked clip gives a wait instead of a reason, so the test can just ask again later.
  std::string tapIfReachable(Clip& clip) { return reachable(clip) ? at(middle(clip)) : wait(); }
  static std::string wait() { return "{\"wait\":1}"; }

  Game& game_;
  stage::Viewport viewport_;
  double width_;
  double height_;
  // Static because each question makes a new Probe: an ordinary member would start at 0 every time
  // and the even turn would never come.
  static inline int turn_ = 0;
};

}  // namespace

std::string probe(Game& game, double pixelWidth, double pixelHeight, std::string_view question) {
  return Probe(game, pixelWidth, pixelHeight).answer(question);
}

}  // namespace varnholt::web
