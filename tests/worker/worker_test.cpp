// The player's worker in a real battle: chopping, his straight walks, errands
// to piles and trebuchets along his route timeline, his death and his share
// of the tear-down. The battle is entered through the hub and kept quiet: no
// castle makes knights, no pickup comes by itself, no red upgrades.
#include "troops/worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/prompt_window.h"
#include "levels/boxes.h"
#include "library/figures.h"
#include "stage/stage.h"
#include "structures/structure.h"
#include "structures/trebuchet.h"
#include "support/front_end.h"
#include "troops/body.h"

namespace varnholt {
namespace {

using stage::Event;

// Both the death test and the tear-down test walk this list and expect none of these enterFrame
// handlers to stay hooked on the worker; a further handler is covered there only once it is named
// here.
constexpr const char* kHandlers[] = {"checkAttack", "checkForLumber", "lumberMovement",
                                     "gatherLumber", "buildingTrebuchet"};

// Puts a test into a started battle and gives it short ways to order the worker about and to watch
// him. The accessors look the field, the worker and his body up through the hub on each call, so
// they follow along when a test leaves a battle and enters another; a reference a test has stored
// does not.
class WorkerBattle : public testing::FrontEnd {
 protected:
  // Enters the level (index 0 to 9) as the player screen does and starts it.
  void enter(int level) {
    // Tests that loop over levels come here several times. Only the first entry walks through the
    // front end; after that the hub is sent straight from its front-end frame to the level's
    // frame.
    if (!started_) toPlayerScreen();
    started_ = true;
    game.stage().run([&] {
      hub().currentLevel = level;
      hub().gotoAndStop(game_mc_1::levelFrame(level));
    });
    // A failed ASSERT returns from enter() alone, not from the calling test, and it needs this
    // helper to return void.
    ASSERT_NE(hub().units, nullptr);
    ASSERT_NE(field().worker, nullptr);
    game.stage().run([&] {
      Battlefield& units = field();
      // The tests count prompts, pickup records and blue units exactly, so a knight or a pickup
      // that came by itself would upset their numbers.
      units.player.towerProduction = 0;
      units.computer.towerProduction = 0;
      units.persister->unhook(Event::enterFrame, "lumberWait");
      units.persister->unhook(Event::enterFrame, "compAI");
    });
    // The level opens under a route overlay, and the tap on its background is what sets the battle
    // running.
    tap(*hub().level4RouteArray.at(0)->invBg);
    ASSERT_EQ(hub().gameStatus, GameStatus::running);
  }

  // Leaves the battle as the pause popup's exit does.
  void leave() {
    setPaused(true);
    game.stage().run([&] { hub().cleanUp(); });
    game.stage().run([&] { hub().gotoAndStop(game_mc_1::kFrontEndFrame); });
  }

  Battlefield& field() { return *hub().units; }
  Worker& worker() { return *field().worker; }
  Body& body() { return *worker().movement; }
  // Returns a copy, so a test can keep a position and compare it after he has walked on.
  Point at() { return {body().x, body().y}; }
  // The tests tell what he is doing by his hooks: "lumberMovement" on the way to a chop spot,
  // "gatherLumber" while he chops, "checkForLumber" on an errand and "buildingTrebuchet" during a
  // repair.
  bool hooked(const char* handler) {
    return worker().persister->isHooked(Event::enterFrame, handler);
  }

