// The desktop program itself, in a window on a virtual X display: started as a
// player starts it, clicked with the mouse (xdotool) from the main menu to a
// running battle, and quit with the back key. Where to click is read off a
// twin of the game run here on the same drawable size, and what the window
// shows at the end is set against the twin's pictures of the battle and of
// the screen before it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hub/battle_clips.h"
#include "hub/player_screen.h"
#include "platform/desktop/sdl_canvas.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool onPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The output of a shell command, without its last newline.
std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    ::pclose(pipe);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A child process with changes to its environment, ended with SIGTERM if it is
// still running when this goes.
class Child {
 public:
  Child(const std::vector<std::string>& command, const std::vector<std::string>& environment,
        const fs::path& log) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    // "NAME=value" sets, a bare "NAME" unsets.
    for (const std::string& setting : environment) {
      if (setting.find('=') == std::string::npos) {
        ::unsetenv(setting.c_str());
      } else {
        ::putenv(::strdup(setting.c_str()));
      }
    }
    if (std::FILE* out = std::fopen(log.c_str(), "w")) {
      ::dup2(::fileno(out), 1);
      ::dup2(::fileno(out), 2);
    }
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ~Child() {
    if (pid_ <= 0 || finished_) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit status once it ended within `limit`; -1 if it still runs.
  int waitFor(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        finished_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }
  bool running() {
    int status = 0;
    if (finished_ || ::waitpid(pid_, &status, WNOHANG) == pid_) finished_ = true;
    return !finished_;
  }

 private:
  pid_t pid_ = -1;
  bool finished_ = false;
};

fs::path scratch() {
  static const fs::path folder = [] {
    const fs::path made =
        fs::temp_directory_path() / ("varnholt-window-" + std::to_string(::getpid()));
    fs::create_directories(made / "data");
    return made;
  }();
  return folder;
}

// What a drawable of this size shows of the game now, drawn by the desktop
// canvas on SDL's software renderer.
SDL_Surface* pictureOf(Game& game, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    desktop::SdlCanvas canvas(renderer, VARNHOLT_TEST_ASSETS);
    game.draw(canvas, true);
    game.draw(canvas, true);  // the second picture has every cell at its size
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}

// The mean difference of two pictures of one size, 0 to 255 a channel.
double difference(SDL_Surface* a, SDL_Surface* b) {
  SDL_Surface* x = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* y = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
  double sum = 0;
  for (int row = 0; row < x->h; ++row) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(x->pixels) +
                                                           row * x->pitch);
    const auto* q = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(y->pixels) +
                                                           row * y->pitch);
    for (int col = 0; col < x->w; ++col) {
      for (int shift : {0, 8, 16}) {
        sum += std::abs(static_cast<int>((p[col] >> shift) & 0xFF) -
                        static_cast<int>((q[col] >> shift) & 0xFF));
      }
    }
  }
  const double mean = sum / (3.0 * x->w * x->h);
  SDL_FreeSurface(x);
  SDL_FreeSurface(y);
  return mean;
}

