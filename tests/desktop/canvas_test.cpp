// The SDL canvas on the software renderer: a cell of a sheet lands with its
// anchor where it is asked to, at the asked size and opacity, clipped; a sheet
// left undrawn is let go and draws the same when it comes back, a large one
// sooner; an animation
// decodes its sheet at most twice; a picture drawn by the stage only where it
// changed gives the pixels of one drawn whole; and a text covers the box that
// measuring it gives.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/sdl_canvas.h"
#include "stage/stage.h"
#include "stage/text_field.h"

namespace varnholt::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

// The sheet: two 16 x 16 cells side by side, baked at 2 pixels per stage unit.
// Cell 0 is red; cell 1 is green above and blue below, anchored off-centre.
constexpr double kSheetScale = 2;
constexpr int kCell = 16;
constexpr double kAnchorX = 5, kAnchorY = 12;

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    std::string pattern = (fs::temp_directory_path() / "varnholt-canvas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    makeSheet();
    // Texts are drawn in the game's own fonts.
    fs::create_directory_symlink(fs::path(VARNHOLT_TEST_ASSETS) / "fonts", assets_ / "fonts");

    window_ = SDL_CreateWindow("canvas", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_.string());
  }

  void TearDown() override {
    canvas_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
    fs::remove_all(assets_);
  }

  // Sheets ship as WebP; SDL2_image reads it but cannot write it, so the sheet is
  // encoded without loss by the system's libwebp, the library SDL2_image reads with.
  static void writeWebp(SDL_Surface* sheet, const std::string& path) {
    using Encode = std::size_t (*)(const std::uint8_t*, int, int, int, std::uint8_t**);
    using Free = void (*)(void*);
    void* library = dlopen("libwebp.so.7", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // ARGB8888 words lie in memory as B, G, R, A on a little-endian machine.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const auto encode = reinterpret_cast<Encode>(dlsym(library, "WebPEncodeLosslessBGRA"));
    const auto release = reinterpret_cast<Free>(dlsym(library, "WebPFree"));
    ASSERT_TRUE(encode != nullptr && release != nullptr) << dlerror();
    std::uint8_t* bytes = nullptr;
    const std::size_t size = encode(static_cast<const std::uint8_t*>(sheet->pixels), sheet->w,
                                    sheet->h, sheet->pitch, &bytes);
    ASSERT_GT(size, 0u);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    release(bytes);
    dlclose(library);
  }

  void makeSheet() {
    fs::create_directory(assets_ / "pictures");
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, 2 * kCell, kCell, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(sheet, nullptr);
    const SDL_Rect red{0, 0, kCell, kCell}, green{kCell, 0, kCell, kCell / 2},
        blue{kCell, kCell / 2, kCell, kCell / 2};
    SDL_FillRect(sheet, &red, kRed);
    SDL_FillRect(sheet, &green, kGreen);
    SDL_FillRect(sheet, &blue, kBlue);
    const std::string stem = (assets_ / "pictures" / "introScene").string();
    writeWebp(sheet, stem + ".webp");
    SDL_FreeSurface(sheet);
    std::ofstream(stem + ".json") << R"({"scale": 2, "cells": [
        {"x": 0, "y": 0, "w": 16, "h": 16, "ax": 8, "ay": 8},
        {"x": 16, "y": 0, "w": 16, "h": 16, "ax": 5, "ay": 12}]})";
  }

  // A strip of three 8 x 8 cells, red, green and blue, for an animation.
  void makeStrip() {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 24, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(sheet, nullptr);
    const std::uint32_t colours[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect cell{8 * i, 0, 8, 8};
      SDL_FillRect(sheet, &cell, colours[i]);
    }
    const std::string stem = (assets_ / "pictures" / "introBirds").string();
    writeWebp(sheet, stem + ".webp");
    SDL_FreeSurface(sheet);
    std::ofstream(stem + ".json") << R"({"scale": 2, "cells": [
        {"x": 0, "y": 0, "w": 8, "h": 8, "ax": 4, "ay": 4},
        {"x": 8, "y": 0, "w": 8, "h": 8, "ax": 4, "ay": 4},
        {"x": 16, "y": 0, "w": 8, "h": 8, "ax": 2, "ay": 6}]})";
  }

  std::vector<std::uint32_t> pixels() {
    std::vector<std::uint32_t> out(kWidth * kHeight);
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4),
        0)
        << SDL_GetError();
    return out;
  }

  fs::path assets_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// Where two pictures differ: how many pixels, and the box around them.
