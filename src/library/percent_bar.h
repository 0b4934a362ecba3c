// Percent bars: 100-frame clips (health, build and production bars, the
// achievements' progress) in which frame n shows n per cent. A value against
// its maximum shows at frame ceil(value / maximum x 100), held within 1..100:
// nothing yet (or no maximum) shows frame 1, more than the maximum frame 100.
#pragma once

#include "stage/clip.h"

namespace varnholt::library {

inline constexpr int kPercentBarFrames = 100;

int percentFrame(double value, double maximum);
// Sends the bar to that frame and holds it there.
void showPercent(stage::Clip& bar, double value, double maximum);

}  // namespace varnholt::library
