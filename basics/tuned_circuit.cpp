#include "basics/tuned_circuit.h"

#include <cctype>
#include <cmath>

#include "basics/cycle.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/menu.h"
#include "toolkit/units.h"

namespace {

// Wheeler's single-layer coil, L = r^2 N^2 / (9 r + 10 len) microhenries with
// r the radius in inches, written for the diameter D = 2 r: 9 r is D x 4.5,
// and r^2 in microhenries is D^2 / 4 x 10^-6 henries.
constexpr Single kWheelerDiameterFactor = 4.5f;
constexpr Single kWheelerLengthFactor = 10.0f;
constexpr Single kWheelerHenriesDivisor = 4000000.0f;
// Turns per inch round up from a little below one half.
constexpr Single kTurnsPerInchRounding = 0.51f;
// The turns are shown cut to a tenth, not rounded (44.27 shows as 44.2);
// the nudge keeps a stored 44.29999 from showing as 44.2. Above 3200 turns
// the number is shown as it is.
constexpr Single kTurnsShownNudge = 0.05f;
constexpr Single kTurnsShownWhole = 3200;
// The unit letters: mega and kilo multiply the frequency, milli and micro
// divide the inductance or the capacitance.
constexpr Single kMega = 1000000.0f;
constexpr Single kKilo = 1000.0f;
constexpr Single kPerMilli = 1000.0f;
constexpr Single kPerMicro = 1000000.0f;
// 10^12 picofarads per farad, the single-precision value of 10^12.
constexpr Single kPerPico = 999999995904.0f;
// Farads shown as microfarads.
constexpr double kMicrofaradsPerFarad = 1000000.0;

}  // namespace

int GaugeForTurnsPerInch(Single tpi) {
  if (!(tpi > 10 && tpi < 51)) return 0;
  return WireGaugeTable[static_cast<size_t>(tpi) - 1];
}

bool CompleteResonance(Resonance& r) {
  const bool f = r.f > 0, c = r.c > 0, l = r.l > 0, x = r.x > 0;
  double F = r.f, C = r.c, L = r.l, X = r.x;
  // C and L from F and one other value.
  auto capacitance = [&] { C = Store(1.0 / (L * F * F * kFourPiSquared)); };
  auto inductance = [&] { L = Store(1.0 / (C * F * F * kFourPiSquared)); };
  auto reactance = [&] { X = Store(F * kTwoPi * L); };
  if (!f && c && l && !x) {
    F = Store(1.0 / (std::sqrt(L * C) * kTwoPi));
    reactance();
  } else if (!c && f && l && !x) {
    capacitance();
    reactance();
  } else if (!l && f && c && !x) {
    inductance();
    reactance();
  } else if (f && !c && !l && x) {
    L = Store(X / (F * kTwoPi));
    C = Store(1.0 / (X * F * kTwoPi));
  } else if (!f && c && !l && x) {
    F = Store(1.0 / (X * C * kTwoPi));
    inductance();
  } else if (!f && !c && l && x) {
    F = Store(X / (L * kTwoPi));
    capacitance();
  } else {
    return false;
  }
  r = Resonance{Store(F), Store(C), Store(L), Store(X)};
  return true;
}

CoilWindingDesign DesignCoilWinding(Single inductance, Single diameter, Single length, Single turns,
                                    Single permeability) {
  const double d = diameter, len = length, mu = permeability;
  double l = inductance;
  double n = turns;
  // A slug-tuned coil is wound as the air-core coil of L / mu.
  if (mu > 0) l = Store(l / mu);
  if (l == 0)
    l = Store(d * (d / ((d * kWheelerDiameterFactor + len * kWheelerLengthFactor) * kWheelerHenriesDivisor)) * n * n);
  n = Store(
      std::sqrt((d * kWheelerDiameterFactor + len * kWheelerLengthFactor) / (d * d) * l * kWheelerHenriesDivisor));
  CoilWindingDesign coil;
  coil.turns = Store(n);
  coil.turnsPerInch = Store(Int(n / len + kTurnsPerInchRounding));
  coil.gauge = GaugeForTurnsPerInch(coil.turnsPerInch);
  if (mu > 0) l = Store(l * mu);
  coil.inductance = Store(l);
  return coil;
}

Result SolveTunedCircuit(const Inputs& in) {
  Resonance r{Store(in.Get("f")), Store(in.Get("c")), Store(in.Get("l")), Store(in.Get("x"))};
  if (!CompleteResonance(r)) return Result::Refuse("", "impossible data: give exactly two of f, c, l and x");
  return Result().Add("f", r.f).Add("c", r.c).Add("l", r.l).Add("x", r.x);
}

