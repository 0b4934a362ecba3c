#include "library/battle_ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "library/places.h"
#include "library/tutorial.h"
#include "library/ui.h"
#include "library/ui_parts.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using parts::BoardState;
using parts::key;
using parts::placeStill;
using parts::still;
using stage::Align;
using stage::Art;
using stage::Clip;
using stage::ClipPtr;
using stage::TextField;
using stage::TextStyle;

// The cells of the battle's sheets (assets/pictures/battleUi*.py).
enum HudCell { pauseSign = 0, lumberPlank, hornOn, hornOff, inForceRim, inForceSeal, barPlate };
enum PanelCell {
  upgradeBoard = 0,
  pauseBoard,
  itemPlaque,
  itemPlaqueGilded,
  pipEmpty,
  pipFull,
  maxedRibbon,
  itemVeil
};
enum VictoryCell {
  glow = 0,
  banner,
  laurel,
  medalBronze,
  medalSilver,
  medalGold,
  victoryWord,
  rewardPlaque,
  victorySky,
  leftWing,
  rightWing,
  roundelFrame,
  nameRibbon,
  takenCastle,
  brokenCrown,
  finaleBurst,
  firstPlace,  // then one for each level, in the order of the road
};
enum DefeatCell { greySky = 0, tornBanner, defeatWord, footShade, ironPlate, redEdge };

// Where a kit board's middle lies from its box's middle (uiButtons.py), and
// how far a pressed board sinks.
constexpr Point kBoardMiddle{-1.5, -2};
constexpr double kPressDrop = 2;

// Every window dims the whole backdrop with the question window's dim patch
// (promptWindow.py, 287 x 140 units, stretched four times), a little past the
// backdrop's edges.
constexpr Rect kDimArea{-254, -40, 1148, 560};
constexpr double kDimPatchWidth = 287;
// The top of the strip along the foot of the screen that holds the pause
// button and the lumber counter.
constexpr double kControlsTop = 414;

// Where the letters of a line stand: the title font's capitals have their
// middle this far below the top of a line, as a share of the size.
constexpr double kTitleCapMiddle = 0.603;
// The text font's ink, figures and small letters alike, stands a little above
// the middle of its line.
constexpr double kInkMiddle = 0.44;

// A text area of one line whose letters have their middle at `middleY`.
Rect lineArea(double left, double width, double middleY, double size, double capMiddle) {
  return {left, middleY - capMiddle * size, width, size};
}

