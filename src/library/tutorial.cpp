#include "library/tutorial.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/achievements.h"
#include "library/level_art.h"
#include "library/map.h"
#include "library/menus.h"
#include "library/numbers.h"
#include "library/percent_bar.h"
#include "library/places.h"
#include "library/shop.h"
#include "library/ui.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using stage::Art;
using stage::Clip;
using stage::TextField;
using stage::TextStyle;

// The page's text a little larger than running text elsewhere: it is what the
// page is for, and it has the room. The notes beside it are smaller.
constexpr double kPageTextSize = 22;
constexpr double kNoteSize = 17;

TextStyle onParchment(stage::Align align, bool multiline, double size, bool shadow = false) {
  TextStyle style = shadow ? shadowStyle(TextKind::body, align, multiline, Ground::light)
                           : textStyle(TextKind::body, align, multiline, Ground::light);
  style.size = size;
  return style;
}

// Where the cells of the book's picture stand: every cell is laid out on the
// stage, its anchor at the stage's origin.
enum BookCell { closedScroll = 0, openScroll = 1, tapHand = 2, pointer = 3 };

// The page number beneath the crest; at the foot of the column, level with
// the page's text, the hint to tap in two lines and under it the pointing hand.
constexpr Rect kPageNumberArea{26, 196, 138, 22};
constexpr Rect kHintArea{26, 336, 138, 40};
// The hand is laid out pointing at (66, 292) on the stage; it stands under
// the hint, pointing on.
constexpr Point kHandAt{12, 104};
constexpr int kHandFrames = 24;

std::shared_ptr<TextField> fixedText(stage::Stage& stage, Rect area, TextStyle style,
                                     std::string text) {
  auto field = stage.make<TextField>(area, style);
  field->setText(std::move(text));
  field->takesPresses = false;
  return field;
}

// A child that the game never addresses: the slot that the timeline keeps
// pointing at it lives with the make function.
template <class T>
void placeFixed(Clip& clip, int from, int to, std::function<std::shared_ptr<T>()> make,
                std::vector<stage::TweenKey> tween = {}) {
  auto slot = std::make_shared<T*>(nullptr);
  T*& member = *slot;
  clip.place<T>(
      member, from, to, [slot, make = std::move(make)] { return make(); }, std::move(tween));
}

// The pointing hand beside the hint, nodding once a second.
std::shared_ptr<Clip> nodHand(stage::Stage& stage) {
  auto hand = stage.make<Clip>();
  hand->takesPresses = false;
  hand->setFrameCount(kHandFrames);
  placeFixed<Clip>(*hand, 1, kHandFrames,
                   [&stage] {
                     auto picture = stage.make<Clip>();
                     picture->art(1, 1, Art{Picture::tutorialBook, tapHand, kHandAt});
                     picture->takesPresses = false;
                     return picture;
                   },
                   {{1, 0, 0}, {8, 3, 0}, {12, 4, 0}, {16, 3, 0}, {24, 0, 0}});
  return hand;
}

// --- The pictures ---------------------------------------------------------------------

// A clip that holds the parts that the game's own dress functions bind.
template <class Parts>
struct Dressed : Clip, Parts {
  explicit Dressed(stage::Stage& stage) : Clip(stage) {}
};

void setPair(TextField* text, TextField* shadow, const std::string& words) {
  if (text) text->setText(words);
  if (shadow) shadow->setText(words);
}

// A clip that shows of its children only what falls in the picture's opening.
std::shared_ptr<Clip> opening(stage::Stage& stage) {
  auto frame = stage.make<Clip>();
  frame->clipRect = kTutorialPicture;
  frame->takesPresses = false;
  return frame;
}

