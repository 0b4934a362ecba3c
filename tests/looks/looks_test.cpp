// What a player sees, screen by screen: the real game on fake platform parts,
// with the baked pictures, sounds and fonts, played by taps from the intro
// through every screen, every level's overlay and battle, both end screens
// and back. On each screen every picture drawn is a baked cell with something
// in it, every sound played is a baked file, every control offered is big
// enough for a finger and is what a tap on its middle reaches, and every text
// keeps its ink inside its field and its field on the screen, at both stage
// shapes of the desktop canvas. The faults are gathered and shown together.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/battle_clips.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "levels/levels.h"
#include "library/map.h"
#include "platform/desktop/asset_folder.h"
#include "screens/achievements.h"
#include "screens/award_popup.h"
#include "screens/map.h"
#include "screens/shop.h"
#include "stage/text_field.h"
#include "structures/cost_display.h"
#include "structures/tower.h"
#include "structures/upgrade_window.h"
#include "support/front_end.h"
#include "support/real_canvases.h"
#include "troops/body.h"
#include "troops/worker.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using stage::Clip;
using stage::TextField;
using stage::Viewport;

// The faults that the pictures and screens still have, each as "kind: clip".
// A fault on this list is shown but does not fail the run; once it is mended
// its line must go, or the run fails.
const std::set<std::string> kKnownFaults = {};

constexpr double kFingerSize = 54;
constexpr Rect kScreen{0, 0, stage::kStageWidth, stage::kStageHeight};
// Ink may touch the pixel next to its field: lines are placed on whole pixels.
constexpr double kInkSlack = 1.5;
constexpr int kBattleCap = Game::kFramesPerSecond * 60 * 20;

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}
std::string describe(const Rect& r) {
  return number(r.x) + "," + number(r.y) + " " + number(r.w) + "x" + number(r.h);
}

// The clip's name and those of its named ancestors, nearest first.
std::string path(const Clip& clip) {
  std::string all;
  int named = 0;
  for (const Clip* c = &clip; c && named < 4; c = c->parent()) {
    if (c->name.empty()) continue;
    all += (all.empty() ? "" : "<") + c->name;
    ++named;
  }
  return all.empty() ? "(unnamed)" : all;
}

