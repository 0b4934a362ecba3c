// The looks of the battle's controls and screens, dressed on a real stage and
// measured with the real fonts and baked sheets: frames, every member bound,
// every tap target at least 54 x 54 over its whole picture, every text
// fitting the longest value it will hold on a desktop window and on a phone
// held sideways, and the controls along the bottom clear of one another.
#include "library/battle_ui.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "library/tutorial.h"
#include "platform/desktop/sdl_canvas.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "support/real_canvases.h"

namespace varnholt::library {
namespace {

using stage::Clip;
using stage::ClipPtr;
using stage::TextField;
using testing::artArea;
using testing::cellArea;

constexpr Rect kStage{0, 0, 640, 480};
constexpr Rect kBackdrop{-214, 0, 1068, 480};
// The low band along the bottom edge that the pause button and the lumber
// counter keep to, and the top right corner that the strength bar keeps to.
constexpr Rect kBottomBand{0, 410, 640, 70};
constexpr Rect kTopRight{400, 0, 240, 52};

constexpr UpgradeKind kCastlePage[] = {UpgradeKind::gathering, UpgradeKind::unitProduction,
                                       UpgradeKind::towerHealth, UpgradeKind::unitHealth};
constexpr UpgradeKind kTowerPage[] = {UpgradeKind::knightSpeed, UpgradeKind::archerSpeed,
                                      UpgradeKind::knightDamage, UpgradeKind::archerDamage};

std::vector<TextField*> fieldsIn(const Clip& clip) {
  std::vector<TextField*> found;
  for (const ClipPtr& child : clip.children()) {
    if (auto* field = dynamic_cast<TextField*>(child.get())) found.push_back(field);
    for (TextField* deeper : fieldsIn(*child)) found.push_back(deeper);
  }
  return found;
}

class BattleLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stage_.make<Clip>();
    stage_.setRoot(root_);
  }

  template <class Dress>
  ClipPtr dressed(Dress dress) {
    auto clip = stage_.make<Clip>();
    dress(*clip);
    root_->addChild(clip);
    return clip;
  }

  // What the clip shows on its frame, with its children's pictures, in root units.
  static Rect shownArea(const Clip& clip) {
    const Rect own = artArea(clip);
    Rect all{};
    if (!own.empty()) {
      const Point a = clip.toRoot({own.x, own.y});
      const Point b = clip.toRoot({own.right(), own.bottom()});
      all = {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    for (const ClipPtr& child : clip.children()) all = all.united(shownArea(*child));
    return all;
  }

  void expectFits(TextField& field, const std::string& text) {
    const std::string before = field.text();
    field.setText(text);
    EXPECT_GE(field.style().size, 16);
    for (const auto& canvas : canvases_) {
      EXPECT_TRUE(field.fits(*canvas))
          << '"' << text << "\" does not fit on a " << canvas->pixelWidth() << " x "
          << canvas->pixelHeight() << " screen";
    }
    field.setText(before);
  }

  // A tap target on every one of its frames: big enough, drawn pressed in,
  // its box over all of its pictures and words, its words fitting.
  void expectTapTarget(Clip& target, const std::string& what) {
    for (int frame = 1; frame <= target.totalFrames(); ++frame) {
      target.gotoAndStop(frame);
      SCOPED_TRACE(what + " on frame " + std::to_string(frame));
      ASSERT_TRUE(target.box.has_value());
      const Rect box = *target.box;
      EXPECT_GE(box.w, 54);
      EXPECT_GE(box.h, 54);
      EXPECT_TRUE(target.pressLook);
      const Rect art = artArea(target);
      EXPECT_FALSE(art.empty());
      EXPECT_EQ(box.united(art), box) << "the picture spills out of the box";
      for (TextField* field : fieldsIn(target)) {
        if (field->text().empty()) continue;
        EXPECT_FALSE(field->takesPresses);
        const Rect area = field->area();
        const Point at = target.toLocal(field->toRoot({area.x, area.y}));
        EXPECT_EQ(box.united({at.x, at.y, area.w, area.h}), box)
            << '"' << field->text() << "\" leaves the box";
        expectFits(*field, field->text());
      }
    }
  }

  // A screen over everything: it takes every press that its buttons do not.
  void expectBlocksTheScreen(Clip& screen) {
    EXPECT_TRUE(screen.blocksPresses);
    EXPECT_EQ(screen.bounds().united(kBackdrop), screen.bounds()) << "the backdrop shows past it";
    EXPECT_EQ(stage_.pressTarget({-200, 20}), &screen);
    EXPECT_EQ(stage_.pressTarget({630, 470}), &screen);
  }

  static void expectApart(const std::vector<Clip*>& clips, const std::string& what) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
      EXPECT_EQ(kStage.united(clips[i]->bounds()), kStage)
          << what << " " << i << " leaves the stage";
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(clips[i]->overlaps(*clips[j]))
            << what << " " << i << " and " << j << " overlap";
      }
    }
  }

  stage::Stage stage_;
  ClipPtr root_;
  testing::RealCanvases canvases_;
};

