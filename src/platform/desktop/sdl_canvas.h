// The canvas on an SDL renderer (accelerated or software). Pictures are the
// baked sheets of the asset folder, decoded when first drawn; a sheet not drawn
// for kIdlePictures pictures (one that holds much, sooner) is let go with its
// textures and resized cells, and decoded again when next drawn. A sheet's
// decoded pixels are kept only for the picture that makes cells from them; a
// sheet that has to be decoded again for a scale (an animation, a bar) then
// makes all its cells at that scale, so that it is decoded at most twice.
// Before a sheet of half the decoding budget or more is decoded, what neither
// the picture being drawn nor the one shown uses is let go. A cell is
// resized once for each scale it is shown at and then copied pixel for pixel,
// which keeps drawing cheap on the software renderer. A cell whose scale
// changes from picture to picture (a zoom, a pulse) is scaled by the renderer
// instead, until its scale holds for two pictures in a row. Texts are rendered
// once per font, size, colour and string and kept in a bounded cache. A text's
// size is its line height: the font is opened at the largest point size whose
// printable characters, from the top of the tallest to the foot of the
// deepest, fit that height, and each line is drawn so that their ink lies
// within it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace varnholt::desktop {

class SdlCanvas final : public Canvas {
 public:
  // Draws with `renderer`, which it does not own, from the baked files in
  // `assetFolder`. Needs TTF_Init() for texts.
  SdlCanvas(SDL_Renderer* renderer, std::string assetFolder);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  double pixelWidth() const override;
  double pixelHeight() const override;
  void clear(Color color) override;
  void drawImage(Picture picture, int cell, Point anchor, double scale, double alpha) override;
  void drawText(Font font, double size, Color color, std::string_view text, double x,
                double y) override;
  TextSize measureText(Font font, double size, std::string_view text) override;
  void setClip(const Rect* clip) override;
  // Presents once per picture; a second call without a new clear() does nothing.
  void present() override;
  std::optional<Rect> imageBounds(Picture picture, int cell, Point anchor, double scale) override;
  std::optional<Rect> textBounds(Font font, double size, std::string_view text, double x,
                                 double y) override;
  bool keepsPicture() const override { return keeping_ && !whole_; }
  void repaint(Color color, const std::vector<Rect>& damage) override;
  // Where the last picture had cells scaled by the renderer.
  std::vector<Rect> roughAreas() const override { return rough_; }

  // Whether the last picture had a cell scaled by the renderer; drawn again
  // with the same scales, it gets the resized copies.
  bool drewStandIns() const { return drewStandIns_; }

  // Forgets every texture (the renderer lost them); they are made again when drawn.
  void dropTextures();

  // For a renderer that keeps its picture from one present to the next (SDL's
  // software renderer on a window does): a picture may then be drawn on top
  // of the last one, only where it differs. Off by default.
  void keepPicture(bool keep);
  // The next picture is drawn whole (the window was uncovered or resized).
  void invalidate();

  // How many pictures (clear() calls) a sheet is kept without being drawn:
  // ten seconds at sixty pictures a second.
  static constexpr long kIdlePictures = 600;
  // A sheet whose textures and resized copies hold more than this many
  // pixels (a screen's big plaque and the sizes it zoomed through) is let go
  // after kLargeIdlePictures instead, one second, or as soon as another sheet
  // is decoded while neither the picture being drawn nor the one shown has it.
  static constexpr long kLargeHoldPixels = 2L << 20;
  static constexpr long kLargeIdlePictures = 60;
  // Whether `picture`'s sheet is decoded and held now.
  bool holds(Picture picture) const;
  // How often the sheet's pixels were decoded since it was last let go.
  int decodes(Picture picture) const;

