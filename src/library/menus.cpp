#include "library/menus.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/battle_ui.h"
#include "library/ui.h"
#include "library/ui_parts.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using parts::BoardState;
using parts::key;
using parts::loop;
using parts::placeStill;
using parts::still;
using stage::Align;
using stage::Art;
using stage::Clip;
using stage::ClipPtr;
using stage::TextField;
using stage::TextStyle;
using stage::TweenKey;

ClipPtr fixedText(stage::Stage& stage, Rect area, TextStyle style, std::string text) {
  auto field = stage.make<TextField>(area, style);
  field->setText(std::move(text));
  field->takesPresses = false;
  return field;
}

// The same, its lines standing in the middle of the area's height.
ClipPtr middleText(stage::Stage& stage, Rect area, TextStyle style, std::string text) {
  auto field = stage.make<parts::MiddleTextField>(area, style);
  field->setText(std::move(text));
  field->takesPresses = false;
  return field;
}

// --- The screen host ------------------------------------------------------------------

// The counters stand top right, on small wooden plaques (uiPlaque.py) that
// belong to the shadow copies, so that a hidden or empty counter hides its
// plaque.
constexpr Point kGoldPlaque{553, 30};
constexpr Point kCountPlaque{553, 76};
constexpr double kPlaqueIconX = -60;            // the icon's middle, from the plaque's middle
constexpr Rect kPlaqueText{-42, -13, 114, 24};  // the number's area, from the plaque's middle

// A counter's shadow copy, which carries the counter's plaque and icon. The
// plaque shows only while the counter has something to say: a count that the
// game leaves unwritten never stands as an empty box.
class CounterShadow : public TextField {
 public:
  CounterShadow(stage::Stage& stage, Rect area, const TextStyle& style, std::vector<Art> plaque)
      : TextField(stage, area, style), plaque_(std::move(plaque)) {}

 protected:
  void drawContent(stage::DrawList& list, const stage::Transform& at) const override {
    if (text().empty()) return;
    for (const Art& art : plaque_) {
      list.image(art.picture, art.cell, at.apply(art.at), at.scaleX * art.scale,
                 at.alpha * art.alpha);
    }
    TextField::drawContent(list, at);
  }

 private:
  std::vector<Art> plaque_;
};

std::shared_ptr<TextField> counterShadow(stage::Stage& stage, Point plaque, int plaqueCell,
                                         Icon icon, double iconScale) {
  const Rect area{plaque.x + kPlaqueText.x + kShadowOffset.x,
                  plaque.y + kPlaqueText.y + kShadowOffset.y, kPlaqueText.w, kPlaqueText.h};
  auto field = stage.make<CounterShadow>(
      area, shadowStyle(TextKind::number),
      std::vector<Art>{Art{Picture::uiPlaque, plaqueCell, plaque},
                       iconArt(icon, {plaque.x + kPlaqueIconX, plaque.y - 1}, iconScale)});
  field->takesPresses = false;
  return field;
}

std::shared_ptr<TextField> counterText(stage::Stage& stage, Point plaque) {
  const Rect area{plaque.x + kPlaqueText.x, plaque.y + kPlaqueText.y, kPlaqueText.w, kPlaqueText.h};
  auto field = stage.make<TextField>(area, textStyle(TextKind::number));
  field->takesPresses = false;
  return field;
}

// --- The main menu ----------------------------------------------------------------------

// Where the menu stands in the host; its art is laid out in stage units from
// the stage's origin.
constexpr Point kMenuPlace{185, 94};
Point inMenu(Point stagePoint) {
  return {stagePoint.x - kMenuPlace.x, stagePoint.y - kMenuPlace.y};
}

// Spots in the intro's scene (introScene.py) where the castle flies banners.
constexpr Point kKeepTip{332.9, 155.2};
constexpr Point kLeftTowerTip{206.3, 195.4};
constexpr Point kRightTowerTip{435.7, 195.4};
constexpr int kBannerCells = 12;
// The wordmark's anchor (the middle of its baseline) and its size here.
constexpr Point kTitleAt{320, 92};
constexpr double kTitleScale = 0.92;

// The two buttons' resting places, in stage units, and where they come from.
constexpr Point kNewGameRest{170, 384};
constexpr Point kContinueRest{470, 384};
constexpr double kOffLeft = -340;  // wholly off even the widest screen
constexpr double kOffRight = 980;
constexpr double kBelow = 560;
constexpr int kNewGameFrames = 24;

