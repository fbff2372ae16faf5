#include "power/timers.h"

#include <cmath>
#include <string>

#include "power/page.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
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
  if (value >= 0) kept = value;
}

// Rows 22 and 23: the short refusal, then a key and back to the entry
// start.
void DataOutOfRange(Session& s) {
  ClearRows(s, 22, 23);
  s.con.Bell();
  s.con.PrintLine(" Data out of range");
  s.con.PrintLine(" press any key to restart");
  s.con.Bell();
  s.con.WaitKey();
}

// The same with its reason between the two lines, on rows 21 to 23.
void DataOutOfRange(Session& s, std::string_view reason) {
  ClearRows(s, 21, 23);
  s.con.Bell();
  s.con.PrintLine(" Data out of range");
  s.con.PrintLine(reason);
  s.con.PrintLine(" press any key to restart");
  s.con.Bell();
  s.con.WaitKey();
}

// Whether a timing resistor has a standard value of at least an ohm.
bool ResistorBuildable(Single ohms, Single tolerance) {
  return NearestStandard(ohms, tolerance) >= kSmallestResistor;
}

constexpr std::string_view kSubOhmR1 = " R1 comes out below 1 Ohm.";

// " R1 is 9.1 KilOhms": the resistor moved to the standard series in ohms,
// then scaled to its unit.
void PrintTimerResistor(Session& s, std::string_view label, int i, Single value, Single tolerance, Single R[],
                        std::string U[]) {
  R[i] = NearestStandard(value, tolerance);
  ResUnits(i, R, U);
  PrintValue(s, label, R[i], U[i]);
}

// The tolerance field: as KeptField, with a tolerance above
// kWidestTolerance refused by the bell and asked again.
void KeptTolerance(Session& s, Single& P) {
  for (;;) {
    Single value = P;
    KeptField(s, " Enter resistor tolerance %: ", 2, value);
    if (value <= kWidestTolerance) {
      P = value;
      return;
    }
    s.con.Bell();
  }
}

bool Usable(Single v) { return v > 0 && std::isfinite(v); }

}  // namespace

void SolveMonostable(Single& T, Single& C, Single& R) {
  if (T == 0) T = Store(static_cast<double>(R) * 1.1f * C / 1000000);
  if (C == 0) C = Store(static_cast<double>(T) * 909090.875f / R);
  if (R == 0) R = Store(T / (static_cast<double>(C) * 1.1E-06f));
}

bool SolveAstable(Single& F, Single& C, Single& R1, Single& R2, Single& D) {
  // R1 + 2 R2 in ohms for the known frequency and capacitor.
  auto sum = [&] { return 1440000 / (static_cast<double>(F) * C); };
  if (F == 0 && C > 0 && R1 > 0 && R2 > 0) F = Store(1440000 / ((static_cast<double>(R1) + R2 + R2) * C));
  if (C == 0 && F > 0 && R1 > 0 && R2 > 0) C = Store(1440000 / ((static_cast<double>(R1) + R2 + R2) * F));
  if (R1 == 0 && R2 == 0 && F > 0 && C > 0 && D > 0) {
    R2 = Store(D * sum() / 100);
    R1 = Store(sum() - R2 * 2.0);
  }
  if (R1 == 0 && F > 0 && C > 0 && R2 > 0) R1 = Store(sum() - R2 * 2.0);
  if (R2 == 0 && F > 0 && C > 0 && R1 > 0) R2 = Store((sum() - R1) / 2);
  if (D == 0 && R1 > 0 && R2 > 0) D = Store(100 / (static_cast<double>(R1) + R2 + R2) * R2);
  // A resistor larger than the frequency allows leaves the other one
  // negative: refused like a value still unknown.
  return Usable(F) && Usable(C) && Usable(R1) && Usable(R2) && Usable(D) && D < 50;
}

const char* MonostableEntryRefusal(Single T, Single C, Single R) {
  if (T == 0 && C == 0) return "time delay and capacitance cannot both be unknown";
  if ((T == 0 || C == 0) && R == 0) return "must be given when the time delay or the capacitance is unknown";
  return nullptr;
}

