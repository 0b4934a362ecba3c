// Sound through SDL_mixer: effects on any free channel, loops each on a channel
// of their own that no effect takes. Effects are loaded when first played and
// kept. A loop (the music) is read from its file as it plays rather than held
// decoded; only while one already plays does a second loop go on a channel,
// decoded whole. Without a sound device the game runs silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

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

  std::string assetFolder_;
  bool open_ = false;
  std::array<Mix_Chunk*, kSoundCount> chunks_{};
  std::array<bool, kSoundCount> failed_{};
  Channel nextChannel_ = 1;
  std::map<Channel, int> loops_;  // our channel -> the mixer's
  Channel music_ = 0;             // the loop that plays as the mixer's music
  Mix_Music* playing_ = nullptr;
};

}  // namespace varnholt::desktop
