// Numbers as every screen writes them.
#include "library/numbers.h"

#include <gtest/gtest.h>

namespace varnholt::library {
namespace {

TEST(Numbers, PlainDigitsAndAtMostTwoPlaces) {
  struct Case {
    double value;
    const char* whole;
    const char* plain;
  };
  // 5.9 gives "5" as a whole number, so the fraction is dropped, not rounded, while 1.006 gives
  // "1.01" as a plain one: rounded to two places, with no padding zeros after 5.9.
  for (const Case& c :
       {Case{0, "0", "0"}, Case{5, "5", "5"}, Case{5.9, "5", "5.9"}, Case{4.25, "4", "4.25"},
        Case{1.006, "1", "1.01"}, Case{1234567, "1234567", "1234567"}, Case{-3, "-3", "-3"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(wholeNumber(c.value), c.whole);
    EXPECT_EQ(plainNumber(c.value), c.plain);
  }
}

}  // namespace
}  // namespace varnholt::library