const char* AstableEntryRefusal(Single F, Single C, Single R1, Single R2) {
  if (F > 0 && C > 0 && R1 > 0 && R2 > 0) return "leave out one of f, c, r1 and r2: the one to work out";
  return nullptr;
}

namespace {

// The input in the page's units, 0 when left out.
Single Given(const Inputs& in, std::string_view name, double scale = 1) {
  return in.Has(name) ? Store(in.Get(name) / scale) : 0;
}

Single Tolerance(const Inputs& in) { return Store(in.Get("tol")); }

}  // namespace

Result SolveMonostableTimer(const Inputs& in) {
  Single T = Given(in, "t"), C = Given(in, "c", kMicro), R = Given(in, "r");
  if (T > 0 && C > 0 && R > 0) return Result::Refuse("r", "leave out one of t, c and r: the one to work out");
  if (T > 0 && C > 0) R = 0;
  if (const char* why = MonostableEntryRefusal(T, C, R)) return Result::Refuse(T == 0 && C == 0 ? "t" : "r", why);
  SolveMonostable(T, C, R);
  if (!Usable(T) || !Usable(C) || !Usable(R)) return Result::Refuse(!Usable(T) ? "t" : !Usable(C) ? "c" : "r",
                                                                    "comes out out of range from the values given");
  if (!ResistorBuildable(R, Tolerance(in))) return Result::Refuse("r", "comes out below 1 ohm");
  return Result().Add("t", T).Add("c", C * kMicro).AddSnapped("r", R, NearestStandard(R, Tolerance(in)));
}

Result SolveAstableTimer(const Inputs& in) {
  Single F = Given(in, "f"), C = Given(in, "c", kMicro), R1 = Given(in, "r1"), R2 = Given(in, "r2");
  Single D = Given(in, "d");
  if (const char* why = AstableEntryRefusal(F, C, R1, R2)) return Result::Refuse("r2", why);
  if ((R1 > 0 || R2 > 0) && D > 0) return Result::Refuse("d", "is worked out when r1 or r2 is given: leave it out");
  if (!SolveAstable(F, C, R1, R2, D)) {
    if (in.Has("d") && !(D < 50)) return Result::Refuse("d", "must be less than 50 %");
    const std::pair<const char*, Single> values[] = {{"f", F}, {"c", C}, {"r1", R1}, {"r2", R2}, {"d", D}};
    for (const auto& [name, value] : values)
      if (!Usable(value)) return Result::Refuse(name, "comes out out of range from the values given");
    return Result::Refuse("d", "comes out at 50 % or more: r1 must be greater than 0");
  }
  const Single P = Tolerance(in);
  if (!ResistorBuildable(R1, P)) return Result::Refuse("r1", "comes out below 1 ohm");
  if (!ResistorBuildable(R2, P)) return Result::Refuse("r2", "comes out below 1 ohm");
  return Result()
      .Add("f", F)
      .Add("c", C * kMicro)
      .AddSnapped("r1", R1, NearestStandard(R1, P))
      .AddSnapped("r2", R2, NearestStandard(R2, P))
      .Add("d", D);
}

