// The save records on disk: whole replacement, refusal of unsafe keys, and a
// writer killed at any moment leaving the old record or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/desktop/file_storage.h"

namespace varnholt::desktop {
namespace {

namespace fs = std::filesystem;

// Checks the desktop save storage against a real file system. Each test gets its own temporary
// home, and the fixture derives the save folder from it and opens a storage object there. The
// tests act through that object, then compare what it reads back with a listing of the folder, so
// a stray file counts as a failure too. The failure tests fork a child that writes to the same
// folder while the parent keeps its own storage object and judges what is left on disk.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "varnholt-saves-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so the buffer must be writable and home_ can
    // be copied only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
    // The folder is derived from XDG_DATA_HOME, so the variable has to be set before this call;
    // otherwise the test would work outside its temporary home.
    const std::optional<std::string> found = saveFolder();
    ASSERT_TRUE(found.has_value());
    folder_ = *found;
    storage_ = std::make_unique<FileStorage>(folder_);
    ASSERT_TRUE(storage_->usable());
  }

  void TearDown() override {
    storage_.reset();
    ::chmod(folder_.c_str(), 0755);
    // A folder still at mode 0555 would not let its entries be deleted, so write permission is
    // given back before this.
    fs::remove_all(home_);
  }

  // The names of the files in the save folder.
  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Runs `attempt` in a child process and returns its exit status.
  static int inChild(const std::function<int()>& attempt) {
    const pid_t child = ::fork();
    // _exit ends the child here without running exit handlers or flushing buffers copied from the
    // parent, and keeps it from going on with the remaining tests.
    if (child == 0) ::_exit(attempt());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no exit status (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string home_;
  std::string folder_;
  std::unique_ptr<FileStorage> storage_;
};

TEST_F(StorageTest, RecordsLiveInTheGamesDataFolder) {
  EXPECT_EQ(folder_, home_ + "/varnholt/");
  ASSERT_TRUE(storage_->write("varnholt1", "{}"));
  EXPECT_TRUE(fs::is_regular_file(home_ + "/varnholt/varnholt1.json"));
}

TEST_F(StorageTest, WriteReadReplaceRemove) {
  EXPECT_EQ(storage_->read("varnholt1"), std::nullopt);
  // The length is given because construction from a plain literal would stop at the zero byte and
  // keep only "a".
  const std::string binary("a\0b\n\xff", 5);
  ASSERT_TRUE(storage_->write("varnholt1", binary));
  EXPECT_EQ(storage_->read("varnholt1"), binary);

  ASSERT_TRUE(storage_->write("varnholt1", "shorter"));
  EXPECT_EQ(storage_->read("varnholt1"), "shorter");
  ASSERT_TRUE(storage_->write("varnholt1", ""));
  EXPECT_EQ(storage_->read("varnholt1"), "");  // empty, not missing
  // Three writes to one key leave one file, so replacing a record leaves no temporary file beside
  // it.
  EXPECT_EQ(files(), std::set<std::string>{"varnholt1.json"});

  EXPECT_TRUE(storage_->remove("varnholt1"));
  EXPECT_EQ(storage_->read("varnholt1"), std::nullopt);
  EXPECT_TRUE(storage_->remove("varnholt1"));  // already gone
  EXPECT_TRUE(files().empty());
}

TEST_F(StorageTest, RenameNeverReplacesARecord) {
  ASSERT_TRUE(storage_->write("varnholt1", "current"));
  ASSERT_TRUE(storage_->write("varnholt1-previous", "older"));

  // A plain POSIX rename would silently overwrite the target; here an occupied target must give
  // false and leave both records as they were.
  EXPECT_FALSE(storage_->rename("varnholt1", "varnholt1-previous"));
  EXPECT_EQ(storage_->read("varnholt1"), "current");
  EXPECT_EQ(storage_->read("varnholt1-previous"), "older");

  EXPECT_TRUE(storage_->rename("varnholt1", "varnholt1-damaged-3"));
  EXPECT_EQ(storage_->read("varnholt1"), std::nullopt);
  EXPECT_EQ(storage_->read("varnholt1-damaged-3"), "current");
  EXPECT_FALSE(storage_->rename("varnholt1", "varnholt2"));  // nothing to rename
  EXPECT_EQ(files(),
            (std::set<std::string>{"varnholt1-previous.json", "varnholt1-damaged-3.json"}));
}

TEST_F(StorageTest, KeysThatCouldLeaveTheFolderAreRefused) {
  ASSERT_TRUE(storage_->write("good_Key-9", "kept"));
  // The entry with an explicit length of 3 keeps its embedded zero byte; without the length it
  // would become the acceptable key "a".
  const std::string bad[] = {"",    "..",         ".",   "../outside",
                             "a/b", "/etc",       "a.b", "a b",
                             "a\n", "k\xc3\xa4y", "a*",  std::string("a\0b", 3),
                             "x~",  "C:x",        "%2e", std::string(101, 'k')};
  for (const std::string& key : bad) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(FileStorage::validKey(key));
    EXPECT_FALSE(storage_->write(key, "x"));
    EXPECT_EQ(storage_->read(key), std::nullopt);
    EXPECT_FALSE(storage_->remove(key));
    // Both ends of a rename are checked: a good source with a bad target, then a bad source with a
    // good target.
    EXPECT_FALSE(storage_->rename("good_Key-9", key));
    EXPECT_FALSE(storage_->rename(key, "other"));
  }
  EXPECT_EQ(files(), std::set<std::string>{"good_Key-9.json"});
  EXPECT_EQ(storage_->read("good_Key-9"), "kept");
  // The home holds one entry, the save folder itself. A write to "../outside" that got through
  // would add a second.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 1);
}

// A write that fails, whether it cannot start or breaks off half-way, leaves
// the old record untouched and no temporary file.
TEST_F(StorageTest, FailedWriteLeavesTheOldRecord) {
  struct Failure {
    const char* name;
    std::function<void()> arrange;  // run in the child before it writes
  };
  const std::string folder = folder_;
  // Identity, signal handling and resource limits belong to the process, so changing them in the
  // child leaves the parent as it was. The folder's mode is on disk, so the parent resets it after
  // each case. The group is dropped before the user, since a process that has given up root may no
  // longer change its group.
  const Failure failures[] = {
      {"read-only folder",
       [folder] {
         ::chmod(folder.c_str(), 0555);
         // The owner of every file would still write there.
         if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
       }},
      {"file size limit",
       [] {
         ::signal(SIGXFSZ, SIG_IGN);
         // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
         // child. The 100000-byte replacement therefore breaks off at 4096 bytes, while the old
         // 1000-byte record was written by the parent without a limit.
         const rlimit limit{4096, 4096};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       }},
  };
  const std::string old(1000, 'o');
  const std::string replacement(100000, 'n');
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    ASSERT_TRUE(storage_->write("varnholt1", old));
    const int status = inChild([&] {
      failure.arrange();
      // The result is inverted: 0 means the write failed as wanted. A write that succeeds gives 1
      // and a child that could not drop root gives 3, and both fail the check below.
      return storage_->write("varnholt1", replacement) ? 1 : 0;
    });
    ::chmod(folder_.c_str(), 0755);
    EXPECT_EQ(status, 0) << "the write should have failed";
    EXPECT_EQ(storage_->read("varnholt1"), old);
    EXPECT_EQ(files(), std::set<std::string>{"varnholt1.json"});
  }
}

