// The level map, played through taps: medals open the sites one after another at
// each difficulty, a tap on an open site moves the marker there, the difficulty
// menu switches between the unlocked difficulties, and what the map chose is what
// the player screen's next battle plays.
#include "screens/map.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "library/menus.h"
#include "library/places.h"
#include "platform/desktop/sdl_canvas.h"
#include "screens/tutorial.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

using library::difficultymenu;
using library::mapSite;
using stage::Clip;

constexpr int kClosed = library::kSiteClosedFrame;
constexpr int kOpen = library::kSiteOpenFrame;

class LevelMap : public testing::FrontEnd {
 protected:
  // A new game, the tutorial declined: the player screen is shown.
  void SetUp() override {
    toPlayerScreen();
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }

  void openMap() {
    tap(*host().playerScreenClassArray.at(0)->map);
    ASSERT_EQ(host().mapClassArray.size(), 1u);
  }
  void leaveMap() {
    tap(*map().selectlevel);
    ASSERT_TRUE(host().mapClassArray.empty());
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
  mapClass& map() { return *host().mapClassArray.at(0); }
  mapSite& site(int level) { return *map().mapLevelIconArray.at(level).name; }

  void medal(int level, Medal normal, Medal hard = Medal::none, Medal mayhem = Medal::none) {
    levelRecord& row = hub().levelInfoArray.at(level);
    row.normal = normal;
    row.hard = hard;
    row.mayhem = mayhem;
  }
  // Level k + 1 is opened by a medal on level k: open the first `count` levels.
  void openLevels(int count, bool atHard = false) {
    for (int level = 0; level + 1 < count; ++level) {
      medal(level, Medal::bronze, atHard ? Medal::bronze : Medal::none);
    }
  }
  void unlock(Counter which) { hub().achievementCatcher.at(static_cast<int>(which)).number = 1; }

  std::shared_ptr<difficultymenu> openMenu() {
    tap(*map().difficultyButton);
    EXPECT_EQ(host().mapChildArray.size(), 1u);
    if (host().mapChildArray.empty()) return nullptr;
    return std::dynamic_pointer_cast<difficultymenu>(host().mapChildArray.front());
  }
  // A tap on the dimmed land beside the menu's board.
  void tapBesideTheBoard(difficultymenu& menu) {
    constexpr Point kBeside{590, 120};
    ASSERT_EQ(game.stage().pressTarget(kBeside), menu.invisBG);
    tapAt(kBeside);
  }

  static Point centreOf(const Clip& clip) {
    const Rect area = clip.bounds();
    return {area.x + area.w / 2, area.y + area.h / 2};
  }
  // Where a tap in the middle of a clip lands, whether or not the clip takes it.
  void tapWhereItStands(const Clip& clip) {
    const Rect area = clip.bounds();
    tapAt({area.x + area.w / 2, area.y + area.h / 2});
  }

  void expectMarkerOn(int level) {
    const mapSite& icon = site(level);
    EXPECT_EQ(map().marker->x, icon.x + library::kSiteWidth / 2) << "level " << level + 1;
    EXPECT_EQ(map().marker->y, icon.y + library::kSiteHeight / 2) << "level " << level + 1;
    EXPECT_EQ(map().children().back().get(), map().marker) << "the marker is on top";
    EXPECT_EQ(hub().currentLevel, level);
    EXPECT_EQ(map().placeName->text(), library::placeName(level));
    EXPECT_EQ(map().placeNameShadow->text(), map().placeName->text());
  }
  std::vector<int> openFrames() {
    std::vector<int> frames;
    for (int level = 0; level < kLevelCount; ++level) frames.push_back(site(level).currentFrame());
    return frames;
  }
  std::vector<int> onlyFirst(int open) {
    std::vector<int> frames(kLevelCount, kClosed);
    for (int level = 0; level < open; ++level) frames[static_cast<std::size_t>(level)] = kOpen;
    return frames;
  }
};

TEST_F(LevelMap, AFreshGameOpensOnlyTheFirstSite) {
  openMap();
  EXPECT_EQ(openFrames(), onlyFirst(1));
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(site(level).normal->currentFrame(), 1);
    EXPECT_EQ(site(level).hard->currentFrame(), 1);
    EXPECT_EQ(site(level).mayhem->currentFrame(), 1);
  }
  EXPECT_EQ(map().difficultyButton->currentFrame(), 1);
  expectMarkerOn(0);
  EXPECT_EQ(host().moneyText->text(), "0");

  // A closed site takes no tap: the marker stays.
  ASSERT_NE(game.stage().pressTarget(site(3).toRoot({33, 38})), &site(3));
  tapWhereItStands(site(3));
  expectMarkerOn(0);