TEST_F(BattleLooks, PauseAndLumberKeepToTheBottomAndTheStrengthBarToTheTopRight) {
  auto pause = dressed([](Clip& c) { dressPauseButton(c); });
  EXPECT_EQ(pause->x, kPauseButtonPlace.x);
  EXPECT_EQ(pause->y, kPauseButtonPlace.y);
  expectTapTarget(*pause, "the pause button");

  LumberCounterParts counterParts;
  auto counter = dressed([&](Clip& c) { dressLumberCounter(c, counterParts); });
  counter->x = kLumberCounterPlace.x;
  counter->y = kLumberCounterPlace.y;
  EXPECT_FALSE(counter->takesPresses);
  ASSERT_NE(counterParts.lumberText, nullptr);
  ASSERT_NE(counterParts.shadowText, nullptr);
  for (const char* lumber : {"0", "999"}) {
    expectFits(*counterParts.lumberText, lumber);
    expectFits(*counterParts.shadowText, lumber);
  }

  UpgradeWindowParts windowParts;
  auto window = dressed([&](Clip& c) {
    dressUpgradeWindow(c, windowParts, [this](const char*) { return stage_.make<Clip>(); });
  });
  ASSERT_NE(windowParts.slider, nullptr);

  // Each is wholly inside its band, and none hides another.
  std::vector<Rect> areas{shownArea(*pause), shownArea(*counter), shownArea(*window)};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Rect band = i < 2 ? kBottomBand : kTopRight;
    EXPECT_EQ(band.united(areas[i]), band)
        << "control " << i << " at " << areas[i].x << "," << areas[i].y << " " << areas[i].w
        << " x " << areas[i].h;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(areas[i].overlaps(areas[j]));
  }
}