Rect shifted(Rect r, Point by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

ClipPtr fixedText(stage::Stage& stage, Rect area, TextStyle style, std::string text) {
  auto field = stage.make<TextField>(area, style);
  field->setText(std::move(text));
  field->takesPresses = false;
  return field;
}

// Words that never change, with their shadow copy beneath.
void placeWords(Clip& clip, int from, int to, Rect area, TextStyle front, TextStyle back,
                const std::string& words) {
  stage::Stage& stage = clip.stage();
  const Rect under = shifted(area, kShadowOffset);
  placeStill(clip, from, to,
             [&stage, under, back, words] { return fixedText(stage, under, back, words); });
  placeStill(clip, from, to,
             [&stage, area, front, words] { return fixedText(stage, area, front, words); });
}

// A text and its shadow copy that the game writes.
void placePair(Clip& clip, TextField*& text, TextField*& shadow, int from, int to, Rect area,
               TextStyle front, TextStyle back) {
  stage::Stage& stage = clip.stage();
  const auto make = [&stage](Rect where, TextStyle style) {
    return [&stage, where, style] {
      auto field = stage.make<TextField>(where, style);
      field->takesPresses = false;
      return field;
    };
  };
  clip.place<TextField>(shadow, from, to, make(shifted(area, kShadowOffset), back));
  clip.place<TextField>(text, from, to, make(area, front));
}

TextStyle sized(TextStyle style, double size) {
  style.size = size;
  return style;
}

// The dim over the whole screen, which takes every press that nothing on it
// takes; the end of a battle dims it twice as deep, so that the screen's own
// pictures stand alone.
void dimTheScreen(Clip& clip, int layers = 1) {
  for (int i = 0; i < layers; ++i) {
    clip.art(
        1, clip.totalFrames(),
        Art{Picture::promptWindow, 1, {kDimArea.x, kDimArea.y}, 1, kDimArea.w / kDimPatchWidth});
  }
  clip.box = kDimArea;
  clip.blocksPresses = true;
}

// At the end of a battle, a shade deepening towards the foot of the screen
// puts the battle's own controls out of mind (battleUiDefeat.py, stretched as the dim).
void shadeTheFoot(Clip& screen) {
  screen.art(1, 1,
             Art{Picture::battleUiDefeat,
                 footShade,
                 {kDimArea.x, kDimArea.y},
                 1,
                 kDimArea.w / kDimPatchWidth});
}

// --- The pause button and the lumber counter ----------------------------------------------

// The counter's layout from its origin: the plank (battleUiHud.py, 100 x 40
// from (0, 2)), the log in its round end, the number beside it, large, with
// room for three figures and little more.
constexpr Point kCounterLog{21, 22};
constexpr double kCounterLogScale = 0.78;
constexpr double kCounterMiddleY = 22;
constexpr Rect kCounterNumber{42, 0, 48, 24};
constexpr double kCounterNumberSize = 27;

// --- The upgrade window ------------------------------------------------------------------

// The board hangs just below the strength bar in the top right corner.
constexpr Point kWindowMiddle{320, 227};
constexpr double kWindowTop = 51;  // the board is 400 x 352 (battleUiPanel.py)
// The page's name on the sign across the board's top edge.
constexpr double kSignMiddleY = kWindowTop + 4;
constexpr double kPageNameSize = 34;
constexpr Rect kPageNameRow{234, 0, 172, 0};
// The four items, one under the other, and under them on the parchment's foot
// a line that says how the page closes.
constexpr Point kFirstItem{142, 89};
constexpr double kItemStep = 70;
constexpr Rect kCloseHintRow{150, 0, 340, 0};
constexpr double kCloseHintMiddleY = 378;
constexpr const char* kCloseHint = "Tap beside the board to close it";

// An item's layout in its own units: the plaque (battleUiPanel.py, 356 x 64
// with its shadow), the icon in its medallion, the line, the pips and the
// price with its log.
constexpr Rect kItemBox{-1, -1, 361, 69};
constexpr Point kItemIcon{33, 32};
constexpr double kItemIconScale = 0.95;
constexpr Rect kItemLine{64, 5, 184, 46};
constexpr double kItemLineSize = 20;  // a size up on the body's, to read on a phone
constexpr double kFirstPipX = 262;
constexpr double kPipStep = 19;
constexpr double kPipY = 19;
constexpr int kPips = 5;
constexpr Point kPriceLog{268, 45};
constexpr double kPriceLogScale = 0.8;
constexpr double kPriceSize = 25;
constexpr Rect kPriceRow{285, 0, 64, 0};
constexpr double kPriceMiddleY = 45;
// An item the player cannot pay: the whole item greyed under a wash, its
// price in a dark brick red that still reads on the greyed plaque.
constexpr double kShortOfLumberAlpha = 0.6;
// The icon a little less faded, since the wash's grey over the medallion
// takes it down to about 60 % again: at a phone's size any less is a smudge.
constexpr double kShortOfLumberIconAlpha = 0.7;
constexpr Color kShortPriceInk{122, 31, 22, 255};
constexpr double kMaxedSize = 18;
constexpr Rect kMaxedRow{256, 0, 90, 0};
constexpr double kMaxedMiddleY = 46;

struct ItemInfo {
  UpgradeKind kind;
  const char* name;
  const char* line;
};
constexpr std::array<ItemInfo, 8> kItems{{
    {UpgradeKind::gathering, "gathering", "Your worker brings more lumber"},
    {UpgradeKind::unitProduction, "unitProduction", "Knights march out sooner"},
    {UpgradeKind::towerHealth, "towerHealth", "Stronger walls for castle and towers"},
    {UpgradeKind::unitHealth, "unitHealth", "Tougher knights, archers and worker"},
    {UpgradeKind::knightSpeed, "knightSpeed", "Knights strike faster"},
    {UpgradeKind::archerSpeed, "archerSpeed", "Archers and towers shoot faster"},
    {UpgradeKind::knightDamage, "knightDamage", "Knights hit harder"},
    {UpgradeKind::archerDamage, "archerDamage", "Arrows hit harder"},
}};
const ItemInfo& info(UpgradeKind kind) { return kItems.at(static_cast<std::size_t>(kind)); }

// --- The pause popup ---------------------------------------------------------------------

constexpr Point kPauseMiddle{320, 236};
constexpr double kPauseTop = 83;  // the board is 470 x 306 (battleUiPanel.py)
constexpr Point kResumeAt{320, 160};
constexpr Point kRestartAt{212, 246};
constexpr Point kExitAt{428, 246};
constexpr Point kSoundOnAt{210, 328};
constexpr Point kSoundOffAt{430, 328};
// A toggle is a medium board; the gold rim of the one in force stands just
// outside it, so its box is a little larger than the kit's.
constexpr Rect kToggleBox{-111, -31, 220, 62};
constexpr double kToggleIconX = -71;
constexpr double kToggleIconScale = 0.9;
constexpr double kToggleCaptionLeft = -49;
constexpr double kToggleCaptionRight = 86;
constexpr double kToggleCaptionSize = 22;
constexpr Point kSealAt{88, -17};

// --- The end screens ----------------------------------------------------------------------

constexpr Point kGlowAt{320, 178};
// The rays are drawn at a third of their size and shown three times as large,
// out to the edges of the widest screen (battleUiEnd.py).
constexpr double kGlowScale = 3;
// Beyond the stage on a wide screen the celebration goes on: the middles of the
// two wings (battleUiEnd.py, 260 x 480 each), reaching past the backdrop's edges.
constexpr Point kLeftWingAt{-124, 240};
constexpr Point kRightWingAt{764, 240};
constexpr int kGlowFrames = 48;  // two seconds a breath
constexpr double kGlowDimmest = 0.7;
constexpr Point kBannerAt{320, 228};
constexpr Point kWordAt{320, 82};
constexpr Point kMedalAt{320, 202};
constexpr Point kFinaleCrownAt{320, 146};
constexpr Point kFinaleRibbonAt{320, 70};
constexpr double kLaurelScale = 0.86;
constexpr Point kLaurelAt{320, 198};
// The plaque hangs below the banner's point, clear of it, and stands a
// hand's breadth above the buttons.
constexpr Point kPlaqueAt{320, 326};  // 230 x 72 (battleUiEnd.py)
constexpr double kRewardSize = 30;
// The coin and the gold stand together a little left of the middle, so that
// the usual sums look centred and the longest still fit.
constexpr Rect kRewardRow{302, 0, 126, 0};
constexpr double kRewardMiddleY = 315;
constexpr Point kRewardCoin{284, 316};
constexpr Rect kTimerRow{215, 0, 210, 0};
constexpr double kTimerMiddleY = 344;
constexpr Point kLeaveAt{196, 408};
constexpr Point kAgainAt{444, 408};
// The line under "Next Battle", on the dark sky below the board.
constexpr Rect kAgainCaptionRow{314, 0, 260, 0};
constexpr double kAgainCaptionMiddleY = 455;
constexpr int kLastLevel = 9;
// The place won hangs left of the banner, what fell there right of it, each
// in its gilded ring over a ribbon (battleUiEnd.py: ring 46 round, ribbon 184
// x 34 with its ends); the words on the ribbons stand on the blue cloth.
constexpr Point kPlaceAt{124, 190};
constexpr Point kFallenAt{516, 190};
constexpr double kRibbonBelow = 76;
constexpr double kRibbonWords = 174;
constexpr double kRibbonWordsSize = 18;
// After the last battle the fireworks burst over the stage, clear of the ends
// of the word's ribbon (the left one low under the bunting, the right one
// beyond the tail's fork) and in the lower corners (battleUiEnd.py, a burst
// about 100 across, its small blue one down and to the right of it).
struct Burst {
  Point at;
  double scale;
};
constexpr std::array<Burst, 4> kFinaleBursts{Burst{{-20, 90}, 1}, Burst{{642, 72}, 1},
                                             Burst{{40, 340}, 0.7}, Burst{{600, 330}, 0.7}};
constexpr int kLevels = 10;
// After the places: the crown and the ribbon of the campaign's end.
constexpr int kFinaleCrown = firstPlace + kLevels;
constexpr int kFinaleRibbon = kFinaleCrown + 1;
constexpr int kStudWon = kFinaleRibbon + 1;
constexpr int kStudAhead = kStudWon + 1;
// Then the red castles of the second to the ninth place, taken; the first
// place's is takenCastle, and the last battle shows the broken crown.
constexpr int kLaterCastles = kStudAhead + 1;
// And the gold band the studs are seated on, over the picture's edge.
constexpr int kStudBand = kLaterCastles + 8;
// The studs that count the battles lie on the ring's foot, between the ring's
// frame and its picture, from the lower left to the lower right.
constexpr double kStudRadius = 42;
constexpr double kStudFirstAngle = 160;  // degrees, clockwise from the right
constexpr double kStudLastAngle = 20;
constexpr Point kTornBannerAt{318, 228};
constexpr double kTornBannerScale = 0.85;
constexpr Point kDefeatWordAt{320, 96};
// The iron plate behind the word, round the letters' middle (battleUiDefeat.py, 318 x 80).
constexpr Point kDefeatPlateAt{320, 76};

// --- The worker's notice --------------------------------------------------------------------

// It hangs in the band along the top of the field, in the middle of the room
// between the stage's left edge and the strength bar, with as much ground
// showing on either hand (some 36 units), so that the two never read as one
// crowded strip: on no level does a castle, tower site or pile reach up into
// it there.
constexpr Point kNoticeAt{207, 21};
constexpr double kNoticeAbove = -30;           // wholly above the stage
constexpr Rect kNoticeWords{-118, 0, 268, 0};  // right of the seal (battleUiNotice.py)
constexpr double kNoticeWordsSize = 18;

}  // namespace

