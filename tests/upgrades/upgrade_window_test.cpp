// The upgrade window: its strength bar, its two pages and the eight upgrades
// that battle lumber buys, on a controller with stand-in structures and worker.
#include "structures/upgrade_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "battle_hub/battle_hub.h"
#include "battlefield/battlefield.h"
#include "hub/battle_clips.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "structures/cost_display.h"
#include "structures/structure.h"
#include "support/front_end.h"
#include "troops/unit.h"

namespace varnholt {
namespace {

using library::UpgradeKind;

// The worker as the window meets it: what the Knight Health modifier stood at
// each time it was asked to top its health up.
class StandInWorker : public Unit {
 public:
  StandInWorker(stage::Stage& stage, Battlefield& units) : Unit(stage, units, levels::Side::blue) {}
  void testFunc() override {}
  void cleanUp() override {}
  void statUpdater() override { seen.push_back(units().player.knightHealth); }
  std::vector<double> seen;
};

// A castle or tower that logs its top-ups: its index and the Tower Health
// modifier it found.
class StandInStructure : public Structure {
 public:
  using Log = std::vector<std::pair<int, double>>;
  StandInStructure(stage::Stage& stage, Battlefield& units, Log& log, int index)
      : Structure(stage, units), log_(log), index_(index) {}
  void healthUpdater() override {}
  void statUpdater() override { log_.emplace_back(index_, units().player.towerHealth); }

 private:
  Log& log_;
  int index_;
};

constexpr std::array<UpgradeKind, 4> kCastleKinds{
    UpgradeKind::gathering, UpgradeKind::unitProduction, UpgradeKind::towerHealth,
    UpgradeKind::unitHealth};

class UpgradeWindow : public testing::FrontEnd {
 protected:
  void SetUp() override {
    skipIntro();
    hub().updateArray();  // the shop's tables: "upgrade cost" at 1
  }
  void TearDown() override {
    game.stage().run([&] {
      if (window) {
        // As the battle's tear-down leaves it.
        if (window->slider) window->slider->unhook(stage::Event::enterFrame, "sliderTicker");
        hub().removeChild(*window);
      }
      hub().sliderArray.clear();
      hub().lumberCountTextArray.clear();
      hub().units = nullptr;
    });
  }

  // A battle of the level (index 0 to 9) as the hub's level frame leaves it:
  // the controller set up, the window made and its closed frame run.
  void startBattle(int level, double lumber) {
    hub().currentLevel = level;
    units = game.stage().make<Battlefield>(hub(), level);
    hub().units = units.get();
    units->lumberTextCounter = lumber;
    worker = game.stage().make<StandInWorker>(*units);
    units->blueUnits.push_back({worker, "worker", "walking"});
    counter = game.stage().make<lumberCountText>();
    hub().lumberCountTextArray.push_back({counter, "alive"});
    window = game.stage().make<gameslider>(hub());
    hub().sliderArray.push_back({window, "alive"});
    game.stage().run([&] {
      hub().addChild(window);
      window->enterClosed();
    });
    takeSounds();
  }

  void open(bool castlePage) {
    game.stage().run([&] { castlePage ? window->openCastlePage() : window->openTowerPage(); });
  }
  CostDisplay& item(UpgradeKind kind) {
    CostDisplay* shown = window->costDisplay(kind);
    EXPECT_NE(shown, nullptr) << library::upgradeKindName(kind) << " is not shown";
    return *shown;
  }
  void buy(UpgradeKind kind) { tap(item(kind)); }
  double level(const char* kind) const {
    for (const upgradeRecord& row : window->upgradeArray)
      if (row.name == kind) return row.level;
    ADD_FAILURE() << "no row " << kind;
    return -1;
  }
  int sliderClicks() {
    const std::vector<Sound> sounds = takeSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), Sound::sliderClick));
  }

  std::shared_ptr<Battlefield> units;
  std::shared_ptr<StandInWorker> worker;
  std::shared_ptr<lumberCountText> counter;
  std::shared_ptr<gameslider> window;
};

