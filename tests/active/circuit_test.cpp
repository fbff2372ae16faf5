// Designs typed through the active filter pages, their printed parts put
// into the circuit each page draws, and the circuit solved by the design
// check's nodal analysis: the response meets the frequency, bandwidth, Q or gain that
// was typed in.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "active/qoract.h"
#include "check/circuit.h"
#include "check/mna.h"
#include "tests/support/scenario.h"

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

// The response at the circuit's output for 1 V at its input.
Complex H(const check::Network& c, double f) {
  const std::optional<Complex> h = c.Transfer(f);
  if (!h) {
    ADD_FAILURE() << "no solution at " << f << " Hz";
    return Complex(std::nan(""));
  }
  return *h;
}

// The frequency of the largest (or smallest) response between lo and hi.
double Extreme(const check::Network& c, double lo, double hi, bool largest) {
  const auto score = [&](double f) { return largest ? std::abs(H(c, f)) : -std::abs(H(c, f)); };
  double best = lo;
  for (int i = 0; i <= 2000; ++i) {
    const double f = lo * std::pow(hi / lo, i / 2000.0);
    if (score(f) > score(best)) best = f;
  }
  double a = best / 1.01, b = best * 1.01;
  for (int i = 0; i < 80; ++i) {
    const double x = a + (b - a) * 0.382, y = a + (b - a) * 0.618;
    if (score(x) > score(y)) {
      b = y;
    } else {
      a = x;
    }
  }
  return (a + b) / 2;
}

