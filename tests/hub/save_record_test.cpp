// The save record keeps every value exactly, refuses what is not a record of
// ours, and never loses the last good save to a damaged file or a failed write.
#include "hub/save_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/fakes.h"

namespace varnholt {
namespace {

using testing::MemoryStorage;
using testing::RecordingDevice;

saveRecord sampleRecord(double money = 1234) {
  saveRecord record{money, freshLevels(), freshAchievements(), freshCounters(), freshShop()};
  record.levelInfoArray[6].hard = Medal::silver;
  record.achievementArray[0].status = AchievementStatus::awarded;
  record.achievementArray[1].status = AchievementStatus::open;
  record.achievementCatcher[static_cast<int>(Counter::lumber)].number = 600;
  record.shopArray[2] = {"battle gold", 5, 1.25};
  return record;
}

TEST(SaveRecord, WritesSixKeysInOrder) {
  const std::string bytes = encode(sampleRecord());
  const char* keys[] = {"\"exists\":1",           "\"money\"",
                        "\"levelInfoArray\"",     "\"achievementArray\"",
                        "\"achievementCatcher\"", "\"shopArray\""};
  std::size_t last = 0;
  for (const char* key : keys) {
    const std::size_t at = bytes.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_EQ(bytes.rfind("{\"exists\":1,", 0), 0u);
}

TEST(SaveRecord, EveryValueComesBackExactly) {
  saveRecord record = sampleRecord();
  // Sums of 0.2 and 0.15 steps keep their inexactness; so must the record.
  double fifths = 1;
  for (int i = 0; i < 5; ++i) fifths += 0.2;
  const double awkward[] = {
      fifths, 0.1 + 0.2, 1e-300, 9007199254740993.0, 1.05 * 1.1, std::nextafter(1.0, 2.0)};
  for (int i = 0; i < 6; ++i) record.shopArray[i].modifier = awkward[i];
  record.money = 123456789012345.0;
  record.achievementArray[111].name = "Unicode \xE2\x9C\x93 \"quoted\" \\ text";
  const auto back = decode(encode(record));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, record);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back->shopArray[i].modifier, awkward[i]) << i;
}

TEST(SaveRecord, RefusesRecordsOfTheWrongShape) {
  const std::string good = encode(sampleRecord());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not JSON", "varnholt"},
      {"a list", "[1,2,3]"},
      {"exists 0", replaced("\"exists\":1", "\"exists\":0")},
      {"money missing", replaced("\"money\":1234.0,", "")},
      {"money as text", replaced("\"money\":1234.0", "\"money\":\"1234\"")},
      {"money negative", replaced("\"money\":1234.0", "\"money\":-5")},
      {"money too large", replaced("\"money\":1234.0", "\"money\":1e999")},
      {"short level list", replaced(",{\"name\":\"level10\",\"normal\":\"none\",\"hard\":\"none\","
                                    "\"mayhem\":\"none\"}",
                                    "")},
      {"unknown medal", replaced("\"hard\":\"silver\"", "\"hard\":\"platinum\"")},
      {"unknown status", replaced("\"status\":\"awarded\"", "\"status\":\"done\"")},
      {"unknown counter",
       replaced("\"type\":\"lumber\",\"number\":600.0", "\"type\":\"wood\",\"number\":600.0")},
      {"shop level 6", replaced("\"level\":5.0", "\"level\":6")},
      {"shop level 2.5", replaced("\"level\":5.0", "\"level\":2.5")},
      {"shop level negative", replaced("\"level\":5.0", "\"level\":-1")},
      {"shop list as object", replaced("\"shopArray\":[", "\"shopArray\":{\"a\":[") + "}"},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(decode(bytes).has_value()) << what;
}

// Cuts through every part of the record, and at each of its last bytes.
TEST(SaveRecord, CutRecordsAreRefused) {
  const std::string good = encode(sampleRecord());
  for (std::size_t length = 0; length < good.size(); length += length + 64 < good.size() ? 61 : 1) {
    ASSERT_FALSE(decode(std::string_view(good).substr(0, length)).has_value()) << length;
  }
}

class SaveStoreTest : public ::testing::Test {
 protected:
  MemoryStorage storage;
  RecordingDevice device;

