// The looks of the front end, dressed on a real stage and measured with the
// real fonts: frame counts and labels, every named member bound, every button
// at least 54 x 54 with its box over its whole picture, and every text fitting
// its area with the longest text it will hold, on a desktop window and on a
// phone held sideways.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "library/menus.h"
#include "library/ui.h"
#include "platform/desktop/sdl_canvas.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "support/real_canvases.h"

namespace varnholt::library {
namespace {

using stage::Clip;
using stage::TextField;
using testing::artArea;

constexpr Rect kStage{0, 0, 640, 480};
constexpr Rect kBackdrop{-214, 0, 1068, 480};

class Looks : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stage_.make<Clip>();
    stage_.setRoot(root_);
  }

  // A button on its current frame: big enough, its box over its pictures and
  // its captions fitting.
  void expectButton(const Clip& button, const std::string& what) {
    SCOPED_TRACE(what + " on frame " + std::to_string(button.currentFrame()));
    ASSERT_TRUE(button.box.has_value());
    const Rect box = *button.box;
    EXPECT_GE(box.w, 54);
    EXPECT_GE(box.h, 54);
    EXPECT_TRUE(button.pressLook);
    const Rect art = artArea(button);
    EXPECT_FALSE(art.empty());
    EXPECT_EQ(box.united(art), box) << "the picture spills out of the box";
    for (const stage::ClipPtr& child : button.children()) {
      if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
        EXPECT_FALSE(field->takesPresses);
        EXPECT_GE(field->style().size, 16);
        EXPECT_EQ(box.united(field->area()), box) << "the caption leaves the board";
        expectFits(*field, field->text());
      }
    }
  }

  // Every button of a dressed tree, on every frame of every multi-frame button.
  void expectButtonsIn(Clip& clip) {
    if (clip.pressLook && clip.box) {
      for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        expectButton(clip, clip.name.empty() ? "a button" : clip.name);
      }
      clip.gotoAndStop(1);
    }
    for (const stage::ClipPtr& child : clip.children()) expectButtonsIn(*child);
  }

  void expectFits(TextField& field, const std::string& text) {
    const std::string before = field.text();
    field.setText(text);
    for (const auto& canvas : canvases_) {
      EXPECT_TRUE(field.fits(*canvas))
          << '"' << text << "\" does not fit on a " << canvas->pixelWidth() << " x "
          << canvas->pixelHeight() << " screen";
    }
    field.setText(before);
  }
  void expectFits(const TextField& field, const std::string& text) {
    expectFits(const_cast<TextField&>(field), text);
  }

  static void expectInside(const Rect& inner, const Rect& outer, const std::string& what) {
    EXPECT_EQ(outer.united(inner), outer)
        << what << " at " << inner.x << "," << inner.y << " " << inner.w << " x " << inner.h;
  }

  stage::Stage stage_;
  stage::ClipPtr root_;
  testing::RealCanvases canvases_;
};

TEST_F(Looks, ButtonsOfEveryKindHoldTheirCaptions) {
  struct Case {
    ButtonKind kind;
    std::string caption;
    ButtonIcon icon;
  };
  const Case cases[] = {
      {ButtonKind::large, "Next Battle", ButtonIcon::play},
      {ButtonKind::large, "New Game", ButtonIcon::none},
      {ButtonKind::medium, "Achievements", ButtonIcon::trophy},
      {ButtonKind::medium, "Yes", ButtonIcon::confirm},
      {ButtonKind::small, "", ButtonIcon::back},
      {ButtonKind::link, "Our Website", ButtonIcon::web},
      // Too long for any button: set at the smallest size, never below.
      {ButtonKind::medium, "A caption far too long for any button of the game", ButtonIcon::map},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const ButtonLook look{c.kind, c.caption, c.icon};
    auto button = makeButtonWithGreyFrame(stage_, look, {320, 240});
    root_->addChild(button);
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_FALSE(button->isPlaying());
    const Rect area = buttonArea(look, {320, 240});
    EXPECT_EQ(button->bounds(), area);
    std::vector<const TextField*> captions;
    for (const stage::ClipPtr& child : button->children()) {
      if (auto* field = dynamic_cast<const TextField*>(child.get())) captions.push_back(field);
    }
    if (c.kind == ButtonKind::small) {
      EXPECT_TRUE(captions.empty());
      expectButtonsIn(*button);
    } else if (c.caption.size() > 20) {
      ASSERT_FALSE(captions.empty());
      EXPECT_EQ(captions.back()->style().size, 16);
    } else {
      ASSERT_FALSE(captions.empty());
      expectButtonsIn(*button);
    }
    root_->removeChild(*button);
  }
}

