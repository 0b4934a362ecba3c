// The medals under each site of the map read on a phone: every socket and
// medal is at least 20 units across, measured from the baked sheet, and the
// three stand apart from one another inside the site's box.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drawn.h"
#include "library/map.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

using stage::Clip;
using testing::describe;
using testing::drawnArea;

TEST(MapMedals, EverySlotIsLargeEnoughAndApartInsideItsSite) {
  stage::Stage stage;
  auto root = stage.make<Clip>();
  stage.setRoot(root);
  auto site = stage.make<library::mapSite>(0);
  root->addChild(site);
  site->gotoAndStop(library::kSiteOpenFrame);
  const Rect box{0, 0, library::kSiteWidth, library::kSiteHeight};
  const std::array<Clip*, 3> slots{site->normal, site->hard, site->mayhem};
  for (int frame = 1; frame <= 4; ++frame) {
    std::array<Rect, 3> drawn{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
      ASSERT_NE(slots[i], nullptr);
      slots[i]->gotoAndStop(frame);
      drawn[i] = drawnArea(*slots[i]);
      const std::string what = "slot " + std::to_string(i) + " frame " + std::to_string(frame) +
                               " at " + describe(drawn[i]);
      EXPECT_GE(drawn[i].w, 20) << what;
      EXPECT_GE(drawn[i].h, 20) << what;
      EXPECT_EQ(box.united(drawn[i]), box) << what << " leaves the site";
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(drawn[i].overlaps(drawn[j])) << what;
    }
  }
}

}  // namespace
}  // namespace varnholt
