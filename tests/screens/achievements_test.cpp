// The achievements screen, reached from the player screen by its button, and
// the award pop-ups that announce each achievement as it is paid.
#include "screens/achievements.h"

#include <string>
#include <vector>

#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "screens/achievements_list.h"
#include "screens/award_popup.h"
#include "screens/tutorial.h"
#include "stage/stage.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

using stage::Clip;

class Achievements : public testing::FrontEnd {
 protected:
  // A new game with the tutorial declined: the player screen is shown.
  void SetUp() override {
    toPlayerScreen();
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
    takeSounds();
  }

  double& counter(Counter c) { return hub().achievementCatcher[static_cast<int>(c)].number; }
  // The rows of one kind of counter in the table, goals rising.
  std::vector<achievementRecord*> rowsOf(Counter type) {
    std::vector<achievementRecord*> rows;
    for (achievementRecord& row : hub().achievementArray) {
      if (row.type == type) rows.push_back(&row);
    }
    return rows;
  }
  // Marks the first `won` goals of a kind as awarded and opens the next one,
  // as the award loop leaves them.
  void win(Counter type, std::size_t won) {
    std::vector<achievementRecord*> rows = rowsOf(type);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i]->status = i < won    ? AchievementStatus::awarded
                        : i == won ? AchievementStatus::open
                                   : AchievementStatus::closed;
    }
  }

  achievementsClass& open() {
    tap(*host().playerScreenClassArray.at(0)->achievements);
    takeSounds();
    return screen();
  }
  achievementsClass& screen() { return *host().achievementsClassArray.at(0); }
  achievementsWindow_28& list() { return *screen().achievements; }
  const Clip& row(int index) { return list().childAt(index); }

  // Where a press on the list lands: the middle of the board's window.
  static constexpr Point kOnList{350, 330};
  void drag(Point from, double to) {
    game.pointerDown(from);
    game.pointerMove({from.x, to});
    frames(1);
  }
  double listHeight() { return list().bounds().h; }
  std::string countText() { return host().achievementCountText->text(); }
};

// --- The list -----------------------------------------------------------------

TEST_F(Achievements, AFreshGameListsTheFirstGoalOfEveryKind) {
  achievementsClass& shown = open();
  EXPECT_EQ(host().currentFrame(), host().frameOf("achievements"));
  ASSERT_EQ(list().achievementContainer.size(), 19u);
  ASSERT_EQ(list().numChildren(), 19);
  double y = 50;
  for (int i = 0; i < list().numChildren(); ++i) {
    SCOPED_TRACE(i);
    auto* goal = dynamic_cast<const openAchievement*>(&row(i));
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->x, 43);
    EXPECT_EQ(goal->y, y);
    y += goal->bounds().h + 2;
    EXPECT_EQ(goal->currentNumber, 0);
    EXPECT_EQ(goal->progress->currentFrame(), 1);
    EXPECT_FALSE(goal->progress->isPlaying());
    EXPECT_EQ(goal->goal->text(), "0 / " + std::to_string(static_cast<int>(goal->goalNumber)));
    EXPECT_EQ(goal->shadowGoal->text(), goal->goal->text());
    EXPECT_EQ(goal->description->text(), goal->descriptionText);
    EXPECT_EQ(goal->shadowDescription->text(), goal->descriptionText);
  }
  const auto& first = dynamic_cast<const openAchievement&>(row(0));
  EXPECT_EQ(first.description->text(), "Collect 50 Lumber");
  EXPECT_EQ(first.goal->text(), "0 / 50");
  EXPECT_EQ(first.award->text(), "5");
  EXPECT_EQ(first.shadowAward->text(), "5");
  EXPECT_EQ(countText(), "0/112");
  EXPECT_EQ(host().achievementCountShadowText->text(), "0/112");
  EXPECT_TRUE(host().achievementCountText->visible);
  EXPECT_TRUE(host().achievementCountShadowText->visible);
  // The back button was brought above everything else of the screen.
  EXPECT_EQ(&shown.childAt(shown.numChildren() - 1), shown.back);
}