TEST_F(Looks, ScreenHostShowsGoldAndCountOnEveryScreen) {
  auto host = stage_.make<Clip>();
  ScreenHostParts parts;
  dressScreenHost(*host, parts);
  root_->addChild(host);
  ASSERT_EQ(host->totalFrames(), 6);
  const std::pair<const char*, int> labels[] = {
      {"tutorial", 2}, {"playerscreen", 3}, {"map", 4}, {"shop", 5}, {"achievements", 6}};
  for (const auto& [label, frame] : labels) EXPECT_EQ(host->frameOf(label), frame) << label;
  for (int frame = 1; frame <= 6; ++frame) {
    host->gotoAndStop(frame);
    SCOPED_TRACE("frame " + std::to_string(frame));
    for (TextField* field : {parts.moneyText, parts.moneyShadow, parts.achievementCountText,
                             parts.achievementCountShadowText}) {
      ASSERT_NE(field, nullptr);
      EXPECT_FALSE(field->takesPresses);
      EXPECT_GE(field->style().size, 16);
      expectInside(field->bounds(), kStage, "a counter");
    }
    expectFits(*parts.moneyText, "9999999");
    expectFits(*parts.achievementCountText, "112/112");
  }
  // The plaques and icons belong to the shadow copies and show only while
  // their counter has a number: a hidden or unwritten count leaves no empty box.
  const auto plaques = [this] {
    int count = 0;
    const stage::DrawList drawn = stage_.drawList(stage::Viewport::fit(640, 480), nullptr);
    for (const auto& command : drawn.commands()) {
      count += command.kind == stage::DrawList::Command::Kind::image &&
               command.picture == Picture::uiPlaque;
    }
    return count;
  };
  host->gotoAndStop(3);
  EXPECT_EQ(plaques(), 0);
  parts.moneyShadow->setText("120");
  EXPECT_EQ(plaques(), 1);
  parts.achievementCountShadowText->setText("7/112");
  EXPECT_EQ(plaques(), 2);
  parts.achievementCountShadowText->visible = false;
  EXPECT_EQ(plaques(), 1);
}

TEST_F(Looks, MainMenuButtonsComeInRestAndLeave) {
  auto menu = stage_.make<Clip>();
  dressMainMenu(*menu);
  menu->x = 185;
  menu->y = 94;
  root_->addChild(menu);
  auto introClip = stage_.make<Clip>();
  dressMainMenuIntroClip(*introClip);
  menu->addChild(introClip);
  // The scene covers the whole backdrop from the menu's place.
  expectInside(
      kBackdrop,
      Rect{artArea(*menu).x + 185, artArea(*menu).y + 94, artArea(*menu).w, artArea(*menu).h},
      "the backdrop");

  Clip* newGameFace = nullptr;
  Clip* continueFace = nullptr;
  auto newGame = stage_.make<Clip>();
  dressNewGameButton(*newGame, newGameFace);
  auto tween = stage_.make<Clip>();
  dressContinueTween(*tween, continueFace);
  EXPECT_EQ(tween->totalFrames(), kContinueTweenFrames);
  // The game's stops.
  tween->script(kContinueTweenArmed, [&tween] { tween->stop(); });
  tween->script(kContinueTweenFrames, [&tween] { tween->stop(); });
  introClip->addChild(newGame);
  introClip->addChild(tween);

  for (int i = 0; i < kContinueTweenFrames; ++i) stage_.tick();
  EXPECT_EQ(newGame->currentFrame(), kNewGameExitFrame - 1);
  EXPECT_FALSE(newGame->isPlaying());
  for (Clip* face : {newGameFace, continueFace}) {
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->totalFrames(), 2);
    EXPECT_EQ(face->currentFrame(), 1);
    EXPECT_FALSE(face->isPlaying());
    expectInside(face->bounds(), kStage, "a resting main menu button");
    expectButtonsIn(*face);
  }
  EXPECT_FALSE(newGameFace->overlaps(*continueFace));

  // Leaving: both go off the stage, and the new-game button stops on its last frame.
  newGameFace->gotoAndStop(2);
  newGame->gotoAndPlay(kNewGameExitFrame);
  tween->gotoAndPlay(kContinueTweenArmed + 1);
  for (int i = 0; i < kContinueTweenFrames; ++i) stage_.tick();
  EXPECT_EQ(newGame->currentFrame(), newGame->totalFrames());
  EXPECT_FALSE(newGame->isPlaying());
  for (Clip* face : {newGameFace, continueFace}) {
    EXPECT_FALSE(face->bounds().overlaps(kStage)) << "a button stays in sight after leaving";
  }
}

