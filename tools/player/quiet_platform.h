// Platform parts for playing the game with nobody watching: no sound, no
// window, the saves in memory. The programs that play the game unattended
// build one of these a launch and keep the storage from one launch to the next.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/storage.h"

namespace varnholt::player {

class SilentAudio final : public Audio {
 public:
  void play(Sound) override {}
  Channel loop(Sound) override { return next_++; }
  void stop(Channel) override {}

 private:
  Channel next_ = 1;
};

// Records kept in memory for as long as the object lives.
class MemoryStorage final : public Storage {
 public:
  std::map<std::string, std::string, std::less<>> records;

  std::optional<std::string> read(std::string_view key) override {
    const auto it = records.find(key);
    if (it == records.end()) return std::nullopt;
    return it->second;
  }
  bool write(std::string_view key, std::string_view bytes) override {
    records[std::string(key)] = std::string(bytes);
    return true;
  }
  bool remove(std::string_view key) override {
    const auto it = records.find(key);
    if (it != records.end()) records.erase(it);
    return true;
  }
  bool rename(std::string_view from, std::string_view to) override {
    const auto it = records.find(from);
    if (it == records.end() || records.count(to)) return false;
    records[std::string(to)] = it->second;
    records.erase(records.find(from));
    return true;
  }
};

// A device that nobody holds: quitting is remembered, the rest ignored.
class QuietDevice final : public Device {
 public:
  int quits = 0;
  void quit() override { ++quits; }
  void keepScreenAwake() override {}
  void openUrl(std::string_view) override {}
  void setFrameRate(int) override {}
  void report(std::string_view) override {}
};

// One launch's parts around a storage that outlives it.
struct QuietParts {
  QuietParts(Storage& saves, std::uint64_t seed) : storage(saves), random(seed) {}
  Platform platform() { return Platform{audio, storage, device, random}; }

  SilentAudio audio;
  Storage& storage;
  QuietDevice device;
  SeededRandom random;
};

}  // namespace varnholt::player
