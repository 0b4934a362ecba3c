// What the game costs a device: the logic of a battle's frame, drawing it on
// SDL's software renderer against a reference picture of the same size, the
// work of a screen that stands still, the launch and the entry into a level.
// A summary after the benchmarks sets each figure against its budget.
//
//   varnholt-bench [benchmark flags]   the measurements and the summary
//   varnholt-bench --census [hold]     a level 10 battle on mayhem, counted every 10 s
//                                      (every 30 s with its castles kept standing)
//   varnholt-bench --memory N          N battles on the desktop's parts in one launch,
//                                      the peak memory after each
//
// The battles are real: the game continues a save that has every level won
// and the shop bought out, the map is set to level 10 on mayhem, and a builder
// who taps twice a second plays it until the field is full.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "battlefield/battlefield.h"
#include "bench/scene.h"
#include "hub/battle_clips.h"
#include "hub/hub.h"
#include "hub/player_screen.h"
#include "hub/root.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/file_storage.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_device.h"
#include "platform/random.h"

namespace varnholt::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1068;  // the widest stage, as a phone held sideways shows it
constexpr int kHeight = 480;
constexpr int kLevel = 9;  // level 10
constexpr std::uint64_t kSeed = 7;

// The fight is full once this many knights and archers stand on the field,
// at least ten on each side, with a tower up and ten arrows flying. A builder
// alone loses level 10 on mayhem in two minutes with some ten units a side on
// the field, so the scenes keep both castles standing: the field fills after
// some eight minutes of battle.
constexpr int kFullField = 40;
bool full(const Census& c) {
  return c.blueAlive + c.redAlive >= kFullField && c.blueAlive >= 10 && c.redAlive >= 10 &&
         c.towers >= 1 && c.arrowsFlying >= 10;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const std::string& assets() {
  static const std::string folder = [] {
    const auto found = desktop::findAssetFolder();
    if (!found) {
      std::fprintf(stderr, "varnholt-bench: no asset folder beside the program\n");
      std::exit(1);
    }
    return *found;
  }();
  return folder;
}

// SDL without a window: the dummy video and sound drivers, fonts, pictures.
void startSdl() {
  static const bool started = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
      std::fprintf(stderr, "varnholt-bench: SDL did not start (%s)\n", SDL_GetError());
      std::exit(1);
    }
    IMG_Init(IMG_INIT_WEBP);
    return true;
  }();
  static_cast<void>(started);
}

