/*
 * Carries the game's drawing, sound, storage and device calls over to the page's script as
 * numbers, C strings and byte counts. Pictures, sounds and fonts cross as their enum index, which
 * nameAssets ties to a name on the script's side. Little is kept here: measured text widths, a
 * scratch array of rectangles, the next loop channel, and the device's clock, frame rate and quit
 * flag.
 */
#include "platform/web/web_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/web/bridge.h"

namespace varnholt::web {
namespace {

// These values cross the bridge as plain integers, so the script has to use the same ones.
enum AssetKind { kPictureKind = 0, kSoundKind = 1, kFontKind = 2 };

// A string_view need not end in a zero byte, and c_str() does. The temporary string lives until
// the end of the full expression, hence through the bridge call it is made for.
std::string nul(std::string_view text) { return std::string(text); }

}  // namespace

void nameAssets() {
  // The loops cast the index back to the enum, so the enumerators must run from 0 up to the count
  // without gaps.
  for (int i = 0; i < kPictureCount; ++i)
    vh_name_asset(kPictureKind, i, nul(assetName(static_cast<Picture>(i))).c_str());
  for (int i = 0; i < kSoundCount; ++i)
    vh_name_asset(kSoundKind, i, nul(assetName(static_cast<Sound>(i))).c_str());
  for (int i = 0; i < kFontCount; ++i)
    vh_name_asset(kFontKind, i, nul(assetName(static_cast<Font>(i))).c_str());
}

// --- Canvas ----------------------------------------------------------------------------

double WebCanvas::pixelWidth() const { return vh_canvas_width(); }
double WebCanvas::pixelHeight() const { return vh_canvas_height(); }

void WebCanvas::clear(Color color) { vh_canvas_clear(color.r, color.g, color.b, color.a); }

void WebCanvas::drawImage(Picture picture, int cell, Point anchor, double scale, double alpha) {
  // Written as negations so that NaN is dropped too. A negative scale passes, as only its size is
  // tested.
  if (!(alpha > 0) || !(std::abs(scale) > 0)) return;
  vh_canvas_image(static_cast<int>(picture), cell, anchor.x, anchor.y, scale, alpha);
}

void WebCanvas::drawText(Font font, double size, Color color, std::string_view text, double x,
                         double y) {
  if (text.empty() || color.a == 0) return;
  vh_canvas_text(static_cast<int>(font), size, color.r, color.g, color.b, color.a, text.data(),
                 static_cast<int>(text.size()), x, y);
}

TextSize WebCanvas::measureText(Font font, double size, std::string_view text) {
  // A screen lays out its texts for every picture it builds, drawn or not:
  // the widths are kept rather than measured by the page again each time.
  std::string key = std::to_string(static_cast<int>(font)) + ' ' + std::to_string(size) + ' ';
  // Font and size each end in a space and the text comes last, so different lines cannot share a
  // key by running together: font 1 at size 12 with "Go" gives "1 12.000000 Go".
  key.append(text);
  double width = 0;
  const auto found = widths_.find(key);
  if (found != widths_.end()) {
    width = found->second;
  } else if (!text.empty()) {
    width =
        vh_canvas_measure(static_cast<int>(font), size, text.data(), static_cast<int>(text.size()));
    // A width below zero is the page's guess while the font is on its way.
    if (width < 0) {
      // The guess serves this call only. Left out of the cache, it is measured again next time,
      // until the real font answers.
      width = -width;
    } else {
      // A full cache is emptied whole, which bounds its memory; texts still in use are measured
      // once more and return.
      if (widths_.size() >= kMaxWidths) widths_.clear();
      widths_.emplace(std::move(key), width);
    }
  }
  // The line height in whole device pixels, as the text is drawn.
  const double height = std::max(1.0, static_cast<double>(static_cast<long>(size + 0.5)));
  // Sizes of 12.4 and 12.5 give heights of 12 and 13, and a size below 0.5 still gives 1.
  return {width, height};
}

void WebCanvas::setClip(const Rect* clip) {
  if (clip == nullptr) {
    vh_canvas_unclip();
  } else {
    vh_canvas_clip(clip->x, clip->y, clip->w, clip->h);
  }
}

void WebCanvas::present() { vh_canvas_present(); }

std::optional<Rect> WebCanvas::imageBounds(Picture picture, int cell, Point anchor, double scale) {
  double box[4] = {0, 0, 0, 0};
  // The script writes x, y, width and height into box; a result of 0 means that it has no bounds
  // to give.
  if (vh_canvas_bounds(static_cast<int>(picture), cell, anchor.x, anchor.y, scale, box) == 0) {
    return std::nullopt;
  }
  return Rect{box[0], box[1], box[2], box[3]};
}

bool WebCanvas::keepsPicture() const { return vh_canvas_kept() != 0; }

void WebCanvas::repaint(Color color, const std::vector<Rect>& damage) {
  rects_.clear();
  // Four numbers for each rectangle, while the count passed below is of rectangles: two of them
  // make eight numbers and a count of 2. The member vector keeps its capacity between repaints.
  for (const Rect& r : damage) rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h});
  vh_canvas_repaint(color.r, color.g, color.b, color.a, rects_.data(),
                    static_cast<int>(damage.size()));
}