// What each kind changes on the controller.
double& valueOf(Battlefield& units, UpgradeKind kind) {
  SideModifiers& p = units.player;
  switch (kind) {
    case UpgradeKind::gathering:
      return units.lumberMultiplier;
    case UpgradeKind::unitProduction:
      return p.towerProduction;
    case UpgradeKind::towerHealth:
      return p.towerHealth;
    case UpgradeKind::unitHealth:
      return p.knightHealth;
    case UpgradeKind::knightSpeed:
      return p.knightAttackSpeed;
    case UpgradeKind::archerSpeed:
      return p.archerAttackSpeed;
    case UpgradeKind::knightDamage:
      return p.knightDamage;
    case UpgradeKind::archerDamage:
      return p.archerDamage;
  }
  return p.workerAttackSpeed;
}

std::vector<double> everyValue(Battlefield& units) {
  std::vector<double> values;
  for (int k = 0; k < 8; ++k) values.push_back(valueOf(units, static_cast<UpgradeKind>(k)));
  values.push_back(units.player.workerAttackSpeed);
  return values;
}

TEST_F(UpgradeWindow, TheRecordsAreBuiltOnceAndOutliveEveryClose) {
  startBattle(3, 100);
  EXPECT_EQ(units->upgradeLoader, 1);
  EXPECT_EQ(window->currentFrame(), gameslider::kClosed);
  std::vector<std::string> names;
  for (const upgradeRecord& row : window->upgradeArray) {
    names.push_back(row.name);
    EXPECT_EQ(row.status, "unlocked");
    EXPECT_EQ(row.level, 0);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"archerDamage", "archerSpeed", "gathering",
                                             "knightDamage", "knightSpeed", "towerHealth",
                                             "unitHealth", "unitProduction"}));
  open(true);
  buy(UpgradeKind::gathering);
  game.stage().run([&] { window->closeIt(); });
  open(false);
  buy(UpgradeKind::archerDamage);
  game.stage().run([&] { window->closeIt2(); });
  ASSERT_EQ(window->upgradeArray.size(), 8u);
  EXPECT_EQ(window->upgradeArray[0].level, 1);  // archerDamage
  EXPECT_EQ(window->upgradeArray[2].level, 1);  // gathering
}

TEST_F(UpgradeWindow, AWindowDroppedWithoutItsTearDownTakesItsTickerAlong) {
  startBattle(3, 0);
  const std::weak_ptr<stage::Clip> bar = window->slider->self();
  game.stage().run([&] {
    hub().removeChild(*window);
    hub().sliderArray.clear();
    window.reset();
  });
  frames(50);
  EXPECT_TRUE(bar.expired());
}

TEST_F(UpgradeWindow, StrengthBarShowsHalfTheBlueScoreAgainstTheRed) {
  struct Case {
    double blue, red;
    int frame;
  };
  startBattle(3, 0);
  for (const Case& c : {Case{1, 1, 50}, Case{11, 10, 56}, Case{3, 1, 100}, Case{0, 1, 1},
                        Case{2, 1, 100}, Case{1, 4, 13}}) {
    SCOPED_TRACE(::testing::Message() << c.blue << " against " << c.red);
    units->blueUnitAmount = c.blue;
    units->redUnitAmount = c.red;
    game.stage().run([&] { window->updateSlider(); });
    EXPECT_EQ(window->slider->currentFrame(), c.frame);
  }
}

