// The game's window and its renderer: resizable, drawn in device pixels on
// high-density screens, first opened at about 80% of the display with the
// proportions of the widest stage.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/geometry.h"

namespace varnholt::desktop {

// Starts SDL's video on a real display. The drivers that show nothing
// (offscreen, dummy) are taken only when SDL_VIDEODRIVER names them, as tests
// do. False, with the reason in `error`, when there is no display.
bool startVideo(std::string& error);

class Window {
 public:
  // Opens the window with an accelerated renderer, or the software one where
  // there is none; nullptr (with the reason in `error`) when neither opens.
  static std::unique_ptr<Window> open(const char* title, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // A mouse position (window coordinates) and a finger's (0..1 across the
  // window) in device pixels.
  Point mouseToPixels(int x, int y) const;
  Point fingerToPixels(float x, float y) const;

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace varnholt::desktop
