// Arrows, the trebuchet's ball, death pictures and the worker-died notice:
// the heading an arrow takes, its flight of ten steps through pauses, whom its
// end clip hands it back to, the ball that waits for running ticks, and the
// pictures that leave on their last frame, paused or not.
#include "structures/projectiles.h"

#include <gtest/gtest.h>

#include "library/assets.h"
#include "scene.h"

namespace varnholt::testing {
namespace {

using stage::Event;

// Fires arrows and trebuchet balls, and plays the death picture and the worker notice, on a stage
// stepped frame by frame. Arrows come from shootArrow() and become children of the clip that shot
// them, while a ball comes from a repaired site or is added to one by hand. The tests follow the
// moving picture inside the shot and check who still holds it when the flight is over. Pausing
// separates what moves on every frame from what waits for running ones.
class ProjectileTest : public Scene {
 protected:
  static Point spotOne() { return levels::level(1).lumberSpots[0].pile; }
  // The moving picture's position in its parent's units, not on the stage, so it can be compared
  // with the start and end points given to the shot but not with another clip's bounds.
  Point pictureAt(const Projectile& shot) { return {shot.arrow_mc->x, shot.arrow_mc->y}; }
};

TEST_F(ProjectileTest, ArrowHeadingFrameBySideOfTheTarget) {
  struct Case {
    Point end;
    double xDirection, yDirection;
    int frame;
  };
  const Point start{100, 100};
  // A direction is -1 when the target lies to the right of the start or below it, and 1 otherwise,
  // so a tie counts as left or as higher. Each pair of signs has its own still frame: straight
  // down gives 1 and -1, which is frame 4.
  const Case cases[] = {
      {{150, 150}, -1, -1, 3},  // right and lower
      {{150, 50}, -1, 1, 2},    // right and higher
      {{150, 100}, -1, 1, 2},   // right and level
      {{50, 50}, 1, 1, 1},      // left and higher
      {{100, 50}, 1, 1, 1},     // straight up
      {{100, 100}, 1, 1, 1},    // on the start point
      {{50, 150}, 1, -1, 4},    // left and lower
      {{100, 150}, 1, -1, 4},   // straight down
  };
  FakeStructure& tower = addStructure("tower", "blue", {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.end.x << ", " << c.end.y);
    std::shared_ptr<Projectile> arrow;
    game.stage().run([&] { arrow = shootArrow(*units, tower, "structure", 0, start, c.end); });
    EXPECT_EQ(arrow->xDirection, c.xDirection);
    EXPECT_EQ(arrow->yDirection, c.yDirection);
    EXPECT_EQ(arrow->arrow_mc->currentFrame(), c.frame);
    EXPECT_FALSE(arrow->arrow_mc->isPlaying());
    EXPECT_EQ(units->arrowsArray.back(), arrow);
  }
}

TEST_F(ProjectileTest, ArrowFliesTenStepsThroughAPauseAndLeavesItsStructure) {
  FakeStructure& tower = addStructure("tower", "blue", {0, 0});
  const Point start{40, 40};
  const Point end{240, -60};
  // Held here as well as in the battle's list, so that the arrow can still be examined after the
  // list has dropped it.
  std::shared_ptr<Projectile> arrow;
  game.stage().run([&] { arrow = shootArrow(*units, tower, "structure", 0, start, end); });
  EXPECT_EQ(arrow->parent(), &tower);
  EXPECT_EQ(pictureAt(*arrow), start);
  pause(true);
  // movementNum falls from 20 by 2 a step while the picture covers a tenth of the way: after step
  // 3 it is 14 and the picture is at (100, 10).
  for (int step = 1; step <= Projectile::kFlightSteps; ++step) {
    frames(1);
    EXPECT_EQ(arrow->movementNum, 20 - 2 * step);
    EXPECT_NEAR(arrow->arrow_mc->x, start.x + (end.x - start.x) * step / 10, 1e-9);
    EXPECT_NEAR(arrow->arrow_mc->y, start.y + (end.y - start.y) * step / 10, 1e-9);
  }
  EXPECT_EQ(pictureAt(*arrow), end);
  EXPECT_EQ(arrow->parent(), nullptr) << "the end clip hands the arrow back on arrival";
  EXPECT_FALSE(arrow->arrow_mc->isHooked(Event::enterFrame, "guideArrow"));
  // Runs on past the arrival to show that the picture, with its handler unhooked, does not drift
  // beyond the end point.
  frames(5);
  EXPECT_EQ(pictureAt(*arrow), end);
  EXPECT_TRUE(units->arrowsArray.empty()) << "a spent arrow leaves the battle's list";
}

TEST_F(ProjectileTest, AnArchersArrowEmptiesItsWholeListOnArrival) {
  for (const char* type : {"blue archer", "red archer"}) {
    SCOPED_TRACE(type);
    const bool red = std::string(type) == "red archer";
    std::vector<unitRecord>& list = red ? units->redUnits : units->blueUnits;
    auto archer = game.stage().make<StandIn>(*units, red ? levels::Side::red : levels::Side::blue);
    game.stage().run([&] { units->addChild(archer); });
    list.push_back({archer, "archer", "walking"});
    // The arrow is told its shooter by type and by place in that side's unit list, so the archer
    // is recorded there before it shoots.
    const double index = static_cast<double>(list.size() - 1);
    // This arrow never flies, so an empty list at the end shows that an arrival clears every entry
    // and not just the arrow that landed.
    archer->arrowsArray.push_back(
        game.stage().make<Projectile>(*units, Projectile::Kind::arrow));  // a stale entry
    game.stage().run([&] {
      archer->arrowsArray.push_back(shootArrow(*units, *archer, type, index, {40, 40}, {90, 0}));
    });
    std::shared_ptr<Projectile> arrow = archer->arrowsArray.back();
    EXPECT_EQ(arrow->parent(), archer.get());
    frames(Projectile::kFlightSteps - 1);
    EXPECT_TRUE(archer->arrowsArray.empty());
    EXPECT_EQ(arrow->parent(), nullptr);
  }
}

TEST_F(ProjectileTest, BallHangsWhilePausedAndLandsOnTheTenthRunningTick) {
  FakeStructure& castle = addStructure("castle", "red", {spotOne().x - 220, spotOne().y + 30});
  addStructure("castle", "blue", {600, 450});
  addSite();
  repair();
  frames(2 + Trebuchet::kLaunchCount);  // set-up, aim, 76 counts
  ASSERT_EQ(units->trebAmmo.size(), 1u);
  Projectile& ball = *units->trebAmmo[0];
  EXPECT_EQ(ball.parent(), site);
  EXPECT_EQ(ball.creatorNumber, kIdentity);
  EXPECT_EQ(ball.endClip, nullptr);
  // Three steps take movementNum from 20 to 14, where it must stay through the 101 paused frames.
  // Six running frames then bring it to 2 and one more to 0, which makes ten running ticks.
  frames(3);
  pause(true);
  frames(1);
  const Point hanging = pictureAt(ball);
  const int spin = ball.arrow_mc->currentFrame();
  frames(100);
  EXPECT_EQ(pictureAt(ball), hanging);
  EXPECT_EQ(ball.arrow_mc->currentFrame(), spin);
  EXPECT_EQ(ball.movementNum, 14);
  pause(false);
  frames(6);
  EXPECT_EQ(ball.movementNum, 2);
  EXPECT_EQ(castle.health, castle.maxHealth);
  frames(1);
  EXPECT_EQ(ball.movementNum, 0);
  EXPECT_LT(castle.health, castle.maxHealth) << "the hit comes with the landing";
  // It lands on the middle of the top of the target's body, seen from the site.
  const Rect body = castle.hitBox->bounds();
  // The ball flies in the coordinates of its site, so its position is converted to the stage's
  // before it is compared with the castle's body.
  const Point landed = ball.arrow_mc->toRoot({0, 0});
  EXPECT_NEAR(landed.x, body.x + body.w / 2, 1e-9);
  EXPECT_NEAR(landed.y, body.y, 1e-9);
  ASSERT_NE(ball.burst, nullptr);
  EXPECT_FALSE(ball.arrow_mc->visible);
}

TEST_F(ProjectileTest, BallLaunchedWhilePausedDoesNotFly) {
  addSite();
  pause(true);
  auto ball = game.stage().make<Projectile>(*units, Projectile::Kind::ball);
  game.stage().run([&] {
    // The launch hangs on the added event, so addChild() below sets it off. The lambda captures a
    // plain pointer because a shared one, stored in the ball's own hook, would make the ball keep
    // itself alive.
    ball->hook(Event::added, "launchArrow", [b = ball.get()] { b->launchArrow(); });
    site->addChild(ball);
    ball->unhook(Event::added, "launchArrow");
  });
  EXPECT_FALSE(ball->arrow_mc->isHooked(Event::enterFrame, "guideArrow"));
}

TEST_F(ProjectileTest, DeathPictureLeavesTheControllerOnFrameSixtyEvenPaused) {
  for (const bool red : {true, false}) {
    SCOPED_TRACE(red);
    game.stage().run([&] {
      // death() takes no arguments: the side and the place reach it through these three fields, so
      // they have to be set before the call.
      units->deathType = red ? "red" : "blue";
      units->imageContainerX = 120;
      units->imageContainerY = 80;
      units->death();
    });
    ASSERT_FALSE(units->deathArray.empty());
    stage::ClipPtr picture = units->deathArray.back();
    EXPECT_EQ(picture->name, red ? "reddeath" : "bluedeath");
    EXPECT_EQ(picture->artOf(1).at(0).picture,
              red ? Picture::figureDeathRed : Picture::figureDeathBlue);
    EXPECT_EQ(picture->x, 120);
    EXPECT_EQ(picture->y, 80);
    EXPECT_EQ(units->children().back(), picture) << "above what the controller holds";
    pause(true);
    // The picture starts on frame 1, so this leaves it one short of its last frame. The next frame
    // both reaches the last one and takes the picture off the controller.
    frames(kDeathPictureFrames - 2);
    EXPECT_EQ(picture->parent(), units.get());
    frames(1);
    EXPECT_EQ(picture->currentFrame(), kDeathPictureFrames);
    EXPECT_EQ(picture->parent(), nullptr);
    // Leaving the controller does not clear the list, so deathArray can hold pictures that no
    // longer have a parent.
    EXPECT_EQ(units->deathArray.back(), picture);
    pause(false);
  }
}

TEST_F(ProjectileTest, WorkerDeathNoticeShowsOnTopAndLeavesOnFrameFiftyFive) {
  game.stage().run([&] { hub().blueWorkerDeathNotice(); });
  ASSERT_EQ(hub().promptArray.size(), 1u);
  const promptRecord& record = hub().promptArray[0];
  EXPECT_EQ(record.type, "worker death");
  // A plain pointer is enough here, since the record in promptArray goes on holding the notice
  // after it has left the hub.
  auto* notice = dynamic_cast<WorkerDeathNotice*>(record.name.get());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->number, 0);
  EXPECT_EQ(hub().children().back(), record.name);
  pause(true);
  // Counted from frame 1, these 53 frames lead to frame 54, where the notice is still shown; one
  // more takes it to 55 and off the hub, paused or not.
  frames(53);
  EXPECT_EQ(notice->parent(), &hub());
  frames(1);
  EXPECT_EQ(notice->currentFrame(), 55);
  EXPECT_EQ(notice->parent(), nullptr);
  // The record stays behind and still reads "running", so its status alone does not tell whether
  // the notice is on show.
  EXPECT_EQ(record.status, "running");
}

}  // namespace
}  // namespace varnholt::testing
