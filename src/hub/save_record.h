// The one saved record, "varnholt1": gold and the four progress tables, as JSON
// with its six keys in the order of writing (docs/save-format.md). The store
// keeps a second copy of the last record written; a record that fails its
// checks is moved aside under another name, never overwritten or deleted, and
// the copy is used in its place when it is good.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/progress.h"

namespace varnholt {

class Device;
class Storage;

struct saveRecord {
  double money = 0;
  std::vector<levelRecord> levelInfoArray;
  std::vector<achievementRecord> achievementArray;
  Counters achievementCatcher;
  std::vector<shopRecord> shopArray;
  bool operator==(const saveRecord&) const = default;
};

// The record as stored, and back. decode() checks the record's shape and
// ranges (list lengths, known words, finite numbers, shop levels 0 to 5) and
// gives nothing for a record that fails them; it does not compare the record
// with the fresh tables.
std::string encode(const saveRecord& record);
std::optional<saveRecord> decode(std::string_view bytes);

class SaveStore {
 public:
  static constexpr std::string_view kKey = "varnholt1";
  static constexpr std::string_view kCopyKey = "varnholt1-previous";

  SaveStore(Storage& storage, Device& device);

  // Reads and checks the record on the first call; later calls keep it.
  void open();
  // Whether a good record is present (its `exists` is 1).
  bool exists() const { return record_.has_value(); }
  const saveRecord& record() const { return *record_; }

  // Writes the record and its copy. A failed write leaves the stored record
  // untouched, says so in one line, and play goes on.
  void write(const saveRecord& record);
  // Removes the record and its copy.
  void clear();

 private:
  bool moveAside(std::string_view key);
  std::optional<saveRecord> readGood(std::string_view key, bool& damaged);

  Storage& storage_;
  Device& device_;
  bool opened_ = false;
  bool blocked_ = false;  // a damaged record stays where it is
  std::optional<saveRecord> record_;
};

}  // namespace varnholt