// A look into the hub's space: the region `centre` +- width / 2 across (and as
// high as the shape of `into` makes it) fills `into`, a part of the opening,
// and nothing of it shows beyond.
std::shared_ptr<Clip> lookAt(Clip& frame, Point centre, double width,
                             Rect into = kTutorialPicture) {
  auto part = frame.stage().make<Clip>();
  part->clipRect = into;
  part->takesPresses = false;
  frame.addChild(part);
  auto view = frame.stage().make<Clip>();
  const double scale = into.w / width;
  view->scaleX = view->scaleY = scale;
  view->x = into.x + into.w / 2 - centre.x * scale;
  view->y = into.y + into.h / 2 - centre.y * scale;
  view->takesPresses = false;
  part->addChild(view);
  return view;
}

// Where a structure's health bar and production gauge stand in its bars.
constexpr Point kHealthAt{26, 3.5};
constexpr Point kGaugeAt{26, 10.5};

// The battlefield's things, drawn on the level's ground as the battle draws
// them: the nearer a thing stands the later it is drawn, and the bars over
// all of them.
class Field {
 public:
  Field(Clip& view, int level) : view_(view) { dressLevelGround(view, level); }
  ~Field() {
    std::stable_sort(things_.begin(), things_.end(),
                     [](const Thing& a, const Thing& b) { return a.depth < b.depth; });
    for (const Thing& thing : things_) view_.art(1, 1, thing.art);
    for (const Art& bar : bars_) view_.art(1, 1, bar);
  }
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  void castle(Side side, Point place, Point bars, int health = 100, int gauge = 40) {
    put(castleCell(side), {place.x + kCastleAnchor.x, place.y + kCastleAnchor.y});
    structureBars(healthBar(side), bars, health, gauge);
  }
  void tower(PictureCell cell, Point place) {
    put(cell, {place.x + kTowerAnchor.x, place.y + kTowerAnchor.y});
  }
  void structureBars(Bar health, Point bars, int percent, int gauge) {
    bar(barCell(health, percent), {bars.x + kHealthAt.x, bars.y + kHealthAt.y});
    bar(barCell(Bar::production, gauge), {bars.x + kGaugeAt.x, bars.y + kGaugeAt.y});
  }
  void buildBar(Point bars, int percent) {
    bar(barCell(Bar::build, percent), {bars.x + kHealthAt.x, bars.y + kHealthAt.y});
  }
  void figure(const TutorialFigure& unit, bool withBar = true) {
    const Action action = unit.action;
    const int facing = drawnFacing(action, unit.facing);
    const int pose = std::clamp(unit.pose, 0, std::max(0, poses(unit.figure, action) - 1));
    things_.push_back(
        {Art{picture(unit.figure, action), cell(unit.figure, action, facing, pose), unit.feet},
         unit.feet.y});
    if (withBar && unit.hasBar) bar(barCell(unit.barLook, unit.barPercent), unit.bar);
  }
  void put(PictureCell cell, Point at) {
    things_.push_back({Art{cell.picture, cell.cell, at}, at.y});
  }
  void bar(PictureCell cell, Point at) { bars_.push_back(Art{cell.picture, cell.cell, at}); }

 private:
  struct Thing {
    Art art;
    double depth = 0;
  };
  Clip& view_;
  std::vector<Thing> things_;
  std::vector<Art> bars_;
};

// Where a point of a view lands on the page.
Point onPage(const Clip& view, Point at) {
  return {view.x + at.x * view.scaleX, view.y + at.y * view.scaleY};
}

// A hand pressing a spot of the page, its fingertip on the spot.
void pointAt(Clip& frame, Point target) {
  auto hand = frame.stage().make<Clip>();
  hand->takesPresses = false;
  hand->art(1, 1, Art{Picture::tutorialBook, pointer, target});
  frame.addChild(hand);
}

