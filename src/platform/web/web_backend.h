// The game's platform in the browser: a Canvas 2D, Web Audio, the page's local
// storage and the page itself, each handed over to the page's script
// (web/varnholt.js) through bridge.h. Pictures, fonts and sounds are the baked
// files of the site's assets folder, which the script fetches and decodes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "stage/frame_clock.h"

namespace varnholt::web {

// Tells the script the file stem of every picture, sound and font, by index.
void nameAssets();

class WebCanvas final : public Canvas {
 public:
  double pixelWidth() const override;
  double pixelHeight() const override;
  void clear(Color color) override;
  void drawImage(Picture picture, int cell, Point anchor, double scale, double alpha) override;
  void drawText(Font font, double size, Color color, std::string_view text, double x,
                double y) override;
  TextSize measureText(Font font, double size, std::string_view text) override;
  void setClip(const Rect* clip) override;
  // Shows the picture when everything in it was at hand; otherwise the last
  // whole picture stays and the script asks for this one again once it is.
  void present() override;
  std::optional<Rect> imageBounds(Picture picture, int cell, Point anchor, double scale) override;
  // The page keeps the picture it showed, and copies only what a repaint drew.
  bool keepsPicture() const override;
  void repaint(Color color, const std::vector<Rect>& damage) override;

 private:
  static constexpr std::size_t kMaxWidths = 4096;
  std::vector<double> rects_;
  std::unordered_map<std::string, double> widths_;  // measured lines, by font, size and text
};

// Effects and loops; the script starts them once the first tap unlocked sound.
class WebAudio final : public Audio {
 public:
  void play(Sound sound) override;
  Channel loop(Sound sound) override;
  void stop(Channel channel) override;

 private:
  Channel next_ = 1;
};

// Records in localStorage under the game's own prefix. A write that the
// browser refuses (full, or storage blocked) returns false and leaves the old
// record as it was.
class WebStorage final : public Storage {
 public:
  std::optional<std::string> read(std::string_view key) override;
  bool write(std::string_view key, std::string_view bytes) override;
  bool remove(std::string_view key) override;
  bool rename(std::string_view from, std::string_view to) override;
};

// A page cannot close itself: quitting stops the game and its sound and shows
// the title, and the page's loop stops ticking.
class WebDevice final : public Device {
 public:
  void attach(stage::FrameClock& clock);
  bool quitting() const { return quitting_; }

  void quit() override;
  void keepScreenAwake() override;
  void openUrl(std::string_view url) override;
  void setFrameRate(int framesPerSecond) override;
  void report(std::string_view line) override;

 private:
  stage::FrameClock* clock_ = nullptr;
  int rate_ = 0;
  bool quitting_ = false;
};

}  // namespace varnholt::web