// One ticker however often the window opens and closes: the bar is redrawn on
// every 48th running frame, paused frames are not counted, and every return
// to frame 1 redraws it at once and starts the count again.
TEST_F(UpgradeWindow, StrengthBarRedrawsEvery48RunningFrames) {
  startBattle(3, 0);
  EXPECT_EQ(window->slider->currentFrame(), 50);
  for (int cycle = 0; cycle < 3; ++cycle) {
    open(true);
    game.stage().run([&] { window->closeIt(); });
    open(false);
    game.stage().run([&] { window->closeIt2(); });
  }
  EXPECT_TRUE(window->slider->isHooked(stage::Event::enterFrame, "sliderTicker"));

  units->blueUnitAmount = 3;
  frames(47);
  EXPECT_EQ(window->sliderCounter, 47);
  EXPECT_EQ(window->slider->currentFrame(), 50);
  frames(1);
  EXPECT_EQ(window->slider->currentFrame(), 100);
  EXPECT_EQ(window->sliderCounter, 0);

  units->blueUnitAmount = 0;
  hub().gameStatus = GameStatus::paused;
  frames(100);
  EXPECT_EQ(window->sliderCounter, 0);
  hub().gameStatus = GameStatus::running;
  frames(20);
  EXPECT_EQ(window->slider->currentFrame(), 100);
  open(true);
  game.stage().run([&] { window->closeIt(); });
  EXPECT_EQ(window->slider->currentFrame(), 1);
  EXPECT_EQ(window->sliderCounter, 0);
}

// Five steps of each kind: its value's running sum (or the speed ladder),
// nothing else changed, the prices paid, a click each, the item bought out.
TEST_F(UpgradeWindow, FiveStepsOfEachKind) {
  struct Case {
    UpgradeKind kind;
    bool castlePage;
    std::array<double, 5> values;  // after each step
    double paid;                   // the ladder's sum
  };
  const std::array<double, 5> plusTwo{1.2, 1.4, 1.5999999999999999, 1.7999999999999998,
                                      1.9999999999999998};
  const std::array<double, 5> speeds{3, 6, 9, 12, 18};
  const Case cases[] = {
      {UpgradeKind::gathering, true, plusTwo, 65},
      {UpgradeKind::unitProduction,
       true,
       {1.15, 1.2999999999999998, 1.4499999999999997, 1.5999999999999996, 1.7499999999999996},
       86},
      {UpgradeKind::towerHealth, true, plusTwo, 85},
      {UpgradeKind::unitHealth, true, plusTwo, 76},
      {UpgradeKind::knightSpeed, false, speeds, 65},
      {UpgradeKind::archerSpeed, false, speeds, 65},
      {UpgradeKind::knightDamage, false, plusTwo, 79},
      {UpgradeKind::archerDamage, false, plusTwo, 79},
  };
  for (const Case& c : cases) {
    const char* name = library::upgradeKindName(c.kind);
    SCOPED_TRACE(name);
    startBattle(3, 1000.5);
    open(c.castlePage);
    const std::vector<double> before = everyValue(*units);
    for (int step = 0; step < 5; ++step) {
      // The speed steps set their value whatever stood before.
      if (c.kind == UpgradeKind::knightSpeed || c.kind == UpgradeKind::archerSpeed)
        valueOf(*units, c.kind) = 7.5;
      buy(c.kind);
      EXPECT_EQ(valueOf(*units, c.kind), c.values[static_cast<std::size_t>(step)]);
      EXPECT_EQ(level(name), step + 1);
      EXPECT_EQ(item(c.kind).currentFrame(), step + 2);
    }
    std::vector<double> after = everyValue(*units);
    after[static_cast<std::size_t>(c.kind)] = before[static_cast<std::size_t>(c.kind)];
    EXPECT_EQ(after, before);
    EXPECT_EQ(units->lumberTextCounter, 1000.5 - c.paid);
    EXPECT_EQ(counter->lumberText->text(), std::to_string(static_cast<int>(1000 - c.paid)));
    EXPECT_EQ(sliderClicks(), 5);
    EXPECT_EQ(window->currentFrame(),
              c.castlePage ? gameslider::kCastlePage : gameslider::kTowerPage);
    TearDown();
  }
}