  // Both higher difficulties are locked: they look it, and their buttons do nothing.
  const auto menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->images->hard->currentFrame(), library::kLockedFrame);
  EXPECT_EQ(menu->images->mayhem->currentFrame(), library::kLockedFrame);
  takeSounds();
  for (Clip* locked : {menu->buttons->hard, menu->buttons->mayhem}) {
    const Rect area = locked->bounds();
    EXPECT_NE(game.stage().pressTarget({area.x + area.w / 2, area.y + area.h / 2}), locked);
    tapWhereItStands(*locked);
  }
  EXPECT_TRUE(takeSounds().empty()) << "a locked difficulty gives no click";
  EXPECT_EQ(host().mapChildArray.size(), 1u) << "and leaves the menu open";
  EXPECT_EQ(hub().currentDifficulty, "normal");
}

// Each difficulty opens its own road: a medal opens the next site at the same
// difficulty only, and the last site's medals open nothing.
TEST_F(LevelMap, MedalsShowOnTheirSitesAndOpenTheNextAtTheirDifficulty) {
  medal(0, Medal::silver);                            // level 2 open at normal
  medal(2, Medal::none, Medal::bronze);               // level 4 open at hard only
  medal(4, Medal::gold, Medal::silver, Medal::gold);  // level 6 open everywhere
  medal(9, Medal::gold, Medal::gold, Medal::gold);    // opens nothing
  unlock(Counter::hardUnlocked);
  unlock(Counter::mayhemUnlocked);
  openMap();

  struct Shown {
    int level;
    int normal, hard, mayhem;
  };
  for (const Shown& s : {Shown{0, 3, 1, 1}, Shown{2, 1, 2, 1}, Shown{4, 4, 3, 4}, Shown{9, 4, 4, 4},
                         Shown{1, 1, 1, 1}}) {
    SCOPED_TRACE(s.level);
    EXPECT_EQ(site(s.level).normal->currentFrame(), s.normal);
    EXPECT_EQ(site(s.level).hard->currentFrame(), s.hard);
    EXPECT_EQ(site(s.level).mayhem->currentFrame(), s.mayhem);
  }

  const std::vector<int> atNormal{kOpen, kOpen,   kClosed, kClosed, kClosed,
                                  kOpen, kClosed, kClosed, kClosed, kClosed};
  const std::vector<int> atHard{kOpen, kClosed, kClosed, kOpen,   kClosed,
                                kOpen, kClosed, kClosed, kClosed, kClosed};
  const std::vector<int> atMayhem{kOpen, kClosed, kClosed, kClosed, kClosed,
                                  kOpen, kClosed, kClosed, kClosed, kClosed};
  EXPECT_EQ(openFrames(), atNormal);
  tap(*openMenu()->buttons->hard);
  EXPECT_EQ(openFrames(), atHard);
  tap(*openMenu()->buttons->mayhem);
  EXPECT_EQ(openFrames(), atMayhem);
  tap(*openMenu()->buttons->normal);
  EXPECT_EQ(openFrames(), atNormal);
}

TEST_F(LevelMap, ATapOnAnOpenSiteMovesTheMarkerAndTheNextBattleFollowsIt) {
  openLevels(4);
  openMap();
  takeSounds();
  tap(site(2));
  expectMarkerOn(2);
  EXPECT_TRUE(takeSounds().empty()) << "choosing a site is silent";
  tap(site(0));
  expectMarkerOn(0);
  tap(site(3));
  expectMarkerOn(3);

  leaveMap();
  EXPECT_EQ(hub().currentLevel, 3);
  EXPECT_TRUE(host().mapChildArray.empty());
  openMap();
  expectMarkerOn(3);
  leaveMap();

  // The player screen's next battle is the chosen level's.
  tap(*host().playerScreenClassArray.at(0)->testRestart);
  EXPECT_EQ(hub().currentFrame(), game_mc_1::levelFrame(3));
}

// A level won below the last one sets the next as current; the map finds it open
// at the difficulty played and puts the marker there.
TEST_F(LevelMap, TheMarkerStartsOnTheCurrentLevelWhenItIsOpen) {
  struct Case {
    const char* what;
    int current;
    int openCount;
    int expected;
  };
  for (const Case& c : {Case{"open", 5, 7, 5}, Case{"closed", 5, 5, 0}, Case{"the last", 9, 10, 9},
                        Case{"out of range", 12, 10, 0}}) {
    SCOPED_TRACE(c.what);
    hub().levelInfoArray = freshLevels();
    openLevels(c.openCount);
    hub().currentLevel = c.current;
    openMap();
    expectMarkerOn(c.expected);
    leaveMap();
  }
}

