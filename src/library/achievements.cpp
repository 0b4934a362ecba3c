#include "library/achievements.h"

#include <memory>
#include <utility>

#include "library/ui.h"
#include "library/ui_parts.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using stage::Align;
using stage::Art;
using stage::Clip;

// The cells of achievementsRow and achievementsBoard.
constexpr int kOpenEntryCell = 0;
constexpr int kWonEntryCell = 1;
constexpr int kTroughCell = 2;
constexpr int kFrameCell = 0;
constexpr int kSignCell = 1;
constexpr int kMoreBelowCell = 2;
constexpr int kMoreAboveCell = 3;

// The back button stands on the wall, left of the board and clear of it.
constexpr Point kBackCentre{40, 436};

// The open row: the name on the first line; the bar, the count and the gold
// on the second.
constexpr Rect kOpenName{56, 8, 456, 24};
constexpr Point kBarPlace{56, 36};
constexpr Rect kCount{206, 1, 136, 20};  // in the bar's coordinates, right of its trough
constexpr Point kCoinCentre{428, 45};
constexpr double kCoinScale = 0.72;
constexpr Rect kAward{444, 38, 72, 20};

// The won row: the name between its medal and its tick, in the same column
// as the open rows' names.
constexpr Point kMedalCentre{24, 20};
constexpr double kMedalScale = 0.82;
constexpr Rect kWonName{56, 13, 420, 24};

// Every text of a row is ink on the roll, with its light copy beneath.
void placeInk(Clip& clip, stage::TextField*& text, stage::TextField*& shadow, int to, Rect area) {
  placeTextPair(clip, text, shadow, 1, to, area, TextKind::body, Align::left, false, Ground::light);
}

// A row's entry on the roll with the icon at its left: its own box, so that
// its height never depends on its texts, and no presses, which go to the
// drag area beneath.
void dressEntry(Clip& row, double height, int cell, const Art& icon) {
  row.box = Rect{0, 0, kAchievementRowWidth, height};
  row.takesPresses = false;
  row.art(1, 1, Art{Picture::achievementsRow, cell});
  row.art(1, 1, icon);
}

}  // namespace

void dressAchievements(Clip& screen, AchievementsParts& parts,
                       std::function<void(Clip& area)> fillArea) {
  stage::Stage& stage = screen.stage();
  screen.art(1, 1, Art{Picture::achievementsHall, 0});
  parts::placeStill(screen, 1, 1, [&stage] {
    return parts::still(stage, Picture::achievementsBoard, kSignCell);
  });
  auto fill = std::make_shared<std::function<void(Clip&)>>(std::move(fillArea));
  screen.place<Clip>(parts.myClip, 1, 1, [&stage, &parts, fill] {
    auto area = stage.make<Clip>();
    area->name = "myClip";
    area->x = kAchievementsAreaPlace.x;
    area->y = kAchievementsAreaPlace.y;
    // A press anywhere on the screen but on `back` drags the list.
    area->place<Clip>(parts.drag, 1, 1, [&stage] {
      auto drag = stage.make<Clip>();
      drag->name = "drag";
      drag->box = Rect{-214 - kAchievementsAreaPlace.x, -kAchievementsAreaPlace.y, 1068, 480};
      return drag;
    });
    (*fill)(*area);
    return area;
  });
  screen.place<Clip>(parts.moreBelow, 1, 1, [&stage] {
    return parts::still(stage, Picture::achievementsBoard, kMoreBelowCell);
  });
  screen.place<Clip>(parts.moreAbove, 1, 1, [&stage] {
    auto cue = parts::still(stage, Picture::achievementsBoard, kMoreAboveCell);
    cue->visible = false;
    return cue;
  });
  parts::placeStill(screen, 1, 1, [&stage] {
    return parts::still(stage, Picture::achievementsBoard, kFrameCell);
  });
  placeButton(screen, parts.back, 1, 1, ButtonLook{ButtonKind::small, "", ButtonIcon::back},
              kBackCentre);
}

void dressOpenAchievement(Clip& row, OpenAchievementParts& parts) {
  stage::Stage& stage = row.stage();
  dressEntry(row, kOpenAchievementHeight, kOpenEntryCell,
             iconArt(Icon::coin, kCoinCentre, kCoinScale));
  placeInk(row, parts.description, parts.shadowDescription, 1, kOpenName);
  row.place<Clip>(parts.progress, 1, 1, [&stage, &parts] {
    auto bar = stage.make<Clip>();
    bar->name = "progress";
    bar->x = kBarPlace.x;
    bar->y = kBarPlace.y;
    bar->setFrameCount(kProgressFrames);
    bar->art(1, kProgressFrames, Art{Picture::achievementsRow, kTroughCell});
    for (int frame = 1; frame <= kProgressFrames; ++frame) {
      bar->art(frame, frame, Art{Picture::achievementsBar, frame - 1});
    }
    placeInk(*bar, parts.goal, parts.shadowGoal, kProgressFrames, kCount);
    bar->stop();  // a gauge: it shows the frame it is sent to
    return bar;
  });
  placeInk(row, parts.award, parts.shadowAward, 1, kAward);
}

void dressAwardedAchievement(Clip& row, AwardedAchievementParts& parts) {
  dressEntry(row, kAwardedAchievementHeight, kWonEntryCell,
             iconArt(Icon::medal, kMedalCentre, kMedalScale));
  placeInk(row, parts.description, parts.shadowDescription, 1, kWonName);
}

}  // namespace varnholt::library