ClipPtr menuFace(stage::Stage& stage, const char* caption) {
  auto face = stage.make<Clip>();
  parts::dressButton(*face, ButtonLook{ButtonKind::large, caption, ButtonIcon::none},
                     {BoardState::up, BoardState::pressed});
  return face;
}

// --- The confirm-or-cancel window -----------------------------------------------------

constexpr Point kWindowMiddle{320, 236};
// The parchment's writing area, in stage units (promptWindow.py).
constexpr Rect kQuestionArea{125, 140, 390, 104};
// The deletion warning is set a little smaller and wider, so that it reads
// as two whole lines, the question and what it costs, under a red wax seal
// in the middle of the sheet above the buttons.
constexpr Point kWarningSeal{320, 150};
constexpr Point kWarningShift{25, 52};
constexpr Rect kWarningArea{115, 188, 410, 60};
constexpr double kWarningSize = 22;
// The tutorial offer is set a little under the heading's size, so that it
// reads as two even lines across the writing area, in the middle of its height.
constexpr double kOfferSize = 23;
constexpr Point kConfirmAt{214, 312};
constexpr Point kCancelAt{426, 312};
// The battle's questions (frames 1 to 3) are smaller and lighter: the same
// parchment, two thirds as large, high over the field, with the field dimmed
// only a little, so that the pile, tower or trebuchet asked about stays in
// sight. Its buttons are the kit's small boards with a tick and a cross.
constexpr int kBattleQuestions = 3;
constexpr double kBattleScale = 0.66;
constexpr Point kBattleMiddle{320, 104};
// The sheet as drawn there, rollers and shadow with it.
constexpr Rect kBattleSheet{158, 12, 326, 184};
// Where the sheet may stand, in the order it is tried: high, low, then to
// either side, high, low or half way, and last down over the battle's
// controls. Low keeps above the controls.
constexpr double kSheetLow = 414;
constexpr double kSheetLowest = 476;
constexpr double kSheetLeft = 4;
constexpr double kSheetRight = 636;
// The strength bar on its plate, top right (battle_ui.h).
constexpr Rect kStrengthBarArea{kStrengthBarPlace.x - 106, kStrengthBarPlace.y - 22, 212, 46};
constexpr Rect kBattleQuestionArea{170, 40, 300, 62};
constexpr Rect kBattleQuestionAreaWithPrice{170, 32, 300, 52};
constexpr double kBattleQuestionSize = 20;
constexpr Point kBattlePriceIcon{300, 98};
constexpr Rect kBattlePriceArea{316, 84, 80, 28};
constexpr Point kBattleConfirmAt{282, 146};
constexpr Point kBattleCancelAt{358, 146};
// The small boards drawn larger here, so that a thumb finds them: about 60
// units as drawn, their boxes 66 on the stage.
constexpr double kBattleButtonScale = 1.14;
constexpr double kBattleDim = 0.45;
// invisBg reaches past the backdrop's edges, since some windows stand a little
// off the stage's origin.
constexpr Rect kDimArea{-254, -40, 1148, 560};
constexpr double kDimPatchWidth = 287;  // the dim patch is 287 x 140 units (promptWindow.py)

// Each question's lines are broken where a reader pauses.
constexpr std::array<const char*, 5> kQuestions{
    "Send the worker to fetch\nthis lumber pile?",
    "Rebuild this tower?",
    "Send the worker to\nrepair the trebuchet?",
    "Would you like a short tutorial\nbefore your first battle?",
    "Start a new game?\nYour saved progress will be lost.",
};

// --- The award pop-up -------------------------------------------------------------------

// The ribbon hangs a little below its row's top, so that the first row stands
// clear of the screen's top edge, and ends a clear gap above the next row's.
constexpr Rect kRibbon{0, 5, 290, 44};  // as drawn in awardRibbon.py, from the pop-up's origin
constexpr Point kRibbonMedal{32, 27};
constexpr double kRibbonMedalScale = 0.88;
// One or two lines of the text font, set on the ribbon's middle, between the
// hems (10.5 to 43.5 here) and clear of the swallow tail.
constexpr Rect kAwardText{57, 11, 204, 32};
constexpr double kAwardTextSize = 16;

}  // namespace