// A 1068 x 480 picture drawn by SDL's software renderer.
class Target {
 public:
  Target() {
    startSdl();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    canvas_ = std::make_unique<desktop::SdlCanvas>(renderer_, assets());
  }
  ~Target() {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  SDL_Renderer* renderer() { return renderer_; }
  desktop::SdlCanvas& canvas() { return *canvas_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<desktop::SdlCanvas> canvas_;
};

// The figures that the summary sets against their budgets, in seconds.
std::map<std::string, double>& figures() {
  static std::map<std::string, double> all;
  return all;
}
std::map<std::string, Census>& censuses() {
  static std::map<std::string, Census> all;
  return all;
}

void report(benchmark::State& state, const std::string& name, double total, long count,
            const Census* census = nullptr) {
  figures()[name] = total / static_cast<double>(std::max(1L, count));
  if (census == nullptr) return;
  censuses()[name] = *census;
  state.counters["blue"] = census->blueAlive;
  state.counters["red"] = census->redAlive;
  state.counters["dead"] = census->dead;
  state.counters["towers"] = census->towers;
  state.counters["arrows"] = census->arrowsFlying;
  state.counters["clips"] = census->clips;
}

// The battle scenes, made once: a full fight, and a full fight after 500 of
// both sides have died (the castles are kept standing for that one). By then
// the field holds twice the units it held when it first filled, so the second
// scene is thinned to the first one's number of each side before it is timed:
// the two differ in the dead alone.
Census& fullCensus() {
  static Census census;
  return census;
}
Scene& fullFight() {
  static Scene* scene = [] {
    auto* s = new Scene(kSeed, kWidth, kHeight);
    if (!s->startBattle(kLevel, "mayhem") || !s->playUntil(full, 24L * 60 * 20, true)) {
      std::fprintf(stderr, "varnholt-bench: the battle never filled the field\n");
      std::exit(1);
    }
    fullCensus() = s->census();
    return s;
  }();
  return *scene;
}
Scene& veteranFight() {
  static Scene* scene = [] {
    const Census first = (fullFight(), fullCensus());
    auto* s = new Scene(kSeed, kWidth, kHeight);
    const auto manyDead = [](const Census& c) { return c.dead >= 500 && full(c); };
    if (!s->startBattle(kLevel, "mayhem") || !s->playUntil(manyDead, 24L * 60 * 60, true)) {
      std::fprintf(stderr, "varnholt-bench: 500 never died on a full field\n");
      std::exit(1);
    }
    s->thinOut(first.blueAlive, first.redAlive, true);
    return s;
  }();
  return *scene;
}

// One frame of the battle's logic: the stage's tick, timed alone; the
// builder's taps run between the frames, untimed.
void battleFrames(benchmark::State& state, Scene& scene, const std::string& name, bool hold) {
  double total = 0;
  long count = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    scene.game().frame();
    const double took = seconds(Clock::now() - start);
    state.SetIterationTime(took);
    total += took;
    ++count;
    if (hold) scene.holdCastles();
    scene.player().act(player::Style::builder);
  }
  const Census census = scene.census();
  report(state, name, total, count, &census);
}

void BM_BattleFrame(benchmark::State& state) { battleFrames(state, fullFight(), "logic", true); }
BENCHMARK(BM_BattleFrame)->UseManualTime()->Iterations(480)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameAfter500Dead(benchmark::State& state) {
  battleFrames(state, veteranFight(), "logic after 500 dead", true);
}
BENCHMARK(BM_BattleFrameAfter500Dead)
    ->UseManualTime()
    ->Iterations(480)
    ->Unit(benchmark::kMicrosecond);

// Drawing the full fight's picture, whole, every time.
void BM_DrawBattle(benchmark::State& state) {
  static Target target;
  Scene& scene = fullFight();
  for (int i = 0; i < 4; ++i) scene.game().draw(target.canvas(), true);  // sheets loaded
  double total = 0;
  long count = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    scene.game().draw(target.canvas(), true);
    total += seconds(Clock::now() - start);
    ++count;
  }
  report(state, "draw", total, count);
}
BENCHMARK(BM_DrawBattle)->Unit(benchmark::kMicrosecond);

// The reference: a picture of the whole stage copied, then 80 sprites of
// 64 x 64 blended over it, on the same renderer.
void BM_DrawReference(benchmark::State& state) {
  static Target target;
  SDL_Renderer* renderer = target.renderer();
  std::mt19937 noise(1);
  SDL_Surface* back =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(back->pixels) +
                                                 y * back->pitch);
    for (int x = 0; x < kWidth; ++x) row[x] = 0xFF000000u | (noise() & 0xFFFFFFu);
  }
  SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 64; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(sprite->pixels) +
                                                 y * sprite->pitch);
    for (int x = 0; x < 64; ++x) {
      const int dx = x - 32, dy = y - 32;
      const int inside = std::max(0, 1024 - dx * dx - dy * dy);  // a soft disc
      const auto alpha = static_cast<std::uint32_t>(std::min(255, inside / 3));
      row[x] = (alpha << 24) | (noise() & 0xFFFFFFu);
    }
  }
  SDL_Texture* backTexture = SDL_CreateTextureFromSurface(renderer, back);
  SDL_Texture* spriteTexture = SDL_CreateTextureFromSurface(renderer, sprite);
  SDL_SetTextureBlendMode(backTexture, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(spriteTexture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Rect> places;
  for (int i = 0; i < 80; ++i) {
    places.push_back({static_cast<int>(noise() % (kWidth - 64)),
                      static_cast<int>(noise() % (kHeight - 64)), 64, 64});
  }
  double total = 0;
  long count = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backTexture, nullptr, nullptr);
    for (const SDL_Rect& at : places) SDL_RenderCopy(renderer, spriteTexture, nullptr, &at);
    SDL_RenderPresent(renderer);
    total += seconds(Clock::now() - start);
    ++count;
  }
  report(state, "reference", total, count);
  SDL_DestroyTexture(spriteTexture);
  SDL_DestroyTexture(backTexture);
  SDL_FreeSurface(sprite);
  SDL_FreeSurface(back);
}
BENCHMARK(BM_DrawReference)->Unit(benchmark::kMicrosecond);