const char* upgradeKindName(UpgradeKind kind) { return info(kind).name; }
const char* upgradeItemLine(UpgradeKind kind) { return info(kind).line; }

void dressPauseButton(Clip& button) {
  parts::dressButton(button, ButtonLook{ButtonKind::small, "", ButtonIcon::none}, {BoardState::up});
  button.art(1, 1, Art{Picture::battleUiHud, pauseSign, kBoardMiddle});
  button.x = kPauseButtonPlace.x;
  button.y = kPauseButtonPlace.y;
}

// The hub places the counter at kLumberCounterPlace; the plank stands this
// far to the left of it, clear of the worker's road to the far pile of the
// deep forest, which passes just right of it.
constexpr double kCounterInset = -20;

void dressLumberCounter(Clip& counter, LumberCounterParts& parts) {
  counter.takesPresses = false;
  counter.art(1, 1, Art{Picture::battleUiHud, lumberPlank, {kCounterInset, 0}});
  counter.art(
      1, 1,
      iconArt(Icon::lumber, {kCounterLog.x + kCounterInset, kCounterLog.y}, kCounterLogScale));
  const TextStyle front = sized(textStyle(TextKind::number, Align::center), kCounterNumberSize);
  const TextStyle back = sized(shadowStyle(TextKind::number, Align::center), kCounterNumberSize);
  const Rect area = lineArea(kCounterNumber.x + kCounterInset, kCounterNumber.w, kCounterMiddleY,
                             kCounterNumberSize, kInkMiddle);
  placePair(counter, parts.lumberText, parts.shadowText, 1, 1, area, front, back);
}

