// The tutorial offer's question reads as two even lines inside its writing
// area, on every canvas the game draws on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "drawn.h"
#include "hub/prompt_window.h"
#include "real_canvases.h"
#include "stage/text_field.h"

namespace varnholt {
namespace {

using stage::TextField;

void textsUnder(const stage::Clip& clip, std::vector<const TextField*>& out) {
  if (const auto* field = dynamic_cast<const TextField*>(&clip)) out.push_back(field);
  for (const stage::ClipPtr& child : clip.children()) textsUnder(*child, out);
}

class TutorialOffer : public testing::BattleHub {};

TEST_F(TutorialOffer, TheQuestionStandsInTwoEvenLinesThatFit) {
  Game game(fake.platform());
  game.resize(640, 480);
  game.start();
  for (int i = 0; i < 139 + 14; ++i) game.frame();
  auto& menu = *game.root().game_mc->menuClip->mainMenuClassArray.at(0);
  const Rect button = menu.introClip->newgame->bounds();
  game.pointerDown({button.x + button.w / 2, button.y + button.h / 2});
  game.pointerUp({button.x + button.w / 2, button.y + button.h / 2});
  for (int i = 0; i < 18; ++i) game.frame();
  auto& tutorial = *game.root().game_mc->menuClip->tutorialClassArray.at(0);
  ASSERT_EQ(tutorial.promptArray.size(), 1u);
  std::vector<const TextField*> texts;
  textsUnder(*tutorial.promptArray.front(), texts);
  ASSERT_FALSE(texts.empty());
  testing::RealCanvases canvases;
  for (const TextField* field : texts) {
    for (const auto& canvas : canvases) {
      EXPECT_TRUE(field->fits(*canvas)) << '"' << field->text() << "\" does not fit";
      const std::vector<std::string> lines = field->lines(*canvas);
      ASSERT_EQ(lines.size(), 2u) << '"' << field->text() << '"';
      std::vector<double> widths;
      for (const std::string& line : lines)
        widths.push_back(canvas->measureText(field->style().font, field->style().size, line).width);
      const auto [shortest, longest] = std::minmax_element(widths.begin(), widths.end());
      EXPECT_GE(*shortest, 0.75 * *longest) << "uneven lines: " << lines[0] << " / " << lines[1];
    }
  }
}

}  // namespace
}  // namespace varnholt
