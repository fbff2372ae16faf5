/*
 * Works out capacitive and inductive reactance, the value at which an L-C pair resonates, and the
 * size of a bypass capacitor. The formula functions count capacitance in microfarads, whereas the
 * Solve functions take and return farads, so a capacitance is scaled by kMicro on its way in or
 * out. The pages ask for microfarads, convert them for the solver and bring a capacitance back
 * through Out. The display helpers then change a value in place to suit its unit, so the solver
 * has to get its figure before that step or from a saved copy.
 */
#include "basics/reactance.h"

#include <cmath>
#include <string>

#include "basics/cycle.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

namespace {

// 10^6 microfarads per farad times 100, so that INT(x + 0.5) / 100 rounds
// the capacitive reactance to 0.01 ohm.
constexpr double kXcMicrofaradsTimesHundred = 100000000.0;
// 10^12 / (4 x 3.14159^2) in double precision as stored: the LC capacitance
// in millionths of a microfarad (picofarads); not recomputed from pi.
constexpr double kLcCapacitancePicofarads = 25330335782.858715;
// 10^9 / (4 x 3.14159^2) in double precision as stored: the LC inductance
// in millihenries for a capacitance in microfarads.
constexpr double kLcInductanceMillihenries = 25330335.950564723;
// The LC results from picofarads to microfarads and from millihenries to
// henries.
constexpr int kPicofaradsPerMicrofarad = 1000000;
// An int like the factor above it, but it divides a double, so the quotient keeps its fraction.
constexpr int kMillihenriesPerHenry = 1000;
// 10 / (2 pi) x 10^6 microfarads x 100 in single precision as stored: the
// bypass capacitor's reactance is a tenth of R, its value kept in
// hundredths of a microfarad.
constexpr Single kBypassHundredthsOfMicrofarad = 159155072.0f;

}  // namespace

// The two reactance functions expect this result and not hertz, so their solvers pass the
// frequency through here first. 1000 Hz gives 6283.18.
Single AngularFrequency(Single hertz) { return Store(static_cast<double>(hertz) * kTwoPi); }

Single CapacitiveReactanceOhms(Single w, Single microfarads) {
  return Store(Int(kXcMicrofaradsTimesHundred / (static_cast<double>(w) * microfarads) + 0.5) / 100);
}

// This is w L, scaled by 100 and back to round to hundredths: 0.01 H at 1000 Hz gives 6283.18,
// which becomes 6283 after adding 0.5 and cutting, so 62.83 ohms.
Single InductiveReactanceOhms(Single henries, Single w) {
  return Store(Int(static_cast<double>(henries) * 100 * w + 0.5) / 100);
}

// The capacitance unrounded: CapUnits keeps its digits when it is shown
// (a whole picofarad was too coarse below 100 pF).
Single LcCapacitanceMicrofarads(Single hertz, Single henries) {
  // Widened first so that the square is formed in double. In single precision the square of 4097,
  // for example, would no longer be exact.
  const double f = hertz;
  // For 0.01 H at 1000 Hz, the constant over 10000 is about 2533034 picofarads, which becomes
  // 2.533 microfarads.
  return Store(kLcCapacitancePicofarads / (f * f * henries) / kPicofaradsPerMicrofarad);
}

// Solves f = 1 / (2 pi sqrt(L C)), which needs farads, hence the conversion first. For 1
// microfarad and 1 H the root is 0.001 and the quotient 159.155, so adding 0.5 and cutting gives
// 159 Hz. A resonance below half a hertz comes out as 0.
Single LcFrequencyHertz(Single microfarads, Single henries) {
  const Single farads = Store(static_cast<double>(microfarads) * kMicroSingle);
  return Store(Int(kOneOverTwoPi / std::sqrt(static_cast<double>(henries) * farads) + 0.5));
}

// Unrounded too (whole millihenries were too coarse): IndUnits keeps the
// digits.
Single LcInductanceHenries(Single hertz, Single microfarads) {
  const double f = hertz;
  // For 1 microfarad at 1000 Hz, the constant over 1000000 is 25.33 millihenries, which becomes
  // 0.02533 H.
  return Store(kLcInductanceMillihenries / (f * f * microfarads) / kMillihenriesPerHenry);
}

// Unrounded (hundredths of a microfarad were too coarse): CapUnits keeps
// the digits.
Single BypassCapacitanceMicrofarads(Single hertz, Single ohms) {
  // For 100 Hz and 1000 ohms this is 159155072 / 100000 = 1591.55 hundredths, so 15.92
  // microfarads. The reactance of that at 100 Hz is 100 ohms, a tenth of the resistor.
  return Store(kBypassHundredthsOfMicrofarad / (static_cast<double>(hertz) * ohms) / 100);
}

