#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>

namespace varnholt::desktop {
namespace {

// The widest stage with its side margins, and the share of the display the
// first window takes.
constexpr double kWideWidth = 1068;
constexpr double kWideHeight = 480;
constexpr double kShareOfDisplay = 0.8;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;

}  // namespace

std::unique_ptr<Window> Window::open(const char* title, std::string& error) {
  SDL_Rect usable{0, 0, static_cast<int>(kWideWidth), static_cast<int>(kWideHeight)};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const double fit = kShareOfDisplay * std::min(usable.w / kWideWidth, usable.h / kWideHeight);
  const int width = std::max(kMinWidth, static_cast<int>(std::lround(kWideWidth * fit)));
  const int height = std::max(kMinHeight, static_cast<int>(std::lround(kWideHeight * fit)));

  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

Point Window::mouseToPixels(int x, int y) const {
  int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
  if (windowW <= 0 || windowH <= 0) return {static_cast<double>(x), static_cast<double>(y)};
  return {static_cast<double>(x) * pixelW / windowW, static_cast<double>(y) * pixelH / windowH};
}

Point Window::fingerToPixels(float x, float y) const {
  int pixelW = 0, pixelH = 0;
  SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
  return {static_cast<double>(x) * pixelW, static_cast<double>(y) * pixelH};
}

}  // namespace varnholt::desktop
