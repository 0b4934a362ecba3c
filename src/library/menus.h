// The looks of the front end's clips: the screen host with its gold and count
// displays, the main menu and its two animated buttons, the player screen, the
// confirm-or-cancel window and the award pop-up.
//
// A dress function gives a clip its frames, labels, art, tweens, boxes and its
// plain children (bound to the typed members it is handed), and puts the clip
// where it stands in its parent when that place is part of its look. It adds
// no handlers and no scripts that the game relies on: those belong to the
// game's classes, which make the clips and call these in their constructors.
// Children with behaviour of their own are made by the game's classes.
#pragma once

#include <vector>

#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library {

// --- The screen host ------------------------------------------------------------
// Six frames, labelled 2 "tutorial", 3 "playerscreen", 4 "map", 5 "shop",
// 6 "achievements". The gold display (a coin and the gold as digits) and the
// achievement count ("7/112") stand on every frame, above the screens; each
// is a text and its shadow copy.
struct ScreenHostParts {
  stage::TextField* moneyText = nullptr;
  stage::TextField* moneyShadow = nullptr;
  stage::TextField* achievementCountText = nullptr;
  stage::TextField* achievementCountShadowText = nullptr;
};
void dressScreenHost(stage::Clip& host, ScreenHostParts& parts);

// --- The main menu ------------------------------------------------------------------
// The menu stands at (185, 94) in the host; its art covers the whole screen
// from there (a scene with the game's title). Its child introClip holds the
// two buttons.
void dressMainMenu(stage::Clip& menu);
void dressMainMenuIntroClip(stage::Clip& introClip);
// The new-game button: frames 1 to 11 its entrance, 12 to its last frame its
// exit; its child `face` (the game calls it `newgame`) shows the pressed look on
// its frame 2. The button's own frame scripts stop it at 11 and at its last
// frame; the face has two frames and stops on 1.
inline constexpr int kNewGameExitFrame = 12;
void dressNewGameButton(stage::Clip& button, stage::Clip*& face);
// The continue tween: 34 frames, 1 to 15 the entrance, 16 to 34 the exit,
// animating its child `face` (the game calls it `continuegame`), which shows
// the pressed look on its frame 2. The tween's stops at 15 and 34 are the
// game's scripts; the face has two frames and stops on 1.
inline constexpr int kContinueTweenFrames = 34;
inline constexpr int kContinueTweenArmed = 15;
void dressContinueTween(stage::Clip& tween, stage::Clip*& face);

// --- The player screen ---------------------------------------------------------
// One frame; six buttons: the next battle, the map, the shop, the
// achievements, and two small links (the game's web site, the sponsor's).
struct PlayerScreenParts {
  stage::Clip* testRestart = nullptr;
  stage::Clip* map = nullptr;
  stage::Clip* shop = nullptr;
  stage::Clip* achievements = nullptr;
  stage::Clip* mobileLink = nullptr;
  stage::Clip* sponsor_btn = nullptr;
};
void dressPlayerScreen(stage::Clip& screen, PlayerScreenParts& parts);

// --- The confirm-or-cancel window -------------------------------------------------
// Five frames, one per question: 1 an errand to a lumber pile, 2 rebuilding a
// tower for lumber, 3 repairing a trebuchet for lumber, 4 the tutorial offer,
// 5 the warning that a new game deletes the save. Its art is laid out in
// stage coordinates from the window's origin, which stands on the stage's
// origin wherever its creator puts it: the hub's origin for the battle's
// questions, the tutorial screen's (61, 0) for the offer, which the screen
// stands at (-61, 0); the deletion warning's frame is drawn (25, 52) further
// right and down, since the main menu puts the window at (-210, -110) in a
// menu that stands at (185, 94). `invisBg` covers the whole screen around the
// window (1068 x 480 from x -214) and blocks presses; `confirm_btn` has two
// frames (1 live, 2 greyed) and stops on 1; `lumberText` (frames 2 and 3)
// shows the price beside a lumber icon.
//
// On the battle's frames (1 to 3) the parchment, the question and the price's
// icon lie on `sheet`; with the two buttons and the price it makes up the
// question, which stands high over the field as dressed and which the game
// moves (moveBattleQuestion) to battleQuestionPlace, clear of the site, pile
// or trebuchet asked about.
struct PromptWindowParts {
  stage::Clip* confirm_btn = nullptr;
  stage::Clip* cancel_btn = nullptr;
  stage::Clip* invisBg = nullptr;
  stage::TextField* lumberText = nullptr;
  stage::Clip* sheet = nullptr;
};
// Where a battle question's sheet stands (its offset from where it is
// dressed) so that it keeps clear of `askedAbout`, an area on the stage: high
// over the field if it can, else low, else to one side; wherever it stands,
// it keeps inside the stage. Of the places that leave what it asks about in
// sight it takes the first that also leaves the strength bar and
// `alsoInSight` (the castles) in view, if there is one.
Point battleQuestionPlace(const Rect& askedAbout, const std::vector<Rect>& alsoInSight = {});
void moveBattleQuestion(PromptWindowParts& parts, Point by);
void dressPromptWindow(stage::Clip& window, PromptWindowParts& parts);

// --- The award pop-up ----------------------------------------------------------------
// 90 frames: it waits on frame 1 (not shown), frames 2 to 90 show it sliding
// in at the hub's x 0 and a row y of 0, 50, 100 or 150, resting, and leaving.
// Its child `clip` holds the achievement's name as a text and its shadow, on
// every frame. At most 48 units high, so four rows never overlap.
struct AwardPopupParts {
  stage::Clip* clip = nullptr;
  stage::TextField* description = nullptr;
  stage::TextField* shadowDescription = nullptr;
};
inline constexpr int kAwardPopupFrames = 90;
void dressAwardPopup(stage::Clip& popup, AwardPopupParts& parts);

}  // namespace varnholt::library