// The scale given to Stored turns the farads under "c" into the microfarads the formula expects.
// The page multiplies by the same kMicro, so the two scalings have to stay in step.
Result SolveCapacitiveReactance(const Inputs& in) {
  return Result().Add("xc", CapacitiveReactanceOhms(AngularFrequency(in.Stored("f")), in.Stored("c", kMicro)));
}
Result SolveInductiveReactance(const Inputs& in) {
  return Result().Add("xl", InductiveReactanceOhms(in.Stored("l"), AngularFrequency(in.Stored("f"))));
}
// The formula returns microfarads, and the factor makes them farads again for the result.
Result SolveLcCapacitance(const Inputs& in) {
  return Result().Add("c", LcCapacitanceMicrofarads(in.Stored("f"), in.Stored("l")) * kMicro);
}
Result SolveLcFrequency(const Inputs& in) {
  return Result().Add("f", LcFrequencyHertz(in.Stored("c", kMicro), in.Stored("l")));
}
// Only the capacitance is scaled; the inductance is in henries from the formula to the page.
Result SolveLcInductance(const Inputs& in) {
  return Result().Add("l", LcInductanceHenries(in.Stored("f"), in.Stored("c", kMicro)));
}
Result SolveBypassCapacitor(const Inputs& in) {
  return Result().Add("c", BypassCapacitanceMicrofarads(in.Stored("f"), in.Stored("r")) * kMicro);
}

