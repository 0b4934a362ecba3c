// The picture book: plays the real game without a window, by taps and frames
// as a player would, and keeps a picture of every screen, window, pop-up and
// tutorial page on the way, each level's route overlay and its battle, and a
// sheet of every figure's facings and frames. The game runs on the desktop
// canvas (SDL's software renderer drawing into a surface of the widest
// backdrop at scale 2), with no sound, its saves in a folder of its own that
// goes afterwards, and a fixed seed, so that two runs draw the same pictures.
//
//   varnholt-gallery FOLDER
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/battle_clips.h"
#include "hub/game.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "hub/root.h"
#include "hub/screen_host.h"
#include "levels/levels.h"
#include "library/figures.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/file_storage.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_device.h"
#include "platform/random.h"
#include "player/player.h"
#include "player/quiet_platform.h"
#include "screens/achievements.h"
#include "screens/award_popup.h"
#include "screens/map.h"
#include "screens/shop.h"
#include "screens/tutorial.h"
#include "structures/cost_display.h"
#include "structures/projectiles.h"
#include "structures/structure.h"
#include "structures/tower.h"
#include "structures/upgrade_window.h"
#include "troops/body.h"
#include "troops/worker.h"

namespace varnholt::gallery {
namespace {

namespace fs = std::filesystem;
using stage::Clip;

constexpr int kWidth = 2136;  // the widest backdrop, 1068 x 480, at scale 2
constexpr int kHeight = 960;
constexpr std::uint64_t kSeed = 20240611;
constexpr int kBattleCap = Game::kFramesPerSecond * 60 * 20;

// Writes rows of 0xAARRGGBB pixels as an opaque PNG, compressed for speed.
bool writePng(const fs::path& file, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* from = pixels.data() + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) {
        row[x * 3] = static_cast<png_byte>(from[x] >> 16);
        row[x * 3 + 1] = static_cast<png_byte>(from[x] >> 8);
        row[x * 3 + 2] = static_cast<png_byte>(from[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  return std::fclose(out) == 0 && ok;
}

// A drawing target: a surface with SDL's software renderer and the game's
// canvas on it.
class Surface {
 public:
  Surface(int width, int height, const std::string& assets) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) canvas_ = std::make_unique<desktop::SdlCanvas>(renderer_, assets);
  }
  ~Surface() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  bool usable() const { return canvas_ != nullptr; }
  desktop::SdlCanvas& canvas() { return *canvas_; }
  SDL_Renderer* renderer() { return renderer_; }
  // The picture drawn so far, as rows of 0xAARRGGBB.
  std::vector<std::uint32_t> pixels() const {
    std::vector<std::uint32_t> all(static_cast<std::size_t>(surface_->w) * surface_->h);
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
      std::memcpy(all.data() + static_cast<std::size_t>(y) * surface_->w, row,
                  static_cast<std::size_t>(surface_->w) * 4);
    }
    SDL_UnlockSurface(surface_);
    return all;
  }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<desktop::SdlCanvas> canvas_;
};

// One launch of the game on the gallery's parts, and the player who taps it.
class Launch {
 public:
  explicit Launch(Storage& storage)
      : random_(kSeed), game_(Platform{audio_, storage, device_, random_}) {
    device_.attach(game_.clock());
    game_.resize(kWidth, kHeight);
    game_.start();
    game_.activated();
  }
  Game& game() { return game_; }
  player::Player& player() { return player_; }

 private:
  player::SilentAudio audio_;  // a game that makes no sound
  desktop::SdlDevice device_;
  SeededRandom random_;
  Game game_;
  player::Player player_{game_, kWidth, kHeight};
};

class Gallery {
 public:
  Gallery(fs::path folder, std::string assets, Storage& storage)
      : folder_(std::move(folder)),
        assets_(std::move(assets)),
        storage_(storage),
        screen_(kWidth, kHeight, assets_) {}

  bool run() {
    if (!screen_.usable()) return failed("no software renderer: " + std::string(SDL_GetError()));
    firstLaunch();
    secondLaunch();
    figureSheets();
    finishWriting();
    return problems_ == 0;
  }

  const std::vector<std::string>& written() const { return written_; }