TEST_F(UpgradeWindow, AStepNeedsTheWholePriceAndALevelBelowFive) {
  startBattle(3, 4.5);
  open(true);
  buy(UpgradeKind::unitHealth);  // price 4: the half log stays
  EXPECT_EQ(units->lumberTextCounter, 0.5);
  EXPECT_EQ(counter->lumberText->text(), "0");
  EXPECT_EQ(counter->shadowText->text(), "0");
  EXPECT_EQ(level("unitHealth"), 1);
  EXPECT_EQ(sliderClicks(), 1);

  units->lumberTextCounter = 7.9;  // the next price is 8
  buy(UpgradeKind::unitHealth);
  EXPECT_EQ(units->lumberTextCounter, 7.9);
  EXPECT_EQ(units->player.knightHealth, 1.2);
  EXPECT_EQ(level("unitHealth"), 1);
  EXPECT_EQ(item(UpgradeKind::unitHealth).currentFrame(), 2);
  EXPECT_EQ(sliderClicks(), 0);
  EXPECT_EQ(window->currentFrame(), gameslider::kCastlePage);

  units->lumberTextCounter = 8 + 14 + 22 + 28;
  for (int step = 2; step <= 5; ++step) buy(UpgradeKind::unitHealth);
  EXPECT_EQ(units->lumberTextCounter, 0);
  takeSounds();
  units->lumberTextCounter = 500;
  buy(UpgradeKind::unitHealth);
  EXPECT_EQ(units->lumberTextCounter, 500);
  EXPECT_EQ(units->player.knightHealth, 1.9999999999999998);
  EXPECT_EQ(level("unitHealth"), 5);
  EXPECT_EQ(sliderClicks(), 0);
}

TEST_F(UpgradeWindow, PricesFollowTheShopsUpgradeCost) {
  hub().shopArray.at(static_cast<std::size_t>(ShopItem::upgradeCost)).modifier = 0.8;
  startBattle(3, 4 + 8);  // towerHealth steps 1 and 2 at 0.8
  open(true);
  EXPECT_EQ(item(UpgradeKind::towerHealth).cost, 4);
  buy(UpgradeKind::towerHealth);
  EXPECT_EQ(item(UpgradeKind::towerHealth).cost, 8);
  buy(UpgradeKind::towerHealth);
  EXPECT_EQ(units->lumberTextCounter, 0);
  EXPECT_EQ(level("towerHealth"), 2);
}

TEST_F(UpgradeWindow, TowerHealthTopsUpEveryBlueStructureInOrder) {
  startBattle(3, 100);
  StandInStructure::Log log;
  const char* statuses[] = {"red", "blue", "blue", "red", "contested", "blue"};
  for (int i = 0; i < 6; ++i) {
    auto site = game.stage().make<StandInStructure>(*units, log, i);
    units->structureStatus.push_back(
        {site, statuses[i], i < 2 ? "castle" : "tower", nullptr, nullptr, nullptr, 0});
  }
  open(true);
  buy(UpgradeKind::towerHealth);
  EXPECT_EQ(log, (StandInStructure::Log{{1, 1.2}, {2, 1.2}, {5, 1.2}}));
}

// The worker's health follows the Knight Health modifier: a unit-health step
// tops it up while it lives, an arrow-damage step asks it in any case.
TEST_F(UpgradeWindow, TheWorkerIsToppedUpByHealthAndArrowSteps) {
  startBattle(3, 100);
  open(true);
  buy(UpgradeKind::unitHealth);
  buy(UpgradeKind::gathering);
  EXPECT_EQ(worker->seen, (std::vector<double>{1.2}));

  units->blueUnits[0].status = "dead";
  buy(UpgradeKind::unitHealth);
  EXPECT_EQ(units->player.knightHealth, 1.4);
  EXPECT_EQ(units->lumberTextCounter, 100 - 4 - 3 - 8);
  EXPECT_EQ(worker->seen.size(), 1u);
  open(false);
  buy(UpgradeKind::archerDamage);
  EXPECT_EQ(worker->seen, (std::vector<double>{1.2, 1.4}));
}