TEST_F(Looks, PlayerScreenButtonsStandClearOfEachOtherAndOfThePopUps) {
  auto screen = stage_.make<Clip>();
  PlayerScreenParts parts;
  dressPlayerScreen(*screen, parts);
  root_->addChild(screen);
  EXPECT_EQ(screen->totalFrames(), 1);
  expectInside(kBackdrop, artArea(*screen), "the backdrop");
  const std::vector<Clip*> buttons{parts.testRestart,  parts.map,        parts.shop,
                                   parts.achievements, parts.mobileLink, parts.sponsor_btn};
  constexpr Rect kAwardRows{0, 0, 290, 204};  // four rows, each ribbon 5 below its top
  constexpr Rect kCounters{480, 0, 160, 100};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ASSERT_NE(buttons[i], nullptr) << "button " << i;
    const Rect area = buttons[i]->bounds();
    expectInside(area, kStage, "button " + std::to_string(i));
    EXPECT_FALSE(area.overlaps(kAwardRows)) << "button " << i << " under the award pop-ups";
    EXPECT_FALSE(area.overlaps(kCounters)) << "button " << i << " under the counters";
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(buttons[i]->overlaps(*buttons[j]));
  }
  expectButtonsIn(*screen);
  // Beside the main action every caption of the story's buttons, the longest
  // included, stands at one size, none shrunk to fit its board; the two links
  // out of the game share a smaller one that still reads.
  const auto captionSizes = [](std::initializer_list<Clip*> group) {
    std::vector<double> sizes;
    for (Clip* button : group) {
      for (const stage::ClipPtr& child : button->children()) {
        if (auto* field = dynamic_cast<const TextField*>(child.get()))
          sizes.push_back(field->style().size);
      }
    }
    return sizes;
  };
  const std::vector<double> story = captionSizes({parts.map, parts.shop, parts.achievements});
  const std::vector<double> links = captionSizes({parts.mobileLink, parts.sponsor_btn});
  ASSERT_FALSE(story.empty());
  ASSERT_FALSE(links.empty());
  for (double size : story) EXPECT_EQ(size, story.front()) << "a caption shrunk beside the others";
  for (double size : links) EXPECT_EQ(size, links.front()) << "a link shrunk beside the other";
  EXPECT_GE(story.front(), 20);
  EXPECT_LT(links.front(), story.front()) << "the links speak as loud as the story";
  EXPECT_GE(links.front(), 16);
}

