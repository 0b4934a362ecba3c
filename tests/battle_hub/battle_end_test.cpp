// The end of a battle: victory and defeat, medals, counters and rewards, the
// end screens and their two buttons.
#include "battle_hub.h"
#include "hub/save_record.h"

namespace varnholt {
namespace {

using stage::Event;
using testing::BattleHub;

// Battles here are not fought out. play() brings one to its running state and end() forces the
// outcome on it, so a test can set counters, health or lumber between the two calls and then read
// what the ending did with them.
class BattleEnd : public BattleHub {
 protected:
  void play(int level, const std::string& difficulty = "normal") {
    hub().currentDifficulty = difficulty;
    enterLevel(level);
    startBattle();
  }
  // The attacker's part: endBattle set, then finishBattle, inside a frame.
  void end(const std::string& how, double clock) {
    // The clock is overwritten just before the outcome, so the medal and the shown time depend on
    // this number and not on how many frames the test really ran.
    units().compAITicker = clock;
    run([&] {
      hub().endBattle = how;
      hub().finishBattle();
    });
  }
  // Only for a battle that ended in victory. The checks are EXPECT because gtest's ASSERT macros
  // return void and cannot stand in a function that returns a reference.
  victoryScreen& victory() {
    EXPECT_EQ(hub().victoryArray4.size(), 1u);
    victoryScreen* shown = hub().victoryArray4.at(0)->victory();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  // Decodes the stored record itself, so a test sees what was written at the save and not the
  // hub's present state, which may have moved on since.
  saveRecord saved() { return *decode(fake.storage.records.at("varnholt1")); }
};

// One clock value in frames with the medal frame (3 gold, 2 silver, 1 bronze), time text and
// normal-difficulty reward it must give.
struct Grade {
  double clock;
  int medalsFrame;
  const char* timer;
  double reward;
};

TEST_F(BattleEnd, TheMedalAndTheTimeFollowTheBattleClock) {
  // The clocks sit on both sides of each border: gold ends below 4320, silver below 7000. The
  // seconds are frames / 24 with the fraction dropped, so 4319 gives 179 (179.96), and 6999 and
  // 7000 both give 291 though their medals differ.
  for (const Grade& g : {Grade{4319, 3, "(179 Sec.)", 250}, Grade{4320, 2, "(180 Sec.)", 190},
                         Grade{6999, 2, "(291 Sec.)", 190}, Grade{7000, 1, "(291 Sec.)", 145}}) {
    SCOPED_TRACE(g.clock);
    play(0);
    // Read anew each round, since leaving for the player screen can pay medal achievements on top
    // of the battle's reward.
    const double money = hub().money;
    end("victory", g.clock);
    ASSERT_EQ(hub().victoryArray4.size(), 1u);
    victoryScreen& screen = victory();
    EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), &screen);
    EXPECT_EQ(screen.medals->currentFrame(), g.medalsFrame);
    EXPECT_EQ(screen.timer->text(), g.timer);
    EXPECT_EQ(hub().money, money + g.reward);
    tap(*screen.exit);
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  }
}

TEST_F(BattleEnd, AVictoryGradesPaysSavesAndShowsItsScreen) {
  play(0);
  const Audio::Channel music = hub().battleSounds;
  // Empties the list of sounds played so far, so the later count holds only those of the ending.
  takeSounds();
  battle(Counter::knightKills) = 7;
  battle(Counter::castleKills) = 1;
  end("victory", 100);
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  EXPECT_TRUE(stopped(music));
  EXPECT_EQ(count(Sound::victorySnd, takeSounds()), 1);
  EXPECT_EQ(hub().levelInfoArray[0].normal, Medal::gold);
  // A first gold also counts the silver and bronze tiers below it, so one victory raises all three
  // counters.
  EXPECT_EQ(lifetime(Counter::bronzeMedals), 1);
  EXPECT_EQ(lifetime(Counter::silverMedals), 1);
  EXPECT_EQ(lifetime(Counter::goldMedals), 1);
  EXPECT_EQ(lifetime(Counter::knightKills), 7) << "the battle's counters merged";
  EXPECT_EQ(lifetime(Counter::castleKills), 1);
  EXPECT_EQ(hub().money, 250);
  EXPECT_EQ(hub().currentLevel, 1) << "on to the next level";
  // Saved after the merge and the reward, before the level moved on.
  const saveRecord record = saved();
  EXPECT_EQ(record.money, 250);
  EXPECT_EQ(record.levelInfoArray[0].normal, Medal::gold);
  EXPECT_EQ(record.achievementCatcher[static_cast<int>(Counter::knightKills)].number, 7);
  // The screen.
  ASSERT_EQ(hub().victoryArray4.size(), 1u);
  endScreen& screen = *hub().victoryArray4[0];
  EXPECT_FALSE(screen.focusChildren);
  EXPECT_TRUE(screen.restartButton()->isHooked(Event::press, "popupRestart4"));
  EXPECT_TRUE(screen.exitButton()->isHooked(Event::press, "continueIt"));
  // The pause does not open over it.
  game.focusLost();
  EXPECT_TRUE(hub().popupArray4.empty());
  frames(10);
  EXPECT_EQ(units().compAITicker, 100) << "paused for good";
}

TEST_F(BattleEnd, TheVictoryScreenShowsTheMedalRewardAndTime) {
  hub().shopArray[static_cast<int>(ShopItem::battleGold)].modifier = 1.05;
  play(0);
  end("victory", 5000);
  victoryScreen& screen = victory();
  EXPECT_EQ(screen.medals->currentFrame(), 2) << "silver";
  EXPECT_EQ(screen.reward->text(), "200");  // ceiling(190 x 1.05) = 199.5 -> 200
  EXPECT_EQ(screen.rewardShadow->text(), "200");
  EXPECT_EQ(screen.timer->text(), "(208 Sec.)");
  EXPECT_EQ(screen.timerShadow->text(), "(208 Sec.)");
  EXPECT_EQ(screen.x, 0);
  EXPECT_EQ(screen.y, 0);
  EXPECT_EQ(hub().money, 200);
}

TEST_F(BattleEnd, ASecondGoldPaysAgainButCountsNoTier) {
  play(0);
  end("victory", 100);
  // Leaving pays the achievements for the first gold, so the money to compare with is taken only
  // after this tap.
  tap(*hub().victoryArray4[0]->exitButton());
  const double money = hub().money;  // with the medal achievements paid there
  play(0);
  end("victory", 100);
  EXPECT_EQ(hub().money, money + 250);
  EXPECT_EQ(lifetime(Counter::goldMedals), 1);
  EXPECT_EQ(lifetime(Counter::bronzeMedals), 1);
}

TEST_F(BattleEnd, ABronzeAfterAGoldKeepsTheGold) {
  hub().levelInfoArray[0].normal = Medal::gold;
  play(0);
  // 8000 is past the 7000 border and grades bronze. The reward follows this battle's medal (145),
  // while the stored medal and the tier counters change only for a better one.
  end("victory", 8000);
  EXPECT_EQ(hub().levelInfoArray[0].normal, Medal::gold);
  EXPECT_EQ(hub().money, 145);
  EXPECT_EQ(lifetime(Counter::bronzeMedals), 0);
}

TEST_F(BattleEnd, SilverAtBattleGoldOnePointOneIsTheCeilingOfTheProduct) {
  // 190 x 1.1 is 209 on paper, but 1.1 as a double lies slightly above it and the product lands
  // just over 209, so the ceiling is 210. The same happens at 380 and 760, giving 419 and 837.
  // Rounding to nearest would break all three.
  for (const auto& [difficulty, reward] :
       {std::pair{"normal", 210.0}, std::pair{"hard", 419.0}, std::pair{"mayhem", 837.0}}) {
    SCOPED_TRACE(difficulty);
    hub().money = 0;
    hub().shopArray[static_cast<int>(ShopItem::battleGold)].modifier = 1.1;
    play(0, difficulty);
    end("victory", 5000);
    EXPECT_EQ(hub().money, reward);
    tap(*hub().victoryArray4[0]->exitButton());
  }
}

TEST_F(BattleEnd, UnlocksStockpileAndUpgradesAreCounted) {
  play(4);
  // The stockpile counter keeps whole logs: 38.2 is stored as 38.
  units().lumberTextCounter = 38.2;
  for (upgradeRecord& upgrade : slider().upgradeArray) upgrade.level = 5;
  end("victory", 100);
  EXPECT_EQ(lifetime(Counter::hardUnlocked), 1);
  EXPECT_EQ(lifetime(Counter::mayhemUnlocked), 0);
  EXPECT_EQ(lifetime(Counter::normalStockpile), 38);
  EXPECT_EQ(lifetime(Counter::max), 1);
  EXPECT_EQ(hub().currentLevel, 5);
  tap(*hub().victoryArray4[0]->exitButton());

  play(4);
  // Neither rounded up to 39 nor added to the earlier 38.
  units().lumberTextCounter = 38.9;
  end("victory", 100);
  EXPECT_EQ(lifetime(Counter::normalStockpile), 38) << "38.9 over 38 stores 38 again";
  EXPECT_EQ(lifetime(Counter::max), 1) << "not every upgrade bought out";
  tap(*hub().victoryArray4[0]->exitButton());

  // Levels count from 0, so 9 is the tenth. The hard medal is kept in a field of its own, apart
  // from the normal one.
  play(9, "hard");
  end("victory", 100);
  EXPECT_EQ(lifetime(Counter::mayhemUnlocked), 1);
  EXPECT_EQ(hub().currentLevel, 9) << "level 10 stays the last";
  EXPECT_EQ(hub().levelInfoArray[9].hard, Medal::gold);
}

TEST_F(BattleEnd, TheWorkerCountsForHealthOrForDeath) {
  play(0);
  // The border itself: health equal to a tenth of the starting health still earns the counter.
  run([&] { worker().health = worker().startHealth * 0.1; });
  end("victory", 100);
  EXPECT_EQ(lifetime(Counter::workerHealth), 1) << "exactly a tenth counts";
  EXPECT_EQ(lifetime(Counter::workerDeath), 0);
  tap(*hub().victoryArray4[0]->exitButton());

  play(0);
  run([&] { worker().health = 0; });
  // Zero health alone does not mark the worker dead; a frame has to run before the status changes,
  // and the ending must come after that.
  frames(1);
  ASSERT_EQ(units().blueUnits[0].status, "dead");
  end("victory", 100);
  // Lifetime counters carry over from the first battle, so an unchanged 1 means that this one
  // added nothing.
  EXPECT_EQ(lifetime(Counter::workerHealth), 1) << "a dead worker counts only for death";
  EXPECT_EQ(lifetime(Counter::workerDeath), 1);
}

TEST_F(BattleEnd, ADefeatMergesAndSavesButPaysNothing) {
  play(3);
  const Audio::Channel music = hub().battleSounds;
  takeSounds();
  battle(Counter::lumber) = 12;
  end("defeat", 100);
  EXPECT_TRUE(stopped(music));
  EXPECT_EQ(count(Sound::loss, takeSounds()), 1);
  EXPECT_EQ(hub().money, 0);
  EXPECT_EQ(lifetime(Counter::lumber), 12);
  EXPECT_EQ(lifetime(Counter::bronzeMedals), 0);
  EXPECT_EQ(hub().levelInfoArray[3].normal, Medal::none);
  EXPECT_EQ(hub().currentLevel, 3);
  EXPECT_EQ(saved().achievementCatcher[static_cast<int>(Counter::lumber)].number, 12);
  ASSERT_EQ(hub().victoryArray4.size(), 1u);
  EXPECT_FALSE(hub().victoryArray4[0]->focusChildren);
  // Restart plays the same level.
  tap(*hub().victoryArray4[0]->restartButton());
  EXPECT_EQ(hub().currentFrame(), 5);
  EXPECT_TRUE(hub().victoryArray4.empty());
  // The route overlay is up again, so the restarted battle waits for its start tap.
  EXPECT_EQ(hub().level4RouteArray.size(), 1u);
}

TEST_F(BattleEnd, RestartAfterAVictoryPlaysTheNextLevel) {
  play(2);
  end("victory", 100);
  tap(*hub().victoryArray4[0]->restartButton());
  EXPECT_EQ(hub().currentFrame(), 5);
  // The victory already moved currentLevel from 2 to 3, and the restart enters that level. After a
  // defeat the level has not moved, so the same button replays it.
  EXPECT_EQ(units().level(), 3);
  // The counters merged at the victory must not stay in the new battle, or its end would add them
  // a second time.
  EXPECT_EQ(hub().level4Catcher, freshCounters());
}

TEST_F(BattleEnd, ExitAfterAVictoryLeavesWithOneClickForThePlayerScreen) {
  play(0);
  end("victory", 100);
  takeSounds();
  tap(*hub().victoryArray4[0]->exitButton());
  EXPECT_EQ(hub().currentFrame(), 1);
  EXPECT_EQ(host().currentFrame(), host().frameOf("playerscreen"));
  EXPECT_EQ(host().moneyText->text(), std::to_string(static_cast<int>(hub().money)));
  // Exactly one: the way out passes through the hub to the player screen, and no step of it may
  // add a second click.
  EXPECT_EQ(count(Sound::buttonpress, takeSounds()), 1);
  EXPECT_TRUE(hub().victoryArray4.empty());
}

TEST_F(BattleEnd, NoEndWithoutAnOutcome) {
  play(0);
  run([&] {
    hub().endBattle = "";
    hub().finishBattle();
  });
  // finishBattle pauses the game even when it puts up no end screen.
  EXPECT_EQ(hub().gameStatus, GameStatus::paused);
  EXPECT_TRUE(hub().victoryArray4.empty());
}

}  // namespace
}  // namespace varnholt
