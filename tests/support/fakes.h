// Fakes of the platform for tests that run the game without a window: storage
// in memory that can be told to fail, a device and an audio output that record
// what the game asked of them, and a canvas that measures text by a fixed rule.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/storage.h"

namespace varnholt::testing {

class MemoryStorage : public Storage {
 public:
  std::map<std::string, std::string, std::less<>> records;
  bool failWrites = false;
  bool failRenames = false;
  int writesBeforeFailure = -1;  // fail every write after this many; -1 never
  int writes = 0;

  std::optional<std::string> read(std::string_view key) override {
    const auto it = records.find(key);
    if (it == records.end()) return std::nullopt;
    return it->second;
  }
  bool write(std::string_view key, std::string_view bytes) override {
    if (failWrites || writesBeforeFailure == 0) return false;
    if (writesBeforeFailure > 0) --writesBeforeFailure;
    ++writes;
    records[std::string(key)] = std::string(bytes);
    return true;
  }
  bool remove(std::string_view key) override {
    const auto it = records.find(key);
    if (it != records.end()) records.erase(it);
    return true;
  }
  bool rename(std::string_view from, std::string_view to) override {
    if (failRenames || records.count(to) || !records.count(from)) return false;
    records[std::string(to)] = records.find(from)->second;
    records.erase(records.find(from));
    return true;
  }
};

class RecordingDevice : public Device {
 public:
  int quits = 0;
  int awake = 0;
  std::vector<std::string> urls;
  std::vector<std::string> lines;
  int frameRate = 0;

  void quit() override { ++quits; }
  void keepScreenAwake() override { ++awake; }
  void openUrl(std::string_view url) override { urls.emplace_back(url); }
  void setFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
  void report(std::string_view line) override { lines.emplace_back(line); }
};

class RecordingAudio : public Audio {
 public:
  struct Played {
    Sound sound;
    bool looped;
    Channel channel;
  };
  std::vector<Played> played;
  std::vector<Channel> stopped;
  Channel next = 1;

  void play(Sound sound) override { played.push_back({sound, false, 0}); }
  Channel loop(Sound sound) override {
    played.push_back({sound, true, next});
    return next++;
  }
  void stop(Channel channel) override { stopped.push_back(channel); }
};

// Text is 0.5 of its size wide per character and exactly its size high.
class MeasuringCanvas : public Canvas {
 public:
  double width = 640;
  double height = 480;
  int frames = 0;

  double pixelWidth() const override { return width; }
  double pixelHeight() const override { return height; }
  void clear(Color) override {}
  void drawImage(Picture, int, Point, double, double) override {}
  void drawText(Font, double, Color, std::string_view, double, double) override {}
  TextSize measureText(Font, double size, std::string_view text) override {
    return {0.5 * size * static_cast<double>(text.size()), size};
  }
  void setClip(const Rect*) override {}
  void present() override { ++frames; }
};

// A whole fake platform in one object.
struct FakePlatform {
  MemoryStorage storage;
  RecordingDevice device;
  RecordingAudio audio;
  SeededRandom random{1};
  Platform platform() { return Platform{audio, storage, device, random}; }
};

}  // namespace varnholt::testing
