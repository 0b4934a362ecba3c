// The tutorial, as a player meets it after the main menu: the offer, the way
// past it, and the twenty pages turned by taps, each with one click.
#include "screens/tutorial.h"

#include <algorithm>
#include <cmath>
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

// No justified line of a page opens a river: the widest gap between two words
// stays within 1.6 normal spaces, on either canvas.
TEST_F(Tutorial, NoPageTextSpreadsItsWordsFarApart) {
  openOffer();
  confirm();
  varnholt::testing::RealCanvases real;
  const stage::TextStyle& style = pages().tutText->style();
  for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    for (auto& canvas : real) {
      // The words as the field sets them on this canvas, against a space at
      // the field's own size.
      const double scale = stage::Viewport::fit(canvas->pixelWidth(), canvas->pixelHeight()).scale;
      const auto width = [&](const std::string& text) {
        return canvas->measureText(style.font, style.size * scale, text).width / scale;
      };
      const double space = canvas->measureText(style.font, style.size, "a b").width -
                           canvas->measureText(style.font, style.size, "ab").width;
      const auto pieces = pages().tutText->pieces(*canvas);
      double widest = 0;
      for (std::size_t k = 1; k < pieces.size(); ++k) {
        if (pieces[k].at.y != pieces[k - 1].at.y) continue;
        const double gap = pieces[k].at.x - pieces[k - 1].at.x - width(pieces[k - 1].text);
        widest = std::max(widest, gap);
      }
      EXPECT_LE(widest, 1.6 * space) << pages().tutText->text() << " (space " << space << ")";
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
  // The shop: one row bought once shows its second level's price, every
  // other row its first level's, each twice (the price and its shadow), as
  // each row's line is.
  showPage(17);
  std::size_t rows = 0;
  for (const auto& command : pictured()) {
    rows += command.kind == stage::DrawList::Command::Kind::image &&
            command.picture == Picture::shopParts && command.cell == 0;
  }
  EXPECT_GE(rows, 3u);
  EXPECT_EQ(texts().count(library::plainNumber(kShopPrices[1])), 2u);
  EXPECT_EQ(texts().count(library::plainNumber(kShopPrices.front())), 2 * (rows - 1));
}

// A piece that the page puts in its picture (a figure, a castle, a bar, a
// control, a button, a row) shows whole or not at all: the picture's frame,
// or the edge of the part of it that a view fills, cuts none of them. The
// grounds and the screens' backdrops are meant to run on past the frame.
class TutorialFraming : public TutorialPictures {
 protected:
  struct Piece {
    Picture picture{};
    int cell = 0;
    Rect area;   // where the cell's ink lies on the page, within its screen
    Rect frame;  // the opening, or the part of it, that it is drawn in
  };
  // The dim that an open window lays over the battle is one of them too.
  static bool backdrop(Picture picture, int cell) {
    if (picture == Picture::promptWindow && cell == 1) return true;
    static const std::set<Picture> backdrops{
        Picture::battleGround01,   Picture::battleGround02,    Picture::battleGround03,
        Picture::battleGround04,   Picture::battleGround05,    Picture::battleGround06,
        Picture::battleGround07,   Picture::battleGround08,    Picture::battleGround09,
        Picture::battleGround10,   Picture::playerHall,        Picture::shopBackdrop,
        Picture::achievementsHall, Picture::achievementsBoard, Picture::mapLand,
        Picture::menuShade,        Picture::tutorialBook,      Picture::tutorialDesk};
    return backdrops.count(picture) > 0;
  }
  // The parts of the opening that the page's views fill, and for each the
  // height of the screen that its view looks into: what the screen's own top
  // or foot cuts is cut in the game too.
  struct Part {
    Rect frame;
    Rect screen;
  };
  std::vector<Part> parts() {
    constexpr double kScreenHeight = 480;
    std::vector<Part> found;
    for (int i = 0; i < pages().numChildren(); ++i) {
      const Clip& opening = pages().childAt(i);
      if (!opening.clipRect || *opening.clipRect != library::kTutorialPicture) continue;
      for (int j = 0; j < opening.numChildren(); ++j) {
        const Clip& part = opening.childAt(j);
        if (!part.clipRect || part.numChildren() == 0) continue;
        const Clip& view = part.childAt(0);
        found.push_back({part.clipRect->intersected(library::kTutorialPicture),
                         {-1e6, view.y, 2e6, kScreenHeight * view.scaleY}});
      }
    }
    return found;
  }
  std::vector<Piece> pieces() {
    const std::vector<Part> drawnIn = parts();
    const stage::DrawList list = game.stage().drawList(stage::Viewport::fit(640, 480), &measure);
    std::vector<Rect> limits;  // the clips open, outermost first
    std::vector<Piece> found;
    for (const stage::DrawList::Command& command : list.commands()) {
      using Kind = stage::DrawList::Command::Kind;
      if (command.kind == Kind::unclip) {
        limits.clear();
      } else if (command.kind == Kind::clip) {
        // A clip either opens within the last or, as the last one closes,
        // gives back the one before it.
        if (limits.size() >= 2 && command.rect == limits[limits.size() - 2]) {
          limits.pop_back();
        } else {
          limits.push_back(command.rect);
        }
      } else if (command.kind == Kind::image && !backdrop(command.picture, command.cell)) {
        Piece piece{command.picture, command.cell,
                    testing::cellArea(
                        stage::Art{command.picture, command.cell, command.at, 1, command.scale}),
                    library::kTutorialPicture};
        const auto part = std::find_if(limits.rbegin(), limits.rend(), [&drawnIn](const Rect& r) {
          return std::any_of(drawnIn.begin(), drawnIn.end(),
                             [&r](const Part& p) { return p.frame == r; });
        });
        if (part != limits.rend()) {
          for (const Part& p : drawnIn) {
            if (p.frame != *part) continue;
            piece.frame = p.frame;
            piece.area = piece.area.intersected(p.screen);
          }
        }
        found.push_back(piece);
      }
    }
    return found;
  }
  // Whether the piece shows in part only: it reaches into its frame by more
  // than a unit and out of it by more than a unit.
  static bool cut(const Piece& piece) {
    constexpr double kSlack = 1;
    const Rect& a = piece.area;
    const Rect& f = piece.frame;
    const Rect in = a.intersected(f);
    if (in.w <= kSlack || in.h <= kSlack) return false;
    return a.x < f.x - kSlack || a.y < f.y - kSlack || a.right() > f.right() + kSlack ||
           a.bottom() > f.bottom() + kSlack;
  }
};

TEST_F(TutorialFraming, NoPageCutsAPieceOfItsPictureAtTheFrame) {
  openOffer();
  confirm();
  for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    showPage(page);
    for (const Piece& piece : pieces()) {
      EXPECT_FALSE(cut(piece)) << assetName(piece.picture) << " cell " << piece.cell << " at ("
                               << piece.area.x << ", " << piece.area.y << ") " << piece.area.w
                               << " x " << piece.area.h << " in (" << piece.frame.x << ", "
                               << piece.frame.y << ") " << piece.frame.w << " x " << piece.frame.h;
    }
  }
}

