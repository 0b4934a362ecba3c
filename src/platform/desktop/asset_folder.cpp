/*
 * Finds the asset folder from the running program's own location, not the working directory, and
 * lists the files a folder lacks by asking the file system about each expected name; no file is
 * opened, so a damaged one still counts as present.
 */
#include "platform/desktop/asset_folder.h"

#include <SDL.h>
#include <sys/stat.h>

#include "library/assets.h"

namespace varnholt::desktop {
namespace {

bool isFolder(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a folder passes; a failed call, for whatever reason,
  // reads as absent.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Name appears in no parameter, so callers must spell it out; its values must run from 0 to count
// - 1 without gaps.
template <class Name>
void check(const std::string& folder, const char* kind, int count, const char* extension,
           std::vector<std::string>& missing) {
  for (int i = 0; i < count; ++i) {
    const std::string relative =
        std::string(kind) + "/" + std::string(assetName(static_cast<Name>(i))) + extension;
    if (!isFile(folder + "/" + relative)) missing.push_back(relative);
  }
}

}  // namespace

std::optional<std::string> findAssetFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return std::nullopt;
  // Copied so that SDL's buffer can be freed before either return below.
  const std::string program = base;  // ends with a slash
  SDL_free(base);
  for (const char* relative : {"assets", "../share/varnholt/assets"}) {
    if (isFolder(program + relative)) return program + relative;
  }
  return std::nullopt;
}

std::vector<std::string> missingAssets(const std::string& folder) {
  std::vector<std::string> missing;
  for (int i = 0; i < kPictureCount; ++i) {
    const std::string stem = "pictures/" + std::string(assetName(static_cast<Picture>(i)));
    // A picture lacking both files adds two entries, the sheet first.
    for (const char* extension : {kSheetExtension, ".json"}) {
      if (!isFile(folder + "/" + stem + extension)) missing.push_back(stem + extension);
    }
  }
  check<Sound>(folder, "sounds", kSoundCount, ".ogg", missing);
  check<Font>(folder, "fonts", kFontCount, ".ttf", missing);
  return missing;
}

}  // namespace varnholt::desktop
