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

// The back button stands on the wall, left of the board and clear of it.
constexpr Point kBackCentre{40, 436};

// The open row: the name on the first line; the bar, the count and the gold
// on the second.
constexpr Rect kOpenName{56, 3, 456, 26};
constexpr Point kBarPlace{56, 36};
constexpr Rect kCount{206, -6, 136, 26};  // in the bar's coordinates, right of its trough
constexpr Point kCoinCentre{428, 46};
constexpr double kCoinScale = 0.72;
constexpr Rect kAward{444, 33, 72, 26};

// The won row: the name between its seal and its tick.
constexpr Rect kWonName{50, 7, 426, 26};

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
  parts::placeStill(screen, 1, 1, [&stage] {
    return parts::still(stage, Picture::achievementsBoard, kFrameCell);
  });
  placeButton(screen, parts.back, 1, 1, ButtonLook{ButtonKind::small, "", ButtonIcon::back},
              kBackCentre);
}

void dressOpenAchievement(Clip& row, OpenAchievementParts& parts) {
  stage::Stage& stage = row.stage();
  row.box = Rect{0, 0, kAchievementRowWidth, kOpenAchievementHeight};
  row.takesPresses = false;
  row.art(1, 1, Art{Picture::achievementsRow, kOpenEntryCell});
  row.art(1, 1, iconArt(Icon::coin, kCoinCentre, kCoinScale));
  placeTextPair(row, parts.description, parts.shadowDescription, 1, 1, kOpenName, TextKind::body,
                Align::left, false, Ground::light);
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
    placeTextPair(*bar, parts.goal, parts.shadowGoal, 1, kProgressFrames, kCount, TextKind::body,
                  Align::left, false, Ground::light);
    bar->stop();  // a gauge: it shows the frame it is sent to
    return bar;
  });
  placeTextPair(row, parts.award, parts.shadowAward, 1, 1, kAward, TextKind::body, Align::left,
                false, Ground::light);
}

void dressAwardedAchievement(Clip& row, AwardedAchievementParts& parts) {
  row.box = Rect{0, 0, kAchievementRowWidth, kAwardedAchievementHeight};
  row.takesPresses = false;
  row.art(1, 1, Art{Picture::achievementsRow, kWonEntryCell});
  placeTextPair(row, parts.description, parts.shadowDescription, 1, 1, kWonName, TextKind::body,
                Align::left, false, Ground::light);
}

}  // namespace varnholt::library
