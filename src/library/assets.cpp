/*
 * Turns the asset lists into name arrays with the preprocessor and looks a name up by its
 * enumerator's value, so names and enumerators come from one list.
 */
#include "library/assets.h"

#include <array>

namespace varnholt {
namespace {

#define VARNHOLT_NAME_ENTRY(name) std::string_view{#name},
constexpr std::array<std::string_view, kPictureCount> kPictureNames{
    VARNHOLT_PICTURES(VARNHOLT_NAME_ENTRY)};
constexpr std::array<std::string_view, kSoundCount> kSoundNames{
    VARNHOLT_SOUNDS(VARNHOLT_NAME_ENTRY)};
constexpr std::array<std::string_view, kFontCount> kFontNames{VARNHOLT_FONTS(VARNHOLT_NAME_ENTRY)};
#undef VARNHOLT_NAME_ENTRY

}  // namespace

// at() throws std::out_of_range for a value cast from outside the list.
std::string_view assetName(Picture picture) { return kPictureNames.at(static_cast<int>(picture)); }
std::string_view assetName(Sound sound) { return kSoundNames.at(static_cast<int>(sound)); }
std::string_view assetName(Font font) { return kFontNames.at(static_cast<int>(font)); }

}  // namespace varnholt