std::string differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int count = 0, left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (a[y * kWidth + x] == b[y * kWidth + x]) continue;
      ++count;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels in x " + std::to_string(left) + ".." +
         std::to_string(right) + ", y " + std::to_string(top) + ".." + std::to_string(bottom);
}

TEST_F(CanvasTest, CellLandsOnItsAnchorAtItsScale) {
  struct Case {
    double scale;
    double alpha;
    std::vector<double> earlierScales;  // drawn in the pictures before, as in a zoom
    std::optional<Rect> clip;
    bool standIn;  // scaled by the renderer, as a zoom still going on is
  };
  const Point anchor{100.5, 120};
  const Case cases[] = {
      {2, 1, {}, {}, false},                    // as baked: a plain copy
      {2, 1, {}, Rect{0, 0, 103, 200}, false},  // clipped through the middle
      {6, 1, {}, {}, false},                    // enlarged
      {6, 1, {6, 6}, {}, false},                // the same, from the kept copy
      {1.5, 0.5, {}, {}, false},                // shrunk and half transparent
      {3.3, 1, {3, 3.1, 3.2}, {}, true},        // in the middle of a zoom
      {3.3, 1, {3, 3.2, 3.3}, {}, false},       // the zoom has come to rest
      {-2, 1, {}, {}, false},                   // mirrored about its anchor, as baked
      {-6, 1, {}, {}, false},                   // mirrored and enlarged
      {-3.3, 1, {-3, -3.1, -3.2}, {}, true},    // mirrored in the middle of a zoom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + " after " +
                 std::to_string(c.earlierScales.size()) + (c.clip ? " clipped" : ""));
    canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_.string());
    for (const double earlier : c.earlierScales) {
      canvas_->clear({0, 0, 0, 255});
      canvas_->drawImage(Picture::introScene, 1, anchor, earlier, c.alpha);
    }
    canvas_->clear({0, 0, 0, 255});
    if (c.clip) canvas_->setClip(&*c.clip);
    canvas_->drawImage(Picture::introScene, 1, anchor, c.scale, c.alpha);
    canvas_->setClip(nullptr);
    EXPECT_EQ(canvas_->drewStandIns(), c.standIn);
    const std::vector<std::uint32_t> drawn = pixels();

    // Where the cell belongs, in device pixels; pixels within `margin` of an
    // edge are blended and not judged.
    const double ratio = std::abs(c.scale) / kSheetScale;
    const double reach = c.scale < 0 ? kCell - kAnchorX : kAnchorX;
    const double left = anchor.x - reach * ratio, top = anchor.y - kAnchorY * ratio;
    const double size = kCell * ratio, middle = top + size / 2;
    const double right = c.clip ? std::min(left + size, c.clip->right()) : left + size;
    const double margin = std::abs(c.scale) == kSheetScale ? 0.6 : 1.6;
    const int full = static_cast<int>(std::lround(255 * c.alpha));
    int judged = 0, wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const std::uint32_t p = drawn[y * kWidth + x];
        const bool inX = px > left + margin && px < right - margin;
        const bool outside = px < left - margin || px > right + margin || py < top - margin ||
                             py > top + size + margin;
        int expectGreen = -1, expectBlue = -1;
        if (outside) {
          expectGreen = expectBlue = 0;
        } else if (inX && py > top + margin && py < middle - margin) {
          expectGreen = full, expectBlue = 0;
        } else if (inX && py > middle + margin && py < top + size - margin) {
          expectGreen = 0, expectBlue = full;
        }
        EXPECT_LT(channel(p, 16), 8) << "red from the neighbouring cell at " << x << "," << y;
        if (expectGreen < 0) continue;
        ++judged;
        if (std::abs(channel(p, 8) - expectGreen) > 3 || std::abs(channel(p, 0) - expectBlue) > 3) {
          if (++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << p;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(judged, kWidth * kHeight / 2);
  }
}

