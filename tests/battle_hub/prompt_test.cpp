// The three battle kinds of the prompt window, on the real battlefield. A
// confirm that the lumber no longer covers takes nothing, and a trebuchet repair is paid only for
// an errand that sets off to a trebuchet still broken.
#include "battle_hub.h"
#include "hub/prompt_window.h"
#include "structures/structure.h"
#include "structures/tower.h"

namespace varnholt {
namespace {

using stage::Event;
using testing::BattleHub;

class BattlePrompt : public BattleHub {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it brings up the player screen, and enterLevel taps a
    // button on it.
    BattleHub::SetUp();
    enterLevel(1);  // level 2: one lumber spot or two, and tower sites
    startBattle();
  }

  // A tower site that is a ruin, and a tap on its bar opens its prompt.
  std::size_t ruin() {
    // The first two rows are passed over and other types are skipped, so the first tower row is
    // used. Its index is returned because a rebuild prompt names its site by index.
    for (std::size_t i = 2; i < units().structureStatus.size(); ++i) {
      structureRecord& record = units().structureStatus[i];
      if (record.type != "tower") continue;
      // A site already contested is left as it is, so destroyTower is not run on a ruin a second
      // time.
      if (record.status != "contested") {
        run([&] {
          record.status = "contested";
          record.name->destroyTower();
        });
      }
      return i;
    }
    // An ASSERT macro returns without a value and would not compile in a function that returns an
    // index. The failure is recorded here instead, and the 0 only lets the function end.
    ADD_FAILURE() << "no tower site on this level";
    return 0;
  }
  // The reference outlives the closing of the window: the row stays in promptArray, marked dead,
  // and goes on holding the window. Tests can therefore still read its parent and hooks
  // afterwards.
  promptWindow& lastPrompt() { return *hub().promptArray.back().window; }
  promptWindow& openRebuild(std::size_t site) {
    tap(*units().structureStatus[site].bars->listener);
    EXPECT_EQ(hub().promptArray.back().type, "buildBlueTower1");
    return lastPrompt();
  }
  promptWindow& openRepair(Pickup& site) {
    tap(*site.listener);
    EXPECT_EQ(hub().promptArray.back().type, "goTrebuchet1");
    return lastPrompt();
  }
};

TEST_F(BattlePrompt, ARebuildShowsItsPriceAndIsLiveAtExactlyThePrice) {
  const std::size_t site = ruin();
  // This first prompt is opened only to learn the price and is then cancelled. The second is
  // opened with exactly that much lumber, which pins the limit: equal to the price is enough.
  const double price = openRebuild(site).cost;  // the tower's towerCost
  ASSERT_GT(price, 0);
  tap(*lastPrompt().cancel_btn);
  setLumber(price);
  promptWindow& window = openRebuild(site);
  EXPECT_EQ(window.cost, price);
  EXPECT_EQ(window.towerTarget, static_cast<double>(site));
  EXPECT_EQ(window.currentFrame(), 2);
  EXPECT_EQ(window.lumberText->text(), std::to_string(static_cast<int>(price)));
  EXPECT_EQ(window.confirm_btn->currentFrame(), 1);
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::press, "blueTower1Confirmed"));
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), &window) << "on top";
  EXPECT_EQ(window.activeNum, static_cast<double>(hub().promptArray.size() - 1));
  takeSounds();
  tap(*window.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 0) << "the tower took its price";
  EXPECT_EQ(hub().promptArray.back().status, "dead");
  EXPECT_EQ(window.parent(), nullptr);
  EXPECT_EQ(count(Sound::buttonpress, takeSounds()), 1);
}

TEST_F(BattlePrompt, AShortRebuildWaitsGreyedEvenWhilePaused) {
  const std::size_t site = ruin();
  // 1.6 is short of the price of 2 passed below, although a rounded count would read 2. The
  // counter shows "1" because the fraction is cut off.
  setLumber(1.6);
  run([&] { openBattlePrompt(hub(), "buildBlueTower1", 2, static_cast<double>(site)); });
  promptWindow& window = lastPrompt();
  EXPECT_EQ(window.confirm_btn->currentFrame(), 2);
  EXPECT_EQ(hub().lumberCountTextArray[0].name->lumberText->text(), "1");
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::enterFrame, "waitingOnCost"));
  tapAt({window.confirm_btn->bounds().x + 2, window.confirm_btn->bounds().y + 2});
  EXPECT_EQ(hub().promptArray.back().status, "active") << "the greyed confirm takes no tap";
  // The waiting handler hangs on the confirm button's own frames, not on the battle clock, so it
  // goes on checking the lumber while the game is paused.
  run([&] { hub().gameStatus = GameStatus::paused; });
  frames(3);
  EXPECT_EQ(window.confirm_btn->currentFrame(), 2);
  setLumber(2);
  frames(1);
  EXPECT_EQ(window.confirm_btn->currentFrame(), 1) << "live on the first frame with the price";
  EXPECT_FALSE(window.confirm_btn->isHooked(Event::enterFrame, "waitingOnCost"));
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::press, "blueTower1Confirmed"));
  // The live confirm carries two press handlers, one that pays and builds and one that closes the
  // window.
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::press, "cancelThis"));
}

