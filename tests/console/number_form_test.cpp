/*
 * Checks the text FormatNumber gives: a blank or minus sign in front, at most seven significant
 * digits, no zero before the decimal point, and a blank behind.
 */
#include "console/number_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The switch to exponent form depends on the digits needed: 9999999 prints in full, 12345678 is
// rounded to 1.234568E+07, and 99999999 rounds up to 1E+08.
TEST(NumberForm, ShortFormTable) {
  struct Case {
    double value;
    const char* shown;
  } cases[] = {
      {0, " 0 "},
      {1, " 1 "},
      {-1, "-1 "},
      {12.5, " 12.5 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {15.92f, " 15.92 "},
      {3.18f, " 3.18 "},
      {1000, " 1000 "},
      {1234567, " 1234567 "},
      {9999999, " 9999999 "},
      {12345678, " 1.234568E+07 "},
      {1e7, " 1E+07 "},
      {0.001, " .001 "},
      {0.0001, " 1E-04 "},
      {-2.5e-5, "-2.5E-05 "},
      {1.0f / 3.0f, " .3333333 "},
      {0.1f, " .1 "},
      {99999999, " 1E+08 "},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.shown) << c.value;
}

TEST(NumberForm, NonFiniteValuesPrintAsWords) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity()), " Overflow ");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity()), "-Overflow ");
  EXPECT_EQ(FormatNumber(std::nan("")), " Undefined ");
}

TEST(NumberForm, NegativeZeroPrintsAsZero) { EXPECT_EQ(FormatNumber(-0.0), " 0 "); }