TEST_F(BattleLooks, UpgradeWindowOpensOnTwoPagesOfFourItems) {
  UpgradeWindowParts parts;
  std::vector<std::string> made;
  auto window = dressed([&](Clip& c) {
    dressUpgradeWindow(c, parts, [&](const char* kind) {
      made.push_back(kind);
      auto item = stage_.make<Clip>();
      UpgradeItemParts itemParts;
      for (UpgradeKind k : kCastlePage) {
        if (made.back() == upgradeKindName(k)) dressUpgradeItem(*item, itemParts, k);
      }
      for (UpgradeKind k : kTowerPage) {
        if (made.back() == upgradeKindName(k)) dressUpgradeItem(*item, itemParts, k);
      }
      return item;
    });
  });
  ASSERT_EQ(window->totalFrames(), 3);
  EXPECT_EQ(window->currentFrame(), 1);
  EXPECT_FALSE(window->isPlaying());

  // Closed: only the strength bar, even at its middle.
  ASSERT_NE(parts.slider, nullptr);
  Clip* const slider = parts.slider;
  EXPECT_EQ(slider->totalFrames(), kStrengthBarFrames);
  EXPECT_EQ(slider->currentFrame(), 50);
  EXPECT_EQ(parts.invisBg, nullptr);
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(stage_.pressTarget({320, 240}), nullptr) << "the closed window takes presses";

  const std::vector<std::pair<int, const UpgradeKind*>> pages{{2, kCastlePage}, {3, kTowerPage}};
  for (const auto& page : pages) {
    window->gotoAndStop(page.first);
    SCOPED_TRACE("frame " + std::to_string(page.first));
    EXPECT_EQ(parts.slider, slider) << "the strength bar was made anew";
    ASSERT_NE(parts.invisBg, nullptr);
    // The page dims the whole screen and takes every press but those on the
    // controls along its foot: the pause button stays within reach.
    Clip& dim = *parts.invisBg;
    EXPECT_TRUE(dim.blocksPresses);
    EXPECT_EQ(stage_.pressTarget({-200, 20}), &dim);
    EXPECT_EQ(stage_.pressTarget({630, 400}), &dim);
    EXPECT_EQ(stage_.pressTarget(kPauseButtonPlace), nullptr);
    EXPECT_FALSE(dim.artOf(dim.currentFrame()).empty());
    const bool castle = page.first == 2;
    const std::vector<Clip*> shown =
        castle ? std::vector<Clip*>{parts.gathering, parts.unitProduction, parts.towerHealth,
                                    parts.unitHealth}
               : std::vector<Clip*>{parts.knightSpeed, parts.archerSpeed, parts.knightDamage,
                                    parts.archerDamage};
    const std::vector<Clip*> hidden =
        castle ? std::vector<Clip*>{parts.knightSpeed, parts.archerSpeed, parts.knightDamage,
                                    parts.archerDamage}
               : std::vector<Clip*>{parts.gathering, parts.unitProduction, parts.towerHealth,
                                    parts.unitHealth};
    for (Clip* item : hidden) EXPECT_EQ(item, nullptr);
    for (int row = 0; row < 4; ++row) {
      ASSERT_NE(shown[row], nullptr) << "row " << row;
      EXPECT_EQ(made.at(made.size() - 4 + row), upgradeKindName(page.second[row]));
      shown[row]->hook(stage::Event::press, "buy", [] {});
      const Rect area = shown[row]->bounds();
      EXPECT_EQ(stage_.pressTarget({area.x + area.w / 2, area.y + area.h / 2}), shown[row]);
      EXPECT_FALSE(area.overlaps(slider->bounds())) << "row " << row << " under the strength bar";
    }
    expectApart(shown, "item");
    // The page's name stands on the board and fits.
    int names = 0;
    for (TextField* field : fieldsIn(*window)) {
      if (field->text() != (castle ? "Castle" : "Towers")) continue;
      ++names;
      expectFits(*field, field->text());
    }
    EXPECT_EQ(names, 2) << "the name and its shadow";
  }
}

TEST_F(BattleLooks, UpgradeItemsShowTheirLevelAsPipsAndTheirPriceUntilBoughtOut) {
  for (UpgradeKind kind :
       {UpgradeKind::gathering, UpgradeKind::unitProduction, UpgradeKind::towerHealth,
        UpgradeKind::unitHealth, UpgradeKind::knightSpeed, UpgradeKind::archerSpeed,
        UpgradeKind::knightDamage, UpgradeKind::archerDamage}) {
    SCOPED_TRACE(upgradeKindName(kind));
    UpgradeItemParts parts;
    auto item = dressed([&](Clip& c) { dressUpgradeItem(c, parts, kind); });
    ASSERT_EQ(item->totalFrames(), kUpgradeItemFrames);
    expectTapTarget(*item, upgradeKindName(kind));

    std::vector<stage::Art> icons;
    for (int frame = 1; frame <= kUpgradeItemFrames; ++frame) {
      item->gotoAndStop(frame);
      SCOPED_TRACE("frame " + std::to_string(frame));
      int lit = 0;
      int pips = 0;
      std::vector<int> cells;
      ASSERT_NE(parts.icon, nullptr);
      for (const stage::Art& art : parts.icon->artOf(1)) {
        if (art.picture == Picture::battleUiIcons) icons.push_back(art);
      }
      for (const stage::Art& art : item->artOf(frame)) cells.push_back(art.cell);
      // Pips: cells 4 (empty) and 5 (lit) of the panel sheet.
      for (const stage::Art& art : item->artOf(frame)) {
        if (art.picture != Picture::battleUiPanel) continue;
        if (art.cell == 4 || art.cell == 5) ++pips;
        if (art.cell == 5) ++lit;
      }
      EXPECT_EQ(pips, 5);
      EXPECT_EQ(lit, frame - 1);
      const bool boughtOut = frame == kUpgradeItemFrames;
      EXPECT_EQ(parts.lumberText == nullptr, boughtOut);
      EXPECT_EQ(parts.priceLog == nullptr, boughtOut);
      EXPECT_EQ(parts.shadowText == nullptr, boughtOut);
      if (parts.lumberText) {
        expectFits(*parts.lumberText, "999");
        expectFits(*parts.shadowText, "999");
      }
      int lines = 0;
      int maxed = 0;
      for (TextField* field : fieldsIn(*item)) {
        if (field->text() == upgradeItemLine(kind)) ++lines;
        if (field->text() == kUpgradeMaxed) ++maxed;
      }
      EXPECT_EQ(lines, 2) << "the line and its shadow";
      EXPECT_EQ(maxed, boughtOut ? 2 : 0);
    }
    // One icon of its own on every frame.
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(kUpgradeItemFrames));
    for (const stage::Art& icon : icons) EXPECT_EQ(icon.cell, static_cast<int>(kind));
    root_->removeChild(*item);
  }
}

