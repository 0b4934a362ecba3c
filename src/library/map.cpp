#include "library/map.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "library/places.h"
#include "library/ui.h"
#include "library/ui_parts.h"
#include "stage/stage.h"

namespace varnholt::library {
namespace {

using stage::Art;
using stage::Clip;
using stage::ClipPtr;
using stage::TextField;

// Where each site's box stands on the map (its top-left corner). The road of the
// land picture (mapLand.py) runs through the middle of each shield, so the two
// lists move together.
constexpr std::array<Point, kMapSiteCount> kSites{{
    {27, 300},   // spring meadow: its medals clear of the difficulty tab below
    {125, 252},  // river ford
    {225, 314},  // farmland
    {317, 237},  // deep forest
    {404, 296},  // lake shore, on the bank and well apart from the hills
    {548, 250},  // autumn hills, its medals clear of the lake
    {552, 147},  // marsh
    {445, 177},  // dry canyon
    {339, 122},  // snow pass
    {448, 70},   // ash lands
}};

// The sheet of the site icons: the open shields first, then the closed plaques.
constexpr int kClosedCells = kMapSiteCount;
// Medal sockets below the shield, left to right normal, hard, mayhem; the sheet
// has four cells for each difficulty: socket, bronze, silver, gold.
constexpr std::array<double, 3> kMedalX{11, 33, 55};
constexpr double kMedalY = 65;
constexpr int kMedalFrames = 4;

// The marker's banner waves through its cells, two frames each.
constexpr int kMarkerCells = 8;
constexpr int kMarkerFramesPerCell = 3;

// The foot of the screen.
constexpr Point kDifficultyButtonCentre{116, 446};
constexpr Point kSelectCentre{514, 443};
// The plate that names the chosen place hangs at the top, between the award
// pop-ups' corner and the gold display.
constexpr Point kPlateCentre{366, 32};
constexpr double kPlateTextWidth = 150;
constexpr double kLongestPlaceName = 26;  // the largest size for the names

// The cells of the panel sheet (mapPanel.py).
enum PanelCell {
  kBoardCell,
  kVeilCell,
  kPlateCell,
  kPadlockCell,
  kNormalEmblemCell,
  kHardEmblemCell,
  kMayhemEmblemCell,
  kTabCell,
  kInForceCell,
};

// The difficulty menu, around its origin at kDifficultyMenuPlace: the board
// runs across the whole foot of the stage, from x 6 to 634 and y 174 to 458,
// so that the map's own buttons lie wholly under it and it keeps clear of the
// screen's bottom edge, and stays clear of the
// award pop-ups' corner. Each row: the button, its emblem, and a line on what
// it means.
constexpr Rect kBoard{6 - kDifficultyMenuPlace.x, 174 - kDifficultyMenuPlace.y, 628, 284};
constexpr double kRowButtonX = 132 - kDifficultyMenuPlace.x;
constexpr double kRowSideX = 276 - kDifficultyMenuPlace.x;
constexpr double kRowTextX = 306 - kDifficultyMenuPlace.x;
constexpr std::array<double, 3> kRowY{260 - kDifficultyMenuPlace.y, 320 - kDifficultyMenuPlace.y,
                                      380 - kDifficultyMenuPlace.y};
const std::array<const char*, 3> kDifficultyLines{
    "The red king takes his time", "The red king moves quicker", "The red king never rests"};
const std::array<const char*, 3> kDifficultyCaptions{"Normal", "Hard", "Mayhem"};
const std::array<const char*, 3> kUnlockHints{"", "Win level 5 to open it",
                                              "Win level 10 to open it"};

ButtonLook rowButton(int row) {
  return ButtonLook{ButtonKind::medium, kDifficultyCaptions[static_cast<std::size_t>(row)]};
}

// A text that never changes, with its shadow copy beneath.
void fixedText(Clip& clip, int from, int to, Rect area, TextKind kind, stage::Align align,
               Ground on, std::string text) {
  stage::Stage& stage = clip.stage();
  parts::placeStill(clip, from, to, [&stage, area, kind, align, on, text] {
    auto shadow = stage.make<TextField>(
        Rect{area.x + kShadowOffset.x, area.y + kShadowOffset.y, area.w, area.h},
        shadowStyle(kind, align, false, on));
    shadow->setText(text);
    shadow->takesPresses = false;
    return shadow;
  });
  parts::placeStill(clip, from, to, [&stage, area, kind, align, on, text] {
    auto field = stage.make<TextField>(area, textStyle(kind, align, false, on));
    field->setText(text);
    field->takesPresses = false;
    return field;
  });
}

// Where a row's line stands, beside its emblem.
Rect rowLine(std::size_t row) {
  return Rect{kRowTextX, kRowY[row] - 12, kBoard.right() - 18 - kRowTextX, 24};
}

// A picture of the panel sheet standing at a place, taking no presses.
ClipPtr stillAt(stage::Stage& stage, int cell, Point at, double scale) {
  ClipPtr clip = parts::still(stage, Picture::mapPanel, cell, scale);
  clip->x = at.x;
  clip->y = at.y;
  return clip;
}

// A clip that shows one cell per frame, stopped on frame 1.
ClipPtr framesOf(stage::Stage& stage, Picture picture, int firstCell, int frames, Point at) {
  auto clip = stage.make<Clip>();
  clip->setFrameCount(frames);
  for (int f = 1; f <= frames; ++f) clip->art(f, f, Art{picture, firstCell + f - 1, at});
  clip->stop();
  clip->takesPresses = false;
  return clip;
}

}  // namespace

mapSite::mapSite(stage::Stage& stage, int level) : Clip(stage) {
  name = "map" + std::to_string(level + 1);
  setFrameCount(2);
  art(kSiteClosedFrame, kSiteClosedFrame, Art{Picture::mapSite, kClosedCells + level});
  art(kSiteOpenFrame, kSiteOpenFrame, Art{Picture::mapSite, level});
  box = Rect{0, 0, kSiteWidth, kSiteHeight};
  stop();
  const std::array<stage::Clip**, 3> medals{&normal, &hard, &mayhem};
  for (std::size_t d = 0; d < medals.size(); ++d) {
    const int firstCell = static_cast<int>(d) * kMedalFrames;
    const Point at{kMedalX[d], kMedalY};
    place<Clip>(*medals[d], 1, 2, [&stage, firstCell, at] {
      return framesOf(stage, Picture::mapMedal, firstCell, kMedalFrames, at);
    });
  }
}

difficultyButtons::difficultyButtons(stage::Stage& stage) : Clip(stage) {
  name = "buttons";
  const std::array<stage::Clip**, 3> targets{&normal, &hard, &mayhem};
  for (std::size_t row = 0; row < targets.size(); ++row) {
    const ButtonLook look = rowButton(static_cast<int>(row));
    const Point centre{kRowButtonX, kRowY[row]};
    placeButton(*this, *targets[row], 1, 1, look, centre);
  }
}

difficultyImages::difficultyImages(stage::Stage& stage) : Clip(stage) {
  name = "images";
  // Normal is always there to choose: its emblem stands beside its button.
  art(1, 1, Art{Picture::mapPanel, kNormalEmblemCell, {kRowSideX, kRowY[0]}});
  fixedText(*this, 1, 1, rowLine(0), TextKind::body, stage::Align::left, Ground::usual,
            kDifficultyLines[0]);
  const std::array<stage::Clip**, 2> locks{&hard, &mayhem};
  for (std::size_t i = 0; i < locks.size(); ++i) {
    const std::size_t row = i + 1;
    const int emblem = row == 1 ? kHardEmblemCell : kMayhemEmblemCell;
    const std::string hint = kUnlockHints[row];
    place<Clip>(*locks[i], 1, 1, [&stage, row, emblem, hint] {
      auto image = stage.make<Clip>();
      image->name = row == 1 ? "hard" : "mayhem";
      image->setFrameCount(2);
      image->stop();
      image->art(kChoosableFrame, kChoosableFrame,
                 Art{Picture::mapPanel, emblem, {kRowSideX, kRowY[row]}});
      fixedText(*image, kChoosableFrame, kChoosableFrame, rowLine(row), TextKind::body,
                stage::Align::left, Ground::usual, kDifficultyLines[row]);
      // Locked: the button greyed out under a padlock, and what opens it.
      parts::placeStill(*image, kLockedFrame, kLockedFrame, [&stage, row] {
        auto grey = makeButtonWithGreyFrame(stage, rowButton(static_cast<int>(row)),
                                            {kRowButtonX, kRowY[row]});
        grey->gotoAndStop(2);
        grey->takesPresses = false;
        grey->pressLook = false;
        return grey;
      });
      const Rect button = buttonArea(rowButton(static_cast<int>(row)), {kRowButtonX, kRowY[row]});
      parts::placeStill(*image, kLockedFrame, kLockedFrame, [&stage, button, row] {
        return stillAt(stage, kPadlockCell, {button.x + 28, kRowY[row]}, 1);
      });
      fixedText(*image, kLockedFrame, kLockedFrame, rowLine(row), TextKind::body,
                stage::Align::left, Ground::usual, hint);
      return image;
    });
  }
}

difficultymenu::difficultymenu(stage::Stage& stage) : Clip(stage) {
  name = "difficultymenu";
  // The dimmed land around the board: a press on it closes the menu.
  place<Clip>(invisBG, 1, 1, [&stage] {
    auto veil = stage.make<Clip>();
    veil->name = "invisBG";
    const Rect all{-214 - kDifficultyMenuPlace.x, -kDifficultyMenuPlace.y, 1068, 480};
    veil->art(1, 1, Art{Picture::mapPanel, kVeilCell, {all.x, all.y}, 1, 10});
    veil->box = all;
    veil->focusable = false;
    return veil;
  });
  // The board takes every press that misses its buttons.
  parts::placeStill(*this, 1, 1, [&stage] {
    auto board = stage.make<Clip>();
    board->name = "board";
    board->art(1, 1, Art{Picture::mapPanel, kBoardCell, {kBoard.x, kBoard.y}});
    board->box = kBoard;

    board->blocksPresses = true;
    fixedText(*board, 1, 1, Rect{kBoard.x, kBoard.y + 14, kBoard.w, 28}, TextKind::heading,
              stage::Align::center, Ground::light, "Difficulty");
    fixedText(*board, 1, 1, Rect{kBoard.x, kBoard.bottom() - 43, kBoard.w, 22}, TextKind::body,
              stage::Align::center, Ground::usual, "Tap beside the board to close it");
    return board;
  });
  place<difficultyButtons>(buttons, 1, 1, [&stage] { return stage.make<difficultyButtons>(); });
  place<difficultyImages>(images, 1, 1, [&stage] { return stage.make<difficultyImages>(); });
  // Over the buttons, the mark of the difficulty in force: one frame a row.
  place<Clip>(inForce, 1, 1, [&stage] {
    auto mark = stage.make<Clip>();
    mark->name = "inForce";
    mark->setFrameCount(static_cast<int>(kRowY.size()));
    for (std::size_t row = 0; row < kRowY.size(); ++row) {
      const int frame = static_cast<int>(row) + 1;
      mark->art(frame, frame, Art{Picture::mapPanel, kInForceCell, {kRowButtonX, kRowY[row]}});
    }
    mark->stop();
    mark->takesPresses = false;
    return mark;
  });
}

void dressMap(Clip& map, MapParts& parts) {
  stage::Stage& stage = map.stage();
  map.art(1, 1, Art{Picture::mapLand, 0});

  const std::array<mapSite**, kMapSiteCount> sites{
      &parts.map1, &parts.map2, &parts.map3, &parts.map4, &parts.map5,
      &parts.map6, &parts.map7, &parts.map8, &parts.map9, &parts.map10};
  for (int level = 0; level < kMapSiteCount; ++level) {
    const Point at = kSites[static_cast<std::size_t>(level)];
    map.place<mapSite>(*sites[static_cast<std::size_t>(level)], 1, 1, [&stage, level, at] {
      auto site = stage.make<mapSite>(level);
      site->x = at.x;
      site->y = at.y;
      return site;
    });
  }

  // The difficulty button: a board with the difficulty's name and emblem, and a
  // word above it that says what it is.
  const ButtonLook plain{ButtonKind::medium, ""};
  const Rect buttonBox = buttonArea(plain, kDifficultyButtonCentre);
  const Point tab{kDifficultyButtonCentre.x, buttonBox.y - 12};
  map.art(1, 1, Art{Picture::mapPanel, kTabCell, tab});
  // In the title font, dark on the parchment, its capitals' middle on the
  // middle of what shows of the tab above the board.
  fixedText(map, 1, 1, Rect{tab.x - 72, tab.y - 13, 144, 24}, TextKind::label, stage::Align::center,
            Ground::light, "Difficulty");
  map.place<Clip>(parts.difficultyButton, 1, 1, [&stage, buttonBox] {
    auto button = stage.make<Clip>();
    button->name = "difficultyButton";
    button->setFrameCount(3);
    button->stop();
    button->box = buttonBox;
    button->pressLook = true;
    const std::array<int, 3> emblems{kNormalEmblemCell, kHardEmblemCell, kMayhemEmblemCell};
    for (int f = 1; f <= 3; ++f) {
      const std::size_t row = static_cast<std::size_t>(f - 1);
      parts::placeStill(*button, f, f, [&stage, row] {
        auto face = makeButton(stage, rowButton(static_cast<int>(row)), kDifficultyButtonCentre);
        face->takesPresses = false;
        face->pressLook = false;
        return face;
      });
      const int emblem = emblems[row];
      parts::placeStill(*button, f, f, [&stage, emblem, buttonBox] {
        return stillAt(stage, emblem, {buttonBox.x + 30, kDifficultyButtonCentre.y}, 0.8);
      });
    }
    return button;
  });

  // The plate that names the chosen place.
  map.art(1, 1, Art{Picture::mapPanel, kPlateCell, kPlateCentre});
  placeTextPair(
      map, parts.placeNumber, parts.placeNumberShadow, 1, 1,
      Rect{kPlateCentre.x - kPlateTextWidth / 2, kPlateCentre.y - 26, kPlateTextWidth, 20},
      TextKind::body, stage::Align::center);
  // The names in the title font, all at the size at which the longest fits.
  double nameSize = kLongestPlaceName;
  for (const std::string_view place : kPlaceNames) {
    nameSize = std::min(nameSize, parts::fittedSize(place, kLongestPlaceName, kPlateTextWidth));
  }
  const Rect nameArea{kPlateCentre.x - kPlateTextWidth / 2, kPlateCentre.y - 4, kPlateTextWidth,
                      nameSize + 4};
  for (int copy = 0; copy < 2; ++copy) {
    const bool shadow = copy == 0;
    stage::TextStyle style =
        shadow ? shadowStyle(TextKind::heading, stage::Align::center, false, Ground::light)
               : textStyle(TextKind::heading, stage::Align::center, false, Ground::light);
    style.size = nameSize;
    const Rect area = shadow ? Rect{nameArea.x + kShadowOffset.x, nameArea.y + kShadowOffset.y,
                                    nameArea.w, nameArea.h}
                             : nameArea;
    map.place<TextField>(shadow ? parts.placeNameShadow : parts.placeName, 1, 1,
                         [&stage, area, style] {
                           auto field = stage.make<TextField>(area, style);
                           field->takesPresses = false;
                           return field;
                         });
  }

  placeButton(map, parts.selectlevel, 1, 1,
              ButtonLook{ButtonKind::large, "Select", ButtonIcon::confirm}, kSelectCentre);

  map.place<Clip>(parts.marker, 1, 1, [&stage] {
    auto marker = stage.make<Clip>();
    marker->name = "marker";
    marker->setFrameCount(kMarkerCells * kMarkerFramesPerCell);
    for (int cell = 0; cell < kMarkerCells; ++cell) {
      const int from = cell * kMarkerFramesPerCell + 1;
      marker->art(from, from + kMarkerFramesPerCell - 1, Art{Picture::mapMarker, cell});
    }
    marker->takesPresses = false;
    return marker;
  });
}

}  // namespace varnholt::library