// The battle's controls at their places: the pause button, the lumber
// counter showing `lumber`, and the strength bar on its plate (the closed
// upgrade window). Returns the window, whose page the caller may open.
Dressed<UpgradeWindowParts>& controls(Clip& view, const TutorialFacts& facts) {
  stage::Stage& stage = view.stage();
  auto pause = stage.make<Clip>();
  dressPauseButton(*pause);
  pause->takesPresses = false;
  view.addChild(pause);
  auto counter = stage.make<Dressed<LumberCounterParts>>();
  dressLumberCounter(*counter, *counter);
  counter->x = kLumberCounterPlace.x;
  counter->y = kLumberCounterPlace.y;
  setPair(counter->lumberText, counter->shadowText, plainNumber(facts.lumber));
  view.addChild(counter);
  auto window = stage.make<Dressed<UpgradeWindowParts>>();
  const std::array<double, 8> prices = facts.upgradePrices;
  dressUpgradeWindow(*window, *window, [&stage, prices](const char* kindName) {
    auto item = stage.make<Dressed<UpgradeItemParts>>();
    for (int k = 0; k < 8; ++k) {
      const auto kind = static_cast<UpgradeKind>(k);
      if (std::string_view(upgradeKindName(kind)) != kindName) continue;
      dressUpgradeItem(*item, *item, kind);
      setPair(item->lumberText, item->shadowText, plainNumber(prices[static_cast<std::size_t>(k)]));
    }
    item->gotoAndStop(1);
    return item;
  });
  window->takesPresses = false;
  view.addChild(window);
  return *window;
}

using Page = std::function<void(Clip& frame, const TutorialFacts& facts)>;

// The whole field of battle, both castles, the tower and the fight between.
void pageWelcome(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  auto view = lookAt(frame, {300, 250}, 700);
  Field field(*view, f.level);
  field.castle(Side::blue, f.blueCastle, f.blueBar);
  field.castle(Side::red, f.redCastle, f.redBar);
  field.tower(towerCell(Side::blue), f.site);
  field.structureBars(Bar::healthBlue, f.siteBar, 100, 60);
  for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
  for (const TutorialFigure& unit : f.redKnights) field.figure(unit);
  for (const TutorialFigure& unit : f.archers) field.figure(unit);
  field.figure(f.chopping);
}

// The two kingdoms side by side: the blue castle with its knights setting
// out, and the red one that they march on.
constexpr double kHalfGap = 3;

void pageKingdoms(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect& all = kTutorialPicture;
  const double half = all.w / 2 - kHalfGap;
  const Rect blueSide{all.x, all.y, half, all.h};
  const Rect redSide{all.x + all.w - half, all.y, half, all.h};
  const Rect blue = castlePicture(f.blueCastle);
  const Rect red = castlePicture(f.redCastle);
  {
    auto view = lookAt(frame, {blue.x + blue.w / 2 - 24, blue.y + blue.h / 2 + 8}, 210, blueSide);
    Field field(*view, f.level);
    field.castle(Side::blue, f.blueCastle, f.blueBar);
    for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
  }
  auto view = lookAt(frame, {red.x + red.w / 2 + 26, red.y + red.h / 2 - 4}, 210, redSide);
  Field field(*view, f.level);
  field.castle(Side::red, f.redCastle, f.redBar);
  for (const TutorialFigure& unit : f.redKnights) field.figure(unit);
}

// The worker at his tree, close up. He stands a short step back from it,
// so that the tree shows beside him and not behind him.
constexpr double kStepBack = 18;

void pageWorker(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  TutorialFigure worker = f.chopping;
  worker.feet.x += kStepBack;
  worker.bar.x += kStepBack;
  auto view = lookAt(frame, {worker.feet.x - 16, worker.feet.y - 34}, 250);
  Field field(*view, f.level);
  field.figure(worker);
}

// The corner of the battle with the pause button and the lumber beside it.
void pageLumberCount(Clip& frame, const TutorialFacts& facts) {
  // The field's lower left corner, down to the screen's foot.
  auto view = lookAt(frame, {160, 380}, 330);
  Field field(*view, facts.field.level);
  controls(*view, facts);
  pointAt(frame, onPage(*view, {kLumberCounterPlace.x + 74, kLumberCounterPlace.y + 36}));
}