TEST_F(BattleLooks, PausePopupOffersResumeRestartExitAndTheSoundSwitch) {
  PausePopupParts parts;
  auto popup = dressed([&](Clip& c) { dressPausePopup(c, parts); });
  EXPECT_EQ(popup->totalFrames(), 1);
  for (Clip* button :
       {parts.resumeGame, parts.restart, parts.exit, parts.soundOn, parts.soundOff}) {
    ASSERT_NE(button, nullptr);
  }
  expectBlocksTheScreen(*popup);
  expectApart({parts.resumeGame, parts.restart, parts.exit, parts.soundOn, parts.soundOff},
              "button");
  // Resume is the large one.
  EXPECT_GT(parts.resumeGame->box->w, parts.restart->box->w);
  for (Clip* button : {parts.resumeGame, parts.restart, parts.exit}) {
    expectTapTarget(*button, "a button");
  }
  // Each toggle marks the setting in force on frame 1 and offers it on
  // frame 2, and the two frames look different.
  for (Clip* toggle : {parts.soundOn, parts.soundOff}) {
    ASSERT_EQ(toggle->totalFrames(), 2);
    EXPECT_EQ(toggle->currentFrame(), 1);
    EXPECT_FALSE(toggle->isPlaying());
    expectTapTarget(*toggle, "a sound toggle");
    EXPECT_NE(toggle->artOf(1).size(), toggle->artOf(2).size());
    // The one on offer is as usable as any button: no wash over it, nothing faded.
    for (const stage::Art& art : toggle->artOf(2)) {
      EXPECT_NE(art.picture, Picture::battleUiPanel) << "a dusk over the toggle on offer";
      EXPECT_EQ(art.alpha, 1) << "a faded part on the toggle on offer";
    }
    toggle->gotoAndStop(1);
  }
}

TEST_F(BattleLooks, VictoryShowsTheMedalTheRewardAndTheTime) {
  VictoryScreenParts parts;
  auto screen = dressed([&](Clip& c) { dressVictoryScreen(c, parts); });
  for (Clip* button : {parts.restart, parts.exit, parts.medals}) ASSERT_NE(button, nullptr);
  for (TextField* field : {parts.reward, parts.rewardShadow, parts.timer, parts.timerShadow}) {
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->takesPresses);
  }
  expectBlocksTheScreen(*screen);
  expectApart({parts.restart, parts.exit}, "button");
  expectTapTarget(*parts.restart, "next battle");
  expectTapTarget(*parts.exit, "exit");
  EXPECT_GT(parts.restart->box->w, parts.exit->box->w) << "the next battle is the main action";

  // Bronze, silver and gold, each its own picture; it stops on bronze.
  ASSERT_EQ(parts.medals->totalFrames(), 3);
  EXPECT_EQ(parts.medals->currentFrame(), 1);
  EXPECT_FALSE(parts.medals->isPlaying());
  EXPECT_FALSE(parts.medals->takesPresses);
  ASSERT_EQ(parts.medals->artOf(1).size(), 1u);
  EXPECT_NE(parts.medals->artOf(1).front().cell, parts.medals->artOf(2).front().cell);
  EXPECT_NE(parts.medals->artOf(2).front().cell, parts.medals->artOf(3).front().cell);

  for (TextField* field : {parts.reward, parts.rewardShadow}) {
    for (const char* reward : {"+0", "+250", "+9999"}) expectFits(*field, reward);
  }
  for (TextField* field : {parts.timer, parts.timerShadow}) {
    for (const char* time : {"(7 Sec.)", "(9999 Sec.)"}) expectFits(*field, time);
  }
  // The texts stand clear of the buttons.
  for (TextField* field : {parts.reward, parts.timer}) {
    for (Clip* button : {parts.restart, parts.exit}) EXPECT_FALSE(field->overlaps(*button));
  }
}

