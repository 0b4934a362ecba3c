// The browser program: the page's script (web/varnholt.js) launches the game,
// hands it the page's touches, keys and visibility, and calls vh_tick from
// requestAnimationFrame with the frame's time, or from a timer while its
// picture stands still. The game's own frame clock says how many game frames
// are due, so the game runs at its rate on a screen of any refresh rate, and a
// picture is drawn only when it changed.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>

#include "hub/game.h"
#include "platform/random.h"
#include "platform/web/loading.h"
#include "platform/web/probe.h"
#include "platform/web/web_backend.h"

namespace varnholt::web {
namespace {

// One launch of the game: its platform and the game on it.
class Launch {
 public:
  explicit Launch(std::uint64_t seed)
      : random_(seed), game_(Platform{audio_, storage_, device_, random_}) {
    device_.attach(game_.clock());
  }

  Game& game() { return game_; }
  WebCanvas& canvas() { return canvas_; }
  bool quitting() const { return device_.quitting(); }
  bool redraw = true;
  long frames = 0;
  FetchOrder fetchOrder;

 private:
  WebCanvas canvas_;
  WebAudio audio_;
  WebStorage storage_;
  WebDevice device_;
  SeededRandom random_;
  Game game_;
};

// The page has one game at a time; a fresh launch replaces a quit one.
std::unique_ptr<Launch> launch;

// What a tick did: nothing was due; a picture was drawn; the game quit; game
// frames ran and the picture stayed as it was.
enum Tick { kIdle = 0, kDrew = 1, kQuit = 2, kStill = 3 };

}  // namespace
}  // namespace varnholt::web

using varnholt::web::launch;
using varnholt::web::Launch;

extern "C" {

EMSCRIPTEN_KEEPALIVE void vh_launch(double seed) {
  launch.reset();
  varnholt::web::nameAssets();
  launch = std::make_unique<Launch>(static_cast<std::uint64_t>(seed));
  varnholt::Game& game = launch->game();
  game.resize(launch->canvas().pixelWidth(), launch->canvas().pixelHeight());
  game.start();
  game.activated();
}

// Drops the game, once it quit.
EMSCRIPTEN_KEEPALIVE void vh_end() { launch.reset(); }

// `now` is in seconds on the page's steady clock.
EMSCRIPTEN_KEEPALIVE int vh_tick(double now) {
  using namespace varnholt::web;
  if (!launch) return kIdle;
  if (launch->quitting()) return kQuit;
  varnholt::Game& game = launch->game();
  const int due = game.clock().due(now);
  for (int i = 0; i < due && !launch->quitting(); ++i) {
    game.frame();
    ++launch->frames;
  }
  if (launch->quitting()) return kQuit;
  // The files of a screen just entered go first, before its picture asks for them.
  launch->fetchOrder.update(game);
  if (due == 0 && !launch->redraw) return kIdle;
  const bool force = launch->redraw;
  launch->redraw = false;
  // Drawing ends on the canvas's present().
  return game.draw(launch->canvas(), force) ? kDrew : kStill;
}

// Seconds from `now` until the next game frame is due, for a page that waits
// by a timer while the picture stands still.
EMSCRIPTEN_KEEPALIVE double vh_until_next(double now) {
  return launch ? launch->game().clock().untilNext(now) : 0;
}

// The picture must be drawn again: a picture or font it lacked arrived, or the
// page was shown again.
EMSCRIPTEN_KEEPALIVE void vh_redraw() {
  if (launch) launch->redraw = true;
}

EMSCRIPTEN_KEEPALIVE void vh_resize(double width, double height) {
  if (!launch) return;
  launch->game().resize(width, height);
  launch->redraw = true;
}

// phase: 0 down, 1 move, 2 up, 3 cancel; device pixels.
EMSCRIPTEN_KEEPALIVE void vh_pointer(int phase, double x, double y) {
  if (!launch || launch->quitting()) return;
  varnholt::Game& game = launch->game();
  switch (phase) {
    case 0:
      game.pointerDown({x, y});
      break;
    case 1:
      game.pointerMove({x, y});
      break;
    case 2:
      game.pointerUp({x, y});
      break;
    default:
      game.pointerCancel();
      break;
  }
  // A press shows at once.
  launch->redraw = true;
}

EMSCRIPTEN_KEEPALIVE void vh_key(int back) {
  if (!launch || launch->quitting()) return;
  launch->game().key(back != 0 ? varnholt::Key::back : varnholt::Key::other);
  launch->redraw = true;
}

// The page went to the background (0) or came back (1).
EMSCRIPTEN_KEEPALIVE void vh_presence(int active) {
  if (!launch || launch->quitting()) return;
  varnholt::Game& game = launch->game();
  if (active != 0) {
    game.activated();
    launch->redraw = true;
  } else {
    game.pointerCancel();
    game.deactivated();
  }
}

// Game frames run since the launch.
EMSCRIPTEN_KEEPALIVE double vh_frames() { return launch ? static_cast<double>(launch->frames) : 0; }

EMSCRIPTEN_KEEPALIVE const char* vh_probe(const char* question) {
  static std::string answer;
  answer = launch ? varnholt::web::probe(launch->game(), launch->canvas().pixelWidth(),
                                         launch->canvas().pixelHeight(), question)
                  : std::string("{}");
  return answer.c_str();
}
}
