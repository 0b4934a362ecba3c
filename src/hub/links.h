// The two outside web pages that the player screen opens. The owner has no
// real addresses yet; these stand on the reserved example domain until then.
#pragma once

#include <string_view>

namespace varnholt {

inline constexpr std::string_view kGameSiteUrl = "https://example.org/varnholt";
inline constexpr std::string_view kSponsorSiteUrl = "https://example.org/varnholt/sponsor";

}  // namespace varnholt
