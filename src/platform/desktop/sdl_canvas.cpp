#include "platform/desktop/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/cell_scaler.h"

namespace varnholt::desktop {
namespace {

// Scales are told apart to 1/4096 of a baked pixel per device pixel.
constexpr int kScaleSteps = 4096;
// A cell keeps this many resized copies (a picture shown at two sizes at once).
constexpr std::size_t kCopiesPerCell = 4;
// A cell keeps track of this many scales that it was lately shown at uncached.
constexpr std::size_t kMissesPerCell = 4;
// Resized copies beyond this many pixels give way, least recently drawn first.
constexpr long kResizedPixelBudget = 12L << 20;
// The largest resized copy, in pixels along a side and in pictures' worth of
// pixels; larger cells are scaled by the renderer.
constexpr int kMaxResizedSide = 8192;
constexpr double kLargestCopy = 2;
constexpr std::size_t kMaxTexts = 512;
constexpr std::size_t kMaxFonts = 24;
constexpr std::size_t kMaxWidths = 4096;
// Idle sheets are looked for once in this many pictures.
constexpr long kSweepPictures = 60;
// Decoded pixels are let go at the end of each picture, and within a picture
// the least recently read give way beyond this many bytes.
constexpr long kDecodedBudget = 16L << 20;
// A sheet of this many bytes or more first lets go of everything that the
// picture on the screen does not show.
constexpr long kThoroughRoom = kDecodedBudget / 2;
// Blocks from this size up are mapped apart from the heap.
[[maybe_unused]] constexpr int kOwnMappingBytes = 256 << 10;

long bytesOf(const SDL_Surface* surface) {
  return surface == nullptr ? 0 : static_cast<long>(surface->pitch) * surface->h;
}

// The decoder's surface as ARGB8888 words. Four-byte pixels in the other
// order are turned in place, so that a sheet never lies in memory twice.
SDL_Surface* asArgb(SDL_Surface* loaded) {
  const std::uint32_t format = loaded->format->format;
  if (format == SDL_PIXELFORMAT_ARGB8888) return loaded;
  if (format != SDL_PIXELFORMAT_ABGR8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
  }
  SDL_LockSurface(loaded);
  for (int y = 0; y < loaded->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(loaded->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * loaded->pitch);
    for (int x = 0; x < loaded->w; ++x) {
      const std::uint32_t p = row[x];
      row[x] = (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
    }
  }
  SDL_UnlockSurface(loaded);
  return loaded;
}

// The picture size that a sheet's file gives in its header, as width times
// height, without decoding it; 0 when the header is not one we know.
long headerPixels(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 30> h{};
  if (!file.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size()))) {
    return 0;
  }
  const auto tag = [&h](std::size_t at, const char* name) {
    return std::equal(name, name + 4, h.begin() + static_cast<std::ptrdiff_t>(at));
  };
  const auto bytes = [&h](std::size_t at, int count) {
    long v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | h[at + static_cast<std::size_t>(i)];
    return v;
  };
  if (!tag(0, "RIFF") || !tag(8, "WEBP")) return 0;
  if (tag(12, "VP8X")) return (bytes(24, 3) + 1) * (bytes(27, 3) + 1);
  if (tag(12, "VP8 ")) return (bytes(26, 2) & 0x3fff) * (bytes(28, 2) & 0x3fff);
  if (tag(12, "VP8L") && h[20] == 0x2f) {
    const long bits = bytes(21, 4);
    return ((bits & 0x3fff) + 1) * ((bits >> 14 & 0x3fff) + 1);
  }
  return 0;
}

std::uint8_t opacity(double alpha) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(alpha * 255), 0L, 255L));
}

int pixelSize(double size) { return static_cast<int>(std::clamp(std::lround(size), 1L, 4096L)); }

int rounded(double v) {
  return static_cast<int>(
      std::clamp(std::lround(v), static_cast<long>(INT_MIN / 2), static_cast<long>(INT_MAX / 2)));
}

// Where the printable characters of a font put ink on a rendered line: the
// rows from the top of the tallest to the foot of the deepest.
struct InkSpan {
  int top = 0;
  int bottom = 0;
  int height() const { return bottom - top; }
};