// A finger on the blue castle.
void pagePressStructure(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  auto view = lookAt(frame, {f.blueCastle.x + 10, f.blueCastle.y + 10}, 300);
  {
    Field field(*view, f.level);
    field.castle(Side::blue, f.blueCastle, f.blueBar);
    field.figure(f.blueKnights.front());
  }
  const Rect box = castlePicture(f.blueCastle);
  pointAt(frame, onPage(*view, {box.x + 30, box.y + 75}));
}

// The towers' upgrade window, open over the battle, as a tap on a tower opens it.
void pageUpgradeWindow(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  auto view = lookAt(frame, {330, 240}, 795);
  {
    Field field(*view, f.level);
    field.castle(Side::blue, f.blueCastle, f.blueBar);
    field.castle(Side::red, f.redCastle, f.redBar);
    field.tower(towerCell(Side::blue), f.site);
    field.structureBars(Bar::healthBlue, f.siteBar, 100, 60);
  }
  controls(*view, facts).gotoAndStop(3);
}

// The castle's window close up, the strength bar below it: the bar is the
// page's picture clip, which stands where the window's own bar would.
constexpr Point kSliderCentre{360, 252};
constexpr double kSliderWidth = 750;

void pageUpgrades(Clip& frame, const TutorialFacts& facts) {
  auto view = lookAt(frame, kSliderCentre, kSliderWidth);
  {
    Field field(*view, facts.field.level);
    field.castle(Side::blue, facts.field.blueCastle, facts.field.blueBar);
  }
  Dressed<UpgradeWindowParts>& window = controls(*view, facts);
  window.gotoAndStop(2);
  window.slider->visible = false;
}

// Knights leave the castle and archers the tower, all by themselves.
void pageProduction(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  auto view = lookAt(frame, {(f.site.x + kTowerAnchor.x + f.blueCastle.x) / 2, 226}, 420);
  Field field(*view, f.level);
  field.castle(Side::blue, f.blueCastle, f.blueBar, 100, 85);
  field.tower(towerCell(Side::blue), f.site);
  field.structureBars(Bar::healthBlue, f.siteBar, 100, 70);
  for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
  for (const TutorialFigure& unit : f.archers) field.figure(unit);
}

// A tower close up with its two bars: health, and under it the next archer.
void pageGauge(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect tower = towerPicture(f.site);
  auto view =
      lookAt(frame, {tower.x + tower.w / 2 + 10, (f.siteBar.y + tower.y + tower.h) / 2}, 240);
  Field field(*view, f.level);
  field.tower(towerCell(Side::blue), f.site);
  field.structureBars(Bar::healthBlue, f.siteBar, 80, 55);
}

// A tower going up again on its ruined site, its build bar half full.
void pageRebuild(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect tower = towerPicture(f.site);
  auto view =
      lookAt(frame, {tower.x + tower.w / 2, (f.siteBar.y + tower.y + tower.h) / 2 + 4}, 230);
  Field field(*view, f.level);
  field.tower(towerBuildingCell(Side::blue, buildStageAt(60)), f.site);
  field.buildBar(f.siteBar, 60);
}

// A ruined site, and red knights on the road towards it.
void pageHurry(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect tower = towerPicture(f.site);
  auto view = lookAt(frame, {tower.x - 40, tower.y + 50}, 360);
  Field field(*view, f.level);
  field.castle(Side::red, f.redCastle, f.redBar);
  field.tower(ruinCell(), f.site);
  for (const TutorialFigure& unit : f.redKnights) field.figure(unit);
}

// A lumber pile, the worker on his way, a red knight not far off.
void pageLumberPile(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  auto view = lookAt(
      frame, {(f.pile.x + f.errand.feet.x) / 2 - 10, (f.pile.y + f.errand.feet.y) / 2 - 40}, 330);
  Field field(*view, f.level);
  field.put(pileCell(0), f.pile);
  field.figure(f.errand);
  field.figure(f.lurking);
}

