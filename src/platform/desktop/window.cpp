#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace varnholt::desktop {
namespace {

// The widest stage with its side margins, and the share of the display the
// first window takes.
constexpr double kWideWidth = 1068;
constexpr double kWideHeight = 480;
constexpr double kShareOfDisplay = 0.8;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;

// Whether an OpenGL renderer draws on the processor (a display without a
// graphics card, as a virtual one): SDL's own software renderer is far
// cheaper there, since it keeps its picture and only what changed is drawn.
bool rasterizesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (text.find(software) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

bool startVideo(std::string& error) {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  for (const std::string& driver : drivers) {
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
    // Without a runtime folder no Wayland display can be found, and the
    // library would say so on the terminal.
    if (driver == "wayland" && std::getenv("XDG_RUNTIME_DIR") == nullptr) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  error = "no X11 or Wayland display found";
  return false;
}

std::unique_ptr<Window> Window::open(const char* title, std::string& error) {
  SDL_Rect usable{0, 0, static_cast<int>(kWideWidth), static_cast<int>(kWideHeight)};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const double fit = kShareOfDisplay * std::min(usable.w / kWideWidth, usable.h / kWideHeight);
  const int width = std::max(kMinWidth, static_cast<int>(std::lround(kWideWidth * fit)));
  const int height = std::max(kMinHeight, static_cast<int>(std::lround(kWideHeight * fit)));

  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer != nullptr && std::getenv("SDL_RENDER_DRIVER") == nullptr &&
      rasterizesInSoftware(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (renderer == nullptr) {
    // The window's pixels go straight to the display, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // Making the renderer may have hidden and shown the window again; those
  // notifications are not the player's doing.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_ShowWindow(window);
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
