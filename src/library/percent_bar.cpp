/*
 * Picks a bar's frame from a value's share of its maximum.
 */
#include "library/percent_bar.h"

#include <algorithm>
#include <cmath>

namespace varnholt::library {

int percentFrame(double value, double maximum) {
  const double share = std::ceil(value / maximum * 100);
  // The negated test also catches NaN, as from 0 / 0.
  if (!(share >= 1)) return 1;
  return static_cast<int>(std::min<double>(share, kPercentBarFrames));
}

void showPercent(stage::Clip& bar, double value, double maximum) {
  bar.gotoAndStop(percentFrame(value, maximum));
}

}  // namespace varnholt::library