// Counter values against the open goal: the text and the bar's frame.
TEST_F(Achievements, ProgressShowsTheCountAndTheShareRaisedToAWholePerCent) {
  struct Case {
    Counter type;
    std::size_t won;  // goals of the kind already paid
    double value;
    const char* name;
    const char* text;
    int frame;
  };
  const std::vector<Case> cases{
      {Counter::towerKills, 3, 7, "Destroy 15 Towers", "7 / 15", 47},
      {Counter::castleKills, 1, 1, "Destroy 3 Castles", "1 / 3", 34},
      {Counter::knightKills, 0, 9, "Kill 10 Knights", "9 / 10", 90},
      {Counter::lumber, 9, 9999, "Collect 10000 Lumber", "9999 / 10000", 100},
  };
  for (const Case& c : cases) {
    win(c.type, c.won);
    counter(c.type) = c.value;
  }
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const openAchievement* found = nullptr;
    for (int i = 0; i < list().numChildren(); ++i) {
      auto* goal = dynamic_cast<const openAchievement*>(&row(i));
      if (goal && goal->descriptionText == c.name) found = goal;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->goal->text(), c.text);
    EXPECT_EQ(found->progress->currentFrame(), c.frame);
  }
}

// Awarded rows come in table order, each kind's won goals rising and then its
// open goal; closed goals never show, and a kind won out shows no open row.
TEST_F(Achievements, WonGoalsPrecedeTheirKindsOpenGoalAndClosedOnesStayHidden) {
  win(Counter::towerKills, 1);
  win(Counter::max, 1);                 // its only goal
  hub().achievementNumberCounter = 50;  // whatever the last visit counted
  open();
  std::vector<std::string> names;
  for (const auto& entry : list().achievementContainer) {
    auto* won = dynamic_cast<const awardedAchievement*>(entry.get());
    auto* goal = dynamic_cast<const openAchievement*>(entry.get());
    names.push_back(won ? "won: " + won->description->text() : goal->description->text());
  }
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names[5], "won: Destroy a Tower");
  EXPECT_EQ(names[6], "Destroy 3 Towers");
  EXPECT_EQ(names[7], "Destroy a Castle");
  EXPECT_EQ(names[14], "(Mayhem) Finish a battle with 7 lumber");
  EXPECT_EQ(names[15], "won: Max out every skill in a single battle");
  EXPECT_EQ(names[16], "Worker survives with <10% health");
  const auto& won = dynamic_cast<const awardedAchievement&>(row(5));
  EXPECT_EQ(won.shadowDescription->text(), "Destroy a Tower");
  EXPECT_EQ(countText(), "2/112");
  EXPECT_EQ(hub().achievementNumberCounter, 2);
}

TEST_F(Achievements, EveryGoalWonShowsOnlyWonRows) {
  for (achievementRecord& row : hub().achievementArray) row.status = AchievementStatus::awarded;
  open();
  EXPECT_EQ(list().numChildren(), 112);
  for (const auto& entry : list().achievementContainer) {
    EXPECT_NE(dynamic_cast<const awardedAchievement*>(entry.get()), nullptr);
  }
  EXPECT_EQ(countText(), "112/112");
  // Stacked one under another, 2 apart, whatever their number.
  EXPECT_EQ(row(111).y, 50 + 111 * (row(0).bounds().h + 2));
}

// --- Dragging -----------------------------------------------------------------

TEST_F(Achievements, ThePressOnTheListGoesToTheDragAreaAndBackStaysOnTop) {
  open();
  EXPECT_EQ(game.stage().pressTarget(kOnList), screen().drag);
  // Beside the board too, on the wall, the hall takes the drag.
  EXPECT_EQ(game.stage().pressTarget({-150, 100}), screen().drag);
  EXPECT_EQ(game.stage().pressTarget({620, 40}), screen().drag);
  const Rect back = screen().back->bounds();
  EXPECT_GE(back.w, 54);
  EXPECT_GE(back.h, 54);
  EXPECT_EQ(game.stage().pressTarget({back.x + back.w / 2, back.y + back.h / 2}), screen().back);
}

TEST_F(Achievements, DraggingMovesTheListWithinItsBounds) {
  open();
  const double lowest = 100 - listHeight();
  ASSERT_LT(lowest, -900);
  drag(kOnList, kOnList.y - 60);
  EXPECT_EQ(list().y, -60);
  frames(3);  // a still pointer leaves the list where it is
  EXPECT_EQ(list().y, -60);
  // Far up: held at the lowest offset.
  game.pointerMove({kOnList.x, -3000});
  frames(1);
  EXPECT_EQ(list().y, lowest);
  // The pointer has to come back past the last point that moved the list
  // before it moves it again.
  game.pointerMove({kOnList.x, kOnList.y - 70});
  frames(1);
  EXPECT_EQ(list().y, lowest);
  game.pointerMove({kOnList.x, kOnList.y - 50});
  frames(1);
  EXPECT_EQ(list().y, lowest + 10);
  // Far down: back at the top, and no further.
  game.pointerMove({kOnList.x, 5000});
  frames(1);
  EXPECT_EQ(list().y, 0);
  game.pointerUp({kOnList.x, 5000});
  EXPECT_FALSE(screen().myClip->isHooked(stage::Event::enterFrame, "adjustPosition"));
  EXPECT_FALSE(screen().drag->isHooked(stage::Event::release, "clearDrag"));
  // Once released, moving the pointer moves nothing.
  game.pointerMove({kOnList.x, 100});
  frames(2);
  EXPECT_EQ(list().y, 0);
  EXPECT_TRUE(takeSounds().empty());
}

