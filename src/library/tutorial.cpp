#include "library/tutorial.h"

#include <algorithm>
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
enum BookCell {
  closedScroll = 0,
  openScroll = 1,
  tapHand = 2,
  pointer = 3,
  onward = 4,
  insetFrame = 5
};
// The opening of the small framed picture, and where its top left lies in
// its cell.
constexpr Point kInsetSize{112, 84};
constexpr Point kInsetIn{20, 20};
constexpr double kInsetMargin = 6;  // from the edges of the picture it lies on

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
// How far under the top of a health bar the gauge below it ends.
constexpr double kBuildBarFoot = 11.5;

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
    bar(castlePlateCell(side), {bars.x + kHealthAt.x, bars.y + kHealthAt.y});
    structureBars(healthBar(side), bars, health, gauge);
  }
  void tower(PictureCell cell, Point place) {
    put(cell, {place.x + kTowerAnchor.x, place.y + kTowerAnchor.y});
  }
  void structureBars(Bar health, Point bars, int percent, int gauge) {
    bar(barCell(health, percent), {bars.x + kHealthAt.x, bars.y + kHealthAt.y});
    bar(barCell(Bar::production, gauge), {bars.x + kGaugeAt.x, bars.y + kGaugeAt.y});
  }
  // A site's build bar, where a standing tower's health bar is.
  void buildBar(Point bars, int percent) {
    bar(barCell(Bar::build, percent), {bars.x + kHealthAt.x, bars.y + kHealthAt.y});
  }
  // A tower of `side` going up at `place`, `percent` built, its scaffolding
  // rising to just under the build bar over it, as the battle raises it.
  void towerGoingUp(Side side, Point place, Point bars, int percent) {
    const double rise = place.y + kTowerAnchor.y - (bars.y + kHealthAt.y + kBuildBarFoot);
    tower(towerBuildingCell(side, buildStageAt(percent), scaffoldReachFor(rise)), place);
    buildBar(bars, percent);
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
  void bar(PictureCell cell, Point at, double alpha = 1) {
    bars_.push_back(Art{cell.picture, cell.cell, at, alpha});
  }

 private:
  struct Thing {
    Art art;
    double depth = 0;
  };
  Clip& view_;
  std::vector<Thing> things_;
  std::vector<Art> bars_;
};

// A small framed picture over the page's own, its opening's top left at `at`:
// what the page shows next. Returns the opening, for a view to fill.
Rect inset(Clip& frame, Point at) {
  auto rim = frame.stage().make<Clip>();
  rim->takesPresses = false;
  rim->art(1, 1, Art{Picture::tutorialBook, insetFrame, {at.x - kInsetIn.x, at.y - kInsetIn.y}});
  frame.addChild(rim);
  return {at.x, at.y, kInsetSize.x, kInsetSize.y};
}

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

// A look that shows `region` of the hub's space whole, as large as it fits
// into `into`, with a little of what lies around it.
constexpr double kAround = 6;

std::shared_ptr<Clip> fitView(Clip& frame, Rect region, Rect into = kTutorialPicture,
                              double around = kAround) {
  const double width = std::max(region.w + 2 * around, (region.h + 2 * around) * into.w / into.h);
  return lookAt(frame, {region.x + region.w / 2, region.y + region.h / 2}, width, into);
}

// A look into the field no nearer than a little past the battle's own: the
// figures' sheets are baked for about that, and go soft beyond it.
constexpr double kNearestField = 1.4;

std::shared_ptr<Clip> fieldView(Clip& frame, Rect region, Rect into = kTutorialPicture,
                                double around = kAround) {
  const double least = into.w / kNearestField;
  const double width =
      std::max({least, region.w + 2 * around, (region.h + 2 * around) * into.w / into.h});
  return lookAt(frame, {region.x + region.w / 2, region.y + region.h / 2}, width, into);
}