void dressScreenHost(Clip& host, ScreenHostParts& parts) {
  host.setFrameCount(6);
  host.label("tutorial", 2);
  host.label("playerscreen", 3);
  host.label("map", 4);
  host.label("shop", 5);
  host.label("achievements", 6);
  stage::Stage& stage = host.stage();
  const int last = host.totalFrames();
  host.place<TextField>(parts.moneyShadow, 1, last, [&stage] {
    return counterShadow(stage, kGoldPlaque, 0, Icon::coin, 0.95);
  });
  host.place<TextField>(parts.moneyText, 1, last,
                        [&stage] { return counterText(stage, kGoldPlaque); });
  host.place<TextField>(parts.achievementCountShadowText, 1, last, [&stage] {
    return counterShadow(stage, kCountPlaque, 1, Icon::trophy, 0.8);
  });
  host.place<TextField>(parts.achievementCountText, 1, last,
                        [&stage] { return counterText(stage, kCountPlaque); });
}

void dressMainMenu(Clip& menu) {
  stage::Stage& stage = menu.stage();
  menu.art(1, 1, Art{Picture::introScene, 0, inMenu({0, 0})});
  // The castle's banners wave, as in the intro.
  placeStill(menu, 1, 1, [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 0, 1); },
             {key(1, inMenu(kKeepTip))});
  placeStill(menu, 1, 1,
             [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 4, 0.6); },
             {key(1, inMenu(kLeftTowerTip))});
  placeStill(menu, 1, 1,
             [&stage] { return loop(stage, Picture::introBanner, kBannerCells, 8, 0.6); },
             {key(1, inMenu(kRightTowerTip))});
  // Clouds where the intro leaves them.
  const std::array<std::pair<int, Point>, 4> clouds{
      {{0, {8, 124}}, {1, {630, 104}}, {2, {-118, 84}}, {1, {790, 76}}}};
  for (const auto& [cell, at] : clouds) {
    const int c = cell;
    placeStill(menu, 1, 1, [&stage, c] { return still(stage, Picture::introClouds, c); },
               {key(1, inMenu(at))});
  }
  // A soft dusk over the foreground, so that the buttons stand out from the
  // meadow, and the warm halo behind the wordmark.
  placeStill(menu, 1, 1, [&stage] { return still(stage, Picture::menuShade, 0); },
             {key(1, inMenu({0, 0}))});
  placeStill(menu, 1, 1, [&stage] { return still(stage, Picture::introGlow, 1, 1, 0.6); },
             {key(1, inMenu(kTitleAt))});
  placeStill(menu, 1, 1, [&stage] { return still(stage, Picture::introTitle, 0, kTitleScale); },
             {key(1, inMenu(kTitleAt))});
}

void dressMainMenuIntroClip(Clip& introClip) {
  // Its children are laid out in stage units.
  const Point origin = inMenu({0, 0});
  introClip.x = origin.x;
  introClip.y = origin.y;
}

void dressNewGameButton(Clip& button, Clip*& face) {
  stage::Stage& stage = button.stage();
  button.setFrameCount(kNewGameFrames);
  button.pressLook = true;
  const Point rest = kNewGameRest;
  // It swings in from the left, overshoots a little and settles; it leaves
  // by dropping away below the stage.
  button.place<Clip>(
      face, 1, kNewGameFrames, [&stage] { return menuFace(stage, "New Game"); },
      {key(1, {kOffLeft, rest.y}), key(5, {rest.x - 60, rest.y}), key(8, {rest.x + 10, rest.y}),
       key(10, {rest.x - 2, rest.y}), key(11, rest), key(kNewGameExitFrame, rest),
       key(kNewGameExitFrame + 3, {rest.x, rest.y - 10}),
       key(kNewGameExitFrame + 7, {rest.x, rest.y + 40}), key(kNewGameFrames, {rest.x, kBelow})});
  button.script(11, [&button] { button.stop(); });
  button.script(kNewGameFrames, [&button] { button.stop(); });
}

void dressContinueTween(Clip& tween, Clip*& face) {
  stage::Stage& stage = tween.stage();
  tween.setFrameCount(kContinueTweenFrames);
  tween.pressLook = true;
  const Point rest = kContinueRest;
  const int exit = kContinueTweenArmed + 1;
  // It follows the new-game button in from the right; on leaving it waits a
  // moment, lifts and drops away.
  tween.place<Clip>(
      face, 1, kContinueTweenFrames, [&stage] { return menuFace(stage, "Continue"); },
      {key(1, {kOffRight, rest.y}), key(4, {kOffRight, rest.y}), key(9, {rest.x + 60, rest.y}),
       key(12, {rest.x - 10, rest.y}), key(14, {rest.x + 2, rest.y}),
       key(kContinueTweenArmed, rest), key(exit + 4, rest), key(exit + 7, {rest.x, rest.y - 10}),
       key(exit + 11, {rest.x, rest.y + 40}), key(kContinueTweenFrames - 3, {rest.x, kBelow}),
       key(kContinueTweenFrames, {rest.x, kBelow})});
}

