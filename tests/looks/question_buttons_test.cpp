// The battle questions' tick and cross are easy to hit with a thumb: each
// board's box is 60 or more across on the stage and holds its picture, the
// two stand apart, and neither lies over the price.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "hub/prompt_window.h"
#include "stage/text_field.h"

namespace varnholt {
namespace {

using stage::Clip;
using testing::describe;

// A clip's box as it stands on the stage.
Rect boxOnStage(const Clip& clip) {
  const Rect box = clip.box.value_or(Rect{});
  const Point a = clip.toRoot({box.x, box.y});
  const Point b = clip.toRoot({box.right(), box.bottom()});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

class BattleQuestions : public testing::BattleHub {};

TEST_F(BattleQuestions, TheTickAndTheCrossAreLargeAndApart) {
  enterLevel(0);
  startBattle();
  frames(1);
  for (const std::string type : {"goLumber1", "goTrebuchet1"}) {
    SCOPED_TRACE(type);
    std::shared_ptr<promptWindow> window;
    run([&] { window = openBattlePrompt(hub(), type); });
    frames(1);
    ASSERT_TRUE(window);
    const Rect confirm = boxOnStage(*window->confirm_btn);
    const Rect cancel = boxOnStage(*window->cancel_btn);
    for (const Clip* button : {window->confirm_btn, window->cancel_btn}) {
      const Rect box = boxOnStage(*button);
      EXPECT_GE(box.w, 60) << describe(box);
      EXPECT_GE(box.h, 60) << describe(box);
      const Rect drawn = testing::drawnArea(*button);
      EXPECT_EQ(box.united(drawn), box) << "the board at " << describe(drawn) << " spills out";
    }
    EXPECT_FALSE(confirm.overlaps(cancel)) << describe(confirm) << " and " << describe(cancel);
    if (type == "goTrebuchet1") {
      const Rect price = window->lumberText->bounds();
      EXPECT_FALSE(price.overlaps(confirm) || price.overlaps(cancel)) << describe(price);
    }
    run([&] { window->cancelThis(); });
  }
}

}  // namespace
}  // namespace varnholt
