// The active filter formulas on their own: the worked cases of each
// calculator, the boundaries of its checks, and the entries that leave no
// circuit to build.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "active/bandpass.h"
#include "active/lowpass.h"
#include "active/notch.h"
#include "active/page.h"
#include "toolkit/units.h"

namespace {

TEST(DesignActiveBandpass, TenPercentBandwidthGivesTheSameR4AndR5ForEveryC1) {
  for (const Single c1 : StandardC1Values) {
    const ActiveBandpassDesign d = DesignActiveBandpass(1000, 100, c1);
    EXPECT_FLOAT_EQ(d.q, 10);
    EXPECT_NEAR(d.k, 2.1312, 1e-5);
    Single r[6];
    std::string units[6];
    for (int k = 1; k <= 5; ++k) r[k] = d.Resistors()[static_cast<size_t>(k - 1)];
    ResUnits(4, r, units);
    ResUnits(5, r, units);
    EXPECT_EQ(Int(r[4] + 0.5f), 53) << c1;
    EXPECT_EQ(Int(r[5] + 0.5f), 47) << c1;
    EXPECT_EQ(units[4], "KilOhms");
    EXPECT_EQ(units[5], "KilOhms");
  }
  const ActiveBandpassDesign d = DesignActiveBandpass(1000, 100, StandardC1Values[1]);
  EXPECT_NEAR(d.r2, 10605, 1);
  EXPECT_NEAR(d.r1, 31815, 2);
  EXPECT_NEAR(d.r3, 63694, 2);
}

TEST(ActivePrintedValues, StandardResistorsArePickedInOhmsThenScaled) {
  struct Case {
    Single ohms, tolerance, shown;
    const char* unit;
  };
  // Picking after the scaling to kilohms turned 5.64 K into 6 K and 4.7 K
  // into 5 K: the series has values below 10 of every unit.
  const Case cases[] = {{5640, 5, 5.6f, "KilOhms"}, {2390, 5, 2.4f, "KilOhms"}, {1061, 5, 1.1f, "KilOhms"},
                        {4700, 5, 4.7f, "KilOhms"}, {1000, 5, 1000, "Ohms"},    {5640, 1, 5.62f, "KilOhms"},
                        {47, 10, 47, "Ohms"},       {1e6f, 5, 1, " MegOhms"},   {2.2e6f, 20, 2.2f, " MegOhms"}};
  for (const Case& c : cases) {
    Single shown = 0;
    std::string unit;
    StandardResistor(c.ohms, c.tolerance, shown, unit);
    EXPECT_FLOAT_EQ(shown, c.shown) << c.ohms << " at " << c.tolerance;
    EXPECT_EQ(unit, c.unit) << c.ohms;
  }
}

TEST(ActivePrintedValues, NoValueHasFewerThanThreeSignificantDigits) {
  struct Case {
    double x;
    int decimals;
    double shown;
  };
  const Case cases[] = {{53.078, 0, 53.1},   {46.922, 0, 46.9},  {466.7, 0, 467},   {1234.4, 0, 1234},
                        {0.0531, 2, 0.0531}, {31.834, 2, 31.83}, {15.915, 1, 15.9}, {0.04712, 1, 0.0471},
                        {6.978, 4, 6.978},   {99.96, 0, 100}};
  for (const Case& c : cases) EXPECT_NEAR(KeepThreeDigits(c.x, c.decimals), c.shown, 1e-9) << c.x;
  Single shown = 0;
  std::string unit;
  ExactResistor(52640, shown, unit);  // a whole-kilohm print would say 53
  EXPECT_FLOAT_EQ(shown, 52.6f);
  EXPECT_EQ(unit, "KilOhms");
}

TEST(ActivePrintedValues, NextValueAFieldCanHold) {
  const struct {
    Single x;
    int width;
    Single next;
  } cases[] = {{1082.7f, 5, 1083},  {3.18f, 5, 3.181f}, {0.5f, 5, 0.5001f},
               {31.83f, 5, 31.84f}, {99998, 5, 99999},  {7, 2, 8}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(NextTypeable(c.x, c.width), c.next) << c.x;
}

TEST(DesignActiveBandpass, BandwidthMustStayBelowHalfTheCenterFrequency) {
  EXPECT_TRUE(BandwidthTooWide(1000, 500));
  EXPECT_FALSE(BandwidthTooWide(1000, 499));
  EXPECT_TRUE(BandwidthTooWide(1000, 2000));
}

TEST(CapacitorShownAs, C1AndHalfOfItWithTheirUnitWords) {
  struct Case {
    size_t i;  // into StandardC1Values
    Single c1;
    const char* c1Unit;
    Single c2;
    const char* c2Unit;
  };
  const Case cases[] = {{0, 1, "Nanofarads", 0.5f, "Nanofarads"},
                        {6, 470, "Nanofarads", 235, "Nanofarads"},
                        {7, 1, "Microfarads", 0.5f, "Microfarads"},
                        {8, 10, "Microfarads", 5, "Microfarads"}};
  for (const Case& c : cases) {
    Single shown = 0, c2 = 0;
    std::string unit, unit2;
    FirstCapShown(StandardC1Values[c.i], shown, unit);
    EXPECT_FLOAT_EQ(shown, c.c1) << c.i;
    EXPECT_EQ(unit, c.c1Unit) << c.i;
    c2 = Store(shown * 0.5);
    SecondCapUnits(c2, unit, unit2);
    EXPECT_FLOAT_EQ(c2, c.c2) << c.i;
    EXPECT_EQ(unit2, c.c2Unit) << c.i;
  }
}

TEST(CapacitorShownAs, ThousandNanofaradsBesideNanofaradsBecomeMicrofarads) {
  Single c2 = 1410;  // gain 3 times 470 nF
  std::string unit;
  SecondCapUnits(c2, "Nanofarads", unit);
  EXPECT_FLOAT_EQ(c2, 1.41f);  // three digits: 1.4 would be 0.7 % off
  EXPECT_EQ(unit, "Microfarads");
  c2 = 11750;  // 2.5 times 4.7 uF shown in nanofarads
  SecondCapUnits(c2, "Nanofarads", unit);
  EXPECT_FLOAT_EQ(c2, 11.8f);
  EXPECT_EQ(unit, "Microfarads");
  c2 = 999;
  SecondCapUnits(c2, "Nanofarads", unit);
  EXPECT_FLOAT_EQ(c2, 999);
  EXPECT_EQ(unit, "Nanofarads");
}

TEST(DesignStateVariable, SuggestedCapacitorAndItsUnit) {
  Single cs = StateVariableSuggestedCap(1000);
  std::string unit;
  CapUnits(cs, unit);
  EXPECT_FLOAT_EQ(cs, 1.59f);
  EXPECT_EQ(unit, "nfd");
  EXPECT_NEAR(CapInFarads(1.5f, "nfd"), 1.5e-9, 1e-16);
  EXPECT_NEAR(CapInFarads(1.5f, "ufd"), 1.5e-6, 1e-13);
  EXPECT_NEAR(CapInFarads(15, "pfd"), 1.5e-11, 1e-18);
}

TEST(DesignStateVariable, DesignWithinTheOpAmpBandwidth) {
  const StateVariableDesign d = DesignStateVariable(1e6f, 1000, 20, 10, 1.5e-9f);
  EXPECT_NEAR(d.a, 10, 1e-5);
  EXPECT_NEAR(d.r1, 100000, 1);
  EXPECT_NEAR(d.r3, (1 - 0.001) / (1.5e-9 * 1000 * 6.28318), 1);
  // (R4 + R5) / R5 = 2Q + A: the summing stage's own gain 2 + A/Q from its
  // plus input sets the loop, not 2 (Q + A).
  EXPECT_NEAR(d.p, 30, 1e-5);
  EXPECT_NEAR(d.n, 30 * 2 * 1000 / 1e6 + 1, 1e-5);
  EXPECT_NEAR(d.r5, 100000 / (30 / d.n - 1), 0.5);
  EXPECT_TRUE(d.Buildable());
}

TEST(DesignStateVariable, EntriesThatLeaveNoCircuitAreRefused) {
  EXPECT_FALSE(StateVariableCenterRefusal(1e6f, 499999));
  EXPECT_TRUE(StateVariableCenterRefusal(1e6f, 500000));  // no Q can give a positive R5
  EXPECT_FALSE(StateVariableGainRefusal(1e6f, 1000, 200));
  EXPECT_TRUE(StateVariableGainRefusal(1e6f, 1000, 800));  // 10^40 does not fit a single
  EXPECT_TRUE(StateVariableGainRefusal(1e6f, 1000, 300));  // R1 below 1 ohm for every Q the field takes
  // At 4 Hz P / N nears 125000: the Q that R1 needs leaves R5 below 1 ohm.
  EXPECT_TRUE(StateVariableGainRefusal(1e6f, 4, 168));
  EXPECT_FALSE(StateVariableGainRefusal(1e6f, 4, 60));
  EXPECT_FALSE(StateVariableQRefusal(1e6f, 1000, 20, 5));
  EXPECT_TRUE(StateVariableQRefusal(1e6f, 1000, 120, 5));     // R1 = 100 K x 5 / 10^6
  EXPECT_TRUE(StateVariableQRefusal(1e6f, 400000, 6, 0.5f));  // P / N below 1
  EXPECT_FALSE(StateVariableQRefusal(1e6f, 400000, 6, 5));
  EXPECT_FALSE(StateVariableCapRefusal(1e6f, 1000, 20, 5, 1.5e-9f));
  EXPECT_TRUE(StateVariableCapRefusal(1e6f, 1000, 20, 5, 1e-3f));  // R3 = 0.16 ohm
}

TEST(DesignStateVariable, TooFastForTheOpAmpLeavesNoCircuit) {
  // Above the unity-gain bandwidth R3 turns negative; well below it, R5
  // already does once 2 F0 / GBW outgrows 1 - 1/P.
  EXPECT_LT(DesignStateVariable(1e6f, 2e6f, 6, 5, 1e-9f).r3, 0);
  EXPECT_FALSE(DesignStateVariable(1e6f, 2e6f, 6, 5, 1e-9f).Buildable());
  const StateVariableDesign d = DesignStateVariable(1e6f, 6e5f, 6, 5, 1e-9f);
  EXPECT_GT(d.r3, 0);
  EXPECT_LT(d.r5, 0);
  EXPECT_FALSE(d.Buildable());
}

TEST(DesignMultipleFeedback, TransitionFrequencyAroundTheLimitOfA741) {
  EXPECT_FLOAT_EQ(MultipleFeedbackTransitionFrequency(10001), 1000100);
  EXPECT_FLOAT_EQ(MultipleFeedbackTransitionFrequency(10000), 1000000);
  // 15.9 nanofarads, not 16: no printed value has fewer than three digits.
  EXPECT_FLOAT_EQ(MultipleFeedbackSuggestedCap(1000), 15.9f);
  EXPECT_FLOAT_EQ(MultipleFeedbackSuggestedCap(10), 1592);
}

TEST(DesignMultipleFeedback, ResistorsForTheEnteredCapacitor) {
  const MultipleFeedbackDesign d = DesignMultipleFeedback(5, 6, 1000, 15);
  const double r3 = 5 / (15e-9 * 1000 * 3.14159);
  EXPECT_NEAR(d.r3, r3, 0.5);
  EXPECT_NEAR(d.r1, r3 / (std::pow(10.0, 0.3) * 2), 0.5);
  // 1/R1 + 1/R2 = R3 S sets the center frequency.
  EXPECT_NEAR(d.r2, 1 / (r3 * std::pow(1000 * 6.28318 * 15e-9, 2) - 1 / d.r1), 5);
  EXPECT_TRUE(d.Buildable());
}

TEST(DesignMultipleFeedback, GainMustStayBelowTwiceQSquared) {
  struct Case {
    Single q, gain;
    bool refused;
  };
  // 2 Q^2 is 8 (18.06 dB) for Q 2, 200 (46.02 dB) for Q 10, 1.28 for Q .8.
  const Case cases[] = {{2, 18, false}, {2, 18.1f, true}, {2, 20, true},  {10, 46, false},
                        {10, 47, true}, {0.8f, 2, false}, {0.8f, 3, true}};
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<bool>(MultipleFeedbackGainRefusal(c.q, c.gain)), c.refused) << c.q << " " << c.gain;
  EXPECT_EQ(MultipleFeedbackGainRefusal(2, 20).second, " be below 18.06 dB (2 x Q^2).");
  // Below Q = .71 not even the smallest gain is possible.
  EXPECT_TRUE(MultipleFeedbackQRefusal(0.7f));
  EXPECT_FALSE(MultipleFeedbackQRefusal(0.8f));
}

TEST(DesignMultipleFeedback, EveryAcceptedQAndGainTheFieldsTakeHasAPositiveR2) {
  // The two fields are two places wide: every Q and gain they can hold.
  std::vector<Single> values;
  for (int v = 1; v <= 99; ++v) values.push_back(static_cast<Single>(v));
  for (int v = 1; v <= 9; ++v) values.push_back(Store(v / 10.0));
  for (Single q : values) {
    if (q > 10 || MultipleFeedbackQRefusal(q)) continue;
    for (Single gain : values) {
      if (MultipleFeedbackGainRefusal(q, gain)) continue;
      for (Single f0 : {1.0f, 1000.0f, 99999.0f}) {
        const MultipleFeedbackDesign d = DesignMultipleFeedback(q, gain, f0, 1);
        EXPECT_GT(d.r2, 0) << q << " " << gain << " " << f0;
        EXPECT_TRUE(std::isfinite(d.r2));
      }
    }
  }
}

TEST(DesignMultipleFeedback, CapacitorSoLargeThatAResistorFallsBelowOneOhm) {
  EXPECT_FALSE(MultipleFeedbackCapRefusal(5, 6, 1000, 15));
  EXPECT_TRUE(MultipleFeedbackCapRefusal(1, 3, 1e6f, 99999));
  EXPECT_FALSE(DesignMultipleFeedback(1, 3, 1e6f, 99999).Buildable());
}

TEST(DesignWienBridge, AdviceAndComponents) {
  EXPECT_STREQ(WienBridgeRangeEnd(Store(100.0 / 1000)), "HIGH");
  EXPECT_STREQ(WienBridgeRangeEnd(Store(101.0 / 1000)), "LOW");
  EXPECT_FLOAT_EQ(Store(Int(WienBridgeSuggestedCap(1000) * 10000000000.0 + 0.5f) / 10), 15.9f);
  const WienBridgeDesign d = DesignWienBridge(1000, 100, 470000, 15e-9f);
  EXPECT_FLOAT_EQ(d.m, 0.1f);
  EXPECT_NEAR(d.r2, 16207, 1);
  EXPECT_NEAR(d.rf, 8246, 1);
  EXPECT_NEAR(d.r, 1 / (15e-9 * 1000 * 6.28318), 1);
}

TEST(DesignTwinTee, EachResistorIsAMultipleOfTheExactBaseResistance) {
  // Rounding the base to whole kilohms first (23 K for 22.508 K) moved
  // every resistor of the table by up to 2 % before its standard value.
  const TwinTeeDesign d = DesignTwinTee(1000, 0.01f);
  EXPECT_NEAR(d.rb, 22508, 1);
  EXPECT_EQ(d.unit, "K Ohm");
  const double multiple[] = {1, 1, 10, 10, 100, 1.5, 0.2, 0.1};
  const auto r = d.Resistors();
  for (size_t u = 0; u < r.size(); ++u)
    EXPECT_NEAR(r[u], d.rb * multiple[u], d.rb * multiple[u] * 1e-6) << "R" << u + 1;
  EXPECT_NEAR(d.c1, 0.01, 1e-8);
  EXPECT_NEAR(d.c3, 0.007, 1e-8);
  EXPECT_NEAR(d.c4, 0.0001, 1e-9);
}

TEST(DesignTwinTee, UnitWordOfEachStandardResistor) {
  struct Case {
    Single ohms;
    const char* table;
    Single shown;
    const char* unit;
  };
  const Case cases[] = {{22000, "K Ohm", 22, "K Ohm"}, {1000, "K Ohm", 1, "K Ohm"},  {680, "K Ohm", 680, "Ohm"},
                        {4.7f, "K Ohm", 4.7f, "Ohm"},  {22000, "Ohm", 22000, "Ohm"}, {220, "Ohm", 220, "Ohm"}};
  for (const Case& c : cases) {
    Single shown = 0;
    std::string unit;
    TwinTeeShown(c.ohms, c.table, shown, unit);
    EXPECT_FLOAT_EQ(shown, c.shown) << c.ohms;
    EXPECT_EQ(unit, c.unit) << c.ohms;
  }
}

TEST(DesignTwinTee, BelowFiveHundredOhmsTheTableIsInOhms) {
  const TwinTeeDesign d = DesignTwinTee(1000, 1);
  EXPECT_EQ(d.unit, "Ohm");
  EXPECT_NEAR(d.r1, 225.08, 0.01);
  EXPECT_NEAR(d.r5, 22508, 1);
}

// Where single-precision rounding of the square root of 2 would move the
// base resistance across the half-ohm boundary.
TEST(DesignTwinTee, SquareRootOfTwoStaysInTheExpression) {
  // 1 / (sqrt(2) x 0.2489 uF x 1968 x 3.14159) is just below 459.5 ohms.
  const TwinTeeDesign d = DesignTwinTee(1968, 0.2489f);
  EXPECT_LT(d.rb, 459.5f);
  EXPECT_EQ(d.unit, "Ohm");
  EXPECT_NEAR(d.r5, 100 * d.rb, 0.01);
}

TEST(DesignTwinTee, CapacitanceRefusedAtEitherEndOfTheResistorRange) {
  EXPECT_FALSE(TwinTeeCapRefusal(1000, 0.01f));
  // R8 = Rb / 10 below 1 ohm: Rb below 10 ohms.
  EXPECT_TRUE(TwinTeeCapRefusal(99999, 99999));
  EXPECT_TRUE(TwinTeeCapRefusal(1000, 23));
  EXPECT_FALSE(TwinTeeCapRefusal(1000, 22));
  // R5 = 100 Rb above 500 megohms: Rb above 5 megohms.
  EXPECT_TRUE(TwinTeeCapRefusal(20, 0.002f));
  EXPECT_FALSE(TwinTeeCapRefusal(20, 0.01f));
}

TEST(DesignLowPass1, DefaultDriftAndTheSuggestions) {
  const Single rmax = LowPass1MaxResistance(1E-08f, 0.001f);
  EXPECT_NEAR(rmax, 100000, 0.02);
  const Single w0 = LowPass1NaturalFrequency(1, 1000);
  EXPECT_NEAR(w0, 6283.18, 0.001);
  EXPECT_FLOAT_EQ(LowPass1SuggestedC1(rmax, w0, 1), 3.18f);
  EXPECT_FLOAT_EQ(LowPass1SuggestedC2(1, Store(10 * 1E-09)), 10);
  EXPECT_FLOAT_EQ(LowPass1SuggestedC2(0.1f, Store(33 * 1E-09)), 0.33f);
}

TEST(DesignLowPass1, C2AbovePsiSquaredTimesC1HasNoRealRoot) {
  // C1 = 3.296 nF rounds its suggestion up to 3.30, so 3.299 passes the
  // suggestion but not the square root.
  const Single c1 = Store(3.296 * 1E-09);
  EXPECT_FLOAT_EQ(LowPass1SuggestedC2(1, c1), 3.3f);
  EXPECT_TRUE(LowPass1RootNegative(1, c1, Store(3.299 * 1E-09)));
  EXPECT_FALSE(LowPass1RootNegative(1, c1, Store(3.2 * 1E-09)));
  EXPECT_FALSE(LowPass1RootNegative(1, c1, c1));
}

TEST(DesignLowPass1, ResistorsAndTheirStandardValues) {
  const Single c1 = Store(10 * 1E-09), c2 = Store(4.7 * 1E-09);
  const LowPass1Design d = DesignLowPass1(1, 6283.18f, c1, c2);
  const double r1 = (std::sqrt(1 - 0.47) + 1) / (4.7e-9 * 6283.18);
  EXPECT_NEAR(d.r1, r1, 1);
  EXPECT_NEAR(d.r2, 1 / (4.7e-9 * 1e-8 * r1 * 6283.18 * 6283.18), 1);
}

TEST(DesignLowPass2, ResistorsForGainAndDamping) {
  const LowPass2Design d = DesignLowPass2(3, 1000, 1.41f, StandardC1Values[1]);
  const double w = 1e-8 * 6.28318 * 1000;
  EXPECT_NEAR(d.w, w, 1e-8);
  EXPECT_NEAR(d.r1, 2 / (w * 1.41), 1);
  EXPECT_NEAR(d.r2, 1.41 / (w * 3 * 2), 1);
  EXPECT_NEAR(d.r3, 33333.3, 0.1);
  EXPECT_NEAR(d.r4, 66666.7, 0.1);
}

TEST(ButterworthThompsonFormulas, FirstDesignAndItsEvaluation) {
  const ButterworthThompsonDesign b = DesignButterworthThompson(1000, 1, 10000, 5);
  EXPECT_FLOAT_EQ(b.r3, 10000);
  EXPECT_FLOAT_EQ(b.rp, 5000);
  EXPECT_FLOAT_EQ(b.c1Min, 31.83f);
  const Single c1 = Store(33 * 1E-09);
  const Single r2 = ButterworthThompsonR2(b.rp, 0, b.w, c1);
  EXPECT_NEAR(r2, 5000 / (std::sqrt(2.0) * 6283.18 * 5000 * 33e-9 - 1), 1);
  EXPECT_FLOAT_EQ(NearestStandard(r2, 5), 11000);
  const Single c2s = ButterworthThompsonSuggestedC2(11000, 10000, b.w, c1);
  EXPECT_NEAR(c2s, 1e13 / (11000 * 10000 * 6283.18 * 6283.18 * 33e-9) / 10000, 1e-3);
  const ButterworthThompsonResponse e = EvaluateButterworthThompson(11000, 10000, c1, Store(6.8 * 1E-09), 1);
  EXPECT_NEAR(e.cornerFrequency, 1 / (6.2831853 * std::sqrt(11000 * 10000 * 33e-9 * 6.8e-9)), 0.01);
  EXPECT_FLOAT_EQ(e.gain, 1);
  const double q = std::pow(2 + 10000.0 / 11000, 2) * 11000 / (10000 * 33e-9) * 6.8e-9 - 2;
  EXPECT_NEAR(e.mu, q, 0.011);
}

TEST(ButterworthThompsonFormulas, TooSmallAProductOfRpW0AndC1LeavesNoPositiveR2) {
  // sqrt(MU + 2) x W x RP x C1 below 1 turns the divisor of R2 negative;
  // exactly 1 would divide by zero.
  EXPECT_LT(ButterworthThompsonR2(1000, 0, 1000, 1e-7f), 0);
  EXPECT_GT(ButterworthThompsonR2(1000, 0, 1000, 1e-6f), 0);
}

}  // namespace
