// The tutorial, as a player meets it after the main menu: the offer, the way
// past it, and the twenty pages turned by taps, each with one click.
#include "screens/tutorial.h"

#include <algorithm>
#include <set>

#include "hub/main_menu.h"
#include "hub/prompt_window.h"
#include "hub/save_record.h"
#include "library/numbers.h"
#include "library/shop.h"
#include "screens/shop.h"
#include "stage/stage.h"
#include "structures/upgrade_prices.h"
#include "support/front_end.h"
#include "support/real_canvases.h"

namespace varnholt {
namespace {

using stage::Clip;
using testing::FrontEnd;

class Tutorial : public FrontEnd {
 protected:
  // From the intro through the main menu's choice until the offer is open; the
  // sounds of the way there are dropped.
  void openOffer(bool continueSavedGame = false) {
    if (continueSavedGame) {
      fake.storage.records["varnholt1"] =
          encode(saveRecord{350, freshLevels(), freshAchievements(), freshCounters(), freshShop()});
    }
    chooseOnMainMenu(continueSavedGame);
    ASSERT_EQ(host().tutorialClassArray.size(), 1u);
    takeSounds();
  }

  tutorialClass& screen() { return *host().tutorialClassArray.at(0); }
  promptWindow& offer() { return *screen().promptArray.at(0); }
  tutorialMain_426& pages() { return *screen().pages; }

  void confirm() {
    tap(*offer().confirm_btn);
    ASSERT_NE(screen().pages, nullptr);
  }
  void turnPage() { tap(*pages().invisBg); }

  bool onPlayerScreen() {
    return host().tutorialClassArray.empty() &&
           host().currentFrame() == host().frameOf("playerscreen") &&
           host().playerScreenClassArray.size() == 1;
  }
  const std::vector<Sound> oneClick{Sound::buttonpress};
};

// A second game beside the test's own, for cases that need a fresh run each.
struct OtherRun : Tutorial {
  using FrontEnd::frames;
  using FrontEnd::game;
  using FrontEnd::host;
  using FrontEnd::takeSounds;
  using FrontEnd::tap;
  using FrontEnd::tapAt;
  using Tutorial::offer;
  using Tutorial::oneClick;
  using Tutorial::onPlayerScreen;
  using Tutorial::openOffer;
  using Tutorial::screen;
  void TestBody() override {}
};

TEST_F(Tutorial, TheOfferOpensOnceAfterEitherChoiceOfTheMainMenu) {
  for (bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "continue game" : "new game");
    OtherRun run;
    run.openOffer(continued);
    tutorialClass& screen = run.screen();
    EXPECT_EQ(screen.currentFrame(), library::kTutorialOfferFrame);
    EXPECT_FALSE(screen.isPlaying());
    EXPECT_EQ(screen.pages, nullptr);
    ASSERT_EQ(screen.promptArray.size(), 1u);
    promptWindow& offer = run.offer();
    EXPECT_EQ(offer.type, "tutorial");
    EXPECT_EQ(offer.currentFrame(), 4);
    EXPECT_EQ(offer.parent(), &screen);
    // The window lies on the host's origin although the screen stands at (-61, 0).
    EXPECT_EQ(offer.toRoot({0, 0}), run.host().toRoot({0, 0}));
    EXPECT_EQ(&screen.childAt(screen.numChildren() - 1), &offer) << "the offer is on top";
    // Nothing moves on by itself: the offer waits for an answer.
    run.frames(48);
    EXPECT_EQ(run.host().tutorialClassArray.size(), 1u);
    EXPECT_EQ(screen.promptArray.size(), 1u);
    EXPECT_EQ(offer.parent(), &screen);
    EXPECT_EQ(screen.currentFrame(), library::kTutorialOfferFrame);
    EXPECT_TRUE(run.takeSounds().empty());
  }
}

TEST_F(Tutorial, ConfirmingShowsThePageOneTextAtOnceWithOneClick) {
  openOffer();
  const std::shared_ptr<promptWindow> window = screen().promptArray.at(0);
  const Rect confirmArea = window->confirm_btn->bounds();
  confirm();
  EXPECT_EQ(takeSounds(), oneClick);
  EXPECT_TRUE(screen().promptArray.empty());
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_EQ(window->numChildren(), 0);
  EXPECT_EQ(screen().currentFrame(), library::kTutorialPagesFrame);
  EXPECT_FALSE(screen().isPlaying());
  EXPECT_EQ(pages().currentFrame(), 1);
  EXPECT_EQ(pages().tutText->text(), tutorialMain_426::pageText(1));
  EXPECT_EQ(pages().tutTextShadow->text(), pages().tutText->text());
  // No timer turns the page.
  frames(96);
  EXPECT_EQ(pages().currentFrame(), 1);
  EXPECT_TRUE(takeSounds().empty());
  // A second tap where the confirm button stood reaches only the page.
  tapAt({confirmArea.x + confirmArea.w / 2, confirmArea.y + confirmArea.h / 2});
  EXPECT_EQ(takeSounds(), oneClick);
  EXPECT_EQ(pages().currentFrame(), 2);
  EXPECT_EQ(host().tutorialClassArray.size(), 1u);
}

TEST_F(Tutorial, SkippingByCancelOrBesideTheWindowGoesStraightToThePlayerScreen) {
  for (bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "a tap beside the window" : "the cancel button");
    OtherRun run;
    run.openOffer();
    const std::shared_ptr<promptWindow> window = run.screen().promptArray.at(0);
    if (beside) {
      const Point corner{12, 468};
      ASSERT_EQ(run.game.stage().pressTarget(corner), window->invisBg);
      run.tapAt(corner);
    } else {
      run.tap(*window->cancel_btn);
    }
    EXPECT_EQ(run.takeSounds(), oneClick) << "the host's removal adds no click of its own";
    EXPECT_TRUE(run.onPlayerScreen());
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(window->numChildren(), 0);
  }
}

