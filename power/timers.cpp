/*
 * Works out the unknown value of 555 one-shot and oscillator circuits, for callers with named
 * inputs and for interactive pages. Zero marks an unknown: entry checks see whether the set can be
 * solved, completion functions fill the zeros in place, and resistors must reach the smallest
 * allowed value once moved to the standard series. Solvers and pages share these steps, but a
 * solver answers a failure with a refusal naming an input, while a page shows a notice and asks
 * again. Capacitance is in microfarads throughout and becomes farads only in a Result.
 */
#include "power/timers.h"

#include <cmath>
#include <string>

#include "power/page.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/page.h"
#include "toolkit/units.h"

namespace {

constexpr std::string_view kAnotherTimer = " Another set of values (y/n)";

// The entry start: rows 19 to 23 cleared, the two lines of the 0 / -1 rule.
void EntryStart(Session& s) {
  ClearRows(s, 19, 23);
  s.con.PrintLine(" Type 0 if value is unknown or Type -1");
  s.con.PrintLine(" to keep same value or Enter new value");
}

// A signed field on row 22 (after `firstLine` there, when given, on row
// 23): 0 or more replaces the kept value, a negative number keeps it.
void KeptField(Session& s, std::string_view prompt, int width, Single& kept, std::string_view firstLine = {}) {
  ClearRows(s, 22, 23);
  if (!firstLine.empty()) s.con.PrintLine(firstLine);
  s.con.Print(prompt);
  Single value = 0;
  EditLine(s, width, "-+", value);
  s.con.PrintLine();
  // A typed 0 must pass this test, since it is how the user marks a value as unknown; only a
  // negative entry leaves the old value in place.
  if (value >= 0) kept = value;
}

// From `firstRow` to row 23: the bell, the refusal, " press any key to
// restart", the bell again and a key; then back to the entry start.
void DataOutOfRange(Session& s, int firstRow, TextLines lines) {
  ShowNotice(s, {.blankFrom = firstRow,
                 .blankTo = 23,
                 .bells = 1,
                 .lines = lines,
                 .closing = " press any key to restart",
                 .bellAtEnd = true});
}

// The short refusal on rows 22 and 23.
void DataOutOfRange(Session& s) {
  constexpr std::string_view kShort[] = {" Data out of range"};
  DataOutOfRange(s, 22, kShort);
}

// The same with its reason between the two lines, on rows 21 to 23.
void DataOutOfRange(Session& s, std::string_view reason) {
  const std::string_view lines[] = {" Data out of range", reason};
  DataOutOfRange(s, 21, lines);
}

// Whether a timing resistor has a standard value of at least an ohm.
bool ResistorBuildable(Single ohms, Single tolerance) { return NearestStandard(ohms, tolerance) >= kSmallestResistor; }

constexpr std::string_view kSubOhmR1 = " R1 comes out below 1 Ohm.";

// " R1 is 9.1 KilOhms": the resistor moved to the standard series in ohms,
// then scaled to its unit.
void PrintTimerResistor(Session& s, std::string_view label, int i, Single value, Single tolerance, Single R[],
                        std::string U[]) {
  // R[i] is scratch space: the unit scaling overwrites it, while the caller's value stays in ohms
  // and unrounded for the next pass.
  R[i] = NearestStandard(value, tolerance);
  ResUnits(i, R, U);
  PrintValue(s, label, R[i], U[i]);
}

// The tolerance field: as KeptField, with a tolerance above
// kWidestTolerance refused by the bell and asked again.
void KeptTolerance(Session& s, Single& P) {
  Single value = P;
  AskUntilAccepted(
      s, {},
      [&] {
        // Starts again from P on every attempt, so that a negative entry after a refused one
        // brings back the last accepted tolerance and not the refused number.
        value = P;
        KeptField(s, " Enter resistor tolerance %: ", 2, value);
      },
      [&] { return value <= kWidestTolerance ? Refusal{} : Refusal::Bell(); });
  P = value;
}

// Zero, negative and NaN values fail the comparison; the finite test catches the infinity that a
// division by zero leaves.
bool Usable(Single v) { return v > 0 && std::isfinite(v); }

}  // namespace

