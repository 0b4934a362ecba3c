// The desktop program: opens the window, the sound and the save folder, hands
// them to the game and runs it at its frame rate, sleeping between frames and
// drawing only pictures that changed.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/game.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/file_storage.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_device.h"
#include "platform/desktop/window.h"
#include "platform/random.h"

namespace varnholt::desktop {
namespace {

// Returns the exit status, so that run() can report and leave in one statement.
int fail(const std::string& what) {
  std::fprintf(stderr, "varnholt: %s\n", what.c_str());
  return 1;
}

// Turns SDL's events into the game's notifications and paces its frames.
class Session {
 public:
  Session(Game& game, SdlDevice& device, SdlCanvas& canvas, const Window& window)
      : game_(game), device_(device), canvas_(canvas), window_(window) {}

  // Each round steps the frames that are due, draws if there is a reason to, then sleeps until the
  // next frame or the first event. All input is handled between frames, on this thread.
  void run() {
    // A steady clock, so that a change of the system's time neither stalls the game nor makes it
    // race.
    const auto start = std::chrono::steady_clock::now();
    const auto now = [start] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    game_.resize(canvas_.pixelWidth(), canvas_.pixelHeight());
    game_.start();
    // Matches the initial value of presence_: a focus event that arrives at startup finds the
    // session active and does not notify the game twice.
    game_.activated();
    stage::FrameClock& clock = game_.clock();
    while (!device_.quitting()) {
      const int due = clock.due(now());
      // After a late wake-up several frames can be due: with 3, the game steps three times and
      // draws once. A frame may itself ask to quit, which drops the rest.
      for (int i = 0; i < due && !device_.quitting(); ++i) game_.frame();
      if (device_.quitting()) break;
      // A press shows at once; anything else waits for the next frame.
      if (due > 0 || redraw_ || pressed_) {
        const bool drew = game_.draw(canvas_, redraw_);
        if (drew) canvas_.present();
        // A picture that stands still after a zoom is drawn once more, sharp.
        redraw_ = drew && canvas_.drewStandIns();
        pressed_ = false;
      }
      const double wait = clock.untilNext(now());
      // Rounded up, since a wait cut short would wake before the frame is due and go round for
      // nothing: 0.0162 s becomes 17 ms, not 16. A frame already due gives 0, which only polls.
      const int milliseconds = wait > 0 ? static_cast<int>(std::ceil(wait * 1000)) : 0;
      SDL_Event event;
      // Zero means that the time ran out without an event.
      if (SDL_WaitEventTimeout(&event, milliseconds) == 0) continue;
      // The rest of the queue is emptied before the next picture, so a burst of mouse motion does
      // not cost a round for each event.
      handle(event);
      while (!device_.quitting() && SDL_PollEvent(&event)) handle(event);
    }
  }

 private:
  // Losing the focus leads from active to unfocused; being hidden, minimized or sent to the
  // background leads from either to inactive. The way back is through activate().
  enum class Presence { active, unfocused, inactive };
  // Which device holds the current press. Until it is released or cancelled, a press by the other
  // is ignored.
  enum class Pointer { none, mouse, finger };

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        // The game is told before the quit flag is set, because run() leaves its loop as soon as
        // it sees the flag.
        deactivate();
        device_.quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        deactivate();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        activate();
        break;
      case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
      case SDL_RENDER_DEVICE_RESET:
        // A device reset loses the textures themselves, so they must be made anew. The targets
        // reset below loses only what was drawn into targets, and a full redraw is enough.
        canvas_.dropTextures();
        redrawWhole();
        break;
      case SDL_RENDER_TARGETS_RESET:
        redrawWhole();
        break;
      case SDL_KEYDOWN:
        // A key held down counts once.
        if (event.key.repeat != 0) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          game_.key(Key::back);
        } else {
          game_.key(Key::other);
        }
        pressed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL_TOUCH_MOUSEID marks mouse events that SDL makes from touches; the finger events
        // already report those.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            pointer_ != Pointer::none) {
          break;
        }
        pointer_ = Pointer::mouse;
        game_.pointerDown(window_.mouseToPixels(event.button.x, event.button.y));
        pressed_ = true;
        break;
      case SDL_MOUSEMOTION:
        // Motion is passed on without a button held too, so the game can follow a hovering mouse.
        // Only a finger's press shuts it out.
        if (event.motion.which == SDL_TOUCH_MOUSEID || pointer_ == Pointer::finger) break;
        game_.pointerMove(window_.mouseToPixels(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            pointer_ != Pointer::mouse) {
          break;
        }
        pointer_ = Pointer::none;
        game_.pointerUp(window_.mouseToPixels(event.button.x, event.button.y));
        pressed_ = true;
        break;
      case SDL_FINGERDOWN:
        // One finger plays; others that touch meanwhile are ignored.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || pointer_ != Pointer::none) break;
        pointer_ = Pointer::finger;
        // Remembered so that the moves and the release of other fingers can be told apart from
        // this one's.
        finger_ = event.tfinger.fingerId;
        game_.pointerDown(window_.fingerToPixels(event.tfinger.x, event.tfinger.y));
        pressed_ = true;
        break;
      case SDL_FINGERMOTION:
        if (!isOurFinger(event.tfinger)) break;
        game_.pointerMove(window_.fingerToPixels(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (!isOurFinger(event.tfinger)) break;
        pointer_ = Pointer::none;
        game_.pointerUp(window_.fingerToPixels(event.tfinger.x, event.tfinger.y));
        pressed_ = true;
        break;
      default:
        break;
    }
  }

  void windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        game_.resize(canvas_.pixelWidth(), canvas_.pixelHeight());
        redrawWhole();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        redrawWhole();
        break;
      case SDL_WINDOWEVENT_LEAVE:
        if (pointer_ == Pointer::finger) break;
        pointer_ = Pointer::none;
        // Sent even when no button is down, unlike in cancelPointer(), since hovering has reached
        // the game as well. After a drag out of the window, the later release finds pointer_ at
        // none and is ignored.
        game_.pointerCancel();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelPointer();
        // An inactive session stays inactive: a focus loss that follows a minimize must not lift
        // it to unfocused.
        if (presence_ != Presence::active) break;
        presence_ = Presence::unfocused;
        game_.focusLost();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        // Only a window that is still out of sight counts, not a hide that was undone.
        if ((SDL_GetWindowFlags(window_.window()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) !=
            0) {
          deactivate();
        }
        break;
      // One return to the window can bring several of these; activate() lets only the first
      // through.
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        activate();
        break;
      default:
        break;
    }
  }

