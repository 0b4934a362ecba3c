// The game as a backend sees it: one object that takes the device's
// notifications, the pointer and the frame tick, and draws the stage. It owns
// the stage and the root clip; everything else hangs below the root.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "stage/frame_clock.h"
#include "stage/stage.h"

namespace varnholt {

class Application;
class Root;
class SaveStore;

enum class Key { back, other };

class Game {
 public:
  static constexpr int kFramesPerSecond = 24;

  explicit Game(Platform platform);
  ~Game();

  // Builds the root and its intro; the root hooks the device handlers.
  void start();

  // One game frame; the backend asks the clock how many are due.
  void frame();
  stage::FrameClock& clock() { return clock_; }

  // The drawable's size in device pixels; call before input and drawing, and
  // on every resize.
  void resize(double pixelWidth, double pixelHeight);
  // Draws the stage if its picture changed since the last draw (or `force`).
  bool draw(Canvas& canvas, bool force = false);

  // Pointer and touch, in device pixels.
  void pointerDown(Point device);
  void pointerMove(Point device);
  void pointerUp(Point device);
  void pointerCancel();

  // Device notifications.
  void activated();
  void deactivated();  // minimised or sent to the background
  void focusLost();    // lost the keyboard focus only
  void key(Key key);

  stage::Stage& stage() { return stage_; }
  Root& root() { return *root_; }
  Platform& platform() { return platform_; }

 private:
  Platform platform_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<SaveStore> saveStore_;
  stage::Stage stage_;
  stage::FrameClock clock_;
  stage::Viewport viewport_;
  std::shared_ptr<Root> root_;
};

}  // namespace varnholt
