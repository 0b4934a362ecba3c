// The save records as files: one file KEY.json a record in one folder. A record
// is replaced through a temporary file that is flushed to the disk and renamed
// over the old one, so that a crash or a full disk leaves the old record or the
// new one, whole, never a mix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace varnholt::desktop {

class FileStorage final : public Storage {
 public:
  // Keeps the records in `folder`, which must exist.
  explicit FileStorage(std::string folder);
  ~FileStorage() override;
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  // False when the folder could not be opened; every call then fails.
  bool usable() const { return folder_ >= 0; }

  std::optional<std::string> read(std::string_view key) override;
  bool write(std::string_view key, std::string_view bytes) override;
  bool remove(std::string_view key) override;
  bool rename(std::string_view from, std::string_view to) override;

  // A key is a plain word of letters, digits, '-' and '_', so that it names a
  // file inside the folder and nothing else.
  static bool validKey(std::string_view key);

 private:
  bool syncFolder() const;

  int folder_ = -1;  // the open folder, which every file is named relative to
};

// The player's save folder ($XDG_DATA_HOME/varnholt/ on Linux), made if it is
// missing; nothing when the system has none.
std::optional<std::string> saveFolder();

}  // namespace varnholt::desktop