// A touch that is cancelled, or a pointer that leaves the window, ends the
// drag just as a release does, so that the list never sticks to the finger.
TEST_F(Achievements, ACancelledTouchEndsTheDrag) {
  open();
  drag(kOnList, kOnList.y - 40);
  ASSERT_EQ(list().y, -40);
  game.pointerCancel();
  EXPECT_FALSE(screen().myClip->isHooked(stage::Event::enterFrame, "adjustPosition"));
  game.pointerMove({kOnList.x, 0});
  frames(2);
  EXPECT_EQ(list().y, -40);
  // A new press starts a new drag from where the list stands.
  drag({kOnList.x, 200}, 230);
  EXPECT_EQ(list().y, -10);
  game.pointerUp({kOnList.x, 230});
}

// The list shows only through the board's window, wherever it is scrolled,
// and its last row can be brought wholly into that window.
TEST_F(Achievements, TheListIsClippedToTheWindowAndItsLastRowComesIntoView) {
  open();
  const Rect window = library::kAchievementsListWindow;
  const Point windowOnStage = screen().myClip->toRoot({window.x, window.y});
  auto clipOnStage = [&] {
    const Rect limit = *list().clipRect;
    return list().toRoot({limit.x, limit.y});
  };
  EXPECT_EQ(clipOnStage().y, windowOnStage.y);
  drag(kOnList, -3000);
  game.pointerUp({kOnList.x, -3000});
  EXPECT_EQ(clipOnStage().x, windowOnStage.x);
  EXPECT_EQ(clipOnStage().y, windowOnStage.y);
  EXPECT_EQ(list().clipRect->h, window.h);
  const Rect last = row(list().numChildren() - 1).bounds();
  EXPECT_GE(last.y, windowOnStage.y);
  EXPECT_LE(last.y + last.h, windowOnStage.y + window.h);
  // The first row, at the top, starts inside the window too.
  drag(kOnList, 5000);
  game.pointerUp({kOnList.x, 5000});
  EXPECT_GE(row(0).bounds().y, windowOnStage.y);
}

// --- Leaving ------------------------------------------------------------------

TEST_F(Achievements, BackLeavesForThePlayerScreenWithOneClick) {
  for (double sound : {1.0, 0.0}) {
    SCOPED_TRACE(sound);
    hub().gameSound = sound;
    const std::weak_ptr<Clip> left = open().self();
    tap(*screen().back);
    EXPECT_TRUE(host().achievementsClassArray.empty());
    EXPECT_EQ(host().currentFrame(), host().frameOf("playerscreen"));
    EXPECT_EQ(host().playerScreenClassArray.size(), 1u);
    EXPECT_FALSE(host().achievementCountText->visible);
    EXPECT_FALSE(host().achievementCountShadowText->visible);
    const std::vector<Sound> sounds = takeSounds();
    EXPECT_EQ(sounds, sound == 1 ? std::vector<Sound>{Sound::buttonpress} : std::vector<Sound>{});
    EXPECT_TRUE(left.expired()) << "nothing holds the screen once it has gone";
  }
}

// Leaving in the middle of a drag: the press on `back` ends the drag's press
// first, and nothing of the screen goes on ticking.
TEST_F(Achievements, LeavingDuringADragStopsItsStep) {
  open();
  drag(kOnList, kOnList.y - 30);
  stage::ClipPtr area = screen().myClip->self();
  ASSERT_TRUE(area->isHooked(stage::Event::enterFrame, "adjustPosition"));
  tap(*screen().back);
  EXPECT_FALSE(area->isHooked(stage::Event::enterFrame, "adjustPosition"));
  EXPECT_EQ(area->parent(), nullptr);
  EXPECT_FALSE(host().achievementCountText->visible);
  const std::weak_ptr<Clip> gone = area;
  const int clips = game.stage().liveClips();
  // The list, its rows and its area go as soon as the last hold does.
  area.reset();
  EXPECT_TRUE(gone.expired());
  EXPECT_LT(game.stage().liveClips(), clips);
  frames(5);
  EXPECT_EQ(host().currentFrame(), host().frameOf("playerscreen"));
}