namespace {

// The solver's output in the page's unit.
Single Out(const Result& r, std::string_view name, double scale = 1) { return Store(r.Value(name) / scale); }

constexpr std::string_view kCapacitiveReactanceText[] = {
    "This program calculates the capacitive reactance of a capacitor. You supply",
    "the value of capacitance in microfarads and the frequency in Hertz.",
};
constexpr PageText kCapacitiveReactancePage =
    BasicsPageText(" Capacitive Reactance Calculator ", kCapacitiveReactanceText, 5);

void CapacitiveReactancePage(Session& s) {
  StartPage(s, kBasicsScreen, kCapacitiveReactancePage);
  Single f = 0;
  InputNumber(s, 8, 9, "Enter frequency (Hz): ", f);
  // FreqUnits changes f to suit the unit it picks, so the hertz as typed are kept for the solver.
  // Passing f later on would give the reactance at the scaled number.
  const Single typed = f;
  std::string fUnit;
  FreqUnits(f, fUnit, FreqSpelling::Basic);
  Single c = 0;
  InputNumber(s, 9, 7, "Enter capacitance (uf): ", c);
  // Has to come before CapUnits, which changes c in place; the solver needs the microfarads as
  // typed.
  const Single xc = Out(SolveCapacitiveReactance({{"f", typed}, {"c", c * kMicro}}), "xc");
  std::string cUnit;
  CapUnits(c, cUnit);
  s.con.PrintLine();
  s.con.Print("The reactance of a");
  s.con.PrintNumber(c);
  s.con.Print(cUnit);
  s.con.Print(" capacitor at");
  s.con.PrintNumber(f);
  s.con.PrintLine(fUnit);
  PrintResistance(s, "is", xc);
}

constexpr std::string_view kInductiveReactanceText[] = {
    "This program calculates the inductive reactance of an inductor. You must supply",
    "the value of inductance in Henries and the frequency in Hertz.",
};
constexpr PageText kInductiveReactancePage =
    BasicsPageText(" Inductive Reactance Calculator ", kInductiveReactanceText, 5);

void InductiveReactancePage(Session& s) {
  StartPage(s, kBasicsScreen, kInductiveReactancePage);
  Single f = 0;
  InputNumber(s, 8, 9, "Enter frequency (Hz): ", f);
  // The typed hertz are saved before FreqUnits changes f. The inductance needs no such copy,
  // because IndUnits runs after the solver.
  const Single typed = f;
  std::string fUnit;
  FreqUnits(f, fUnit, FreqSpelling::Basic);
  Single l = 0;
  InputNumber(s, 9, 8, "Enter inductance (h): ", l);
  const Single xl = Out(SolveInductiveReactance({{"f", typed}, {"l", l}}), "xl");
  std::string lUnit;
  IndUnits(l, lUnit);
  s.con.PrintLine();
  s.con.Print("The reactance of a");
  s.con.PrintNumber(l);
  s.con.Print(lUnit);
  s.con.Print(" inductor at");
  s.con.PrintNumber(f);
  s.con.PrintLine(fUnit);
  PrintResistance(s, "is", xl);
}

constexpr std::string_view kLcCapacitanceText[] = {
    "This program calculates the capacitance of a L-C network.  You must supply the",
    "values for the inductor and frequency.",
};
constexpr PageText kLcCapacitancePage = BasicsPageText(" Capacitance ", kLcCapacitanceText, 4);

void LcCapacitancePage(Session& s) {
  StartPage(s, kBasicsScreen, kLcCapacitancePage);
  Single f = 0;
  // The row is taken from the cursor, so this prompt follows the text even if its length changes.
  // InputHere then continues from where the entry leaves the cursor.
  InputNumber(s, CursorRow(s) + 1, 9, "Enter frequency (hz): ", f);
  Single l = 0;
  InputHere(s, 9, "Enter inductance (h): ", l);
  // The scale turns the solver's farads back into microfarads, the unit CapUnits starts from.
  Single c = Out(SolveLcCapacitance({{"f", f}, {"l", l}}), "c", kMicro);
  std::string unit;
  CapUnits(c, unit);
  s.con.PrintLine();
  PrintValue(s, "Capacitance = ", c, unit);
}

constexpr std::string_view kLcFrequencyText[] = {
    "This program calculates the frequency of a L-C network.  You must supply the",
    "values for the inductor and capacitor.",
};
constexpr PageText kLcFrequencyPage = BasicsPageText(" Frequency ", kLcFrequencyText, 4);

void LcFrequencyPage(Session& s) {
  StartPage(s, kBasicsScreen, kLcFrequencyPage);
  Single c = 0;
  InputNumber(s, CursorRow(s) + 1, 9, "Enter capacitance (uf): ", c);
  Single l = 0;
  InputHere(s, 9, "Enter inductance (h): ", l);
  // Already rounded to whole hertz when FreqUnits scales it, so a larger unit shows no finer
  // detail than 1 Hz.
  Single f = Out(SolveLcFrequency({{"c", c * kMicro}, {"l", l}}), "f");
  std::string unit;
  FreqUnits(f, unit, FreqSpelling::Basic);
  s.con.PrintLine();
  PrintValue(s, "Frequency =", f, unit);
  s.con.PrintLine();
}

constexpr std::string_view kLcInductanceText[] = {
    "This program calculates the inductance of a L-C network.  You must supply the",
    "values for the capacitor and frequency.",
};
constexpr PageText kLcInductancePage = BasicsPageText(" Inductance ", kLcInductanceText, 4);

void LcInductancePage(Session& s) {
  StartPage(s, kBasicsScreen, kLcInductancePage);
  Single f = 0;
  InputNumber(s, CursorRow(s) + 1, 9, "Enter frequency (hz): ", f);
  Single c = 0;
  InputHere(s, 9, "Enter capacitance (uf): ", c);
  Single l = Out(SolveLcInductance({{"f", f}, {"c", c * kMicro}}), "l");
  std::string unit;
  IndUnits(l, unit);
  s.con.PrintLine();
  PrintValue(s, "Inductance =", l, unit);
}

constexpr std::string_view kBypassCapacitorText[] = {
    "This program calculates the value of a bypass capacitor for a cathode or",
    "emitter resistor in an amplifier circuit. You must enter the lowest frequency",
    "(3dB attenuation point) to be bypassed and the value of the resistor it",
    "is bypassing.",
    "",
};
constexpr PageText kBypassCapacitorPage = BasicsPageText(" Bypass Capacitor Calculator ", kBypassCapacitorText, 5);

void BypassCapacitorPage(Session& s) {
  StartPage(s, kBasicsScreen, kBypassCapacitorPage);
  Single f = 0;
  // The two prompts have fixed rows below a text of five lines, the last one empty. A longer text
  // would need them moved down.
  InputNumber(s, 11, 8, "Enter bypass frequency (Hertz): ", f);
  Single r = 0;
  InputNumber(s, 12, 6, "Enter resistor to be bypassed (Ohms): ", r);
  Single c = Out(SolveBypassCapacitor({{"f", f}, {"r", r}}), "c", kMicro);
  std::string unit;
  CapUnits(c, unit);
  s.con.PrintLine();
  s.con.PrintLine();
  PrintValue(s, "Bypass capacitor is", c, unit);
}

}  // namespace

// Each pass runs the whole page again from StartPage, so no entry or scaled value carries over to
// the next calculation.
void CapacitiveReactance(Session& s) { RepeatPasses(s, kAnotherCalculation, CapacitiveReactancePage); }
void InductiveReactance(Session& s) { RepeatPasses(s, kAnotherCalculation, InductiveReactancePage); }
void LcCapacitance(Session& s) { RepeatPasses(s, kAnotherCalculation, LcCapacitancePage); }
void LcFrequency(Session& s) { RepeatPasses(s, kAnotherCalculation, LcFrequencyPage); }
void LcInductance(Session& s) { RepeatPasses(s, kAnotherCalculation, LcInductancePage); }
void BypassCapacitor(Session& s) { RepeatPasses(s, kAnotherCalculation, BypassCapacitorPage); }