// The pages on the battle's controls show each control they speak of whole
// inside the frame: the pause button and the lumber counter, the strength bar
// above the upgrade windows.
TEST_F(TutorialFraming, ThePagesOnTheControlsShowThemWhole) {
  struct Case {
    int page;
    std::vector<Picture> whole;
  };
  const Case cases[] = {
      {4, {Picture::uiButtons, Picture::battleUiHud}},
      {6, {Picture::tutorialStrengthBar}},
      {7, {Picture::tutorialStrengthBar}},
  };
  openOffer();
  confirm();
  for (const Case& test : cases) {
    SCOPED_TRACE("page " + std::to_string(test.page));
    showPage(test.page);
    const std::vector<Piece> shown = pieces();
    for (const Picture control : test.whole) {
      const bool inside = std::any_of(shown.begin(), shown.end(), [control](const Piece& p) {
        return p.picture == control && p.area.x >= p.frame.x && p.area.y >= p.frame.y &&
               p.area.right() <= p.frame.right() && p.area.bottom() <= p.frame.bottom();
      });
      EXPECT_TRUE(inside) << assetName(control);
    }
  }
}

// A page that shows a window or a screen between battles shows it at no less
// than 60% of its size, so that its words read on a phone.
TEST_F(TutorialFraming, ScreensShowAtALegibleScale) {
  openOffer();
  confirm();
  for (const int page : {6, 7, 15, 17, 18, 19}) {
    SCOPED_TRACE("page " + std::to_string(page));
    showPage(page);
    const std::vector<Part> shown = parts();
    ASSERT_FALSE(shown.empty());
    for (const Part& part : shown) EXPECT_GE(part.screen.h / 480, 0.6);
  }
}

// A figure is drawn at about the size the battle draws it (a unit of the
// stage to a unit), a little nearer at most: magnified further, its sheet's
// pixels go soft and the light rim round its outline shows as a seam.
TEST_F(TutorialFraming, NoFigureIsMagnifiedFarPastTheBattle) {
  constexpr double kNearest = 1.4;
  openOffer();
  confirm();
  for (int page = 1; page <= tutorialMain_426::kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    showPage(page);
    for (const auto& command : pictured()) {
      if (command.kind != stage::DrawList::Command::Kind::image) continue;
      const std::string name(assetName(command.picture));
      if (name.rfind("figure", 0) != 0) continue;
      EXPECT_LE(command.scale, kNearest + 1e-9) << name;
    }
  }
}

// A castle's health bar stands over the middle of the castle, as the battle
// sets it, at whatever zoom the page shows the castle.
TEST_F(TutorialFraming, ACastlesHealthBarIsCentredOverIt) {
  openOffer();
  confirm();
  for (const int page : {1, 2, 5, 8, 11, 14, 20}) {
    SCOPED_TRACE("page " + std::to_string(page));
    showPage(page);
    std::vector<stage::DrawList::Command> castles, bars;
    for (const auto& command : pictured()) {
      if (command.kind != stage::DrawList::Command::Kind::image) continue;
      if (command.picture == Picture::battleCastles) castles.push_back(command);
      if (command.picture == Picture::battleBarBlue || command.picture == Picture::battleBarRed) {
        bars.push_back(command);
      }
    }
    ASSERT_FALSE(castles.empty());
    for (const auto& castle : castles) {
      const Rect body =
          testing::cellArea({castle.picture, castle.cell, castle.at, 1, castle.scale});
      const double middle = body.x + body.w / 2;
      // The bar nearest above the castle at its zoom is its own.
      double nearest = 1e9;
      Rect own{};
      for (const auto& bar : bars) {
        if (std::abs(bar.scale - castle.scale) > 1e-9) continue;
        const Rect area = testing::cellArea({bar.picture, bar.cell, bar.at, 1, bar.scale});
        const double away = std::hypot(area.x + area.w / 2 - middle, area.bottom() - body.y);
        if (away < nearest) nearest = away, own = area;
      }
      ASSERT_LT(nearest, 1e9);
      EXPECT_NEAR(own.x + own.w / 2, middle, 0.05 * body.w);
      EXPECT_LT(own.y, body.y + 0.25 * body.h) << "the bar stands over the castle's top";
    }
  }
}

}  // namespace
}  // namespace varnholt