namespace {

// The one-shot's delay is 1.1 R C: with C in microfarads, 1.1 x 10^-6 R C
// seconds; 909090.875 is 1 / 1.1E-06 as the program stores it.
constexpr Single kMonostableFactor = 1.1f;
constexpr int kMicrofaradsPerFarad = 1000000;
constexpr Single kMonostableFaradsFactor = 1.1E-06f;
constexpr Single kMonostableInverseFactor = 909090.875f;
// The astable's frequency is 1.44 / ((R1 + 2 R2) C): 1.44 x 10^6 with C in
// microfarads.
constexpr int kAstableFactor = 1440000;

}  // namespace

// Expects exactly one zero among the three. The tests run in order and each sees what the earlier
// ones filled in. With R = 9100 and C = 10, T becomes 9100 x 1.1 x 10 / 1000000 = 0.1001 seconds.
// Nothing is checked here, so callers must rule out two unknowns beforehand or test the results
// afterwards.
void CompleteMonostable(Single& T, Single& C, Single& R) {
  if (T == 0) T = Store(static_cast<double>(R) * kMonostableFactor * C / kMicrofaradsPerFarad);
  if (C == 0) C = Store(static_cast<double>(T) * kMonostableInverseFactor / R);
  if (R == 0) R = Store(T / (static_cast<double>(C) * kMonostableFaradsFactor));
}

// Each step runs only when the values it divides by are positive, so too few known values simply
// leave zeros for the final test to refuse. With R1 = 1000, R2 = 10000 and C = 0.1, F becomes
// 1440000 / (21000 x 0.1), about 685.7 Hz, and D about 47.62 %. Values are written back even when
// the result is false.
bool CompleteAstable(Single& F, Single& C, Single& R1, Single& R2, Single& D) {
  // R1 + 2 R2 in ohms for the known frequency and capacitor.
  auto sum = [&] { return kAstableFactor / (static_cast<double>(F) * C); };
  if (F == 0 && C > 0 && R1 > 0 && R2 > 0) F = Store(kAstableFactor / ((static_cast<double>(R1) + R2 + R2) * C));
  if (C == 0 && F > 0 && R1 > 0 && R2 > 0) C = Store(kAstableFactor / ((static_cast<double>(R1) + R2 + R2) * F));
  // D is the share of R2 in the sum, so R2 comes first and R1 takes the rest. F = 1000, C = 0.1
  // and D = 40 give a sum of 14400, R2 = 5760 and R1 = 2880. At D = 50 nothing is left for R1, and
  // above it R1 turns negative.
  if (R1 == 0 && R2 == 0 && F > 0 && C > 0 && D > 0) {
    R2 = Store(D * sum() / 100);
    R1 = Store(sum() - R2 * 2.0);
  }
  if (R1 == 0 && F > 0 && C > 0 && R2 > 0) R1 = Store(sum() - R2 * 2.0);
  // An R1 above the whole sum makes this negative: with a sum of 14400 and R1 = 20000, R2 becomes
  // -2800 and the final test refuses it.
  if (R2 == 0 && F > 0 && C > 0 && R1 > 0) R2 = Store((sum() - R1) / 2);
  // Runs last because it needs both resistors, whether they were given or have just been worked
  // out.
  if (D == 0 && R1 > 0 && R2 > 0) D = Store(100 / (static_cast<double>(R1) + R2 + R2) * R2);
  // A resistor larger than the frequency allows leaves the other one
  // negative: refused like a value still unknown.
  return Usable(F) && Usable(C) && Usable(R1) && Usable(R2) && Usable(D) && D < 50;
}