void dressUpgradeWindow(Clip& window, UpgradeWindowParts& parts,
                        const std::function<stage::ClipPtr(const char* kind)>& makeItem) {
  stage::Stage& stage = window.stage();
  window.setFrameCount(3);
  window.place<Clip>(parts.invisBg, 2, 3, [&stage] {
    auto dim = stage.make<Clip>();
    dimTheScreen(*dim);
    // The controls along the foot of the screen stay within reach: the pause
    // button opens the pause popup over an open page.
    dim->box = Rect{kDimArea.x, kDimArea.y, kDimArea.w, kControlsTop - kDimArea.y};
    dim->focusable = false;
    return dim;
  });
  placeStill(window, 2, 3, [&stage] { return still(stage, Picture::battleUiPanel, upgradeBoard); },
             {key(2, kWindowMiddle)});
  const TextStyle name = sized(textStyle(TextKind::title, Align::center), kPageNameSize);
  const TextStyle nameBack = sized(shadowStyle(TextKind::title, Align::center), kPageNameSize);
  const Rect nameArea =
      lineArea(kPageNameRow.x, kPageNameRow.w, kSignMiddleY, kPageNameSize, kTitleCapMiddle);
  placeWords(window, 2, 2, nameArea, name, nameBack, "Castle");
  placeWords(window, 3, 3, nameArea, name, nameBack, "Towers");
  const TextStyle hint = textStyle(TextKind::body, Align::center);
  const TextStyle hintBack = shadowStyle(TextKind::body, Align::center);
  placeWords(window, 2, 3,
             lineArea(kCloseHintRow.x, kCloseHintRow.w, kCloseHintMiddleY, hint.size, kInkMiddle),
             hint, hintBack, kCloseHint);

  const std::function<ClipPtr(const char*)> make = makeItem;
  const auto item = [&window, make](Clip*& member, int frame, UpgradeKind kind, int row) {
    const Point at{kFirstItem.x, kFirstItem.y + kItemStep * row};
    const char* kindName = info(kind).name;
    window.place<Clip>(member, frame, frame, [make, at, kindName] {
      ClipPtr made = make(kindName);
      made->x = at.x;
      made->y = at.y;
      return made;
    });
  };
  item(parts.gathering, 2, UpgradeKind::gathering, 0);
  item(parts.unitProduction, 2, UpgradeKind::unitProduction, 1);
  item(parts.towerHealth, 2, UpgradeKind::towerHealth, 2);
  item(parts.unitHealth, 2, UpgradeKind::unitHealth, 3);
  item(parts.knightSpeed, 3, UpgradeKind::knightSpeed, 0);
  item(parts.archerSpeed, 3, UpgradeKind::archerSpeed, 1);
  item(parts.knightDamage, 3, UpgradeKind::knightDamage, 2);
  item(parts.archerDamage, 3, UpgradeKind::archerDamage, 3);

  placeStill(window, 1, 3, [&stage] { return still(stage, Picture::battleUiHud, barPlate); },
             {key(1, kStrengthBarPlace)});
  // The strength bar stands above the dim, so that the balance shows while
  // the player chooses.
  window.place<Clip>(parts.slider, 1, 3, [&stage] {
    auto bar = stage.make<Clip>();
    dressStrengthBar(*bar);
    bar->gotoAndStop(kStrengthBarFrames / 2);
    bar->x = kStrengthBarPlace.x;
    bar->y = kStrengthBarPlace.y;
    return bar;
  });
  window.gotoAndStop(1);
}

