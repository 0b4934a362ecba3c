// The looks of a battle's own screens and controls: the pause button and the
// lumber counter, the upgrade window with its strength bar and its two pages,
// the pause popup with its sound switch, the victory and defeat screens and
// the notice that the worker has died. Dress functions as in library/menus.h:
// frames, art, boxes and plain children bound to the members they are handed;
// the game's classes add the handlers and the scripts.
#pragma once

#include <functional>

#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// --- The pause button and the lumber counter ------------------------------------
// The pause button `testPause` stands on every level frame of the hub; the
// lumber counter is placed by the hub at kLumberCounterPlace. Both sit along
// the bottom edge and the strength bar in the top right corner, where on none
// of the ten levels a unit walks, chops or fights, nor a site or pickup
// stands.
inline constexpr Point kLumberCounterPlace{176.2, 423.6};
// The pause button is the kit's small board with a pause sign; dressing it
// puts it at kPauseButtonPlace (its middle), bottom left, right of the corner
// where the worker of the marsh chops.
inline constexpr Point kPauseButtonPlace{100, 447};
void dressPauseButton(stage::Clip& button);
struct LumberCounterParts {
  stage::TextField* lumberText = nullptr;
  stage::TextField* shadowText = nullptr;
};
void dressLumberCounter(stage::Clip& counter, LumberCounterParts& parts);

// --- The upgrade window `gameslider` ------------------------------------------------
// At the hub's origin. Frame 1: closed, only the strength bar `slider` (100
// frames, frame n = the blue side's share; 50 when both sides are equal),
// which stands on every frame. Frame 2: the castle page; frame 3: the tower
// page; each with `invisBg` around it (the whole screen, blocking presses) and
// its four upgrade items. Dressed, it stands on frame 1; the strength bar
// stands on frame 50, and stays above the dim of an open page, on a small
// wooden plate, its middle at kStrengthBarPlace (top right).
inline constexpr Point kStrengthBarPlace{516, 22};
struct UpgradeWindowParts {
  stage::Clip* slider = nullptr;
  stage::Clip* invisBg = nullptr;
  stage::Clip* gathering = nullptr;  // castle page
  stage::Clip* unitProduction = nullptr;
  stage::Clip* towerHealth = nullptr;
  stage::Clip* unitHealth = nullptr;
  stage::Clip* knightSpeed = nullptr;  // tower page
  stage::Clip* archerSpeed = nullptr;
  stage::Clip* knightDamage = nullptr;
  stage::Clip* archerDamage = nullptr;
};
// The window's items are made by the game (they carry their prices); the
// dress places them through `makeItem`, which gets the kind's name
// (upgradeKindName) and whose clip it puts in its row.
void dressUpgradeWindow(stage::Clip& window, UpgradeWindowParts& parts,
                        const std::function<stage::ClipPtr(const char* kind)>& makeItem);

// One upgrade item: six frames, frame 1 + level (frame 6 = level 5, bought
// out). Its icon and a plain line on what it does, its level as five pips,
// and the lumber price of the next step as a text and its shadow (frames 1 to
// 5). Its box, at least 54 x 54, covers it; it is drawn pressed in while held.
// While the player cannot pay the price, showShortOfLumber fades `icon` and
// `priceLog`, lays the grey `shortVeil` over its plaque and pips and shows the
// price as `shortText` (the same digits in red) in place of `lumberText`.
enum class UpgradeKind {
  gathering,
  unitProduction,
  towerHealth,
  unitHealth,
  knightSpeed,
  archerSpeed,
  knightDamage,
  archerDamage,
};
struct UpgradeItemParts {
  stage::TextField* lumberText = nullptr;
  stage::TextField* shadowText = nullptr;
  stage::Clip* icon = nullptr;
  stage::Clip* priceLog = nullptr;
  stage::Clip* shortVeil = nullptr;
  stage::TextField* shortText = nullptr;
  stage::TextField* shortShadowText = nullptr;
};
void dressUpgradeItem(stage::Clip& item, UpgradeItemParts& parts, UpgradeKind kind);
// An item whose price the lumber does not reach: the whole item greyed and its
// price in red; or, with `shortOf` false, its usual look.
void showShortOfLumber(UpgradeItemParts& parts, bool shortOf);
inline constexpr int kUpgradeItemFrames = 6;
// The kind that the window's `makeItem` names ("gathering", "knightSpeed", ...),
// and the plain line that its item shows.
const char* upgradeKindName(UpgradeKind kind);
const char* upgradeItemLine(UpgradeKind kind);
// What a bought-out item shows where its price stood.
inline constexpr const char* kUpgradeMaxed = "Maxed";

