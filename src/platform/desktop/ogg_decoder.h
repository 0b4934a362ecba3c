// Decodes an Ogg Vorbis file whole into the open sound device's format (as
// SDL_mixer reports it), in one block of the exact size: the music, which
// then costs the sound thread nothing but mixing while it plays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varnholt::desktop {

// Empty when the file cannot be read or decoded, or when `goOn`, asked between
// steps of the decoding, says to give it up.
std::vector<std::uint8_t> decodeWhole(const std::string& path, const std::function<bool()>& goOn);

}  // namespace varnholt::desktop
