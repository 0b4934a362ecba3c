/*
 * Decoding fills a buffer of 16-bit samples sized from the stream's length, then converts it in
 * place to what the mixer reports. The device must therefore be open beforehand. The caller's
 * callback can end the work between steps, and every failure gives an empty vector.
 */
#include "platform/desktop/ogg_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace varnholt::desktop {
namespace {

// Decoded this many bytes at a time, and may be given up between.
constexpr int kDecodeStep = 64 << 10;

}  // namespace

std::vector<std::uint8_t> decodeWhole(const std::string& path, const std::function<bool()>& goOn) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return {};
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t frames = ov_pcm_total(&file, -1);
  if (info == nullptr || frames <= 0) {
    ov_clear(&file);
    return {};
  }
  // Copied out, because `info` points into the file's state, which ov_clear releases.
  const int channels = info->channels;
  const int rate = static_cast<int>(info->rate);
  // Two bytes a sample: one second of stereo at 44100 Hz takes 176400.
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(frames) * channels * 2);
  std::size_t filled = 0;
  int section = 0;
  while (filled < samples.size() && goOn()) {
    const int want = static_cast<int>(std::min<std::size_t>(kDecodeStep, samples.size() - filled));
    const long got = ov_read(&file, reinterpret_cast<char*>(samples.data() + filled), want,
                             0 /* little-endian */, 2, 1 /* signed */, &section);
    // Zero is the end and a negative value an error; what was decoded before either is kept.
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ov_clear(&file);
  if (filled == 0 || !goOn()) return {};
  samples.resize(filled);

  int deviceRate = 0;
  int deviceChannels = 0;
  Uint16 deviceFormat = 0;
  Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
  SDL_AudioCVT convert;
  const int built = SDL_BuildAudioCVT(&convert, AUDIO_S16LSB, static_cast<Uint8>(channels), rate,
                                      deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate);
  if (built < 0) return {};
  // Zero means that the formats already match.
  if (built > 0) {
    convert.len = static_cast<int>(filled);
    // The conversion may grow the data by len_mult on its way. The buffer is resized before its
    // address is taken, as resizing can move it.
    samples.resize(filled * static_cast<std::size_t>(convert.len_mult));
    convert.buf = samples.data();
    if (SDL_ConvertAudio(&convert) != 0) return {};
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
    samples.shrink_to_fit();
  }
  return samples;
}

}  // namespace varnholt::desktop
