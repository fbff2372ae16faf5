/*
 * Works out four radio-frequency designs and runs a screen page for each: a close-wound coil, a
 * strip line, a microstrip and the bandwidth of a Gaussian pulse. A page asks for its entries,
 * packs them as named inputs in the units the solver expects, and calls a Solve function. That
 * function unpacks them, runs the arithmetic and returns a named Result, which the page stores
 * back to Single and prints. The names are plain strings, so the page, the solver and the helpers
 * between them must spell them alike. Entries are local to a page, so nothing carries over from
 * one pass to the next.
 */
#include "basics/rf_design.h"

#include <cmath>
#include <string>

#include "basics/cycle.h"
#include "basics/diagram.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

// Multiplying the coil formula out gives a quadratic in the turns: r^2 N^2 - 10 d L N - L (9 r +
// 10 d) = 0. For 0.1 inch wire on a 1 inch form and 1 uH, r is 0.5, a is 1, b is 5.5 and the root
// is 2.55, so N = (1 + 2.55) / 0.5 = 7.1 turns. The wire is then 100 mils, gauge 10, and the coil
// 0.71 inch long. The form diameter must not be zero, as r^2 is the divisor.
AirCoreCoilDesign DesignAirCoreCoil(Single wireDiameter, Single formDiameter, Single microhenries) {
  const double d = wireDiameter, l = microhenries;
  // Some steps are kept in double and others are stored as Single. Regrouping them can change the
  // last digits, and with them a rounded result.
  const Single r = Store(formDiameter / 2.0f);
  // The two parts of the discriminant: a is (10 d L)^2 and b is 4 r^2 L (9 r + 10 d).
  const Single a = Store(std::pow(d, 2.0f) * std::pow(l, 2.0f) * 100.0f);
  const Single b = Store(std::pow(r, 2.0f) * (r * 9.0f + d * 10.0f) * 4.0f * l);
  const Single root = Store(std::sqrt(static_cast<double>(a) + b));
  AirCoreCoilDesign coil{};
  // The plus sign picks the usable root: b is positive for real dimensions, so the square root
  // exceeds 10 d L and the other root would be a negative number of turns.
  coil.turns = Store(RoundTo((d * 10.0f * l + root) / (std::pow(r, 2.0f) * 2.0f), 2));
  // Counts tenths of a mil, rounds, then scales back to mils: 0.0253 inch gives 253.5, cut to 253,
  // or 25.3 mils. This must come before the gauge and the length, which both start from the
  // rounded value; here the gauge works out as 22.39 + 0.5, cut to 22.
  coil.wireMils = Store(Int(d * 10000.0f + 0.5f) / 10.0f);
  // 20 log10(4000 / (12 dm)): the gauge whose diameter is nearest.
  coil.gauge = Store(Int(std::log(std::pow(2.0f, 2.0f) / (static_cast<double>(coil.wireMils) * 12.0f) * 1000.0f) /
                             std::log(10.0) * 20.0f +
                         0.5f));
  // Mils times turns over 10 is the length in hundredths of an inch. It uses the rounded wire size
  // and turns, so the length agrees with the figures shown beside it.
  coil.lengthInches = Store(Int(static_cast<double>(coil.wireMils) * coil.turns / 10.0f + 0.5f) / 100.0f);
  return coil;
}

// Inverts Z0 = 60 / sqrt(er) x ln(4 b / (w / 0.59 + 2.1 t)) for the width w. For 50 ohms, b =
// 0.06, t = 0.0014 and er = 4, x is e^1.667 = 5.29, so w = (0.24 / 5.29 - 0.00294) x 0.59 = 0.025,
// and the velocity factor is 1 / sqrt(4) = 0.5.
LineDesign DesignStripLine(Single z0, Single substrate, Single conductor, Single dielectric) {
  const double er = dielectric;
  const Single x = Store(std::exp(std::pow(er, 0.5f) * z0 / 60.0f));
  LineDesign line{};
  // Both thicknesses enter to the first power, so the width comes out in their unit, whichever it
  // is. The three decimals are counted in that unit too.
  line.width = Store(RoundTo(Store((substrate * 4.0f / static_cast<double>(x) - conductor * 2.1f) * 0.59f), 3));
  line.velocityFactor = Store(RoundTo(Store(1.0 / std::pow(er, 0.5f)), 3));
  return line;
}

