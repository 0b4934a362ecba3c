// Numbers as the game writes them: plain digits, no separators, no leading
// zeros.
#pragma once

#include <string>

namespace varnholt::library {

// The whole part of the value: 5.9 shows "5".
std::string wholeNumber(double value);
// The value itself: a whole value as wholeNumber writes it, a fraction with
// at most two places (4.25 shows "4.25", 1.5 shows "1.5").
std::string plainNumber(double value);

}  // namespace varnholt::library