constexpr Point kWebsiteAt{150, 448};
constexpr Point kSponsorAt{360, 448};

void dressPlayerScreen(Clip& screen, PlayerScreenParts& parts) {
  screen.art(1, 1, Art{Picture::playerHall, 0, {0, 0}});
  placeButton(screen, parts.testRestart, 1, 1,
              ButtonLook{ButtonKind::large, "Next Battle", ButtonIcon::play}, {490, 150});
  // The story's other buttons are all wide boards, so that every caption, the
  // longest included, stands at the one full size; the links out of the game
  // are quieter tags of pale wood on the floor beneath.
  placeButton(screen, parts.map, 1, 1, ButtonLook{ButtonKind::wide, "Map", ButtonIcon::map},
              {490, 226});
  placeButton(screen, parts.shop, 1, 1, ButtonLook{ButtonKind::wide, "Shop", ButtonIcon::shop},
              {490, 292});
  placeButton(screen, parts.achievements, 1, 1,
              ButtonLook{ButtonKind::wide, "Achievements", ButtonIcon::trophy}, {490, 358});
  placeButton(screen, parts.mobileLink, 1, 1,
              ButtonLook{ButtonKind::link, "Our Website", ButtonIcon::web}, kWebsiteAt);
  placeButton(screen, parts.sponsor_btn, 1, 1,
              ButtonLook{ButtonKind::link, "Sponsor", ButtonIcon::sponsor}, kSponsorAt);
}

Point battleQuestionPlace(const Rect& askedAbout, const std::vector<Rect>& alsoInSight) {
  const double low = kSheetLow - kBattleSheet.bottom();
  const double lowest = kSheetLowest - kBattleSheet.bottom();
  const double left = kSheetLeft - kBattleSheet.x;
  const double right = kSheetRight - kBattleSheet.right();
  const std::array<Point, 11> places{Point{0, 0},          Point{0, low},         Point{left, 0},
                                     Point{right, 0},      Point{left, low},      Point{right, low},
                                     Point{left, low / 2}, Point{right, low / 2}, Point{0, lowest},
                                     Point{left, lowest},  Point{right, lowest}};
  const auto sheetAt = [](Point place) {
    return Rect{kBattleSheet.x + place.x, kBattleSheet.y + place.y, kBattleSheet.w, kBattleSheet.h};
  };
  const auto hidden = [](const Rect& sheet, const Rect& area) {
    const Rect covered = sheet.intersected(area);
    return covered.empty() ? 0.0 : covered.w * covered.h;
  };
  std::vector<Rect> inSight = alsoInSight;
  inSight.push_back(kStrengthBarArea);
  const Point* clear = nullptr;
  for (const Point& place : places) {
    const Rect sheet = sheetAt(place);
    if (hidden(sheet, askedAbout) > 0) continue;
    bool all = true;
    for (const Rect& area : inSight) all = all && hidden(sheet, area) == 0;
    if (all) return place;
    if (!clear) clear = &place;
  }
  if (clear) return *clear;
  // Nowhere leaves it wholly in sight: the place that hides the least of it.
  Point best = places[0];
  double leastHidden = -1;
  for (const Point& place : places) {
    const double area = hidden(sheetAt(place), askedAbout);
    if (leastHidden < 0 || area < leastHidden) {
      leastHidden = area;
      best = place;
    }
  }
  return best;
}

void moveBattleQuestion(PromptWindowParts& parts, Point by) {
  for (Clip* part :
       {parts.sheet, parts.confirm_btn, parts.cancel_btn, static_cast<Clip*>(parts.lumberText)}) {
    if (!part) continue;
    part->x += by.x;
    part->y += by.y;
  }
}