void dressUpgradeItem(Clip& item, UpgradeItemParts& parts, UpgradeKind kind) {
  stage::Stage& stage = item.stage();
  const int last = kUpgradeItemFrames;
  const int lastPriced = last - 1;
  item.setFrameCount(last);
  item.box = kItemBox;
  item.pressLook = true;
  item.art(1, lastPriced, Art{Picture::battleUiPanel, itemPlaque, {0, 0}});
  item.art(last, last, Art{Picture::battleUiPanel, itemPlaqueGilded, {0, 0}});
  item.place<Clip>(parts.icon, 1, last, [&stage, kind] {
    auto icon = still(stage, Picture::battleUiIcons, static_cast<int>(kind), kItemIconScale);
    icon->x = kItemIcon.x;
    icon->y = kItemIcon.y;
    return icon;
  });
  // Frame f shows f - 1 levels bought: pip k is lit from frame k + 2 on.
  for (int pip = 0; pip < kPips; ++pip) {
    const Point at{kFirstPipX + kPipStep * pip, kPipY};
    item.art(1, pip + 1, Art{Picture::battleUiPanel, pipEmpty, at});
    item.art(pip + 2, last, Art{Picture::battleUiPanel, pipFull, at});
  }
  item.place<Clip>(parts.priceLog, 1, lastPriced, [&stage] {
    auto log = stage.make<Clip>();
    log->art(1, 1, iconArt(Icon::lumber, kPriceLog, kPriceLogScale));
    log->takesPresses = false;
    return log;
  });
  item.art(last, last, Art{Picture::battleUiPanel, maxedRibbon, {0, 0}});
  // While the lumber is short a grey wash lies over the plaque, its icon and
  // pips; the line and the price stand above it at full ink, to be read.
  item.place<Clip>(parts.shortVeil, 1, lastPriced, [&stage] {
    auto veil = still(stage, Picture::battleUiPanel, itemVeil);
    veil->visible = false;
    return veil;
  });

  const std::string line = info(kind).line;
  const TextStyle ink = sized(textStyle(TextKind::body, Align::left, true), kItemLineSize);
  const TextStyle inkBack = sized(shadowStyle(TextKind::body, Align::left, true), kItemLineSize);
  placeStill(item, 1, last, [&stage, ink, inkBack, line] {
    // The line and its shadow in one clip, set in the middle of the line's
    // height whether it takes one line or two.
    auto pair = stage.make<Clip>();
    pair->takesPresses = false;
    for (const auto& [area, style] :
         {std::pair{shifted(kItemLine, kShadowOffset), inkBack}, std::pair{kItemLine, ink}}) {
      auto field = stage.make<parts::MiddleTextField>(area, style);
      field->setText(line);
      field->takesPresses = false;
      pair->addChild(field);
    }
    return pair;
  });

  const TextStyle price =
      sized(textStyle(TextKind::number, Align::left, false, Ground::light), kPriceSize);
  const TextStyle priceBack =
      sized(shadowStyle(TextKind::number, Align::left, false, Ground::light), kPriceSize);
  const Rect priceArea = lineArea(kPriceRow.x, kPriceRow.w, kPriceMiddleY, kPriceSize, kInkMiddle);
  placePair(item, parts.lumberText, parts.shadowText, 1, lastPriced, priceArea, price, priceBack);
  // Shown only while the lumber is short: the red price over the greyed plaque.
  TextStyle shortPrice = price;
  shortPrice.color = kShortPriceInk;
  for (const auto& [member, area, style] :
       {std::tuple{&parts.shortShadowText, shifted(priceArea, kShadowOffset), priceBack},
        std::tuple{&parts.shortText, priceArea, shortPrice}}) {
    item.place<TextField>(*member, 1, lastPriced, [&stage, area = area, style = style] {
      auto field = stage.make<TextField>(area, style);
      field->takesPresses = false;
      field->visible = false;
      return field;
    });
  }
  const TextStyle maxed = sized(textStyle(TextKind::label, Align::center), kMaxedSize);
  const TextStyle maxedBack = sized(shadowStyle(TextKind::label, Align::center), kMaxedSize);
  placeWords(item, last, last,
             lineArea(kMaxedRow.x, kMaxedRow.w, kMaxedMiddleY, kMaxedSize, kTitleCapMiddle), maxed,
             maxedBack, kUpgradeMaxed);
}

void showShortOfLumber(UpgradeItemParts& parts, bool shortOf) {
  const double faded = shortOf ? kShortOfLumberAlpha : 1;
  if (parts.icon) parts.icon->alpha = shortOf ? kShortOfLumberIconAlpha : 1;
  if (parts.priceLog) parts.priceLog->alpha = faded;
  if (parts.lumberText) parts.lumberText->visible = !shortOf;
  if (parts.shadowText) parts.shadowText->visible = !shortOf;
  if (parts.shortVeil) parts.shortVeil->visible = shortOf;
  if (parts.shortText) parts.shortText->visible = shortOf;
  if (parts.shortShadowText) parts.shortShadowText->visible = shortOf;
}

// --- The pause popup -------------------------------------------------------------------------

namespace {

// One of the sound switch's two toggles: frame 1 marks the setting in force
// (the board sunk in, a gold rim, a green seal, gold letters),
// frame 2 offers it (the board standing up in plain wood, as usable as any
// other button).
ClipPtr soundToggle(stage::Stage& stage, const std::string& caption, int hornCell, Point at) {
  auto toggle = stage.make<Clip>();
  toggle->setFrameCount(2);
  toggle->box = kToggleBox;
  toggle->pressLook = true;
  toggle->x = at.x;
  toggle->y = at.y;
  const double size =
      parts::fittedSize(caption, kToggleCaptionSize, kToggleCaptionRight - kToggleCaptionLeft);
  for (int frame = 1; frame <= 2; ++frame) {
    const bool inForce = frame == 1;
    const double middleY = kBoardMiddle.y + (inForce ? kPressDrop : 0);
    // The medium board's cells in the kit's sheet: 3 standing, 4 pressed in.
    toggle->art(frame, frame, Art{Picture::uiButtons, inForce ? 4 : 3, {0, 0}});
    if (inForce) toggle->art(frame, frame, Art{Picture::battleUiHud, inForceRim, {0, 0}});
    toggle->art(
        frame, frame,
        Art{Picture::battleUiHud, hornCell, {kToggleIconX, middleY}, 1.0, kToggleIconScale});
    TextStyle front = sized(textStyle(TextKind::label, Align::center), size);
    if (inForce) front.color = textStyle(TextKind::title).color;
    const TextStyle back = sized(shadowStyle(TextKind::label, Align::center), size);
    const Rect area = lineArea(kToggleCaptionLeft, kToggleCaptionRight - kToggleCaptionLeft,
                               middleY, size, kTitleCapMiddle);
    placeWords(*toggle, frame, frame, area, front, back, caption);
    if (inForce) toggle->art(frame, frame, Art{Picture::battleUiHud, inForceSeal, kSealAt});
  }
  toggle->gotoAndStop(1);
  return toggle;
}

}  // namespace