// The trebuchet on the lumber spot, mended: it throws its stone at the red
// castle while the worker goes back to his wood.
void pageTrebuchet(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Point castle{f.redCastle.x + kCastleAnchor.x, f.redCastle.y + kCastleAnchor.y - 30};
  const Facing facing = facingToward(castle.x - f.pile.x, castle.y - f.pile.y);
  const Point release = throwRelease(facing);
  const Point sling{f.pile.x + release.x, f.pile.y + release.y};
  auto view = lookAt(frame, {f.pile.x - 10, f.pile.y - 20}, 290);
  Field field(*view, f.level);
  field.put(throwCell(facing, kThrowReleasePose + 1), f.pile);
  // The stone a little way on from the sling, towards the castle.
  const double dx = castle.x - sling.x;
  const double dy = castle.y - sling.y;
  const double length = std::max(1.0, std::hypot(dx, dy));
  const PictureCell stone = stoneCell(2);
  field.bar(stone, {sling.x + dx / length * 24, sling.y + dy / length * 24 - 8});
  field.figure(f.returning);
}

// Blue knights at the gate of the red castle, whose health is gone.
void pageVictory(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect castle = castlePicture(f.redCastle);
  auto view = lookAt(frame, {castle.x + castle.w / 2 + 20, castle.y + castle.h / 2 + 6}, 280);
  Field field(*view, f.level);
  field.castle(Side::red, f.redCastle, f.redBar, 0, 20);
  for (const TutorialFigure& unit : f.assault) field.figure(unit);
}

// The screens between battles, each as a whole, at the scale that fits its
// height into the opening.
constexpr Point kScreenCentre{320, 240};
constexpr double kScreenWidth = 480 * kTutorialPicture.w / kTutorialPicture.h;

// The host's gold display above a screen, and on the achievements the count
// of those won, as a new player sees them.
void hostPlates(Clip& view, const TutorialFacts& facts, bool count) {
  auto host = view.stage().make<Dressed<ScreenHostParts>>();
  dressScreenHost(*host, *host);
  host->takesPresses = false;
  setPair(host->moneyText, host->moneyShadow, wholeNumber(facts.gold));
  if (count) {
    setPair(host->achievementCountText, host->achievementCountShadowText,
            "0/" + std::to_string(facts.achievements));
  }
  view.addChild(host);
}

void pagePlayerScreen(Clip& frame, const TutorialFacts& facts) {
  auto view = lookAt(frame, kScreenCentre, kScreenWidth);
  auto screen = view->stage().make<Dressed<PlayerScreenParts>>();
  dressPlayerScreen(*screen, *screen);
  screen->takesPresses = false;
  view->addChild(screen);
  hostPlates(*view, facts, false);
}

void pageMap(Clip& frame, const TutorialFacts& facts) {
  auto view = lookAt(frame, kScreenCentre, kScreenWidth);
  auto map = view->stage().make<Dressed<MapParts>>();
  dressMap(*map, *map);
  map->takesPresses = false;
  // A new player's map: the first place open, the marker on it.
  mapSite& first = *map->map1;
  first.gotoAndStop(kSiteOpenFrame);
  const Rect area = first.box.value_or(Rect{});
  map->marker->x = first.x + area.w / 2;
  map->marker->y = first.y + area.h / 2;
  setPair(map->placeNumber, map->placeNumberShadow, "Level 1");
  setPair(map->placeName, map->placeNameShadow, std::string(placeName(0)));
  view->addChild(map);
  hostPlates(*view, facts, false);
}

void pageShop(Clip& frame, const TutorialFacts& facts) {
  auto view = lookAt(frame, kScreenCentre, kScreenWidth);
  stage::Stage& stage = view->stage();
  auto shop = stage.make<Dressed<ShopParts>>();
  dressShop(*shop, *shop);
  shop->takesPresses = false;
  for (int row = 0; row < kShopRows; ++row) {
    auto item = stage.make<Dressed<ShopItemParts>>();
    dressShopItem(*item, *item, row);
    item->gotoAndStop(1);
    const Point at = shopItemPlace(row);
    item->x = at.x;
    item->y = at.y;
    setPair(item->costText, item->costShadow,
            plainNumber(facts.shopPrices[static_cast<std::size_t>(row)]));
    setPair(item->description, item->shadowDescription, shopItemLine(row));
    shop->addChild(item);
  }
  view->addChild(shop);
  hostPlates(*view, facts, false);
}