  // A pile or a trebuchet site on a lumber spot, placed as the spawner does.
  Pickup& place(int spot, bool trebuchet) {
    Pickup* placed = nullptr;
    game.stage().run([&] {
      // The spot's flag goes up together with the pickup. It falls back to 0 when a pile is taken,
      // which the pile errand test waits for.
      Battlefield& units = field();
      (spot == 1 ? units.lumber1Up : units.lumber2Up) = 1;
      std::shared_ptr<Pickup> clip;
      if (trebuchet) {
        clip = makeTrebuchetSite(units, spot);
      } else {
        clip = makeLumberPile(units);
        // Spots count from 1 and the level's list from 0, so spot 2 reads entry 1. A trebuchet
        // site gets no position here; its maker is handed the spot instead.
        const Point pile = units.levelData().lumberSpots[static_cast<std::size_t>(spot - 1)].pile;
        clip->x = pile.x;
        clip->y = pile.y;
      }
      const std::string type = (trebuchet ? "trebuchet" : "lumber") + std::to_string(spot);
      // The type joins kind and spot, as in "trebuchet2". The record starts as "up" and turns
      // "down" when a repair begins, and a site under repair carries this identity in thisTreb.
      units.lumberArray.push_back({clip, type, "up", units.nextPickupIdentity++});
      Worker* w = units.worker;
      // The handler's name carries the spot as well, as in "confirmLumber1"; the death and
      // tear-down tests look for exactly these names to see that the offer was withdrawn. The
      // worker is captured as a plain pointer, so the hook belongs to this battle only.
      clip->listener->hook(
          Event::press, (trebuchet ? "confirmTrebuchet" : "confirmLumber") + std::to_string(spot),
          [w, spot, trebuchet] {
            if (trebuchet) {
              spot == 1 ? w->confirmTrebuchet1() : w->confirmTrebuchet2();
            } else {
              spot == 1 ? w->confirmLumber1() : w->confirmLumber2();
            }
          });
      hub().addChild(clip);
      held_.push_back(clip);  // readable after it leaves the hub
      placed = clip.get();
    });
    return *placed;
  }

  // A closed prompt keeps its record, with the status "dead", so this is the prompt opened last
  // and not necessarily one that is still open. It is null when there is no record at all.
  promptWindow* lastPrompt() {
    auto& prompts = hub().promptArray;
    return prompts.empty() ? nullptr : prompts.back().window.get();
  }
  // Sets the status directly, without the pause popup. Frames can still be run while paused, which
  // is how the tests show that his counts hold.
  void setPaused(bool paused) {
    hub().gameStatus = paused ? GameStatus::paused : GameStatus::running;
  }
  // Runs frames until `done` holds, at most `limit`; the frames run.
  int until(const std::function<bool()>& done, int limit = 3000) {
    // The condition is tested before the first frame, so the result is 0 if it holds already.
    // Reaching the limit is no failure by itself; a test that depends on the condition has to
    // check it afterwards.
    int n = 0;
    while (!done() && n < limit) {
      game.frame();
      ++n;
    }
    return n;
  }
  // Orders the errand without a prompt. The call is the same for a pile and for a trebuchet: what
  // lies on the spot decides whether he collects or repairs.
  void sendOnErrand(int spot) {
    game.stage().run([&] { spot == 1 ? worker().goLumber1() : worker().goLumber2(); });
  }
  // Frame 1 is where his route timeline rests between errands. Busy must be 0 too, because it
  // turns 1 as soon as an errand is confirmed, before he has reached the path.
  bool idle() { return worker().currentFrame() == 1 && worker().busy == 0; }