void dressPromptWindow(Clip& window, PromptWindowParts& parts) {
  stage::Stage& stage = window.stage();
  const int last = static_cast<int>(kQuestions.size());
  window.setFrameCount(last);
  // The dim around the window takes every press; a battle's is lighter.
  const auto placeDim = [&](int from, int to, Rect dimArea, double alpha) {
    window.place<Clip>(parts.invisBg, from, to, [&stage, dimArea, alpha] {
      auto dim = stage.make<Clip>();
      dim->art(
          1, 1,
          Art{Picture::promptWindow, 1, {dimArea.x, dimArea.y}, alpha, dimArea.w / kDimPatchWidth});
      dim->box = dimArea;
      dim->blocksPresses = true;
      dim->focusable = false;
      return dim;
    });
  };
  const auto placeQuestion = [&](int frame, Rect area, TextStyle ink, TextStyle lift, bool middle) {
    const std::string question = kQuestions.at(static_cast<std::size_t>(frame - 1));
    const auto text = middle ? middleText : fixedText;
    placeStill(window, frame, frame, [&stage, area, lift, question, text] {
      return text(stage, {area.x + kShadowOffset.x, area.y + kShadowOffset.y, area.w, area.h}, lift,
                  question);
    });
    placeStill(window, frame, frame,
               [&stage, area, ink, question, text] { return text(stage, area, ink, question); });
  };

  // The battle's questions: on each frame the parchment, the question and the
  // price's icon lie on a sheet of their own, which the game moves clear of
  // what is asked about, together with the buttons and the price.
  placeDim(1, kBattleQuestions, kDimArea, kBattleDim);
  TextStyle battleInk = textStyle(TextKind::heading, Align::center, true, Ground::light);
  TextStyle battleLift = shadowStyle(TextKind::heading, Align::center, true, Ground::light);
  battleInk.size = battleLift.size = kBattleQuestionSize;
  for (int frame = 1; frame <= kBattleQuestions; ++frame) {
    window.place<Clip>(parts.sheet, frame, frame, [&stage, frame, battleInk, battleLift] {
      auto sheet = stage.make<Clip>();
      sheet->name = "sheet";
      sheet->takesPresses = false;
      const bool priced = frame == 2 || frame == 3;
      placeStill(*sheet, 1, 1,
                 [&stage] { return still(stage, Picture::promptWindow, 0, kBattleScale); },
                 {key(1, kBattleMiddle)});
      const std::string question = kQuestions.at(static_cast<std::size_t>(frame - 1));
      const Rect area = priced ? kBattleQuestionAreaWithPrice : kBattleQuestionArea;
      placeStill(*sheet, 1, 1, [&stage, area, battleLift, question] {
        return fixedText(stage,
                         {area.x + kShadowOffset.x, area.y + kShadowOffset.y, area.w, area.h},
                         battleLift, question);
      });
      placeStill(*sheet, 1, 1, [&stage, area, battleInk, question] {
        return fixedText(stage, area, battleInk, question);
      });
      if (priced) {
        placeStill(*sheet, 1, 1, [&stage] {
          auto icon = stage.make<Clip>();
          icon->art(1, 1, iconArt(Icon::lumber, kBattlePriceIcon, 0.8));
          icon->takesPresses = false;
          return icon;
        });
      }
      return sheet;
    });
  }
  const auto larger = [](ClipPtr button) {
    button->scaleX = button->scaleY = kBattleButtonScale;
    return button;
  };
  window.place<Clip>(parts.confirm_btn, 1, kBattleQuestions, [&stage, larger] {
    return larger(makeButtonWithGreyFrame(
        stage, ButtonLook{ButtonKind::small, "", ButtonIcon::confirm}, kBattleConfirmAt));
  });
  window.place<Clip>(parts.cancel_btn, 1, kBattleQuestions, [&stage, larger] {
    return larger(
        makeButton(stage, ButtonLook{ButtonKind::small, "", ButtonIcon::cancel}, kBattleCancelAt));
  });
  window.place<TextField>(parts.lumberText, 2, 3, [&stage] {
    auto field = stage.make<TextField>(
        kBattlePriceArea, textStyle(TextKind::number, Align::left, false, Ground::light));
    field->takesPresses = false;
    return field;
  });

  // The front end's questions (the tutorial offer and the deletion warning).
  // The deletion warning (the last frame) is put (25, 16) further up and left
  // on the stage than the others by its creator; its frame stands (25, 52)
  // further right and down, which brings it level with the others and then
  // hangs it 36 lower, clear of the title over the main menu.
  const auto span = [&](int from, int to, Point shift, Rect questionArea, double questionSize,
                        bool middle, ButtonIcon yesIcon) {
    const auto at = [shift](Point p) { return Point{p.x + shift.x, p.y + shift.y}; };
    const auto in = [shift](Rect r) { return Rect{r.x + shift.x, r.y + shift.y, r.w, r.h}; };
    placeDim(from, to, in(kDimArea), 1);
    // Out of the battle the scroll casts a soft shadow down and to the right.
    placeStill(window, from, to, [&stage] { return still(stage, Picture::promptWindow, 3); },
               {key(from, at(kWindowMiddle))});
    placeStill(window, from, to, [&stage] { return still(stage, Picture::promptWindow, 0); },
               {key(from, at(kWindowMiddle))});
    TextStyle ink = textStyle(TextKind::heading, Align::center, true, Ground::light);
    TextStyle lift = shadowStyle(TextKind::heading, Align::center, true, Ground::light);
    ink.size = lift.size = questionSize;
    for (int frame = from; frame <= to; ++frame)
      placeQuestion(frame, in(questionArea), ink, lift, middle);
    const Point confirmAt = at(kConfirmAt);
    const Point cancelAt = at(kCancelAt);
    window.place<Clip>(parts.confirm_btn, from, to, [&stage, confirmAt, yesIcon] {
      return makeButtonWithGreyFrame(stage, ButtonLook{ButtonKind::medium, "Yes", yesIcon},
                                     confirmAt);
    });
    window.place<Clip>(parts.cancel_btn, from, to, [&stage, cancelAt] {
      return makeButton(stage, ButtonLook{ButtonKind::medium, "No", ButtonIcon::cancel}, cancelAt);
    });
  };
  span(kBattleQuestions + 1, last - 1, {0, 0}, kQuestionArea, kOfferSize, true,
       ButtonIcon::confirm);
  // The deletion warning's "Yes" loses the saved game: it wears the red seal
  // of warning, not the friendly tick.
  span(last, last, kWarningShift, kWarningArea, kWarningSize, false, ButtonIcon::warning);
  placeStill(window, last, last, [&stage] { return still(stage, Picture::promptWindow, 2); },
             {key(last, {kWarningSeal.x + kWarningShift.x, kWarningSeal.y + kWarningShift.y})});
}