void dressPausePopup(Clip& popup, PausePopupParts& parts) {
  stage::Stage& stage = popup.stage();
  dimTheScreen(popup);
  popup.art(1, 1, Art{Picture::battleUiPanel, pauseBoard, kPauseMiddle});
  const TextStyle name = sized(textStyle(TextKind::title, Align::center), kPageNameSize);
  const TextStyle nameBack = sized(shadowStyle(TextKind::title, Align::center), kPageNameSize);
  placeWords(
      popup, 1, 1,
      lineArea(kPageNameRow.x, kPageNameRow.w, kPauseTop + 4, kPageNameSize, kTitleCapMiddle), name,
      nameBack, "Paused");
  placeButton(popup, parts.resumeGame, 1, 1,
              ButtonLook{ButtonKind::large, "Resume", ButtonIcon::play}, kResumeAt);
  placeButton(popup, parts.restart, 1, 1,
              ButtonLook{ButtonKind::medium, "Restart", ButtonIcon::none}, kRestartAt);
  placeButton(popup, parts.exit, 1, 1, ButtonLook{ButtonKind::medium, "Exit", ButtonIcon::none},
              kExitAt);
  popup.place<Clip>(parts.soundOn, 1, 1,
                    [&stage] { return soundToggle(stage, "Sound on", hornOn, kSoundOnAt); });
  popup.place<Clip>(parts.soundOff, 1, 1,
                    [&stage] { return soundToggle(stage, "Sound off", hornOff, kSoundOffAt); });
}

// --- The end screens
// ------------------------------------------------------------------------------

namespace {

// The two rings with their ribbons, the place's picture and name and what
// fell, shown by showPlaceWon.
void dressPlaceWon(Clip& screen, VictoryScreenParts& parts) {
  stage::Stage& stage = screen.stage();
  // A ring whose picture shows cellOf(level) after the battle of that level.
  const auto ringed = [&stage](Clip*& member, Clip& on, Point at, int (*cellOf)(int)) {
    on.art(1, 1, Art{Picture::battleUiEnd, roundelFrame, at});
    on.art(1, 1, Art{Picture::battleUiEnd, nameRibbon, {at.x, at.y + kRibbonBelow}});
    on.place<Clip>(member, 1, 1, [&stage, at, cellOf] {
      auto picture = stage.make<Clip>();
      picture->setFrameCount(kLevels);
      for (int frame = 1; frame <= kLevels; ++frame) {
        picture->art(frame, frame, Art{Picture::battleUiEnd, cellOf(frame - 1), {0, 0}});
      }
      picture->takesPresses = false;
      picture->x = at.x;
      picture->y = at.y;
      picture->gotoAndStop(1);
      return picture;
    });
  };
  // The rings and ribbons lie on a clip of their own, so that they draw
  // beneath the words that the ribbons carry.
  placeStill(screen, 1, 1, [&stage, &parts, ringed] {
    auto rings = stage.make<Clip>();
    rings->takesPresses = false;
    ringed(parts.placePicture, *rings, kPlaceAt, [](int level) { return firstPlace + level; });
    // What fell: the place's own red castle, taken, and at the last the crown.
    ringed(parts.fallen, *rings, kFallenAt, [](int level) {
      if (level == kLastLevel) return static_cast<int>(brokenCrown);
      return level == 0 ? static_cast<int>(takenCastle) : kLaterCastles + level - 1;
    });
    return rings;
  });
  // The studs sit on a gold band over the foot of the ring's picture.
  placeStill(screen, 1, 1, [&stage] {
    auto band = stage.make<Clip>();
    band->art(1, 1, Art{Picture::battleUiEnd, kStudBand, kFallenAt});
    band->takesPresses = false;
    return band;
  });
  screen.place<Clip>(parts.progress, 1, 1, [&stage] {
    auto studs = stage.make<Clip>();
    studs->setFrameCount(kLevels);
    for (int frame = 1; frame <= kLevels; ++frame) {
      for (int stud = 0; stud < kLevels; ++stud) {
        const double angle =
            (kStudFirstAngle + (kStudLastAngle - kStudFirstAngle) * stud / (kLevels - 1)) *
            std::acos(-1.0) / 180;
        const Point at{kFallenAt.x + kStudRadius * std::cos(angle),
                       kFallenAt.y + kStudRadius * std::sin(angle)};
        studs->art(frame, frame,
                   Art{Picture::battleUiEnd, stud < frame ? kStudWon : kStudAhead, at});
      }
    }
    studs->takesPresses = false;
    studs->gotoAndStop(1);
    return studs;
  });
  TextStyle words =
      sized(textStyle(TextKind::heading, Align::center, false, Ground::dark), kRibbonWordsSize);
  const TextStyle wordsBack =
      sized(shadowStyle(TextKind::heading, Align::center, false, Ground::dark), kRibbonWordsSize);
  const auto ribbonLine = [](Point ring) {
    return lineArea(ring.x - kRibbonWords / 2, kRibbonWords, ring.y + kRibbonBelow,
                    kRibbonWordsSize, kTitleCapMiddle);
  };
  placePair(screen, parts.placeName, parts.placeNameShadow, 1, 1, ribbonLine(kPlaceAt), words,
            wordsBack);
  placePair(screen, parts.battleCount, parts.battleCountShadow, 1, 1, ribbonLine(kFallenAt), words,
            wordsBack);
}

}  // namespace

