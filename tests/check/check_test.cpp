// The design checks: the worked design of every circuit calculator, its
// analysis against ngspice on the same deck, and the known misses.
#include <gtest/gtest.h>

#include <cmath>

#include "check/checks.h"
#include "check/ngspice.h"
#include "tests/check/designs.h"

namespace {

using check::CheckDesign;
using check::Report;

// On a refused design this records the failure with the code and error text, then hands back an
// empty report, so the test runs on and its later expectations see no measures.
Report Checked(int code, const check::Values& v) {
  std::string error;
  const auto r = CheckDesign(code, v, &error);
  EXPECT_TRUE(r) << code << ": " << error;
  return r ? *r : Report{};
}

// The pointer leads into the report's own list, so the report must outlive it. An id the report
// lacks gives null, and the tests below dereference the result directly, so they name only ids
// that their calculator reports.
const check::Measure* Find(const Report& r, const std::string& id) {
  for (const check::Measure& m : r.measures)
    if (m.id == id) return &m;
  return nullptr;
}

TEST(DesignCheck, EveryCircuitCalculatorHasAWorkedDesign) {
  int circuits = 0;
  for (int code = 0; code <= 110; ++code) {
    if (!check::HasCircuit(code)) continue;
    ++circuits;
    const check::Values v = checktest::DesignFor(code);
    // DesignFor returns an empty map for a code it has no case for, so a calculator that gains a
    // circuit but no worked design fails here by the name of the value.
    for (const std::string& name : check::RequiredValues(code)) EXPECT_TRUE(v.count(name)) << code << " " << name;
    const Report r = Checked(code, v);
    EXPECT_FALSE(r.measures.empty()) << code;
    for (const check::Measure& m : r.measures) EXPECT_TRUE(std::isfinite(m.achieved)) << code << " " << m.id;
  }
  // The codes run 1 to 14, 21 to 28, 31 to 35, 41, 42, 50, 61 and 62, which makes 32. A new
  // circuit calculator changes this number and also needs an entry in Designs().
  EXPECT_EQ(circuits, 32);
}

TEST(DesignCheck, CalculatorsWithoutACircuitAndMissingValuesAreRefused) {
  std::string error;
  EXPECT_FALSE(CheckDesign(71, {}, &error));
  EXPECT_EQ(error, "this calculator has no circuit to check");
  check::Values v = checktest::DesignFor(1);
  v.erase("L");
  EXPECT_FALSE(CheckDesign(1, v, &error));
  EXPECT_EQ(error, "missing value L");
  v = checktest::DesignFor(1);
  // The key is present this time, so a test for missing names alone would let the design through;
  // a value that is not a number must be refused too.
  v["L"] = std::nan("");
  EXPECT_FALSE(CheckDesign(1, v, &error));
}

// Constant-K sections are third-order Butterworth ladders: the -3 dB point
// is the entered cutoff, to the rounding of the printed values.
TEST(DesignCheck, ConstantKSectionsMeetTheirCutoff) {
  for (int code : {1, 2, 7, 8, 11, 12, 13, 14}) {
    const Report r = Checked(code, checktest::DesignFor(code));
    EXPECT_TRUE(check::Passes(r)) << code;
    EXPECT_TRUE(r.why.empty()) << code;
  }
}

TEST(DesignCheck, MDerivedSectionsMissTheirCutoffAndSayWhy) {
  for (int code : {3, 4, 5, 6, 9, 10}) {
    const Report r = Checked(code, checktest::DesignFor(code));
    // The miss is taken as a share of the target, in either direction: for a target of 1000 Hz the
    // point must lie more than 30 Hz but less than 100 Hz away. The notch is held to 0.2 %, so
    // only the cutoff may drift.
    const double off = std::fabs(Find(r, "f3db")->achieved / Find(r, "f3db")->target - 1);
    EXPECT_GT(off, 0.03) << code;
    EXPECT_LT(off, 0.10) << code;
    EXPECT_NEAR(Find(r, "fnotch")->achieved / Find(r, "fnotch")->target, 1, 0.002) << code;
    EXPECT_FALSE(r.why.empty()) << code;
  }
}

TEST(DesignCheck, ActiveLowPass2FallsNearSixTenthsOfTheTarget) {
  // The same design is checked with rounded and with exact parts. The results differ by under 1
  // Hz, which shows that the miss comes from the formulas and not from the standard values.
  const Report printed = Checked(27, checktest::LowPassTwoDesign(1000, 2, 1.41, 10e-9, 5, true));
  const Report exact = Checked(27, checktest::LowPassTwoDesign(1000, 2, 1.41, 10e-9, 5, false));
  EXPECT_NEAR(Find(printed, "f3db")->achieved, 592.3, 1);
  EXPECT_NEAR(Find(exact, "f3db")->achieved, 591.6, 1);
  EXPECT_FALSE(check::Passes(printed));
  EXPECT_NE(printed.why.find("natural frequency"), std::string::npos);
  // Only the -3 dB point misses: the gain of 2 is kept.
  EXPECT_TRUE(check::Meets(*Find(printed, "gain"), Find(printed, "gain")->achieved));
}

TEST(DesignCheck, KnownMissesOfTheBandPassSuppliesAndClassA) {
  const Report bp = Checked(21, checktest::DesignFor(21));
  // With the three-digit R4 and R5 the page prints the bandwidth comes
  // out about 30 % wide.
  const double widen = Find(bp, "bw")->achieved / 100 - 1;
  // The design asks for 100 Hz, so these limits accept an achieved bandwidth between 120 and 177
  // Hz.
  EXPECT_GT(widen, 0.2);
  EXPECT_LT(widen, 0.77);
  EXPECT_FALSE(bp.why.empty());

  const Report two = Checked(31, checktest::DesignFor(31));
  EXPECT_LT(Find(two, "vmin")->achieved, 15);  // below Vo + Vr at the troughs
  EXPECT_FALSE(check::Passes(two));
  EXPECT_FALSE(two.why.empty());

  const Report tl = Checked(34, checktest::DesignFor(34));
  // The design asks for 12 V, so the output must fall between 10.2 and 10.68 V.
  const double low = 1 - Find(tl, "vout")->achieved / 12;
  EXPECT_GT(low, 0.11);
  EXPECT_LT(low, 0.15);
  EXPECT_FALSE(tl.why.empty());

  const Report a = Checked(50, checktest::DesignFor(50));
  EXPECT_FALSE(check::Passes(a));
  EXPECT_FALSE(a.why.empty());
}

TEST(DesignCheck, ToleranceWidensOrNarrowsThePass) {
  const Report r = Checked(27, checktest::DesignFor(27));
  EXPECT_FALSE(check::Passes(r));
  // The cutoff of about 592 Hz lies some 41 % below the entered 1000 Hz, so a tolerance of 50 %
  // lets it pass.
  EXPECT_TRUE(check::Passes(r, 50.0));
  check::Measure gain = *Find(r, "gain");
  // With no tolerance given, the allowance on a decibel value lies between 0.4 and 0.6 dB.
  EXPECT_TRUE(check::Meets(gain, gain.target + 0.4));
  EXPECT_FALSE(check::Meets(gain, gain.target + 0.6));
  EXPECT_FALSE(check::Meets(gain, gain.target + 0.4, 1.0));  // 1 % is 0.086 dB
  EXPECT_FALSE(check::Meets(gain, std::nan("")));
  check::Measure limit = gain;
  // The copy still carries the gain's decibel flag; clearing it makes the allowance a share of the
  // target.
  limit.decibels = false;
  limit.rule = check::Rule::AtMost;
  limit.target = 10;
  // An upper limit leaves the low side open, so 5 passes against 10. Above it 10.2 passes and 10.3
  // fails, which puts the default allowance between 2 and 3 %.
  EXPECT_TRUE(check::Meets(limit, 5));
  EXPECT_TRUE(check::Meets(limit, 10.2));
  EXPECT_FALSE(check::Meets(limit, 10.3));
}

TEST(DesignCheck, ParsesMeasureLinesOfTheSimulator) {
  const auto v = check::ParseMeasures(
      "  Measurements for AC Analysis\nref                 =  -6.020600e+00\n"
      "fnotch              =  -1.2e+02 at=  1.250000e+03\nbw = 2.0e+03\nnoise text = here\n");
  EXPECT_DOUBLE_EQ(v.at("ref"), -6.0206);
  // A position printed after "at=" is stored under the measure's name with "@at" added, apart from
  // the measured value itself.
  EXPECT_DOUBLE_EQ(v.at("fnotch@at"), 1250);
  EXPECT_DOUBLE_EQ(v.at("bw"), 2000);
  EXPECT_FALSE(v.count("noise"));
}

// Every deck runs in ngspice -b without an error and measures every value;
// the analysis agrees with the simulation within 0.5 %.
TEST(DesignCheckSimulated, AnalysisAgreesWithNgspiceForEveryCalculator) {
  if (!check::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  for (const checktest::Design& d : checktest::Designs()) {
    // The report is not const because Simulate writes the simulated values into its measures.
    Report r = Checked(d.code, d.values);
    ASSERT_TRUE(check::Simulate(r)) << d.code << "\n" << r.deck;
    for (const check::Measure& m : r.measures) {
      ASSERT_TRUE(m.simulated) << d.code << " " << m.id;
      // A gain near 0 dB would leave almost no margin if it were scaled by itself, so decibel
      // values use a scale of at least 1: 0.2 dB may differ by 0.005 dB, while 1000 Hz may differ
      // by 5 Hz.
      const double scale = m.unit == "dB" ? std::max(1.0, std::fabs(m.achieved)) : std::fabs(m.achieved);
      EXPECT_LE(std::fabs(*m.simulated - m.achieved), 0.005 * scale)
          << d.code << " " << m.id << ": analysis " << m.achieved << ", ngspice " << *m.simulated;
    }
  }
}

}  // namespace