 private:
  // --- Driving the game -------------------------------------------------------------
  Game& game() { return launch_->game(); }
  game_mc_1& hub() { return *game().root().game_mc; }
  menu_2& host() { return *hub().menuClip; }
  Battlefield& units() { return *hub().units; }

  player::Player& player() { return launch_->player(); }
  void frames(int n) { player().frames(n); }
  // Waits until `done` holds, at most `cap` frames; false if it never did.
  bool until(const std::function<bool()>& done, int cap) { return player().until(done, cap); }

  // A tap in the middle of what the player sees of the clip, if nothing
  // else would take it.
  bool tap(Clip& clip) {
    if (!player().tap(clip)) return failed("the tap would not reach " + clip.name);
    return true;
  }

  // --- Pictures -----------------------------------------------------------------------
  void shot(const std::string& name) {
    desktop::SdlCanvas& canvas = screen_.canvas();
    game().draw(canvas, true);
    // A cell seen at a new scale is drawn by the renderer the first time; the
    // second picture has it resized, as the player sees it when it stands still.
    if (canvas.drewStandIns()) game().draw(canvas, true);
    save(screen_, name);
  }
  // The picture is written on a thread of its own while the game goes on; a
  // later picture of the same name waits for the earlier one.
  void save(Surface& surface, const std::string& name) {
    const fs::path file = folder_ / (name + ".png");
    const std::string written = file.filename().string();
    for (Pending& pending : pending_) {
      if (pending.name == written && pending.done.valid()) pending.done.wait();
    }
    if (std::find(written_.begin(), written_.end(), written) == written_.end()) {
      written_.push_back(written);
    }
    pending_.push_back({written, std::async(std::launch::async, writePng, file, surface.width(),
                                            surface.height(), surface.pixels())});
  }
  // Waits for every picture to be written.
  void finishWriting() {
    for (Pending& pending : pending_) {
      if (!pending.done.get()) failed("cannot write " + (folder_ / pending.name).string());
    }
    pending_.clear();
  }

  bool failed(const std::string& what) {
    std::fprintf(stderr, "varnholt-gallery: %s\n", what.c_str());
    ++problems_;
    return false;
  }
  static std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
  }

  // --- The first launch: a new game played through every level ----------------------------
  void firstLaunch() {
    launch_ = std::make_unique<Launch>(storage_);
    // The intro logo runs 140 frames.
    int at = 0;
    for (int moment : {10, 45, 90, 130}) {
      frames(moment - at);
      at = moment;
      shot("intro-frame-" + std::to_string(1000 + moment).substr(1));
    }
    frames(139 - at + 14);  // the menu's buttons drop in
    shot("main-menu");
    mainMenuIntroClip& buttons = *host().mainMenuClassArray.at(0)->introClip;
    tap(*buttons.newgame);
    frames(18);
    shot("tutorial-offer");
    tap(*host().tutorialClassArray.at(0)->promptArray.at(0)->confirm_btn);
    frames(2);
    for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
      tutorialClass& tutorial = *host().tutorialClassArray.at(0);
      shot("tutorial-page-" + twoDigits(page));
      tap(*tutorial.pages->invisBg);
      frames(2);
    }
    if (host().playerScreenClassArray.empty()) {
      failed("the last tutorial page did not lead to the player screen");
      return;
    }
    frames(24);
    shot("player-screen");

    // Each level in turn; a lost one is tried again, as a player would.
    std::set<int> won;
    for (int battle = 0; battle < 3 * levels::kLevelCount && won.size() < levels::kLevelCount;
         ++battle) {
      const int level = static_cast<int>(hub().currentLevel);
      if (playLevel(player::Style::builder)) won.insert(level);
      if (!playerScreen()) break;
    }
    if (won.size() < levels::kLevelCount) failed("the builder did not win every level");
    // The last level once more, by a player who only sends the worker after lumber.
    if (playerScreen() && playLevel(player::Style::errandRunner)) {
      failed("a player who builds nothing won the last level");
    }