void MonostableTimer(Session& s, int variant) {
  Single T = 0, C = 0, R = 0, P = 0;
  Single Rt[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  int again = 1;
  while (again == 1) {
    StartSchematicPage(s);
    PrintPageText(s, 30, "555 Monostable Timer",
                  {"In this mode of operation, the timer functions as a one-shot. The external",
                   "capacitor, C1, is initially held discharged by a transistor inside the timer.",
                   "Upon application of a negative trigger pulse of less than 1/3 Vcc to pin 2,",
                   "the flip flop is set which both releases the short circuit across C1 and",
                   "drives the output high. The voltage across C1 then increases exponentially",
                   "for a period of 1.1 * R1 * C1, at the end of which time the voltage equals ",
                   "2/3 Vcc. The comparator then resets the flip flop which in turn discharges C1",
                   "and drives the output to its low state.", "",
                   "During the timing cycle when the output is high, the further application of a",
                   "trigger pulse will not affect the circuit. However, the circuit can be reset",
                   "during this time by the application of a negative pulse to the reset terminal",
                   "pin 4. The output will then remain in the low state until a trigger pulse is",
                   "again applied."});
    if (IsCga(s)) {
      PressAnyKeyToContinue(s);
      SetCgaDrawingScreen(s);
    }
    DrawTimerSchematic(s, variant);
    for (;;) {
      EntryStart(s);
      KeptField(s, " Enter time delay in seconds:", 5, T);
      KeptField(s, " Enter C1 in ufd: ", 5, C);
      KeptTolerance(s, P);
      if (T > 0 && C > 0) {
        R = 0;
        Single t = T, c = C, r = R;
        SolveMonostable(t, c, r);
        if (ResistorBuildable(r, P)) break;
        DataOutOfRange(s, kSubOhmR1);
        continue;
      }
      if (MonostableEntryRefusal(T, C, 1) != nullptr) {
        ClearRows(s, 19, 23);
        s.con.Bell();
        s.con.PrintLine(" Data out of range ");
        s.con.PrintLine(" Time delay and capacitance");
        s.con.PrintLine(" both equal to 0.");
        s.con.PrintLine(" press any key to restart");
        s.con.Bell();
        s.con.WaitKey();
        continue;
      }
      KeptField(s, " Enter R1 Ohms: ", 7, R);
      if (MonostableEntryRefusal(T, C, R) == nullptr) {
        if (ResistorBuildable(R, P)) break;
        DataOutOfRange(s, kSubOhmR1);
        continue;
      }
      DataOutOfRange(s);
    }
    SolveMonostable(T, C, R);
    const OfferedCheck offer(s, 61, Inputs{},
                             Result().Add("t", T).Add("c", C * kMicro).AddSnapped("r", R, NearestStandard(R, P)));
    ClearRows(s, 19, 23);
    Single shown = 0;
    std::string unit;
    TimeUnits(T, shown, unit);
    PrintValue(s, " Time delay is", shown, unit);
    shown = C;
    CapUnits(shown, unit);
    PrintValue(s, " C1 is", shown, " " + unit);
    PrintTimerResistor(s, " R1 is", 1, R, P, Rt, U);
    s.con.Locate(23, 1);
    AskAnother(s, again, kAnotherTimer);
  }
}

void AstableTimer(Session& s, int variant) {
  Single F = 0, C = 0, R1 = 0, R2 = 0, D = 0, P = 0;
  Single Rt[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  int again = 1;
  while (again == 1) {
    StartSchematicPage(s);
    PrintPageText(s, 30, "555 Astable Multivibrator",
                  {"If the 555 is connected as shown (pins 2 and 6 connected) it will trigger itself",
                   "and free run as a multivibrator. The external capacitor, C1, charges through",
                   "R1 + R2 and discharges through R2. Thus the duty cycle may be precisely set by",
                   "the ratio of these two resistors. In this mode of operation, C1 charges and ",
                   "discharges between 1/3 Vcc and 2/3 Vcc. As in the triggered mode, the charge ",
                   "and discharge times, and therefore the frequency are independent of the supply",
                   "voltage. "});
    if (IsCga(s)) {
      PressAnyKeyToContinue(s);
      SetCgaDrawingScreen(s);
    }
    DrawTimerSchematic(s, variant);
    for (;;) {
      EntryStart(s);
      KeptField(s, " in Hz (F<=100 Khz): ", 6, F, " Enter frequency");
      KeptTolerance(s, P);
      KeptField(s, " Enter C1 in ufd: ", 5, C);
      KeptField(s, " Enter R1 Ohms: ", 7, R1);
      KeptField(s, " Enter R2 Ohms: ", 7, R2);
      if (R1 > 0 || R2 > 0) {
        D = 0;
      } else {
        KeptField(s, " Enter duty cycle (less than 50%)", 4, D);
      }
      if (AstableEntryRefusal(F, C, R1, R2) != nullptr) {
        DataOutOfRange(s);
        continue;
      }
      if (SolveAstable(F, C, R1, R2, D)) {
        if (ResistorBuildable(R1, P) && ResistorBuildable(R2, P)) break;
        DataOutOfRange(s, " R1 or R2 comes out below 1 Ohm.");
        continue;
      }
      DataOutOfRange(s);
    }
    const OfferedCheck offer(s, 62, Inputs{},
                             Result().Add("f", F).Add("c", C * kMicro).AddSnapped("r1", R1, NearestStandard(R1, P))
                                 .AddSnapped("r2", R2, NearestStandard(R2, P)).Add("d", D));
    ClearRows(s, 19, 23);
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
    PrintValue(s, " Duty cycle is", Store(RoundTo(D, 2)), "%");
    AskAnother(s, again, kAnotherTimer);
  }
}

void DrawTimerSchematic(Session& s, int variant) {
  if (IsEga(s)) DrawTimerSchematicEga(s, variant);
  if (IsCga(s)) DrawTimerSchematicCga(s, variant);
}

void DrawTimerSchematicEga(Session& s, int variant) {
  DrawLine(s, 455, 237, 520, 308, 7, 2);  // the 555
  DrawLine(s, 420, 285, 455, 285, 14);
  DrawLine(s, 555, 257, 520, 257, 14);  // pin 7
  DrawLine(s, 555, 287, 520, 287, 14);  // pin 6
  DrawLine(s, 507, 237, 507, 210, 14);  // pin 8
  DrawLine(s, 507, 210, 555, 210, 14);  // Vcc
  DrawLine(s, 555, 205, 555, 229, 14);
  DrawLine(s, 555, 240, 555, 313, 14);
  DrawLine(s, 552, 230, 558, 239, 11, 2);  // R1
  DrawLine(s, 467, 308, 467, 317, 14);     // pin 5
  DrawLine(s, 467, 321, 467, 330, 14);
  DrawLine(s, 462, 317, 472, 317, 14);  // 0.01 uF
  DrawLine(s, 462, 321, 472, 321, 14);
  DrawLine(s, 467, 330, 555, 330, 14);  // common
  DrawLine(s, 555, 317, 555, 330, 14);
  DrawLine(s, 550, 313, 560, 313, 14);  // C1
  DrawLine(s, 550, 317, 560, 317, 14);
  DrawLine(s, 508, 308, 508, 335, 14);  // pin 1
  DrawLine(s, 503, 335, 513, 335, 14);
  DrawLine(s, 505, 337, 510, 337, 14);
  DrawLine(s, 507, 339, 509, 339, 14);
  if (variant == 2) {
    DrawLine(s, 552, 262, 558, 270, 11, 2);  // R2
    DrawLine(s, 555, 275, 520, 275, 14);
    DrawLine(s, 467, 237, 467, 210, 14);  // pin 4 tied to Vcc
    DrawLine(s, 467, 210, 508, 210, 14);
    PrintAt(s, 20, 65, "2");
    PrintAt(s, 19, 72, "R2");
    PrintAt(s, 14, 40, " Astable Multivibrator");
    PrintAt(s, 15, 40, " 555 Timer chip");
  }
  if (variant == 1) {
    DrawLine(s, 420, 272, 455, 272, 14);  // trigger input
    DrawLine(s, 467, 237, 467, 220, 14);  // pin 4 through the reset switch
    DrawLine(s, 467, 220, 480, 220, 14);
    DrawLine(s, 480, 220, 485, 215, 14);
    DrawLine(s, 485, 220, 506, 220, 14);
    PrintAt(s, 20, 58, "2");
    PrintAt(s, 20, 45, "Triger \x1a");
    s.con.Color(14, 1);
    PrintAt(s, 16, 40, " connect pin 4");
    PrintAt(s, 17, 40, " (RESET) to");
    PrintAt(s, 18, 40, " pin 8 (Vcc)");
    PrintAt(s, 19, 40, " if not used");
    s.con.Color(15, 1);
  }
  PrintAt(s, 24, 55, ".01");
  PrintAt(s, 15, 72, "+ VCC");
  PrintAt(s, 22, 64, "1");
  PrintAt(s, 23, 72, "C1");
  PrintAt(s, 22, 59, "5");
  PrintAt(s, 21, 48, "Out \x1b");
  PrintAt(s, 18, 59, "4");
  PrintAt(s, 18, 64, "8");
  PrintAt(s, 17, 72, "R1");
  PrintAt(s, 19, 65, "7");
  PrintAt(s, 21, 58, "3");
  PrintAt(s, 21, 65, "6");
}

void DrawTimerSchematicCga(Session& s, int variant) {
  DrawLine(s, 159, 39, 216, 104, 1, 2);  // the 555
  DrawLine(s, 120, 90, 159, 90, 2);
  DrawLine(s, 255, 50, 216, 50, 2);
  DrawLine(s, 255, 92, 216, 92, 2);
  DrawLine(s, 205, 39, 205, 10, 2);
  DrawLine(s, 205, 10, 255, 10, 2);
  DrawLine(s, 255, 5, 255, 20, 2);
  DrawLine(s, 250, 21, 260, 39, 3, 2);  // R1
  DrawLine(s, 255, 40, 255, 113, 2);
  DrawLine(s, 170, 101, 170, 113, 2);
  DrawLine(s, 170, 117, 170, 130, 2);
  DrawLine(s, 165, 113, 175, 113, 3);
  DrawLine(s, 165, 117, 175, 117, 3);
  DrawLine(s, 170, 130, 255, 130, 2);
  DrawLine(s, 255, 117, 255, 130, 2);
  DrawLine(s, 250, 113, 260, 113, 3);
  DrawLine(s, 250, 117, 260, 117, 3);
  DrawLine(s, 205, 101, 205, 135, 2);
  DrawLine(s, 200, 135, 210, 135, 2);
  DrawLine(s, 202, 137, 207, 137, 2);
  DrawLine(s, 204, 139, 206, 139, 2);
  if (variant == 2) {
    DrawLine(s, 250, 53, 260, 71, 3, 2);  // R2
    DrawLine(s, 255, 75, 216, 75, 2);
    DrawLine(s, 170, 39, 170, 10, 2);
    DrawLine(s, 170, 10, 205, 10, 2);
    PrintAt(s, 10, 27, "2");
    PrintAt(s, 8, 30, "R2");
    PrintAt(s, 1, 1, " Astable Multivibrator");
    PrintAt(s, 3, 1, " 555 Timer chip");
  }
  if (variant == 1) {
    DrawLine(s, 120, 75, 159, 75, 2);
    DrawLine(s, 170, 39, 170, 20, 2);
    DrawLine(s, 170, 20, 180, 20, 2);
    DrawLine(s, 180, 20, 185, 15, 2);
    DrawLine(s, 185, 20, 205, 20, 2);
    PrintAt(s, 1, 1, " Monostable Multivibrator");
    PrintAt(s, 2, 1, " 555 Timer chip");
    PrintAt(s, 4, 1, " connect pin 4");
    PrintAt(s, 5, 1, " (RESET) to");
    PrintAt(s, 6, 1, " pin 8 (Vcc)");
    PrintAt(s, 7, 1, " if not used");
    PrintAt(s, 10, 21, "2");
    PrintAt(s, 9, 11, "Triger \x1a");
  }
  PrintAt(s, 15, 18, ".01");
  PrintAt(s, 1, 34, "+ VCC");
  PrintAt(s, 13, 26, "1");
  PrintAt(s, 15, 30, "C1");
  PrintAt(s, 13, 22, "5");
  PrintAt(s, 11, 11, "Out \x1b");
  PrintAt(s, 6, 22, "4");
  PrintAt(s, 6, 26, "8");
  PrintAt(s, 5, 30, "R1");
  PrintAt(s, 7, 27, "7");
  PrintAt(s, 12, 21, "3");
  PrintAt(s, 12, 27, "6");
}
