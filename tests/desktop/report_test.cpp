// What the desktop says when the save fails: one line on the error stream,
// with the game's name before it once.
#include <gtest/gtest.h>

#include <string>

#include "hub/save_record.h"
#include "platform/desktop/sdl_device.h"
#include "support/fakes.h"

namespace varnholt {
namespace {

TEST(DesktopReport, ASaveThatCannotBeWrittenSaysSoInOneLine) {
  testing::MemoryStorage storage;
  desktop::SdlDevice device;
  SaveStore store(storage, device);
  store.open();
  storage.failWrites = true;
  ::testing::internal::CaptureStderr();
  store.write({0, freshLevels(), freshAchievements(), freshCounters(), freshShop()});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "varnholt: could not write the save; the last one is kept\n");
}

}  // namespace
}  // namespace varnholt