    visitMap();
    visitShop();
    visitAchievements();
  }

  // --- The second launch: the save is found, and a new game would delete it -------
  void secondLaunch() {
    launch_ = std::make_unique<Launch>(storage_);
    frames(139 + 14);
    mainMenuIntroClip& buttons = *host().mainMenuClassArray.at(0)->introClip;
    tap(*buttons.newgame);
    frames(2);
    if (host().mainMenuClassArray.at(0)->promptArray.empty()) {
      failed("no warning before a new game over the save");
      return;
    }
    shot("main-menu-delete-warning");
    tap(*host().mainMenuClassArray.at(0)->promptArray.at(0)->cancel_btn);
    frames(2);
  }

  // --- The screens between battles -----------------------------------------------------
  playerScreenClass* playerScreen() {
    return host().playerScreenClassArray.empty() ? nullptr
                                                 : host().playerScreenClassArray.at(0).get();
  }

  void visitMap() {
    if (!playerScreen() || !tap(*playerScreen()->map)) return;
    frames(24);
    mapClass& map = *host().mapClassArray.at(0);
    shot("map");
    tap(*map.difficultyButton);
    frames(12);
    shot("map-difficulty-menu");
    if (!host().mapChildArray.empty()) {
      auto& menu = static_cast<library::difficultymenu&>(*host().mapChildArray.front());
      tap(*menu.buttons->normal);
      frames(2);
    }
    tap(*map.selectlevel);
    frames(24);
  }

  void visitShop() {
    if (!playerScreen() || !tap(*playerScreen()->shop)) return;
    frames(24);
    shopClass& shop = *host().shopClassArray.at(0);
    shot("shop-before-purchase");
    shopGathering_336* cheapest = nullptr;
    for (shopGathering_336* item : shop.shopButtonsArray) {
      if (item->currentFrame() < 6 && item->cost <= hub().money &&
          (!cheapest || item->cost < cheapest->cost)) {
        cheapest = item;
      }
    }
    if (!cheapest) {
      failed("the shop has nothing that the gold pays for");
    } else {
      tap(*cheapest);
      frames(12);
      shot("shop-after-purchase");
    }
    tap(*shop.back);
    frames(24);
  }

  void visitAchievements() {
    if (!playerScreen() || !tap(*playerScreen()->achievements)) return;
    frames(24);
    shot("achievements");
    tap(*host().achievementsClassArray.at(0)->back);
    frames(24);
  }

  // Back from an end screen: the award pop-ups that the battle earned come
  // and go on the player screen.
  void leaveBattle() {
    endScreen& end = *hub().victoryArray4.at(0);
    tap(*end.exitButton());
    if (!shotOnce_.count("award-popup")) {
      // The banners are shown once they have slid in: the next one sets off
      // 24 frames after the one before and rests from its frame 12 on.
      if (until(
              [&] { return !hub().showArray.empty() && hub().showArray[0]->currentFrame() >= 40; },
              Game::kFramesPerSecond * 10)) {
        shotOnce_.insert("award-popup");
        shot("award-popup");
      }
    }
    until(
        [&] {
          return !hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements");
        },
        Game::kFramesPerSecond * 60);
    frames(48);
  }

  // --- A battle -------------------------------------------------------------------------
  // Plays the next battle from the player screen to its end and back; true
  // for a victory.
  bool playLevel(player::Style style) {
    if (!playerScreen()) return failed("no player screen before a battle");
    const int level = static_cast<int>(hub().currentLevel);
    const std::string number = twoDigits(level + 1);
    tap(*playerScreen()->testRestart);
    frames(1);
    if (hub().level4RouteArray.empty()) return failed("no route overlay on level " + number);
    const bool firstVisit = shotOnce_.insert("overlay-" + number).second;
    if (firstVisit) {
      frames(12);
      shot("overlay-" + number);
    }
    tap(*hub().level4RouteArray.at(0)->invBg);
    bool battleShot = !firstVisit || style != player::Style::builder;
    int battleShows = -1;
    std::vector<std::string> battleLacks;
    bool paused = false;
    int frame = 0;
    for (; frame < kBattleCap && hub().victoryArray4.empty(); ++frame) {
      frames(1);
      if (!hub().victoryArray4.empty()) break;
      // The worker-died notice is a picture of its own: where no battle has
      // shown it by then, the last one's worker falls half a minute in, as to
      // a red knight's blow.
      if (style == player::Style::errandRunner && frame == Game::kFramesPerSecond * 30 &&
          !shotOnce_.count("worker-died-notice") && hub().units) {
        hub().units->blueUnits.at(0).name->health = 0;
      }
      noticeWorkerDeath();
      if (!battleShot && frame >= Game::kFramesPerSecond * 20) {
        // Kept each time it shows more than the last one kept, until it shows all.
        const std::vector<std::string> lacking = busyBattlefield();
        const int shows = 5 - static_cast<int>(lacking.size());
        if (lacking.empty() || (lacking[0] != "open" && shows > battleShows)) {
          battleShows = shows;
          battleLacks = lacking;
          shot("battle-" + number);
          battleShot = lacking.empty();
        }
        if (level == 0 && !paused && (battleShot || frame >= Game::kFramesPerSecond * 60)) {
          paused = true;
          pausePictures();
        }
      }
      act(style);
    }
    if (hub().victoryArray4.empty()) return failed("level " + number + " did not end in time");
    if (!battleShot && battleShows < 0) {
      failed("level " + number + " ended before a picture of its battle");
    } else if (!battleShot) {
      std::string lacks;
      for (const std::string& what : battleLacks) lacks += (lacks.empty() ? "" : ", ") + what;
      std::fprintf(stderr, "varnholt-gallery: note: battle-%s shows no %s\n", number.c_str(),
                   lacks.c_str());
    }
    frames(36);  // the end screen settles
    endScreen& end = *hub().victoryArray4.at(0);
    victoryScreen* won = end.victory();
    std::fprintf(stderr, "varnholt-gallery: level %s: %s after %d s\n", number.c_str(),
                 won ? "victory" : "defeat", frame / Game::kFramesPerSecond);
    if (won && shotOnce_.insert("victory-" + number).second) {
      static const char* const kMedals[] = {"bronze", "silver", "gold"};
      const int medal = won->medals->currentFrame();
      shot("victory-" + number + "-" + (medal >= 1 && medal <= 3 ? kMedals[medal - 1] : "medal"));
    } else if (!won && shotOnce_.insert("defeat").second) {
      shot("defeat");
    }
    leaveBattle();
    return won != nullptr;
  }

  // The battle as worth a picture: both sides' units, a tower standing where
  // the level has tower sites, a pickup to collect and arrows in the air,
  // with nothing open over it. Says what is lacking.
  std::vector<std::string> busyBattlefield() {
    if (!hub().popupArray4.empty() || hub().sliderArray.empty() ||
        hub().sliderArray.at(0).name->currentFrame() != gameslider::kClosed) {
      return {"open"};
    }
    for (const promptRecord& row : hub().promptArray) {
      if (row.status != "dead") return {"open"};
    }
    const auto alive = [](const std::vector<unitRecord>& side, std::size_t from) {
      int n = 0;
      for (std::size_t i = from; i < side.size(); ++i) n += side[i].status != "dead";
      return n;
    };
    std::vector<std::string> lacking;
    bool tower = units().structureStatus.size() <= 2;
    for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
      tower = tower || units().structureStatus[i].status != "contested";
    }
    if (!tower) lacking.push_back("tower");
    bool pickup = false;
    for (const pickupRecord& row : units().lumberArray) pickup = pickup || row.status == "up";
    if (!pickup) lacking.push_back("pickup");
    int arrows = 0;
    for (const auto& arrow : units().arrowsArray) arrows += arrow->parent() != nullptr;
    if (arrows == 0) lacking.push_back("arrow");
    if (alive(units().blueUnits, 1) < 1) lacking.push_back("blue unit");
    if (alive(units().redUnits, 0) < 1) lacking.push_back("red unit");
    return lacking;
  }

  void pausePictures() {
    tap(*hub().testPause);
    frames(6);
    if (hub().popupArray4.empty()) {
      failed("the pause button opened no popup");
      return;
    }
    menupopup& popup = *hub().popupArray4.at(0);
    shot("pause-sound-on");
    tap(*popup.soundOff);
    frames(2);
    shot("pause-sound-off");
    tap(*popup.soundOn);
    frames(2);
    tap(*popup.resumeGame);
    frames(2);
  }

  void noticeWorkerDeath() {
    if (shotOnce_.count("worker-died-notice")) return;
    for (const promptRecord& row : hub().promptArray) {
      if (row.type != "worker death") continue;
      frames(12);
      shotOnce_.insert("worker-died-notice");
      shot("worker-died-notice");
      return;
    }
  }

  // What the player does, a tap at a time (the player keeps to two a
  // second); an upgrade page or a question is kept in a picture the first
  // time it shows.
  void act(player::Style style) {
    if (!hub().popupArray4.empty() || !hub().victoryArray4.empty()) return;
    gameslider& window = *hub().sliderArray.at(0).name;
    if (window.currentFrame() != gameslider::kClosed) {
      const bool castle = window.currentFrame() == gameslider::kCastlePage;
      const std::string page = castle ? "upgrade-castle-page" : "upgrade-tower-page";
      if (!shotOnce_.count(page)) {
        frames(6);
        shotOnce_.insert(page);
        shot(page);
      }
    }
    for (const promptRecord& row : hub().promptArray) {
      if (row.status != "active") continue;
      auto* prompt = static_cast<promptWindow*>(row.name.get());
      static const char* const kPrompts[] = {"prompt-errand", "prompt-tower-rebuild",
                                             "prompt-trebuchet-repair"};
      const int kind = prompt->currentFrame();
      if (kind >= 1 && kind <= 3 && !shotOnce_.count(kPrompts[kind - 1])) {
        shotOnce_.insert(kPrompts[kind - 1]);
        shot(kPrompts[kind - 1]);
      }
      break;
    }
    player().act(style);
  }

  // --- The figures ---------------------------------------------------------------------
  // One sheet a figure: a row for each facing, and across it every pose of
  // the walk, the attack (the worker's chop), the repair and the death.
  void figureSheets() {
    using library::Action;
    using library::Figure;
    struct Named {
      Figure figure;
      const char* name;
    };
    static const Named kFigures[] = {{Figure::knightBlue, "knight-blue"},
                                     {Figure::knightRed, "knight-red"},
                                     {Figure::archerBlue, "archer-blue"},
                                     {Figure::archerRed, "archer-red"},
                                     {Figure::worker, "worker"}};
    struct Shown {
      Action action;
      const char* name;
    };
    constexpr double kScale = 2;  // device pixels per stage unit, as in the battle pictures
    constexpr int kLabels = 150;
    constexpr int kHeader = 48;
    constexpr int kMargin = 6;  // pixels between a figure's furthest pixel and its box
    static const char* const kFacingNames[] = {"south", "south-west", "west", "north-west",
                                               "north", "north-east", "east", "south-east"};
    for (const Named& figure : kFigures) {
      const bool worker = figure.figure == Figure::worker;
      const std::vector<Shown> actions{{Action::walk, "walk"},
                                       {Action::attack, worker ? "chop" : "attack"},
                                       {Action::repair, "repair"},
                                       {Action::death, "death"}};
      // Every box is as large as the furthest any of the figure's cells reaches
      // from the feet, so that no pose is cut by its neighbour's box.
      double left = 0, right = 0, up = 0, down = 0;
      for (const Shown& shown : actions) {
        const int count = library::poses(figure.figure, shown.action);
        if (count == 0) continue;
        const Picture picture = library::picture(figure.figure, shown.action);
        std::ifstream file(assets_ + "/pictures/" + std::string(assetName(picture)) + ".json");
        const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
        if (!layout.is_object()) {
          failed(std::string("cannot read the cells of ") + std::string(assetName(picture)));
          return;
        }
        const double unit = kScale / layout.at("scale").get<double>();
        for (int facing = 0; facing < library::kFacings; ++facing) {
          for (int pose = 0; pose < count; ++pose) {
            const auto& c = layout.at("cells").at(
                static_cast<std::size_t>(library::cell(figure.figure, shown.action, facing, pose)));
            const double ax = c.at("ax").get<double>() * unit, ay = c.at("ay").get<double>() * unit;
            left = std::max(left, ax);
            right = std::max(right, c.at("w").get<double>() * unit - ax);
            up = std::max(up, ay);
            down = std::max(down, c.at("h").get<double>() * unit - ay);
          }
        }
      }
      const int column = static_cast<int>(std::ceil(std::max(left, right) * 2)) + 2 * kMargin;
      const int row = static_cast<int>(std::ceil(up + down)) + 2 * kMargin;
      const Point feet{column / 2.0, kMargin + std::ceil(up)};
      int columns = 0;
      for (const Shown& shown : actions) columns += library::poses(figure.figure, shown.action);
      Surface sheet(kLabels + columns * column, kHeader + library::kFacings * row, assets_);
      if (!sheet.usable()) {
        failed("no surface for the figure sheets");
        return;
      }
      desktop::SdlCanvas& canvas = sheet.canvas();
      canvas.clear({96, 112, 72, 255});
      SDL_Renderer* renderer = sheet.renderer();
      int first = 0;
      for (const Shown& shown : actions) {
        const int count = library::poses(figure.figure, shown.action);
        if (count == 0) continue;
        const int x0 = kLabels + first * column;
        canvas.drawText(Font::text, 28, {255, 255, 255, 255}, shown.name, x0 + 8, 8);
        for (int facing = 0; facing < library::kFacings; ++facing) {
          for (int pose = 0; pose < count; ++pose) {
            const SDL_Rect box{x0 + pose * column, kHeader + facing * row, column, row};
            const bool light = (pose + facing + first) % 2 == 0;
            SDL_SetRenderDrawColor(renderer, light ? 120 : 108, light ? 138 : 124, light ? 90 : 80,
                                   255);
            SDL_RenderFillRect(renderer, &box);
            const int drawn = library::drawnFacing(shown.action, facing);
            canvas.drawImage(library::picture(figure.figure, shown.action),
                             library::cell(figure.figure, shown.action, drawn, pose),
                             {box.x + feet.x, box.y + feet.y}, kScale, 1);
          }
        }
        first += count;
      }
      for (int facing = 0; facing < library::kFacings; ++facing) {
        canvas.drawText(Font::text, 24, {255, 255, 255, 255}, kFacingNames[facing], 8,
                        kHeader + facing * row + row / 2 - 14);
      }
      canvas.present();
      save(sheet, std::string("figure-") + figure.name);
    }
  }

  fs::path folder_;
  std::string assets_;
  Storage& storage_;
  Surface screen_;
  std::unique_ptr<Launch> launch_;
  std::vector<std::string> written_;
  struct Pending {
    std::string name;
    std::future<bool> done;
  };
  std::vector<Pending> pending_;
  std::set<std::string> shotOnce_;
  int problems_ = 0;
};