 private:
  struct Scaled {
    int key = 0;  // the reduction in 1/kScaleSteps
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long lastUsed = 0;
  };
  struct Cell {
    SDL_Rect rect{};
    double anchorX = 0;
    double anchorY = 0;
    SDL_Texture* base = nullptr;  // the cell as baked
    std::vector<Scaled> scaled;
    // Scales that were asked for and not kept, by the picture that asked.
    std::vector<std::pair<int, long>> misses;
    bool seen = false;  // drawn at a scale other than the baked one before
  };
  struct Sheet {
    bool loaded = false;
    bool failed = false;
    SDL_Surface* surface = nullptr;  // ARGB8888 words, to make cells from, within one picture
    int decodes = 0;                 // how often `surface` was decoded
    int width = 0, height = 0;       // the sheet's size as first decoded
    double scale = 1;                // baked pixels per stage unit
    std::vector<Cell> cells;
    long lastDrawn = 0;    // the picture that last drew from the sheet
    long lastDecoded = 0;  // the picture that last made a cell from `surface`
    bool forNext = false;  // decoded between pictures, for the next one
  };
  struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int lift = 0;
    long lastUsed = 0;  // the picture that last drew it
  };

  // The bookkeeping of a new picture, drawn whole or on top of the last.
  void beginPicture();
  // Whether the cell was scaled by the renderer.
  bool drawImageNow(Picture picture, int cell, Point anchor, double scale, double alpha);
  void drawTextNow(Font font, double size, Color color, std::string_view text, double x, double y);

  Sheet* sheet(Picture picture);
  bool loadSheet(Picture picture, Sheet& sheet);
  // The sheet's pixels, decoded again if they were let go.
  SDL_Surface* decoded(Sheet& sheet);
  // The cell as baked; with `all`, a sheet decoded again makes every cell's.
  SDL_Texture* baseTexture(Sheet& sheet, Cell& cell, bool all);
  SDL_Texture* makeBase(Sheet& sheet, Cell& cell);
  // The cell resized to `key`, made now if need be; no texture when it is not kept.
  Scaled scaledCell(Sheet& sheet, Cell& cell, int key);
  // Resizes the cell from the decoded sheet and keeps the copy, as drawn in
  // picture `used`.
  Scaled makeCopy(Sheet& sheet, Cell& cell, int key, long used);
  bool keepable(long width, long height) const;
  void freeDecoded(Sheet& sheet);
  // Lets go of other sheets' decoded pixels, least recently read first, until
  // `incoming` more bytes fit the budget.
  void trimDecoded(const Sheet& keep, long incoming);
  void trimScaled();
  // Before a sheet is decoded: lets go of the sheets that neither this
  // picture nor the one shown drew from and that hold much; with `all` (the
  // sheet is half the decoding budget or more), of every such sheet and of the
  // resized copies (its own too) and texts that neither picture drew.
  void makeRoom(const Sheet& keep, bool all);
  static long heldPixels(const Sheet& sheet);
  void releaseCell(Cell& cell);
  // Lets go of the sheets that no picture drew from lately.
  void releaseIdle();
  struct OpenFont {
    TTF_Font* font = nullptr;
    int lift = 0;  // how far the rendered line is drawn above the line's top
  };
  const OpenFont* font(Font font, double size);
  const RenderedText* renderedText(Font font, double size, Color color, std::string_view text);
  void warnOnce(const std::string& what);

  SDL_Renderer* renderer_;
  std::string assetFolder_;
  std::array<Sheet, kPictureCount> sheets_{};
  long frame_ = 0;  // counts clear()
  long scaledPixels_ = 0;
  long decodedBytes_ = 0;
  bool pendingPresent_ = false;
  bool clipEmpty_ = false;
  bool drewStandIns_ = false;
  bool betweenPictures_ = true;  // presented, and the next picture not begun

  bool keeping_ = false;
  bool whole_ = true;        // the next picture is drawn whole
  std::vector<Rect> rough_;  // where this picture's cells were scaled by the renderer

  std::map<std::pair<int, int>, OpenFont> fonts_;  // (font, line height in pixels)
  using TextList = std::list<std::pair<std::string, RenderedText>>;
  TextList texts_;  // most recently used first
  std::unordered_map<std::string, TextList::iterator> textIndex_;
  std::unordered_map<std::string, double> widths_;  // measured lines, by font, size and text
  std::vector<std::string> warned_;
};

}  // namespace varnholt::desktop