// About where a figure's picture (its weapon raised) and its bar lie.
Rect figureArea(const TutorialFigure& unit) {
  Rect area{unit.feet.x - 28, unit.feet.y - 60, 56, 74};
  if (unit.hasBar) area = area.united({unit.bar.x - 12, unit.bar.y - 5, 24, 10});
  return area;
}
Rect figuresArea(const std::vector<TutorialFigure>& units, Rect with = {}) {
  for (const TutorialFigure& unit : units) with = with.united(figureArea(unit));
  return with;
}
// Where a structure's bars lie: the health bar's crest reaches left of the
// bars' place.
Rect barsArea(Point bars) { return {bars.x - 12, bars.y - 5, 67, 20}; }

// The two kingdoms side by side: the blue castle with its knights setting
// out, and the red one that they march on, both at one scale.
constexpr double kHalfGap = 3;

void pageKingdoms(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect& all = kTutorialPicture;
  const double half = all.w / 2 - kHalfGap;
  const Rect blueSide{all.x, all.y, half, all.h};
  const Rect redSide{all.x + all.w - half, all.y, half, all.h};
  const Rect blue =
      figuresArea(f.blueKnights, castlePicture(f.blueCastle).united(barsArea(f.blueBar)));
  const Rect red = figuresArea(f.redKnights, castlePicture(f.redCastle).united(barsArea(f.redBar)));
  const double width = std::max({blue.w, red.w, std::max(blue.h, red.h) * half / all.h}) + 12;
  {
    auto view = lookAt(frame, {blue.x + blue.w / 2, blue.y + blue.h / 2}, width, blueSide);
    Field field(*view, f.level);
    field.castle(Side::blue, f.blueCastle, f.blueBar);
    for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
  }
  auto view = lookAt(frame, {red.x + red.w / 2, red.y + red.h / 2}, width, redSide);
  Field field(*view, f.level);
  field.castle(Side::red, f.redCastle, f.redBar);
  for (const TutorialFigure& unit : f.redKnights) field.figure(unit);
}

// The worker at his tree, a little nearer than the battle shows him:
// the tree that the ground grows at his chop spot stands where his axe falls.
// In the battle his body hides the trunk; on the page he stands a step back
// from it, so that the blade meets the bark. In the corner the lumber that
// the wood turns into, on the battle's own counter.
constexpr Point kStepBack{5, 9};
constexpr double kScreenFoot = 480;
constexpr double kWorkerWidth = 330;
constexpr double kLookPast = 74;  // the look lies right of him, clear of the bridge upstream
constexpr Point kCounterInCorner{6, 46};  // its top left, from the opening's lower left

void pageWorker(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  TutorialFigure worker = f.chopping;
  worker.feet = {worker.feet.x + kStepBack.x, worker.feet.y + kStepBack.y};
  worker.bar = {worker.bar.x + kStepBack.x, worker.bar.y + kStepBack.y};
  // The field's ground ends at the foot of the screen: the look stays above it.
  const double below = kWorkerWidth * kTutorialPicture.h / kTutorialPicture.w / 2;
  const Point centre{worker.feet.x + kLookPast, std::min(worker.feet.y - 22, kScreenFoot - below)};
  auto view = lookAt(frame, centre, kWorkerWidth);
  {
    Field field(*view, f.level);
    field.figure(worker);
  }
  auto counter = frame.stage().make<Dressed<LumberCounterParts>>();
  dressLumberCounter(*counter, *counter);
  setPair(counter->lumberText, counter->shadowText, plainNumber(facts.lumber));
  frame.addChild(counter);
  // The plank, which reaches furthest left and up, is laid out from its corner.
  double left = 0;
  double top = 0;
  for (const Art& art : counter->artOf(1)) {
    left = std::min(left, art.at.x);
    top = std::min(top, art.at.y);
  }
  counter->x = kTutorialPicture.x + kCounterInCorner.x - left;
  counter->y = kTutorialPicture.bottom() - kCounterInCorner.y - top;
}

// The foot of the battle as the game draws it: the pause button and the
// lumber beside it along the screen's lower edge, and above them the worker at
// his tree, where the lumber comes from. A finger on the count.
constexpr double kControlsLeft = 50;
constexpr double kFootWidth = 495;
constexpr Point kCountAt{84, 5};  // the pill's right end, clear of the number, the hand whole

