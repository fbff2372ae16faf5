#include "basics/wire_inductance.h"

#include <cmath>
#include <string_view>

#include "basics/cycle.h"
#include "basics/diagram.h"
#include "basics/wire_line_solvers.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"

namespace {

// Microhenries per centimetre of wire in the inductance formulas (2 nH per
// centimetre), and twice that for the pair's two wires.
constexpr Single kMicrohenriesPerCentimetre = 0.002f;
constexpr Single kPairMicrohenriesPerCentimetre = 0.004f;

}  // namespace

Single StraightWireInductanceMicrohenries(Single diameter, Single permeability, Single length) {
  const double d = diameter, mu = permeability, l = length;
  const Single inductance = Store((std::log(l * 4.0f / d) + (-1.0f) + mu / 4.0f) * kMicrohenriesPerCentimetre * l);
  return Store(RoundToDigits(inductance, 2));
}

Single WirePairInductanceMicrohenries(Single diameter, Single permeability, Single length, Single spacing) {
  const double d = diameter, mu = permeability, l = length, sp = spacing;
  const Single inductance =
      Store((std::log(sp * 2.0f / d) + (mu / 4.0f - sp / l)) * kPairMicrohenriesPerCentimetre * l);
  return Store(RoundToDigits(inductance, 2));
}

Single WireGroupEquivalentRadius(Single diameter, Single radius, Single wires) {
  // The n-th root of n (d / 2) R^(n - 1), taken through logarithms: R^(n - 1)
  // itself leaves the floating-point range for many wires on a circle of
  // some centimetres (or vanishes on a small one), although the root is an
  // ordinary length between d / 2 and R.
  const double d = diameter, r = radius, n = wires;
  return Store(std::exp(((n - 1.0f) * std::log(r) + std::log(d * n / 2.0f)) / n));
}

Single WireGroupInductanceMicrohenries(Single diameter, Single length, Single radius, Single wires) {
  const double r = WireGroupEquivalentRadius(diameter, radius, wires);
  const double l = length;
  const Single inductance =
      Store((std::log(l * 2.0f / r) * kMicrohenriesPerCentimetre + (-kMicrohenriesPerCentimetre)) * l);
  return Store(RoundToDigits(inductance, 2));
}

bool InductanceShown(Single microhenries) { return microhenries > 0 && std::isfinite(microhenries); }

