/*
 * Checks the conversion of part values to readable units and the search for the nearest standard
 * value of a tolerance series. Most unit functions overwrite the number they are given and set the
 * unit name beside it, so the tests work on copies, while TimeUnits hands the shown number back
 * separately. The standard values are checked by single cases, by sweeps over whole decades
 * against the full series, and by inputs that have no standard value.
 */
#include "toolkit/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Two decimals, but a value below 1 in its unit keeps three significant
// digits (.0123 rather than .01, which would be a 19 % error in the part).
TEST(CapUnits, PicksTheUnitAndKeepsTwoDecimals) {
  // Values go in as microfarads. 0.0047 becomes 4.7 nfd and 0.0009999 becomes 999.9 pfd, while
  // 0.01 already stays in ufd.
  struct Case {
    Single in;
    Single shown;
    const char* unit;
  } cases[] = {
      {0.0047f, 4.7f, "nfd"},         {0.000047f, 47.0f, "pfd"},   {0.01f, 0.01f, "ufd"},     {2.2f, 2.2f, "ufd"},
      {0.0123456f, 0.0123f, "ufd"},   {0.0009999f, 999.9f, "pfd"}, {0.003183f, 3.18f, "nfd"}, {0.0531f, 0.0531f, "ufd"},
      {0.0442f, 0.0442f, "ufd"},      {0.53149f, 0.531f, "ufd"},   {0.99951f, 1.0f, "ufd"},   {1.2345f, 1.23f, "ufd"},
      {0.0000004567f, 0.457f, "pfd"},
  };
  for (const Case& c : cases) {
    Single v = c.in;
    std::string unit;
    CapUnits(v, unit);
    EXPECT_FLOAT_EQ(v, c.shown) << c.in;
    EXPECT_EQ(unit, c.unit) << c.in;
  }
}

TEST(IndUnits, PicksTheUnitAndKeepsTwoDecimals) {
  // Values go in as henries, and 0.1 still counts as h. 0.0000159155 is 15.9155 uh and keeps two
  // decimals as 15.92, but 0.1146 is below 1 in its unit and keeps three digits as 0.115.
  struct Case {
    Single in;
    Single shown;
    const char* unit;
  } cases[] = {{0.05f, 50.0f, "mh"},   {0.0005f, 500.0f, "uh"}, {0.1f, 0.1f, "h"},   {0.0000159155f, 15.92f, "uh"},
               {0.1146f, 0.115f, "h"}, {0.5f, 0.5f, "h"},       {2.345f, 2.35f, "h"}};
  for (const Case& c : cases) {
    Single v = c.in;
    std::string unit;
    IndUnits(v, unit);
    EXPECT_FLOAT_EQ(v, c.shown) << c.in;
    EXPECT_EQ(unit, c.unit) << c.in;
  }
}

TEST(FreqUnits, BothSpellings) {
  // Exactly 1000 stays in Hz and 1001 is the first case in kilohertz. It comes back as 1.001, so
  // this function does not round to two decimals.
  struct Case {
    Single in;
    Single shown;
    const char* unit;
    const char* basic;
  } cases[] = {{1000, 1000, "Hz", "Hz"},
               {1500, 1.5f, "KHz", "Khz"},
               {2500000, 2.5f, "MHz", "Mhz"},
               {1001, 1.001f, "KHz", "Khz"}};
  for (const Case& c : cases) {
    Single v = c.in, w = c.in;
    std::string unit, basic;
    FreqUnits(v, unit);
    FreqUnits(w, basic, FreqSpelling::Basic);
    EXPECT_FLOAT_EQ(v, c.shown);
    EXPECT_EQ(unit, c.unit);
    EXPECT_FLOAT_EQ(w, c.shown);
    EXPECT_EQ(basic, c.basic);
  }
}

TEST(TimeUnits, KeepsTheTimeAndHandsBackTheShownValue) {
  struct Case {
    Single in;
    Single shown;
    const char* unit;
  } cases[] = {{0.05f, 50.0f, "MILLISECONDS"}, {0.00005f, 50.0f, "MICROSECONDS"}, {0.1f, 0.1f, "SECONDS"}};
  for (const Case& c : cases) {
    // The input is passed as a const member, so the converted number needs a variable of its own.
    Single shown = 0;
    std::string unit;
    TimeUnits(c.in, shown, unit);
    EXPECT_NEAR(shown, c.shown, 1e-4) << c.in;
    EXPECT_EQ(unit, c.unit);
  }
}

TEST(ResUnits, WorksOnOneElementOfTheArrays) {
  // Element 0 is only a filler, since the loop runs from 1 to 3. 1000 stays in Ohms, whereas
  // 1000000 already changes to the next unit, whose name starts with a blank.
  Single values[4] = {0, 1000, 1000.5f, 1000000};
  std::string units[4];
  for (int i = 1; i <= 3; ++i) ResUnits(i, values, units);
  EXPECT_FLOAT_EQ(values[1], 1000);
  EXPECT_EQ(units[1], "Ohms");
  EXPECT_FLOAT_EQ(values[2], 1.0005f);
  EXPECT_EQ(units[2], "KilOhms");
  EXPECT_FLOAT_EQ(values[3], 1);
  EXPECT_EQ(units[3], " MegOhms");
}