// Inverts Z0 = 87 / sqrt(er + 1.41) x ln(5.98 h / (0.8 w + t)); the factor 1.25 is 1 / 0.8. For 50
// ohms, h = 0.06, t = 0.0014 and er = 4.5, x is 4.04 and the width 0.109.
LineDesign DesignMicrostrip(Single z0, Single substrate, Single conductor, Single dielectric) {
  const double er = dielectric;
  const Single x = Store(std::exp(std::pow(er + 1.41f, 0.5f) * z0 / 87.0f));
  LineDesign line{};
  line.width = Store(RoundTo(Store((substrate * 5.98f / static_cast<double>(x) - conductor) * 1.25f), 3));
  // Part of the field runs in the air above the conductor, so an effective constant, 0.475 er +
  // 0.67, replaces er. With er = 4.5 it is 2.81, for a velocity factor of 0.597.
  line.velocityFactor = Store(RoundTo(Store(1.0 / std::pow(er * 0.475f + 0.67f, 0.5f)), 3));
  return line;
}

namespace {

// The pulse bandwidth is shown in whole megahertz.
constexpr Single kHertzPerMegahertz = 1000000.0f;

}  // namespace

Single GaussianBandwidthMhz(Single widthNs, Single amplitude) {
  const Single t = Store(widthNs * kNanoSingle);
  // An amplitude of 0.5 and a width of 10 ns give sqrt(2 ln 2) = 1.177, times 2/pi = 0.75, over
  // 10^-8 s: 74.96 MHz, returned as 75. An amplitude of exactly 1 gives a logarithm of zero and so
  // 0 MHz; above 1 the logarithm is negative and the power has no real value.
  const Single hertz = Store(std::pow(std::log(1.0 / amplitude) * 2.0f, 0.5f) * kTwoOverPi / t);
  return Store(Int(hertz / kHertzPerMegahertz + 0.5f));
}

namespace {

// The names set here are the ones ToLine reads back.
Result FromLine(const LineDesign& line) { return Result().Add("width", line.width).Add("vf", line.velocityFactor); }

}  // namespace

Result SolveRfAirCoreInductor(const Inputs& in) {
  // The inductance comes in henries and is read in units of kMicro, since the design formula works
  // in microhenries. The two diameters stay in inches.
  const AirCoreCoilDesign coil = DesignAirCoreCoil(in.Stored("d"), in.Stored("form"), in.Stored("l", kMicro));
  return Result()
      .Add("turns", coil.turns)
      .Add("wire", coil.wireMils)
      .Add("awg", coil.gauge)
      .Add("length", coil.lengthInches);
}

Result SolveStripLineDesign(const Inputs& in) {
  return FromLine(DesignStripLine(in.Stored("z0"), in.Stored("substrate"), in.Stored("conductor"), in.Stored("er")));
}

Result SolveMicrostripDesign(const Inputs& in) {
  return FromLine(DesignMicrostrip(in.Stored("z0"), in.Stored("substrate"), in.Stored("conductor"), in.Stored("er")));
}

Result SolveGaussianPulseBandwidth(const Inputs& in) {
  // The bandwidth is rounded in megahertz before it is scaled to hertz, so the output is a whole
  // number of megahertz.
  return Result().Add("bw", GaussianBandwidthMhz(in.Stored("w", 1e-9), in.Stored("a")) * kMega);
}

