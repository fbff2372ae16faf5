/*
 * Works out transmission lines and runs the four pages that ask for their data. The Design
 * functions and Vswr hold the arithmetic, done in double with intermediate results passed through
 * Store to Single. The pages do not call them directly: they pass named values to the Solve
 * functions and turn a refused line into a notice and PassEnd::StartOver. A page that has printed
 * its results returns PassEnd::Finished. RepeatPasses drives each page and is given the closing
 * question.
 */
#include "basics/lines.h"

#include <cmath>
#include <limits>

#include "basics/cycle.h"
#include "basics/wire_line_solvers.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"

namespace {

// Degrees of phase per metre of line at 1 MHz in free space: 360 degrees
// per wavelength of 300 metres.
constexpr Single kDegreesPerMetreAtOneMegahertz = 1.2f;

// The open wire lines, per metre: Z0 in ohms, L in microhenries and C in
// picofarads are these factors times log10 q (or over it, for C); R in
// ohms is this factor times the root of the frequency over 10^6 d.
constexpr int kSingleWireZ0 = 138;
constexpr Single kSingleWireL = 0.46f;
constexpr Single kSingleWireC = 24.12f;
constexpr Single kSingleWireR = 8.3f;
// Z0, L and R have twice the single-wire factors (L to rounding: 0.921 against 0.46) and C has
// half, 12.06 against 24.12.
constexpr int kTwoWireZ0 = 276;
constexpr Single kTwoWireL = 0.921f;
constexpr Single kTwoWireC = 12.06f;
constexpr Single kTwoWireR = 16.6f;

}  // namespace

// With z the near-end impedance over z0 and t the tangent of the line's phase, the far end shows
// (z + jt) / (1 + jtz), rescaled from z0 to zr. Example: z0 = zr = 50, r = 100, x = 0, velocity
// factor 1, 37.5 m at 1 MHz give 45 degrees and t = 1, so z = 2, a = 0.8, b = -0.6, rho = 1/3 and
// SWR = 2.
LosslessLineDesign DesignLosslessLine(Single z0, Single zr, Single velocityFactor, Single length, Single mhz, Single r,
                                      Single x) {
  // Phase in radians per megahertz and the ratio of the two impedances.
  const Single p =
      Store(static_cast<double>(length) * kDegreesPerMetreAtOneMegahertz / velocityFactor * kRadiansPerDegree);
  const Single ratio = Store(static_cast<double>(z0) / zr);

  // A negative length makes t negative, which is how the side of the load enters the formulas. The
  // tangent repeats every 180 degrees, so 150 m more at 1 MHz and velocity factor 1 gives the same
  // impedance.
  const Single t = Store(std::tan(static_cast<double>(p) * mhz));
  const Single rn = Store(static_cast<double>(r) / z0);
  const Single xn = Store(static_cast<double>(x) / z0);
  const double td = t, rd = rn, xd = xn;
  // The squared magnitude of 1 + jtz. It is 0 for a load without resistance when t times xn is 1;
  // the divisions below then give values that are not finite, and the SWR is set to NaN.
  const Single d = Store((1 - td * xd) * (1 - td * xd) + (rd * td) * (rd * td));

  LosslessLineDesign out;
  out.a = Store((td * td + 1) * rd * ratio / d);
  out.b = Store((((1 - xd * xd) - xd * td - rd * rd) * td + xd) * ratio / d);
  const double a = out.a, b = out.b;
  const Single g = Store(a * a + 2 * a + b * b + 1);
  // g is the squared magnitude of Z + 1 for Z = a + jb, and the root is the magnitude of (Z - 1)
  // times the conjugate of (Z + 1), so the quotient is the reflection coefficient.
  out.rho = Store(std::sqrt((a * a + b * b - 1) * (a * a + b * b - 1) + 4 * b * b) / g);
  // SWR = (1 + rho) / (1 - rho), with 1 - rho^2 = 4a / G taken from the
  // impedance itself: near a total reflection rho rounds to 1 in single
  // precision although any load with resistance has a finite SWR. Only a
  // load without resistance (a = 0) reflects everything.
  if (!std::isfinite(a) || !std::isfinite(b)) {
    out.swr = std::numeric_limits<Single>::quiet_NaN();
  } else if (!(a > 0)) {
    out.swr = std::numeric_limits<Single>::infinity();
  } else {
    const double gp = (a + 1) * (a + 1) + b * b;
    const double gamma = std::sqrt(((a - 1) * (a - 1) + b * b) / gp);
    out.swr = Store((1 + gamma) * (1 + gamma) * gp / (4 * a));
  }
  return out;
}

