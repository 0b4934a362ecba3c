// The shop, played through taps: gold buys the five levels of the seven
// permanent upgrades, each purchase is counted, paid out in achievements and
// saved, and what was bought is still there after the game is started again.
#include "screens/shop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "hub/main_menu.h"
#include "hub/player_screen.h"
#include "hub/prompt_window.h"
#include "hub/save_record.h"
#include "library/menus.h"
#include "platform/desktop/sdl_canvas.h"
#include "screens/award_popup.h"
#include "screens/tutorial.h"
#include "support/front_end.h"

namespace varnholt {
namespace {

using stage::Clip;
using stage::Event;

constexpr std::array<ShopItem, kShopItemCount> kItems{
    ShopItem::startingLumber, ShopItem::gatheringRate, ShopItem::battleGold, ShopItem::repairCost,
    ShopItem::lumberPile,     ShopItem::upgradeCost,   ShopItem::trebDamage};
// Gold paid by the first "upgrades" achievement, at one purchase.
constexpr double kFirstUpgradeAward = 25;

class Shop : public testing::FrontEnd {
 protected:
  void SetUp() override { throughMainMenu(*this, false); }

  // Taps through the main menu's button and declines the tutorial offer: the
  // player screen is then shown. Works on any run of the game.
  template <class Run>
  static void throughMainMenu(Run& run, bool continueGame) {
    run.frames(139 + 14);
    mainMenuIntroClip& buttons = *run.host().mainMenuClassArray.at(0)->introClip;
    run.tap(continueGame ? static_cast<Clip&>(*buttons.continuegame)
                         : static_cast<Clip&>(*buttons.newgame));
    run.frames(18);
    run.tap(*run.host().tutorialClassArray.at(0)->promptArray.at(0)->cancel_btn);
    ASSERT_EQ(run.host().playerScreenClassArray.size(), 1u);
  }