// --- The pause popup `menupopup` ------------------------------------------------------
// At the hub's origin, over the whole screen (blocking presses). Three buttons
// and the sound switch: `soundOn` and `soundOff`, each two frames (1 marks the
// setting in force, 2 offers the other choice and looks tappable) that stop on
// frame 1.
struct PausePopupParts {
  stage::Clip* restart = nullptr;
  stage::Clip* exit = nullptr;
  stage::Clip* resumeGame = nullptr;
  stage::Clip* soundOn = nullptr;
  stage::Clip* soundOff = nullptr;
};
void dressPausePopup(stage::Clip& popup, PausePopupParts& parts);

// --- The end screens ------------------------------------------------------------------------
// At the hub's origin, over the whole screen (blocking presses). The victory
// feels like a reward: `medals` shows frame 1 bronze, 2 silver, 3 gold (each
// with its own ribbon and as many stars as its rank, not only its hue); the
// reward in gold and the battle's time "(42 Sec.)" are texts with shadows.
// Under "Next Battle" a line says what it does where that is not the next
// level: after the last one it plays the last again (captionNextBattle).
struct VictoryScreenParts {
  stage::Clip* restart = nullptr;
  stage::Clip* exit = nullptr;
  stage::Clip* medals = nullptr;
  stage::TextField* reward = nullptr;
  stage::TextField* rewardShadow = nullptr;
  stage::TextField* timer = nullptr;
  stage::TextField* timerShadow = nullptr;
  stage::TextField* restartCaption = nullptr;
  stage::TextField* restartCaptionShadow = nullptr;
  // The place that was won: its picture (one frame a level), its name, and
  // across from it what fell there (one frame a level: the place's red
  // castle taken, after the last battle the red king's crown) over "Battle 4
  // of 10"; after
  // the last battle fireworks burst over the stage too (`finale`, hidden
  // before). All set by showPlaceWon.
  stage::Clip* placePicture = nullptr;
  stage::TextField* placeName = nullptr;
  stage::TextField* placeNameShadow = nullptr;
  stage::Clip* fallen = nullptr;
  stage::TextField* battleCount = nullptr;
  // Ten studs along the foot of that ring, one lit for each battle of the
  // road won so far: frame N lights N.
  stage::Clip* progress = nullptr;
  stage::TextField* battleCountShadow = nullptr;
  stage::Clip* finale = nullptr;
  // After the last battle too: the kingdom's crown over the medal and a long
  // ribbon behind the word (hidden before).
  stage::Clip* crowning = nullptr;
};
void dressVictoryScreen(stage::Clip& screen, VictoryScreenParts& parts);
// Shows the place of `level` (0 to 9), the level just won.
void showPlaceWon(VictoryScreenParts& parts, int level);
// Writes the line under "Next Battle" for a victory on `level` (0 to 9).
inline constexpr const char* kLastBattleAgain = "Plays the last battle again";
void captionNextBattle(VictoryScreenParts& parts, int level);
struct DefeatScreenParts {
  stage::Clip* restart = nullptr;
  stage::Clip* exit = nullptr;
};
void dressDefeatScreen(stage::Clip& screen, DefeatScreenParts& parts);

// --- The notice that the worker has died ------------------------------------------------------
// 55 frames at the hub's origin, over everything and taking no presses: it
// comes, says so, and goes; the game stops it on frame 55.
inline constexpr int kWorkerDeathFrames = 55;
void dressWorkerDeathNotice(stage::Clip& notice);

}  // namespace varnholt::library