bool LosslessLineShown(const LosslessLineDesign& line, Single zr) {
  // The output impedance is printed as a and b times zr.
  const bool impedance =
      std::isfinite(Store(static_cast<double>(line.a) * zr)) && std::isfinite(Store(static_cast<double>(line.b) * zr));
  // An infinite SWR with a above 0 is a number that grew too large, not a total reflection, so it
  // is refused. NaN is refused as well. The impedance is tested after the multiplication by zr
  // because a finite a or b can still overflow there.
  return impedance && !std::isnan(line.swr) && (std::isfinite(line.swr) || !(line.a > 0));
}

namespace {

// Both wire lines share these formulas and differ only in q and the factors. Example for a single
// wire: diameter 0.1, height 2.5 and 1 MHz give q = 100 and log10 q = 2, so Z0 = 276, L = 0.92, C
// = 12.06 and R = 0.083.
WireLineDesign DesignWireLine(Single q, Single hertz, Single diameter, Single z0Factor, Single lFactor, Single cFactor,
                              Single rFactor) {
  WireLineDesign out;
  const double lnq = std::log(static_cast<double>(q));
  const double ln10 = std::log(10.0);
  // A q of 1 or less would give a zero or negative Z0. Written as a negation, the test also stops
  // NaN, as from a negative q. The caller then gets valid = false and zeros.
  if (!(lnq > 0)) return out;
  out.valid = true;
  out.z0 = Store(RoundTo(Store(z0Factor * lnq / ln10), 2));
  out.l = Store(RoundTo(Store(lFactor * lnq / ln10), 2));
  out.c = Store(RoundTo(Store(ln10 / lnq * cFactor), 2));
  out.r = Store(
      RoundTo(Store(std::sqrt(static_cast<double>(hertz)) / (static_cast<double>(diameter) * 1000000) * rFactor), 3));
  return out;
}

}  // namespace

WireLineDesign DesignSingleWireLine(Single diameter, Single height, Single hertz) {
  // q reaches 1 when the height is a quarter of the diameter, the limit that the page's notice
  // names.
  const Single q = Store(4.0 * height / diameter);
  return DesignWireLine(q, hertz, diameter, kSingleWireZ0, kSingleWireL, kSingleWireC, kSingleWireR);
}

WireLineDesign DesignTwoWireLine(Single diameter, Single spacing, Single hertz) {
  // Here q reaches 1 when the spacing is half the diameter. Only the ratio counts for Z0, L and C,
  // but R depends on the diameter itself.
  const Single q = Store(2.0 * spacing / diameter);
  return DesignWireLine(q, hertz, diameter, kTwoWireZ0, kTwoWireL, kTwoWireC, kTwoWireR);
}

Single Vswr(Single reflected, Single incident) {
  // The root of the power ratio is the voltage ratio: 1 reflected of 4 incident gives k = 0.5 and
  // a VSWR of 3. Equal powers would make the divisor 0, so the caller must keep incident above
  // reflected.
  const double k = std::sqrt(static_cast<double>(reflected) / incident);
  return Store((k + 1) / (1 - k));
}