void pageAchievements(Clip& frame, const TutorialFacts& facts) {
  auto view = lookAt(frame, kScreenCentre, kScreenWidth);
  stage::Stage& stage = view->stage();
  auto screen = stage.make<Dressed<AchievementsParts>>();
  const std::vector<TutorialGoal> goals = facts.goals;
  dressAchievements(*screen, *screen, [&stage, goals](Clip& area) {
    // The rows as the list lays them out: from 50 down, 2 apart.
    double y = 50;
    for (const TutorialGoal& goal : goals) {
      if (goal.won) {
        auto row = stage.make<Dressed<AwardedAchievementParts>>();
        dressAwardedAchievement(*row, *row);
        setPair(row->description, row->shadowDescription, goal.name);
        row->x = 43;
        row->y = y;
        y += kAwardedAchievementHeight + 2;
        area.addChild(row);
        continue;
      }
      auto row = stage.make<Dressed<OpenAchievementParts>>();
      dressOpenAchievement(*row, *row);
      setPair(row->description, row->shadowDescription, goal.name);
      setPair(row->goal, row->shadowGoal, plainNumber(goal.count) + " / " + plainNumber(goal.goal));
      setPair(row->award, row->shadowAward, plainNumber(goal.gold));
      showPercent(*row->progress, goal.count, goal.goal);
      row->x = 43;
      row->y = y;
      y += kOpenAchievementHeight + 2;
      area.addChild(row);
    }
    area.clipRect = kAchievementsListWindow;
  });
  screen->takesPresses = false;
  view->addChild(screen);
  hostPlates(*view, facts, true);
}

// The player screen's "Next Battle" button, close up, a finger on it.
void pageNextBattle(Clip& frame, const TutorialFacts&) {
  auto view = lookAt(frame, {470, 190}, 360);
  auto screen = view->stage().make<Dressed<PlayerScreenParts>>();
  dressPlayerScreen(*screen, *screen);
  screen->takesPresses = false;
  view->addChild(screen);
  const Rect button = screen->testRestart->bounds();
  pointAt(frame, {button.x + 30, button.y + button.h * 0.7});
}

// The blue castle at rest, its knights about it.
void pageFarewell(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect castle = castlePicture(f.blueCastle);
  auto view = lookAt(frame, {castle.x + castle.w / 2 - 30, castle.y + castle.h / 2 + 10}, 360);
  Field field(*view, f.level);
  field.castle(Side::blue, f.blueCastle, f.blueBar);
  for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
  field.figure(f.chopping);
}

const std::array<Page, kTutorialPages> kPages{
    pageWelcome,       pageKingdoms,   pageWorker,       pageLumberCount, pagePressStructure,
    pageUpgradeWindow, pageUpgrades,   pageProduction,   pageGauge,       pageRebuild,
    pageHurry,         pageLumberPile, pageTrebuchet,    pageVictory,     pagePlayerScreen,
    pageMap,           pageShop,       pageAchievements, pageNextBattle,  pageFarewell,
};

}  // namespace

void dressTutorial(Clip& screen) {
  screen.setFrameCount(2);
  screen.art(kTutorialOfferFrame, kTutorialPagesFrame,
             Art{Picture::tutorialDesk, 0, kTutorialPagesAt});
  screen.art(kTutorialOfferFrame, kTutorialOfferFrame,
             Art{Picture::tutorialBook, closedScroll, kTutorialPagesAt});
}