// On the widest screen the celebration goes on past both sides of the stage:
// each strip between the stage and the backdrop's edge lies under a picture of
// its own, not only under the even dusk stretched across the whole screen.
TEST_F(BattleLooks, VictoryFillsTheWidestScreen) {
  VictoryScreenParts parts;
  auto screen = dressed([&](Clip& c) { dressVictoryScreen(c, parts); });
  const double margin = 10;
  const Rect strips[] = {{kBackdrop.x, margin, kStage.x - kBackdrop.x - margin, 480 - 2 * margin},
                         {kStage.right() + margin, margin,
                          kBackdrop.right() - kStage.right() - margin, 480 - 2 * margin}};
  for (const Rect& strip : strips) {
    bool covered = false;
    for (const stage::Art& art : screen->artOf(1)) {
      if (art.scale != 1) continue;  // the dusk and the dim, stretched
      const Rect area = cellArea(art);
      covered = covered || area.united(strip) == area;
    }
    EXPECT_TRUE(covered) << "nothing but the dusk beyond the stage from x " << strip.x;
  }
}

TEST_F(BattleLooks, DefeatOffersAnotherTryOrTheWayOut) {
  DefeatScreenParts parts;
  auto screen = dressed([&](Clip& c) { dressDefeatScreen(c, parts); });
  ASSERT_NE(parts.restart, nullptr);
  ASSERT_NE(parts.exit, nullptr);
  expectBlocksTheScreen(*screen);
  expectApart({parts.restart, parts.exit}, "button");
  expectTapTarget(*parts.restart, "try again");
  expectTapTarget(*parts.exit, "exit");
}

TEST_F(BattleLooks, WorkerNoticeComesStaysASecondAndAHalfAndGoes) {
  auto notice = dressed([](Clip& c) { dressWorkerDeathNotice(c); });
  ASSERT_EQ(notice->totalFrames(), kWorkerDeathFrames);
  EXPECT_FALSE(notice->takesPresses);
  EXPECT_EQ(stage_.pressTarget({320, 96}), nullptr);
  ASSERT_EQ(notice->numChildren(), 1);
  Clip& scroll = notice->childAt(0);

  const auto seen = [&] { return scroll.alpha > 0 && shownArea(scroll).overlaps(kStage); };
  notice->gotoAndStop(20);
  const Rect rest = shownArea(scroll);
  EXPECT_EQ(kStage.united(rest), kStage) << "the notice leaves the stage";
  std::vector<int> resting;
  for (int frame = 1; frame <= kWorkerDeathFrames; ++frame) {
    notice->gotoAndStop(frame);
    if (frame == 1 || frame == kWorkerDeathFrames) {
      EXPECT_FALSE(seen()) << "frame " << frame;
    }
    if (scroll.alpha == 1 && shownArea(scroll) == rest) resting.push_back(frame);
  }
  // At 24 frames a second, a second and a half at rest.
  EXPECT_GE(resting.size(), 34u);
  EXPECT_LE(resting.size(), 40u);

  notice->gotoAndStop(20);
  const std::vector<TextField*> words = fieldsIn(scroll);
  ASSERT_EQ(words.size(), 2u);
  for (TextField* field : words) {
    EXPECT_EQ(field->text(), "Your worker has fallen!");
    expectFits(*field, field->text());
  }
}

}  // namespace
}  // namespace varnholt::library