  // From the player screen into the shop, with this much gold.
  void openShop(double gold) {
    hub().money = gold;
    tap(*host().playerScreenClassArray.at(0)->shop);
    ASSERT_EQ(host().shopClassArray.size(), 1u);
    fake.audio.played.clear();
  }
  shopClass& shop() { return *host().shopClassArray.at(0); }
  shopGathering_336& item(ShopItem which) {
    return *shop().shopButtonsArray.at(static_cast<std::size_t>(which));
  }
  const shopRecord& row(ShopItem which) { return hub().shopArray.at(static_cast<int>(which)); }
  double upgradesCounted() {
    return hub().achievementCatcher.at(static_cast<int>(Counter::upgrades)).number;
  }
  // A tap where the item stands, whether or not it would take it.
  void tapWhereItStands(Clip& clip) {
    const Rect area = clip.bounds();
    tapAt({area.x + area.w / 2, area.y + area.h / 2});
  }
  saveRecord saved() {
    const auto record = decode(fake.storage.records.at(std::string(SaveStore::kKey)));
    EXPECT_TRUE(record.has_value());
    return record.value_or(saveRecord{});
  }
};

TEST_F(Shop, AFreshGameOffersEveryItemAtItsFirstPrice) {
  openShop(500);
  EXPECT_EQ(host().moneyText->text(), "500");
  EXPECT_EQ(shop().shopButtonsArray.size(), 7u);
  for (ShopItem which : kItems) {
    SCOPED_TRACE(static_cast<int>(which));
    shopGathering_336& it = item(which);
    EXPECT_EQ(it.item(), which) << "the list is in the order of the shop's table";
    EXPECT_EQ(it.currentFrame(), 1);
    EXPECT_FALSE(it.isPlaying());
    EXPECT_EQ(it.cost, 500);
    EXPECT_EQ(it.costText->text(), "500");
    EXPECT_EQ(it.costShadow->text(), "500");
    EXPECT_FALSE(it.description->text().empty());
    EXPECT_EQ(it.description->text(), it.shadowDescription->text());
    EXPECT_TRUE(it.isHooked(Event::press, "shopPurchase"));
    EXPECT_TRUE(it.looksAffordable());
  }
  EXPECT_TRUE(shop().back->isHooked(Event::press, "shopGotoPlayerScreen"));
}

// The price is compared with the gold as it is: equal buys, one less does not,
// and a press that buys nothing plays nothing and saves nothing.
TEST_F(Shop, ExactlyThePriceBuysAndOneGoldLessDoesNothing) {
  openShop(499);
  shopGathering_336& repairs = item(ShopItem::repairCost);
  EXPECT_FALSE(repairs.looksAffordable());
  EXPECT_EQ(repairs.priceTag->currentFrame(), 2) << "the tag is greyed";
  const int writes = fake.storage.writes;
  tap(repairs);
  EXPECT_EQ(row(ShopItem::repairCost).level, 0);
  EXPECT_EQ(hub().money, 499);
  EXPECT_EQ(upgradesCounted(), 0);
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_EQ(fake.storage.writes, writes);

  hub().money = 500;
  tap(repairs);
  EXPECT_EQ(row(ShopItem::repairCost).level, 1);
  EXPECT_EQ(row(ShopItem::repairCost).modifier, 0.95);
  EXPECT_EQ(hub().money, 0 + kFirstUpgradeAward);
  EXPECT_EQ(repairs.currentFrame(), 2);
  EXPECT_EQ(repairs.cost, 1000);
  EXPECT_EQ(repairs.costText->text(), "1000");
  EXPECT_EQ(repairs.costShadow->text(), "1000");
  EXPECT_EQ(takeSounds(), std::vector<Sound>{Sound::coins});
  // Only the bought row changed.
  for (ShopItem other : kItems) {
    if (other == ShopItem::repairCost) continue;
    EXPECT_EQ(row(other), freshShop().at(static_cast<int>(other)));
    EXPECT_EQ(item(other).currentFrame(), 1);
  }
}

// The first purchase counts one "upgrades" and the award loop pays its
// achievement at once, but the gold display shows it only at its next redraw;
// the pop-up slides in over the shop without covering anything of it.
TEST_F(Shop, TheFirstPurchasePaysItsAchievementAndThePopUpShowsOverTheShop) {
  openShop(1600);
  tap(item(ShopItem::startingLumber));
  EXPECT_EQ(upgradesCounted(), 1);
  EXPECT_EQ(hub().money, 1100 + kFirstUpgradeAward);
  EXPECT_EQ(host().moneyText->text(), "1100");
  EXPECT_EQ(host().moneyShadow->text(), "1100");
  ASSERT_EQ(hub().showArray.size(), 1u);
  EXPECT_EQ(hub().showArray[0]->descriptionText, "Purchase an item");
  EXPECT_EQ(saved().money, 1100 + kFirstUpgradeAward) << "the award is saved with the purchase";

  frames(30);
  showAwardedAchievement& popup = *hub().showArray.at(0);
  ASSERT_EQ(popup.parent(), &hub());
  EXPECT_GT(popup.currentFrame(), 1);
  const Rect over = popup.bounds();
  ASSERT_FALSE(over.empty());
  for (ShopItem which : kItems) {
    EXPECT_FALSE(item(which).bounds().overlaps(over)) << static_cast<int>(which);
  }
  EXPECT_FALSE(shop().back->bounds().overlaps(over));

  // The next purchase (1000) redraws the gold, with the award in it.
  tap(item(ShopItem::startingLumber));
  EXPECT_EQ(host().moneyText->text(), "125");
}

// Each item's five levels in order, at rising prices, each with its row's
// modifier; then it is bought out and no longer reacts. All seven rows, 35
// purchases, which also pays the last "upgrades" achievement.
TEST_F(Shop, EveryItemSellsFiveLevelsAndThenIsSoldOut) {
  const std::array<std::array<double, 5>, kShopItemCount> modifiers{{
      {1, 2, 3, 5, 7},
      {3, 6, 9, 12, 15},
      {1.05, 1.1, 1.15, 1.2, 1.25},
      {0.95, 0.9, 0.85, 0.8, 0.75},
      {1.05, 1.1, 1.15, 1.2, 1.25},
      {0.95, 0.9, 0.85, 0.8, 0.75},
      {0.95, 0.9, 0.85, 0.8, 0.75},
  }};
  const std::array<double, 5> prices{500, 1000, 1750, 2750, 4000};
  openShop(0);
  for (ShopItem which : kItems) {
    SCOPED_TRACE(static_cast<int>(which));
    shopGathering_336& it = item(which);
    for (int level = 0; level < 5; ++level) {
      ASSERT_EQ(it.cost, prices[level]);
      hub().money = prices[level];
      tap(it);
      EXPECT_EQ(row(which).level, level + 1);
      EXPECT_EQ(row(which).modifier, modifiers[static_cast<int>(which)][level]);
      EXPECT_EQ(it.currentFrame(), level + 2);
      EXPECT_EQ(saved().shopArray, hub().shopArray) << "every purchase is saved";
    }
    EXPECT_EQ(it.soldOutText->text(), "Sold out");
    EXPECT_EQ(it.soldOutShadow->text(), "Sold out");
    EXPECT_EQ(it.costText, nullptr) << "a bought-out item shows no price";
    EXPECT_FALSE(it.isHooked(Event::press, "shopPurchase"));
    EXPECT_EQ(it.icon->alpha, 1) << "bought out is not greyed";

    hub().money = 100000;
    fake.audio.played.clear();
    const int writes = fake.storage.writes;
    tapWhereItStands(it);
    EXPECT_EQ(row(which).level, 5);
    EXPECT_EQ(hub().money, 100000);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(fake.storage.writes, writes);
  }
  EXPECT_EQ(upgradesCounted(), 35);
  for (const achievementRecord& goal : hub().achievementArray) {
    if (goal.type == Counter::upgrades) {
      EXPECT_EQ(goal.status, AchievementStatus::awarded) << goal.name;
    }
  }
}

TEST_F(Shop, ThePriceTagsFollowTheGoldAfterEachPurchase) {
  openShop(1500);
  for (ShopItem which : kItems) EXPECT_TRUE(item(which).looksAffordable());
  tap(item(ShopItem::battleGold));  // 1000 left, and 25 paid
  EXPECT_TRUE(item(ShopItem::battleGold).looksAffordable()) << "the next level costs 1000";
  tap(item(ShopItem::battleGold));  // 25 left
  for (ShopItem which : kItems) {
    EXPECT_FALSE(item(which).looksAffordable()) << static_cast<int>(which);
    EXPECT_FALSE(item(which).pressLook) << "what cannot be bought does not press in";
  }
}

TEST_F(Shop, ThePurchaseSoundFollowsTheSoundSwitch) {
  for (const double sound : {1.0, 0.0}) {
    SCOPED_TRACE(sound);
    openShop(5000);
    hub().gameSound = sound;
    tap(item(ShopItem::gatheringRate));
    EXPECT_EQ(takeSounds(), sound == 1 ? std::vector<Sound>{Sound::coins} : std::vector<Sound>{});
    tap(*shop().back);
    EXPECT_EQ(takeSounds(),
              sound == 1 ? std::vector<Sound>{Sound::buttonpress} : std::vector<Sound>{});
  }
}

// Back clicks, saves nothing, takes the shop away whole and shows the player
// screen, leaving no clip or handler of it behind once the award pop-up it
// caused has played; a visit after it builds a new shop from the table.
TEST_F(Shop, BackLeavesWithOneClickAndWritesNothing) {
  frames(1);
  const int clips = game.stage().liveClips();
  const int hooks = game.stage().liveHooks();
  openShop(2000);
  tap(item(ShopItem::lumberPile));
  EXPECT_EQ(takeSounds(), std::vector<Sound>{Sound::coins});
  const int writes = fake.storage.writes;
  std::weak_ptr<shopClass> first = host().shopClassArray.at(0);
  tap(*shop().back);
  EXPECT_EQ(takeSounds(), std::vector<Sound>{Sound::buttonpress});
  EXPECT_EQ(fake.storage.writes, writes);
  EXPECT_TRUE(host().shopClassArray.empty());
  EXPECT_EQ(host().currentFrame(), host().frameOf("playerscreen"));
  ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
  frames(1);
  EXPECT_TRUE(first.expired()) << "nothing holds the old shop";
  frames(24 + library::kAwardPopupFrames);
  ASSERT_TRUE(hub().showArray.empty());
  EXPECT_EQ(game.stage().liveClips(), clips);
  EXPECT_EQ(game.stage().liveHooks(), hooks);

  openShop(hub().money);
  EXPECT_EQ(item(ShopItem::lumberPile).currentFrame(), 2);
  EXPECT_EQ(item(ShopItem::lumberPile).cost, 1000);
  EXPECT_EQ(host().moneyText->text(), std::to_string(static_cast<long long>(hub().money)));
}

// The game on the same storage, started anew and continued from the main
// menu, still has what was bought.
class LaterRun {
 public:
  explicit LaterRun(const testing::MemoryStorage& storage) {
    fake_.storage.records = storage.records;
    game_.resize(640, 480);
    game_.start();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_.frame();
  }
  void tap(Clip& clip) {
    const Rect area = clip.bounds();
    const Point middle{area.x + area.w / 2, area.y + area.h / 2};
    ASSERT_EQ(game_.stage().pressTarget(middle), &clip) << "the tap would not reach " << clip.name;
    game_.pointerDown(middle);
    game_.pointerUp(middle);
  }
  game_mc_1& hub() { return *game_.root().game_mc; }
  menu_2& host() { return *hub().menuClip; }