TEST(NearestStandardValue, ListedCases) {
  // The nearer neighbour wins: 87 is 5 away from 82 and 4 away from 91, so it becomes 91.
  struct Case {
    Single value;
    Single tolerance;
    Single standard;
  } cases[] = {{26, 5, 27}, {4700, 5, 4700}, {87, 5, 91}, {5000, 5, 5100}, {1234, 1, 1240}, {1500, 10, 1500}};
  for (const Case& c : cases) {
    Single values[2] = {0, c.value};
    Single result = 0;
    NearestStandardValue(1, values, result, c.tolerance);
    EXPECT_FLOAT_EQ(result, c.standard) << c.value << " at " << c.tolerance << "%";
    // The search must leave the array element as it was and put the answer only in result.
    EXPECT_FLOAT_EQ(values[1], c.value);
  }
}

// Below the whole-number decade the series keeps its digits: 4.7 ohms is a
// standard value, 5 is not.
TEST(NearestStandardValue, KeepsTheSeriesDigitsBelowTen) {
  struct Case {
    Single value;
    Single tolerance;
    // clang-format off
    Single standard;
  } cases[] = {{4.7f, 5, 4.7f},   {5.64f, 5, 5.6f},   {2.39f, 5, 2.4f},     {1.061f, 5, 1.1f}, {0.47f, 10, 0.47f},
               // clang-format on
               {1.234f, 1, 1.24f},
               {0.0000047f, 5, 0.0000047f},
               {8.7f, 5, 9.1f},
               {5640, 5, 5600}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(NearestStandard(c.value, c.tolerance), c.standard) << c.value << " at " << c.tolerance << "%";
  }
  // A whole decade of ohms below 10 is the same series as a decade of kilohms.
  for (double x = 1.0; x < 10.0; x *= 1.01) {
    const Single low = NearestStandard(static_cast<Single>(x), 5);
    const Single high = NearestStandard(static_cast<Single>(x * 1000), 5);
    // Multiplying by 1000 can add a small rounding error, which the float comparison tolerates.
    EXPECT_FLOAT_EQ(low * 1000, high) << x;
  }
}

namespace {

// Every distinct standard value met while sweeping a decade finely.
std::vector<int> SeriesOverDecade(Single tolerance, double from, double to) {
  std::vector<int> seen;
  // A step of 0.05 percent is far smaller than the gap between neighbours in the tested series, so
  // no value is jumped over.
  for (double x = from; x < to; x *= 1.0005) {
    // The cast drops any fraction, so the sweep suits only decades where the standard values are
    // whole numbers, such as those from 100 or 1000 up.
    const int v = static_cast<int>(NearestStandard(static_cast<Single>(x), tolerance));
    // Only the last entry is compared, so a value that came back later would be listed twice and
    // fail the test. That way the sweep also checks that the results never step backwards.
    if (seen.empty() || seen.back() != v) seen.push_back(v);
  }
  return seen;
}

}  // namespace

TEST(NearestStandardValue, WholeDecadesOfTheTwoDigitSeries) {
  // The lists end with 10000 because inputs just below it round up into the next decade.
  const std::vector<int> e24 = {1000, 1100, 1200, 1300, 1500, 1600, 1800, 2000, 2200, 2400, 2700, 3000, 3300,
                                3600, 3900, 4300, 4700, 5100, 5600, 6200, 6800, 7500, 8200, 9100, 10000};
  const std::vector<int> e12 = {1000, 1200, 1500, 1800, 2200, 2700, 3300, 3900, 4700, 5600, 6800, 8200, 10000};
  const std::vector<int> e6 = {1000, 1500, 2200, 3300, 4700, 6800, 10000};
  EXPECT_EQ(SeriesOverDecade(5, 1000, 10000), e24);
  EXPECT_EQ(SeriesOverDecade(10, 1000, 10000), e12);
  EXPECT_EQ(SeriesOverDecade(20, 1000, 10000), e6);
}

TEST(NearestStandardValue, ThreeDigitSeriesHasNoCorrection) {
  const std::vector<int> start = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 170, 178};
  std::vector<int> got = SeriesOverDecade(2, 100, 185);
  // The sweep may run on into the value after 178, which is cut off here. If fewer values were
  // found, the added zeros make the comparison fail.
  got.resize(start.size());
  EXPECT_EQ(got, start);
}

TEST(NearestStandardValue, ImpossibleValuesComeBackUnchanged) {
  EXPECT_FLOAT_EQ(NearestStandard(0, 5), 0);
  EXPECT_FLOAT_EQ(NearestStandard(-10, 5), -10);
  EXPECT_TRUE(std::isinf(NearestStandard(INFINITY, 5)));
  // NaN compares unequal even to itself, so it needs isnan instead of an equality check.
  EXPECT_TRUE(std::isnan(NearestStandard(NAN, 5)));
  EXPECT_FLOAT_EQ(NearestStandard(1000, 0), 1000);
  // A huge tolerance still gives a finite whole number or the value itself.
  const Single odd = NearestStandard(1000, 99);
  EXPECT_TRUE(std::isfinite(odd));
}