void dressVictoryScreen(Clip& screen, VictoryScreenParts& parts) {
  stage::Stage& stage = screen.stage();
  // The battle is over: an even dusk hides the field wholly, so that nothing
  // of it shows through the reward.
  dimTheScreen(screen);
  screen.art(1, 1,
             Art{Picture::battleUiEnd,
                 victorySky,
                 {kDimArea.x, kDimArea.y},
                 1,
                 kDimArea.w / kDimPatchWidth});
  screen.art(1, 1, Art{Picture::battleUiEnd, leftWing, kLeftWingAt});
  screen.art(1, 1, Art{Picture::battleUiEnd, rightWing, kRightWingAt});
  // The glow breathes, slowly.
  placeStill(screen, 1, 1, [&stage] {
    auto light = stage.make<Clip>();
    light->setFrameCount(kGlowFrames);
    light->takesPresses = false;
    placeStill(*light, 1, kGlowFrames,
               [&stage] { return still(stage, Picture::battleUiEnd, glow, kGlowScale); },
               {key(1, {0, 0}, 1), key(kGlowFrames / 2, {0, 0}, kGlowDimmest),
                key(kGlowFrames, {0, 0}, 1)});
    light->x = kGlowAt.x;
    light->y = kGlowAt.y;
    return light;
  });
  // The rest stands in the light, in this order.
  const auto picture = [&screen, &stage](int cell, Point at, double scale) {
    placeStill(screen, 1, 1,
               [&stage, cell, scale] { return still(stage, Picture::battleUiEnd, cell, scale); },
               {key(1, at)});
  };
  picture(banner, kBannerAt, 1);
  picture(laurel, kLaurelAt, kLaurelScale);
  screen.place<Clip>(parts.medals, 1, 1, [&stage] {
    auto medals = stage.make<Clip>();
    medals->setFrameCount(3);
    for (int frame = 1; frame <= 3; ++frame) {
      medals->art(frame, frame, Art{Picture::battleUiEnd, medalBronze + frame - 1, {0, 0}});
    }
    medals->takesPresses = false;
    medals->x = kMedalAt.x;
    medals->y = kMedalAt.y;
    medals->gotoAndStop(1);
    return medals;
  });
  // After the last battle the fireworks burst behind the word's ribbon, so
  // that its ends stay clean.
  screen.place<Clip>(parts.finale, 1, 1, [&stage] {
    auto finale = stage.make<Clip>();
    for (const Burst& burst : kFinaleBursts) {
      finale->art(1, 1, Art{Picture::battleUiEnd, finaleBurst, burst.at, 1, burst.scale});
    }
    finale->takesPresses = false;
    finale->visible = false;
    return finale;
  });
  // The campaign's end: the ribbon lies behind the word, the crown on the medal.
  screen.place<Clip>(parts.crowning, 1, 1, [&stage] {
    auto crowning = stage.make<Clip>();
    crowning->art(1, 1, Art{Picture::battleUiEnd, kFinaleRibbon, kFinaleRibbonAt});
    crowning->art(1, 1, Art{Picture::battleUiEnd, kFinaleCrown, kFinaleCrownAt});
    crowning->takesPresses = false;
    crowning->visible = false;
    return crowning;
  });
  picture(victoryWord, kWordAt, 1);
  dressPlaceWon(screen, parts);
  picture(rewardPlaque, kPlaqueAt, 1);
  placeStill(screen, 1, 1, [&stage] {
    auto coin = stage.make<Clip>();
    coin->art(1, 1, iconArt(Icon::coin, kRewardCoin));
    coin->takesPresses = false;
    return coin;
  });

  TextStyle gold = sized(textStyle(TextKind::number, Align::left), kRewardSize);
  gold.color = textStyle(TextKind::title).color;
  const TextStyle goldBack = sized(shadowStyle(TextKind::number, Align::left), kRewardSize);
  placePair(screen, parts.reward, parts.rewardShadow, 1, 1,
            lineArea(kRewardRow.x, kRewardRow.w, kRewardMiddleY, kRewardSize, kInkMiddle), gold,
            goldBack);
  const TextStyle time = textStyle(TextKind::body, Align::center, false, Ground::dark);
  const TextStyle timeBack = shadowStyle(TextKind::body, Align::center, false, Ground::dark);
  placePair(screen, parts.timer, parts.timerShadow, 1, 1,
            lineArea(kTimerRow.x, kTimerRow.w, kTimerMiddleY, time.size, kInkMiddle), time,
            timeBack);
  placeButton(screen, parts.exit, 1, 1, ButtonLook{ButtonKind::medium, "Exit", ButtonIcon::back},
              kLeaveAt);
  placeButton(screen, parts.restart, 1, 1,
              ButtonLook{ButtonKind::large, "Next Battle", ButtonIcon::play}, kAgainAt);
  placePair(
      screen, parts.restartCaption, parts.restartCaptionShadow, 1, 1,
      lineArea(kAgainCaptionRow.x, kAgainCaptionRow.w, kAgainCaptionMiddleY, time.size, kInkMiddle),
      time, timeBack);
}