// The second reason is worded to follow the name of R, which the solver passes along with it.
const char* MonostableEntryRefusal(Single T, Single C, Single R) {
  if (T == 0 && C == 0) return "time delay and capacitance cannot both be unknown";
  if ((T == 0 || C == 0) && R == 0) return "must be given when the time delay or the capacitance is unknown";
  return nullptr;
}

// Catches only a set with nothing left to solve; a set with too many unknowns passes here and
// fails in CompleteAstable.
const char* AstableEntryRefusal(Single F, Single C, Single R1, Single R2) {
  if (F > 0 && C > 0 && R1 > 0 && R2 > 0) return "leave out one of f, c, r1 and r2: the one to work out";
  return nullptr;
}

Result SolveMonostableTimer(const Inputs& in) {
  Single T = in.Stored("t"), C = in.Stored("c", kMicro), R = in.Stored("r");
  if (T > 0 && C > 0 && R > 0) return Result::Refuse("r", "leave out one of t, c and r: the one to work out");
  // R is not positive at this point, but it may be negative. CompleteMonostable works out only
  // values equal to 0, so R is cleared to be recomputed.
  if (T > 0 && C > 0) R = 0;
  if (const char* why = MonostableEntryRefusal(T, C, R)) return Result::Refuse(T == 0 && C == 0 ? "t" : "r", why);
  CompleteMonostable(T, C, R);
  // Names the first bad value in the order t, c, r; a negative input, which completion leaves
  // alone, also ends up here.
  if (!Usable(T) || !Usable(C) || !Usable(R))
    return Result::Refuse(!Usable(T) ? "t" : !Usable(C) ? "c" : "r", "comes out out of range from the values given");
  if (!ResistorBuildable(R, in.Stored("tol"))) return Result::Refuse("r", "comes out below 1 ohm");
  // T and C belong to the exact R; the standard value is reported beside it and does not feed back
  // into them.
  return Result().Add("t", T).Add("c", C * kMicro).AddSnapped("r", R, NearestStandard(R, in.Stored("tol")));
}

Result SolveAstableTimer(const Inputs& in) {
  Single F = in.Stored("f"), C = in.Stored("c", kMicro), R1 = in.Stored("r1"), R2 = in.Stored("r2");
  Single D = in.Stored("d");
  if (const char* why = AstableEntryRefusal(F, C, R1, R2)) return Result::Refuse("r2", why);
  // A resistor together with the frequency and capacitor already fixes the duty cycle, so a given
  // d could contradict it.
  if ((R1 > 0 || R2 > 0) && D > 0) return Result::Refuse("d", "is worked out when r1 or r2 is given: leave it out");
  if (!CompleteAstable(F, C, R1, R2, D)) {
    // Must come before the loop below: a given d of 60 makes R1 negative, and the loop would then
    // blame r1 instead of the input that caused it.
    if (in.Has("d") && !(D < 50)) return Result::Refuse("d", "must be less than 50 %");
    const std::pair<const char*, Single> values[] = {{"f", F}, {"c", C}, {"r1", R1}, {"r2", R2}, {"d", D}};
    for (const auto& [name, value] : values)
      if (!Usable(value)) return Result::Refuse(name, "comes out out of range from the values given");
    // All five values are usable here, so D itself has reached 50 by rounding: R1 = 0.001 with R2
    // = 1000000 gives 49.999999975, which single precision holds as 50.
    return Result::Refuse("d", "comes out at 50 % or more: r1 must be greater than 0");
  }
  const Single P = in.Stored("tol");
  if (!ResistorBuildable(R1, P)) return Result::Refuse("r1", "comes out below 1 ohm");
  if (!ResistorBuildable(R2, P)) return Result::Refuse("r2", "comes out below 1 ohm");
  return Result()
      .Add("f", F)
      .Add("c", C * kMicro)
      .AddSnapped("r1", R1, NearestStandard(R1, P))
      .AddSnapped("r2", R2, NearestStandard(R2, P))
      .Add("d", D);
}

