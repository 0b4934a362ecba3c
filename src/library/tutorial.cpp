#include "library/tutorial.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
enum BookCell { closedScroll = 0, openScroll = 1, tapHand = 2 };

// The painting of each page stands in its frame on the scroll.
constexpr Point kPaintingAt{216, 46};
// The page number beneath the crest, and under it the hint to tap, in two
// lines beside the pointing hand.
constexpr Rect kPageNumberArea{26, 216, 178, 22};
constexpr Rect kHintArea{76, 276, 124, 56};
constexpr Point kHandAt{0, 0};  // the hand is laid out where it points, on the stage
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

}  // namespace

void dressTutorial(Clip& screen) {
  screen.setFrameCount(2);
  screen.art(kTutorialOfferFrame, kTutorialPagesFrame,
             Art{Picture::tutorialDesk, 0, kTutorialPagesAt});
  screen.art(kTutorialOfferFrame, kTutorialOfferFrame,
             Art{Picture::tutorialBook, closedScroll, kTutorialPagesAt});
}

void dressTutorialPages(Clip& pages, TutorialPagesParts& parts) {
  stage::Stage& stage = pages.stage();
  pages.setFrameCount(kTutorialPages);
  pages.art(1, kTutorialPages, Art{Picture::tutorialBook, openScroll, {0, 0}});
  for (int page = 1; page <= kTutorialPages; ++page) {
    pages.art(page, page, Art{Picture::tutorialPictures, page - 1, kPaintingAt});
  }

  const TextStyle body = onParchment(stage::Align::left, true, kPageTextSize);
  const TextStyle shadow = onParchment(stage::Align::left, true, kPageTextSize, true);
  const Rect area = kTutorialTextArea;
  const Rect shadowArea{area.x + 1, area.y + 1, area.w, area.h};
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
  const TextStyle hintStyle = onParchment(stage::Align::left, true, kNoteSize);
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

void dressTutorialSlider(Clip& picture, TutorialSliderParts& parts) {
  stage::Stage& stage = picture.stage();
  picture.takesPresses = false;
  picture.place<Clip>(parts.slider, 1, 1, [&stage] {
    auto bar = stage.make<Clip>();
    dressStrengthBar(*bar);
    // As large as the painting it stands on.
    bar->scaleX = kTutorialPaintingScale;
    bar->scaleY = kTutorialPaintingScale;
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