void captionNextBattle(VictoryScreenParts& parts, int level) {
  const char* caption = level == kLastLevel ? kLastBattleAgain : "";
  for (stage::TextField* field : {parts.restartCaption, parts.restartCaptionShadow}) {
    if (field) field->setText(caption);
  }
}

void showPlaceWon(VictoryScreenParts& parts, int level) {
  const int frame = std::min(std::max(level, 0), kLevels - 1) + 1;
  if (parts.placePicture) parts.placePicture->gotoAndStop(frame);
  if (parts.progress) parts.progress->gotoAndStop(frame);
  const std::string name(placeName(frame - 1));
  const std::string count = "Battle " + std::to_string(frame) + " of " + std::to_string(kLevels);
  for (stage::TextField* field : {parts.placeName, parts.placeNameShadow}) {
    if (field) field->setText(name);
  }
  for (stage::TextField* field : {parts.battleCount, parts.battleCountShadow}) {
    if (field) field->setText(count);
  }
  const bool last = frame == kLevels;
  if (parts.fallen) parts.fallen->gotoAndStop(frame);
  if (parts.finale) parts.finale->visible = last;
  if (parts.crowning) parts.crowning->visible = last;
}

void dressDefeatScreen(Clip& screen, DefeatScreenParts& parts) {
  dimTheScreen(screen);
  screen.art(1, 1,
             Art{Picture::battleUiDefeat,
                 greySky,
                 {kDimArea.x, kDimArea.y},
                 1,
                 kDimArea.w / kDimPatchWidth});
  // The edges of the screen glow a dull red, as if the field still burnt (a
  // patch half the dim's size, battleUiDefeat.py).
  screen.art(1, 1,
             Art{Picture::battleUiDefeat,
                 redEdge,
                 {kDimArea.x, kDimArea.y},
                 1,
                 2 * kDimArea.w / kDimPatchWidth});
  shadeTheFoot(screen);
  screen.art(1, 1, Art{Picture::battleUiDefeat, tornBanner, kTornBannerAt, 1, kTornBannerScale});
  screen.art(1, 1, Art{Picture::battleUiDefeat, ironPlate, kDefeatPlateAt});
  screen.art(1, 1, Art{Picture::battleUiDefeat, defeatWord, kDefeatWordAt});
  placeButton(screen, parts.exit, 1, 1, ButtonLook{ButtonKind::medium, "Exit", ButtonIcon::back},
              kLeaveAt);
  placeButton(screen, parts.restart, 1, 1,
              ButtonLook{ButtonKind::large, "Try Again", ButtonIcon::none}, kAgainAt);
}

// --- The worker's notice
// ---------------------------------------------------------------------------

void dressWorkerDeathNotice(Clip& notice) {
  stage::Stage& stage = notice.stage();
  const int last = kWorkerDeathFrames;
  notice.setFrameCount(last);
  notice.takesPresses = false;
  const TextStyle ink =
      sized(textStyle(TextKind::heading, Align::center, false, Ground::light), kNoticeWordsSize);
  const TextStyle inkBack =
      sized(shadowStyle(TextKind::heading, Align::center, false, Ground::light), kNoticeWordsSize);
  // It drops in from above with a little bounce, hangs for a second and a
  // half and rises away, fading.
  placeStill(notice, 1, last,
             [&stage, ink, inkBack] {
               auto scroll = stage.make<Clip>();
               scroll->takesPresses = false;
               scroll->art(1, 1, Art{Picture::battleUiNotice, 0, {0, 0}});
               placeWords(
                   *scroll, 1, 1,
                   lineArea(kNoticeWords.x, kNoticeWords.w, 0, kNoticeWordsSize, kTitleCapMiddle),
                   ink, inkBack, "Your worker has fallen!");
               return scroll;
             },
             {key(1, {kNoticeAt.x, kNoticeAbove}, 0), key(6, {kNoticeAt.x, kNoticeAt.y + 2}),
              key(8, kNoticeAt), key(44, kNoticeAt), key(50, {kNoticeAt.x, kNoticeAt.y - 12}, 0.6),
              key(last - 1, {kNoticeAt.x, kNoticeAt.y - 40}, 0),
              key(last, {kNoticeAt.x, kNoticeAbove}, 0)});
}

}  // namespace varnholt::library