// A live confirm that the lumber no longer covers takes
// nothing and starts nothing.
TEST_F(BattlePrompt, ARebuildThatTheLumberNoLongerCoversTakesNothing) {
  const std::size_t site = ruin();
  setLumber(5);
  run([&] { openBattlePrompt(hub(), "buildBlueTower1", 5, static_cast<double>(site)); });
  promptWindow& window = lastPrompt();
  ASSERT_EQ(window.confirm_btn->currentFrame(), 1);
  // No frame runs between the drop and the tap and the confirm is already live, so the press
  // itself has to compare 4 with the price of 5.
  setLumber(4);
  tap(*window.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 4);
  EXPECT_EQ(units().structureStatus[site].status, "contested");
  EXPECT_TRUE(units().structureStatus[site].name->idleRuin()) << "no construction started";
  EXPECT_EQ(hub().promptArray.back().status, "dead") << "the window still closes";
}

TEST_F(BattlePrompt, ARebuildOfASiteNoLongerContestedTakesNothing) {
  const std::size_t site = ruin();
  setLumber(9);
  run([&] { openBattlePrompt(hub(), "buildBlueTower1", 5, static_cast<double>(site)); });
  promptWindow& window = lastPrompt();
  // Nine lumber covers the price of 5, so only the changed status can make the confirm refuse.
  units().structureStatus[site].status = "red";
  tap(*window.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 9);
  EXPECT_EQ(hub().promptArray.back().status, "dead");
}

TEST_F(BattlePrompt, CancelAndATapBesideCloseWithOneClickOrNone) {
  const std::size_t site = ruin();
  // Four passes run on the same ruin: cancel and a tap beside, first with sound and then without.
  // Each opens a prompt of its own and so adds a row.
  for (double sound : {1.0, 0.0}) {
    for (bool beside : {false, true}) {
      SCOPED_TRACE(std::to_string(sound) + (beside ? " beside" : " cancel"));
      hub().gameSound = sound;
      run([&] { openBattlePrompt(hub(), "buildBlueTower1", 5, static_cast<double>(site)); });
      promptWindow& window = lastPrompt();
      takeSounds();
      if (beside) {
        tapAt({2, 2});
      } else {
        tap(*window.cancel_btn);
      }
      EXPECT_EQ(count(Sound::buttonpress, takeSounds()), sound == 1 ? 1 : 0);
      EXPECT_EQ(hub().promptArray.back().status, "dead");
      EXPECT_EQ(window.parent(), nullptr);
      EXPECT_FALSE(window.cancel_btn->isHooked(Event::press, "cancelThis"));
    }
  }
  // Every row keeps its place; each window knew its own.
  for (std::size_t i = 0; i < hub().promptArray.size(); ++i) {
    // activeNum is an index into promptArray, so closing marks a row dead and does not erase it.
    // If row 0 were erased, the window that moved up into its place would still hold 1.
    EXPECT_EQ(hub().promptArray[i].window->activeNum, static_cast<double>(i));
    EXPECT_EQ(hub().promptArray[i].status, "dead");
  }
}

TEST_F(BattlePrompt, ATrebuchetPromptShowsTheRepairPrice) {
  Pickup& site = spawnTrebuchet();
  promptWindow& window = openRepair(site);
  EXPECT_EQ(window.currentFrame(), 3);
  EXPECT_EQ(window.lumberText->text(), "2");
  EXPECT_EQ(window.confirm_btn->currentFrame(), 2) << "no lumber yet";
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::enterFrame, "waitingOnTreb1Cost"));
  setLumber(2);
  frames(1);
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::press, "treb1Confirmed"));
}

TEST_F(BattlePrompt, WithARepairCostUpgradeTheTrebuchetCostsOne) {
  pause();
  tap(*popup().exit);
  // The fixture has already entered a battle, so that one is left first and the upgrade is in the
  // shop table before the level is entered anew. The price then drops from 2 to 1.
  hub().shopArray[static_cast<int>(ShopItem::repairCost)] = {"repair cost", 1, 0.95};
  enterLevel(1);
  startBattle();
  Pickup& site = spawnTrebuchet();
  EXPECT_EQ(openRepair(site).lumberText->text(), "1");
}

TEST_F(BattlePrompt, AConfirmedRepairPaysAndSendsTheWorker) {
  Pickup& site = spawnTrebuchet();
  setLumber(3);
  promptWindow& window = openRepair(site);
  // Checked first, so that a refusal below could not be blamed on a worker who was unable to go.
  // The repair then takes 2 of the 3 lumber.
  ASSERT_TRUE(worker().errandCanStart());
  tap(*window.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 1);
  EXPECT_EQ(hub().lumberCountTextArray[0].name->lumberText->text(), "1");
  EXPECT_EQ(worker().busy, 1);
  EXPECT_EQ(worker().pathStart, 1);
  EXPECT_EQ(hub().promptArray.back().status, "dead");
}