  // A new run of the game over the same storage.
  SaveStore reopen() {
    SaveStore store(storage, device);
    store.open();
    return store;
  }
};

TEST_F(SaveStoreTest, AbsentUntilWrittenThenKept) {
  SaveStore first = reopen();
  EXPECT_FALSE(first.exists());
  first.write(sampleRecord());
  EXPECT_TRUE(first.exists());
  const SaveStore second = reopen();
  ASSERT_TRUE(second.exists());
  EXPECT_EQ(second.record(), sampleRecord());
  EXPECT_TRUE(device.lines.empty());
}

TEST_F(SaveStoreTest, OpeningAgainKeepsTheRecordOfTheRun) {
  SaveStore store = reopen();
  store.write(sampleRecord(10));
  storage.records.clear();  // what happens on the device later is not re-read
  store.open();
  ASSERT_TRUE(store.exists());
  EXPECT_EQ(store.record().money, 10);
}

TEST_F(SaveStoreTest, ClearRemovesTheRecordAndItsCopy) {
  SaveStore store = reopen();
  store.write(sampleRecord());
  store.clear();
  EXPECT_FALSE(store.exists());
  EXPECT_TRUE(storage.records.empty());
  EXPECT_FALSE(reopen().exists());
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldRecordAndSaysSo) {
  SaveStore store = reopen();
  store.write(sampleRecord(1));
  storage.failWrites = true;
  store.write(sampleRecord(2));
  ASSERT_EQ(device.lines.size(), 1u);
  storage.failWrites = false;
  EXPECT_EQ(reopen().record().money, 1);
}

// Every write is whole or not at all (the backends make it so); a run may be
// killed between any two of them. The next run finds the old save or the new.
TEST_F(SaveStoreTest, AnInterruptedSaveLosesNothing) {
  for (int allowed = 0; allowed <= 2; ++allowed) {
    storage.records.clear();
    storage.writesBeforeFailure = -1;
    reopen().write(sampleRecord(1));
    storage.writesBeforeFailure = allowed;
    SaveStore store = reopen();
    store.write(sampleRecord(2));
    storage.writesBeforeFailure = -1;
    const SaveStore next = reopen();
    ASSERT_TRUE(next.exists()) << allowed;
    EXPECT_EQ(next.record().money, allowed == 0 ? 1 : 2) << allowed;
  }
}

TEST_F(SaveStoreTest, ADamagedRecordIsPutAsideAndTheCopyUsed) {
  SaveStore store = reopen();
  store.write(sampleRecord(7));
  const std::string good = storage.records["varnholt1"];
  storage.records["varnholt1"] = good.substr(0, good.size() / 2);

  const SaveStore next = reopen();
  ASSERT_TRUE(next.exists());
  EXPECT_EQ(next.record().money, 7);
  EXPECT_EQ(storage.records["varnholt1-damaged-1"], good.substr(0, good.size() / 2));
  EXPECT_EQ(device.lines.size(), 1u);
  // The copy went back in place, so the launch after that is clean.
  device.lines.clear();
  EXPECT_EQ(reopen().record().money, 7);
  EXPECT_TRUE(device.lines.empty());
}

TEST_F(SaveStoreTest, WithoutAGoodCopyTheGameStartsWithoutASave) {
  storage.records["varnholt1"] = "{\"exists\":1}";
  storage.records["varnholt1-previous"] = "garbage";
  storage.records["varnholt1-damaged-1"] = "an older damaged save";
  EXPECT_FALSE(reopen().exists());
  EXPECT_EQ(storage.records["varnholt1-damaged-1"], "an older damaged save");
  EXPECT_EQ(storage.records["varnholt1-damaged-2"], "{\"exists\":1}");
  EXPECT_EQ(storage.records["varnholt1-previous-damaged-1"], "garbage");
  EXPECT_EQ(storage.records.count("varnholt1"), 0u);
  EXPECT_EQ(device.lines.size(), 1u);
}

TEST_F(SaveStoreTest, ADamagedRecordThatCannotBePutAsideIsNeverWrittenOver) {
  storage.records["varnholt1"] = "damaged";
  storage.failRenames = true;
  SaveStore store = reopen();
  EXPECT_FALSE(store.exists());
  store.write(sampleRecord());
  store.clear();
  EXPECT_EQ(storage.records["varnholt1"], "damaged");
}

// Garbling any byte either leaves a record that passes its checks, which is
// then used as it reads, or is caught, and the good copy is used; the
// damaged bytes are always kept.
TEST_F(SaveStoreTest, GarbledBytesLoseNothing) {
  const std::string good = encode(sampleRecord(99));
  for (std::size_t at = 0; at < good.size(); at += 101) {
    storage.records.clear();
    device.lines.clear();
    storage.records["varnholt1-previous"] = good;
    std::string garbled = good;
    garbled[at] = static_cast<char>(garbled[at] ^ 0x5a);
    storage.records["varnholt1"] = garbled;
    const SaveStore store = reopen();
    ASSERT_TRUE(store.exists()) << at;
    const auto asRead = decode(garbled);
    if (asRead) {
      EXPECT_EQ(store.record(), *asRead) << at;
    } else {
      EXPECT_EQ(store.record(), sampleRecord(99)) << at;
      EXPECT_EQ(storage.records["varnholt1-damaged-1"], garbled) << at;
    }
  }
}

}  // namespace
}  // namespace varnholt