TEST_F(Tutorial, TwentyTapsTurnEveryPageAndTheLastLeadsToThePlayerScreen) {
  openOffer();
  confirm();
  takeSounds();
  for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_EQ(pages().currentFrame(), page);
    EXPECT_FALSE(pages().isPlaying());
    EXPECT_EQ(pages().tutText->text(), tutorialMain_426::pageText(page));
    EXPECT_EQ(pages().tutTextShadow->text(), pages().tutText->text());
    const std::size_t length = pages().tutText->text().size();
    EXPECT_GE(length, 48u);
    EXPECT_LE(length, 146u);
    // The upgrade window's picture holds the strength bar at its middle.
    if (page == library::kTutorialSliderPage) {
      ASSERT_NE(pages().picture, nullptr);
      frames(30);
      EXPECT_EQ(pages().picture->slider->currentFrame(), tutorialSlider_428::kEvenFrame);
      EXPECT_FALSE(pages().picture->slider->isPlaying());
    } else {
      EXPECT_EQ(pages().picture, nullptr);
    }
    turnPage();
    EXPECT_EQ(takeSounds(), oneClick);
    if (page < tutorialMain_426::kPages) {
      EXPECT_FALSE(onPlayerScreen());
    }
  }
  EXPECT_TRUE(onPlayerScreen());
}

TEST_F(Tutorial, NineteenTapsLeaveTheLastPageOnScreen) {
  openOffer();
  confirm();
  for (int tap = 0; tap < tutorialMain_426::kPages - 1; ++tap) turnPage();
  frames(48);
  EXPECT_EQ(pages().currentFrame(), tutorialMain_426::kPages);
  EXPECT_EQ(pages().tutText->text(), tutorialMain_426::pageText(tutorialMain_426::kPages));
  EXPECT_EQ(host().tutorialClassArray.size(), 1u);
}

// Closing the offer asks the sound switch; turning a page clicks regardless.
TEST_F(Tutorial, PageTurnsClickEvenWithTheSoundSwitchOff) {
  openOffer();
  hub().gameSound = 0;
  confirm();
  EXPECT_TRUE(takeSounds().empty());
  turnPage();
  EXPECT_EQ(takeSounds(), oneClick);
  for (int tap = 1; tap < tutorialMain_426::kPages; ++tap) turnPage();
  EXPECT_EQ(takeSounds().size(), static_cast<std::size_t>(tutorialMain_426::kPages - 1));
  EXPECT_TRUE(onPlayerScreen());
}

// Whichever way the player leaves, nothing of the tutorial stays alive.
TEST_F(Tutorial, ReadingOrSkippingLeavesTheSameGameBehind) {
  OtherRun skipped;
  skipped.openOffer();
  skipped.tap(*skipped.offer().cancel_btn);
  skipped.frames(24);

  openOffer();
  confirm();
  for (int tap = 0; tap < tutorialMain_426::kPages; ++tap) turnPage();
  frames(24);
  ASSERT_TRUE(onPlayerScreen());
  EXPECT_EQ(game.stage().liveClips(), skipped.game.stage().liveClips());
  EXPECT_EQ(game.stage().liveHooks(), skipped.game.stage().liveHooks());
}

// Every page's text fits its justified 424 x 114 pair as the desktop's real
// fonts set it, on a small window and on a phone held sideways, and the pair
// lies inside the page, clear of its border.
TEST_F(Tutorial, EveryPageTextFitsItsPairWithTheRealFonts) {
  openOffer();
  confirm();
  varnholt::testing::RealCanvases real;
  const Rect area = pages().tutText->area();
  EXPECT_EQ(area.w, 424);
  EXPECT_EQ(area.h, 114);
  EXPECT_EQ(pages().tutText->style().align, stage::Align::justify);
  EXPECT_EQ(pages().tutTextShadow->style().align, stage::Align::justify);
  for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    for (auto& canvas : real) {
      EXPECT_TRUE(pages().tutText->fits(*canvas)) << pages().tutText->text();
      EXPECT_TRUE(pages().tutTextShadow->fits(*canvas));
    }
    turnPage();
  }
}