// On level 1 every castle-page step also strengthens the knights; the worker
// takes the health bonus at its next top-up, not the one of the same step.
TEST_F(UpgradeWindow, FirstLevelCastleStepsStrengthenTheKnights) {
  startBattle(0, 1000);
  open(true);
  buy(UpgradeKind::gathering);
  EXPECT_EQ(units->player.knightAttackSpeed, 2);
  EXPECT_EQ(units->player.knightDamage, 1.1);
  EXPECT_EQ(units->player.knightHealth, 1.1);
  buy(UpgradeKind::unitHealth);
  EXPECT_EQ(worker->seen, (std::vector<double>{1 + 0.1 + 0.2}));
  EXPECT_EQ(units->player.knightHealth, 1 + 0.1 + 0.2 + 0.1);
  open(false);
  buy(UpgradeKind::knightDamage);  // the tower page gives no bonus
  EXPECT_EQ(units->player.knightAttackSpeed, 3);
  EXPECT_EQ(units->player.knightDamage, 1.1 + 0.1 + 0.2);
}

TEST_F(UpgradeWindow, AllTwentyCastleStepsOnlyCountTheBonusOnLevelOne) {
  for (const auto& [levelIndex, speed] : {std::pair{0, 21.0}, std::pair{3, 1.0}}) {
    SCOPED_TRACE(levelIndex);
    startBattle(levelIndex, 1000);
    open(true);
    for (UpgradeKind kind : kCastleKinds)
      for (int step = 0; step < 5; ++step) buy(kind);
    for (UpgradeKind kind : kCastleKinds) EXPECT_EQ(level(library::upgradeKindName(kind)), 5);
    EXPECT_EQ(units->player.knightAttackSpeed, speed);
    TearDown();
  }
}

TEST_F(UpgradeWindow, PagesSwitchAndCloseCleanly) {
  startBattle(3, 100);
  open(true);
  buy(UpgradeKind::gathering);
  EXPECT_TRUE(window->invisBg->isHooked(stage::Event::press, "closeIt"));

  open(false);  // a blue tower's bar while the castle page is open
  EXPECT_EQ(window->currentFrame(), gameslider::kTowerPage);
  EXPECT_EQ(window->costDisplay(UpgradeKind::gathering), nullptr);
  EXPECT_FALSE(window->invisBg->isHooked(stage::Event::press, "closeIt"));
  EXPECT_TRUE(window->invisBg->isHooked(stage::Event::press, "closeIt2"));
  EXPECT_TRUE(item(UpgradeKind::knightSpeed).isHooked(stage::Event::press, "increaseKnightSpeed"));

  open(true);  // and back: the castle page's items at their levels
  EXPECT_EQ(item(UpgradeKind::gathering).currentFrame(), 2);
  EXPECT_EQ(item(UpgradeKind::gathering).cost, 7);
  EXPECT_EQ(item(UpgradeKind::towerHealth).currentFrame(), 1);
  EXPECT_TRUE(item(UpgradeKind::gathering).isHooked(stage::Event::press, "increaseGathering"));
  EXPECT_FALSE(window->invisBg->isHooked(stage::Event::press, "closeIt2"));

  // The open page's bar again only raises the window.
  CostDisplay* shown = &item(UpgradeKind::gathering);
  auto above = game.stage().make<stage::Clip>();
  game.stage().run([&] { hub().addChild(above); });
  open(true);
  EXPECT_EQ(&hub().childAt(hub().numChildren() - 1), window.get());
  EXPECT_EQ(&item(UpgradeKind::gathering), shown);

  // Beside the board.
  ASSERT_EQ(game.stage().pressTarget({8, 8}), window->invisBg);
  tapAt({8, 8});
  EXPECT_EQ(window->currentFrame(), gameslider::kClosed);
  EXPECT_EQ(window->invisBg, nullptr);
  EXPECT_EQ(level("gathering"), 1);
  game.stage().run([&] { hub().removeChild(*above); });
}