 private:
  testing::FakePlatform fake_;
  Game game_{fake_.platform()};
};

TEST_F(Shop, PurchasesSurviveARestart) {
  openShop(3000);
  tap(item(ShopItem::gatheringRate));
  tap(item(ShopItem::gatheringRate));
  tap(item(ShopItem::trebDamage));
  const double gold = hub().money;
  tap(*shop().back);

  LaterRun later(fake.storage);
  throughMainMenu(later, true);
  EXPECT_EQ(later.hub().money, gold);
  later.tap(*later.host().playerScreenClassArray.at(0)->shop);
  ASSERT_EQ(later.host().shopClassArray.size(), 1u);
  shopClass& again = *later.host().shopClassArray.at(0);
  EXPECT_EQ(again.gatheringRate->currentFrame(), 3);
  EXPECT_EQ(again.gatheringRate->cost, 1750);
  EXPECT_EQ(again.trebuchetDamage->currentFrame(), 2);
  EXPECT_EQ(again.startingLumber->currentFrame(), 1);
  EXPECT_EQ(later.hub().shopArray[1].modifier, 6);
  EXPECT_EQ(later.hub().shopArray[6].modifier, 0.95);
  EXPECT_EQ(later.hub().achievementCatcher[static_cast<int>(Counter::upgrades)].number, 3);
  EXPECT_EQ(later.host().moneyText->text(), std::to_string(static_cast<long long>(gold)));
}

// The rows on a real canvas with the game's fonts: every text fits its field at
// every level, every row is a tap target of at least 54 x 54 that overlaps no
// other, and nothing that takes a tap lies where the award pop-ups slide in.
class ShopLayout : public Shop {
 protected:
  // Texts are measured at the size they are drawn, and glyphs do not scale
  // evenly: the stage as a window shows it, a phone in landscape, and twice.
  struct Screen {
    int width, height;
  };
  static constexpr std::array<Screen, 3> kScreens{{{640, 480}, {844, 390}, {1280, 960}}};

