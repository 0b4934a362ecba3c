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

// A lumber pile at a point in the hub's space (its position is the pile's).
std::shared_ptr<Pickup> makeLumberPile(Battlefield& units);

}  // namespace varnholt