void pageLumberCount(Clip& frame, const TutorialFacts& facts) {
  const double height = kFootWidth * kTutorialPicture.h / kTutorialPicture.w;
  auto view = lookAt(frame, {kControlsLeft + kFootWidth / 2, kScreenFoot - height / 2}, kFootWidth);
  {
    Field field(*view, facts.field.level);
    field.figure(facts.field.chopping);
  }
  controls(*view, facts);
  pointAt(frame,
          onPage(*view, {kLumberCounterPlace.x + kCountAt.x, kLumberCounterPlace.y + kCountAt.y}));
}

// A finger on the blue castle. The look lies a little right of and below the
// castle and its knight, clear of the bridge behind him and of the haystack
// beyond the castle.
constexpr Point kPressAside{30, 12};

void pagePressStructure(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect box = castlePicture(f.blueCastle);
  Rect shown = box.united(barsArea(f.blueBar)).united(figureArea(f.blueKnights.front()));
  shown.x += kPressAside.x;
  shown.y += kPressAside.y;
  auto view = fieldView(frame, shown, kTutorialPicture, 16);
  {
    Field field(*view, f.level);
    field.castle(Side::blue, f.blueCastle, f.blueBar);
    field.figure(f.blueKnights.front());
  }
  pointAt(frame, onPage(*view, {box.x + 30, box.y + 75}));
}

// An upgrade window open over the battle, the strength bar above it, as
// large as the two fit: from the top of the screen down to the foot of the
// window's board, where the pause button and the counter begin.
constexpr Point kSliderCentre{371, 210};
constexpr double kSliderWidth = 689;

// The towers' window, as a tap on a tower opens it: on the left the finger on
// the tower, on the right the window that opens, the strength bar above it,
// cut to the two and so larger than the battle's whole screen would show it.
constexpr double kPressPanel = 100;
constexpr double kPressAbove = 14;
constexpr Rect kTowersWindowShown{116, 0, 510, 419};

void pageUpgradeWindow(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect& all = kTutorialPicture;
  const Rect pressSide{all.x, all.y, kPressPanel, all.h};
  const Rect windowSide{all.x + kPressPanel + 2 * kHalfGap, all.y,
                        all.w - kPressPanel - 2 * kHalfGap, all.h};
  const Rect tower = towerPicture(f.site);
  {
    // A little above the tower, clear of the bridge below it.
    Rect shown = tower.united(barsArea(f.siteBar));
    shown.y -= kPressAbove;
    auto view = fitView(frame, shown, pressSide, 10);
    {
      Field field(*view, f.level);
      field.tower(towerCell(Side::blue), f.site);
      field.structureBars(Bar::healthBlue, f.siteBar, 100, 60);
    }
    pointAt(frame, onPage(*view, {tower.x + tower.w / 2, tower.y + tower.h * 0.55}));
  }
  const Rect& shown = kTowersWindowShown;
  auto view = fitView(frame, shown, windowSide, 0);
  {
    // Behind the window the tower just tapped, and no other structure to
    // take the eye from it.
    Field field(*view, f.level);
    field.tower(towerCell(Side::blue), f.site);
    field.structureBars(Bar::healthBlue, f.siteBar, 100, 60);
  }
  controls(*view, facts).gotoAndStop(3);
}

// The castle's window: its strength bar is the page's picture clip, which
// stands where the window's own bar would.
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
constexpr double kProductionAside = 6;
void pageProduction(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  Rect shown = castlePicture(f.blueCastle).united(barsArea(f.blueBar));
  shown = shown.united(towerPicture(f.site)).united(barsArea(f.siteBar));
  shown = figuresArea(f.archers, figuresArea(f.blueKnights, shown));
  // A little to the left, clear of the haystack beyond the castle.
  shown.x -= kProductionAside;
  auto view = fitView(frame, shown);
  Field field(*view, f.level);
  field.castle(Side::blue, f.blueCastle, f.blueBar, 100, 85);
  field.tower(towerCell(Side::blue), f.site);
  field.structureBars(Bar::healthBlue, f.siteBar, 100, 70);
  for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
  for (const TutorialFigure& unit : f.archers) field.figure(unit);
}