Rect mapped(const Rect& r, const stage::Transform& at) {
  const Point a = at.apply({r.x, r.y}), b = at.apply({r.right(), r.bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool inside(const Rect& inner, const Rect& outer, double slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// Whether a cell of a baked sheet exists and has a pixel that is not clear.
class BakedPictures {
 public:
  ~BakedPictures() {
    for (auto& [picture, sheet] : sheets_) SDL_FreeSurface(sheet.pixels);
  }
  // Empty when the cell is fine, else what is wrong with it.
  std::string fault(Picture picture, int cell) {
    Sheet& sheet = load(picture);
    if (!sheet.pixels) return "no baked sheet pictures/" + std::string(assetName(picture));
    if (cell < 0 || cell >= static_cast<int>(sheet.cells.size()))
      return "no cell " + std::to_string(cell) + " of " + std::to_string(sheet.cells.size());
    const auto [clear, fresh] = sheet.clear.emplace(cell, true);
    if (fresh) {
      const SDL_Rect r = sheet.cells[static_cast<std::size_t>(cell)];
      if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > sheet.pixels->w ||
          r.y + r.h > sheet.pixels->h) {
        return "cell " + std::to_string(cell) + " lies outside its sheet";
      }
      for (int y = r.y; y < r.y + r.h && clear->second; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(sheet.pixels->pixels) + y * sheet.pixels->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) {
          if ((row[x] >> 24) != 0) {
            clear->second = false;
            break;
          }
        }
      }
    }
    return clear->second ? "cell " + std::to_string(cell) + " is empty" : "";
  }

 private:
  struct Sheet {
    SDL_Surface* pixels = nullptr;
    std::vector<SDL_Rect> cells;
    std::map<int, bool> clear;
  };
  Sheet& load(Picture picture) {
    const auto [at, fresh] = sheets_.emplace(static_cast<int>(picture), Sheet{});
    Sheet& sheet = at->second;
    if (!fresh) return sheet;
    const std::string stem =
        std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" + std::string(assetName(picture));
    std::ifstream file(stem + ".json");
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    SDL_Surface* loaded = IMG_Load((stem + desktop::kSheetExtension).c_str());
    if (!loaded || !layout.is_object() || !layout.contains("cells")) {
      SDL_FreeSurface(loaded);
      return sheet;
    }
    sheet.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_LockSurface(sheet.pixels);
    for (const nlohmann::json& c : layout["cells"]) {
      sheet.cells.push_back({c.value("x", 0), c.value("y", 0), c.value("w", 0), c.value("h", 0)});
    }
    return sheet;
  }
  std::map<int, Sheet> sheets_;
};

class Looks : public testing::FrontEnd {
 protected:
  // --- Looking at a screen ------------------------------------------------------------
  // Looks at what the game shows now, as the screen of that name.
  void look(const std::string& screen) { look(game, screen); }
  void look(Game& shown, const std::string& screen) {
    seen.insert(screen);
    checkSounds(screen);
    checkControls(shown, screen);
    for (const auto& canvas : canvases) {
      const Viewport viewport = Viewport::fit(canvas->pixelWidth(), canvas->pixelHeight());
      Walk walk{*canvas, viewport, screen};
      const stage::Transform origin{viewport.offset.x, viewport.offset.y, viewport.scale,
                                    viewport.scale, 1};
      visit(*shown.stage().root(), origin, std::nullopt, walk);
      // The walk sees what the stage draws, no more and no less.
      int images = 0, texts = 0;
      const std::vector<stage::DrawList::Command> drawn =
          shown.stage().drawList(viewport, canvas.get()).commands();
      // Pictures that clips draw by code (bars, gauges) are in the list too.
      for (const stage::DrawList::Command& command : drawn) {
        texts += command.kind == stage::DrawList::Command::Kind::text;
        if (command.kind != stage::DrawList::Command::Kind::image) continue;
        ++images;
        const std::string wrong = pictures.fault(command.picture, command.cell);
        if (!wrong.empty()) {
          faults["picture " + std::string(assetName(command.picture)) + ": drawn"].push_back(
              screen + ": " + wrong);
        }
      }
      EXPECT_LE(walk.images, images) << screen;
      EXPECT_EQ(walk.lines, texts) << screen;
    }
  }

  struct Walk {
    desktop::SdlCanvas& canvas;
    Viewport viewport;
    const std::string& screen;
    int images = 0;
    int lines = 0;
  };

  // Goes through the tree as the stage draws it; `limit` is the open clip
  // rectangle in device pixels.
  void visit(const Clip& clip, const stage::Transform& parent, std::optional<Rect> limit,
             Walk& walk) {
    if (!clip.visible) return;
    const stage::Transform at{parent.x + clip.x * parent.scaleX, parent.y + clip.y * parent.scaleY,
                              parent.scaleX * clip.scaleX, parent.scaleY * clip.scaleY,
                              parent.alpha * clip.alpha};
    if (!(at.alpha > 0)) return;
    for (const stage::Art& art : clip.artOf(clip.currentFrame())) {
      ++walk.images;
      const std::string wrong = pictures.fault(art.picture, art.cell);
      if (!wrong.empty()) {
        fault(walk.screen, "picture " + std::string(assetName(art.picture)), clip, wrong);
      }
    }
    if (const auto* field = dynamic_cast<const TextField*>(&clip)) {
      checkText(*field, at, limit, walk);
    }
    if (clip.clipRect) {
      const Rect r = mapped(*clip.clipRect, at);
      limit = limit ? limit->intersected(r) : r;
    }
    for (const stage::ClipPtr& child : clip.children()) visit(*child, at, limit, walk);
  }

  void checkText(const TextField& field, const stage::Transform& at, std::optional<Rect> limit,
                 Walk& walk) {
    if (field.text().empty()) return;
    const Rect area = mapped(field.area(), at);
    const std::string shape = std::to_string(static_cast<int>(walk.canvas.pixelWidth())) + "x" +
                              std::to_string(static_cast<int>(walk.canvas.pixelHeight()));
    const std::vector<TextField::Piece> pieces = field.pieces(walk.canvas);
    walk.lines += static_cast<int>(pieces.size());
    // A field scrolled out of its window shows nothing.
    const Rect shown = limit ? area.intersected(*limit) : area;
    if (shown.empty()) return;
    const Viewport& v = walk.viewport;
    const Rect screen{v.offset.x, v.offset.y, kScreen.w * v.scale, kScreen.h * v.scale};
    if (!inside(shown, screen, 0.5)) {
      fault(walk.screen, "field off the screen", field,
            "\"" + field.text() + "\" at " + describe(shown) + " on a screen of " +
                describe(screen) + " at " + shape);
    }
    const double scale = std::abs(at.scaleY);
    const double size = field.style().size * scale;
    Rect ink{};
    for (const TextField::Piece& piece : pieces) {
      const Point corner = at.apply(piece.at);
      Rect drawn = canvases.ink(field.style().font, size, piece.text);
      drawn.x += std::round(corner.x);
      drawn.y += std::round(corner.y);
      if (!drawn.empty()) ink = ink.united(drawn);
    }
    if (!ink.empty() && !inside(ink, area, kInkSlack)) {
      fault(walk.screen, "ink outside its field", field,
            "\"" + field.text() + "\" inks " + describe(ink) + " in a field of " + describe(area) +
                " (device pixels at " + shape + ")");
    }
  }

  // Every control that a tap can reach is big enough, and a tap on its
  // middle reaches it. A control under a window or popup is not offered.
  void checkControls(Game& shown, const std::string& screen) {
    const stage::Stage& stage = shown.stage();
    std::set<Clip*> offered;
    for (double y = 2; y < kScreen.h; y += 5) {
      for (double x = 2; x < kScreen.w; x += 5) {
        Clip* target = stage.pressTarget({x, y});
        if (target && !target->blocksPresses) offered.insert(target);
      }
    }
    for (Clip* clip : stage.focusOrder()) {
      if (offered.count(clip) || !clip->bounds().overlaps(kScreen)) continue;
      // Covered by a window or popup of another branch that lies over all of it.
      const Clip* over = stage.pressTarget(middle(*clip));
      const Rect area = clip->bounds();
      bool covered = false;
      for (const Clip* c = over; c && !covered; c = c->parent()) {
        if (c == clip || c->contains(*clip)) break;
        covered = c->blocksPresses || inside(area, c->bounds(), 0);
      }
      if (!covered) offered.insert(clip);
    }
    for (Clip* clip : offered) {
      const Rect area = clip->bounds();
      if (area.w < kFingerSize - 1e-6 || area.h < kFingerSize - 1e-6) {
        fault(screen, "tap target under 54 x 54", *clip, describe(area) + " on the stage");
      }
      // An area that takes the taps beside a window lies under that window.
      if (inside(kScreen, area, 0)) continue;
      Clip* target = stage.pressTarget(middle(*clip));
      if (target != clip) {
        fault(screen, "tap target covered", *clip,
              "its middle " + number(middle(*clip).x) + "," + number(middle(*clip).y) +
                  " reaches " + (target ? path(*target) : std::string("nothing")));
      }
    }
  }

  void checkSounds(const std::string& screen) {
    for (; soundsChecked < fake.audio.played.size(); ++soundsChecked) {
      const Sound sound = fake.audio.played[soundsChecked].sound;
      const fs::path file =
          fs::path(VARNHOLT_TEST_ASSETS) / "sounds" / (std::string(assetName(sound)) + ".ogg");
      std::error_code error;
      if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0) {
        faults["missing sound: " + std::string(assetName(sound))].push_back(
            screen + ": no baked sounds/" + std::string(assetName(sound)) + ".ogg");
      }
    }
  }

  void fault(const std::string& screen, const std::string& kind, const Clip& clip,
             const std::string& numbers) {
    std::vector<std::string>& where = faults[kind + ": " + path(clip)];
    const std::string line = screen + ": " + numbers;
    if (std::find(where.begin(), where.end(), line) == where.end()) where.push_back(line);
  }

  // Every fault found, those already known as such; a known fault that
  // was not found has been mended and leaves the list.
  void report() {
    for (const auto& [key, where] : faults) {
      const bool known = kKnownFaults.count(key) > 0;
      std::string text = (known ? "known: " : "") + key;
      const std::size_t shownCount = std::min<std::size_t>(where.size(), 3);
      for (std::size_t i = 0; i < shownCount; ++i) text += "\n    " + where[i];
      if (where.size() > shownCount)
        text += "\n    and " + std::to_string(where.size() - shownCount) + " more";
      if (known) {
        std::printf("%s\n", text.c_str());
      } else {
        ADD_FAILURE() << text;
      }
    }
    for (const std::string& key : kKnownFaults) {
      if (!faults.count(key)) ADD_FAILURE() << "mended, off the known list: " << key;
    }
  }

  static Point middle(const Clip& clip) {
    const Rect area = clip.bounds();
    return {area.x + area.w / 2, area.y + area.h / 2};
  }

  // --- Playing ----------------------------------------------------------------------------
  Battlefield& units() { return *hub().units; }
  playerScreenClass& playerScreen() { return *host().playerScreenClassArray.at(0); }

  bool reachable(Clip& clip) { return game.stage().pressTarget(middle(clip)) == &clip; }
  void tapIfReachable(Clip& clip) {
    if (reachable(clip)) tapAt(middle(clip));
  }
  bool until(const std::function<bool()>& done, int cap) {
    for (int i = 0; i < cap && !done(); ++i) frames(1);
    return done();
  }

  enum class Player { builder, watcher };

  // One battle from the player screen to its end screen, looked at on the
  // way; true for a victory.
  bool playLevel(Player player) {
    const int level = static_cast<int>(hub().currentLevel);
    const std::string name = "level " + std::to_string(level + 1);
    tap(*playerScreen().testRestart);
    frames(12);
    if (hub().level4RouteArray.empty()) {
      ADD_FAILURE() << "no route overlay on " << name;
      return false;
    }
    look(name + " overlay");
    tap(*hub().level4RouteArray.at(0)->invBg);
    bool pausedOnce = false;
    for (int frame = 0; frame < kBattleCap && hub().victoryArray4.empty(); ++frame) {
      frames(1);
      if (!hub().victoryArray4.empty()) break;
      if (frame == Game::kFramesPerSecond * 30) look(name + " battle");
      if (player == Player::watcher && frame == Game::kFramesPerSecond * 10 &&
          units().blueUnits.at(0).status != "dead") {
        // A red knight's blow, as it would fall.
        game.stage().run([&] { units().worker->health = 0; });
      }
      for (const promptRecord& row : hub().promptArray) {
        if (row.type == "worker death" && row.status != "dead" && !seen.count("worker died")) {
          frames(12);
          look("worker died");
        }
      }
      if (level == 0 && !pausedOnce && frame == Game::kFramesPerSecond * 40) {
        pausedOnce = true;
        pauseLooks();
      }
      if (player == Player::builder && frame % 12 == 0) act();
    }
    if (hub().victoryArray4.empty()) {
      ADD_FAILURE() << name << " did not end in time";
      return false;
    }
    frames(36);
    const bool won = hub().victoryArray4.at(0)->victory() != nullptr;
    look(won ? name + " victory" : "defeat");
    tap(*hub().victoryArray4.at(0)->exitButton());
    // The pop-ups are looked at while every one that is shown rests on the
    // stage: one that slides in or out is meant to stand partly off it.
    const auto resting = [&] {
      if (hub().showArray.empty() || hub().showArray[0]->currentFrame() < 30) return false;
      for (const auto& popup : hub().showArray) {
        const int frame = popup->currentFrame();
        if (popup->parent() != nullptr && (frame < 12 || frame > 78)) return false;
      }
      return true;
    };
    if (until(resting, Game::kFramesPerSecond * 10)) {
      look("award pop-up");
    }
    until(
        [&] {
          return !hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements");
        },
        Game::kFramesPerSecond * 60);
    frames(48);
    return won;
  }

  void pauseLooks() {
    tap(*hub().testPause);
    frames(6);
    if (hub().popupArray4.empty()) {
      ADD_FAILURE() << "the pause button opened no popup";
      return;
    }
    menupopup& popup = *hub().popupArray4.at(0);
    look("pause, sound on");
    tap(*popup.soundOff);
    frames(2);
    look("pause, sound off");
    tap(*popup.soundOn);
    frames(2);
    tap(*popup.resumeGame);
    frames(2);
  }

  // A player who builds: he answers the prompts, sends the worker to every
  // pickup, rebuilds the ruin nearest the worker and buys the cheapest
  // upgrade that the lumber pays for.
  void act() {
    if (!hub().popupArray4.empty() || !hub().victoryArray4.empty()) return;
    gameslider& window = *hub().sliderArray.at(0).name;
    if (window.currentFrame() != gameslider::kClosed) {
      const bool castle = window.currentFrame() == gameslider::kCastlePage;
      const std::string page = castle ? "castle upgrade page" : "tower upgrade page";
      if (!seen.count(page)) {
        frames(6);
        look(page);
      }
      buyCheapest(window);
      if (window.currentFrame() != gameslider::kClosed) tapAt({12, 12});
      return;
    }
    for (const promptRecord& row : hub().promptArray) {
      if (row.status != "active") continue;
      auto* prompt = static_cast<promptWindow*>(row.name.get());
      static const char* const kPrompts[] = {"errand prompt", "tower rebuild prompt",
                                             "trebuchet repair prompt"};
      const int kind = prompt->currentFrame();
      if (kind >= 1 && kind <= 3 && !seen.count(kPrompts[kind - 1])) look(kPrompts[kind - 1]);
      tapIfReachable(prompt->confirm_btn->currentFrame() == 1 ? *prompt->confirm_btn
                                                              : *prompt->cancel_btn);
      return;
    }
    const bool workerAlive = units().blueUnits.at(0).status != "dead";
    if (workerAlive && units().worker->busy == 0) {
      for (const pickupRecord& pickup : units().lumberArray) {
        if (pickup.status != "up" || !pickup.name->listener || !reachable(*pickup.name->listener))
          continue;
        tapAt(middle(*pickup.name->listener));
        return;
      }
    }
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
      if (units().lumberTextCounter >= static_cast<Tower*>(nearest->name.get())->towerCost)
        tapIfReachable(*nearest->bars->listener);
      return;
    }
    if (units().lumberTextCounter < 3) return;
    Clip* page = units().structureStatus.at(1).bars->listener;
    if (++turn % 2 == 0) {
      for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
        if (units().structureStatus[i].status == "blue")
          page = units().structureStatus[i].bars->listener;
      }
    }
    tapIfReachable(*page);
  }

  void buyCheapest(gameslider& window) {
    Clip* best = nullptr;
    double bestCost = 1e9;
    const bool castle = window.currentFrame() == gameslider::kCastlePage;
    for (Clip* item : castle ? std::vector<Clip*>{window.gathering, window.unitProduction,
                                                  window.towerHealth, window.unitHealth}
                             : std::vector<Clip*>{window.knightSpeed, window.archerSpeed,
                                                  window.knightDamage, window.archerDamage}) {
      auto* display = static_cast<CostDisplay*>(item);
      // An item that the lumber cannot pay looks so, and only such an item.
      const bool payable = item->currentFrame() == 6 || display->cost <= units().lumberTextCounter;
      // Greyed means the whole item: the wash over it and the price in red.
      const bool faded = display->icon && display->icon->alpha < 1 && display->shortVeil &&
                         display->shortVeil->visible && display->shortText &&
                         display->shortText->visible && !display->lumberText->visible;
      if (faded == payable) {
        fault(castle ? "castle upgrade page" : "tower upgrade page",
              payable ? "an upgrade it pays for faded" : "an upgrade it cannot pay looks usable",
              *item,
              "price " + std::to_string(display->cost) + ", lumber " +
                  std::to_string(units().lumberTextCounter));
      }
      if (item->currentFrame() < 6 && display->cost <= units().lumberTextCounter &&
          display->cost < bestCost) {
        best = item;
        bestCost = display->cost;
      }
    }
    if (best) tapIfReachable(*best);
  }

  // --- The screens between battles ---------------------------------------------------------
  void mapLooks() {
    tap(*playerScreen().map);
    frames(24);
    mapClass& map = *host().mapClassArray.at(0);
    look("map");
    tap(*map.difficultyButton);
    frames(12);
    look("difficulty menu");
    ASSERT_FALSE(host().mapChildArray.empty());
    tap(*static_cast<library::difficultymenu&>(*host().mapChildArray.front()).buttons->normal);
    frames(2);
    tap(*map.selectlevel);
    frames(24);
  }

  void shopLooks() {
    tap(*playerScreen().shop);
    frames(24);
    shopClass& shop = *host().shopClassArray.at(0);
    look("shop");
    shopGathering_336* cheapest = nullptr;
    for (shopGathering_336* item : shop.shopButtonsArray) {
      if (item->currentFrame() < 6 && item->cost <= hub().money &&
          (!cheapest || item->cost < cheapest->cost)) {
        cheapest = item;
      }
    }
    if (cheapest) {
      tap(*cheapest);
      frames(12);
      look("shop after a purchase");
    }
    tap(*shop.back);
    frames(24);
  }

  void achievementsLooks() {
    tap(*playerScreen().achievements);
    frames(24);
    achievementsClass& screen = *host().achievementsClassArray.at(0);
    look("achievements");
    // The list dragged up as far as it goes, looked at while held and after.
    const Point from = middle(*screen.drag);
    ASSERT_EQ(game.stage().pressTarget(from), screen.drag);
    game.pointerDown(from);
    for (int step = 1; step <= 12; ++step) {
      game.pointerMove({from.x, from.y - 30.0 * step});
      frames(1);
    }
    look("achievements dragged");
    game.pointerUp({from.x, from.y - 360});
    frames(2);
    look("achievements after the drag");
    tap(*screen.back);
    frames(24);
  }

  testing::RealCanvases canvases;
  BakedPictures pictures;
  std::map<std::string, std::vector<std::string>> faults;
  std::set<std::string> seen;
  std::size_t soundsChecked = 0;
  int turn = 0;
};