TEST_F(CanvasTest, SheetLeftUndrawnIsLetGoAndComesBackTheSame) {
  const Point anchor{100.5, 120};
  const auto draw = [&](bool withSheet) {
    canvas_->clear({0, 0, 0, 255});
    if (!withSheet) return;
    canvas_->drawImage(Picture::introScene, 0, {40, 40}, kSheetScale, 1);  // as baked
    canvas_->drawImage(Picture::introScene, 1, anchor, 6, 0.5);            // a resized copy
  };
  draw(true);
  const std::vector<std::uint32_t> first = pixels();
  EXPECT_TRUE(canvas_->holds(Picture::introScene));

  // Drawn in every picture, the sheet stays, however long.
  for (long i = 0; i < 2 * SdlCanvas::kIdlePictures; ++i) draw(true);
  EXPECT_TRUE(canvas_->holds(Picture::introScene));
  EXPECT_EQ(pixels(), first);

  // Still held a little while after the last picture that drew it, then let go.
  for (long i = 0; i < SdlCanvas::kIdlePictures / 2; ++i) draw(false);
  EXPECT_TRUE(canvas_->holds(Picture::introScene));
  for (long i = 0; i < SdlCanvas::kIdlePictures; ++i) draw(false);
  EXPECT_FALSE(canvas_->holds(Picture::introScene));

  draw(true);
  EXPECT_TRUE(canvas_->holds(Picture::introScene));
  EXPECT_FALSE(canvas_->drewStandIns());
  EXPECT_EQ(pixels(), first);
}

// A sheet of half the decoding budget or more first makes room: sheets that
// neither the picture being drawn nor the one shown has are let go (one on the
// screen stays). A sheet that holds that much is itself let go soon after it
// leaves the screen, well before a small one would be, and draws the same
// when it comes back.
TEST_F(CanvasTest, LargeSheetMakesRoomAndIsLetGoSoonAfterLeavingTheScreen) {
  makeStrip();
  constexpr int kSide = 1500;  // 9 MB decoded, over half the 16 MB budget
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(big, nullptr);
  SDL_FillRect(big, nullptr, kRed);
  const SDL_Rect corner{0, 0, 100, 100};
  SDL_FillRect(big, &corner, kBlue);
  const std::string stem = (assets_ / "pictures" / "battleUiEnd").string();
  writeWebp(big, stem + ".webp");
  SDL_FreeSurface(big);
  std::ofstream(stem + ".json") << R"({"scale": 2, "cells": [
      {"x": 0, "y": 0, "w": 1500, "h": 1500, "ax": 0, "ay": 0}]})";

  const auto picture = [&](std::initializer_list<Picture> drawn) {
    canvas_->clear({0, 0, 0, 255});
    for (Picture p : drawn) canvas_->drawImage(p, 0, {10, 10}, kSheetScale, 1);
  };
  picture({Picture::introScene});
  picture({Picture::introBirds});
  picture({Picture::battleUiEnd});
  const std::vector<std::uint32_t> first = pixels();
  EXPECT_EQ(first[20 * kWidth + 20], kBlue);
  EXPECT_EQ(first[150 * kWidth + 300], kRed);
  EXPECT_FALSE(canvas_->holds(Picture::introScene));
  EXPECT_TRUE(canvas_->holds(Picture::introBirds));

  for (long i = 0; i < 2 * SdlCanvas::kLargeIdlePictures; ++i) picture({Picture::introScene});
  EXPECT_FALSE(canvas_->holds(Picture::battleUiEnd));
  EXPECT_TRUE(canvas_->holds(Picture::introBirds));  // small: kept for kIdlePictures

  picture({Picture::battleUiEnd});
  EXPECT_EQ(pixels(), first);
  EXPECT_EQ(canvas_->decodes(Picture::battleUiEnd), 1);
}