// A tower close up with its two bars: health, and under it the next archer.
// The finger comes from the right and touches the gauge's end, so that the
// hand hides nothing of the bar that the page speaks of.
constexpr Point kGaugePoint{27, 2};  // from the gauge's middle, just past its right end

void pageGauge(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect tower = towerPicture(f.site);
  auto view =
      lookAt(frame, {tower.x + tower.w / 2 + 10, (f.siteBar.y + tower.y + tower.h) / 2}, 240);
  {
    Field field(*view, f.level);
    field.tower(towerCell(Side::blue), f.site);
    field.structureBars(Bar::healthBlue, f.siteBar, 80, 55);
  }
  // A finger at the gauge's end.
  pointAt(frame, onPage(*view, {f.siteBar.x + kGaugeAt.x + kGaugePoint.x,
                                f.siteBar.y + kGaugeAt.y + kGaugePoint.y}));
}

// Where the arrow between the halves has its middle, in its cell.
constexpr Point kOnwardMiddle{20, 20};

// The ruined site as a battle may leave it, and beside it the same site with
// its tower going up again, the build bar half full, an arrow from the one to
// the other.

void pageRebuild(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect& all = kTutorialPicture;
  const double half = all.w / 2 - kHalfGap;
  const Rect ruinSide{all.x, all.y, half, all.h};
  const Rect buildSide{all.x + all.w - half, all.y, half, all.h};
  const Rect tower = towerPicture(f.site);
  const Point centre{tower.x + tower.w / 2, (f.siteBar.y + tower.y + tower.h) / 2 + 4};
  constexpr double kWidth = 150;
  {
    auto view = lookAt(frame, centre, kWidth, ruinSide);
    Field field(*view, f.level);
    field.tower(ruinCell(), f.site);
  }
  {
    auto view = lookAt(frame, centre, kWidth, buildSide);
    Field field(*view, f.level);
    field.towerGoingUp(Side::blue, f.site, f.siteBar, 60);
  }
  {
    // Under it, small, the tower once it stands, its first archer stepping out.
    const Rect done = inset(frame, {buildSide.right() - kInsetSize.x - kInsetMargin,
                                    buildSide.bottom() - kInsetSize.y - kInsetMargin});
    const TutorialFigure& archer = f.archers.front();
    auto view =
        fitView(frame, tower.united(barsArea(f.siteBar)).united(figureArea(archer)), done, 8);
    Field field(*view, f.level);
    field.tower(towerCell(Side::blue), f.site);
    field.structureBars(Bar::healthBlue, f.siteBar, 100, 0);
    field.figure(archer);
  }
  // From the one to the other.
  auto arrow = frame.stage().make<Clip>();
  arrow->takesPresses = false;
  arrow->art(1, 1,
             Art{Picture::tutorialBook,
                 onward,
                 {all.x + all.w / 2 - kOnwardMiddle.x, all.y + all.h / 2 - kOnwardMiddle.y}});
  frame.addChild(arrow);
}

// The ruined site going up under red scaffolding, and red knights on the road
// from their castle towards it.
void pageHurry(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  Rect shown = castlePicture(f.redCastle).united(barsArea(f.redBar));
  shown = figuresArea(f.redKnights, shown.united(towerPicture(f.site)));
  auto view = fitView(frame, shown);
  Field field(*view, f.level);
  field.castle(Side::red, f.redCastle, f.redBar);
  field.towerGoingUp(Side::red, f.site, f.siteBar, 70);
  for (const TutorialFigure& unit : f.redKnights) field.figure(unit);
}

// A lumber pile, the worker on his way, a red knight not far off.
void pageLumberPile(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect pile{f.pile.x - 24, f.pile.y - 30, 48, 40};
  auto view = fitView(frame, figureArea(f.lurking).united(figureArea(f.errand)).united(pile));
  Field field(*view, f.level);
  field.put(pileCell(0), f.pile);
  field.figure(f.errand);
  field.figure(f.lurking);
}