void dressAwardPopup(Clip& popup, AwardPopupParts& parts) {
  stage::Stage& stage = popup.stage();
  popup.setFrameCount(kAwardPopupFrames);
  popup.takesPresses = false;
  const int last = kAwardPopupFrames;
  // Unseen on frame 1; slides in from the left with a little overshoot,
  // rests for about two and a half seconds and slides back out, fading.
  popup.place<Clip>(parts.clip, 1, last,
                    [&stage, &parts] {
                      auto banner = stage.make<Clip>();
                      banner->art(1, 1, Art{Picture::awardRibbon, 0, {kRibbon.x, kRibbon.y}});
                      banner->art(1, 1, iconArt(Icon::medal, kRibbonMedal, kRibbonMedalScale));
                      banner->takesPresses = false;
                      banner->box = kRibbon;
                      // Running text at its smallest, so that the longest names fit two lines.
                      TextStyle ink = textStyle(TextKind::body, Align::left, true);
                      TextStyle lift = shadowStyle(TextKind::body, Align::left, true);
                      ink.size = lift.size = kAwardTextSize;
                      banner->place<TextField>(parts.shadowDescription, 1, 1, [&stage, lift] {
                        auto field = stage.make<parts::MiddleTextField>(
                            Rect{kAwardText.x + kShadowOffset.x, kAwardText.y + kShadowOffset.y,
                                 kAwardText.w, kAwardText.h},
                            lift);
                        field->takesPresses = false;
                        return field;
                      });
                      banner->place<TextField>(parts.description, 1, 1, [&stage, ink] {
                        auto field = stage.make<parts::MiddleTextField>(kAwardText, ink);
                        field->takesPresses = false;
                        return field;
                      });
                      return banner;
                    },
                    {key(1, {-kRibbon.w - 20, 0}, 0), key(2, {-kRibbon.w - 20, 0}),
                     key(7, {-40, 0}), key(10, {6, 0}), key(12, {0, 0}), key(78, {0, 0}),
                     key(86, {-60, 0}, 0.5), key(last, {-kRibbon.w - 20, 0}, 0)});
}

}  // namespace varnholt::library