void dressTutorialPages(Clip& pages, TutorialPagesParts& parts, const TutorialFacts& facts) {
  stage::Stage& stage = pages.stage();
  pages.setFrameCount(kTutorialPages);
  pages.art(1, kTutorialPages, Art{Picture::tutorialBook, openScroll, {0, 0}});
  // Each page's picture comes with the page and goes with it.
  for (int page = 1; page <= kTutorialPages; ++page) {
    const Page& paint = kPages[static_cast<std::size_t>(page - 1)];
    placeFixed<Clip>(pages, page, page, [&stage, paint, facts] {
      auto frame = opening(stage);
      paint(*frame, facts);
      return frame;
    });
  }

  const TextStyle body = onParchment(stage::Align::justify, true, kPageTextSize);
  const TextStyle shadow = onParchment(stage::Align::justify, true, kPageTextSize, true);
  const Rect area = kTutorialTextArea;
  const Rect shadowArea{area.x + kShadowOffset.x, area.y + kShadowOffset.y, area.w, area.h};
  pages.place<TextField>(parts.tutTextShadow, 1, kTutorialPages, [&stage, shadowArea, shadow] {
    auto field = stage.make<TextField>(shadowArea, shadow);
    field->takesPresses = false;
    return field;
  });
  pages.place<TextField>(parts.tutText, 1, kTutorialPages, [&stage, area, body] {
    auto field = stage.make<TextField>(area, body);
    field->takesPresses = false;
    return field;
  });

  // Each page's number, and the hint at the foot of every page.
  const TextStyle note = onParchment(stage::Align::center, false, kNoteSize);
  const TextStyle hintStyle = onParchment(stage::Align::center, true, kNoteSize);
  for (int page = 1; page <= kTutorialPages; ++page) {
    const std::string number =
        "Page " + std::to_string(page) + " of " + std::to_string(kTutorialPages);
    placeFixed<TextField>(pages, page, page, [&stage, note, number] {
      return fixedText(stage, kPageNumberArea, note, number);
    });
  }
  placeFixed<TextField>(pages, 1, kTutorialPages - 1, [&stage, hintStyle] {
    return fixedText(stage, kHintArea, hintStyle, "Tap anywhere to turn the page");
  });
  placeFixed<TextField>(pages, kTutorialPages, kTutorialPages, [&stage, hintStyle] {
    return fixedText(stage, kHintArea, hintStyle, "Tap to begin your reign");
  });
  placeFixed<Clip>(pages, 1, kTutorialPages, [&stage] { return nodHand(stage); });

  // The whole screen takes the taps, on every page.
  pages.place<Clip>(parts.invisBg, 1, kTutorialPages, [&stage] {
    auto taps = stage.make<Clip>();
    taps->name = "invisBg";
    taps->box = Rect{-214, 0, 1068, 480};
    return taps;
  });
}

Point tutorialSliderAt() {
  const double scale = kTutorialPicture.w / kSliderWidth;
  return {
      kTutorialPicture.x + kTutorialPicture.w / 2 + (kStrengthBarPlace.x - kSliderCentre.x) * scale,
      kTutorialPicture.y + kTutorialPicture.h / 2 +
          (kStrengthBarPlace.y - kSliderCentre.y) * scale};
}

double tutorialSliderScale() { return kTutorialPicture.w / kSliderWidth; }

void dressTutorialSlider(Clip& picture, TutorialSliderParts& parts) {
  stage::Stage& stage = picture.stage();
  picture.takesPresses = false;
  picture.place<Clip>(parts.slider, 1, 1, [&stage] {
    auto bar = stage.make<Clip>();
    dressStrengthBar(*bar);
    return bar;
  });
}

void dressStrengthBar(Clip& bar) {
  bar.setFrameCount(kStrengthBarFrames);
  bar.takesPresses = false;
  for (int frame = 1; frame <= kStrengthBarFrames; ++frame) {
    bar.art(frame, frame, Art{Picture::tutorialStrengthBar, frame - 1, {0, 0}});
  }
}

}  // namespace varnholt::library