TEST_F(Looks, EveryScreenShowsItsPicturesSoundsControlsAndTextsWhole) {
  int played = 0;
  for (int at : {10, 45, 90, 130}) {
    frames(at - played);
    played = at;
    look("intro at frame " + std::to_string(at));
  }
  frames(139 + 14 - played);
  look("main menu");
  tap(*host().mainMenuClassArray.at(0)->introClip->newgame);
  frames(18);
  look("tutorial offer");
  tap(*host().tutorialClassArray.at(0)->promptArray.at(0)->confirm_btn);
  frames(2);
  for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
    look("tutorial page " + std::to_string(page));
    tap(*host().tutorialClassArray.at(0)->pages->invisBg);
    frames(2);
  }
  ASSERT_EQ(host().playerScreenClassArray.size(), 1u) << "the tutorial leads to the player screen";
  frames(24);
  look("player screen");

  // Every level won in turn, a lost one tried again; then a defeat.
  std::set<int> won;
  for (int battle = 0; battle < 3 * levels::kLevelCount && won.size() < levels::kLevelCount;
       ++battle) {
    const int level = static_cast<int>(hub().currentLevel);
    if (playLevel(Player::builder)) won.insert(level);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
  EXPECT_EQ(won.size(), static_cast<std::size_t>(levels::kLevelCount));
  EXPECT_FALSE(playLevel(Player::watcher));
  look("player screen after the battles");
  mapLooks();
  shopLooks();
  achievementsLooks();

  // A second launch finds the save: a new game asks first.
  Game second(fake.platform());
  second.resize(640, 480);
  second.start();
  for (int i = 0; i < 139 + 14; ++i) second.frame();
  mainMenuClass& menu = *second.root().game_mc->menuClip->mainMenuClassArray.at(0);
  const Point newGame = middle(*menu.introClip->newgame);
  second.pointerDown(newGame);
  second.pointerUp(newGame);
  second.frame();
  second.frame();
  ASSERT_FALSE(menu.promptArray.empty()) << "a warning before a new game over the save";
  look(second, "deletion warning");

  std::vector<std::string> screens = {"main menu",
                                      "tutorial offer",
                                      "player screen",
                                      "map",
                                      "difficulty menu",
                                      "shop",
                                      "shop after a purchase",
                                      "achievements",
                                      "achievements dragged",
                                      "award pop-up",
                                      "castle upgrade page",
                                      "tower upgrade page",
                                      "errand prompt",
                                      "tower rebuild prompt",
                                      "trebuchet repair prompt",
                                      "pause, sound on",
                                      "pause, sound off",
                                      "worker died",
                                      "defeat",
                                      "deletion warning"};
  for (int level = 1; level <= levels::kLevelCount; ++level) {
    for (const char* part : {" overlay", " battle", " victory"})
      screens.push_back("level " + std::to_string(level) + part);
  }
  for (const std::string& screen : screens)
    EXPECT_TRUE(seen.count(screen)) << "never saw " << screen;
  report();
}

}  // namespace
}  // namespace varnholt