// Each page's picture is drawn from the game's own sheets, those that show
// what the page tells; its numbers are the game's own.
class TutorialPictures : public Tutorial {
 protected:
  // What the page on screen draws inside its picture.
  std::vector<stage::DrawList::Command> pictured() {
    const stage::DrawList list = game.stage().drawList(stage::Viewport::fit(640, 480), &measure);
    std::vector<stage::DrawList::Command> inside;
    bool open = false;
    for (const stage::DrawList::Command& command : list.commands()) {
      using Kind = stage::DrawList::Command::Kind;
      if (command.kind == Kind::clip && command.rect == library::kTutorialPicture) open = true;
      if (command.kind == Kind::unclip) open = false;
      if (open && command.kind != Kind::clip) inside.push_back(command);
    }
    return inside;
  }
  void showPage(int page) {
    while (pages().currentFrame() < page) turnPage();
  }
  testing::MeasuringCanvas measure;
};

TEST_F(TutorialPictures, EachPageDrawsWhatItTellsFromTheGamesOwnSheets) {
  struct Case {
    int page;
    std::vector<Picture> shows;
  };
  const Case cases[] = {
      {1, {Picture::battleCastles, Picture::figureKnightBlue, Picture::figureKnightRed}},
      {3, {Picture::figureWorker, Picture::battleGround02}},
      {4, {Picture::battleUiHud}},
      {6, {Picture::battleUiPanel, Picture::battleUiIcons}},
      {8, {Picture::battleTowers, Picture::figureKnightBlue, Picture::figureArcherBlue}},
      {9, {Picture::battleBarBlue, Picture::battleGauge}},
      {10, {Picture::battleBuildBar}},
      {11, {Picture::figureKnightRed}},
      {12, {Picture::battlePile, Picture::figureWorker}},
      {13, {Picture::battleThrow, Picture::battleShots}},
      {14, {Picture::battleBarRed, Picture::figureKnightBlue}},
      {15, {Picture::playerHall}},
      {16, {Picture::mapLand, Picture::mapSite}},
      {17, {Picture::shopBackdrop, Picture::shopIcons}},
      {18, {Picture::achievementsRow}},
  };
  openOffer();
  confirm();
  for (const Case& test : cases) {
    SCOPED_TRACE("page " + std::to_string(test.page));
    showPage(test.page);
    std::set<Picture> drawn;
    for (const auto& command : pictured()) {
      if (command.kind == stage::DrawList::Command::Kind::image) drawn.insert(command.picture);
    }
    for (const Picture shown : test.shows) {
      EXPECT_EQ(drawn.count(shown), 1u) << assetName(shown);
    }
    EXPECT_EQ(drawn.count(Picture::tutorialDesk), 0u);
  }
}

TEST_F(TutorialPictures, ThePricesAndTheLumberAreTheGamesOwn) {
  openOffer();
  confirm();
  const auto texts = [this] {
    std::multiset<std::string> found;
    for (const auto& command : pictured()) {
      if (command.kind == stage::DrawList::Command::Kind::text) found.insert(command.text);
    }
    return found;
  };
  // The lumber counter shows what the castle's first gathering step costs.
  showPage(4);
  const std::string lumber =
      library::plainNumber(upgradeCost(library::UpgradeKind::gathering, 1, 1));
  EXPECT_GE(texts().count(lumber), 1u);
  // The towers' page, then the castle's: each item at its first step's price.
  using library::UpgradeKind;
  const auto priced = [&texts](std::initializer_list<UpgradeKind> kinds) {
    const std::multiset<std::string> shown = texts();
    for (const UpgradeKind kind : kinds) {
      EXPECT_GE(shown.count(library::plainNumber(upgradeCost(kind, 1, 1))), 1u)
          << library::upgradeKindName(kind);
    }
  };
  showPage(6);
  priced({UpgradeKind::knightSpeed, UpgradeKind::archerSpeed, UpgradeKind::knightDamage,
          UpgradeKind::archerDamage});
  showPage(7);
  priced({UpgradeKind::gathering, UpgradeKind::unitProduction, UpgradeKind::towerHealth,
          UpgradeKind::unitHealth});
  // The shop: seven rows, each at the price of its first level, twice (the
  // price and its shadow).
  showPage(17);
  EXPECT_EQ(texts().count(library::plainNumber(kShopPrices.front())),
            static_cast<std::size_t>(2 * library::kShopRows));
}

}  // namespace
}  // namespace varnholt
