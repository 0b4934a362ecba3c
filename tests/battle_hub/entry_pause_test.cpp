// Entering a battle, the route overlay, the pause popup with its sound switch,
// the restart and the exit.
#include <memory>

#include "battle_hub.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::Event;
using testing::BattleHub;

TEST_F(BattleHub, EnteringALevelShowsItsFrameWithTheOverlayOnTopAndPaused) {
  // A lifetime count is set before the entry, so the zeros checked in level4Catcher show that the
  // battle's counters start fresh and are not copied from the lifetime table.
  lifetime(Counter::knightKills) = 40;
  enterLevel(0);
  EXPECT_EQ(hub().currentFrame(), 2);
  ASSERT_EQ(hub().level4RouteArray.size(), 1u);
  levelRoute& route = *hub().level4RouteArray[0];
  EXPECT_EQ(route.name, "level1route");
  // Later children lie above earlier ones, so the last index is the topmost child of the hub.
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), &route)
      << "the overlay lies on top, not " << hub().childAt(hub().numChildren() - 1).name;
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  ASSERT_EQ(hub().level4Catcher.size(), 19u);
  for (const counterRecord& row : hub().level4Catcher) EXPECT_EQ(row.number, 0);
  EXPECT_EQ(hub().level4Catcher, freshCounters());
  // The registries, the counter's place and the window's.
  ASSERT_EQ(hub().lumberCountTextArray.size(), 1u);
  ASSERT_EQ(hub().sliderArray.size(), 1u);
  EXPECT_EQ(hub().lumberCountTextArray[0].id, "alive");
  EXPECT_DOUBLE_EQ(hub().lumberCountTextArray[0].name->x, 176.2);
  EXPECT_DOUBLE_EQ(hub().lumberCountTextArray[0].name->y, 423.6);
  EXPECT_EQ(slider().x, 0);
  EXPECT_EQ(slider().y, 0);
  EXPECT_EQ(slider().parent(), &hub());
  // The placed children of the level frame.
  ASSERT_NE(hub().units, nullptr);
  ASSERT_NE(hub().towerHolder, nullptr);
  ASSERT_NE(hub().background, nullptr);
  ASSERT_NE(hub().testPause, nullptr);
  EXPECT_EQ(units().level(), 0);
  EXPECT_FALSE(hub().testPause->focusable);
  EXPECT_TRUE(hub().testPause->isHooked(Event::press, "menuPopup4"));
  EXPECT_TRUE(hub().mainPersister->isHooked(Event::focusLost, "movieLostFocus"));
  // The run order: the controller's set-up, then the window's frame 1.
  EXPECT_EQ(units().aCatcher, &hub().level4Catcher);
  EXPECT_EQ(units().upgradeLoader, 1);
  EXPECT_EQ(slider().upgradeArray.size(), 8u);
  EXPECT_EQ(hub().lumberCountTextArray[0].name->lumberText->text(), "0");
  EXPECT_EQ(units().compAITicker, 0);
  // compAITicker goes up by one on a running frame, so it serves as the battle's clock here.
  // Thirty frames without a change show that the paused status holds it back.
  frames(30);
  EXPECT_EQ(units().compAITicker, 0) << "frozen under the overlay";
}

TEST_F(BattleHub, EveryLevelFrameEntersWithItsOwnOverlay) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    enterLevel(level);
    // The player screen is frame 1 and levels count from 0, while the route names count from 1.
    // Level 0 therefore gives frame 2 and "level1route", and level 9 gives frame 11 and
    // "level10route".
    EXPECT_EQ(hub().currentFrame(), level + 2);
    ASSERT_EQ(hub().level4RouteArray.size(), 1u);
    EXPECT_EQ(hub().level4RouteArray[0]->name, "level" + std::to_string(level + 1) + "route");
    EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), hub().level4RouteArray[0].get())
        << "the overlay lies above every bar";
    EXPECT_EQ(units().level(), level);
    EXPECT_EQ(slider().upgradeArray.size(), 8u);
    // The pass has to end on the player screen, because enterLevel taps a button there. The
    // overlay is tapped away first, since the pause button does nothing until the battle runs, and
    // the exit is only on the pause popup.
    startBattle();
    pause();
    tap(*popup().exit);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
}

