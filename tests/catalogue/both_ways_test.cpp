// Each calculator run both ways: the page on the headless console and the
// solver through `kirvano run --json`. The rows the page prints must be the
// batch values in the page's form.
#include "tests/catalogue/both_ways.h"

#include <gtest/gtest.h>

#include "catalogue/batch.h"

namespace {

// Rows 15 and 16 for codes 1 and 2. An entry ties a row and its label on the page to the name of
// the batch output that must stand there and the form it is printed in.
std::vector<Shown> CL() { return {{15, " C = ", "c", Form::Cap}, {16, " L = ", "l", Form::Ind}}; }
// Two coils and one capacitor, for codes 3, 4, 7 and 10. The label C has two blanks after it,
// which keeps its equals sign under those of LA and LB.
std::vector<Shown> LaLbC() {
  return {{15, " LA = ", "la", Form::Ind}, {16, " LB = ", "lb", Form::Ind}, {17, " C  = ", "c", Form::Cap}};
}
std::vector<Shown> CaCbLa() {
  return {{15, " CA = ", "ca", Form::Cap}, {16, " CB = ", "cb", Form::Cap}, {17, " LA = ", "la", Form::Ind}};
}
// Four parts fill rows 15 to 18 for codes 11 to 14, both coils before both capacitors.
std::vector<Shown> Band() {
  return {{15, " L1 = ", "l1", Form::Ind},
          {16, " L2 = ", "l2", Form::Ind},
          {17, " C1 = ", "c1", Form::Cap},
          {18, " C2 = ", "c2", Form::Cap}};
}

// Each design is written twice, as name=value arguments and as keystrokes, and the two have to be
// kept equal by hand: fc=3.4k goes with 3400 and fc=123.4k with 123400. The arguments may carry
// suffixes and units; the keys give plain ohms and hertz in the order the page asks, then n for
// the question after the results.
TEST(BothWays, PassiveFilters) {
  // Designs with finf keep it on the stopband side of the cutoff: 1250 above 1000 for a low pass,
  // 800 below 1000 for a high pass. The band pages take f1 below f2.
  const std::vector<BothWays> designs = {
      {1, "lowpass-k-pi", {"r=50", "fc=10MHz"}, "50{Enter}10000000{Enter}n", CL()},
      {1, "lowpass-k-pi", {"r=600", "fc=3.4k"}, "600{Enter}3400{Enter}n", CL()},
      {2, "lowpass-k-t", {"r=600", "fc=1k"}, "600{Enter}1000{Enter}n", CL()},
      {2, "lowpass-k-t", {"r=75", "fc=123.4k"}, "75{Enter}123400{Enter}n", CL()},
      {7, "highpass-k-pi", {"r=600", "fc=1000"}, "600{Enter}1000{Enter}n", LaLbC()},
      {8, "highpass-k-t", {"r=50", "fc=1MHz"}, "50{Enter}1000000{Enter}n", CaCbLa()},
      {3, "lowpass-m-t", {"r=600", "fc=1k", "finf=1250"}, "600{Enter}1000{Enter}1250{Enter}n", LaLbC()},
      {4, "lowpass-m-l", {"r=600", "fc=1k", "finf=1250"}, "600{Enter}1000{Enter}1250{Enter}n", LaLbC()},
      {5, "lowpass-shunt-m-l", {"r=600", "fc=1k", "finf=1250"}, "600{Enter}1000{Enter}1250{Enter}n", CaCbLa()},
      {6, "lowpass-shunt-m-pi", {"r=50", "fc=7MHz", "finf=9MHz"}, "50{Enter}7000000{Enter}9000000{Enter}n", CaCbLa()},
      {9, "highpass-series-m-t", {"r=600", "fc=1000", "finf=800"}, "600{Enter}1000{Enter}800{Enter}n", CaCbLa()},
      {10, "highpass-shunt-m-pi", {"r=600", "fc=1000", "finf=800"}, "600{Enter}1000{Enter}800{Enter}n", LaLbC()},
      {11, "bandpass-k-pi", {"r=50", "f1=1MHz", "f2=2MHz"}, "50{Enter}1000000{Enter}2000000{Enter}n", Band()},
      {12, "bandpass-k-t", {"r=600", "f1=300", "f2=3k"}, "600{Enter}300{Enter}3000{Enter}n", Band()},
      {13, "bandstop-k-pi", {"r=600", "f1=900", "f2=1100"}, "600{Enter}900{Enter}1100{Enter}n", Band()},
      {14, "bandstop-k-t", {"r=50", "f1=1MHz", "f2=2MHz"}, "50{Enter}1000000{Enter}2000000{Enter}n", Band()},
  };
  // The extra run after the loop picks its design by position. Index 6, counted from zero, is
  // lowpass-m-t, so a design inserted above it changes which page is repeated in mode 3.
  for (const BothWays& d : designs) ExpectBothWays(d);
  // The same on the EGA screen, whose rows are the same.
  ExpectBothWays(designs[6], 3);
}

TEST(BothWays, Timers) {
  const std::vector<Shown> mono = {
      {19, " Time delay is", "t", Form::Time}, {20, " C1 is", "c", Form::CapSpaced}, {21, " R1 is", "r", Form::Res}};
  const std::vector<Shown> astable = {{18, " Frequency is", "f", Form::Freq},
                                      {19, " Capacitor C1 is", "c", Form::Cap},
                                      {20, " R1 is", "r1", Form::Res},
                                      {21, " R2 is", "r2", Form::Res},
                                      {22, " Duty cycle is", "d", Form::Round2, "%"}};
  // A typed 0 marks a value the page is to find, where the batch call leaves the name out. With
  // c=1u, r=10k and no t, the keys are 0 for the delay, 1 for the capacitor in microfarads, 10 for
  // the tolerance and then 10000 for the resistor. In the astable keys the duty cycle follows only
  // where both R1 and R2 are 0, so just the first of those designs types 25.
  const std::vector<BothWays> designs = {
      {61, "monostable-555", {"t=10m", "c=1u", "tol=5"}, ".01{Enter}1{Enter}5{Enter}n", mono},
      {61, "monostable-555", {"t=10m", "c=1u", "tol=0"}, ".01{Enter}1{Enter}0{Enter}n", mono},
      {61, "monostable-555", {"c=1u", "r=10k", "tol=10"}, "0{Enter}1{Enter}10{Enter}10000{Enter}n", mono},
      {61, "monostable-555", {"t=2.5", "r=220k", "tol=1"}, "2.5{Enter}0{Enter}1{Enter}220000{Enter}n", mono},
      {62,
       "astable-555",
       {"f=1k", "c=100n", "d=25", "tol=5"},
       "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}25{Enter}n",
       astable},
      {62,
       "astable-555",
       {"f=1k", "c=100n", "r2=4.7k", "tol=5"},
       "1000{Enter}5{Enter}.1{Enter}0{Enter}4700{Enter}n",
       astable},
      {62,
       "astable-555",
       {"c=10n", "r1=10k", "r2=47k", "tol=1"},
       "0{Enter}1{Enter}.01{Enter}10000{Enter}47000{Enter}n",
       astable},
      {62,
       "astable-555",
       {"f=50k", "r1=1k", "r2=2.2k", "tol=2"},
       "50000{Enter}2{Enter}0{Enter}1000{Enter}2200{Enter}n",
       astable},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

TEST(BothWays, OpAmpStages) {
  // The output r1 is listed twice because the input impedance of an inverting stage is its input
  // resistor R1, so rows 15 and 19 must agree with the same batch value.
  const std::vector<Shown> inverting = {{15, " R 1 =", "r1", Form::Res},
                                        {16, " R 2 =", "r2", Form::Res},
                                        {17, " R 3 =", "r3", Form::Res},
                                        {19, " The input impedance is:", "r1", Form::Res},
                                        {20, " The actual DC gain is:", "gain", Form::Plain},
                                        {21, " Closed loop bandwidth is:", "bandwidth", Form::Bandwidth}};
  const std::vector<Shown> nonInverting = {{16, " R 1 =", "r1", Form::Res},
                                           {17, " R 2 =", "r2", Form::Res},
                                           {19, " The actual DC gain is: ", "gain", Form::Plain},
                                           {20, " Closed loop bandwidth is: ", "bandwidth", Form::Bandwidth}};
  // The page takes gbw in megahertz, so 10MHz is typed as 10. The third design leaves gbw out of
  // the arguments but types 1, so it also holds the batch default to 1 MHz. An inverting stage may
  // have a gain below 1, here 0.5; a non-inverting one has 1 plus a resistor ratio, hence 11 and
  // 1.5.
  const std::vector<BothWays> designs = {
      {41,
       "opamp-inverting",
       {"tol=5", "r1=10k", "gain=10", "gbw=1MHz"},
       "5{Enter}10000{Enter}10{Enter}1{Enter}",
       inverting},
      {41,
       "opamp-inverting",
       {"tol=5", "r1=4.7k", "gain=3.3", "gbw=3MHz"},
       "5{Enter}4700{Enter}3.3{Enter}3{Enter}",
       inverting},
      {41, "opamp-inverting", {"tol=1", "r1=2.2M", "gain=0.5"}, "1{Enter}2200000{Enter}.5{Enter}1{Enter}", inverting},
      {42,
       "opamp-noninverting",
       {"tol=5", "r2=100k", "gain=11", "gbw=1MHz"},
       "5{Enter}100000{Enter}11{Enter}1{Enter}",
       nonInverting},
      {42,
       "opamp-noninverting",
       {"tol=10", "r2=47k", "gain=1.5", "gbw=10MHz"},
       "10{Enter}47000{Enter}1.5{Enter}10{Enter}",
       nonInverting},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

}  // namespace

namespace {

// These entries have 0 where the tests above give a screen row, so the label has to tell one value
// from another.
TEST(BothWays, SuppliesAndTheClassAStage) {
  // The last number is the size of the page's unit in the batch's unit. The batch gives c in
  // farads and the page in microfarads, so with 1e-6 a value of 2.7e-7 reads as 0.27 ufd.
  const std::vector<Shown> twoDiode = {{0, " Total secondary voltage =", "total", Form::Plain, "volts"},
                                       {0, " Each half of the secondary =", "vs", Form::Plain, "volts"},
                                       {0, " Transformer secondary current =", "is", Form::Plain, "amp"},
                                       {0, " Transformer power rating =", "power", Form::Plain, "va"},
                                       {0, " Recommended capacitance =", "c", Form::Plain, "ufd", 1e-6},
                                       {0, " will be", "drop", Form::Plain, "volts."}};
  const std::vector<Shown> bridge = {{0, " Total secondary voltage =", "total", Form::Plain, "volts"},
                                     {0, " Transformer secondary current =", "is", Form::Plain, "amp"},
                                     {0, " Transformer power rating ", "power", Form::Plain, "va"},
                                     {0, " Recommended capacitance =", "c", Form::Plain, "ufd", 1e-6},
                                     {0, " will be", "drop", Form::Plain, "volts."}};
  const std::vector<Shown> dual = {{0, " Total secondary voltage =", "total", Form::Plain, "ct"},
                                   {0, " Transformer secondary current =", "is", Form::Plain, "amp"},
                                   {0, " Recommend capacitance =", "c", Form::Plain, "ufd", 1e-6}};
  const std::vector<std::string> requirements = {"vo=12", "vr=3", "vp=1", "vn=117", "vl=105", "vh=130", "i=1"};
  // Keys go in by position and must follow the order vo, vr, vp, vn, vl, vh, i; the arguments
  // above go by name.
  const std::string keys = "12{Enter}3{Enter}1{Enter}117{Enter}105{Enter}130{Enter}1{Enter}";
  const std::vector<std::string> heavy = {"vo=5", "vr=2", "vp=.5", "vn=230", "vl=200", "vh=250", "i=3"};
  const std::string heavyKeys = "5{Enter}2{Enter}.5{Enter}230{Enter}200{Enter}250{Enter}3{Enter}";
  // In the class A keys the type is one letter without Enter, and a negative temperature has its
  // sign after the digits, so t1=-20 is typed 20-. Small units are implied there: .01u of icbo
  // becomes .01, and 2m of imax becomes 2. For the interrupt supply the batch time is in seconds,
  // and 1e-3 brings it to the page's milliseconds.
  const std::vector<BothWays> designs = {
      {31, "supply-two-diode", requirements, keys, twoDiode},
      {31, "supply-two-diode", heavy, heavyKeys, twoDiode},
      {32, "supply-bridge", requirements, keys, bridge},
      {33, "supply-dual", heavy, heavyKeys, dual},
      {34,
       "supply-transformerless",
       {"vac=120", "vdc=12", "f=60", "rl=1k", "c=.27u"},
       "120{Enter}12{Enter}60{Enter}1000{Enter}.27{Enter}",
       {{0, " With a capacitor of", "c", Form::Plain, "ufd", 1e-6},
        {0, " the output voltage will be", "vout", Form::Plain, "volts"}}},
      // The suggestion, as the page shows it before a value is typed.
      {34,
       "supply-transformerless",
       {"vac=220", "vdc=24", "f=50", "rl=470"},
       "220{Enter}24{Enter}50{Enter}470{Enter}",
       {{0, " The value for C should be", "suggested", Form::Plain, "uf", 1e-6}}},
      {35,
       "supply-interrupt",
       {"vu=20", "vd=2", "vl=12", "i=1", "cs=4700u"},
       "20{Enter}2{Enter}12{Enter}1{Enter}4700{Enter}",
       {{0, "for", "t", Form::Plain, "milliseconds", 1e-3}}},
      {50,
       "class-a",
       {"tol=5", "type=silicon", "t1=0", "t2=50", "bmin=50", "bmax=200", "vcc=12", "r4=1k", "vce=5", "icbo=.01u",
        "imin=1m", "imax=2m"},
       "5{Enter}s0{Enter}50{Enter}50{Enter}200{Enter}12{Enter}1000{Enter}5{Enter}.01{Enter}1{Enter}2{Enter}",
       {{0, " R1=", "r1", Form::Res},
        {0, " R2=", "r2", Form::Res},
        {0, " R3=", "r3", Form::Res},
        {0, " R4=", "r4", Form::Res},
        {0, " BIAS =", "bias", Form::Plain, "VOLTS"}}},
      {50,
       "class-a",
       {"tol=10", "type=germanium", "t1=-20", "t2=60", "bmin=30", "bmax=90", "vcc=9", "r4=470", "vce=4", "icbo=2u",
        "imin=2m", "imax=4m"},
       "10{Enter}g20-{Enter}60{Enter}30{Enter}90{Enter}9{Enter}470{Enter}4{Enter}2{Enter}2{Enter}4{Enter}",
       {{0, " R1=", "r1", Form::Res}, {0, " R3=", "r3", Form::Res}, {0, " BIAS =", "bias", Form::Plain, "VOLTS"}}},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

}  // namespace
