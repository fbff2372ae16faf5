// Both ways for the active filters.
#include <gtest/gtest.h>

#include "tests/catalogue/both_ways.h"

namespace {

// Builds rows for resistors numbered in sequence, from R from to R from+count-1. The label has a
// space between R and the number because the page prints it so, while the batch name has none: k =
// 4 gives " R 4 =" and r4. Row 0 lets the text stand anywhere on the screen.
std::vector<Shown> Indexed(int count, Form form, int from = 1) {
  std::vector<Shown> rows;
  for (int k = from; k < from + count; ++k)
    rows.push_back({0, " R" + std::string(" ") + std::to_string(k) + " =", "r" + std::to_string(k), form});
  return rows;
}

// Each design is written twice, as batch arguments in base units and as the answers typed into the
// page, and the two must describe the same circuit.
TEST(BothWays, ActiveBandpassAndNotchFilters) {
  std::vector<Shown> bandpass = Indexed(3, Form::Res);
  // The third argument starts the numbering at 4, so r4 and r5 follow r1 to r3. They are shown as
  // exact values, the first three as standard ones.
  for (const Shown& s : Indexed(2, Form::Exact3, 4)) bandpass.push_back(s);
  // The scale of 1e3 turns the batch ohms into the Kilohms this page prints: 470k is shown as 470.
  const std::vector<Shown> wien = {{0, " R1 = ", "r1", Form::Std, " Kilohms", 1e3},
                                   {0, " R2 = ", "r2", Form::Std, " Kilohms", 1e3},
                                   {0, " RF = ", "rf", Form::Std, " Kilohms", 1e3},
                                   {0, " R  = ", "r", Form::Std, " Kilohms", 1e3}};
  // A label such as R1 & R2 covers two equal parts, and the row looks up the first one's name in
  // the batch output.
  const std::vector<Shown> twinTee = {{0, " R1 & R2=", "r1", Form::KOhmTable}, {0, " R3 & R4=", "r3", Form::KOhmTable},
                                      {0, "      R5=", "r5", Form::KOhmTable}, {0, "      R6=", "r6", Form::KOhmTable},
                                      {0, "      R7=", "r7", Form::KOhmTable}, {0, "      R8=", "r8", Form::KOhmTable},
                                      {0, " C1 & C2=", "c1", Form::Cap},       {0, "      C3=", "c3", Form::Cap},
                                      {0, "      C4=", "c4", Form::Cap}};
  // The pages ask in their own units, so the key scripts differ from the arguments: 15n is typed
  // as 15 for notch-wien, while .01u is typed as .01 for the twin tee. For bandpass-active the
  // keys hold no capacitor at all. The page starts with a 1n design, and the y in the second
  // script moves on to the next, 10n, so c1 in the arguments has to name the one reached.
  const std::vector<BothWays> designs = {
      {21, "bandpass-active", {"tol=5", "f0=1k", "bw=100", "c1=1n"}, "5{Enter}1000{Enter}100{Enter}", bandpass},
      {21, "bandpass-active", {"tol=10", "f0=455", "bw=50", "c1=10n"}, "10{Enter}455{Enter}50{Enter}y", bandpass},
      {22,
       "bandpass-state-variable",
       {"gbw=1MHz", "tol=5", "f0=1k", "gain=6", "q=5"},
       "1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.59{Enter}",
       Indexed(5, Form::KOhm)},
      {22,
       "bandpass-state-variable",
       {"gbw=3MHz", "tol=1", "f0=2k", "gain=10", "q=8", "c=1n"},
       "3{Enter}1{Enter}2000{Enter}10{Enter}8{Enter}1000{Enter}",
       Indexed(5, Form::KOhm)},
      {23,
       "bandpass-mfb",
       {"q=5", "tol=5", "gain=6", "f0=1k", "c=15n"},
       "5{Enter}5{Enter}6{Enter}1000{Enter}15{Enter}",
       Indexed(3, Form::KOhm)},
      {24,
       "notch-wien",
       {"tol=5", "f0=1k", "bw=100", "r1=470k", "c=15n"},
       "5{Enter}1000{Enter}100{Enter}470{Enter}15{Enter}",
       wien},
      {25, "notch-twin-tee", {"tol=5", "f0=1k", "c=.01u"}, "5{Enter}1000{Enter}.01{Enter}", twinTee},
      {25, "notch-twin-tee", {"tol=1", "f0=60", "c=.22u"}, "1{Enter}60{Enter}.22{Enter}", twinTee},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

}  // namespace

namespace {

// The low-pass pages differ mainly in how they print, so each has its own list of rows, shared by
// its two designs.
TEST(BothWays, ActiveLowPassFilters) {
  // The page prints these capacitors in Nanofarads, hence the scale of 1e-9; 18n is shown as 18.
  const std::vector<Shown> lowPass1 = {{0, " R1=", "r1", Form::Std, "K Ohms", 1e3},
                                       {0, " R2=", "r2", Form::Std, "K Ohms", 1e3},
                                       {0, " C1=", "c1", Form::Plain, "Nanofarads", 1e-9},
                                       {0, " C2=", "c2", Form::Plain, "Nanofarads", 1e-9}};
  std::vector<Shown> lowPass2 = Indexed(3, Form::Res);
  // The fourth resistor is added by hand because it is shown as an exact value, unlike the three
  // before it.
  lowPass2.push_back({0, " R 4 =", "r4", Form::Exact3});
  // These labels have no space inside R1, so Indexed cannot build them. Besides the parts, the
  // page reports the gain, corner frequency and mu that result, which are compared as plain
  // numbers.
  const std::vector<Shown> butterworth = {{0, " R1 =", "r1", Form::Res},
                                          {0, " R2 =", "r2", Form::Res},
                                          {0, " R3 =", "r3", Form::Res},
                                          {0, " R4 =", "r4", Form::Res},
                                          {0, " The gain is", "gain", Form::Plain},
                                          {0, " Actual corner frequency is", "f", Form::Plain, "hz."},
                                          {0, " The real value of MU is ", "mu", Form::Plain}};
  // The first key of lowpass-active-1 is a single letter without Enter: n goes with arguments that
  // have no drift figures, y with idrift=5n and vdrift=2m, typed as 5 and 2. For lowpass-active-2
  // a final y again moves from the 1n capacitor to the 10n one.
  const std::vector<BothWays> designs = {
      {26,
       "lowpass-active-1",
       {"tol=5", "psi=.707", "ratio=1", "fc=1k", "c1=18n", "c2=8.2n"},
       "n5{Enter}.707{Enter}1{Enter}1000{Enter}18{Enter}8.2{Enter}",
       lowPass1},
      {26,
       "lowpass-active-1",
       {"idrift=5n", "vdrift=2m", "tol=1", "psi=.5", "ratio=1.2", "fc=300", "c1=47n", "c2=10n"},
       "y5{Enter}2{Enter}1{Enter}.5{Enter}1.2{Enter}300{Enter}47{Enter}10{Enter}",
       lowPass1},
      {27,
       "lowpass-active-2",
       {"k=2", "tol=5", "fc=1k", "d=1.41", "c1=1n"},
       "2{Enter}5{Enter}1000{Enter}1.41{Enter}",
       lowPass2},
      {27,
       "lowpass-active-2",
       {"k=3", "tol=10", "fc=50", "d=.8", "c1=10n"},
       "3{Enter}10{Enter}50{Enter}.8{Enter}y",
       lowPass2},
      {28,
       "lowpass-butterworth-thompson",
       {"tol=5", "fc=1k", "gain=1", "r1=10k", "mu=0", "c1=33n", "c2=6.978n"},
       "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}33{Enter}6.978{Enter}",
       butterworth},
      {28,
       "lowpass-butterworth-thompson",
       {"tol=1", "fc=400", "gain=4", "r1=4.7k", "mu=2", "c1=150n", "c2=22n"},
       "1{Enter}400{Enter}4{Enter}4700{Enter}2{Enter}150{Enter}22{Enter}",
       butterworth},
  };
  // A failure names the design and its keys through the trace set in ExpectBothWays, so the loop
  // adds no message.
  for (const BothWays& d : designs) ExpectBothWays(d);
}

}  // namespace