// A sheet's pixels are decoded for the picture that needs them and let go
// after it; decoded a second time for a scale, it makes every cell at that
// scale, so an animation that shows its cells one by one decodes it twice.
TEST_F(CanvasTest, AnimationDecodesItsSheetTwiceAndDrawsTheSame) {
  makeStrip();
  const Point anchor{60.5, 40};
  constexpr double kScale = 5;
  const auto picture = [&](int cell) {
    canvas_->clear({0, 0, 0, 255});
    if (cell >= 0) canvas_->drawImage(Picture::introBirds, cell, anchor, kScale, 1);
  };
  // Each cell as a fresh canvas draws it, from its only decode.
  std::vector<std::vector<std::uint32_t>> alone;
  for (int cell = 0; cell < 3; ++cell) {
    canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_.string());
    picture(cell);
    alone.push_back(pixels());
  }

  canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_.string());
  picture(0);
  EXPECT_EQ(canvas_->decodes(Picture::introBirds), 1);
  picture(-1);
  picture(1);  // its pixels were let go: decoded again, and every cell made
  EXPECT_EQ(canvas_->decodes(Picture::introBirds), 2);
  EXPECT_EQ(pixels(), alone[1]);
  for (int round = 0; round < 2; ++round) {
    for (int cell = 0; cell < 3; ++cell) {
      picture(cell);
      EXPECT_EQ(pixels(), alone[static_cast<std::size_t>(cell)]) << "cell " << cell;
    }
  }
  EXPECT_EQ(canvas_->decodes(Picture::introBirds), 2);
  EXPECT_FALSE(canvas_->drewStandIns());
}

// A cell shown at many times the picture's size (a window zooming in past
// it) is scaled by the renderer in every picture, from one decode.
TEST_F(CanvasTest, CellFarLargerThanThePictureIsScaledByTheRendererFromOneDecode) {
  constexpr double kHuge = 60;  // 480 x 480 device pixels, over three times the picture
  for (int i = 0; i < 4; ++i) {
    canvas_->clear({0, 0, 0, 255});
    canvas_->drawImage(Picture::introScene, 1, {160, 100}, kHuge, 1);
    EXPECT_TRUE(canvas_->drewStandIns());
  }
  EXPECT_EQ(canvas_->decodes(Picture::introScene), 1);
  // Its blue lower half covers the picture from x = 10 on; its green half
  // lies above the picture.
  const std::vector<std::uint32_t> drawn = pixels();
  EXPECT_EQ(drawn[100 * kWidth + 5], 0xff000000u);
  EXPECT_EQ(drawn[2 * kWidth + 20], kBlue);
  EXPECT_EQ(drawn[190 * kWidth + 300], kBlue);
}

// A canvas that keeps its picture draws again only where the next picture
// differs, and ends on the same pixels as one that draws it whole.
// A small stage on the canvas: cells of the sheet and a line of text, each a
// clip of its own, the last cell under a clip. The canvas is 320 x 200, so the
// stage lies at a fractional scale and offset, as on a phone.
struct StageScene {
  struct Item {
    int cell;
    Point at;
    double scale;
    double alpha;
  };
  std::vector<Item> items;
  std::string text = "Gold 40";
  std::optional<Rect> clip;  // around the last item, in stage units

  void build(stage::Stage& stage) const {
    const stage::ClipPtr root = stage.make<stage::Clip>();
    for (std::size_t i = 0; i < items.size(); ++i) {
      stage::ClipPtr holder = stage.make<stage::Clip>();
      const stage::ClipPtr cell = stage.make<stage::Clip>();
      cell->art(1, 1,
                stage::Art{Picture::introScene, items[i].cell, items[i].at, items[i].alpha,
                           items[i].scale});
      holder->addChild(cell);
      if (clip && i + 1 == items.size()) holder->clipRect = clip;
      root->addChild(holder);
    }
    const auto line =
        stage.make<stage::TextField>(Rect{300, 40, 300, 40}, stage::TextStyle{Font::text, 40});
    line->setText(text);
    root->addChild(line);
    stage.setRoot(root);
  }
};

