// Both ways for the basic and communications calculators: the value each
// page prints, wherever on its screen, against `kirvano run --json`.
#include <gtest/gtest.h>

#include "tests/catalogue/both_ways.h"

namespace {

// Covers the short pages that print one result each. Most rows use a form that picks a unit word,
// so a wrong scale on either side shows up in the text.
TEST(BothWays, ResistorsReactanceAndLcNetworks) {
  // These pages take capacitance in microfarads and inductance in henries: 47p is typed as .000047
  // and 10m as .01. parallel-resistors first asks how many values follow, while its batch input
  // takes them as one comma list, which here is a single design and not a sweep. Two of 1M give
  // 500k. For standard-resistor, 5640 moves to 5600 at 5 %, while 4.7 is a standard value already.
  const std::vector<BothWays> designs = {
      {71,
       "parallel-resistors",
       {"r=100,220,470"},
       "3{Enter}100{Enter}220{Enter}470{Enter}",
       {{0, "The equivalent parallel resistance is:", "r", Form::Res}}},
      {71,
       "parallel-resistors",
       {"r=1M,1M"},
       "2{Enter}1000000{Enter}1000000{Enter}",
       {{0, "The equivalent parallel resistance is:", "r", Form::Res}}},
      {72, "standard-resistor", {"r=5640", "tol=5"}, "5640{Enter}5{Enter}", {{0, "is", "r", Form::Std}}},
      {72, "standard-resistor", {"r=4.7", "tol=10"}, "4.7{Enter}10{Enter}", {{0, "is", "r", Form::Std}}},
      {73,
       "bypass-capacitor",
       {"f=100", "r=1k"},
       "100{Enter}1000{Enter}",
       {{0, "Bypass capacitor is", "c", Form::Cap}}},
      {74, "reactance-c", {"f=1k", "c=1u"}, "1000{Enter}1{Enter}", {{0, "is", "xc", Form::Res}}},
      {74, "reactance-c", {"f=7.5MHz", "c=47p"}, "7500000{Enter}.000047{Enter}", {{0, "is", "xc", Form::Res}}},
      {76, "reactance-l", {"f=1k", "l=10m"}, "1000{Enter}.01{Enter}", {{0, "is", "xl", Form::Res}}},
      {87,
       "lc-capacitance",
       {"f=1MHz", "l=100u"},
       "1000000{Enter}.0001{Enter}",
       {{0, "Capacitance = ", "c", Form::Cap}}},
      {75,
       "lc-frequency",
       {"c=253p", "l=100u"},
       ".000253{Enter}.0001{Enter}",
       {{0, "Frequency =", "f", Form::FreqBasic}}},
      {88, "lc-inductance", {"f=1k", "c=1u"}, "1000{Enter}1{Enter}", {{0, "Inductance =", "l", Form::Ind}}},
      {88, "lc-inductance", {"f=455k", "c=470p"}, "455000{Enter}.00047{Enter}", {{0, "Inductance =", "l", Form::Ind}}},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

// The answers here are mostly plain numbers, so the fixed text around them identifies the row.
// Labels and units have to repeat the page's own wording, AGW included.
TEST(BothWays, RatiosTransformationsAndWire) {
  // The delta of 100, 200 and 700 adds up to 1000, so its wye has legs of 140, 70 and 20 ohms, all
  // different, and a mix-up of terminals would show. The metal is chosen by one letter without
  // Enter, but the wire use needs Enter after its letter; capitals and small letters are both
  // tried. The decibel rows cover both signs: 10 to 1 in voltage is 20 dB, and 1 to 3 in power is
  // about -4.77 dB.
  const std::vector<BothWays> designs = {
      {81, "turns-ratio", {"zp=8", "zs=800"}, "8{Enter}800{Enter}", {{0, "ohms is", "n", Form::Plain, ": 1"}}},
      {81, "turns-ratio", {"zp=5k", "zs=8"}, "5000{Enter}8{Enter}", {{0, "ohms is", "n", Form::Plain, ": 1"}}},
      {82,
       "delta-wye",
       {"ra=100", "rb=200", "rc=700"},
       "100{Enter}200{Enter}700{Enter}",
       {{0, "R1 =", "r1", Form::Res}, {0, "R2 =", "r2", Form::Res}, {0, "R3 =", "r3", Form::Res}}},
      {83,
       "wye-delta",
       {"r1=1k", "r2=2.2k", "r3=470"},
       "1000{Enter}2200{Enter}470{Enter}",
       {{0, "RA =", "ra", Form::Res}, {0, "RB =", "rb", Form::Res}, {0, "RC =", "rc", Form::Res}}},
      {84,
       "wire-size-resistance",
       {"r=1", "length=100", "metal=copper"},
       "1{Enter}100{Enter}c",
       {{0, "A", "awg", Form::Plain, " AWG Copper"}}},
      {84,
       "wire-size-resistance",
       {"r=0.5", "length=1000", "metal=aluminum"},
       ".5{Enter}1000{Enter}A",
       {{0, "A", "awg", Form::Plain, " AWG Aluminum"}}},
      {86,
       "wire-size-current",
       {"i=10", "use=general"},
       "10{Enter}g{Enter}",
       {{0, "A ", "awg", Form::Plain, " AGW wire"}}},
      {86,
       "wire-size-current",
       {"i=3", "use=military"},
       "3{Enter}M{Enter}",
       {{0, "A ", "awg", Form::Plain, " AGW wire"}}},
      {99, "db-voltage", {"v2=10", "v1=1"}, "10{Enter}1{Enter}", {{0, "is equal to ", "db", Form::Plain, "dB."}}},
      {100, "db-current", {"i2=1", "i1=3"}, "1{Enter}3{Enter}", {{0, "is equal to ", "db", Form::Plain, "dB."}}},
      {101, "db-power", {"p2=1", "p1=3"}, "1{Enter}3{Enter}", {{0, "is equal to ", "db", Form::Plain, "dB."}}},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

// These pages print several results from one design, so the row lists are shared where two designs
// use the same page.
TEST(BothWays, CoilsLinesAndPulses) {
  // Lengths are passed in the units the page prints, so no scale is needed.
  const std::vector<Shown> coil = {{0, "Wire diameter =", "wire", Form::Plain, "mils"},
                                   {0, "or", "awg", Form::Plain, "gauge"},
                                   {0, "Coil length =", "length", Form::Plain, "inch"},
                                   {0, "Number of turns required =", "turns", Form::Plain}};
  const std::vector<Shown> line = {{0, "width of", "width", Form::Plain, "inch"},
                                   {0, "velocity factor is", "vf", Form::Plain}};
  // Both calculators with code 80 sit behind one menu: Enter alone opens coil-winding, and Down
  // then Enter opens tuned-circuit. There a value is followed by a prefix letter, m, p or u, and a
  // typed 0 means unknown and has no letter after it; the batch arguments simply leave that input
  // out. With l=250u and x=1k the circuit has c = l / x^2 = 250 pF and f = x / (2 pi l), about 637
  // kHz. With f=1MHz and c=100p the reactance is about 1592 ohms.
  const std::vector<BothWays> designs = {
      {91, "rf-coil", {"d=0.0253", "form=0.5", "l=1u"}, ".0253{Enter}.5{Enter}1{Enter}", coil},
      {91, "rf-coil", {"d=0.01", "form=0.25", "l=4.7u"}, ".01{Enter}.25{Enter}4.7{Enter}", coil},
      {96,
       "gaussian-pulse",
       {"w=10n", "a=0.5"},
       "10{Enter}.5{Enter}",
       {{0, "slot is", "bw", Form::Plain, "megahertz", 1e6}}},
      {97,
       "stripline",
       {"z0=50", "substrate=0.1", "conductor=0.01", "er=4"},
       "50{Enter}.1{Enter}.01{Enter}4{Enter}",
       line},
      {98,
       "microstrip",
       {"z0=75", "substrate=0.062", "conductor=0.0014", "er=4.8"},
       "75{Enter}.062{Enter}.0014{Enter}4.8{Enter}",
       line},
      // The tuned circuit from its menu: frequency and capacitance known.
      {80,
       "tuned-circuit",
       {"f=1MHz", "c=100p"},
       "{Down}{Enter}1{Enter}m{Enter}100{Enter}p{Enter}",
       {{0, "Frequency: ", "f", Form::FreqBasic},
        {0, "Capacitance: ", "c", Form::Cap},
        {0, "Inductance: ", "l", Form::Ind},
        {0, "reactance are each ", "x", Form::Plain, "ohms"}}},
      {80,
       "tuned-circuit",
       {"l=250u", "x=1k"},
       "{Down}{Enter}0{Enter}0{Enter}250{Enter}u{Enter}1000{Enter}",
       {{0, "Frequency: ", "f", Form::FreqBasic}, {0, "Capacitance: ", "c", Form::Cap}}},
      {80,
       "coil-winding",
       {"l=10u", "diameter=0.5", "length=1"},
       "{Enter}10{Enter}u{Enter}.5{Enter}1{Enter}0{Enter}",
       {{0, "The inductance is", "l", Form::Ind}, {0, "Close wound will require #", "awg", Form::Plain, "enameled"}}},
      {80,
       "coil-winding",
       {"diameter=0.25", "length=0.5", "turns=20", "mu=3"},
       "{Enter}0{Enter}.25{Enter}.5{Enter}20{Enter}3{Enter}",
       {{0, "Maximum inductance is", "l", Form::Ind}}},
  };
  for (const BothWays& d : designs) ExpectBothWays(d);
}

}  // namespace

namespace {

// Covers wire resistance and inductance, then the transmission lines, where one page prints up to
// four figures in different units.
TEST(BothWays, WireAndTransmissionLines) {
  // The scales bring henries and farads per meter to the Microhenries and Picofarads the page
  // names. Both line calculators at the end of the table share this list.
  const std::vector<Shown> wireLine = {{0, "ZO =", "z0", Form::Plain, "Ohms"},
                                       {0, "L =", "l", Form::Plain, "Microhenries/meter", 1e-6},
                                       {0, "C =", "c", Form::Plain, "Picofarads/meter", 1e-12},
                                       {0, "R =", "r", Form::Plain, "Ohms/meter"}};
  // The three inductance calculators build on each other: the same diameter, mu and length, then a
  // spacing for the pair, or a radius and a count for the group. In the lossless-line script the
  // minus follows the digits, so 1.5- stands for length=-1.5, and 150 is typed for 150MHz. Its
  // rows use Round3 because that page rounds to three decimals before printing.
  const std::vector<BothWays> designs = {
      {85,
       "wire-resistance",
       {"awg=20", "length=100", "metal=copper"},
       "20{Enter}100{Enter}c",
       {{0, "a resistance of", "r", Form::Plain, "ohms."}}},
      {85,
       "wire-resistance",
       {"awg=10", "length=2500", "metal=aluminium"},
       "10{Enter}2500{Enter}a",
       {{0, "a resistance of", "r", Form::Plain, "ohms."}}},
      {77,
       "wire-inductance",
       {"d=0.1", "mu=1", "length=100"},
       ".1{Enter}1{Enter}100{Enter}",
       {{0, "has an inductance of", "l", Form::Plain, "microhenries", 1e-6}}},
      {78,
       "wire-pair-inductance",
       {"d=0.1", "mu=1", "length=100", "spacing=1"},
       ".1{Enter}1{Enter}100{Enter}1{Enter}",
       {{0, "inductance of", "l", Form::Plain, "microhenries.", 1e-6}}},
      {79,
       "wire-group-inductance",
       {"d=0.1", "mu=1", "length=100", "radius=1", "n=4"},
       ".1{Enter}1{Enter}100{Enter}1{Enter}4{Enter}",
       {{0, "inductance of", "l", Form::Plain, "microhenries.", 1e-6}}},
      {92, "vswr", {"reflected=1", "incident=10"}, "1{Enter}10{Enter}", {{0, "VSWR = ", "vswr", Form::Plain}}},
      {93,
       "lossless-line",
       {"z0=50", "zr=75", "vf=0.66", "length=-1.5", "f=150MHz", "r=30", "x=20"},
       "50{Enter}75{Enter}.66{Enter}1.5-{Enter}150{Enter}30{Enter}20{Enter}",
       {{0, "Normalized ZO =", "a", Form::Round3}, {0, "SWR =", "swr", Form::Round3}}},
      {94, "single-wire-line", {"d=0.2", "h=10", "f=10MHz"}, ".2{Enter}10{Enter}10{Enter}", wireLine},
      {95, "two-wire-line", {"d=0.2", "spacing=10", "f=10MHz"}, ".2{Enter}10{Enter}10{Enter}", wireLine},
  };
  // Each design gets a fresh console inside ExpectBothWays, so the order of the table does not
  // matter.
  for (const BothWays& d : designs) ExpectBothWays(d);
}

}  // namespace