InkSpan inkSpan(TTF_Font* font) {
  std::string all;
  for (char c = 33; c < 127; ++c) all += c;
  InkSpan span;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, all.c_str(), SDL_Color{255, 255, 255, 255});
  if (line == nullptr) return span;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(line);
  if (pixels == nullptr) return span;
  int top = pixels->h, bottom = 0;
  SDL_LockSurface(pixels);
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      top = std::min(top, y);
      bottom = y + 1;
      break;
    }
  }
  SDL_UnlockSurface(pixels);
  SDL_FreeSurface(pixels);
  if (bottom > top) span = {top, bottom};
  return span;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string assetFolder)
    : renderer_(renderer), assetFolder_(std::move(assetFolder)) {
#ifdef __GLIBC__
  // Decoded sheets and resized cells come and go by the megabyte. Blocks that
  // large are mapped on their own, so that what is let go goes back to the
  // system at once rather than staying in the heap (the allocator would
  // otherwise raise that limit to the largest block freed so far).
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

SdlCanvas::~SdlCanvas() {
  dropTextures();
  for (Sheet& s : sheets_) SDL_FreeSurface(s.surface);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
}

double SdlCanvas::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

double SdlCanvas::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlCanvas::clear(Color color) {
  setClip(nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
  beginPicture();
}

void SdlCanvas::repaint(Color color, const std::vector<Rect>& damage) {
  setClip(nullptr);
  std::vector<SDL_Rect> rects;
  rects.reserve(damage.size());
  for (const Rect& r : damage) {
    const int left = rounded(r.x), top = rounded(r.y);
    rects.push_back({left, top, rounded(r.right()) - left, rounded(r.bottom()) - top});
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
  beginPicture();
}

void SdlCanvas::beginPicture() {
  ++frame_;
  // The decoded sheet is only read to make a cell's texture or copy, in the
  // picture that decoded it; the stage may have placed this one's cells first.
  for (Sheet& s : sheets_) {
    if (s.surface != nullptr && !s.forNext) freeDecoded(s);
    s.forNext = false;
  }
  betweenPictures_ = false;
  if (frame_ % kSweepPictures == 0) releaseIdle();
  pendingPresent_ = true;
  drewStandIns_ = false;
  rough_.clear();
}

void SdlCanvas::present() {
  if (!pendingPresent_) return;
  pendingPresent_ = false;
  SDL_RenderPresent(renderer_);
  whole_ = false;
  for (Sheet& s : sheets_) {
    if (s.surface != nullptr) freeDecoded(s);
  }
  betweenPictures_ = true;
}

void SdlCanvas::keepPicture(bool keep) {
  keeping_ = keep;
  invalidate();
}

void SdlCanvas::invalidate() { whole_ = true; }

void SdlCanvas::setClip(const Rect* clip) {
  clipEmpty_ = false;
  if (clip == nullptr) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int left = rounded(clip->x), top = rounded(clip->y);
  const SDL_Rect rect{left, top, rounded(clip->right()) - left, rounded(clip->bottom()) - top};
  if (rect.w <= 0 || rect.h <= 0) {
    clipEmpty_ = true;  // nothing shows until the next setClip
    return;
  }
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::drawImage(Picture picture, int cellIndex, Point anchor, double scale,
                          double alpha) {
  if (clipEmpty_ || !(alpha > 0) || !(std::abs(scale) > 0)) return;
  if (drawImageNow(picture, cellIndex, anchor, scale, alpha)) {
    if (const std::optional<Rect> box = imageBounds(picture, cellIndex, anchor, scale)) {
      rough_.push_back(*box);
    }
  }
}

std::optional<Rect> SdlCanvas::imageBounds(Picture picture, int cellIndex, Point anchor,
                                           double scale) {
  Sheet* s = sheet(picture);
  if (s == nullptr || cellIndex < 0 || cellIndex >= static_cast<int>(s->cells.size())) {
    return Rect{};  // draws nothing
  }
  const Cell& cell = s->cells[cellIndex];
  const double ratio = std::abs(scale) / s->scale;
  const double left = scale < 0 ? cell.rect.w - cell.anchorX : cell.anchorX;
  return Rect{anchor.x - left * ratio, anchor.y - cell.anchorY * ratio, cell.rect.w * ratio,
              cell.rect.h * ratio};
}

bool SdlCanvas::drawImageNow(Picture picture, int cellIndex, Point anchor, double scale,
                             double alpha) {
  Sheet* s = sheet(picture);
  if (s == nullptr) return false;
  if (cellIndex < 0 || cellIndex >= static_cast<int>(s->cells.size()) ||
      s->cells[cellIndex].rect.w <= 0) {
    warnOnce("no cell " + std::to_string(cellIndex) + " in pictures/" +
             std::string(assetName(picture)) + ".json");
    return false;
  }
  Cell& cell = s->cells[cellIndex];
  const double ratio = std::abs(scale) / s->scale;  // device pixels per baked pixel
  const double steps = std::min(ratio * kScaleSteps, 1e9);
  const int key = static_cast<int>(std::lround(steps));
  const std::uint8_t a = opacity(alpha);
  // Mirrored, the cell reaches as far left of its anchor as it reached right.
  const SDL_RendererFlip flip = scale < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  const double left = scale < 0 ? cell.rect.w - cell.anchorX : cell.anchorX;

  if (key == kScaleSteps) {
    SDL_Texture* texture = baseTexture(*s, cell, true);
    if (texture == nullptr) return false;
    const SDL_Rect to{rounded(anchor.x - left), rounded(anchor.y - cell.anchorY), cell.rect.w,
                      cell.rect.h};
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyEx(renderer_, texture, nullptr, &to, 0, nullptr, flip);
    return false;
  }
  if (key > 0) {
    const Scaled copy = scaledCell(*s, cell, key);
    if (copy.texture != nullptr) {
      const double fx = static_cast<double>(copy.width) / cell.rect.w;
      const double fy = static_cast<double>(copy.height) / cell.rect.h;
      const SDL_Rect to{rounded(anchor.x - left * fx), rounded(anchor.y - cell.anchorY * fy),
                        copy.width, copy.height};
      SDL_SetTextureAlphaMod(copy.texture, a);
      SDL_RenderCopyEx(renderer_, copy.texture, nullptr, &to, 0, nullptr, flip);
      return false;
    }
  }
  SDL_Texture* texture = baseTexture(*s, cell, false);
  if (texture == nullptr) return false;
  drewStandIns_ = true;
  const SDL_FRect to{static_cast<float>(anchor.x - left * ratio),
                     static_cast<float>(anchor.y - cell.anchorY * ratio),
                     static_cast<float>(cell.rect.w * ratio),
                     static_cast<float>(cell.rect.h * ratio)};
  SDL_SetTextureAlphaMod(texture, a);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &to, 0, nullptr, flip);
  return true;
}

SdlCanvas::Sheet* SdlCanvas::sheet(Picture picture) {
  Sheet& s = sheets_.at(static_cast<std::size_t>(picture));
  s.lastDrawn = frame_;
  if (!s.loaded) {
    s.loaded = true;
    s.failed = !loadSheet(picture, s);
  }
  return s.failed ? nullptr : &s;
}

SDL_Surface* SdlCanvas::decoded(Sheet& s) {
  s.lastDecoded = frame_;
  if (s.surface != nullptr) return s.surface;
  const auto picture = static_cast<Picture>(&s - sheets_.data());
  const std::string path =
      assetFolder_ + "/pictures/" + std::string(assetName(picture)) + kSheetExtension;
  // Room is made first, by the size the sheet had when decoded before or
  // else by its file's header.
  const long incoming =
      s.width > 0 ? static_cast<long>(s.width) * s.height * 4 : headerPixels(path) * 4;
  trimDecoded(s, incoming);
  makeRoom(s, incoming >= kThoroughRoom);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    warnOnce("cannot load " + path + ": " + IMG_GetError());
    return nullptr;
  }
  s.surface = asArgb(loaded);
  // The cells were laid out on the sheet as first decoded; a file that has
  // since changed size is not read from.
  if (s.surface != nullptr && s.width > 0 &&
      (s.surface->w != s.width || s.surface->h != s.height)) {
    warnOnce(path + " changed while the game ran");
    SDL_FreeSurface(s.surface);
    s.surface = nullptr;
  }
  if (s.surface == nullptr) return nullptr;
  s.width = s.surface->w, s.height = s.surface->h;
  ++s.decodes;
  s.forNext = betweenPictures_;
  trimDecoded(s, bytesOf(s.surface));
  decodedBytes_ += bytesOf(s.surface);
  return s.surface;
}

void SdlCanvas::freeDecoded(Sheet& s) {
  decodedBytes_ -= bytesOf(s.surface);
  SDL_FreeSurface(s.surface);
  s.surface = nullptr;
}

void SdlCanvas::trimDecoded(const Sheet& keep, long incoming) {
  while (decodedBytes_ + incoming > kDecodedBudget) {
    Sheet* oldest = nullptr;
    for (Sheet& s : sheets_) {
      if (&s == &keep || s.surface == nullptr) continue;
      if (oldest == nullptr || s.lastDecoded < oldest->lastDecoded) oldest = &s;
    }
    if (oldest == nullptr) return;
    freeDecoded(*oldest);
  }
}

bool SdlCanvas::loadSheet(Picture picture, Sheet& s) {
  const std::string stem = assetFolder_ + "/pictures/" + std::string(assetName(picture));
  if (decoded(s) == nullptr) return false;

  std::ifstream file(stem + ".json");
  const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
  const auto number = [](const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number() ? found->get<double>() : -1.0;
  };
  if (!layout.is_object() || !(number(layout, "scale") > 0) || !layout.contains("cells") ||
      !layout["cells"].is_array()) {
    warnOnce("cannot read " + stem + ".json");
    return false;
  }
  s.scale = number(layout, "scale");
  for (const nlohmann::json& entry : layout["cells"]) {
    Cell cell;
    if (entry.is_object()) {
      const SDL_Rect rect{rounded(number(entry, "x")), rounded(number(entry, "y")),
                          rounded(number(entry, "w")), rounded(number(entry, "h"))};
      const bool inside = rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 &&
                          rect.x + rect.w <= s.surface->w && rect.y + rect.h <= s.surface->h;
      if (inside) cell.rect = rect;  // a cell outside the sheet stays empty and draws nothing
      cell.anchorX = entry.value("ax", 0.0);
      cell.anchorY = entry.value("ay", 0.0);
    }
    s.cells.push_back(cell);
  }
  return true;
}

SDL_Texture* SdlCanvas::baseTexture(Sheet& s, Cell& cell, bool all) {
  if (cell.base != nullptr) return cell.base;
  if (decoded(s) == nullptr) return nullptr;
  const bool more =
      all && s.decodes >= 2 &&
      std::any_of(s.cells.begin(), s.cells.end(), [](const Cell& c) { return c.base != nullptr; });
  if (more) {  // as for resized copies
    for (Cell& other : s.cells) {
      if (other.rect.w > 0 && &other != &cell) makeBase(s, other);
    }
  }
  return makeBase(s, cell);
}

SDL_Texture* SdlCanvas::makeBase(Sheet& s, Cell& cell) {
  if (cell.base != nullptr) return cell.base;
  cell.base = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                cell.rect.w, cell.rect.h);
  if (cell.base == nullptr) return nullptr;
  const auto* first = static_cast<const std::uint8_t*>(s.surface->pixels) +
                      static_cast<std::ptrdiff_t>(cell.rect.y) * s.surface->pitch +
                      static_cast<std::ptrdiff_t>(cell.rect.x) * 4;
  SDL_UpdateTexture(cell.base, nullptr, first, s.surface->pitch);
  SDL_SetTextureBlendMode(cell.base, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(cell.base, SDL_ScaleModeLinear);
  return cell.base;
}

SdlCanvas::Scaled SdlCanvas::scaledCell(Sheet& s, Cell& cell, int key) {
  for (Scaled& copy : cell.scaled) {
    if (copy.key == key) {
      copy.lastUsed = frame_;
      return copy;
    }
  }
  // The first scale is kept at once, so that a still screen is sharp from its
  // first picture; any later one once it held for two pictures in a row.
  bool held = !cell.seen;
  cell.seen = true;
  for (const auto& [missed, frame] : cell.misses)
    held = held || (missed == key && frame == frame_ - 1);
  if (!held) {
    std::erase_if(cell.misses,
                  [this](const std::pair<int, long>& miss) { return miss.second < frame_ - 1; });
    if (cell.misses.size() >= kMissesPerCell) cell.misses.erase(cell.misses.begin());
    cell.misses.emplace_back(key, frame_);
    return {};
  }

  const double ratio = static_cast<double>(key) / kScaleSteps;
  if (!keepable(std::lround(cell.rect.w * ratio), std::lround(cell.rect.h * ratio)) ||
      decoded(s) == nullptr) {
    return {};
  }
  const auto hasKey = [key](const Cell& c) {
    return std::any_of(c.scaled.begin(), c.scaled.end(),
                       [key](const Scaled& copy) { return copy.key == key; });
  };
  // A sheet decoded again for a scale that other cells of it already show
  // at brings up its cells over time (an animation, a bar): all of them are
  // made now. A zoom, whose every scale is new, makes only what it shows.
  const bool more = s.decodes >= 2 && std::any_of(s.cells.begin(), s.cells.end(), hasKey);
  const Scaled made = makeCopy(s, cell, key, frame_);
  if (made.texture != nullptr && more) {
    for (Cell& other : s.cells) {
      if (other.rect.w > 0 && &other != &cell && !hasKey(other)) {
        makeCopy(s, other, key, frame_ - 1);
      }
    }
  }
  trimScaled();
  return made;
}

bool SdlCanvas::keepable(long width, long height) const {
  // A copy of many times the picture's size is a zoom on its way through
  // (a window flying in): the renderer scales it rather than it being kept
  // at a size that it never rests at.
  return width <= kMaxResizedSide && height <= kMaxResizedSide &&
         static_cast<double>(width) * static_cast<double>(height) <=
             kLargestCopy * pixelWidth() * pixelHeight();
}

SdlCanvas::Scaled SdlCanvas::makeCopy(Sheet& s, Cell& cell, int key, long used) {
  const double ratio = static_cast<double>(key) / kScaleSteps;
  const long width = std::max(1L, std::lround(cell.rect.w * ratio));
  const long height = std::max(1L, std::lround(cell.rect.h * ratio));
  if (!keepable(width, height)) return {};
  SDL_Surface* pixels =
      scaleCell(s.surface, cell.rect, static_cast<int>(width), static_cast<int>(height));
  if (pixels == nullptr) return {};
  Scaled copy{key, SDL_CreateTextureFromSurface(renderer_, pixels), static_cast<int>(width),
              static_cast<int>(height), used};
  SDL_FreeSurface(pixels);
  if (copy.texture == nullptr) return {};
  SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);

  if (cell.scaled.size() >= kCopiesPerCell) {
    auto oldest =
        std::min_element(cell.scaled.begin(), cell.scaled.end(),
                         [](const Scaled& x, const Scaled& y) { return x.lastUsed < y.lastUsed; });
    scaledPixels_ -= static_cast<long>(oldest->width) * oldest->height;
    SDL_DestroyTexture(oldest->texture);
    cell.scaled.erase(oldest);
  }
  cell.scaled.push_back(copy);
  scaledPixels_ += width * height;
  return copy;
}

void SdlCanvas::trimScaled() {
  while (scaledPixels_ > kResizedPixelBudget) {
    Cell* owner = nullptr;
    std::size_t index = 0;
    long oldest = frame_;  // copies drawn in this frame stay
    for (Sheet& s : sheets_) {
      for (Cell& cell : s.cells) {
        for (std::size_t i = 0; i < cell.scaled.size(); ++i) {
          if (cell.scaled[i].lastUsed < oldest) {
            oldest = cell.scaled[i].lastUsed;
            owner = &cell;
            index = i;
          }
        }
      }
    }
    if (owner == nullptr) return;
    const Scaled& gone = owner->scaled[index];
    scaledPixels_ -= static_cast<long>(gone.width) * gone.height;
    SDL_DestroyTexture(gone.texture);
    owner->scaled.erase(owner->scaled.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

long SdlCanvas::heldPixels(const Sheet& s) {
  long held = 0;
  for (const Cell& cell : s.cells) {
    if (cell.base != nullptr) held += static_cast<long>(cell.rect.w) * cell.rect.h;
    for (const Scaled& copy : cell.scaled) held += static_cast<long>(copy.width) * copy.height;
  }
  return held;
}

void SdlCanvas::makeRoom(const Sheet& keep, bool all) {
  const long shown = frame_ - 1;  // the picture on the screen now
  for (Sheet& s : sheets_) {
    if (&s == &keep || !s.loaded || s.failed || s.lastDrawn >= shown) continue;
    if (!all && heldPixels(s) <= kLargeHoldPixels) continue;
    for (Cell& cell : s.cells) releaseCell(cell);
    freeDecoded(s);
    s = Sheet{};
  }
  if (!all) return;
  for (Sheet& s : sheets_) {
    for (Cell& cell : s.cells) {
      for (std::size_t i = cell.scaled.size(); i-- > 0;) {
        const Scaled& copy = cell.scaled[i];
        if (copy.lastUsed >= shown) continue;
        scaledPixels_ -= static_cast<long>(copy.width) * copy.height;
        SDL_DestroyTexture(copy.texture);
        cell.scaled.erase(cell.scaled.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  // Texts are kept most recently drawn first.
  while (!texts_.empty() && texts_.back().second.lastUsed < shown) {
    SDL_DestroyTexture(texts_.back().second.texture);
    textIndex_.erase(texts_.back().first);
    texts_.pop_back();
  }
#ifdef __GLIBC__
  malloc_trim(0);  // the smaller blocks let go lie in the heap's pages
#endif
}

void SdlCanvas::releaseCell(Cell& cell) {
  SDL_DestroyTexture(cell.base);
  cell.base = nullptr;
  for (Scaled& copy : cell.scaled) {
    scaledPixels_ -= static_cast<long>(copy.width) * copy.height;
    SDL_DestroyTexture(copy.texture);
  }
  cell.scaled.clear();
}

void SdlCanvas::releaseIdle() {
  for (Sheet& s : sheets_) {
    // A sheet that failed to load stays failed, so that it is not read again.
    if (!s.loaded || s.failed) continue;
    if (s.lastDrawn >= frame_ - kIdlePictures) {
      if (s.lastDrawn >= frame_ - kLargeIdlePictures || heldPixels(s) <= kLargeHoldPixels) {
        continue;
      }
    }
    for (Cell& cell : s.cells) releaseCell(cell);
    freeDecoded(s);
    s = Sheet{};
  }
}

bool SdlCanvas::holds(Picture picture) const {
  const Sheet& s = sheets_.at(static_cast<std::size_t>(picture));
  return s.loaded && !s.failed;
}

int SdlCanvas::decodes(Picture picture) const {
  return sheets_.at(static_cast<std::size_t>(picture)).decodes;
}

void SdlCanvas::dropTextures() {
  for (Sheet& s : sheets_) {
    for (Cell& cell : s.cells) releaseCell(cell);
  }
  scaledPixels_ = 0;
  for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
  texts_.clear();
  textIndex_.clear();
  invalidate();
}

const SdlCanvas::OpenFont* SdlCanvas::font(Font which, double size) {
  const std::pair<int, int> key{static_cast<int>(which), pixelSize(size)};
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return &found->second;
  if (fonts_.size() >= kMaxFonts) {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f.font);
    fonts_.clear();
  }
  const std::string path = assetFolder_ + "/fonts/" + std::string(assetName(which)) + ".ttf";
  const int height = key.second;
  // The point size is the font's em, and a line box of most fonts is taller
  // than that: the largest point size whose ink fits the line height is
  // found from the em, and a step or two down where hinting rounds up.
  int points = height;
  TTF_Font* opened = nullptr;
  InkSpan span;
  while (true) {
    opened = TTF_OpenFont(path.c_str(), points);
    if (opened == nullptr) {
      warnOnce("cannot load " + path + ": " + TTF_GetError());
      return nullptr;
    }
    span = inkSpan(opened);
    if (span.height() <= height || points == 1) break;
    TTF_CloseFont(opened);
    const int estimate =
        static_cast<int>(static_cast<long>(points) * height / std::max(1, span.height()));
    points = std::clamp(estimate, 1, points - 1);
  }
  // The ink is set in the middle of the line.
  const int lift = span.top - (height - span.height()) / 2;
  return &fonts_.emplace(key, OpenFont{opened, lift}).first->second;
}

const SdlCanvas::RenderedText* SdlCanvas::renderedText(Font which, double size, Color color,
                                                       std::string_view text) {
  std::string key = std::to_string(static_cast<int>(which)) + ' ' +
                    std::to_string(pixelSize(size)) + ' ' + std::to_string(color.r) + ' ' +
                    std::to_string(color.g) + ' ' + std::to_string(color.b) + ' ';
  key.append(text);
  const auto found = textIndex_.find(key);
  if (found != textIndex_.end()) {
    texts_.splice(texts_.begin(), texts_, found->second);
    texts_.front().second.lastUsed = frame_;
    return &texts_.front().second;
  }
  const OpenFont* f = font(which, size);
  if (f == nullptr) return nullptr;
  SDL_Surface* pixels = TTF_RenderUTF8_Blended(f->font, std::string(text).c_str(),
                                               SDL_Color{color.r, color.g, color.b, 255});
  if (pixels == nullptr) return nullptr;
  RenderedText rendered{SDL_CreateTextureFromSurface(renderer_, pixels), pixels->w, pixels->h,
                        f->lift, frame_};
  SDL_FreeSurface(pixels);
  if (rendered.texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);

  if (texts_.size() >= kMaxTexts) {
    SDL_DestroyTexture(texts_.back().second.texture);
    textIndex_.erase(texts_.back().first);
    texts_.pop_back();
  }
  texts_.emplace_front(key, rendered);
  textIndex_.emplace(std::move(key), texts_.begin());
  return &texts_.front().second;
}

void SdlCanvas::drawText(Font which, double size, Color color, std::string_view text, double x,
                         double y) {
  if (clipEmpty_ || text.empty() || color.a == 0) return;
  drawTextNow(which, size, color, text, x, y);
}

std::optional<Rect> SdlCanvas::textBounds(Font which, double size, std::string_view text, double x,
                                          double y) {
  if (text.empty()) return Rect{};
  // The rendered line is as wide as measured and as high as the font's line,
  // whatever its colour.
  const OpenFont* f = font(which, size);
  if (f == nullptr) return Rect{};
  const double width = measureText(which, size, text).width;
  return Rect{static_cast<double>(rounded(x)), static_cast<double>(rounded(y) - f->lift), width,
              static_cast<double>(TTF_FontHeight(f->font))};
}

void SdlCanvas::drawTextNow(Font which, double size, Color color, std::string_view text, double x,
                            double y) {
  const RenderedText* rendered = renderedText(which, size, color, text);
  if (rendered == nullptr) return;
  const SDL_Rect to{rounded(x), rounded(y) - rendered->lift, rendered->width, rendered->height};
  SDL_SetTextureAlphaMod(rendered->texture, color.a);
  SDL_RenderCopy(renderer_, rendered->texture, nullptr, &to);
}

TextSize SdlCanvas::measureText(Font which, double size, std::string_view text) {
  // A screen lays out its texts for every picture it builds, drawn or not:
  // the widths are kept rather than shaped again each time.
  std::string key =
      std::to_string(static_cast<int>(which)) + ' ' + std::to_string(pixelSize(size)) + ' ';
  key.append(text);
  const auto found = widths_.find(key);
  if (found != widths_.end()) return {found->second, static_cast<double>(pixelSize(size))};
  const OpenFont* f = font(which, size);
  if (f == nullptr) return {};
  int width = 0, height = 0;
  if (!text.empty()) TTF_SizeUTF8(f->font, std::string(text).c_str(), &width, &height);
  if (widths_.size() >= kMaxWidths) widths_.clear();
  widths_.emplace(std::move(key), static_cast<double>(width));
  return {static_cast<double>(width), static_cast<double>(pixelSize(size))};
}

void SdlCanvas::warnOnce(const std::string& what) {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  std::fprintf(stderr, "varnholt: %s\n", what.c_str());
}

}  // namespace varnholt::desktop