TEST_F(CanvasTest, PictureDrawnOnlyWhereItChangedMatchesAWholeDrawing) {
  const StageScene before{
      {{0, {140, 150}, 2, 1}, {1, {170, 170}, 6, 0.8}, {0, {480, 360}, 3, 1}}, "Gold 40", {}};
  struct Case {
    const char* what;
    StageScene after;
    bool wipesMark;  // the mark lies in what changed
  };
  StageScene moved = before, gone = before, added = before, faded = before, retold = before,
             clipped = before, nudged = before, marked = before;
  moved.items[1].at = {215, 181};
  gone.items.erase(gone.items.begin() + 1);
  added.items.insert(added.items.begin(), {1, {150, 160}, 4, 1});
  faded.items[0].alpha = 0.3;
  retold.text = "Gold 45";
  clipped.clip = Rect{455, 335, 29, 22};
  nudged.items[2].at = {480.3, 360.7};  // less than a device pixel
  marked.items.push_back({0, {610, 440}, 2, 1});
  const Case cases[] = {
      {"moved", moved, false},   {"gone", gone, false},        {"added", added, false},
      {"faded", faded, false},   {"retold", retold, false},    {"clipped", clipped, false},
      {"nudged", nudged, false}, {"unchanged", before, false}, {"over the mark", marked, true}};
  // The mark, in device pixels, lies under the last case's new cell.
  const SDL_Rect mark{279, 181, 4, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      stage::Stage whole;
      canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_.string());
      c.after.build(whole);
      ASSERT_TRUE(whole.render(*canvas_));
      // Cells first scaled by the renderer are drawn sharp the second time.
      if (canvas_->drewStandIns()) whole.render(*canvas_, true);
    }
    const std::vector<std::uint32_t> wholePixels = pixels();

    stage::Stage kept;
    canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_.string());
    canvas_->keepPicture(true);
    // Each picture is settled as the program does it: drawn once more where
    // the renderer scaled a cell.
    const auto render = [&kept, this] {
      if (kept.render(*canvas_) && canvas_->drewStandIns()) kept.render(*canvas_, true);
    };
    before.build(kept);
    render();
    // A mark that only drawing its place again wipes out.
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderFillRect(renderer_, &mark);
    c.after.build(kept);
    render();
    std::vector<std::uint32_t> keptPixels = pixels();
    EXPECT_EQ(keptPixels[(mark.y + 1) * kWidth + mark.x + 1] != 0xffff00ffu, c.wipesMark);
    if (!c.wipesMark) {
      for (int y = mark.y; y < mark.y + mark.h; ++y) {
        for (int x = mark.x; x < mark.x + mark.w; ++x) {
          keptPixels[y * kWidth + x] = wholePixels[y * kWidth + x];
        }
      }
    }
    EXPECT_EQ(differences(keptPixels, wholePixels), "");
  }
}

TEST_F(CanvasTest, SheetThatComesIntoAPictureDrawnOnTopIsDecodedOnce) {
  makeStrip();
  stage::Stage kept;
  canvas_->keepPicture(true);
  StageScene{{{0, {140, 150}, 2, 1}}, "Gold 40", {}}.build(kept);
  ASSERT_TRUE(kept.render(*canvas_));
  // The stage asks where the strip's cell lands before the canvas draws it.
  const stage::ClipPtr birds = kept.make<stage::Clip>();
  birds->art(1, 1, stage::Art{Picture::introBirds, 0, {300, 300}, 1, 1});
  kept.root()->addChild(birds);
  ASSERT_TRUE(kept.render(*canvas_));
  EXPECT_EQ(canvas_->decodes(Picture::introBirds), 1);
}

TEST_F(CanvasTest, TextCoversTheMeasuredBox) {
  const char* line = "Hamlet Wy";
  for (const Font font : {Font::title, Font::text}) {
    for (const double size : {16.0, 23.6, 40.0}) {
      SCOPED_TRACE("font " + std::to_string(static_cast<int>(font)) + " size " +
                   std::to_string(size));
      const TextSize measured = canvas_->measureText(font, size, line);
      ASSERT_GT(measured.width, size);
      ASSERT_GE(measured.height, size);
      const int x0 = 20, y0 = 30;
      canvas_->clear({0, 0, 0, 255});
      canvas_->drawText(font, size, {255, 255, 255, 255}, line, x0, y0);
      const std::vector<std::uint32_t> drawn = pixels();

      int inkLeft = kWidth, inkRight = -1, inkTop = kHeight, inkBottom = -1;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (channel(drawn[y * kWidth + x], 8) < 24) continue;
          inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
          inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
        }
      }
      // All ink inside the measured box, reaching from near its left edge to
      // near its right edge (glyphs keep a little room at either side).
      EXPECT_GE(inkLeft, x0);
      EXPECT_LT(inkRight, x0 + measured.width);
      EXPECT_GE(inkTop, y0);
      EXPECT_LT(inkBottom, y0 + measured.height);
      EXPECT_LT(inkLeft, x0 + 0.15 * size);
      EXPECT_GT(inkRight, x0 + measured.width - 1 - 0.15 * size);
      EXPECT_GT(inkBottom - inkTop, 0.8 * size);
    }
  }
}

}  // namespace
}  // namespace varnholt::desktop