Result SolveCoilWinding(const Inputs& in) {
  if (!in.Has("l") && !in.Has("turns")) return Result::Refuse("turns", "is required when l is left out");
  const CoilWindingDesign coil =
      DesignCoilWinding(Store(in.Get("l")), Store(in.Get("diameter")), Store(in.Get("length")), Store(in.Get("turns")),
                        Store(in.Get("mu")));
  return Result()
      .Add("l", coil.inductance)
      .Add("turns", coil.turns)
      .Add("tpi", coil.turnsPerInch)
      .Add("awg", coil.gauge);
}

namespace {

// What the calculator keeps from one menu visit to the next; all zero when
// it starts.
struct TunedValues {
  Resonance r;
  Single fd = 0, cd = 0, ld = 0;  // as last shown, with their unit words
  std::string fu, cu, lu;
  Single diameter = 0, length = 0, turns = 0, permeability = 0;
  int gauge = 0;
};

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The line of values from the passes before, under the title bar.
void PreviousValuesLine(Session& s, const TunedValues& v) {
  if (!(v.r.f > 0 || v.r.l > 0)) return;
  s.con.Locate(2, 1);
  s.con.Color(14);
  s.con.Print("Frequency =");
  s.con.PrintNumber(v.fd);
  s.con.Print(v.fu);
  s.con.Print(", inductance =");
  s.con.PrintNumber(v.ld);
  s.con.Print(v.lu);
  s.con.Print(", capacitance =");
  s.con.PrintNumber(v.cd);
  s.con.PrintLine(v.cu);
  s.con.Color(15);
  s.con.PrintLine("Type '-1' to keep a value from previous calculation");
  s.con.PrintLine();
}

// A signed entry: a negative number keeps the stored value, 0 makes it
// unknown, a positive number replaces it. True when a positive number was
// typed (its unit is asked next).
bool KeepEntry(Session& s, int width, Single& stored) {
  Single typed = 0;
  EditLine(s, width, "-+", typed);
  s.con.PrintLine();
  if (typed >= 0) stored = typed > 0 ? typed : 0.0f;
  return typed > 0;
}

// Asks a unit question at column 1 of `row` until a letter is typed; the
// field's answer (its first letter upper-cased).
char AskUnit(Session& s, int row, std::string_view prompt, int length, std::string_view letters) {
  for (;;) {
    s.con.Locate(row, 1);
    s.con.Print(prompt);
    const std::string answer = LetterField(s, length, letters);
    s.con.PrintLine();
    if (answer[0] != ' ') return Upper(answer[0]);
  }
}

void AskInductanceUnit(Session& s, int row, Single& inductance) {
  const char unit = AskUnit(s, row, "Enter unit of inductance  uH,  mH,  or H: ", 2, "HMUhmu");
  if (unit == 'M') inductance = Store(inductance / kPerMilli);
  if (unit == 'U') inductance = Store(inductance / kPerMicro);
}

void PressAnyKey(Session& s) {
  ClearRows(s, 23, 23);
  s.con.PrintLine("Press any key to continue");
  s.con.WaitKey();
}

void ResultsBar(Session& s) {
  DrawTitleBar(s, " * * R E S U L T S * * ");
  s.con.PrintLine();
  s.con.PrintLine();
}

// The label and the inductance in its unit word; the shown value and word
// are kept for the line of previous values.
void ShowInductance(Session& s, std::string_view label, TunedValues& v) {
  v.ld = v.r.l;
  IndUnits(v.ld, v.lu);
  PrintValue(s, label, v.ld, v.lu);
}

void TunedCircuits(Session& s, TunedValues& v) {
  s.con.Cls();
  DrawTitleBar(s, " Tuned Circuits ");
  PreviousValuesLine(s, v);
  s.con.Locate(4, 1);
  s.con.PrintLine("Type 0 if any parameter is unknown");
  s.con.PrintLine();

  Resonance& r = v.r;
  s.con.Print("Enter frequency required: ");
  if (KeepEntry(s, 7, r.f)) {
    const char unit = AskUnit(s, 7, "Enter unit of frequency  MHz,  KHz,  or Hz: ", 3, "HMKZhmkz");
    if (unit == 'M') r.f = Store(r.f * kMega);
    if (unit == 'K') r.f = Store(r.f * kKilo);
  }
  s.con.Print("Enter capacitance: ");
  if (KeepEntry(s, 7, r.c)) {
    const char unit = AskUnit(s, 9, "Enter unit of capacitance  uf  or  pf: ", 2, "FPUfpu");
    if (unit == 'U') {
      r.c = Store(r.c / kPerMicro);
    } else if (unit == 'P') {
      r.c = Store(r.c / kPerPico);
    } else {
      s.con.Bell();  // taken as farads
    }
  }
  if (r.f > 0 && r.c > 0) {
    r.l = 0;
    r.x = 0;
  } else {
    s.con.Locate(10, 1);
    s.con.Print("Enter inductance: ");
    if (KeepEntry(s, 7, r.l)) AskInductanceUnit(s, 11, r.l);
    const int known = (r.f > 0) + (r.c > 0) + (r.l > 0);
    if (known >= 2) {
      r.x = 0;
    } else {
      s.con.Locate(12, 1);
      s.con.Print("Enter capacitive or inductive reactance in ohms: ");
      KeepEntry(s, 7, r.x);
    }
  }

  const Result solved = SolveTunedCircuit({{"f", r.f}, {"c", r.c}, {"l", r.l}, {"x", r.x}});
  if (!solved.Ok()) {
    constexpr std::string_view kImpossible[] = {"Impossible data"};
    ShowNotice(s, {.row = 22, .ink = 31, .lines = kImpossible, .closing = "Press any key to continue"});
    return;
  }
  r = Resonance{Store(solved.Value("f")), Store(solved.Value("c")), Store(solved.Value("l")), Store(solved.Value("x"))};

  ResultsBar(s);
  v.fd = r.f;
  FreqUnits(v.fd, v.fu, FreqSpelling::Basic);
  PrintValue(s, "Frequency: ", v.fd, v.fu);
  v.cd = Store(r.c * kMicrofaradsPerFarad);
  CapUnits(v.cd, v.cu);
  PrintValue(s, "Capacitance: ", v.cd, v.cu);
  ShowInductance(s, "Inductance: ", v);
  PrintValue(s, "Capacitive and inductive reactance are each ", r.x, "ohms");
  PressAnyKey(s);
}

void CoilWindingPage(Session& s, TunedValues& v) {
  s.con.Cls();
  DrawTitleBar(s, " Coil Winding ");
  PreviousValuesLine(s, v);
  s.con.Locate(4, 1);
  s.con.PrintLine();
  s.con.Print("Enter inductance required or type 0 to find from an existing coil: ");
  if (KeepEntry(s, 5, v.r.l)) AskInductanceUnit(s, 6, v.r.l);

  InputNumber(s, 9, 5, "Enter coil form diameter in inches: ", v.diameter);
  InputNumber(s, 10, 5, "Enter length of coil in inches: ", v.length);
  if (v.r.l == 0) InputNumber(s, 11, 5, "Enter number of turns: ", v.turns);
  s.con.Print("If slug-tuned enter permeability of core, if air core enter 0 ");
  EditLine(s, 4, "", v.permeability);
  s.con.PrintLine();

  const Result coil = SolveCoilWinding(
      {{"l", v.r.l}, {"diameter", v.diameter}, {"length", v.length}, {"turns", v.turns}, {"mu", v.permeability}});
  v.r.l = Store(coil.Value("l"));
  v.turns = Store(coil.Value("turns"));
  v.gauge = static_cast<int>(coil.Value("awg"));

  ResultsBar(s);
  if (v.permeability > 0) {
    s.con.PrintLine();
    PrintValue(s, "Slug tuned coil with core permeability of", v.permeability, "");
    ShowInductance(s, "Maximum inductance is", v);
  } else {
    s.con.PrintLine("Air core coil");
    s.con.PrintLine();
    ShowInductance(s, "The inductance is", v);
  }
  PrintValue(s, "Coil diameter is", v.diameter, "inches");
  PrintValue(s, "Coil length is", v.length, "inches");
  s.con.Print("The number of turns are");
  s.con.PrintNumber(v.turns > kTurnsShownWhole ? v.turns : Store(Int(v.turns * 10.0 + kTurnsShownNudge) / 10.0f));
  s.con.PrintLine();
  if (v.gauge > 0) {
    PrintValue(s, "Close wound will require #", v.gauge, "enameled wire");
  }
  s.con.PrintLine();
  if (v.gauge == 0) s.con.PrintLine("The wire gauge is outside of the range of #10 to #26");
  PressAnyKey(s);
}

}  // namespace

namespace {

constexpr std::string_view kTunedCircuitAndCoilText[] = {
    "    Go directly to coil winding",
    "    Tuned circuits",
    "    QUIT",
};
constexpr PageText kTunedCircuitAndCoilPage =
    BasicsPageText(" Tuned Circuit and Coil Winding ", kTunedCircuitAndCoilText, 4);

}  // namespace

void TunedCircuitAndCoil(Session& s) {
  TunedValues values;
  // The menu again after each page, until QUIT.
  RepeatPasses([&] {
    StartPage(s, kBasicsScreen, kTunedCircuitAndCoilPage);
    const int item = MenuSelect(s, 4, 6);
    if (item == 1) {
      CoilWindingPage(s, values);
    } else if (item == 2) {
      TunedCircuits(s, values);
    }
    return item == 1 || item == 2;
  });
}