// Each iteration the backend's step: the tick, then a draw if it is asked
// for. The summary counts the draws that happened.
void ticksDrawn(benchmark::State& state, Game& game, Canvas& canvas, const std::string& name) {
  long draws = 0, count = 0;
  double total = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    game.frame();
    draws += game.draw(canvas) ? 1 : 0;
    total += seconds(Clock::now() - start);
    ++count;
  }
  state.counters["draws"] = static_cast<double>(draws);
  report(state, name, total, count);
  figures()[name + " draws"] = static_cast<double>(draws);
}

// Screens on which nothing moves: the player screen once it settled, and a
// battle paused.
void stillScreen(benchmark::State& state, Scene& scene, const std::string& name) {
  static Target target;
  scene.player().frames(48);
  scene.game().draw(target.canvas(), true);
  ticksDrawn(state, scene.game(), target.canvas(), name);
}

void BM_StillPlayerScreen(benchmark::State& state) {
  static Scene scene(kSeed, kWidth, kHeight);
  stillScreen(state, scene, "still player screen");
}
BENCHMARK(BM_StillPlayerScreen)->Iterations(240)->Unit(benchmark::kMicrosecond);

void BM_StillPausedBattle(benchmark::State& state) {
  static Scene* scene = [] {
    auto* s = new Scene(kSeed, kWidth, kHeight);
    s->startBattle(kLevel, "mayhem");
    s->playUntil([](const Census& c) { return c.blueAlive + c.redAlive >= 20; }, 24L * 60 * 5,
                 false);
    s->player().pace();
    s->player().tap(*s->player().hub().testPause, "pause");
    return s;
  }();
  stillScreen(state, *scene, "still paused battle");
}
BENCHMARK(BM_StillPausedBattle)->Iterations(240)->Unit(benchmark::kMicrosecond);

// The screens that stand still behind the player screen's buttons.
Scene& behind(stage::Clip* library::PlayerScreenParts::*button, const char* what) {
  auto* s = new Scene(kSeed, kWidth, kHeight);
  s->player().pace();
  s->player().tap(*(s->player().playerScreen()->*button), what);
  return *s;
}
void BM_StillShop(benchmark::State& state) {
  static Scene& scene = behind(&library::PlayerScreenParts::shop, "shop");
  stillScreen(state, scene, "still shop");
}
BENCHMARK(BM_StillShop)->Iterations(240)->Unit(benchmark::kMicrosecond);

void BM_StillAchievements(benchmark::State& state) {
  static Scene& scene = behind(&library::PlayerScreenParts::achievements, "achievements");
  stillScreen(state, scene, "still achievements");
}
BENCHMARK(BM_StillAchievements)->Iterations(240)->Unit(benchmark::kMicrosecond);

// The main menu, whose banners wave: every frame's tick and draw, on a canvas
// that draws each changed picture whole and on one that keeps its picture and
// draws only where it changed, as the desktop program's software renderer does.
void movingMenu(benchmark::State& state, bool keep, const std::string& name) {
  Target target;
  target.canvas().keepPicture(keep);
  player::MemoryStorage storage;
  player::QuietParts parts(storage, kSeed);
  Game game(parts.platform());
  game.resize(kWidth, kHeight);
  game.start();
  game.activated();
  for (int i = 0; i < 200; ++i) game.frame();  // the intro, and the menu's buttons drop in
  game.draw(target.canvas(), true);
  ticksDrawn(state, game, target.canvas(), name);
}
void BM_MainMenuWhole(benchmark::State& state) {
  movingMenu(state, false, "main menu, drawn whole");
}
BENCHMARK(BM_MainMenuWhole)->Iterations(240)->Unit(benchmark::kMicrosecond);
void BM_MainMenuChanges(benchmark::State& state) {
  movingMenu(state, true, "main menu, changes drawn");
}
BENCHMARK(BM_MainMenuChanges)->Iterations(240)->Unit(benchmark::kMicrosecond);

