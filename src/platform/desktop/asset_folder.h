// Where the baked assets lie beside the program, and whether all are there.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnholt::desktop {

// A picture's sheet is pictures/NAME.webp beside its layout pictures/NAME.json.
inline constexpr const char* kSheetExtension = ".webp";

// `<program folder>/assets` in the build tree, or
// `<program folder>/../share/varnholt/assets` once installed; nothing when
// neither exists.
std::optional<std::string> findAssetFolder();

// The files named in library/assets.h that `folder` lacks, as paths relative
// to it (such as "pictures/introScene.webp"), in the lists' order.
std::vector<std::string> missingAssets(const std::string& folder);

}  // namespace varnholt::desktop