  bool started_ = false;
  std::vector<std::shared_ptr<Pickup>> held_;
};

// --- Chopping ------------------------------------------------------------------------

TEST_F(WorkerBattle, AChopTakesTheShopsRunningFramesAndAPauseHoldsIt) {
  struct Row {
    double gatheringRate;
    double multiplier;
    int frames;
  };
  // The gathering rate comes off the frame count one for one: 69 - 15 = 54. The multiplier leaves
  // the time alone and changes only what a chop pays.
  for (const Row row : {Row{0, 1, 69}, Row{15, 1.4, 54}}) {
    SCOPED_TRACE(row.frames);
    enter(0);
    EXPECT_EQ(worker().health, 200);
    EXPECT_EQ(worker().startHealth, 200);
    game.stage().run([&] {
      field().player.workerAttackSpeed = row.gatheringRate;
      field().lumberMultiplier = row.multiplier;
    });
    until([&] { return hooked("gatherLumber"); });
    EXPECT_EQ(body().creepBar->currentFrame(), 100);
    ASSERT_EQ(body().face->currentFrame(), Face::kAttackFrame);
    const double before = field().lumberTextCounter;
    // The count is still 0 when the hook appears. For 69 frames this runs 34, then 34 more after
    // the pause make 68, and the last single frame completes the chop; for 54 it is 27, 26 and 1.
    frames(row.frames / 2);
    setPaused(true);
    frames(40);
    EXPECT_EQ(worker().gatherLumberNumber, row.frames / 2) << "a pause holds the count";
    EXPECT_EQ(body().face->attack->currentFrame(), 1);
    EXPECT_FALSE(body().face->attack->isPlaying());
    setPaused(false);
    frames(row.frames - row.frames / 2 - 1);
    EXPECT_EQ(field().lumberTextCounter, before) << "one frame short";
    frames(1);
    // The lumber total grows by the multiplier, 1.4 in the second row, while the tally row goes up
    // by a plain 1.
    EXPECT_DOUBLE_EQ(field().lumberTextCounter, before + row.multiplier);
    EXPECT_EQ(hub().level4Catcher[0].number, 1) << "the row counts chops";
    EXPECT_TRUE(hooked("lumberMovement")) << "off to the next chop spot";
    EXPECT_EQ(body().buildBar->currentFrame(), 1);
    leave();
  }
}

// A straight walk 10 pixels long on its leading axis: 9 steps, arrival on the
// 10th running frame, one pixel short; it faces the diagonal of its directions.
TEST_F(WorkerBattle, AStraightWalkArrivesOnePixelShort) {
  enter(0);
  const Point start = field().levelData().worker->routeStart;
  game.stage().run([&] {
    body().x = start.x + 10;
    body().y = start.y + 4;
  });
  sendOnErrand(1);
  EXPECT_EQ(body().currentFrame(), 4) << "left and up: north-west";
  frames(9);
  EXPECT_DOUBLE_EQ(body().x, start.x + 1);
  // The shorter axis moves in proportion, 4 / 10 = 0.4 a step, so nine steps cover 3.6 of the 4
  // pixels.
  EXPECT_NEAR(body().y, start.y + 0.4, 1e-9);
  EXPECT_EQ(worker().travelling, 0);
  frames(1);
  EXPECT_EQ(worker().travelling, 1) << "arrived on the 10th frame";
  const levels::WorkerRoute& route = *field().levelData().worker;
  const Point label = route.path.at(route.labelFrame("lumber1Start"));
  EXPECT_DOUBLE_EQ(body().x, label.x) << "the label frame takes him over";
  EXPECT_DOUBLE_EQ(body().y, label.y);
  EXPECT_EQ(body().currentFrame(), levels::bodyFrame(levels::Facing::north))
      << "level 1 enters north";
  EXPECT_EQ(worker().currentFrame(), 2);
}

// Every walk to a chop spot draws among all of the level's spots with even
// chance, and the spot just chopped may come again.
TEST_F(WorkerBattle, EveryChopSpotIsDrawnAboutEquallyAndMayRepeat) {
  for (int level : {0, 3}) {
    SCOPED_TRACE(level + 1);
    enter(level);
    const std::size_t spots = field().levelData().worker->chopSpots.size();
    ASSERT_EQ(spots, level == 3 ? 3u : 2u);
    std::vector<int> drawn(spots, 0);
    int repeats = 0;
    // No spot has the index -1, so the first draw cannot count as a repeat.
    double last = -1;
    constexpr int kDraws = 600;
    // All draws happen inside one stage action with no frame between them, so he never sets off
    // and each call does nothing here but choose again.
    game.stage().run([&] {
      for (int i = 0; i < kDraws; ++i) {
        worker().getLumber();
        drawn.at(static_cast<std::size_t>(worker().lumberRoute))++;
        if (worker().lumberRoute == last) ++repeats;
        last = worker().lumberRoute;
      }
    });
    // With two spots this allows 300 plus or minus 60, with three 200 plus or minus 60. The
    // standard deviation is about 12 draws in both cases, so an even draw practically never falls
    // outside.
    for (int n : drawn) EXPECT_NEAR(n, kDraws / static_cast<int>(spots), kDraws / 10);
    EXPECT_GT(repeats, 0);
    leave();
  }
}

TEST_F(WorkerBattle, HisHealthFollowsTheKnightHealthModifierWhileHeLives) {
  enter(0);
  game.stage().run([&] {
    worker().health = 150;
    field().player.knightHealth = 1.2;
    worker().statUpdater();
  });
  // The modifier adds the same 20 points to both values instead of scaling them: 150 of 200
  // becomes 170 of 220, and the 50 points of damage stay 50.
  EXPECT_DOUBLE_EQ(worker().health, 170);
  EXPECT_DOUBLE_EQ(worker().startHealth, 220);
  // 170 / 220 is 77.3 percent, and the bar stands on the next whole frame.
  EXPECT_EQ(body().creepBar->currentFrame(), 78);
  game.stage().run([&] {
    field().player.knightHealth = 1.5;
    // The first blue unit record is the worker's own. Its status decides here, since his health is
    // still 170.
    field().blueUnits[0].status = "dead";
    worker().statUpdater();
  });
  EXPECT_DOUBLE_EQ(worker().health, 170) << "a dead worker is left alone";
}

// --- Errands -------------------------------------------------------------------------

TEST_F(WorkerBattle, APileErrandByTapsPaysThePileAndComesHome) {
  enter(0);
  hub().shopArray[4].modifier = 1.2;
  field().lumberMultiplier = 1.4;
  Pickup& pile = place(1, false);
  frames(30);  // on his way to a chop spot
  tap(*pile.listener);
  promptWindow* prompt = lastPrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(hub().promptArray.back().type, "goLumber1");
  EXPECT_EQ(worker().busy, 0) << "a tap alone changes nothing";
  const double chopped = field().lumberTextCounter;
  tap(*prompt->confirm_btn);
  EXPECT_EQ(hub().promptArray.back().status, "dead");
  EXPECT_EQ(worker().busy, 1);
  EXPECT_TRUE(hooked("checkForLumber"));
  EXPECT_FALSE(hooked("gatherLumber"));

  const Point start = field().levelData().worker->routeStart;
  until([&] { return worker().travelling == 1; });
  // On arrival the path's label frame places him, and that point may lie up to a pixel from the
  // route start; the extra 0.01 leaves room for rounding.
  EXPECT_LE(std::hypot(body().x - start.x, body().y - start.y), 1.01);
  // A tap on the errand opens nothing.
  Pickup& other = place(1, true);
  const std::size_t prompts = hub().promptArray.size();
  game.stage().run([&] {
    worker().confirmTrebuchet1();
    worker().confirmLumber1();
  });
  EXPECT_EQ(hub().promptArray.size(), prompts);

  until([&] { return field().lumber1Up == 0; });
  EXPECT_EQ(pile.parent(), nullptr);
  // One errand takes one pickup: the trebuchet that was put on the same spot in the meantime keeps
  // its record.
  ASSERT_EQ(field().lumberArray.size(), 1u) << "the pile's record is gone";
  EXPECT_EQ(field().lumberArray[0].name.get(), &other);
  // A pile pays 7.5 times both factors, here 7.5 * 1.4 * 1.2 = 12.6. Neither factor is 1, so
  // leaving one out would show.
  EXPECT_DOUBLE_EQ(field().lumberTextCounter, chopped + 7.5 * 1.4 * 1.2);
  EXPECT_EQ(hub().level4Catcher[1].number, 1);
  EXPECT_EQ(worker().currentFrame() > 2, true) << "the path goes on";
  until([&] { return idle(); });
  EXPECT_EQ(worker().currentFrame(), 1);
  EXPECT_EQ(worker().pathStart, 0);
  EXPECT_LE(std::hypot(body().x - start.x, body().y - start.y), 1.01) << "home again";
  EXPECT_TRUE(hooked("lumberMovement"));
}

// The price of a trebuchet is paid only for an errand that sets off towards
// it while it still lies broken.
TEST_F(WorkerBattle, ATrebuchetIsPaidForOnlyWhenTheErrandSetsOff) {
  enter(9);
  field().lumberTextCounter = 10;
  Pickup& site = place(2, true);
  tap(*site.listener);
  promptWindow& trebPrompt = *lastPrompt();
  Pickup& pile = place(1, false);  // came after the prompt: it lies above it
  tap(*pile.listener);
  promptWindow& pilePrompt = *lastPrompt();
  ASSERT_NE(&trebPrompt, &pilePrompt);
  EXPECT_TRUE(worker().errandCanStart());
  tap(*pilePrompt.confirm_btn);
  EXPECT_FALSE(worker().errandCanStart());
  // The trebuchet's prompt is still open and its button still answers, so the check whether an
  // errand can start has to come before the price is taken.
  tap(*trebPrompt.confirm_btn);
  EXPECT_EQ(field().lumberTextCounter, 10) << "no price for an errand that cannot start";
  EXPECT_EQ(worker().destinationString, "lumber1Start") << "the errand under way goes on";

  until([&] { return idle(); });
  ASSERT_EQ(site.trebuchet()->currentFrame(), Trebuchet::kBroken);
  tap(*site.listener);
  // Read afresh, because the pile fetched in the meantime has added its pay to the 10 from the
  // start.
  const double lumber = field().lumberTextCounter;
  tap(*lastPrompt()->confirm_btn);
  EXPECT_EQ(field().lumberTextCounter, lumber - field().trebuchetCost) << "paid at the confirm";
  EXPECT_EQ(worker().destinationString, "lumber2Start");
}

TEST_F(WorkerBattle, OnlyABrokenTrebuchetOpensAPrompt) {
  enter(9);
  Pickup& site = place(1, true);
  // The broken frame comes last, so the one prompt that opens is still the newest for the check
  // after the loop and does not lie over the site during the other taps.
  for (int frame : {Trebuchet::kRepairing, Trebuchet::kHalfRepaired, Trebuchet::kRepaired,
                    Trebuchet::kBroken}) {
    SCOPED_TRACE(frame);
    game.stage().run([&] { site.trebuchet()->gotoAndStop(frame); });
    const std::size_t prompts = hub().promptArray.size();
    tap(*site.listener);
    EXPECT_EQ(hub().promptArray.size(), prompts + (frame == Trebuchet::kBroken ? 1 : 0));
  }
  EXPECT_EQ(hub().promptArray.back().type, "goTrebuchet1");
}

// A repair of 150 running frames: frame 2 at once, 3 from count 75, 4 at 150;
// a pause holds it. On spot 1 the path goes on from where it stopped, with
// the facing he came with. On spot 2 it goes on from frame 870 on every level
// that has a second errand: level 4 turns south there, the others keep the
// facing he came with, and each reaches its own end frame.
TEST_F(WorkerBattle, ARepairTakes150RunningFramesAndResumesThePath) {
  struct Row {
    int level;  // index
    int spot;
    int end;  // the second errand's end frame
  };
  // Spot 1 has the end frame 0 because its branch below never reads it.
  for (const Row row :
       {Row{9, 1, 0}, Row{9, 2, 940}, Row{3, 2, 1000}, Row{5, 2, 890}, Row{8, 2, 1070}}) {
    const int spot = row.spot;
    SCOPED_TRACE(::testing::Message() << "level " << row.level + 1 << " spot " << spot);
    enter(row.level);
    Pickup& site = place(spot, true);
    Trebuchet& trebuchet = *site.trebuchet();
    sendOnErrand(spot);
    until([&] { return hooked("buildingTrebuchet"); });
    const int stoppedOn = worker().currentFrame();
    const levels::WorkerRoute& route = *field().levelData().worker;
    // Works out the facing he came with from the route alone: it starts with the entry facing, and
    // each scripted frame up to the stop replaces it, so the last one wins. His body cannot tell,
    // as it shows the working pose during the repair.
    levels::Facing facing = route.entryFacing;
    for (int f = route.errandTo(spot)->labelFrame; f <= stoppedOn; ++f) {
      if (route.path.script(f)) facing = *route.path.script(f);
    }
    EXPECT_EQ(trebuchet.currentFrame(), Trebuchet::kRepairing);
    EXPECT_EQ(body().currentFrame(), Body::kWorkingPose);
    EXPECT_EQ(site.thisTreb, field().lumberArray[0].identity);
    EXPECT_EQ(field().lumberArray[0].status, "down");
    EXPECT_FALSE(hooked("checkAttack"));
    // The count runs 74, then 75 after the pause, 149 and 150, so both changes are seen from one
    // frame before to the frame itself. The 100 paused frames add nothing.
    frames(74);
    EXPECT_EQ(trebuchet.currentFrame(), Trebuchet::kRepairing);
    setPaused(true);
    frames(100);
    setPaused(false);
    EXPECT_EQ(worker().currentFrame(), stoppedOn) << "the path waits";
    frames(1);
    EXPECT_EQ(trebuchet.currentFrame(), Trebuchet::kHalfRepaired);
    EXPECT_EQ(body().buildBar->currentFrame(), 50);
    frames(74);
    EXPECT_EQ(trebuchet.currentFrame(), Trebuchet::kHalfRepaired);
    // At count 149 the bar is already full, as 149 / 150 is 99.3 percent and it rounds up; it
    // drops back to frame 1 when the repair is done.
    EXPECT_EQ(body().buildBar->currentFrame(), 100);
    frames(1);
    EXPECT_EQ(trebuchet.currentFrame(), Trebuchet::kRepaired);
    EXPECT_EQ(body().buildBar->currentFrame(), 1);
    EXPECT_TRUE(hooked("checkAttack"));
    if (spot == 2) {
      EXPECT_EQ(worker().currentFrame(), 870);
      const levels::Facing on870 = row.level == 3 ? levels::Facing::south : facing;
      EXPECT_EQ(body().currentFrame(), levels::bodyFrame(on870));
      // until() returns the frames it ran: on level 10 that is 940 - 870 = 70. The end frame sends
      // the timeline to frame 1 within the same frame.
      EXPECT_EQ(until([&] { return worker().currentFrame() == 1; }), row.end - 870)
          << "on to " << row.end;
    } else {
      EXPECT_EQ(body().currentFrame(), levels::bodyFrame(facing)) << "the facing he came with";
      // The path gains only one frame in these two.
      frames(2);
      EXPECT_EQ(worker().currentFrame(), stoppedOn + 1);
    }
    leave();
  }
}

// A second order while an errand runs (two prompts were open) leaves that
// errand as it was: on his way to the route start, and while he repairs.
TEST_F(WorkerBattle, AnOrderDuringAnErrandChangesNothing) {
  enter(9);
  place(1, true);
  // Ordered from a chop spot, he has a walk to the route start long enough for the second order to
  // fall in the middle of it.
  until([&] { return hooked("gatherLumber"); });
  sendOnErrand(1);
  frames(2);
  const Point walking = at();
  sendOnErrand(2);
  EXPECT_EQ(worker().destinationString, "lumber1Start");
  frames(1);
  EXPECT_NE(at().x, walking.x) << "the walk to the route start goes on";
  until([&] { return hooked("buildingTrebuchet"); });
  const int stoppedOn = worker().currentFrame();
  sendOnErrand(2);
  frames(150);
  EXPECT_EQ(worker().currentFrame(), stoppedOn) << "the repair kept him";
  EXPECT_FALSE(hooked("buildingTrebuchet"));
  EXPECT_TRUE(hooked("checkAttack"));
  int latest = 0;
  // The condition also records the highest path frame seen. The second errand plays a later
  // stretch of the same timeline, so this maximum shows whether he ever entered it.
  until([&] {
    latest = std::max(latest, worker().currentFrame());
    return idle();
  });
  EXPECT_LT(latest, 702) << "he never took the second errand";
}

// On the levels with two lumber spots, in play: an errand starts and ends on
// the route start, takes its own spot's pickup and touches the other's not
// before; the idle worker touches no pickup.
TEST_F(WorkerBattle, ErrandsTouchTheirOwnSpotFirstAndIdleWalksTouchNothing) {
  for (int level : {3, 5, 8, 9}) {
    for (int spot : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << "level " << level + 1 << " errand " << spot);
      enter(level);
      Pickup& own = place(spot, false);
      Pickup& other = place(3 - spot, false);
      const auto touches = [&](Pickup& p) { return p.hitBox->overlaps(*body().hitBox); };
      for (int i = 0; i < 1500; ++i) {
        game.frame();
        ASSERT_FALSE(touches(own) || touches(other)) << "idle on frame " << i;
      }
      sendOnErrand(spot);
      const Point start = field().levelData().worker->routeStart;
      until([&] { return worker().travelling == 1; });
      EXPECT_LE(std::hypot(body().x - start.x, body().y - start.y), 1.01);
      int n = 0;
      // The other pickup is checked before each frame until his own is gone; on the way home he
      // may pass it. The bound ends the loop if he misses his pile, and the check below then
      // fails.
      while (own.parent() && n++ < 1200) {
        ASSERT_FALSE(touches(other))
            << "the other spot first, on frame " << worker().currentFrame();
        game.frame();
      }
      EXPECT_EQ(own.parent(), nullptr) << "his own pile taken";
      until([&] { return idle(); });
      EXPECT_LE(std::hypot(body().x - start.x, body().y - start.y), 1.01) << "home again";
      EXPECT_EQ(field().lumberArray.size(), 1u);
      EXPECT_EQ(field().lumberArray[0].status, "up");
      // Torn down while the battle still runs, unlike leave(), which pauses first.
      game.stage().run([&] { hub().cleanUp(); });
      game.stage().run([&] { hub().gotoAndStop(game_mc_1::kFrontEndFrame); });
    }
  }
}

// Level 4's lumber-1 errand leaves its stretch at frame 160 for "lumber1Turn";
// its lumber-2 errand never plays the first stretch.
TEST_F(WorkerBattle, LevelFoursFirstErrandJumpsHomeAtFrame160) {
  enter(3);
  const levels::WorkerRoute& route = *field().levelData().worker;
  for (int spot : {1, 2}) {
    SCOPED_TRACE(spot);
    // Nothing lies on either spot, so no repair holds the timeline and each errand plays from its
    // label to its end.
    sendOnErrand(spot);
    until([&] { return worker().travelling == 1; });
    EXPECT_EQ(body().currentFrame(), levels::bodyFrame(levels::Facing::west));
    std::vector<int> played;
    while (worker().currentFrame() != 1) {
      played.push_back(worker().currentFrame());
      game.frame();
    }
    // A frame whose script sends the timeline on is never seen standing.
    const levels::Errand& errand = *route.errandTo(spot);
    std::vector<int> expected;
    for (int f : route.playedFrames(errand)) {
      // The jump applies only to the errand whose label it names; for the other errand that same
      // frame would count as an ordinary one.
      const bool jumps = route.jump && f == route.jump->frame && errand.label == route.jump->when;
      if (!jumps && f != errand.end) expected.push_back(f);
    }
    EXPECT_EQ(played, expected);
    until([&] { return hooked("gatherLumber"); });
  }
}

// --- Death and tear-down -------------------------------------------------------------

TEST_F(WorkerBattle, HeDiesOnceWhereverHeIsAndWithdrawsEveryOffer) {
  enum class When { chopping, onThePath, repairing, paused };
  for (When when : {When::chopping, When::onThePath, When::repairing, When::paused}) {
    SCOPED_TRACE(static_cast<int>(when));
    enter(0);
    field().lumberTextCounter = 0;
    Pickup& pickup = place(1, when == When::repairing);
    if (when == When::chopping || when == When::paused) {
      until([&] { return hooked("gatherLumber"); });
      // Fewer than even the shortest chop tested above, 54 frames, so he dies with one under way
      // and the lumber total has to stay 0.
      frames(20);
    } else {
      sendOnErrand(1);
      if (when == When::repairing) {
        until([&] { return hooked("buildingTrebuchet"); });
        // Past count 75, so the trebuchet is half repaired when he dies and has to stay that way.
        frames(80);
      } else {
        until([&] { return worker().currentFrame() > 10; });
      }
    }
    // Prompts still open: an errand's and a trebuchet's waiting for lumber.
    game.stage().run([&] {
      openBattlePrompt(hub(), "goLumber1");
      openBattlePrompt(hub(), "goTrebuchet1");
    });
    const double amount = field().blueUnitAmount;
    // Taken before his health drops: death has to come before his walk or path moves him on, or he
    // would fall a step away from here.
    const Point fell = at();
    if (when == When::paused) setPaused(true);
    worker().health = 0;
    // In the paused case these frames must not kill him. In the others he dies within them, and
    // the frames left over would show a second death in the unit count, the fallen bodies or the
    // notices.
    frames(3);
    if (when == When::paused) {
      EXPECT_EQ(field().blueUnits[0].status, "walking") << "no death while paused";
      setPaused(false);
    }
    frames(1);
    EXPECT_EQ(field().blueUnits[0].status, "dead");
    EXPECT_EQ(worker().numChildren(), 0) << "the route clip is emptied";
    EXPECT_EQ(field().blueUnitAmount, amount - 1);
    EXPECT_EQ(field().lumberTextCounter, 0) << "the chop under way pays nothing";
    ASSERT_EQ(field().deathArray.size(), 1u);
    EXPECT_EQ(field().deathArray[0]->x, fell.x);
    EXPECT_EQ(field().deathArray[0]->y, fell.y);
    int notices = 0;
    for (const promptRecord& record : hub().promptArray) {
      if (record.type == "worker death")
        ++notices;
      else
        EXPECT_EQ(record.status, "dead") << record.type;
    }
    EXPECT_EQ(notices, 1);
    for (const char* tap : {"confirmLumber1", "confirmTrebuchet1"}) {
      EXPECT_FALSE(pickup.listener->isHooked(Event::press, tap));
    }
    for (const char* handler : kHandlers) EXPECT_FALSE(hooked(handler)) << handler;
    const int pathFrame = worker().currentFrame();
    // More than a whole repair of 150 frames, so a repair or a path that still ran would show.
    frames(200);
    EXPECT_EQ(worker().currentFrame(), pathFrame) << "his timeline stays where it stopped";
    EXPECT_NE(pickup.parent(), nullptr) << "his pickup stays";
    EXPECT_EQ(field().lumber1Up, 1);
    if (when == When::repairing) {
      EXPECT_EQ(pickup.trebuchet()->currentFrame(), Trebuchet::kHalfRepaired);
    }
    const std::size_t prompts = hub().promptArray.size();
    game.stage().run([&] {
      worker().confirmLumber1();
      worker().goLumber1();
    });
    EXPECT_EQ(hub().promptArray.size(), prompts);
    EXPECT_FALSE(hooked("checkForLumber"));
    leave();
  }
}

TEST_F(WorkerBattle, TheTearDownOfALivingWorkerClosesHisOffersAndEmptiesHisBody) {
  enter(9);
  Pickup& pile = place(1, false);
  sendOnErrand(2);
  until([&] { return worker().travelling == 1; });
  game.stage().run([&] { openBattlePrompt(hub(), "goLumber1"); });
  promptRecord& prompt = hub().promptArray.back();
  // Counts the tower sites that still offer a blue tower on a tap.
  const auto ruinsOffering = [&] {
    int n = 0;
    for (const structureRecord& site : field().structureStatus) {
      if (site.type == "tower" &&
          site.bars->listener->isHooked(Event::press, "buildBlueTowerPrompt"))
        ++n;
    }
    return n;
  };
  // Without an offer to begin with, the count of 0 after the tear-down would prove nothing.
  ASSERT_GT(ruinsOffering(), 0);
  setPaused(true);
  game.stage().run([&] { worker().cleanUp(); });
  EXPECT_EQ(ruinsOffering(), 0);
  EXPECT_EQ(prompt.status, "dead");
  EXPECT_FALSE(pile.listener->isHooked(Event::press, "confirmLumber1"));
  for (const char* handler : kHandlers) EXPECT_FALSE(hooked(handler)) << handler;
  EXPECT_EQ(field().blueUnits[0].status, "dead");
  EXPECT_EQ(body().numChildren(), 0);
  EXPECT_EQ(worker().busy, 1);
  EXPECT_EQ(worker().travelling, 0);
  const double amount = field().blueUnitAmount;
  const int onFrame = worker().currentFrame();
  // Running again, any handler left behind would move his timeline or report a death. The
  // tear-down marks his record "dead" too, but it takes nothing off the unit count and leaves no
  // body.
  setPaused(false);
  frames(20);
  EXPECT_EQ(worker().currentFrame(), onFrame);
  EXPECT_EQ(field().blueUnitAmount, amount);
  EXPECT_TRUE(field().deathArray.empty());
}

}  // namespace
}  // namespace varnholt
