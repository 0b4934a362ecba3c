// Sound through SDL_mixer: effects on any free channel, loops each on a channel
// of their own that no effect takes. Effects are loaded when first played and
// kept. The first loop to play is the music. The menus' music is decoded whole
// into one block by a thread of its own, so that while it plays the sound
// thread only mixes and the game never waits for it, and the block goes back
// to the system when the music stops; the battle's is read from its file as it
// plays. A loop that starts while the music plays goes on a loop channel,
// decoded whole and kept like an effect. Without a sound device the game runs
// silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"

namespace varnholt::desktop {

class SdlAudio final : public Audio {
 public:
  // Opens the sound device; on failure says so in one line and stays silent.
  explicit SdlAudio(std::string assetFolder);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool silent() const { return !open_; }

  void play(Sound sound) override;
  Channel loop(Sound sound) override;
  void stop(Channel channel) override;

 private:
  Mix_Chunk* chunk(Sound sound);
  std::string path(Sound sound) const;
  // Decodes the music asked for last and starts it, unless it was stopped
  // meanwhile.
  void musicThread();
  // Whether the music being decoded for `loop` is still wanted; under the lock.
  bool wanted(Channel loop) const { return music_ == loop && !closing_; }

  std::string assetFolder_;
  bool open_ = false;
  std::array<Mix_Chunk*, kSoundCount> chunks_{};
  std::array<bool, kSoundCount> failed_{};
  Channel nextChannel_ = 1;
  std::map<Channel, int> loops_;  // our channel -> the mixer's

  // The lock guards what the two threads share: the game's thread asks for
  // music and stops it, the music thread reads what is asked and sets the
  // decoded music sounding.
  std::mutex musicLock_;
  std::condition_variable musicAsked_;
  Channel music_ = 0;           // the loop that plays as the music, or 0
  std::optional<Sound> asked_;  // music not yet taken up by the music thread
  bool closing_ = false;
  // The decoded music sounding: its samples in the mixer's format, and the
  // chunk over them.
  std::vector<std::uint8_t> musicSamples_;
  Mix_Chunk* musicChunk_ = nullptr;
  // The game's thread alone: the music read from its file as it plays.
  Mix_Music* streamed_ = nullptr;
  std::thread musicThread_;
};

}  // namespace varnholt::desktop
