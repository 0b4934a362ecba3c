// What the worker picks up: a lumber pile `lumberIcon` or a trebuchet site.
// Both are clips on the hub with a tap target `listener` (on a trebuchet site
// it is the trebuchet itself) and a `hitBox` that the worker's body touches.
#pragma once

#include <memory>

#include "stage/clip.h"

namespace varnholt {

class Battlefield;
class Trebuchet;

class Pickup : public stage::Clip {
 public:
  using Clip::Clip;

  stage::Clip* listener = nullptr;
  stage::Clip* hitBox = nullptr;
  // Trebuchet sites: the trebuchet (the listener itself), and the identity of
  // the site's pickupRecord, which the worker writes when he reaches it.
  virtual Trebuchet* trebuchet() const { return nullptr; }
  double thisTreb = 0;
};

// `lumberIcon`: a log pile that breathes in a slow loop. Its position is the
// point of the lumber spot; the tap target is a square of kTapSide around the
// pile, wider than the pile itself so that a thumb finds it.
class lumberIcon : public Pickup {
 public:
  static constexpr int kFramesPerCell = 3;
  static constexpr double kTapSide = 54;

  explicit lumberIcon(stage::Stage& stage);
};

// A lumber pile at a point in the hub's space (its position is the pile's).
std::shared_ptr<Pickup> makeLumberPile(Battlefield& units);

}  // namespace varnholt