// The repair price is taken only for an errand that sets off.
TEST_F(BattlePrompt, ARepairThatTheLumberNoLongerCoversTakesNothing) {
  Pickup& site = spawnTrebuchet();
  setLumber(2);
  promptWindow& window = openRepair(site);
  ASSERT_EQ(window.confirm_btn->currentFrame(), 1);
  setLumber(1);
  tap(*window.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 1);
  EXPECT_EQ(worker().busy, 0) << "no errand";
  EXPECT_EQ(hub().promptArray.back().status, "dead");
}

TEST_F(BattlePrompt, ARepairWhileAnErrandRunsTakesNothing) {
  Pickup& site = spawnTrebuchet();
  setLumber(5);
  promptWindow& repair = openRepair(site);
  // A second prompt at the same time: an errand confirmed first.
  run([&] { openBattlePrompt(hub(), "goLumber1"); });
  promptWindow& errand = lastPrompt();
  tap(*errand.confirm_btn);
  ASSERT_EQ(worker().busy, 1);
  ASSERT_FALSE(worker().errandCanStart());
  // Closing the errand's window left this one open. Five lumber covers the price of 2 and the
  // trebuchet is still broken, so the busy worker is the only reason to refuse.
  tap(*repair.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 5) << "nothing paid for an order that changes nothing";
}

TEST_F(BattlePrompt, ARepairOfATrebuchetNoLongerBrokenTakesNothing) {
  Pickup& site = spawnTrebuchet();
  setLumber(5);
  promptWindow& window = openRepair(site);
  // The trebuchet leaves its broken state behind the open prompt. The lumber suffices and the
  // worker is free, so the confirm has to look at the trebuchet again when pressed.
  run([&] { site.trebuchet()->gotoAndStop(Trebuchet::kRepairing); });
  tap(*window.confirm_btn);
  EXPECT_EQ(units().lumberTextCounter, 5);
  EXPECT_EQ(worker().busy, 0);
}

TEST_F(BattlePrompt, ARepairAfterTheWorkerDiedTakesNothing) {
  Pickup& site = spawnTrebuchet();
  setLumber(5);
  promptWindow& window = openRepair(site);
  // The worker's death closes it; a confirm taken directly finds him dead.
  run([&] { worker().health = 0; });
  frames(1);
  EXPECT_EQ(units().blueUnits[0].status, "dead");
  // The row is found through the window's own index and not with back(), because the worker's
  // death adds a notice row after it.
  EXPECT_EQ(hub().promptArray[static_cast<std::size_t>(window.activeNum)].status, "dead");
  run([&] { window.treb1Confirmed(); });
  EXPECT_EQ(units().lumberTextCounter, 5);
}

TEST_F(BattlePrompt, AnErrandPromptSendsTheWorkerBeforeItCloses) {
  run([&] { openBattlePrompt(hub(), "goLumber1"); });
  promptWindow& window = lastPrompt();
  EXPECT_EQ(window.currentFrame(), 1);
  EXPECT_FALSE(window.isPlaying());
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::press, "goLumber1"));
  // Both handlers answer the same press, so one tap has to send the worker and close the window.
  EXPECT_TRUE(window.confirm_btn->isHooked(Event::press, "cancelThis"));
  EXPECT_TRUE(window.invisBg->isHooked(Event::press, "cancelThis"));
  tap(*window.confirm_btn);
  EXPECT_EQ(worker().busy, 1);
  EXPECT_EQ(worker().pathStart, 1);
  EXPECT_EQ(hub().promptArray.back().status, "dead");
  EXPECT_EQ(window.parent(), nullptr);
}

TEST_F(BattlePrompt, TheWorkerDiedNoticeIsRecordedAndLeavesByItself) {
  run([&] { hub().blueWorkerDeathNotice(); });
  ASSERT_FALSE(hub().promptArray.empty());
  // The reference points at the row itself and holds because no prompt is added after it; the
  // pause popup goes into popupArray4.
  const promptRecord& row = hub().promptArray.back();
  EXPECT_EQ(row.type, "worker death");
  EXPECT_EQ(row.status, "running");
  // A notice row has its clip in name and a null window, so code that walks promptArray has to
  // test window before using it.
  EXPECT_EQ(row.window, nullptr);
  ASSERT_NE(row.name, nullptr);
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), row.name.get());
  pause();
  // The notice starts on its frame 1, so 53 steps bring it to 54 and one more to 55, where it
  // removes itself.
  frames(53);
  EXPECT_EQ(row.name->parent(), &hub()) << "still showing on its frame 54";
  frames(1);
  EXPECT_EQ(row.name->parent(), nullptr) << "gone at its frame 55, paused or not";
  // Leaving the hub does not touch the row, so its status cannot tell whether the notice is still
  // showing.
  EXPECT_EQ(row.status, "running");
}

}  // namespace
}  // namespace varnholt
