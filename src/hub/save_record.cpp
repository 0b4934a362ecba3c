/*
 * Turns the game's progress into JSON text and back, and keeps it in storage twice, as the record
 * and its copy. Reading is all or nothing: small readers give an empty optional for a missing or
 * wrong field, and one such field rejects the whole record. The store has to be opened before its
 * record is asked for; from then on it holds the current record in memory. Once a damaged record
 * cannot be moved aside, a shared flag stops later writes and clears.
 */
#include "hub/save_record.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/storage.h"

namespace varnholt {
namespace {

using Json = nlohmann::ordered_json;

// A real record is some 15 KB; anything far larger is not one of ours.
constexpr std::size_t kMaxRecordBytes = 1 << 20;
constexpr int kMaxDamagedCopies = 1000;

// A missing key, another JSON type and a non-finite value all give nothing, so callers need a
// single test.
std::optional<double> number(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> text(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The parser must return an optional, because a missing key is answered with nullopt in the
// parser's own return type.
template <class Parse>
auto word(const Json& object, const char* key, Parse parse) -> decltype(parse(std::string_view{})) {
  const auto value = text(object, key);
  if (!value) return std::nullopt;
  return parse(*value);
}

// Each list must be an array of exactly `length` objects, each of which reads.
template <class Record, class ReadRow>
bool readList(const Json& root, const char* key, std::size_t length, std::vector<Record>& out,
              ReadRow readRow) {
  const auto it = root.find(key);
  if (it == root.end() || !it->is_array() || it->size() != length) return false;
  for (const Json& row : *it) {
    if (!row.is_object()) return false;
    std::optional<Record> record = readRow(row);
    if (!record) return false;
    // After a failure further on, the list keeps the rows read so far; decode() then drops the
    // whole record with it.
    out.push_back(std::move(*record));
  }
  return true;
}

std::optional<levelRecord> readLevel(const Json& row) {
  const auto name = text(row, "name");
  const auto normal = word(row, "normal", medalFromWord);
  const auto hard = word(row, "hard", medalFromWord);
  const auto mayhem = word(row, "mayhem", medalFromWord);
  if (!name || !normal || !hard || !mayhem) return std::nullopt;
  return levelRecord{*name, *normal, *hard, *mayhem};
}

std::optional<achievementRecord> readAchievement(const Json& row) {
  const auto name = text(row, "name");
  const auto type = word(row, "type", counterFromType);
  const auto goal = number(row, "number");
  const auto status = word(row, "status", statusFromWord);
  const auto award = number(row, "award");
  if (!name || !type || !goal || !status || !award) return std::nullopt;
  return achievementRecord{*name, *type, *goal, *status, *award};
}

std::optional<counterRecord> readCounter(const Json& row) {
  const auto type = word(row, "type", counterFromType);
  const auto count = number(row, "number");
  if (!type || !count) return std::nullopt;
  return counterRecord{*type, *count};
}

std::optional<shopRecord> readShopItem(const Json& row) {
  const auto name = text(row, "name");
  const auto level = number(row, "level");
  const auto modifier = number(row, "modifier");
  if (!name || !level || !modifier) return std::nullopt;
  // Levels must be whole as well as in range: 3 passes, while 2.5 fails because its floor is 2.
  if (*level < 0 || *level > kShopMaxLevel || std::floor(*level) != *level) return std::nullopt;
  return shopRecord{*name, *level, *modifier};
}

}  // namespace

std::string encode(const saveRecord& record) {
  Json root;
  root["exists"] = 1;
  root["money"] = record.money;
  // ordered_json keeps its members in a vector, so adding a key can move the earlier ones. Each
  // list is therefore filled before the next key is added, while the reference to it still holds.
  Json& levels = root["levelInfoArray"] = Json::array();
  for (const levelRecord& level : record.levelInfoArray) {
    levels.push_back({{"name", level.name},
                      {"normal", medalWord(level.normal)},
                      {"hard", medalWord(level.hard)},
                      {"mayhem", medalWord(level.mayhem)}});
  }
  Json& achievements = root["achievementArray"] = Json::array();
  for (const achievementRecord& row : record.achievementArray) {
    achievements.push_back({{"name", row.name},
                            {"type", counterType(row.type)},
                            {"number", row.number},
                            {"status", statusWord(row.status)},
                            {"award", row.award}});
  }
  Json& counters = root["achievementCatcher"] = Json::array();
  for (const counterRecord& counter : record.achievementCatcher) {
    counters.push_back({{"type", counterType(counter.type)}, {"number", counter.number}});
  }
  Json& shop = root["shopArray"] = Json::array();
  for (const shopRecord& item : record.shopArray) {
    shop.push_back({{"name", item.name}, {"level", item.level}, {"modifier", item.modifier}});
  }
  return root.dump();
}

std::optional<saveRecord> decode(std::string_view bytes) {
  // The size is tested before parsing, so an oversized text costs no parse. The limit, 1 << 20 =
  // 1048576 bytes, is itself still accepted.
  if (bytes.size() > kMaxRecordBytes) return std::nullopt;
  // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
  // fails the next test.
  const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;
  const auto exists = number(root, "exists");
  const auto money = number(root, "money");
  if (!exists || *exists != 1 || !money || *money < 0) return std::nullopt;

  saveRecord record;
  record.money = *money;
  const bool whole =
      readList(root, "levelInfoArray", kLevelCount, record.levelInfoArray, readLevel) &&
      readList(root, "achievementArray", kAchievementCount, record.achievementArray,
               readAchievement) &&
      readList(root, "achievementCatcher", kCounterCount, record.achievementCatcher, readCounter) &&
      readList(root, "shopArray", kShopItemCount, record.shopArray, readShopItem);
  if (!whole) return std::nullopt;
  return record;
}

SaveStore::SaveStore(Storage& storage, Device& device) : storage_(storage), device_(device) {}

// There are three outcomes: no stored bytes gives nothing with the flag false, a good record is
// returned, and a bad one gives nothing with the flag true, after an attempt to move it aside.
std::optional<saveRecord> SaveStore::readGood(std::string_view key, bool& damaged) {
  damaged = false;
  const std::optional<std::string> bytes = storage_.read(key);
  if (!bytes) return std::nullopt;
  std::optional<saveRecord> record = decode(*bytes);
  if (!record) {
    damaged = true;
    if (!moveAside(key)) blocked_ = true;
  }
  return record;
}

void SaveStore::open() {
  if (opened_) return;
  opened_ = true;
  bool damaged = false;
  record_ = readGood(kKey, damaged);
  // A record that is simply absent means there is no save, and the copy is not looked at; only a
  // damaged record leads on to it.
  if (!damaged) return;

  bool copyDamaged = false;
  record_ = readGood(kCopyKey, copyDamaged);
  // Even when saving is blocked, a good copy serves this run from memory; only the write back is
  // skipped, because the damaged record still occupies the key.
  if (record_) {
    // Put the good copy back in the record's place for the next launch.
    if (!blocked_) storage_.write(kKey, encode(*record_));
    device_.report("the save was damaged and was put aside; the copy before it is used");
  } else {
    device_.report("the save was damaged and was put aside; starting without a save");
  }
}

// Takes the first free number: with varnholt1-damaged-1 in use, varnholt1 becomes
// varnholt1-damaged-2. A failed rename moves on to the next number, and when all 1000 are used up
// the caller blocks saving.
bool SaveStore::moveAside(std::string_view key) {
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    const std::string aside = std::string(key) + "-damaged-" + std::to_string(n);
    if (storage_.read(aside)) continue;
    if (storage_.rename(key, aside)) return true;
  }
  device_.report("could not put the damaged save aside; this run will not save");
  return false;
}

void SaveStore::write(const saveRecord& record) {
  // A damaged record that could not be put aside is never written over.
  if (blocked_) return;
  const std::string bytes = encode(record);
  if (!storage_.write(kKey, bytes)) {
    device_.report("could not write the save; the last one is kept");
    return;
  }
  // Memory follows the main record: a failed copy still counts as saved, while a failed main write
  // has returned above with memory and copy unchanged.
  record_ = record;
  if (!storage_.write(kCopyKey, bytes)) {
    device_.report("could not write the copy of the save");
  }
}

void SaveStore::clear() {
  if (blocked_) return;
  // The copy goes first, so that an interrupted clear never leaves a copy
  // without its record.
  const bool removed = storage_.remove(kCopyKey) && storage_.remove(kKey);
  if (!removed) device_.report("could not remove the old save");
  // The record is forgotten even if a removal failed, so exists() is false until the next
  // successful write.
  record_.reset();
}

}  // namespace varnholt
