// Designs typed through the active filter pages, their printed parts put
// into the circuit each page draws, and the circuit solved by nodal
// analysis: the response meets the frequency, bandwidth, Q or gain that
// was typed in.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "active/qoract.h"
#include "tests/support/scenario.h"

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

// A linear circuit: node 0 is ground; resistors, capacitors, one input
// source and op-amps as voltage sources driven by A(f) times the
// difference of their inputs.
struct Circuit {
  struct Part {
    char kind;  // 'R', 'C'
    int a, b;
    double value;
  };
  struct OpAmp {
    int plus, minus, out;
  };
  int nodes = 0;
  int input = 1;
  std::vector<Part> parts;
  std::vector<OpAmp> opAmps;
  // Open-loop gain; a single pole with the unity-gain bandwidth `gbw`, or
  // practically ideal when gbw is 0.
  double gbw = 0;

  void R(int a, int b, double ohms) { parts.push_back({'R', a, b, ohms}); }
  void C(int a, int b, double farads) { parts.push_back({'C', a, b, farads}); }
  void Amp(int plus, int minus, int out) { opAmps.push_back({plus, minus, out}); }

  // Node voltages for 1 V at the input node, by Gaussian elimination of
  // the modified nodal equations.
  std::vector<Complex> Solve(double f) const {
    const int n = nodes, m = n + 1 + static_cast<int>(opAmps.size());
    std::vector<std::vector<Complex>> g(static_cast<size_t>(m), std::vector<Complex>(static_cast<size_t>(m + 1)));
    const auto at = [&](int r, int c) -> Complex& { return g[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
    const double w = 2 * kPi * f;
    for (const Part& p : parts) {
      const Complex y = p.kind == 'R' ? Complex(1 / p.value) : Complex(0, w * p.value);
      if (p.a > 0) at(p.a - 1, p.a - 1) += y;
      if (p.b > 0) at(p.b - 1, p.b - 1) += y;
      if (p.a > 0 && p.b > 0) {
        at(p.a - 1, p.b - 1) -= y;
        at(p.b - 1, p.a - 1) -= y;
      }
    }
    at(input - 1, n) += 1;
    at(n, input - 1) = 1;
    at(n, m) = 1;
    const Complex gain = gbw > 0 ? Complex(200000) / Complex(1, f / (gbw / 200000)) : Complex(1e9);
    for (size_t k = 0; k < opAmps.size(); ++k) {
      const int r = n + 1 + static_cast<int>(k);
      const OpAmp& o = opAmps[k];
      at(o.out - 1, r) += 1;
      at(r, o.out - 1) = 1;
      if (o.plus > 0) at(r, o.plus - 1) -= gain;
      if (o.minus > 0) at(r, o.minus - 1) += gain;
    }
    for (int c = 0; c < m; ++c) {
      int pivot = c;
      for (int r = c + 1; r < m; ++r)
        if (std::abs(at(r, c)) > std::abs(at(pivot, c))) pivot = r;
      std::swap(g[static_cast<size_t>(c)], g[static_cast<size_t>(pivot)]);
      for (int r = 0; r < m; ++r) {
        if (r == c || at(r, c) == Complex(0)) continue;
        const Complex factor = at(r, c) / at(c, c);
        for (int j = c; j <= m; ++j) at(r, j) -= factor * at(c, j);
      }
    }
    std::vector<Complex> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = at(i, m) / at(i, i);
    return v;
  }
  Complex At(int node, double f) const { return Solve(f)[static_cast<size_t>(node - 1)]; }
};

// The frequency of the largest (or smallest) response between lo and hi.
double Extreme(const Circuit& c, int out, double lo, double hi, bool largest) {
  const auto score = [&](double f) { return largest ? std::abs(c.At(out, f)) : -std::abs(c.At(out, f)); };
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
double Crossing(const Circuit& c, int out, double lo, double hi, double level) {
  const bool loAbove = std::abs(c.At(out, lo)) > level;
  for (int i = 0; i < 100; ++i) {
    const double mid = std::sqrt(lo * hi);
    if ((std::abs(c.At(out, mid)) > level) == loAbove) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The width between the points 3 dB below the peak at f0.
double Bandwidth(const Circuit& c, int out, double f0) {
  const double level = std::abs(c.At(out, f0)) / std::sqrt(2.0);
  return Crossing(c, out, f0 * 1.0001, f0 * 10, level) - Crossing(c, out, f0 / 10, f0 / 1.0001, level);
}

// Where the phase of H / H(0) reaches -90 degrees: the natural frequency of
// a two-pole low pass.
double NaturalFrequency(const Circuit& c, int out, double lo, double hi) {
  const Complex dc = c.At(out, lo / 1000);
  for (int i = 0; i < 100; ++i) {
    const double mid = std::sqrt(lo * hi);
    if (std::arg(c.At(out, mid) / dc) > -kPi / 2) {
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
  } units[] = {{"MegOhms", 1e6}, {"KilOhms", 1e3}, {"Kilohms", 1e3}, {"K Ohm", 1e3}, {"Ohm", 1},
               {"Nanofarads", 1e-9}, {"Microfarads", 1e-6}, {"nfd", 1e-9}, {"ufd", 1e-6}, {"pfd", 1e-12},
               {"nf", 1e-9}};
  for (const auto& u : units)
    if (unit.rfind(u.word, 0) == 0) return value * u.scale;
  ADD_FAILURE() << "unit of " << label << ": " << unit;
  return 0;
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
    Circuit c;
    c.nodes = 5;  // 1 in, 2 X, 3 plus, 4 out, 5 tap
    c.R(1, 2, Printed(out, " R 1 ="));
    c.R(2, 4, Printed(out, " R 2 ="));
    c.C(2, 3, Printed(out, " C 1 ="));
    c.R(3, 0, Printed(out, " R 3 ="));
    c.C(3, 0, Printed(out, " C 2 ="));
    c.R(4, 5, Printed(out, " R 4 ="));
    c.R(5, 0, Printed(out, " R 5 ="));
    c.Amp(3, 5, 4);
    const double f0 = Extreme(c, 4, 10, 100000, true);
    EXPECT_NEAR(f0, 1000, 20) << k.keys;
    const double width = Bandwidth(c, 4, f0);
    EXPECT_NEAR(width, k.bandwidth, k.widthTolerance) << k.keys;
  }
}

TEST(ActiveCircuits, StateVariableBandpassMeetsQGainAndFrequency) {
  // 741 op-amps (1 MHz), 1 %, 1000 Hz, 20 dB, Q 5, C = 1.5 nF.
  const Outcome out = RunPage(RunQoract, 22, "1{Enter}1{Enter}1000{Enter}20{Enter}5{Enter}1.5{Enter}");
  Circuit c;
  c.nodes = 8;  // 1 in, 2 sum minus, 3 high pass, 4 band pass, 5 low pass, 6 sum plus, 7, 8 integrator inputs
  c.gbw = 1e6;
  const double r2 = Printed(out, " R 2 ="), r3 = Printed(out, " R 3 ="), cap = Printed(out, " C 1 =");
  c.R(1, 2, Printed(out, " R 1 ="));
  c.R(5, 2, r2);
  c.R(3, 2, r2);
  c.Amp(6, 2, 3);
  c.R(4, 6, Printed(out, " R 4 ="));
  c.R(6, 0, Printed(out, " R 5 ="));
  c.R(3, 7, r3);
  c.C(7, 4, cap);
  c.Amp(0, 7, 4);
  c.R(4, 8, r3);
  c.C(8, 5, cap);
  c.Amp(0, 8, 5);
  const double f0 = Extreme(c, 4, 100, 10000, true);
  EXPECT_NEAR(f0, 1000, 20);
  const double peak = std::abs(c.At(4, f0));
  EXPECT_NEAR(peak, 10, 0.2);  // 20 dB
  const double width = Bandwidth(c, 4, f0);
  EXPECT_NEAR(f0 / width, 5, 0.1);
}

TEST(ActiveCircuits, MultipleFeedbackBandpassMeetsQGainAndFrequency) {
  // Q 2, 1 %, 6 dB, 1000 Hz, C = 82 nF: the formula before the correction
  // centred this at 1118 Hz with Q 2.24.
  const Outcome out = RunPage(RunQoract, 23, "2{Enter}1{Enter}6{Enter}1000{Enter}82{Enter}");
  Circuit c;
  c.nodes = 4;  // 1 in, 2 A, 3 minus, 4 out
  const double cap = Printed(out, " C 1 =");
  c.R(1, 2, Printed(out, " R 1 ="));
  c.R(2, 0, Printed(out, " R 2 ="));
  c.C(2, 4, cap);
  c.C(2, 3, cap);
  c.R(3, 4, Printed(out, " R 3 ="));
  c.Amp(0, 3, 4);
  const double f0 = Extreme(c, 4, 10, 100000, true);
  EXPECT_NEAR(f0, 1000, 20);
  const double peak = std::abs(c.At(4, f0));
  EXPECT_NEAR(peak, std::pow(10, 6 / 20.0), 0.04);
  const double width = Bandwidth(c, 4, f0);
  EXPECT_NEAR(f0 / width, 2, 0.04);
}

TEST(ActiveCircuits, WienBridgeNullsAtItsFrequency) {
  // 1 %, 1000 Hz, 100 Hz wide, R1 470 K, C = 15 nF. The Wien arm (R and C
  // in series, then R and C in parallel to ground) against a 2 : 1
  // divider nulls where R C = 1 / (2 pi f).
  const Outcome out = RunPage(RunQoract, 24, "1{Enter}1000{Enter}100{Enter}470{Enter}15{Enter}");
  const double r = Printed(out, " R  = "), cap = Printed(out, " C  =");
  Circuit c;
  c.nodes = 7;  // 1 in, 2 between R and C, 3 Wien tap, 4 divider tap; 5, 7 the inputs of a difference amplifier, 6 out
  c.R(1, 2, r);
  c.C(2, 3, cap);
  c.R(3, 0, r);
  c.C(3, 0, cap);
  c.R(1, 4, 2000);
  c.R(4, 0, 1000);
  c.R(3, 5, 1e8);  // high enough not to load the bridge
  c.R(5, 6, 1e8);
  c.R(4, 7, 1e8);
  c.R(7, 0, 1e8);
  c.Amp(7, 5, 6);
  const double notch = Extreme(c, 6, 100, 10000, false);
  EXPECT_NEAR(notch, 1000, 20);
}

TEST(ActiveCircuits, LowPass1MeetsItsNaturalFrequencyAndDamping) {
  // 1 %, PSI .707, WO/WC 1, 1000 Hz; C1 47 nF, C2 22 nF. Unity-gain
  // Sallen-Key: R1 and R2 to the plus input, C1 from their junction to the
  // output, C2 from the plus input to ground.
  const Outcome out = RunPage(RunQoract, 26, "n1{Enter}.707{Enter}1{Enter}1000{Enter}47{Enter}22{Enter}");
  Circuit c;
  c.nodes = 4;  // 1 in, 2 junction, 3 plus, 4 out
  c.R(1, 2, Printed(out, " R1="));
  c.R(2, 3, Printed(out, " R2="));
  c.C(2, 4, Printed(out, " C1="));
  c.C(3, 0, Printed(out, " C2="));
  c.Amp(3, 4, 4);
  const double f0 = NaturalFrequency(c, 4, 10, 100000);
  EXPECT_NEAR(f0, 1000, 20);
  // At the natural frequency |H| is 1 / (2 PSI).
  EXPECT_NEAR(1 / (2 * std::abs(c.At(4, f0))), 0.707, 0.014);
}

TEST(ActiveCircuits, LowPass2MeetsItsNaturalFrequency) {
  // Gain 3, 1 %, 1000 Hz, damping 1.41, the second design (C1 = 10 nF).
  // Sallen-Key with gain: R4 from the output to the minus input, R3 from
  // it to ground. (Its -3 dB point lies below: the circuit's Q stays
  // under .707.)
  const Outcome out = RunPage(RunQoract, 27, "3{Enter}1{Enter}1000{Enter}1.41{Enter}y");
  Circuit c;
  c.nodes = 5;  // 1 in, 2 junction, 3 plus, 4 out, 5 tap
  c.R(1, 2, Printed(out, " R 1 ="));
  c.R(2, 3, Printed(out, " R 2 ="));
  c.C(2, 4, Printed(out, " C 1 ="));
  c.C(3, 0, Printed(out, " C 2 ="));
  c.R(4, 5, Printed(out, " R 4 ="));
  c.R(5, 0, Printed(out, " R 3 ="));
  c.Amp(3, 5, 4);
  EXPECT_NEAR(NaturalFrequency(c, 4, 10, 100000), 1000, 20);
  EXPECT_NEAR(std::abs(c.At(4, 1)), 3, 0.06);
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
  Circuit c;
  c.nodes = 4;  // 1 in, 2 node, 3 minus, 4 out
  c.R(1, 2, Printed(out, " R1 ="));
  c.C(2, 0, Printed(out, " C1 ="));
  c.R(2, 4, Printed(out, " R3 ="));
  c.R(2, 3, Printed(out, " R2 ="));
  c.C(3, 4, Printed(out, " C2 ="));
  c.Amp(0, 3, 4);
  EXPECT_NEAR(NaturalFrequency(c, 4, 10, 100000), 1000, 20);
  EXPECT_NEAR(std::abs(c.At(4, 1)), 2, 0.04);
}

}  // namespace