namespace {

void PrintRounded3(Session& s, double value) { s.con.PrintNumber(Store(RoundTo(value, 3))); }

// The impedance a + jb: the real part, the sign string, "j" and the
// magnitude of the imaginary part, each rounded to 0.001.
void PrintComplex(Session& s, double a, double b, bool negative) {
  PrintRounded3(s, a);
  s.con.Print(negative ? " -" : " + ");
  s.con.Print("j");
  // The sign has already been printed from negative, so only the magnitude follows.
  s.con.PrintNumber(std::fabs(Store(RoundTo(b, 3))));
  s.con.PrintLine();
}

void ClearLineRows(Session& s) {
  // The explanation of the lossless page fills rows 4 to 17, so blanking 19 to 23 leaves it in
  // place while the same rows serve the second set of questions and then the results.
  for (int row = 19; row <= 23; ++row) BlankRow(s, row);
}

constexpr std::string_view kLosslessLineText[] = {
    "Solving lossless RF transmission-line problems with equations and a calculator",
    "can be tedious. Even with a Smith chart, you don't always get the accuracy you",
    "need. This program combines speed and accuracy to solve these problems.",
    "",
    "The program calculates the impedance of the line as well as its normalized",
    "impedance. It also yields the SWR, referenced to a particular impedance.",
    "",
    "To use the program, the characteristic impedance of the line, the reference",
    "impedance for the SWR, and the velocity factor must be entered, In addition the",
    "input resistance and reactance, the frequency, and the length of the line must",
    "be entered. When entering the length of the line, a sign must also be given.",
    "If the load is at the far end of the line, the sign is negative; if the ",
    "generator is at the far end, the sign is positive. The length of the line",
    "should be entered in meters.",
};
constexpr PageText kLosslessLinePage = BasicsPageText(" Lossless Transmission Lines ", kLosslessLineText, 4);

PassEnd LosslessLinePage(Session& s) {
  StartPage(s, kBasicsScreen, kLosslessLinePage);

  Single z0 = 0, zr = 0, vf = 0;
  InputNumber(s, 19, 6, "Enter line impedance (Ohms): ", z0);
  InputNumber(s, 20, 6, "Enter reference impedance (Ohms): ", zr);
  InputNumber(s, 21, 6, "Enter velocity factor: ", vf);
  Single length = 0;
  // Zero is turned down with the bell. The entry is signed because the sign says at which end the
  // load is.
  InputChecked(
      s, 22, 8, "Enter length of line, negative if load is at far end (Meters): ", length, {},
      [](Single v) { return v != 0 ? Refusal{} : Refusal::Bell(); }, Field::Signed);
  ClearLineRows(s);

  Single mhz = 0, r = 0, x = 0;
  InputNumber(s, 19, 6, "Enter frequency (Mhz): ", mhz);
  InputNumber(s, 20, 6, "Enter input resistance (Ohms): ", r);
  InputNumber(s, 21, 6, "Enter input reactance (Ohms): ", x);
  ClearLineRows(s);
  s.con.Locate(19, 1);

  // The solver is given the frequency multiplied by kMega, whereas DesignLosslessLine takes
  // megahertz.
  const Result solved = SolveLosslessLine(
      {{"z0", z0}, {"zr", zr}, {"vf", vf}, {"length", length}, {"f", mhz * kMega}, {"r", r}, {"x", x}});
  // The result must be tested before its values are read; a refusal leaves the page without
  // printing any figures.
  if (!solved.Ok()) {
    StartOver(s, "The impedance of this line and load is beyond the range of the", "calculation: enter other values. ");
    return PassEnd::StartOver;
  }
  const LosslessLineDesign line{Store(solved.Value("a")), Store(solved.Value("b")), Store(solved.Value("rho")),
                                Store(solved.Value("swr"))};
  // Taken once from the unrounded normalised value, so both impedance lines show the same sign.
  const bool negative = line.b < 0;
  s.con.Print("Frequency (Mhz) =");
  s.con.PrintNumber(mhz);
  s.con.PrintLine();
  s.con.Print("Output impedance =");
  PrintComplex(s, static_cast<double>(line.a) * zr, static_cast<double>(line.b) * zr, negative);
  s.con.Print("Normalized ZO =");
  PrintComplex(s, line.a, line.b, negative);
  s.con.Print("SWR =");
  if (std::isinf(line.swr)) {
    s.con.Print(" infinite (total reflection)");
  } else {
    PrintRounded3(s, line.swr);
  }
  s.con.PrintLine();
  return PassEnd::Finished;
}

// The solver's line in the page's units; not valid when it was refused.
WireLineDesign WireLineOf(const Result& r) {
  if (!r.Ok()) return {};
  // The solver's L and C are in henries and farads per metre: 0.92e-6 becomes 0.92 microhenries
  // and 12.06e-12 becomes 12.06 picofarads.
  return {true, Store(r.Value("z0")), Store(r.Value("l") / kMicro), Store(r.Value("c") / 1e-12), Store(r.Value("r"))};
}

void PrintWireLine(Session& s, const WireLineDesign& line) {
  s.con.PrintLine();
  PrintValue(s, "Line components values are:   ZO =", line.z0, "Ohms");
  const struct {
    const char* label;
    Single value;
    const char* unit;
  } rows[] = {
      {"L =", line.l, "Microhenries/meter"}, {"C =", line.c, "Picofarads/meter"}, {"R =", line.r, "Ohms/meter"}};
  for (const auto& row : rows) {
    // The first line's words and spaces take 30 places before "ZO =", so column 31 sets the other
    // labels under it. A change to that text needs a new column here.
    s.con.Locate(CursorRow(s), 31);
    PrintValue(s, row.label, row.value, row.unit);
  }
}

// True when the page got as far as its results (the closing question is
// asked); false when it ended with a request to start over.
constexpr std::string_view kSingleWireLineText[] = {
    "This program calculates the characteristics of a single-wire transmission line",
    "located near the ground.",
    "",
    "The diameter of the wire, its distance above the ground, and the frequency at",
    "which it is to be used must be entered. The output is the characteristic ",
    "impedance and the inductance, capacitance, and resistance per meter.",
};
constexpr PageText kSingleWireLinePage = BasicsPageText(" Single-Wire Transmission Lines ", kSingleWireLineText, 4);

PassEnd SingleWireLinePage(Session& s) {
  StartPage(s, kBasicsScreen, kSingleWireLinePage);
  Single d = 0, h = 0, f = 0;
  // The six lines of explanation occupy rows 4 to 9. These rows are fixed, so a longer text would
  // run into the questions.
  InputNumber(s, 12, 6, "Enter wire diameter (CM): ", d);
  InputNumber(s, 13, 6, "Enter distance above ground (CM): ", h);
  InputNumber(s, 14, 6, "Enter frequency (Mhz): ", f);
  // The solver takes hertz, and R depends on the root of that figure, so the conversion must come
  // before the call.
  f = Store(static_cast<double>(f) * 1000000);
  const WireLineDesign line = WireLineOf(SolveSingleWireLine({{"d", d}, {"h", h}, {"f", f}}));
  if (!line.valid) {
    StartOver(s, "The distance above ground must be greater than one", "quarter of the wire diameter. ");
    return PassEnd::StartOver;
  }
  PrintWireLine(s, line);
  return PassEnd::Finished;
}

constexpr std::string_view kTwoWireLineText[] = {
    "This program calculates the characteristics of a two-wire open transmission",
    "line. Details of the line (such as the wire diameter, the distance between ",
    "the wires, and the frequency at which it is to be used) are entered. The",
    "program then calculates the characteristic impedance of the line and its",
    "inductance, capacitance, and resistance per meter.",
    "",
    "Although the program specifies that the diameter and distance between wires",
    "be entered in centimeters, any consistent units can be used since the units",
    "cancel out in the calculation.",
};
constexpr PageText kTwoWireLinePage = BasicsPageText(" Two-Wire Transmission Lines ", kTwoWireLineText, 4);

PassEnd TwoWireLinePage(Session& s) {
  StartPage(s, kBasicsScreen, kTwoWireLinePage);
  Single d = 0, spacing = 0, f = 0;
  // The first question is placed from where the explanation ended, so this page follows a change
  // in the length of its text.
  InputNumber(s, CursorRow(s) + 1, 6, "Enter wire diameter (CM): ", d);
  InputHere(s, 6, "Enter distance between wires (CM): ", spacing);
  InputHere(s, 6, "Enter frequency (Mhz): ", f);
  f = Store(static_cast<double>(f) * 1000000);
  const WireLineDesign line = WireLineOf(SolveTwoWireLine({{"d", d}, {"spacing", spacing}, {"f", f}}));
  if (!line.valid) {
    StartOver(s, "The distance between the wires must be greater than", "half the wire diameter. ");
    return PassEnd::StartOver;
  }
  PrintWireLine(s, line);
  return PassEnd::Finished;
}

constexpr std::string_view kVswrFromPowerText[] = {
    "The VSRW is the ratio of the maximum voltage to the minimum voltage",
    "along the line. It is a measure of the mismatch between the line and",
    "its load. When the line and the load are perfectly matched, the VSRW",
    "is equal to 1. For mismatch conditions, the VSWR increases in value.",
    "As it does, the power loss in the line increases, limiting the amount",
    "of power radiated by the transmitter.",
    "",
    "This program calculates the voltage standing wave ratio when the powers",
    "of the reflected and incident waves are known.",
    "",
    "",
};
constexpr PageText kVswrFromPowerPage = BasicsPageText(" Vswr Calculator ", kVswrFromPowerText, 5);

PassEnd VswrFromPowerPage(Session& s) {
  StartPage(s, kBasicsScreen, kVswrFromPowerPage);
  Single reflected = 0, incident = 0;
  s.con.Print("Enter reflected wave power: ");
  EditLine(s, 5, "", reflected);
  s.con.PrintLine();
  s.con.Print("Enter incident wave power: ");
  EditLine(s, 5, "", incident);
  s.con.PrintLine();
  // Tested before solving, because equal powers have no finite VSWR. Two zero entries are refused
  // here as well. The value below is read without a test of its own and relies on this one.
  if (incident <= reflected) {
    StartOver(s, "The incident wave power must be greater than the reflected", "power. ");
    return PassEnd::StartOver;
  }
  s.con.PrintLine();
  s.con.Print("VSWR = ");
  s.con.PrintNumber(Store(SolveVswrFromPower({{"reflected", reflected}, {"incident", incident}}).Value("vswr")));
  s.con.PrintLine();
  return PassEnd::Finished;
}

}  // namespace

// Each page keeps its entries in local variables that start at 0, so no entry is carried from one
// pass to the next.
void LosslessLine(Session& s) { RepeatPasses(s, kAnotherCalculation, LosslessLinePage); }
void SingleWireLine(Session& s) { RepeatPasses(s, kAnotherCalculation, SingleWireLinePage); }
void TwoWireLine(Session& s) { RepeatPasses(s, kAnotherCalculation, TwoWireLinePage); }
void VswrFromPower(Session& s) { RepeatPasses(s, kAnotherCalculation, VswrFromPowerPage); }