// The writer is killed at some moment among many replacements; the record is
// then one of the two versions, whole, and the next write goes through.
TEST_F(StorageTest, KilledWriterLeavesAWholeRecord) {
  // Records of 3 and 2 MiB take long enough to write that a kill can land in the middle. They
  // differ in length and in letter, so a cut or mixed record equals neither.
  const std::string first(3 << 20, 'a');
  const std::string second(2 << 20, 'b');
  ASSERT_TRUE(storage_->write("varnholt1", first));
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      // Even turns write the second version and odd turns the first, so each write changes the
      // content. The loop ends by itself only on an error.
      for (long i = 0;; ++i) {
        if (!storage_->write("varnholt1", i % 2 == 0 ? second : first)) ::_exit(1);
        if (i == 0 && ::write(ready[1], "w", 1) != 1) ::_exit(2);
      }
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // one write went through
    ::close(ready[0]);
    ::close(ready[1]);
    // The delay varies by round to hit different moments: round 0 waits 1000 microseconds, round 7
    // waits 17597, and round 8 wraps to 1000 + 18968 % 17000 = 2968.
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 2371 * round % 17000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

    const std::optional<std::string> record = storage_->read("varnholt1");
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(*record == first || *record == second)
        << "a record of " << record->size() << " bytes";
  }
  // Whatever a killed writer left behind must neither block this write nor remain in the folder
  // after it.
  ASSERT_TRUE(storage_->write("varnholt1", "after"));
  EXPECT_EQ(storage_->read("varnholt1"), "after");
  EXPECT_EQ(files(), std::set<std::string>{"varnholt1.json"});
}

}  // namespace
}  // namespace varnholt::desktop