TEST_F(BattleHub, TheOverlayTapStartsTheBattleAndItsMusic) {
  // The channel is noted before the level is entered. Zero stands for no music, so without the
  // check below a stop of this channel would prove nothing.
  const Audio::Channel menu = hub().menuSounds;
  ASSERT_NE(menu, 0);
  enterLevel();
  takeSounds();
  startBattle();
  EXPECT_TRUE(hub().level4RouteArray.empty());
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
  EXPECT_TRUE(stopped(menu)) << "the menu music stops at the tap";
  EXPECT_EQ(hub().menuSounds, menu) << "the field keeps the stopped channel";
  EXPECT_EQ(countLoops(Sound::battleSound), 1);
  EXPECT_NE(hub().battleSounds, 0);
  frames(5);
  EXPECT_EQ(units().compAITicker, 5);
}

TEST_F(BattleHub, WithSoundOffTheBattleStartsSilent) {
  // gameSound is a numeric switch, 1 for on and 0 for off. It is set on the player screen and has
  // to hold through the entry into the level.
  hub().gameSound = 0;
  enterLevel();
  takeSounds();
  startBattle();
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_EQ(hub().battleSounds, 0);
}

TEST_F(BattleHub, ThePauseButtonDoesNothingWhilePaused) {
  enterLevel();
  // The handler is called directly, so the check is on its own guard and does not depend on what
  // lies above the button.
  run([&] { hub().menuPopup4(); });
  EXPECT_TRUE(hub().popupArray4.empty()) << "not over the route overlay";
  startBattle();
  pause();
  ASSERT_EQ(hub().popupArray4.size(), 1u);
  run([&] { hub().menuPopup4(); });
  EXPECT_EQ(hub().popupArray4.size(), 1u) << "never a second popup";
}

TEST_F(BattleHub, ThePausePopupPausesAndResumeClicks) {
  enterLevel();
  startBattle();
  frames(3);
  takeSounds();
  pause();
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  ASSERT_EQ(hub().popupArray4.size(), 1u);
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), &popup());
  EXPECT_FALSE(popup().focusChildren);
  EXPECT_EQ(popup().x, 0);
  // The clock is compared with itself around the pause: three running frames bring it to 3, ten
  // paused frames leave it there, and the first frame after the resume makes it 4.
  const double clock = units().compAITicker;
  frames(10);
  EXPECT_EQ(units().compAITicker, clock) << "the clock stands still";
  EXPECT_TRUE(takeSounds().empty()) << "the music goes on, nothing new plays";
  tap(*popup().resumeGame);
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
  EXPECT_TRUE(hub().popupArray4.empty());
  // The whole list is compared, so this also fails if the resume starts a second battle loop
  // beside the one still playing.
  EXPECT_EQ(takeSounds(), std::vector<Sound>{Sound::buttonpress});
  EXPECT_FALSE(stopped(hub().battleSounds)) << "the battle music was never interrupted";
  frames(1);
  EXPECT_EQ(units().compAITicker, clock + 1);
}