  void SetUp() override {
    Shop::SetUp();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    for (const Screen& screen : kScreens) {
      SDL_Window* window =
          SDL_CreateWindow("shop", 0, 0, screen.width, screen.height, SDL_WINDOW_HIDDEN);
      ASSERT_NE(window, nullptr) << SDL_GetError();
      windows_.push_back(window);
      SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      ASSERT_NE(renderer, nullptr) << SDL_GetError();
      renderers_.push_back(renderer);
      canvases_.push_back(std::make_unique<desktop::SdlCanvas>(renderer, VARNHOLT_TEST_ASSETS));
    }
  }
  void TearDown() override {
    canvases_.clear();
    for (SDL_Renderer* renderer : renderers_) SDL_DestroyRenderer(renderer);
    for (SDL_Window* window : windows_) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
  }

  void expectTextsFit(const Clip& clip) {
    if (const auto* field = dynamic_cast<const stage::TextField*>(&clip)) {
      for (const auto& canvas : canvases_) {
        EXPECT_TRUE(field->fits(*canvas)) << "'" << field->text() << "' does not fit at "
                                          << canvas->pixelWidth() << " x " << canvas->pixelHeight();
      }
    }
    for (const auto& child : clip.children()) expectTextsFit(*child);
  }

  std::vector<SDL_Window*> windows_;
  std::vector<SDL_Renderer*> renderers_;
  std::vector<std::unique_ptr<desktop::SdlCanvas>> canvases_;
};

TEST_F(ShopLayout, EveryRowReadsAndTakesItsTapsAtEveryLevel) {
  constexpr Rect kPopUps{0, 0, 280, 200};
  openShop(0);
  for (int level = 0; level <= kShopMaxLevel; ++level) {
    SCOPED_TRACE(level);
    expectTextsFit(shop());
    for (ShopItem which : kItems) {
      const Rect area = item(which).bounds();
      EXPECT_GE(area.w, 54);
      EXPECT_GE(area.h, 54);
      EXPECT_FALSE(area.overlaps(kPopUps));
      EXPECT_TRUE((Rect{0, 0, 640, 480}.intersected(area) == area)) << "on the stage";
      for (ShopItem other : kItems) {
        if (other != which) {
          EXPECT_FALSE(area.overlaps(item(other).bounds()));
        }
      }
      EXPECT_FALSE(area.overlaps(shop().back->bounds()));
      // The line beside the price, and the price or "Sold out" across its
      // plate (a line's box runs higher than its letters, so its middle line
      // is what stands on the plate).
      shopGathering_336& it = item(which);
      const Clip* plate = it.priceTag ? it.priceTag : it.soldOutRibbon;
      const stage::TextField* words = it.costText ? it.costText : it.soldOutText;
      ASSERT_TRUE(plate && words);
      const Rect on = plate->bounds(), text = words->bounds();
      EXPECT_FALSE(it.description->bounds().overlaps(on));
      EXPECT_TRUE(on.x <= text.x && text.right() <= on.right());
      EXPECT_TRUE(on.contains({text.x, text.y + text.h / 2}));
    }
    const Rect back = shop().back->bounds();
    EXPECT_GE(back.w, 54);
    EXPECT_GE(back.h, 54);
    EXPECT_FALSE(back.overlaps(kPopUps));
    if (level == kShopMaxLevel) break;
    for (ShopItem which : kItems) {
      hub().money = item(which).cost;
      tap(item(which));
    }
  }
}

}  // namespace
}  // namespace varnholt