namespace {

Inputs LineInputs(Single z0, Single substrate, Single conductor, Single dielectric) {
  return {{"z0", z0}, {"substrate", substrate}, {"conductor", conductor}, {"er", dielectric}};
}

// The values fill LineDesign by position, so their order must follow its fields: width first, then
// velocity factor.
LineDesign ToLine(const Result& r) { return {Store(r.Value("width")), Store(r.Value("vf"))}; }

constexpr std::string_view kRfAirCoreInductorText[] = {
    "This program designs air-core inductors foe RF circuitry. You supply the",
    "diameter of the wire and coil form, both dimensions in inches, and the",
    "desired inductance in uH.",
    "",
};
constexpr PageText kRfAirCoreInductorPage = BasicsPageText(" RF Air-core inductor design ", kRfAirCoreInductorText, 6);

void RfAirCoreInductorPage(Session& s) {
  StartPage(s, kBasicsScreen, kRfAirCoreInductorPage);
  Single d = 0, form = 0, microhenries = 0;
  InputNumber(s, 10, 5, "Enter the wire diameter (inches): ", d);
  InputNumber(s, 11, 6, "Enter the coil form diameter (inches): ", form);
  InputNumber(s, 12, 9, "Enter inductance (uh): ", microhenries);
  // The entry is in microhenries but the solver takes henries, hence the scaling.
  const Result design = SolveRfAirCoreInductor({{"d", d}, {"form", form}, {"l", microhenries * kMicro}});
  AirCoreCoilDesign coil{};
  coil.turns = Store(design.Value("turns"));
  coil.wireMils = Store(design.Value("wire"));
  coil.gauge = Store(design.Value("awg"));
  coil.lengthInches = Store(design.Value("length"));
  // A separate copy in henries for IndUnits, which sets the unit word; the heading prints the two
  // together.
  Single henries = Store(microhenries * 1E-06f);
  std::string unit;
  IndUnits(henries, unit);
  s.con.PrintLine();
  PrintValue(s, "Close-wound coil design for", henries, unit);
  s.con.PrintLine();
  s.con.PrintLine();
  s.con.Print("Wire diameter =");
  s.con.PrintNumber(coil.wireMils);
  s.con.Print("mils or");
  s.con.PrintNumber(coil.gauge);
  s.con.PrintLine("gauge (AWG)");
  // This is the form diameter as typed, not the outside diameter over the wire.
  PrintValue(s, "Coil diameter =", form, "inch     ");
  PrintValue(s, "Coil length =", coil.lengthInches, "inch");
  s.con.Print("Number of turns required =");
  s.con.PrintNumber(coil.turns);
  s.con.PrintLine();
}

// The four entries of both line designs, the first one row below the
// cursor.
struct LineEntries {
  Single z0 = 0, substrate = 0, conductor = 0, dielectric = 0;
};
LineEntries AskLineEntries(Session& s) {
  LineEntries e;
  const int row = CursorRow(s) + 1;
  InputNumber(s, row, 6, "Enter line impedance ZO (Ohms): ", e.z0);
  InputNumber(s, row + 1, 6, "Enter substrate thickness (inch): ", e.substrate);
  InputNumber(s, row + 2, 6, "Enter conductor thickness (inch): ", e.conductor);
  InputNumber(s, row + 3, 6, "Enter Dielectric constant: ", e.dielectric);
  return e;
}

// Both line designs report with the same words.
void PrintLineDesign(Session& s, int firstRow, const LineEntries& e, const LineDesign& line) {
  // Blanks everything from the first report row to row 23, so that no page text or prompts remain
  // around the shorter report lines.
  for (int row = firstRow; row <= 23; ++row) {
    s.con.Locate(row, 1);
    s.con.PrintLine(std::string(79, ' '));
  }
  // The blanking loop has moved the cursor down, so it has to be put back before the report
  // starts.
  s.con.Locate(firstRow, 1);
  s.con.Print("For a line impedance of");
  s.con.PrintNumber(e.z0);
  s.con.Print("Ohms, a substrate thickness of");
  s.con.PrintNumber(e.substrate);
  s.con.PrintLine("inch, conductor");
  s.con.Print("thickness of");
  s.con.PrintNumber(e.conductor);
  s.con.Print("inch and a dielectric constant of");
  s.con.PrintNumber(e.dielectric);
  s.con.PrintLine();
  s.con.PrintLine();
  s.con.Print("A strip-line width of");
  s.con.PrintNumber(line.width);
  s.con.Print("inch is required. The velocity factor is");
  s.con.PrintNumber(line.velocityFactor);
  s.con.PrintLine();
}

constexpr PageText kStripLineDesignPage = BasicsPageText(" Strip-Line Design ", {}, 4);

void StripLineDesignPage(Session& s) {
  StartPage(s, kBasicsScreen, kStripLineDesignPage);
  // Cross-section: the conductor in the middle of the substrate between the
  // two ground planes; the substrate thickness is the distance between them.
  PrintBeside(s, "A strip-line is a low-loss transmission", 40, "");
  // Each call pairs a piece of the running text with one slice of the drawing, so rewording the
  // text must keep the slices in order and on successive rows.
  PrintBeside(s, "line: a flat conductor buried in the", 40, "┌───────────────────────┐    Substrate");
  PrintBeside(s, "substrate between two ground planes.", 40, "├───────────────────────┤─── Thickness─┐");
  PrintBeside(s, "This program finds the width of the", 40, "│                       │              │");
  PrintBeside(s, "conductor for a wanted line impedance", 40, "│  │─Width ─│           │              │");
  PrintBeside(s, "and the velocity factor of the line.", 40, "│  ┌────────┐─ Conductor│              │");
  PrintBeside(s, "You must enter the line impedance, the", 40, "│  └────────┘─ Thickness│              │");
  PrintBeside(s, "thickness of the substrate (the space", 40, "│                       │              │");
  PrintBeside(s, "between the ground planes), the", 40, "├───────────────────────┤───          ─┘");
  PrintBeside(s, "thickness of the conductor, and the", 40, "└───────────────────────┘");
  PrintBeside(s, "dielectric constant of the insulating", 40, "");
  PrintBeside(s, "material separating the conductors.", 40, "    Microstrip cross-section");
  s.con.PrintLine("The units used for the thickness are not");
  s.con.PrintLine("important so long as they are consistent.");
  // The prompts follow the cursor, but the report below starts at a fixed row. A change in the
  // length of the page text moves the first and not the second.
  const LineEntries e = AskLineEntries(s);
  PrintLineDesign(s, 18, e, ToLine(SolveStripLineDesign(LineInputs(e.z0, e.substrate, e.conductor, e.dielectric))));
}

constexpr PageText kMicrostripDesignPage = BasicsPageText(" MicroStrip Design ", {}, 4);

void MicrostripDesignPage(Session& s) {
  StartPage(s, kBasicsScreen, kMicrostripDesignPage);
  // Cross-section: the conductor on top of the substrate, the ground plane
  // under it.
  PrintBeside(s, "A microstrip is a low loss transmission", 38, "");
  PrintBeside(s, "line: a flat conductor on one side", 38, "           │─Width ─│   Conductor");
  PrintBeside(s, "of a dielectric substrate whose", 38, "           ┌─────────┐  ┌─Thickness");
  PrintBeside(s, "other side is covered by a ground", 38, "   ┌───────┴─────────┴──┴┐ Substrate");
  PrintBeside(s, "plane. It is easy to make on a", 38, "   │                     │ Thickness─┐");
  PrintBeside(s, "printed circuit board and widely", 38, "   │                     │           │");
  PrintBeside(s, "used in microwave circuits. You", 38, "───├─────────────────────┤───────────┘");
  PrintBeside(s, "must enter the line impedance, the", 38, "   └─────────────────────┘───");
  PrintBeside(s, "thicknesses of substrate and", 38, "     Microstrip cross-section");
  PrintLines(s, {"conductor, and the dielectric constant of the substrate material. The units",
                 "used for the thickness are not important so long as they are consistent.",
                 "From the formulas for a conductor over a ground plane, this",
                 "program will determine the width of the microstrip and the velocity factor."});
  const LineEntries e = AskLineEntries(s);
  PrintLineDesign(s, 17, e, ToLine(SolveMicrostripDesign(LineInputs(e.z0, e.substrate, e.conductor, e.dielectric))));
}

constexpr std::string_view kGaussianPulseBandwidthText[] = {
    "When digital pulses are sent over communications channels, the sharpmess of",
    "the pulse received is determined by the bandwidth of the channel.",
    "",
    "For mathematical analysis, it is often possible to assume that the received",
    "pulse has a Gaussian wave shape. With this assumption, it is easy to calculate",
    "the bandwidth required to pass a pulse with a specified amplitude and pulse",
    "width.",
    "",
    "The bandwidth calculated by this program contains over 95 percent of the pulse",
    "power. To use the program, the pulse width in nanoseconds and the normalized",
    "amplitude must be entered. The frequency is rounded of to the nearest megahertz.",
};
constexpr PageText kGaussianPulseBandwidthPage =
    BasicsPageText(" Gaussian Pulse Bandwidth Calculation ", kGaussianPulseBandwidthText, 4);

void GaussianPulseBandwidthPage(Session& s) {
  StartPage(s, kBasicsScreen, kGaussianPulseBandwidthPage);
  // Taken after the page text is printed, so both entries and the answer move with the length of
  // that text.
  const int row = CursorRow(s) + 1;
  Single width = 0, amplitude = 0;
  InputNumber(s, row, 6, "Enter pulse width (time slot in nanoseconds): ", width);
  // A normalised amplitude above 1 has no Gaussian pulse (the square root
  // of a negative number): refused like a zero, with a word of why.
  InputChecked(s, row + 1, 6, "Enter amplitude (normalized): ", amplitude, {.ink = 14},
               [](Single a) { return a <= 1 ? Refusal{} : Refusal{"The normalized amplitude cannot be above 1"}; });
  BlankRow(s, row + 2);
  s.con.Locate(row + 2, 1);
  // Nanoseconds go to the solver as seconds, and its hertz come back as megahertz: a width of 10
  // is passed as 10^-8, and 75 MHz returns as 75,000,000.
  const Single mhz = Store(SolveGaussianPulseBandwidth({{"w", width * 1e-9}, {"a", amplitude}}).Value("bw") / kMega);
  s.con.PrintLine();
  PrintValue(s, "The badnwidth required to pass a pulse with a time slot of", width, "nanoseconds");
  s.con.Print("and a normalized amplitude of");
  s.con.PrintNumber(amplitude);
  s.con.Print("at the edge of the slot is");
  s.con.PrintNumber(mhz);
  s.con.PrintLine("megahertz");
}

}  // namespace

// One pass is a complete run of the page function, from drawing the screen to printing the answer.
void RfAirCoreInductor(Session& s) { RepeatPasses(s, kAnotherCalculation, RfAirCoreInductorPage); }
void GaussianPulseBandwidth(Session& s) { RepeatPasses(s, kAnotherCalculation, GaussianPulseBandwidthPage); }
void StripLineDesign(Session& s) { RepeatPasses(s, kAnotherCalculation, StripLineDesignPage); }
void MicrostripDesign(Session& s) { RepeatPasses(s, kAnotherCalculation, MicrostripDesignPage); }