int fail(const std::string& what) {
  std::fprintf(stderr, "varnholt-gallery: %s\n", what.c_str());
  return 1;
}

int run(int argc, char** argv) {
  if (argc != 2) return fail("usage: varnholt-gallery FOLDER");
  const auto start = std::chrono::steady_clock::now();
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return fail("cannot make " + folder.string() + ": " + error.message());

  const std::optional<std::string> assets = desktop::findAssetFolder();
  if (!assets) return fail("missing asset folder beside the program");
  const std::vector<std::string> missing = desktop::missingAssets(*assets);
  if (!missing.empty()) return fail("missing asset " + missing.front());

  // No window: a display is never opened, whatever the system has.
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("no SDL: ") + SDL_GetError());
  if (TTF_Init() != 0) return fail(std::string("no font renderer: ") + TTF_GetError());
  IMG_Init(IMG_INIT_WEBP);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // The saves of the run, in a folder of their own.
  std::string pattern = (fs::temp_directory_path() / "varnholt-gallery-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return fail("cannot make a folder for the saves");
  const fs::path saves = pattern;
  bool ok = false;
  std::size_t count = 0;
  {
    desktop::FileStorage storage(saves.string());
    if (!storage.usable()) return fail("cannot open " + saves.string());
    Gallery gallery(folder, *assets, storage);
    ok = gallery.run();
    for (const std::string& name : gallery.written()) std::printf("%s\n", name.c_str());
    count = gallery.written().size();
  }
  fs::remove_all(saves, error);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu pictures in %s, %.1f s\n", count, folder.c_str(), seconds);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace varnholt::gallery

int main(int argc, char** argv) { return varnholt::gallery::run(argc, argv); }
