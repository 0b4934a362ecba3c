// The kit's pieces that the menus' looks share with it: a button's board as a
// frame of any clip, captions measured without a canvas, and plain pictures
// placed on frames.
#pragma once

#include <functional>
#include <vector>

#include "library/ui.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace varnholt::library::parts {

// How a board shows on one frame: standing up, pressed in, or greyed out.
enum class BoardState { up, pressed, grey };

// Gives `button` one frame per entry of `frames`, each showing the board, its
// icon and its caption in that state, with the button's middle at its origin;
// sets its box and pressLook. A clip with more than one frame stops on 1.
void dressButton(stage::Clip& button, const ButtonLook& look,
                 const std::vector<BoardState>& frames);

// The widest the title font draws `text` at `size`, from the font's advance
// widths with room for hinting; for sizing captions when no canvas is at hand.
double titleWidth(std::string_view text, double size);
// The largest size up to `size`, and at least 16, at which `text` fits `width`.
double fittedSize(std::string_view text, double size, double width);

// A child of `clip` on frames from..to whose pointer nobody keeps: pictures,
// captions and other plain parts.
void placeStill(stage::Clip& clip, int from, int to, std::function<stage::ClipPtr()> make,
                std::vector<stage::TweenKey> tween = {});
// A text field whose lines stand in the middle of its area's height: a name of
// one line or of two on a banner of one height.
class MiddleTextField : public stage::TextField {
 public:
  using TextField::TextField;

 protected:
  void drawContent(stage::DrawList& list, const stage::Transform& at) const override;
};

// A clip that shows one cell and takes no presses.
stage::ClipPtr still(stage::Stage& stage, Picture picture, int cell, double scale = 1,
                     double alpha = 1);
// A clip that plays the cells of a picture in turn, two frames each, starting
// at `firstCell` so that copies do not move in step; it takes no presses.
stage::ClipPtr loop(stage::Stage& stage, Picture picture, int cells, int firstCell,
                    double scale = 1);
inline constexpr int kFramesPerCell = 2;
// A tween key at a point, with an opacity and an even scale.
stage::TweenKey key(int frame, Point at, double alpha = 1, double scale = 1);

}  // namespace varnholt::library::parts