TEST_F(LevelMap, EachDifficultySetsItsFactorAndButtonOnceUnlocked) {
  unlock(Counter::hardUnlocked);
  unlock(Counter::mayhemUnlocked);
  openMap();
  struct Choice {
    Clip* library::difficultyButtons::*button;
    const char* word;
    double multiplier;
    int frame;
  };
  for (const Choice& c : {Choice{&library::difficultyButtons::hard, "hard", 2, 2},
                          Choice{&library::difficultyButtons::mayhem, "mayhem", 5, 3},
                          Choice{&library::difficultyButtons::mayhem, "mayhem", 5, 3},
                          Choice{&library::difficultyButtons::normal, "normal", 0.8, 1}}) {
    SCOPED_TRACE(c.word);
    const auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->images->hard->currentFrame(), library::kChoosableFrame);
    EXPECT_EQ(menu->images->mayhem->currentFrame(), library::kChoosableFrame);
    // The difficulty in force is marked, and the mark takes none of the taps.
    EXPECT_EQ(menu->inForce->currentFrame(), map().difficultyButton->currentFrame());
    EXPECT_EQ(game.stage().pressTarget(centreOf(*((*menu->buttons).*c.button))),
              (*menu->buttons).*c.button);
    tap(*((*menu->buttons).*c.button));
    EXPECT_EQ(hub().currentDifficulty, c.word);
    EXPECT_EQ(hub().difficultyMultiplier, c.multiplier);
    EXPECT_EQ(map().difficultyButton->currentFrame(), c.frame);
    EXPECT_TRUE(host().mapChildArray.empty());
    EXPECT_EQ(menu->numChildren(), 0) << "the closed menu is emptied";
    EXPECT_EQ(menu->parent(), nullptr);
  }
  // A choice other than the first outlives the map, and the next visit shows it.
  tap(*openMenu()->buttons->hard);
  leaveMap();
  openMap();
  EXPECT_EQ(map().difficultyButton->currentFrame(), 2);
  EXPECT_EQ(hub().currentDifficulty, "hard");
  EXPECT_EQ(hub().difficultyMultiplier, 2);
}

TEST_F(LevelMap, OnlyTheUnlockedHigherDifficultyCanBeChosen) {
  unlock(Counter::hardUnlocked);  // won level 5, not yet level 10
  openMap();
  auto menu = openMenu();
  EXPECT_EQ(menu->images->hard->currentFrame(), library::kChoosableFrame);
  EXPECT_EQ(menu->images->mayhem->currentFrame(), library::kLockedFrame);
  tapWhereItStands(*menu->buttons->mayhem);
  EXPECT_EQ(hub().currentDifficulty, "normal");
  tap(*menu->buttons->hard);
  EXPECT_EQ(hub().currentDifficulty, "hard");
}

// A level closed at the new difficulty gives way to level 1; an open one keeps
// the marker. Choosing the difficulty already set does the same.
TEST_F(LevelMap, ADifficultyWhereTheCurrentLevelIsClosedFallsBackToLevelOne) {
  unlock(Counter::hardUnlocked);
  for (bool openAtHard : {false, true}) {
    SCOPED_TRACE(openAtHard ? "open at hard" : "closed at hard");
    hub().currentDifficulty = "normal";
    hub().levelInfoArray = freshLevels();
    openLevels(6, openAtHard);
    hub().currentLevel = 5;
    openMap();
    expectMarkerOn(5);
    tap(*openMenu()->buttons->hard);
    expectMarkerOn(openAtHard ? 5 : 0);
    tap(*openMenu()->buttons->hard);
    expectMarkerOn(openAtHard ? 5 : 0);
    leaveMap();
  }
}

TEST_F(LevelMap, TheClicksFallWhereTheyShouldAndNotWithTheSoundOff) {
  openLevels(3);
  unlock(Counter::hardUnlocked);
  takeSounds();
  const std::vector<Sound> click{Sound::buttonpress};
  const std::vector<Sound> twoClicks{Sound::buttonpress, Sound::buttonpress};

  openMap();
  EXPECT_EQ(takeSounds(), twoClicks) << "the player screen's leaving, then the map's entry";
  tap(site(1));
  EXPECT_TRUE(takeSounds().empty());
  auto menu = openMenu();
  EXPECT_EQ(takeSounds(), click);
  tapBesideTheBoard(*menu);
  EXPECT_TRUE(takeSounds().empty()) << "closing beside the board is silent";
  tap(*openMenu()->buttons->hard);
  EXPECT_EQ(takeSounds(), twoClicks) << "the opening and the choice";
  leaveMap();
  EXPECT_EQ(takeSounds(), click) << "the host's click as the map goes";

  hub().gameSound = 0;
  openMap();
  tap(site(0));
  tap(*openMenu()->buttons->normal);
  tapBesideTheBoard(*openMenu());
  leaveMap();
  EXPECT_TRUE(takeSounds().empty());
}

