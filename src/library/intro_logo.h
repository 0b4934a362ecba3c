// The intro: the first thing the game shows. A painted landscape with the blue
// kingdom's castle fades in from the dark, light breaks from the upper left,
// the wordmark rises into place above the castle and settles, while banners
// wave, clouds drift and birds cross the valley. It lasts 140 frames (about
// 5.8 s at 24 frames a second) and ends on a still picture; the game adds the
// script that moves on to the main menu at its last frame.
#pragma once

#include "stage/clip.h"

namespace varnholt::library {

inline constexpr int kIntroFrames = 140;

// Gives `clip` the intro's timeline: its frame count, the scene as its own art,
// and its placed, tweened children. It adds no scripts and takes no presses.
void describeIntroLogo(stage::Clip& clip);

}  // namespace varnholt::library
