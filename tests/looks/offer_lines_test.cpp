// The tutorial offer's question reads as two even lines inside its writing
// area, on every canvas the game draws on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hub/prompt_window.h"
#include "stage/text_field.h"
#include "support/front_end.h"
#include "support/real_canvases.h"

namespace varnholt {
namespace {

using stage::TextField;

class TutorialOffer : public testing::FrontEnd {};

TEST_F(TutorialOffer, TheQuestionStandsInTwoEvenLinesThatFit) {
  chooseOnMainMenu();
  auto& tutorial = *host().tutorialClassArray.at(0);
  ASSERT_EQ(tutorial.promptArray.size(), 1u);
  // The question and its shadow stand on the window itself; the buttons'
  // captions lie within the buttons.
  std::vector<const TextField*> texts;
  for (const stage::ClipPtr& child : tutorial.promptArray.front()->children()) {
    if (const auto* field = dynamic_cast<const TextField*>(child.get())) texts.push_back(field);
  }
  ASSERT_EQ(texts.size(), 2u);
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