// The trebuchet broken on the lumber spot, the worker hammering at it, and
// beside it, at the same scale, the same spot once he has mended it: it throws
// its stone at the red castle. The stone shows where it flew the frames
// before, fading, along the line that the battle flies it; where the trail
// leads, a small picture of the castle as the stone bursts on it. Both halves
// look a little down the road from the spot, onto the grass beside it.
constexpr int kTrail = 3;
constexpr int kMended = 60;           // per cent of the mending done
constexpr double kTrailStep = 0.045;  // of the way to the castle, a frame apart
constexpr double kSpotWidth = 178;
constexpr Point kOntoTheGrass{0, 10};
constexpr Point kThrowRoom{24, 30};
constexpr Point kHitInset{8, 8};         // from the firing half's top left
constexpr Point kStoneLands{0.3, 0.55};  // of the castle's picture
constexpr int kBurst = 2;

void pageTrebuchet(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect& all = kTutorialPicture;
  const double half = all.w / 2 - kHalfGap;
  const Rect brokenSide{all.x, all.y, half, all.h};
  const Rect firingSide{all.x + all.w - half, all.y, half, all.h};
  const Point centre{f.trebuchet.x + kOntoTheGrass.x, f.trebuchet.y - 40 + kOntoTheGrass.y};
  {
    // The worker mending it, his work bar over him.
    auto view = lookAt(frame, centre, kSpotWidth, brokenSide);
    Field field(*view, f.spotLevel);
    field.put(trebuchetCell(TrebuchetState::broken), f.trebuchet);
    field.figure(f.mending);
    field.bar(barCell(Bar::work, kMended), f.mendingBar);
  }
  const Point castle{f.spotRedCastle.x + kCastleAnchor.x, f.spotRedCastle.y + kCastleAnchor.y - 30};
  const Facing facing = facingToward(castle.x - f.trebuchet.x, castle.y - f.trebuchet.y);
  const Point release = throwRelease(facing);
  const Point sling{f.trebuchet.x + release.x, f.trebuchet.y + release.y};
  {
    // The machine a little lower and to the right, the stone's way clear.
    auto view =
        lookAt(frame, {centre.x - kThrowRoom.x, centre.y - kThrowRoom.y}, kSpotWidth, firingSide);
    Field field(*view, f.spotLevel);
    field.put(throwCell(facing, kThrowReleasePose + 1), f.trebuchet);
    for (int k = 1; k <= kTrail; ++k) {
      const double along = kTrailStep * (k + 1);
      const Point at{sling.x + (castle.x - sling.x) * along,
                     sling.y + (castle.y - sling.y) * along};
      field.bar(stoneCell(k), at, static_cast<double>(k) / kTrail);
    }
  }
  // The red castle, whole and small, as the stone bursts on its wall.
  const Rect hit = inset(frame, {firingSide.x + kHitInset.x, firingSide.y + kHitInset.y});
  const Rect box = castlePicture(f.spotRedCastle);
  auto view = fitView(frame, box.united(barsArea(f.spotRedBar)), hit, 8);
  Field field(*view, f.spotLevel);
  field.castle(Side::red, f.spotRedCastle, f.spotRedBar, 70, 40);
  field.bar(hitCell(kBurst), {box.x + kStoneLands.x * box.w, box.y + kStoneLands.y * box.h});
}

// Blue knights at the gate of the red castle, whose health is gone, its walls
// bursting under their blows.
struct Blow {
  Point at;  // of the castle's picture
  int frame;
};
constexpr std::array<Blow, 3> kBlows{{{{0.62, 0.9}, 2}, {{0.2, 0.72}, 1}, {{0.86, 0.6}, 1}}};