namespace {

// The formulas hold for wires much longer than they are thick (and than
// their spacing or circle): outside that the inductance comes out zero or
// negative, and the page starts over.
void StartOverNoInductance(Session& s) {
  StartOver(s, "The inductance comes out zero or negative: the wire must be much longer",
            "than its diameter, its spacing or the radius of its circle. ");
}

// "A wire ... of" d "centimeters and a permeability of" mu, the first result
// line of the straight wire and the pair.
void PrintDiameterAndPermeability(Session& s, std::string_view opening, Single d, Single mu) {
  s.con.Print(opening);
  s.con.PrintNumber(d);
  s.con.Print("centimeters and a permeability of");
  s.con.PrintNumber(mu);
  s.con.PrintLine();
}

constexpr std::string_view kStraightWireInductanceText[] = {
    "Circuit designs using high speed logic, such as ECL, can be seriously affected",
    "by the inductance of interconnecting leads. To overcome such potential problems,",
    "it is necessary to determine the inductance of these leads.",
    "",
    "For a straight wire, the inductance increases as its length and permeability",
    "increases, and decreases as its diameter increases. These relationships are not",
    "linear, however, and cannot be determined without calculation.",
    "",
    "This program performs these calculations. The user must enter the diameter and",
    "length of the wire, in centimeters, and the permeability (MU) of the wire.",
};
constexpr PageText kStraightWireInductancePage =
    BasicsPageText(" Inductance of a Straight Wire ", kStraightWireInductanceText, 4);

PassEnd StraightWireInductancePage(Session& s) {
  StartPage(s, kBasicsScreen, kStraightWireInductancePage);
  Single d = 0, mu = 0, l = 0;
  InputNumber(s, 16, 8, "Enter the diameter of the wire (CM): ", d);
  InputNumber(s, 17, 4, "Enter permeability of the wire (MU): ", mu);
  InputNumber(s, 18, 8, "Enter wire length (CM): ", l);
  const Result solved = SolveStraightWireInductance({{"d", d}, {"mu", mu}, {"length", l}});
  if (!solved.Ok()) {
    StartOverNoInductance(s);
    return PassEnd::StartOver;
  }
  const Single inductance = Store(solved.Value("l") / kMicro);
  s.con.PrintLine();
  PrintDiameterAndPermeability(s, "A wire with a diameter of", d, mu);
  s.con.Print("and length of");
  s.con.PrintNumber(l);
  s.con.Print("centimeters has an inductance of");
  s.con.PrintNumber(inductance);
  s.con.PrintLine("microhenries");
  return PassEnd::Finished;
}

constexpr PageText kWirePairInductancePage = BasicsPageText(" Inductance of a Parallel Wire Pair ", {}, 4);

PassEnd WirePairInductancePage(Session& s) {
  StartPage(s, kBasicsScreen, kWirePairInductancePage);
  // Side view of the pair: the two wires joined at their far end, the
  // length L1 above, the spacing D1 on the right, the diameter D below.
  PrintBeside(s, "This program finds the inductance of", 44, "│─────── L1 ─────────────│");
  PrintBeside(s, "two parallel wires viewed from one", 44, "");
  PrintBeside(s, "end. You must enter the diameter", 44, "═════════════════════════╗  ─┬─");
  PrintBeside(s, "of the wire in centimeters, and", 44, "       Inductance        ║   │");
  PrintBeside(s, "the permeability of the wire (MU).", 44, "          (L)            ║  D1");
  PrintBeside(s, "The wire length must also be entered.", 44, "   │                     ║   │");
  PrintBeside(s, "", 44, "═══╪═════════════════════╝  ─┴─");
  PrintBeside(s, "", 44, "   D");
  Single d = 0, mu = 0, l = 0, spacing = 0;
  InputNumber(s, 12, 8, "Enter (D), the diameter of the wire (CM): ", d);
  InputNumber(s, 13, 4, "Enter permeability of the wire (MU): ", mu);
  InputNumber(s, 14, 8, "Enter (L1), the wire length (CM): ", l);
  InputNumber(s, 15, 8, "Enter (D1), the distance between wires (CM): ", spacing);
  const Result solved = SolveWirePairInductance({{"d", d}, {"mu", mu}, {"length", l}, {"spacing", spacing}});
  if (!solved.Ok()) {
    StartOverNoInductance(s);
    return PassEnd::StartOver;
  }
  const Single inductance = Store(solved.Value("l") / kMicro);
  s.con.PrintLine();
  PrintDiameterAndPermeability(s, "A wire pair with a diameter of", d, mu);
  s.con.Print("and length of");
  s.con.PrintNumber(l);
  s.con.Print("centimeters with a spacing of");
  s.con.PrintNumber(spacing);
  s.con.PrintLine("centimeters will have an");
  PrintValue(s, "inductance of", inductance, "microhenries.");
  return PassEnd::Finished;
}

constexpr PageText kWireGroupInductancePage =
    BasicsPageText(" Inductance of a Circularly Arranged Group of Parallel Wires ", {}, 4);

PassEnd WireGroupInductancePage(Session& s) {
  StartPage(s, kBasicsScreen, kWireGroupInductancePage);
  // Side view of the bundle with its length L1, and beside it the end view:
  // the wires on a circle of radius R, each of diameter D.
  PrintBeside(s, "Sometimes to reduce the inductance", 40, "  Inductance (L)          ──>│D│<──");
  PrintBeside(s, "of a conductor, several wires are run", 40, "╒═════════════════╕           o");
  PrintBeside(s, "in parallel, arranged in a circle.", 40, "╞═════════════════╡      o         o");
  PrintBeside(s, "This program finds the inductance of", 40, "╞═════════════════╡");
  PrintBeside(s, "such a group. You must enter the wire", 40, "╞═════════════════╡     o     ·<─R─>o");
  PrintBeside(s, "diameter and length in centimeters,", 40, "╘═════════════════╛");
  PrintBeside(s, "the permeability, the radius of the", 40, "│<────── L1 ─────>│      o         o");
  PrintBeside(s, "wire circle and the number of wires in", 40, "                              o");
  PrintBeside(s, "a circularly arranged group of wires.", 40, "");
  Single d = 0, mu = 0, l = 0, radius = 0, wires = 0;
  InputNumber(s, 14, 8, "Enter (D), the diameter of the wire (CM): ", d);
  // The permeability is asked for like on the sister pages; the group
  // formula has no term for it.
  InputNumber(s, 15, 4, "Enter permeability of the wire (MU): ", mu);
  InputNumber(s, 16, 8, "Enter (L1), the wire length (CM): ", l);
  InputNumber(s, 17, 8, "Enter (R), the radius of wire circle (CM): ", radius);
  // A group is a whole number of wires; a fraction of one has no
  // equivalent radius.
  InputChecked(s, 18, 8, "Enter the number of wires: ", wires, EntryRefusal(20), [](Single n) {
    return n >= 1 && n == std::floor(n) ? Refusal{} : Refusal{"The number of wires must be a whole number."};
  });
  BlankRow(s, 20);
  s.con.Locate(19, 1);
  const Result solved =
      SolveWireGroupInductance({{"d", d}, {"mu", mu}, {"length", l}, {"radius", radius}, {"n", wires}});
  if (!solved.Ok()) {
    StartOverNoInductance(s);
    return PassEnd::StartOver;
  }
  const Single inductance = Store(solved.Value("l") / kMicro);
  s.con.PrintLine();
  s.con.Print("A group of");
  s.con.PrintNumber(wires);
  s.con.Print("wires arranged in a circle with a radius of");
  s.con.PrintNumber(radius);
  s.con.PrintLine("centimeters");
  s.con.Print("and wire diameter of");
  s.con.PrintNumber(d);
  s.con.Print("centimeters");
  s.con.PrintNumber(l);
  s.con.PrintLine("centimeters long has an");
  PrintValue(s, "inductance of", inductance, "microhenries.");
  return PassEnd::Finished;
}

}  // namespace

void StraightWireInductance(Session& s) { RepeatPasses(s, kAnotherCalculation, StraightWireInductancePage); }
void WirePairInductance(Session& s) { RepeatPasses(s, kAnotherCalculation, WirePairInductancePage); }
void WireGroupInductance(Session& s) { RepeatPasses(s, kAnotherCalculation, WireGroupInductancePage); }