namespace {

constexpr std::string_view kMonostableText[] = {
    "In this mode of operation, the timer functions as a one-shot. The external",
    "capacitor, C1, is initially held discharged by a transistor inside the timer.",
    "Upon application of a negative trigger pulse of less than 1/3 Vcc to pin 2,",
    "the flip flop is set which both releases the short circuit across C1 and",
    "drives the output high. The voltage across C1 then increases exponentially",
    "for a period of 1.1 * R1 * C1, at the end of which time the voltage equals ",
    "2/3 Vcc. The comparator then resets the flip flop which in turn discharges C1",
    "and drives the output to its low state.",
    "",
    "During the timing cycle when the output is high, the further application of a",
    "trigger pulse will not affect the circuit. However, the circuit can be reset",
    "during this time by the application of a negative pulse to the reset terminal",
    "pin 4. The output will then remain in the low state until a trigger pulse is",
    "again applied.",
};
constexpr PageText kMonostablePage{.title = "555 Monostable Timer", .titleColumn = 30, .lines = kMonostableText};

}  // namespace

void MonostableTimer(Session& s, int variant) {
  // Declared outside the pass so that a negative entry can keep a value from the previous round,
  // including one that was worked out.
  Single T = 0, C = 0, R = 0, P = 0;
  Single Rt[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  RepeatPasses([&] {
    // In CGA mode the drawing screen follows with no short title.
    StartPage(s, kSchematicScreen, kMonostablePage,
              {[variant](Session& on) { DrawTimerSchematicEga(on, variant); },
               [variant](Session& on) { DrawTimerSchematicCga(on, variant); }});
    for (;;) {
      EntryStart(s);
      KeptField(s, " Enter time delay in seconds:", 5, T);
      KeptField(s, " Enter C1 in ufd: ", 5, C);
      KeptTolerance(s, P);
      if (T > 0 && C > 0) {
        R = 0;
        // Tries the solution on copies, so a refused set leaves R at 0 and the entered values
        // untouched.
        Single t = T, c = C, r = R;
        CompleteMonostable(t, c, r);
        if (ResistorBuildable(r, P)) break;
        DataOutOfRange(s, kSubOhmR1);
        continue;
      }
      // R has not been asked for yet, so 1 takes its place and only the check for two unknowns can
      // fire.
      if (MonostableEntryRefusal(T, C, 1) != nullptr) {
        constexpr std::string_view kBothZero[] = {" Data out of range ", " Time delay and capacitance",
                                                  " both equal to 0."};
        DataOutOfRange(s, 19, kBothZero);
        continue;
      }
      KeptField(s, " Enter R1 Ohms: ", 7, R);
      if (MonostableEntryRefusal(T, C, R) == nullptr) {
        // Here R is the typed value, so it can be tested before T or C is worked out from it.
        if (ResistorBuildable(R, P)) break;
        DataOutOfRange(s, kSubOhmR1);
        continue;
      }
      DataOutOfRange(s);
    }
    // Both ways out of the loop leave exactly one of the three at 0, as this call requires.
    CompleteMonostable(T, C, R);
    // Being a named object, it lives until the question at the end of the pass has been answered.
    const OfferedCheck offer(s, 61, Inputs{},
                             Result().Add("t", T).Add("c", C * kMicro).AddSnapped("r", R, NearestStandard(R, P)));
    ClearRows(s, 19, 23);
    Single shown = 0;
    std::string unit;
    TimeUnits(T, shown, unit);
    PrintValue(s, " Time delay is", shown, unit);
    // CapUnits rescales its argument, so it gets a copy and C stays in microfarads for the next
    // pass.
    shown = C;
    CapUnits(shown, unit);
    PrintValue(s, " C1 is", shown, " " + unit);
    PrintTimerResistor(s, " R1 is", 1, R, P, Rt, U);
    s.con.Locate(23, 1);
    return AskYesNo(s, kAnotherTimer);
  });
}

namespace {

constexpr std::string_view kAstableText[] = {
    "If the 555 is connected as shown (pins 2 and 6 connected) it will trigger itself",
    "and free run as a multivibrator. The external capacitor, C1, charges through",
    "R1 + R2 and discharges through R2. Thus the duty cycle may be precisely set by",
    "the ratio of these two resistors. In this mode of operation, C1 charges and ",
    "discharges between 1/3 Vcc and 2/3 Vcc. As in the triggered mode, the charge ",
    "and discharge times, and therefore the frequency are independent of the supply",
    "voltage. ",
};
constexpr PageText kAstablePage{.title = "555 Astable Multivibrator", .titleColumn = 30, .lines = kAstableText};

}  // namespace

void AstableTimer(Session& s, int variant) {
  Single F = 0, C = 0, R1 = 0, R2 = 0, D = 0, P = 0;
  Single Rt[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  RepeatPasses([&] {
    // In CGA mode the drawing screen follows with no short title.
    StartPage(s, kSchematicScreen, kAstablePage,
              {[variant](Session& on) { DrawTimerSchematicEga(on, variant); },
               [variant](Session& on) { DrawTimerSchematicCga(on, variant); }});
    for (;;) {
      EntryStart(s);
      KeptField(s, " in Hz (F<=100 Khz): ", 6, F, " Enter frequency");
      KeptTolerance(s, P);
      KeptField(s, " Enter C1 in ufd: ", 5, C);
      KeptField(s, " Enter R1 Ohms: ", 7, R1);
      KeptField(s, " Enter R2 Ohms: ", 7, R2);
      if (R1 > 0 || R2 > 0) {
        // Drops the duty cycle of an earlier pass, which would otherwise survive, since
        // CompleteAstable computes D only when it is 0.
        D = 0;
      } else {
        KeptField(s, " Enter duty cycle (less than 50%)", 4, D);
      }
      // After a solved pass all four values are filled in, so keeping every one of them is
      // refused: the user must type 0 for the one to work out.
      if (AstableEntryRefusal(F, C, R1, R2) != nullptr) {
        DataOutOfRange(s);
        continue;
      }
      // Works on the page's own variables and not on copies, so what it fills in is what a
      // negative entry keeps next time.
      if (CompleteAstable(F, C, R1, R2, D)) {
        if (ResistorBuildable(R1, P) && ResistorBuildable(R2, P)) break;
        DataOutOfRange(s, " R1 or R2 comes out below 1 Ohm.");
        continue;
      }
      DataOutOfRange(s);
    }
    const OfferedCheck offer(s, 62, Inputs{},
                             Result()
                                 .Add("f", F)
                                 .Add("c", C * kMicro)
                                 .AddSnapped("r1", R1, NearestStandard(R1, P))
                                 .AddSnapped("r2", R2, NearestStandard(R2, P))
                                 .Add("d", D));
    ClearRows(s, 19, 23);
    // Five result lines and the question need six rows, so printing starts one row above the
    // cleared block.
    s.con.Locate(18, 1);
    Single shown = F;
    std::string unit;
    FreqUnits(shown, unit);
    PrintValue(s, " Frequency is", shown, unit);
    shown = C;
    CapUnits(shown, unit);
    PrintValue(s, " Capacitor C1 is", shown, unit);
    PrintTimerResistor(s, " R1 is", 1, R1, P, Rt, U);
    PrintTimerResistor(s, " R2 is", 2, R2, P, Rt, U);
    // Only the display is rounded, 47.61905 showing as 47.62; the offered check above received D
    // in full.
    PrintValue(s, " Duty cycle is", Store(RoundTo(D, 2)), "%");
    return AskYesNo(s, kAnotherTimer);
  });
}