TEST_F(Looks, PromptWindowAsksOneQuestionPerFrame) {
  auto window = stage_.make<Clip>();
  PromptWindowParts parts;
  dressPromptWindow(*window, parts);
  root_->addChild(window);
  ASSERT_EQ(window->totalFrames(), 5);
  std::vector<std::string> questions;
  // The battle's questions (1 to 3) stand in one place, small and high over
  // the field, until the game moves them; the front end's in another, where
  // the deletion warning (5) hangs lower than the tutorial offer (4), clear of
  // the main menu's title.
  std::optional<Rect> battleConfirm;
  std::optional<Rect> frontConfirm;
  for (int frame = 1; frame <= 5; ++frame) {
    window->gotoAndStop(frame);
    // Where the window's creators put it on the stage: the main menu's
    // deletion warning (frame 5) 25 units left and 16 up of the others.
    window->x = frame == 5 ? -25 : 0;
    window->y = frame == 5 ? -16 : 0;
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_NE(parts.confirm_btn, nullptr);
    ASSERT_NE(parts.cancel_btn, nullptr);
    ASSERT_NE(parts.invisBg, nullptr);
    EXPECT_EQ(parts.lumberText != nullptr, frame == 2 || frame == 3);
    if (parts.lumberText) expectFits(*parts.lumberText, "999");

    EXPECT_EQ(parts.confirm_btn->totalFrames(), 2);
    EXPECT_EQ(parts.confirm_btn->currentFrame(), 1);
    // The front end's "Yes" wears the tick, except where it deletes the saved
    // game: there it wears the red seal of warning.
    if (frame >= 4) {
      std::vector<int> icons;
      for (const stage::Art& art : parts.confirm_btn->artOf(1)) {
        if (art.picture == Picture::uiIcons) icons.push_back(art.cell);
      }
      const std::vector<int> tick{2};
      if (frame == 5) {
        EXPECT_NE(icons, tick) << "the deleting answer looks like the safe one";
      } else {
        EXPECT_EQ(icons, tick);
      }
    }
    EXPECT_FALSE(parts.confirm_btn->isPlaying());
    EXPECT_FALSE(parts.confirm_btn->overlaps(*parts.cancel_btn));
    expectButtonsIn(*window);
    // Every question stands in the same place on the stage, and the dim
    // covers the whole backdrop and takes every press.
    std::optional<Rect>& confirmOnStage = frame <= 3 ? battleConfirm : frontConfirm;
    if (!confirmOnStage) confirmOnStage = parts.confirm_btn->bounds();
    const double lower = frame == 5 ? 36 : 0;
    EXPECT_EQ(parts.confirm_btn->bounds(), (Rect{confirmOnStage->x, confirmOnStage->y + lower,
                                                 confirmOnStage->w, confirmOnStage->h}));
    EXPECT_TRUE(parts.invisBg->blocksPresses);
    expectInside(kBackdrop, parts.invisBg->bounds(), "the backdrop under the dim");
    EXPECT_EQ(stage_.pressTarget({30, 30}), parts.invisBg);

    // One question on this frame, whole, and not the one before.
    // A battle question lies on its sheet.
    EXPECT_EQ(parts.sheet != nullptr, frame <= 3);
    std::string question;
    for (const Clip* holder :
         {static_cast<const Clip*>(window.get()), static_cast<const Clip*>(parts.sheet)}) {
      if (!holder) continue;
      for (const stage::ClipPtr& child : holder->children()) {
        const auto* field = dynamic_cast<const TextField*>(child.get());
        if (!field || field == parts.lumberText || field->text().empty()) continue;
        expectFits(*field, field->text());
        expectInside(field->bounds(), kStage, "the question");
        question = field->text();
      }
    }
    EXPECT_FALSE(question.empty());
    for (const std::string& earlier : questions) EXPECT_NE(question, earlier);
    questions.push_back(question);
  }
}

TEST_F(Looks, AwardPopUpSlidesInRestsAndLeaves) {
  auto popup = stage_.make<Clip>();
  AwardPopupParts parts;
  dressAwardPopup(*popup, parts);
  root_->addChild(popup);
  ASSERT_EQ(popup->totalFrames(), kAwardPopupFrames);
  EXPECT_FALSE(popup->takesPresses);
  popup->stop();
  ASSERT_NE(parts.clip, nullptr);
  ASSERT_NE(parts.description, nullptr);
  ASSERT_NE(parts.shadowDescription, nullptr);
  for (const char* name :
       {"Max out every skill in a single battle", "(Mayhem) Finish a battle with 75 lumber"}) {
    expectFits(*parts.description, name);
    expectFits(*parts.shadowDescription, name);
  }
  const Rect size = parts.clip->bounds();
  EXPECT_LE(size.h, 48);
  EXPECT_LE(size.w, 300);

  // Not in sight on frame 1; in place at rest, on its row; gone by the end.
  auto seen = [&] { return parts.clip->alpha > 0 && parts.clip->bounds().overlaps(kStage); };
  EXPECT_FALSE(seen());
  popup->y = 150;
  popup->gotoAndStop(40);
  EXPECT_TRUE(seen());
  EXPECT_EQ(parts.clip->bounds().x, 0);
  // Each ribbon hangs 5 units below its row's top and ends before the next one.
  EXPECT_GE(parts.clip->bounds().y, 150 + 5);
  EXPECT_LE(parts.clip->bounds().bottom(), 150 + 50 + 5);
  popup->gotoAndStop(kAwardPopupFrames);
  EXPECT_FALSE(seen());
}

}  // namespace
}  // namespace varnholt::library