// A falling blue tower closes the tower page and sends the window to frame 1.
TEST_F(UpgradeWindow, ClosingTheTowerPageFromOutside) {
  startBattle(3, 100);
  open(false);
  buy(UpgradeKind::archerSpeed);
  game.stage().run([&] {
    window->closeIt2();
    window->gotoAndStop(gameslider::kClosed);
  });
  EXPECT_EQ(window->currentFrame(), gameslider::kClosed);
  EXPECT_EQ(units->player.archerAttackSpeed, 3);
  open(false);
  EXPECT_EQ(item(UpgradeKind::archerSpeed).currentFrame(), 2);
  EXPECT_EQ(item(UpgradeKind::archerSpeed).cost, 7);
}

// The items' prices: the shop's "upgrade cost" at 0.75, shown on both texts
// on every priced frame; a jump from frame 1 holds the later frame's price.
TEST_F(UpgradeWindow, CostDisplaysShowTheNextStepsPrice) {
  hub().shopArray.at(static_cast<std::size_t>(ShopItem::upgradeCost)).modifier = 0.75;
  struct Case {
    UpgradeKind kind;
    std::array<double, 5> prices;
  };
  for (const Case& c : {Case{UpgradeKind::gathering, {2, 5, 9, 13, 18}},
                        Case{UpgradeKind::towerHealth, {3, 7, 12, 18, 22}},
                        Case{UpgradeKind::unitProduction, {3, 6, 10, 18, 26}}}) {
    SCOPED_TRACE(library::upgradeKindName(c.kind));
    auto display = game.stage().make<CostDisplay>(hub(), c.kind);
    game.stage().run([] {});
    EXPECT_FALSE(display->isPlaying());
    for (int frame = 1; frame <= 5; ++frame) {
      game.stage().run([&] { display->gotoAndStop(frame); });
      const double price = c.prices[static_cast<std::size_t>(frame - 1)];
      EXPECT_EQ(display->cost, price);
      const std::string digits = std::to_string(static_cast<int>(price));
      EXPECT_EQ(display->lumberText->text(), digits);
      EXPECT_EQ(display->shadowText->text(), digits);
    }
  }
  std::shared_ptr<CostDisplay> jumped;
  game.stage().run([&] {
    jumped = game.stage().make<CostDisplay>(hub(), UpgradeKind::gathering);
    jumped->gotoAndStop(4);
  });
  EXPECT_EQ(jumped->cost, 13);
  EXPECT_EQ(jumped->lumberText->text(), "13");
}

// A battle of level 1 as the player meets it: the blue castle's bar opens
// the castle page over the running battle, and the lumber buys real top-ups
// of the worker and the castle.
class UpgradesInBattle : public testing::BattleHub {};

TEST_F(UpgradesInBattle, TheCastlePageBuysTopUpsOfTheRealWorkerAndCastle) {
  enterLevel(0);
  startBattle();
  Structure& castle = *units().structureStatus.at(1).name;
  const double castleHealth = castle.health;
  const double workerHealth = worker().health;
  tap(*units().structureStatus.at(1).bars->listener);
  ASSERT_EQ(slider().currentFrame(), gameslider::kCastlePage);

  setLumber(4 + 5 + 0.5);
  tap(*slider().costDisplay(UpgradeKind::unitHealth));
  tap(*slider().costDisplay(UpgradeKind::towerHealth));
  EXPECT_DOUBLE_EQ(worker().health, workerHealth + 0.2 * 100);
  EXPECT_DOUBLE_EQ(castle.health, castleHealth + 0.2 * 1500);
  EXPECT_DOUBLE_EQ(castle.maxHealth, castle.health);
  EXPECT_EQ(units().lumberTextCounter, 0.5);
  EXPECT_EQ(hub().lumberCountTextArray.at(0).name->lumberText->text(), "0");
  EXPECT_EQ(units().player.knightAttackSpeed, 3);
  EXPECT_EQ(count(Sound::sliderClick, takeSounds()), 2);
  tapAt({8, 8});
  EXPECT_EQ(slider().currentFrame(), gameslider::kClosed);
}

}  // namespace
}  // namespace varnholt
