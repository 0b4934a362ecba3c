// The desktop's sound on SDL's dummy device: the menus' music is decoded whole,
// to the sample what the mixer itself makes of the file; it sounds once
// decoded, alone on its channel, and a music stopped before its decoding ended
// never sounds at all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "library/assets.h"
#include "platform/desktop/ogg_decoder.h"
#include "platform/desktop/sdl_audio.h"

namespace varnholt::desktop {
namespace {

using namespace std::chrono_literals;

std::string soundPath(Sound sound) {
  return std::string(VARNHOLT_TEST_ASSETS) + "/sounds/" + std::string(assetName(sound)) + ".ogg";
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    audio_ = std::make_unique<SdlAudio>(VARNHOLT_TEST_ASSETS);
    ASSERT_FALSE(audio_->silent()) << "the dummy device did not open";
  }
  void TearDown() override {
    audio_.reset();
    SDL_Quit();
  }

  // The channels and music read from its file that sound.
  static int sounding() { return Mix_Playing(-1) + Mix_PlayingMusic(); }
  // What sounds once `count` do, or after two seconds.
  static int soundingWhen(int count) {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (sounding() != count && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(5ms);
    }
    return sounding();
  }

  std::unique_ptr<SdlAudio> audio_;
};

TEST_F(AudioTest, TheMusicIsDecodedToTheSampleAsTheMixerDecodesIt) {
  for (Sound music : {Sound::menuSound, Sound::battleSound}) {
    const std::vector<std::uint8_t> ours = decodeWhole(soundPath(music), [] { return true; });
    Mix_Chunk* theirs = Mix_LoadWAV(soundPath(music).c_str());
    ASSERT_NE(theirs, nullptr) << Mix_GetError();
    ASSERT_EQ(ours.size(), theirs->alen) << assetName(music);
    int differing = 0;
    for (std::size_t i = 0; i + 1 < ours.size(); i += 2) {
      std::int16_t a = 0, b = 0;
      std::memcpy(&a, &ours[i], 2);
      std::memcpy(&b, &theirs->abuf[i], 2);
      differing += std::abs(a - b) > 1;
    }
    EXPECT_EQ(differing, 0) << assetName(music);
    Mix_FreeChunk(theirs);
  }

  // Given up part way, or from a file that is not there: nothing.
  int steps = 0;
  EXPECT_TRUE(decodeWhole(soundPath(Sound::menuSound), [&] { return ++steps < 3; }).empty());
  EXPECT_TRUE(decodeWhole(soundPath(Sound::menuSound) + ".gone", [] { return true; }).empty());
}

TEST_F(AudioTest, TheMusicSoundsOnceDecodedAndALoopBesideItOnAChannelOfItsOwn) {
  const Audio::Channel music = audio_->loop(Sound::menuSound);
  EXPECT_EQ(soundingWhen(1), 1);
  const Audio::Channel beside = audio_->loop(Sound::buildingSnd);
  EXPECT_EQ(soundingWhen(2), 2);
  audio_->stop(music);
  EXPECT_EQ(soundingWhen(1), 1);
  audio_->stop(beside);
  EXPECT_EQ(soundingWhen(0), 0);
  audio_->stop(music);  // stopped twice: nothing
  EXPECT_EQ(sounding(), 0);
}

TEST_F(AudioTest, AMusicStoppedWhileDecodingNeverSounds) {
  const Audio::Channel first = audio_->loop(Sound::menuSound);
  audio_->stop(first);
  const Audio::Channel second = audio_->loop(Sound::battleSound);  // read as it plays
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(soundingWhen(1), 1);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(sounding(), 1) << "the stopped music came up too";
  audio_->stop(second);
  EXPECT_EQ(soundingWhen(0), 0);

  audio_->stop(audio_->loop(Sound::menuSound));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(sounding(), 0);
}

}  // namespace
}  // namespace varnholt::desktop