// --- Audio -----------------------------------------------------------------------------

void WebAudio::play(Sound sound) { vh_audio_play(static_cast<int>(sound)); }

Audio::Channel WebAudio::loop(Sound sound) {
  // The number is chosen here, so the caller has its channel at once. Counting starts at 1, which
  // leaves 0 free for "no loop", and stop ignores it.
  const Channel channel = next_++;
  vh_audio_loop(static_cast<int>(sound), channel);
  return channel;
}

void WebAudio::stop(Channel channel) {
  if (channel > 0) vh_audio_stop(channel);
}

// --- Storage ---------------------------------------------------------------------------

std::optional<std::string> WebStorage::read(std::string_view key) {
  int length = 0;
  char* bytes = vh_storage_read(nul(key).c_str(), &length);
  if (bytes == nullptr) return std::nullopt;
  // Copied by length, so zero bytes inside a record survive. The script's buffer belongs to this
  // call and is freed after the copy; null means no record, which differs from an empty one.
  std::string record(bytes, static_cast<std::size_t>(length));
  std::free(bytes);
  return record;
}

bool WebStorage::write(std::string_view key, std::string_view bytes) {
  return vh_storage_write(nul(key).c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

bool WebStorage::remove(std::string_view key) { return vh_storage_remove(nul(key).c_str()) != 0; }

bool WebStorage::rename(std::string_view from, std::string_view to) {
  return vh_storage_rename(nul(from).c_str(), nul(to).c_str()) != 0;
}

// --- Device ----------------------------------------------------------------------------

void WebDevice::attach(stage::FrameClock& clock) {
  clock_ = &clock;
  // A rate set before the clock was attached is applied now, and setFrameRate covers the other
  // order. The clock is only borrowed and must outlive its use here.
  if (rate_ > 0) clock_->setRate(rate_);
}

void WebDevice::quit() {
  if (quitting_) return;
  // Set before the call, so a further quit does nothing.
  quitting_ = true;
  vh_device_quit();
}

void WebDevice::keepScreenAwake() { vh_device_keep_awake(); }

void WebDevice::openUrl(std::string_view url) {
  vh_device_open(url.data(), static_cast<int>(url.size()));
}

void WebDevice::setFrameRate(int framesPerSecond) {
  rate_ = framesPerSecond;
  if (clock_ != nullptr) clock_->setRate(framesPerSecond);
}

void WebDevice::report(std::string_view line) {
  vh_device_report(line.data(), static_cast<int>(line.size()));
}

}  // namespace varnholt::web