void pageVictory(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect shown = figuresArea(f.assault, castlePicture(f.redCastle).united(barsArea(f.redBar)));
  auto view = fitView(frame, shown);
  Field field(*view, f.level);
  field.castle(Side::red, f.redCastle, f.redBar, 0, 20);
  for (const TutorialFigure& unit : f.assault) field.figure(unit);
  // Dust and stones burst from its walls where the blows land.
  const Rect box = castlePicture(f.redCastle);
  for (const Blow& blow : kBlows) {
    field.bar(hitCell(blow.frame), {box.x + blow.at.x * box.w, box.y + blow.at.y * box.h});
  }
}

// The screens between battles: each page shows the part of its screen that
// it speaks of, its buttons and rows whole, at no less than about 60% of
// their size, so that their words read on a phone.

// The host's gold display above a screen, holding `gold`, and on the
// achievements the count of those won, as a new player sees them.
void hostPlates(Clip& view, const TutorialFacts& facts, bool count, double gold) {
  auto host = view.stage().make<Dressed<ScreenHostParts>>();
  dressScreenHost(*host, *host);
  host->takesPresses = false;
  setPair(host->moneyText, host->moneyShadow, wholeNumber(gold));
  if (count) {
    setPair(host->achievementCountText, host->achievementCountShadowText,
            "0/" + std::to_string(facts.achievements));
  }
  view.addChild(host);
}

// The player screen: the banner of its four buttons and the gold above it,
// down to the table's edge, above the two buttons at the foot, right of the
// torch by the screen's left edge and left of the next one.
constexpr Rect kPlayerScreenShown{6, 4, 662, 402};

void pagePlayerScreen(Clip& frame, const TutorialFacts& facts) {
  auto view = fitView(frame, kPlayerScreenShown, kTutorialPicture, 0);
  auto screen = view->stage().make<Dressed<PlayerScreenParts>>();
  dressPlayerScreen(*screen, *screen);
  screen->takesPresses = false;
  view->addChild(screen);
  hostPlates(*view, facts, false, facts.gold);
}

// The whole map, as tall as the opening: the plate that names the chosen
// place hangs from the top of the screen, which cuts it as the game does.
constexpr Point kMapCentre{320, 240};
constexpr double kMapWidth = 480 * kTutorialPicture.w / kTutorialPicture.h;

// A campaign under way: the first sites won, each with the medal of how
// well, and the next one open, the marker on it.
constexpr std::array<int, 3> kMedalsWon{4, 3, 4};  // gold, silver, gold

void pageMap(Clip& frame, const TutorialFacts& facts) {
  auto view = lookAt(frame, kMapCentre, kMapWidth);
  auto map = view->stage().make<Dressed<MapParts>>();
  dressMap(*map, *map);
  map->takesPresses = false;
  const std::array<mapSite*, 4> sites{map->map1, map->map2, map->map3, map->map4};
  for (std::size_t k = 0; k < sites.size(); ++k) {
    mapSite& site = *sites[k];
    site.gotoAndStop(kSiteOpenFrame);
    if (k < kMedalsWon.size() && site.normal) site.normal->gotoAndStop(kMedalsWon[k]);
  }
  const int next = static_cast<int>(sites.size());
  mapSite& chosen = *sites.back();
  const Rect area = chosen.box.value_or(Rect{});
  map->marker->x = chosen.x + area.w / 2;
  map->marker->y = chosen.y + area.h / 2;
  setPair(map->placeNumber, map->placeNumberShadow, "Level " + std::to_string(next));
  setPair(map->placeName, map->placeNameShadow, std::string(placeName(next - 1)));
  view->addChild(map);
  hostPlates(*view, facts, false, facts.shopGold);
}

// The shop's sign, the gold and its first rows, clear of the note on its
// left, down to the foot of the last row shown. Each row lies a little over
// the foot of the one above, so the rows below are left out rather than cut.
constexpr int kShopRowsShown = 3;
constexpr double kShopNoteRight = 262;
constexpr double kShopRowFoot = 64;  // below its place, with its shadow

