/*
 * Formats doubles as text, cutting the fraction off or rounding it to two places.
 */
#include "library/numbers.h"

#include <cmath>
#include <cstdio>

namespace varnholt::library {

std::string wholeNumber(double value) { return std::to_string(static_cast<long long>(value)); }

std::string plainNumber(double value) {
  if (value == std::floor(value) && std::abs(value) < 1e15) return wholeNumber(value);
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string written = text;
  while (written.back() == '0') written.pop_back();
  // 3.999 prints as "4.00", loses both zeros and then its point.
  if (written.back() == '.') written.pop_back();
  return written;
}

}  // namespace varnholt::library