// From nothing to the first picture, as the desktop program starts: SDL's
// video and sound, the fonts, the canvas, the game built and started, its
// first picture drawn and presented.
void BM_Launch(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path() / ("varnholt-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(saves);
  double total = 0;
  long count = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    IMG_Init(IMG_INIT_WEBP);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      desktop::SdlCanvas canvas(renderer, assets());
      desktop::FileStorage storage(saves.string());
      desktop::SdlAudio audio(assets());
      desktop::SdlDevice device;
      SeededRandom random(kSeed);
      Game game(Platform{audio, storage, device, random});
      device.attach(game.clock());
      game.resize(kWidth, kHeight);
      game.start();
      game.activated();
      game.draw(canvas, true);
      const double took = seconds(Clock::now() - start);
      total += took;
      ++count;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
  std::filesystem::remove_all(saves);
  report(state, "launch", total, count);
}
BENCHMARK(BM_Launch)->Iterations(20)->Unit(benchmark::kMillisecond);

// "Next Battle" on the player screen until the level's first picture is
// drawn; the way back to the player screen is not timed.
void BM_EnterLevel(benchmark::State& state) {
  static Target target;
  Scene scene(kSeed, kWidth, kHeight);
  player::Player& player = scene.player();
  scene.player().chooseOnMap(kLevel, "mayhem");
  double total = 0;
  long count = 0, frames = 0;
  for (auto _ : state) {
    player.pace();
    scene.game().draw(target.canvas(), true);
    const long before = scene.game().stage().frameCount();
    const auto start = Clock::now();
    player.tap(*player.playerScreen()->testRestart, "next battle");
    while (player.hub().level4RouteArray.empty()) scene.game().frame();
    scene.game().draw(target.canvas());
    total += seconds(Clock::now() - start);
    frames += scene.game().stage().frameCount() - before;
    ++count;
    // Back to the player screen: start, pause, leave.
    player.frames(1);
    player.pace();
    player.tap(*player.hub().level4RouteArray.front()->invBg, "route overlay");
    player.pace();
    player.tap(*player.hub().testPause, "pause");
    player.frames(2);
    player.pace();
    player.tap(*player.hub().popupArray4.front()->exit, "exit");
    player.until([&] { return player.playerScreen() != nullptr; }, 24 * 30);
    player.frames(48);
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(count);
  report(state, "enter level", total, count);
  figures()["enter level frames"] = static_cast<double>(frames) / static_cast<double>(count);
}
BENCHMARK(BM_EnterLevel)->Iterations(10)->Unit(benchmark::kMillisecond);

void summary() {
  const auto& f = figures();
  const auto has = [&](const char* key) { return f.count(key) != 0; };
  std::printf("\n%-44s %12s %12s  %s\n", "figure", "measured", "budget", "");
  const auto line = [](const std::string& what, double value, double budget, const char* unit,
                       double scale) {
    std::printf("%-44s %10.2f %s %10.2f %s  %s\n", what.c_str(), value * scale, unit,
                budget * scale, unit, value < budget ? "holds" : "FAILS");
  };
  if (has("logic")) line("battle frame, logic", f.at("logic"), 20e-6, "us", 1e6);
  if (has("logic") && has("logic after 500 dead")) {
    line("battle frame after 500 dead, logic", f.at("logic after 500 dead"), 1.5 * f.at("logic"),
         "us", 1e6);
  }
  if (has("draw") && has("reference")) {
    std::printf("%-44s %10.2f us (reference %.2f us)\n", "battle frame, drawn", f.at("draw") * 1e6,
                f.at("reference") * 1e6);
    line("  drawn / reference", f.at("draw") / f.at("reference"), 2, "x ", 1);
  }
  for (const char* still :
       {"still player screen", "still shop", "still achievements", "still paused battle",
        "main menu, drawn whole", "main menu, changes drawn"}) {
    const std::string draws = std::string(still) + " draws";
    if (!has(draws.c_str())) continue;
    std::printf("%-44s %10.0f draws in 240 frames, %.2f us a frame: %.3f%% of a core at 24/s\n",
                still, f.at(draws), f.at(still) * 1e6, f.at(still) * 24 * 100);
  }
  if (has("launch")) line("launch to first picture", f.at("launch"), 0.2, "ms", 1e3);
  if (has("enter level")) {
    line("entering a level", f.at("enter level"), 0.1, "ms", 1e3);
    std::printf("%-44s %10.1f frames of game time\n", "  overlay shows after",
                f.at("enter level frames"));
  }
  for (const auto& [name, c] : censuses()) {
    std::printf(
        "scene \"%s\": %d blue, %d red alive, %d dead, %d towers, %d arrows flying, "
        "%d clips, frame %ld\n",
        name.c_str(), c.blueAlive, c.redAlive, c.dead, c.towers, c.arrowsFlying, c.clips, c.frame);
  }
}

// --- Census ---------------------------------------------------------------------

int census(bool hold) {
  Scene scene(kSeed, kWidth, kHeight);
  if (!scene.startBattle(kLevel, "mayhem")) return 1;
  for (long second = 0; scene.inBattle() && second < 20 * 60; ++second) {
    for (int i = 0; i < 24 && scene.step(hold); ++i) {
    }
    if (second % (hold ? 30 : 10) != 0) continue;
    const Census c = scene.census();
    std::printf("%4lds: %3d blue %3d red %4d dead %d towers %2d arrows %5d clips%s\n", second,
                c.blueAlive, c.redAlive, c.dead, c.towers, c.arrowsFlying, c.clips,
                full(c) ? " full" : "");
  }
  std::printf("ended: %s\n", scene.player().hub().endBattle.c_str());
  return 0;
}

// --- Memory ---------------------------------------------------------------------

struct Memory {
  long peakKb = 0;
  long residentKb = 0;
};
Memory memory() {
  Memory m;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) m.peakKb = std::atol(line.c_str() + 6);
    if (line.rfind("VmRSS:", 0) == 0) m.residentKb = std::atol(line.c_str() + 6);
  }
  return m;
}

