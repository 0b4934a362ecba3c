// The save reader against whatever bytes a damaged or tampered file may hold:
// each input is refused, or it reads as a record that keeps every promise of
// the format and comes back the same through a write and a read. The cases
// here are the fuzzer's corpus (its seeds and what it found); the same check
// is the fuzz target when built with VARNHOLT_FUZZ.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "hub/progress.h"
#include "hub/save_record.h"

namespace varnholt {
namespace {

// What is wrong with the reader's answer to `bytes`; empty when nothing.
std::string fault(std::string_view bytes) {
  const std::optional<saveRecord> record = decode(bytes);
  if (!record) return {};
  if (!std::isfinite(record->money) || record->money < 0) return "money out of range";
  if (record->levelInfoArray.size() != kLevelCount ||
      record->achievementArray.size() != kAchievementCount ||
      record->achievementCatcher.size() != kCounterCount ||
      record->shopArray.size() != kShopItemCount) {
    return "a list of the wrong length";
  }
  for (const shopRecord& item : record->shopArray) {
    if (item.level < 0 || item.level > kShopMaxLevel || std::floor(item.level) != item.level) {
      return "a shop level out of range";
    }
  }
  const std::optional<saveRecord> again = decode(encode(*record));
  if (!again) return "the record written again is refused";
  if (!(*again == *record)) return "the record written again reads otherwise";
  return {};
}

}  // namespace
}  // namespace varnholt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string why =
      varnholt::fault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!why.empty()) {
    std::fprintf(stderr, "save reader: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}

namespace varnholt {
namespace {

TEST(SaveReaderCorpus, EveryCaseIsRefusedOrReadsBackWhole) {
  const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "corpus";
  int cases = 0, read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(fault(bytes), "") << entry.path().filename();
    read += decode(bytes).has_value();
    ++cases;
  }
  EXPECT_GT(cases, 0) << "no corpus in " << folder;
  EXPECT_GT(read, 0) << "no case of the corpus reads: the seeds are gone";
}

}  // namespace
}  // namespace varnholt