// Where |H| crosses `level`, between lo and hi (one crossing).
double Crossing(const check::Network& c, double lo, double hi, double level) {
  const bool loAbove = std::abs(H(c, lo)) > level;
  for (int i = 0; i < 100; ++i) {
    const double mid = std::sqrt(lo * hi);
    if ((std::abs(H(c, mid)) > level) == loAbove) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The width between the points 3 dB below the peak at f0.
double Bandwidth(const check::Network& c, double f0) {
  const double level = std::abs(H(c, f0)) / std::sqrt(2.0);
  return Crossing(c, f0 * 1.0001, f0 * 10, level) - Crossing(c, f0 / 10, f0 / 1.0001, level);
}

// Where the phase of H / H(0) reaches -90 degrees: the natural frequency of
// a two-pole low pass.
double NaturalFrequency(const check::Network& c, double lo, double hi) {
  const Complex dc = H(c, lo / 1000);
  for (int i = 0; i < 100; ++i) {
    const double mid = std::sqrt(lo * hi);
    if (std::arg(H(c, mid) / dc) > -kPi / 2) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The value printed after the first `label` on the screen, in ohms or
// farads by its unit word.
double Printed(const Outcome& out, std::string_view label) {
  const std::string text = out.Text();
  const size_t at = text.find(label);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << label << " on\n" << text;
    return 0;
  }
  const char* start = text.c_str() + at + label.size();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  std::string unit(end);
  unit = unit.substr(unit.find_first_not_of(' '));
  const struct {
    const char* word;
    double scale;
  } units[] = {{"MegOhms", 1e6}, {"KilOhms", 1e3},     {"Kilohms", 1e3},      {"K Ohm", 1e3},
               {"Ohm", 1},       {"Nanofarads", 1e-9}, {"Microfarads", 1e-6}, {"nfd", 1e-9},
               {"ufd", 1e-6},    {"pfd", 1e-12},       {"nf", 1e-9}};
  for (const auto& u : units)
    if (unit.rfind(u.word, 0) == 0) return value * u.scale;
  ADD_FAILURE() << "unit of " << label << ": " << unit;
  return 0;
}

// The network of a Sallen-Key low pass: R1 and R2 from the input to the
// plus input, C1 from their junction to the output, C2 from the plus input
// to ground. The op-amp stage is the caller's.
check::Circuit SallenKeyLowPass(double r1, double r2, double c1, double c2) {
  check::Circuit circuit;
  circuit.R("R1", "in", "junction", r1);
  circuit.R("R2", "junction", "plus", r2);
  circuit.C("C1", "junction", "out", c1);
  circuit.C("C2", "plus", "0", c2);
  return circuit;
}

TEST(ActiveCircuits, SimpleBandpassCentresOnItsFrequency) {
  // Vin - R1 - X; R2 from X to the output; C1 from X to the plus input,
  // which R3 and C2 take to ground; R4 from the output to the minus input,
  // R5 from it to ground.
  struct Case {
    const char* keys;
    double bandwidth, widthTolerance;
  };
  const Case cases[] = {
      // .5 %, 1000 Hz, 400 Hz wide (Q 2.5), the second design (C1 = 10
      // nF). The width moves four times as much as R2 does, so the finest
      // series is needed to keep it within 2 %.
      {".5{Enter}1000{Enter}400{Enter}y", 400, 8},
      // At Q 10 the positive feedback makes the width very sensitive: the
      // gain K = (6.5 - 1/Q) x .333 (not / 3) puts even the exact design
      // 6 % wide, and the 1 % series of R1 to R3 adds up to 30 % more. The
      // center stays.
      {"1{Enter}1000{Enter}100{Enter}y", 100, 40},
  };
  for (const Case& k : cases) {
    const Outcome out = RunPage(RunQoract, 21, k.keys);
    check::Circuit circuit;
    circuit.R("R1", "in", "x", Printed(out, " R 1 ="));
    circuit.R("R2", "x", "out", Printed(out, " R 2 ="));
    circuit.C("C1", "x", "plus", Printed(out, " C 1 ="));
    circuit.R("R3", "plus", "0", Printed(out, " R 3 ="));
    circuit.C("C2", "plus", "0", Printed(out, " C 2 ="));
    circuit.R("R4", "out", "tap", Printed(out, " R 4 ="));
    circuit.R("R5", "tap", "0", Printed(out, " R 5 ="));
    circuit.OpAmp("U1", "plus", "tap", "out");
    const check::Network c(circuit);
    const double f0 = Extreme(c, 10, 100000, true);
    EXPECT_NEAR(f0, 1000, 20) << k.keys;
    const double width = Bandwidth(c, f0);
    EXPECT_NEAR(width, k.bandwidth, k.widthTolerance) << k.keys;
  }
}

TEST(ActiveCircuits, StateVariableBandpassMeetsQGainAndFrequency) {
  // 741 op-amps (1 MHz), 1 %, 1000 Hz, 20 dB, Q 5, C = 1.5 nF.
  const Outcome out = RunPage(RunQoract, 22, "1{Enter}1{Enter}1000{Enter}20{Enter}5{Enter}1.5{Enter}");
  // The band-pass output is the circuit's; the summing amplifier's inputs,
  // its high-pass output, the low-pass output and the integrators' inputs
  // the other nodes.
  check::Circuit circuit;
  constexpr double kGbw = 1e6;
  const double r2 = Printed(out, " R 2 ="), r3 = Printed(out, " R 3 ="), cap = Printed(out, " C 1 =");
  circuit.R("R1", "in", "sum", Printed(out, " R 1 ="));
  circuit.R("R2", "lp", "sum", r2);
  circuit.R("R2'", "hp", "sum", r2);
  circuit.OpAmp("U1", "plus", "sum", "hp", kGbw);
  circuit.R("R4", "out", "plus", Printed(out, " R 4 ="));
  circuit.R("R5", "plus", "0", Printed(out, " R 5 ="));
  circuit.R("R3", "hp", "i1", r3);
  circuit.C("C1", "i1", "out", cap);
  circuit.OpAmp("U2", "0", "i1", "out", kGbw);
  circuit.R("R3'", "out", "i2", r3);
  circuit.C("C2", "i2", "lp", cap);
  circuit.OpAmp("U3", "0", "i2", "lp", kGbw);
  const check::Network c(circuit);
  const double f0 = Extreme(c, 100, 10000, true);
  EXPECT_NEAR(f0, 1000, 20);
  const double peak = std::abs(H(c, f0));
  EXPECT_NEAR(peak, 10, 0.2);  // 20 dB
  const double width = Bandwidth(c, f0);
  EXPECT_NEAR(f0 / width, 5, 0.1);
}

TEST(ActiveCircuits, MultipleFeedbackBandpassMeetsQGainAndFrequency) {
  // Q 2, 1 %, 6 dB, 1000 Hz, C = 82 nF: the formula before the correction
  // centred this at 1118 Hz with Q 2.24.
  const Outcome out = RunPage(RunQoract, 23, "2{Enter}1{Enter}6{Enter}1000{Enter}82{Enter}");
  check::Circuit circuit;
  const double cap = Printed(out, " C 1 =");
  circuit.R("R1", "in", "a", Printed(out, " R 1 ="));
  circuit.R("R2", "a", "0", Printed(out, " R 2 ="));
  circuit.C("C1", "a", "out", cap);
  circuit.C("C2", "a", "minus", cap);
  circuit.R("R3", "minus", "out", Printed(out, " R 3 ="));
  circuit.OpAmp("U1", "0", "minus", "out");
  const check::Network c(circuit);
  const double f0 = Extreme(c, 10, 100000, true);
  EXPECT_NEAR(f0, 1000, 20);
  const double peak = std::abs(H(c, f0));
  EXPECT_NEAR(peak, std::pow(10, 6 / 20.0), 0.04);
  const double width = Bandwidth(c, f0);
  EXPECT_NEAR(f0 / width, 2, 0.04);
}

TEST(ActiveCircuits, WienBridgeNullsAtItsFrequency) {
  // 1 %, 1000 Hz, 100 Hz wide, R1 470 K, C = 15 nF. The Wien arm (R and C
  // in series, then R and C in parallel to ground) against a 2 : 1
  // divider nulls where R C = 1 / (2 pi f).
  const Outcome out = RunPage(RunQoract, 24, "1{Enter}1000{Enter}100{Enter}470{Enter}15{Enter}");
  const double r = Printed(out, " R  = "), cap = Printed(out, " C  =");
  // The Wien tap and the divider's tap feed a difference amplifier.
  check::Circuit circuit;
  circuit.R("R", "in", "rc", r);
  circuit.C("C", "rc", "wien", cap);
  circuit.R("R'", "wien", "0", r);
  circuit.C("C'", "wien", "0", cap);
  circuit.R("Ra", "in", "divider", 2000);
  circuit.R("Rb", "divider", "0", 1000);
  circuit.R("R1", "wien", "minus", 1e8);  // high enough not to load the bridge
  circuit.R("R2", "minus", "out", 1e8);
  circuit.R("R3", "divider", "plus", 1e8);
  circuit.R("R4", "plus", "0", 1e8);
  circuit.OpAmp("U1", "plus", "minus", "out");
  const double notch = Extreme(check::Network(circuit), 100, 10000, false);
  EXPECT_NEAR(notch, 1000, 20);
}

TEST(ActiveCircuits, LowPass1MeetsItsNaturalFrequencyAndDamping) {
  // 1 %, PSI .707, WO/WC 1, 1000 Hz; C1 47 nF, C2 22 nF. Unity-gain
  // Sallen-Key.
  const Outcome out = RunPage(RunQoract, 26, "n1{Enter}.707{Enter}1{Enter}1000{Enter}47{Enter}22{Enter}");
  check::Circuit circuit =
      SallenKeyLowPass(Printed(out, " R1="), Printed(out, " R2="), Printed(out, " C1="), Printed(out, " C2="));
  circuit.OpAmp("U1", "plus", "out", "out");
  const check::Network c(circuit);
  const double f0 = NaturalFrequency(c, 10, 100000);
  EXPECT_NEAR(f0, 1000, 20);
  // At the natural frequency |H| is 1 / (2 PSI).
  EXPECT_NEAR(1 / (2 * std::abs(H(c, f0))), 0.707, 0.014);
}

TEST(ActiveCircuits, LowPass2MeetsItsNaturalFrequency) {
  // Gain 3, 1 %, 1000 Hz, damping 1.41, the second design (C1 = 10 nF).
  // Sallen-Key with gain: R4 from the output to the minus input, R3 from
  // it to ground. (Its -3 dB point lies below: the circuit's Q stays
  // under .707.)
  const Outcome out = RunPage(RunQoract, 27, "3{Enter}1{Enter}1000{Enter}1.41{Enter}y");
  check::Circuit circuit =
      SallenKeyLowPass(Printed(out, " R 1 ="), Printed(out, " R 2 ="), Printed(out, " C 1 ="), Printed(out, " C 2 ="));
  circuit.R("R4", "out", "tap", Printed(out, " R 4 ="));
  circuit.R("R3", "tap", "0", Printed(out, " R 3 ="));
  circuit.OpAmp("U1", "plus", "tap", "out");
  const check::Network c(circuit);
  EXPECT_NEAR(NaturalFrequency(c, 10, 100000), 1000, 20);
  EXPECT_NEAR(std::abs(H(c, 1)), 3, 0.06);
}

TEST(ActiveCircuits, ButterworthThompsonMeetsItsCornerAndGain) {
  // 1 %, 1000 Hz, gain 2, 10 K in, MU 0; C1 27 nF, C2 the suggestion's
  // nearest 1 % value. Multiple feedback: R1 into a node that C1 takes to
  // ground, R3 back from the output, R2 on to the minus input, C2 from it
  // to the output.
  Outcome out = RunPage(RunQoract, 28, "1{Enter}1000{Enter}2{Enter}10000{Enter}0{Enter}27{Enter}");
  const double suggested = Printed(out, " C2 should be about");
  const std::string c2 = std::to_string(suggested * 1e9).substr(0, 5);
  out = RunPage(RunQoract, 28, "1{Enter}1000{Enter}2{Enter}10000{Enter}0{Enter}27{Enter}" + c2 + "{Enter}");
  check::Circuit circuit;
  circuit.R("R1", "in", "node", Printed(out, " R1 ="));
  circuit.C("C1", "node", "0", Printed(out, " C1 ="));
  circuit.R("R3", "node", "out", Printed(out, " R3 ="));
  circuit.R("R2", "node", "minus", Printed(out, " R2 ="));
  circuit.C("C2", "minus", "out", Printed(out, " C2 ="));
  circuit.OpAmp("U1", "0", "minus", "out");
  const check::Network c(circuit);
  EXPECT_NEAR(NaturalFrequency(c, 10, 100000), 1000, 20);
  EXPECT_NEAR(std::abs(H(c, 1)), 2, 0.04);
}

}  // namespace