  void activate() {
    if (presence_ == Presence::active) return;
    presence_ = Presence::active;
    game_.activated();
    redrawWhole();
  }

  // Two flags are needed: the canvas is told that its kept picture no longer holds, and redraw_
  // makes run() draw even when no frame is due.
  void redrawWhole() {
    canvas_.invalidate();
    redraw_ = true;
  }

  void deactivate() {
    // Comes before the presence check, so the game hears of the cancelled press before it is
    // deactivated.
    cancelPointer();
    if (presence_ == Presence::inactive) return;
    presence_ = Presence::inactive;
    game_.deactivated();
  }

  void cancelPointer() {
    if (pointer_ == Pointer::none) return;
    pointer_ = Pointer::none;
    game_.pointerCancel();
  }

  bool isOurFinger(const SDL_TouchFingerEvent& event) const {
    return pointer_ == Pointer::finger && event.touchId != SDL_MOUSE_TOUCHID &&
           event.fingerId == finger_;
  }

  Game& game_;
  SdlDevice& device_;
  SdlCanvas& canvas_;
  const Window& window_;
  Presence presence_ = Presence::active;
  Pointer pointer_ = Pointer::none;
  // Meaningful only while pointer_ is finger.
  SDL_FingerID finger_ = 0;
  // Starts true so that the first picture is drawn whole without waiting for a frame.
  bool redraw_ = true;
  // Set by keys, presses and releases. It brings the next drawing forward but, unlike redraw_,
  // does not ask for a whole one.
  bool pressed_ = false;
};

// Returns the exit status. The assets are checked before the video starts, so a missing file is
// reported without a window flashing up.
int run() {
  // SDL would keep the screen awake for every program; here the game decides.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Touches come as fingers and mouse clicks as the mouse, never one as the other.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A mouse dragged out of the window leaves it, as a finger lifted off would.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  const std::optional<std::string> assets = findAssetFolder();
  if (!assets) return fail("missing asset folder beside the program");
  const std::vector<std::string> missing = missingAssets(*assets);
  if (!missing.empty()) {
    std::string line = "missing asset " + missing.front();
    // With three files missing, the line names the first and adds "and 2 more".
    if (missing.size() > 1) line += " and " + std::to_string(missing.size() - 1) + " more";
    return fail(line);
  }

  std::string error;
  if (!startVideo(error)) return fail("no display (" + error + ")");
  if (TTF_Init() != 0) return fail(std::string("no font renderer (") + TTF_GetError() + ")");
  IMG_Init(IMG_INIT_WEBP);
  std::unique_ptr<Window> window = Window::open("Varnholt", error);
  if (!window) return fail("no display (" + error + ")");

  const std::optional<std::string> saves = saveFolder();
  if (!saves) return fail(std::string("no save folder (") + SDL_GetError() + ")");
  FileStorage storage(*saves);
  if (!storage.usable()) return fail("cannot open the save folder " + *saves);

  {
    // This block ends before the window is closed and the libraries shut down: the canvas destroys
    // its textures and closes its fonts on the way out, which needs the renderer and SDL_ttf still
    // alive.
    SdlCanvas canvas(window->renderer(), *assets);
    // A picture drawn in software stays on the window: only what changed is drawn again.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window->renderer(), &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
      canvas.keepPicture(true);
    }
    SdlAudio audio(*assets);
    SdlDevice device;
    // Seeded from the clock, so that runs started at different times differ.
    SeededRandom random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Game game(Platform{audio, storage, device, random});
    // Done only now because each needs the other: the game is built with the device, and the clock
    // belongs to the game.
    device.attach(game.clock());
    Session(game, device, canvas, *window).run();
  }
  window.reset();
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return 0;
}

}  // namespace
}  // namespace varnholt::desktop

int main() { return varnholt::desktop::run(); }