double megabytes(long kb) { return static_cast<double>(kb) / 1024; }

// One launch on the desktop's own parts (SDL's software renderer drawing every
// fourth frame, the mixer on its dummy driver, saves in a folder) plays
// `battles` battles: levels 1 to 10 in turn at the three difficulties, by a
// builder, each to its end and back to the player screen for a moment.
int memoryRun(int battles) {
  startSdl();
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path() / ("varnholt-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(saves);
  {
    Target target;
    desktop::FileStorage storage(saves.string());
    desktop::SdlAudio audio(assets());
    desktop::SdlDevice device;
    SeededRandom random(kSeed);
    Scene scene(Platform{audio, storage, device, random}, kWidth, kHeight);
    const Memory start = memory();
    std::printf("battle level difficulty result frames peak_mb resident_mb\n");
    std::printf("0 - - - 0 %.1f %.1f\n", megabytes(start.peakKb), megabytes(start.residentKb));
    const char* const difficulties[] = {"normal", "hard", "mayhem"};
    for (int b = 1; b <= battles; ++b) {
      const int level = (b - 1) % 10;
      const char* difficulty = difficulties[((b - 1) / 10) % 3];
      if (!scene.startBattle(level, difficulty)) {
        std::printf("battle %d did not start\n", b);
        return 1;
      }
      long frame = 0;
      const player::Result result = scene.player().playBattle(player::Style::builder, [&](long) {
        if (++frame % 4 == 0) scene.game().draw(target.canvas());
      });
      scene.game().draw(target.canvas());
      if (!scene.player().leaveBattle()) {
        std::printf("battle %d did not come back to the player screen\n", b);
        return 1;
      }
      // The player screen, with its music decoded as it would be while the
      // player looks at it.
      scene.game().draw(target.canvas());
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      scene.game().draw(target.canvas());
      const Memory now = memory();
      std::printf("%d %d %s %s %ld %.1f %.1f\n", b, level + 1, difficulty,
                  !result.ended ? "unfinished"
                  : result.won  ? "won"
                                : "lost",
                  result.frames, megabytes(now.peakKb), megabytes(now.residentKb));
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(saves);
  return 0;
}

}  // namespace
}  // namespace varnholt::bench

int main(int argc, char** argv) {
  using namespace varnholt::bench;
  if (argc >= 2 && std::strcmp(argv[1], "--census") == 0)
    return census(argc >= 3 && std::strcmp(argv[2], "hold") == 0);
  if (argc >= 3 && std::strcmp(argv[1], "--memory") == 0) return memoryRun(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  summary();
  return 0;
}