TEST_F(BattleHub, TheSoundSwitch) {
  enterLevel();
  startBattle();
  pause();
  menupopup& shown = popup();
  // Frame 1 marks the toggle in force, which has no press handler, and frame 2 the one that can be
  // tapped. The two swap frames and handlers with each change, so exactly one of them is live.
  EXPECT_EQ(shown.soundOn->currentFrame(), 1);
  EXPECT_EQ(shown.soundOff->currentFrame(), 2);
  EXPECT_TRUE(shown.soundOff->isHooked(Event::press, "changeSound"));
  EXPECT_FALSE(shown.soundOn->isHooked(Event::press, "changeSound"));
  const Audio::Channel music = hub().battleSounds;
  takeSounds();
  // Off: the music stops at once, no click.
  tap(*shown.soundOff);
  EXPECT_EQ(hub().gameSound, 0);
  EXPECT_TRUE(stopped(music));
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_EQ(shown.soundOn->currentFrame(), 2);
  EXPECT_EQ(shown.soundOff->currentFrame(), 1);
  EXPECT_TRUE(shown.soundOn->isHooked(Event::press, "changeSound"));
  EXPECT_FALSE(shown.soundOff->isHooked(Event::press, "changeSound"));
  // The tap goes to the middle of the bounds, the corner plus half the width and half the height.
  // With no press handler on this toggle, neither the setting nor the sounds may change.
  const Rect inForce = shown.soundOff->bounds();
  tapAt({inForce.x + inForce.w / 2, inForce.y + inForce.h / 2});
  EXPECT_EQ(hub().gameSound, 0) << "the toggle in force takes no tap";
  EXPECT_TRUE(takeSounds().empty());
  // On: a new loop from its beginning, and one click.
  tap(*shown.soundOn);
  EXPECT_EQ(hub().gameSound, 1);
  // The loop is counted before takeSounds() is called again, because that call empties the list
  // countLoops reads. In the other order the count would be 0.
  EXPECT_EQ(countLoops(Sound::battleSound), 1);
  EXPECT_EQ(count(Sound::buttonpress, takeSounds()), 1);
  EXPECT_NE(hub().battleSounds, music);
  EXPECT_EQ(shown.soundOn->currentFrame(), 1);
  EXPECT_TRUE(shown.soundOff->isHooked(Event::press, "changeSound"));
}

// Focus is lost in three states: under the overlay, in a running battle and under the popup. Only
// the second may add a popup, so the array goes from 0 to 1 and stays at 1.
TEST_F(BattleHub, LosingFocusPausesOnlyARunningBattle) {
  enterLevel();
  game.focusLost();
  EXPECT_TRUE(hub().popupArray4.empty()) << "paused under the overlay";
  startBattle();
  game.focusLost();
  ASSERT_EQ(hub().popupArray4.size(), 1u);
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  game.focusLost();
  EXPECT_EQ(hub().popupArray4.size(), 1u);
}

TEST_F(BattleHub, TheRestartPlaysTheSameLevelAfreshAndSavesNothing) {
  enterLevel(2);
  startBattle();
  frames(20);
  // Held weakly: the frame's old children must be gone, not merely replaced
  // (a new clip may well be made where an old one stood in memory).
  const std::weak_ptr<Clip> oldUnits = hub().units->self();
  const std::weak_ptr<Clip> oldHolder = hub().towerHolder->self();
  const std::weak_ptr<Clip> oldPause = hub().testPause->self();
  const std::weak_ptr<Clip> oldBackground = hub().background->self();
  // A kill is entered by hand so that there is something to lose. After the restart it may show
  // neither in the new battle table nor in the lifetime one.
  battle(Counter::knightKills) = 3;
  const int writes = fake.storage.writes;
  pause();
  takeSounds();
  tap(*popup().restart);
  // Level 2 is on frame 4, and the restart ends on the frame it set out from. The frame number
  // alone cannot show that anything was rebuilt, which is why the old children are checked as
  // well.
  EXPECT_EQ(hub().currentFrame(), 4);
  EXPECT_TRUE(oldUnits.expired());
  EXPECT_TRUE(oldHolder.expired());
  EXPECT_TRUE(oldPause.expired());
  EXPECT_TRUE(oldBackground.expired());
  ASSERT_NE(hub().units, nullptr);
  EXPECT_EQ(units().level(), 2);
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  EXPECT_EQ(hub().lumberCountTextArray.size(), 1u);
  EXPECT_EQ(hub().sliderArray.size(), 1u);
  EXPECT_EQ(hub().level4Catcher, freshCounters()) << "the abandoned counters are lost";
  EXPECT_EQ(lifetime(Counter::knightKills), 0);
  EXPECT_EQ(hub().level4RouteArray.size(), 1u);
  EXPECT_TRUE(hub().popupArray4.empty());
  EXPECT_EQ(fake.storage.writes, writes);
  EXPECT_EQ(count(Sound::buttonpress, takeSounds()), 1) << "the tear-down's own click";
  startBattle();
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
}