// While the menu is open it covers the map: a tap beside its board closes it and
// changes nothing; a tap on the board between its buttons does nothing.
TEST_F(LevelMap, TheMenuCoversTheMapUntilItIsClosed) {
  openLevels(3);
  openMap();
  tap(site(2));
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  const std::array<const Clip*, 3> below{map().selectlevel, map().difficultyButton, &site(1)};
  for (const Clip* clip : below) {
    const Rect area = clip->bounds();
    EXPECT_NE(game.stage().pressTarget({area.x + area.w / 2, area.y + area.h / 2}), clip);
  }
  // On the board, above the first button: swallowed.
  const Rect normal = menu->buttons->normal->bounds();
  tapAt({normal.x + normal.w / 2, normal.y - 12});
  EXPECT_EQ(host().mapChildArray.size(), 1u);

  tapBesideTheBoard(*menu);
  EXPECT_TRUE(host().mapChildArray.empty());
  EXPECT_EQ(menu->parent(), nullptr);
  EXPECT_EQ(hub().currentDifficulty, "normal");
  expectMarkerOn(2);
  tap(site(1));
  expectMarkerOn(1);
}

// Leaving takes everything of the map away: what lives and what is hooked on the
// new player screen is what lived before the map was opened, menus and all.
TEST_F(LevelMap, LeavingLeavesNothingBehind) {
  openLevels(3);
  unlock(Counter::hardUnlocked);
  // A first visit, so that the award that the unlock pays has come and gone.
  openMap();
  leaveMap();
  frames(library::kAwardPopupFrames + 30);
  const int clips = game.stage().liveClips();
  const int hooks = game.stage().liveHooks();

  openMap();
  tap(site(2));
  tapBesideTheBoard(*openMenu());
  tap(*openMenu()->buttons->hard);
  std::weak_ptr<difficultymenu> lastMenu = openMenu();
  tapBesideTheBoard(*lastMenu.lock());
  leaveMap();
  frames(library::kAwardPopupFrames + 30);
  EXPECT_TRUE(lastMenu.expired());
  EXPECT_EQ(game.stage().liveClips(), clips);
  EXPECT_EQ(game.stage().liveHooks(), hooks);
}

// On a real canvas with the game's fonts: every place name fits its plate, the
// sites are tap targets of at least 54 x 54 that overlap neither each other nor
// the buttons, and nothing that takes a tap lies where the award pop-ups slide in.
class LevelMapLayout : public LevelMap {
 protected:
  void SetUp() override {
    LevelMap::SetUp();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    window_ = SDL_CreateWindow("map", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    canvas_ = std::make_unique<desktop::SdlCanvas>(renderer_, VARNHOLT_TEST_ASSETS);
  }
  void TearDown() override {
    canvas_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
  }
  void expectTextsFit(const Clip& clip) {
    if (!clip.visible) return;
    if (const auto* field = dynamic_cast<const stage::TextField*>(&clip)) {
      EXPECT_TRUE(field->fits(*canvas_)) << "'" << field->text() << "' does not fit";
    }
    for (const auto& child : clip.children()) expectTextsFit(*child);
  }
  static void expectTapTarget(const Rect& area) {
    constexpr Rect kPopUps{0, 0, 280, 200};
    EXPECT_GE(area.w, 54);
    EXPECT_GE(area.h, 54);
    EXPECT_FALSE(area.overlaps(kPopUps));
    EXPECT_TRUE((Rect{0, 0, 640, 480}.intersected(area) == area)) << "on the stage";
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<desktop::SdlCanvas> canvas_;
};

TEST_F(LevelMapLayout, EverySiteAndButtonReadsAndTakesItsTaps) {
  openLevels(kLevelCount);
  unlock(Counter::hardUnlocked);
  openMap();
  std::vector<const Clip*> controls{map().selectlevel, map().difficultyButton};
  for (int level = 0; level < kLevelCount; ++level) controls.push_back(&site(level));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(controls[i]->name);
    expectTapTarget(controls[i]->bounds());
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->bounds().overlaps(controls[j]->bounds())) << controls[j]->name;
    }
  }
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE(level);
    tap(site(level));
    expectTextsFit(map());
  }
  const auto menu = openMenu();
  ASSERT_TRUE(menu);
  expectTextsFit(*menu);
  for (const Clip* button : {menu->buttons->normal, menu->buttons->hard, menu->buttons->mayhem}) {
    expectTapTarget(button->bounds());
  }
}

}  // namespace
}  // namespace varnholt
