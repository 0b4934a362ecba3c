#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/desktop/ogg_decoder.h"

namespace varnholt::desktop {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 16;
// Channels 0 .. kLoopChannels-1 are kept for loops and the next one for the
// music; effects never take them.
constexpr int kLoopChannels = 4;
constexpr int kMusicChannel = kLoopChannels;

// The menus' music is held decoded: on their still screens, decoding it as it
// played was most of what the program did. The battle's music is read from
// its file as it plays, so that it takes no room beside the battle's pictures.
bool heldDecoded(Sound music) { return music == Sound::menuSound; }

// Lists the sound drivers worth trying. Without any sound card the drivers that
// end in ALSA would fill the terminal with its complaints before failing, so
// they are left out then (a sound server, if any, has a driver of its own).
void chooseDrivers() {
  struct stat info {};
  if (::stat("/dev/snd", &info) == 0) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string name = SDL_GetAudioDriver(i);
    if (name == "alsa" || name == "sndio" || name == "dsp" || name == "disk" || name == "dummy") {
      continue;
    }
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());  // SDL_AUDIODRIVER still wins
}

}  // namespace

SdlAudio::SdlAudio(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {
  // Only Ogg is played; the MIDI players would look for devices and files of their own.
  SDL_SetHint("SDL_MIXER_DISABLE_FLUIDSYNTH", "1");
  SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
  chooseDrivers();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    std::fprintf(stderr, "varnholt: no sound device, playing silent (%s)\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannel + 1);
  musicThread_ = std::thread(&SdlAudio::musicThread, this);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  {
    const std::lock_guard<std::mutex> lock(musicLock_);
    closing_ = true;
  }
  musicAsked_.notify_one();
  musicThread_.join();
  Mix_HaltMusic();
  Mix_FreeMusic(streamed_);
  Mix_HaltChannel(-1);
  Mix_FreeChunk(musicChunk_);
  std::vector<std::uint8_t>().swap(musicSamples_);  // given back, not kept for later
  for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::path(Sound sound) const {
  return assetFolder_ + "/sounds/" + std::string(assetName(sound)) + ".ogg";
}

Mix_Chunk* SdlAudio::chunk(Sound sound) {
  const auto index = static_cast<std::size_t>(sound);
  if (!open_ || failed_.at(index)) return nullptr;
  if (chunks_[index] == nullptr) {
    chunks_[index] = Mix_LoadWAV(path(sound).c_str());
    if (chunks_[index] == nullptr) {
      failed_[index] = true;
      std::fprintf(stderr, "varnholt: cannot load %s: %s\n", path(sound).c_str(), Mix_GetError());
    }
  }
  return chunks_[index];
}

void SdlAudio::musicThread() {
  std::unique_lock<std::mutex> lock(musicLock_);
  for (;;) {
    musicAsked_.wait(lock, [this] { return closing_ || asked_.has_value(); });
    if (closing_) return;
    const Sound sound = *asked_;
    const Channel forLoop = music_;
    asked_.reset();
    lock.unlock();
    std::vector<std::uint8_t> samples = decodeWhole(path(sound), [&] {
      const std::lock_guard<std::mutex> check(musicLock_);
      return wanted(forLoop);
    });
    lock.lock();
    if (!wanted(forLoop)) continue;  // stopped before it could sound
    if (samples.empty()) {
      std::fprintf(stderr, "varnholt: cannot decode %s\n", path(sound).c_str());
      continue;
    }
    musicSamples_ = std::move(samples);
    musicChunk_ =
        Mix_QuickLoad_RAW(musicSamples_.data(), static_cast<Uint32>(musicSamples_.size()));
    if (musicChunk_ != nullptr) Mix_PlayChannel(kMusicChannel, musicChunk_, -1);
  }
}

void SdlAudio::play(Sound sound) {
  if (Mix_Chunk* c = chunk(sound)) Mix_PlayChannel(-1, c, 0);
}

Audio::Channel SdlAudio::loop(Sound sound) {
  // Silent or not, every loop gets a channel of its own, so the game's
  // bookkeeping is the same either way.
  const Channel channel = nextChannel_++;
  if (!open_ || failed_.at(static_cast<std::size_t>(sound))) return channel;
  if (music_ == 0 && heldDecoded(sound)) {
    {
      const std::lock_guard<std::mutex> lock(musicLock_);
      music_ = channel;
      asked_ = sound;
    }
    musicAsked_.notify_one();
    return channel;
  }
  if (music_ == 0) {
    streamed_ = Mix_LoadMUS(path(sound).c_str());
    if (streamed_ != nullptr && Mix_PlayMusic(streamed_, -1) == 0) {
      const std::lock_guard<std::mutex> lock(musicLock_);
      music_ = channel;
      return channel;
    }
    Mix_FreeMusic(streamed_);
    streamed_ = nullptr;
  }
  Mix_Chunk* c = chunk(sound);
  if (c == nullptr) return channel;
  for (int mixer = 0; mixer < kLoopChannels; ++mixer) {
    bool taken = false;
    for (const auto& [ours, theirs] : loops_) taken = taken || theirs == mixer;
    if (taken) continue;
    if (Mix_PlayChannel(mixer, c, -1) == mixer) loops_.emplace(channel, mixer);
    return channel;
  }
  std::fprintf(stderr, "varnholt: more than %d loops at once; %s stays silent\n", kLoopChannels,
               std::string(assetName(sound)).c_str());
  return channel;
}

void SdlAudio::stop(Channel channel) {
  if (channel != 0 && channel == music_) {
    if (streamed_ != nullptr) {
      Mix_HaltMusic();
      Mix_FreeMusic(streamed_);
      streamed_ = nullptr;
    }
    const std::lock_guard<std::mutex> lock(musicLock_);
    music_ = 0;
    asked_.reset();
    if (musicChunk_ != nullptr) {
      Mix_HaltChannel(kMusicChannel);
      Mix_FreeChunk(musicChunk_);  // the samples are ours
      musicChunk_ = nullptr;
    }
    std::vector<std::uint8_t>().swap(musicSamples_);  // given back, not kept for later
    return;
  }
  const auto found = loops_.find(channel);
  if (found == loops_.end()) return;
  Mix_HaltChannel(found->second);
  loops_.erase(found);
}

}  // namespace varnholt::desktop