void pageShop(Clip& frame, const TutorialFacts& facts) {
  const double bottom = shopItemPlace(kShopRowsShown - 1).y + kShopRowFoot;
  const double width = bottom * kTutorialPicture.w / kTutorialPicture.h;
  auto view = fitView(frame, {kShopNoteRight, 0, width, bottom}, kTutorialPicture, 0);
  stage::Stage& stage = view->stage();
  auto shop = stage.make<Dressed<ShopParts>>();
  dressShop(*shop, *shop);
  shop->takesPresses = false;
  for (int row = 0; row < kShopRowsShown; ++row) {
    auto item = stage.make<Dressed<ShopItemParts>>();
    dressShopItem(*item, *item, row);
    item->gotoAndStop(1 + facts.shopLevels[static_cast<std::size_t>(row)]);
    const Point at = shopItemPlace(row);
    item->x = at.x;
    item->y = at.y;
    setPair(item->costText, item->costShadow,
            plainNumber(facts.shopPrices[static_cast<std::size_t>(row)]));
    setPair(item->description, item->shadowDescription, shopItemLine(row));
    shop->addChild(item);
  }
  view->addChild(shop);
  hostPlates(*view, facts, false, facts.shopGold);
}

// The sign of the achievements and their list, its rows, its scroll buttons
// and the way back whole: from just under the count won down to the foot of
// the screen.
constexpr double kListFirstRow = 50;
constexpr double kRowGap = 2;
constexpr Rect kAchievementsShown{8, 103, 630, 378};

void pageAchievements(Clip& frame, const TutorialFacts& facts) {
  auto view = fitView(frame, kAchievementsShown, kTutorialPicture, 0);
  stage::Stage& stage = view->stage();
  auto screen = stage.make<Dressed<AchievementsParts>>();
  const std::vector<TutorialGoal> goals = facts.goals;
  dressAchievements(*screen, *screen, [&stage, goals](Clip& area) {
    // The rows as the list lays them out: from its top down, a little apart.
    double y = kListFirstRow;
    for (const TutorialGoal& goal : goals) {
      if (goal.won) {
        auto row = stage.make<Dressed<AwardedAchievementParts>>();
        dressAwardedAchievement(*row, *row);
        setPair(row->description, row->shadowDescription, goal.name);
        row->x = 43;
        row->y = y;
        y += kAwardedAchievementHeight + kRowGap;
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
      y += kOpenAchievementHeight + kRowGap;
      area.addChild(row);
    }
    area.clipRect = kAchievementsListWindow;
  });
  screen->takesPresses = false;
  view->addChild(screen);
  hostPlates(*view, facts, true, facts.gold);
}

// The player screen's "Next Battle" button, close up, a finger on its face
// under the arrow: the banner from under its rod down to the gap under the
// "Map" button.
constexpr Rect kNextBattleShown{359.1, 106, 262.4, 158};
constexpr Point kOnTheFace{0.2, 0.78};  // of the button's width and height

void pageNextBattle(Clip& frame, const TutorialFacts&) {
  auto view = fitView(frame, kNextBattleShown, kTutorialPicture, 0);
  auto screen = view->stage().make<Dressed<PlayerScreenParts>>();
  dressPlayerScreen(*screen, *screen);
  screen->takesPresses = false;
  view->addChild(screen);
  const Rect button = screen->testRestart->bounds();
  pointAt(frame, {button.x + button.w * kOnTheFace.x, button.y + button.h * kOnTheFace.y});
}

// The blue castle at rest, its knights setting out about it.
constexpr double kCastleShadow = 12;

void pageFarewell(Clip& frame, const TutorialFacts& facts) {
  const TutorialField& f = facts.field;
  const Rect shown =
      figuresArea(f.blueKnights, castlePicture(f.blueCastle).united(barsArea(f.blueBar)));
  // The castle's shadow reaches a little past its picture's right.
  auto view = fieldView(frame, shown.united({shown.right(), shown.y, kCastleShadow, 1}));
  Field field(*view, f.level);
  field.castle(Side::blue, f.blueCastle, f.blueBar);
  for (const TutorialFigure& unit : f.blueKnights) field.figure(unit);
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