// Every visit counts anew and builds a new list; the gold display is redrawn.
TEST_F(Achievements, EachVisitBuildsTheListAnew) {
  open();
  tap(*screen().back);
  win(Counter::lumber, 2);
  hub().money = 40.7;
  open();
  EXPECT_EQ(countText(), "2/112");
  EXPECT_EQ(host().moneyText->text(), "40");
  EXPECT_EQ(host().moneyShadow->text(), "40");
  EXPECT_EQ(list().y, 0);
  EXPECT_EQ(list().numChildren(), 21);
}

// --- The award pop-up -----------------------------------------------------------

class AwardPopups : public Achievements {
 protected:
  // Back on the player screen by way of the achievements screen, whose
  // arrival runs the award loop.
  void arrive() {
    open();
    tap(*screen().back);
    takeSounds();
  }
  showAwardedAchievement& popup(std::size_t i) { return *hub().showArray.at(i); }
};

TEST_F(AwardPopups, APopupCarriesTheNameAndEndsAtItsLastFrame) {
  counter(Counter::lumber) = 50;
  arrive();
  ASSERT_EQ(hub().showArray.size(), 1u);
  const std::shared_ptr<showAwardedAchievement> shown = hub().showArray[0];
  frames(23);
  EXPECT_EQ(shown->currentFrame(), 1);
  EXPECT_FALSE(shown->isPlaying());
  EXPECT_EQ(shown->parent(), nullptr) << "a queued pop-up is not shown";
  frames(1);
  EXPECT_EQ(shown->parent(), &hub());
  EXPECT_EQ(shown->description->text(), "Collect 50 Lumber");
  EXPECT_EQ(shown->shadowDescription->text(), "Collect 50 Lumber");
  // A pause holds no pop-up; nor does it take a tap.
  hub().gameStatus = GameStatus::paused;
  const Rect area = shown->bounds();
  EXPECT_NE(game.stage().pressTarget({area.x + area.w / 2, area.y + area.h / 2}), shown.get());
  frames(87);
  EXPECT_EQ(shown->currentFrame(), 89);
  EXPECT_EQ(shown->description->text(), "Collect 50 Lumber") << "the name stays to the end";
  frames(1);
  EXPECT_EQ(shown->currentFrame(), 90);
  EXPECT_FALSE(shown->isPlaying());
  EXPECT_EQ(shown->numChildren(), 0);
  EXPECT_EQ(shown->parent(), nullptr);
  EXPECT_TRUE(hub().showArray.empty());
  EXPECT_EQ(hub().currentAchievementDisplay, 0);
  EXPECT_TRUE(takeSounds().empty()) << "pop-ups are silent";
  frames(1);
  EXPECT_FALSE(hub().mainPersister->isHooked(stage::Event::enterFrame, "showAchievements"));
}

// Five at once: 24 frames apart, in the rows 0, 50, 100, 150 and 0 again; a
// counter past three goals queues them in rising order; the first has ended
// when the fifth starts.
TEST_F(AwardPopups, FivePaidAtOnceFollowOneAnotherInTheFourRows) {
  counter(Counter::towerKills) = 7;
  counter(Counter::knightKills) = 30;
  arrive();
  ASSERT_EQ(hub().showArray.size(), 5u);
  std::vector<std::shared_ptr<showAwardedAchievement>> queued(hub().showArray.begin(),
                                                              hub().showArray.end());
  EXPECT_EQ(queued[0]->descriptionText, "Kill 10 Knights");
  EXPECT_EQ(queued[1]->descriptionText, "Kill 30 Knights");
  EXPECT_EQ(queued[2]->descriptionText, "Destroy a Tower");
  EXPECT_EQ(queued[3]->descriptionText, "Destroy 3 Towers");
  EXPECT_EQ(queued[4]->descriptionText, "Destroy 7 Towers");
  const double rows[] = {0, 50, 100, 150, 0};
  for (std::size_t i = 0; i < queued.size(); ++i) {
    SCOPED_TRACE(i);
    frames(23);
    EXPECT_EQ(queued[i]->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(queued[i]->currentFrame(), 2);
    EXPECT_EQ(queued[i]->x, 0);
    EXPECT_EQ(queued[i]->y, rows[i]);
    EXPECT_EQ(queued[i]->description->text(), queued[i]->descriptionText);
  }
  EXPECT_EQ(queued[0]->numChildren(), 0) << "the first ended before the fifth started";
  EXPECT_EQ(hub().showArray.size(), 4u);
  frames(88);
  EXPECT_TRUE(hub().showArray.empty());
  for (const auto& shown : queued) EXPECT_EQ(shown->parent(), nullptr);
}

}  // namespace
}  // namespace varnholt