TEST(Window, TheProgramIsClickedIntoABattleAndQuitsOnTheBackKey) {
  if (!onPath("Xvfb") || !onPath("xdotool") || !onPath("import")) {
    GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing (tools/packages.sh "
                    "lists them): the real window is not tried";
  }
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  ASSERT_EQ(TTF_Init(), 0);
  IMG_Init(IMG_INIT_WEBP | IMG_INIT_PNG);
  const fs::path folder = scratch();

  // A display of its own, whose number Xvfb writes to a pipe.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  Child display({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1335x600x24",
                 "-nolisten", "tcp"},
                {}, folder / "xvfb.log");
  ::close(pipe[1]);
  char number[16] = {};
  const ssize_t got = ::read(pipe[0], number, sizeof number - 1);
  ::close(pipe[0]);
  ASSERT_GT(got, 0) << "Xvfb gave no display";
  const std::string where = std::string(":") + std::string(number, std::strcspn(number, "\n"));
  const std::string x = "DISPLAY=" + where + " ";

  Child program({VARNHOLT_TEST_GAME},
                {"DISPLAY=" + where, "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER=software",
                 "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + (folder / "data").string(),
                 // Under X the leak check counts a few small blocks of the
                 // system's libraries, D-Bus's among them; the game's own
                 // leaks are the in-process tests' to find.
                 "ASAN_OPTIONS=detect_leaks=0"},
                folder / "game.log");
  const std::string window =
      output(x + "timeout 30 xdotool search --sync --onlyvisible --name '^Varnholt$' | head -n1");
  ASSERT_FALSE(window.empty()) << "no window came";
  output(x + "xdotool windowfocus --sync " + window);
  const std::string shell = output(x + "xdotool getwindowgeometry --shell " + window);
  const auto value = [&](const char* key) {
    const auto at = shell.find(key);
    return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + std::strlen(key));
  };
  const int width = value("WIDTH="), height = value("HEIGHT=");
  ASSERT_GT(width, 0) << shell;
  ASSERT_GT(height, 0) << shell;

  // The twin: the game on fake parts with the window's drawable, tapped
  // where the mouse clicks, so that it tells where each button lies.
  testing::FakePlatform fake;
  Game twin(fake.platform());
  twin.resize(width, height);
  twin.start();
  twin.activated();
  const stage::Viewport view = stage::Viewport::fit(width, height);
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) twin.frame();
  };
  const auto click = [&](stage::Clip& clip) {
    const Rect area = clip.bounds();
    const Point at = view.toDevice({area.x + area.w / 2, area.y + area.h / 2});
    ASSERT_EQ(twin.stage().pressTarget(view.toStage(at)), &clip) << clip.name;
    twin.pointerDown(at);
    twin.pointerUp(at);
    output(x + "xdotool mousemove --window " + window + " " +
           std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) +
           " sleep 0.1 mousedown 1 sleep 0.1 mouseup 1");
  };
  // Waits, up to 30 s, until the window shows what the twin shows; the
  // difference last seen.
  const fs::path shot = folder / "window.png";
  const auto settle = [&]() {
    SDL_Surface* expected = pictureOf(twin, width, height);
    double last = 255;
    for (int i = 0; i < 100 && last > 4; ++i) {
      output(x + "import -window " + window + " png:" + shot.string());
      if (SDL_Surface* seen = IMG_Load(shot.c_str())) {
        if (seen->w == width && seen->h == height) last = difference(seen, expected);
        SDL_FreeSurface(seen);
      }
      if (last > 4) std::this_thread::sleep_for(300ms);
    }
    SDL_FreeSurface(expected);
    return last;
  };
  const auto wait = [&](int n) {
    frames(n);
    std::this_thread::sleep_for(std::chrono::milliseconds(n * 1000 / Game::kFramesPerSecond));
  };
  const auto hub = [&]() -> game_mc_1& { return *twin.root().game_mc; };
  const auto host = [&]() -> menu_2& { return *hub().menuClip; };

  // The logo, the menu's buttons dropping in (and a second to spare).
  wait(139 + 14 + 24);
  ASSERT_TRUE(program.running()) << "the program ended early";
  ASSERT_LT(settle(), 4) << "the window never showed the main menu";
  click(*host().mainMenuClassArray.at(0)->introClip->newgame);
  wait(18 + 12);
  ASSERT_LT(settle(), 4) << "the window never offered the tutorial";
  click(*host().tutorialClassArray.at(0)->promptArray.at(0)->cancel_btn);
  wait(48);
  ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  ASSERT_LT(settle(), 4) << "the window never showed the player screen";
  SDL_Surface* before = pictureOf(twin, width, height);
  click(*host().playerScreenClassArray.at(0)->testRestart);
  wait(12);
  ASSERT_EQ(hub().level4RouteArray.size(), 1u);
  ASSERT_LT(settle(), 4) << "the window never showed the route overlay";
  click(*hub().level4RouteArray.at(0)->invBg);
  wait(48);
  ASSERT_EQ(hub().gameStatus, GameStatus::running);
  SDL_Surface* battle = pictureOf(twin, width, height);

  output(x + "import -window " + window + " png:" + shot.string());
  SDL_Surface* seen = IMG_Load(shot.c_str());
  ASSERT_NE(seen, nullptr) << "no picture of the window: " << IMG_GetError();
  ASSERT_EQ(seen->w, width);
  ASSERT_EQ(seen->h, height);
  const double fromBattle = difference(seen, battle);
  const double fromBefore = difference(seen, before);
  std::printf("the window differs from the battle by %.1f, from the player screen by %.1f\n",
              fromBattle, fromBefore);
  EXPECT_LT(fromBattle, fromBefore / 2) << "the window does not show the battle";
  SDL_FreeSurface(seen);
  SDL_FreeSurface(battle);
  SDL_FreeSurface(before);

  // The back key quits at once.
  output(x + "xdotool key --window " + window + " Escape");
  EXPECT_EQ(program.waitFor(10s), 0)
      << "the program did not quit cleanly on the back key; it said:\n"
      << output("cat " + (folder / "game.log").string());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace varnholt
