// The rest of the host system: the application's life, the screen and the browser.
#pragma once

#include <string_view>

namespace varnholt {

class Device {
 public:
  virtual ~Device() = default;

  // Ends the run at once: the backend leaves its loop after the current call.
  virtual void quit() = 0;
  // Holds off the display's dimming and sleep while the game runs.
  virtual void keepScreenAwake() = 0;
  // Opens the address in the system's browser, outside the game.
  virtual void openUrl(std::string_view url) = 0;
  // The game's frame rate; the backend paces its ticks by it.
  virtual void setFrameRate(int framesPerSecond) = 0;
  // Reports one line to the player or the log (failures the game survives).
  virtual void report(std::string_view line) = 0;
};

}  // namespace varnholt