TEST_F(BattleHub, ExitLeavesForThePlayerScreenWithNothingOfTheBattleAlive) {
  enterLevel(6);
  startBattle();
  frames(200);
  const int writes = fake.storage.writes;
  pause();
  takeSounds();
  tap(*popup().exit);
  EXPECT_EQ(hub().currentFrame(), 1);
  EXPECT_EQ(hub().gameStatus, GameStatus::running);
  ASSERT_NE(hub().menuClip, nullptr);
  EXPECT_EQ(host().currentFrame(), host().frameOf("playerscreen"));
  EXPECT_FALSE(host().achievementCountText->visible) << "the new host was set up";
  EXPECT_FALSE(host().achievementCountShadowText->visible);
  ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  EXPECT_EQ(hub().units, nullptr);
  EXPECT_EQ(hub().testPause, nullptr);
  EXPECT_EQ(fake.storage.writes, writes);
  EXPECT_TRUE(hub().promptArray.empty());
  EXPECT_TRUE(hub().sliderArray.empty());
  EXPECT_TRUE(hub().lumberCountTextArray.empty());
  EXPECT_TRUE(hub().level4Catcher.empty());
  EXPECT_FALSE(hub().mainPersister->isHooked(Event::focusLost, "movieLostFocus"));
  EXPECT_EQ(fake.device.frameRate, 24);
  // The sounds are taken once and kept, because a second takeSounds() would return an empty list
  // and the second count would fail.
  const std::vector<Sound> sounds = takeSounds();
  EXPECT_EQ(count(Sound::buttonpress, sounds), 1) << "one click for the whole way out";
  EXPECT_EQ(count(Sound::menuSound, sounds), 1) << "the player screen starts the menu music anew";
  // SetUp also let two frames pass before it counted clips and hooks. The same wait is needed here
  // for the two counts to be comparable.
  frames(2);
  EXPECT_EQ(game.stage().liveClips(), screenClips);
  EXPECT_EQ(game.stage().liveHooks(), screenHooks);
}

TEST_F(BattleHub, LeavingWithSoundSwitchedOffStartsNoMenuMusic) {
  enterLevel();
  startBattle();
  pause();
  tap(*popup().soundOff);
  takeSounds();
  tap(*popup().exit);
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_EQ(hub().menuSounds, 0);
  // gameSound is still 0 from the first half, so this battle starts silent and the popup has to
  // switch the sound on again before the exit.
  enterLevel();
  startBattle();
  pause();
  tap(*popup().soundOn);
  // Switching the sound on has just played a click and a battle loop. They are dropped here so
  // that the list below holds only what the exit plays.
  takeSounds();
  tap(*popup().exit);
  const std::vector<Sound> sounds = takeSounds();
  EXPECT_EQ(count(Sound::menuSound, sounds), 1);
  EXPECT_NE(hub().menuSounds, 0);
}

TEST_F(BattleHub, APauseOverAnOpenUpgradeWindowLeavesItOpenBehind) {
  enterLevel();
  startBattle();
  run([&] { slider().openCastlePage(); });
  // The popup is brought up by the loss of focus and not by the pause button, so the test does not
  // depend on whether the open window covers that button.
  game.focusLost();
  ASSERT_EQ(hub().popupArray4.size(), 1u);
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), &popup()) << "the popup lies above it";
  EXPECT_EQ(slider().currentFrame(), gameslider::kCastlePage);
  tap(*popup().resumeGame);
  EXPECT_EQ(slider().currentFrame(), gameslider::kCastlePage) << "still open after the resume";
}

}  // namespace
}  // namespace varnholt
