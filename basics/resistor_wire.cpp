/*
 * Calculates parallel resistance, the standard resistor value nearest to a given one, and the
 * resistance or gauge of copper and aluminum wire. The wire formulas go through the cross-section
 * in circular mils: a gauge becomes an area to find a resistance, and a resistance or current
 * becomes an area to find a gauge. The pages gather the entries, hand them to a Solve function by
 * name and print what comes back. Material and use travel as the codes 1 and 2, which stand for a
 * resistivity or an area per ampere.
 */
#include "basics/resistor_wire.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "basics/cycle.h"
#include "basics/wire_line_solvers.h"
#include "console/number_form.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/page.h"
#include "toolkit/units.h"

namespace {

// Resistivity in ohm-circular-mil per foot.
constexpr Single kCopperResistivity = 10.575f;
// Higher than the copper value, which is why WireGaugeComputable tests with aluminum; a metal with
// a higher figure would have to take its place there.
constexpr Single kAluminiumResistivity = 17.34f;
// The cross-section of AWG n in circular mils is 105532 x 0.79304^n.
constexpr int kGaugeZeroCircularMils = 105532;
// Each gauge step leaves 0.79304 of the area, so ten steps leave about a tenth: AWG 10 has about
// 10383 circular mils.
constexpr Single kGaugeStepRatio = 0.79304f;
// Circular mils per ampere: general use and military.
constexpr int kGeneralMilsPerAmpere = 400;
// More circular mils per ampere means a thicker wire: 10 A takes 4000 in general use and 7000 in
// military use.
constexpr int kMilitaryMilsPerAmpere = 700;

}  // namespace

// Rounds to the nearest whole number, with ties to even in the default rounding mode: 2.5 counts
// as 2, 3.5 as 4 and 0.5 as 0. The page uses it both to check the entry and to set its loop, so
// the two agree.
int ResistorCount(Single typed) { return static_cast<int>(std::nearbyint(static_cast<double>(typed))); }

// Adds one resistor to a running sum of reciprocals that starts at 0. The sum is narrowed to
// Single at each step, so the order of the resistors can affect its last digit.
Single AddConductance(Single sum, Single ohms) { return Store(1.0 / ohms + sum); }

// Turns the finished sum back into ohms: 30 and 60 ohms give 0.03333 + 0.01667 = 0.05, so 20 ohms.
// Without a resistor the sum is 0 and there is no finite answer, so at least one is needed.
Single EquivalentResistance(Single conductanceSum) { return Store(RoundToDigits(1.0 / conductanceSum, 2)); }

// A code other than 2 means copper, so an unknown code does not fail. The code is part of the
// returned value, which lets a page pass it on to a solver.
WireMaterial MaterialForCode(int code) {
  if (code == 2) return {2, "Aluminum", kAluminiumResistivity};
  return {1, "Copper", kCopperResistivity};
}

// Gauge 0 gives 105532, and the area shrinks as the gauge grows until, for a very large one, it is
// zero as a Single. WireResistanceOhms divides by it.
Single CircularMils(Single gauge) {
  return Store(std::pow(static_cast<double>(kGaugeStepRatio), gauge) * kGaugeZeroCircularMils);
}

// For 1000 feet of AWG 10 copper, 10575 / 10383 is 1.018; times 10 plus 0.5 is 10.68, cut to 10,
// so 1 ohm. Results come in tenths, so 10 feet of the same wire, about 0.01 ohm, gives 0.
Single WireResistanceOhms(Single gauge, Single feet, Single resistivity) {
  const Single cm = CircularMils(gauge);
  const Single r = Store(static_cast<double>(resistivity) * feet / cm);
  return Store(Int(static_cast<double>(r) * 10 + 0.5) / 10);
}

// Tries the gauge with 1e8 feet of aluminum, so one that passes also has a finite resistance at
// shorter lengths and in copper. The zero test stands first because the resistance divides by the
// area.
bool WireGaugeComputable(Single gauge) {
  return CircularMils(gauge) > 0 && std::isfinite(WireResistanceOhms(gauge, 1e8f, MaterialForCode(2).resistivity));
}

// Finds the area that gives the resistance, then the gauge from logarithms of the step ratio. 1
// ohm over 1000 feet of copper takes 10575 circular mils; ln(10575 / 105532) is -2.3005, and
// dividing by ln 0.79304 = -0.2319 gives 9.92, so AWG 10. An area well above 105532 gives a
// negative gauge.
Single WireGaugeForResistance(Single ohms, Single feet, Single resistivity) {
  const Single cm = Store(static_cast<double>(resistivity) * feet / ohms);
  const Single n = Store(std::log(cm / static_cast<double>(kGaugeZeroCircularMils)) /
                         static_cast<double>(std::log(kGaugeStepRatio)));
  return Store(Int(static_cast<double>(n) + 0.5));
}

// Counts ten gauges to a factor of ten in area, starting from 325 squared = 105625 circular mils
// at gauge 0. For 10 A at 400 per ampere, 105625 / 4000 is 26.41, and ten times its base-10
// logarithm is 14.22, so AWG 14. At 700 per ampere it is 11.79, so AWG 12.
Single WireGaugeForCurrent(Single amperes, Single milsPerAmpere) {
  const double ratio = std::pow(325.0f, 2.0f) / (static_cast<double>(amperes) * milsPerAmpere);
  return Store(Int(std::log(ratio) / std::log(10.0) * 10 + 0.5));
}

Result SolveParallelResistance(const Inputs& in) {
  Single sum = 0;
  for (double ohms : in.List("r")) sum = AddConductance(sum, Store(ohms));
  return Result().Add("r", EquivalentResistance(sum));
}

// Files the entered value and its nearest standard value together under "r"; the page reads the
// second one through Standard.
Result SolveStandardValueResistor(const Inputs& in) {
  const Single value = Store(in.Get("r"));
  return Result().AddSnapped("r", value, NearestStandard(value, Store(in.Get("tol"))));
}

// Without a "metal" entry the default 1 selects copper.
Result SolveWireSizeFromResistance(const Inputs& in) {
  const WireMaterial material = MaterialForCode(static_cast<int>(in.Get("metal", 1)));
  return Result().Add("awg", WireGaugeForResistance(Store(in.Get("r")), Store(in.Get("length")), material.resistivity));
}

// General use applies unless "use" is exactly 2.
Result SolveWireSizeFromCurrent(const Inputs& in) {
  const Single milsPerAmpere = in.Get("use", 1) == 2 ? kMilitaryMilsPerAmpere : kGeneralMilsPerAmpere;
  return Result().Add("awg", WireGaugeForCurrent(Store(in.Get("i")), milsPerAmpere));
}

namespace {

constexpr std::string_view kParallelResistanceText[] = {
    "This program will calculate the resistance of any number of parallel resistors.",
    "You supply the number of resistors and the values of the resistors in Ohms.",
};
constexpr PageText kParallelResistancePage =
    BasicsPageText(" Parallel Resistance Calculator ", kParallelResistanceText, 5, 1);

void ParallelResistancePage(Session& s) {
  StartPage(s, kBasicsScreen, kParallelResistancePage);
  std::vector<double> resistors;
  Single typed = 0;
  // A count below one half would sum no resistor at all: it is refused like
  // a zero.
  InputChecked(s, 8, 4, "Enter the number of resistors: ", typed, {},
               [](Single n) { return ResistorCount(n) > 0 ? Refusal{} : Refusal::Bell(); });
  const int count = ResistorCount(typed);
  // i moves on only after an accepted value, because the zero branch takes it back by one before
  // continue. When the loop ends, the list holds exactly count values, none of them zero.
  for (int i = 1; i <= count; ++i) {
    // Every resistor is asked for on the same row 10, over the one before.
    s.con.Locate(10, 1);
    s.con.Print("Resistor");
    s.con.PrintNumber(i);
    s.con.Print(" = ");
    Single ohms = 0;
    EditLine(s, 9, "", ohms);
    s.con.PrintLine();
    // AddConductance would divide by this value, so a zero is reported and the same resistor is
    // asked for again.
    if (ohms == 0) {
      // The whole message stays yellow while it waits.
      ClearRows(s, 21, 23);
      s.con.Color(14);
      const std::string which = "resistor" + FormatNumber(i);
      const std::string_view lines[] = {"The last resistor value was 0 ", "press any key and re-enter", which};
      ShowNotice(s, {.bells = 1, .lines = lines});
      s.con.Color(15);
      ClearRows(s, 21, 23);
      --i;
      continue;
    }
    resistors.push_back(ohms);
  }
  Inputs in;
  // The list is moved into the inputs, so resistors must not be read after this line.
  in.SetList("r", std::move(resistors));
  s.con.PrintLine();
  PrintResistance(s, "The equivalent parallel resistance is:", Store(SolveParallelResistance(in).Value("r")));
}

constexpr std::string_view kStandardValueResistorText[] = {
    "This program computes the closest standard value of resistors. You must",
    "enter the non-standard value and the % of tolerance desired.",
};
constexpr PageText kStandardValueResistorPage =
    BasicsPageText(" Standard Value Resistor Calculator ", kStandardValueResistorText, 5, 1);

void StandardValueResistorPage(Session& s) {
  StartPage(s, kBasicsScreen, kStandardValueResistorPage);
  Single value = 0;
  InputNumber(s, 8, 9, "Enter non-standard resistance value: ", value);
  Single tolerance = 0;
  InputTolerance(s, 10, 2, "Enter tolerance of resistor: ", tolerance);
  const Single standard = Store(SolveStandardValueResistor({{"r", value}, {"tol", tolerance}}).Standard("r"));
  s.con.PrintLine();
  s.con.Print("The closest standard value to");
  s.con.PrintNumber(value);
  s.con.Print("is");
  s.con.PrintNumber(standard);
  s.con.PrintLine();
}

// Prints the material question and waits for C or A (either case); any
// other key sounds the bell.
WireMaterial AskMaterial(Session& s) {
  s.con.PrintLine("Enter C for copper wire or A for aluminum wire");
  for (;;) {
    const std::string key = s.con.WaitKey();
    // The length test keeps key[0] from being read as a key when the string is empty or longer
    // than one character; such keys end at the bell.
    if (key.size() == 1) {
      // toupper is undefined for negative values other than EOF, and a plain char may be negative,
      // hence the cast.
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
      if (c == 'C') return MaterialForCode(1);
      if (c == 'A') return MaterialForCode(2);
    }
    s.con.Bell();
  }
}

constexpr std::string_view kWireResistanceText[] = {
    "Long lengths of wire run between two points can often lead to the degradation",
    "of the signal because the resistance of the wire is too high. With this       ",
    "program, the resistance of a length of wire of a specific size and material",
    "can be quickly calculated.",
    "",
    "The resistivity constants for aluminum and copper are already in the program,",
    "so either of the materials can be specified.",
};
constexpr PageText kWireResistancePage = BasicsPageText(" Wire Resistance Calculator ", kWireResistanceText, 5);

void WireResistancePage(Session& s) {
  StartPage(s, kBasicsScreen, kWireResistancePage);
  Single gauge = 0, feet = 0;
  // A gauge so fine that the longest wire the page takes has no finite
  // resistance is refused on row 21 (the wire's cross-section vanishes).
  InputChecked(s, 13, 4, "Enter AWG size: ", gauge, EntryRefusal(21), [](Single awg) {
    // The length has not been entered yet, so the check has to assume the longest one.
    if (WireGaugeComputable(awg)) return Refusal{};
    return Refusal{"This AWG size is too fine: its wire has no measurable cross-section."};
  });
  // Removes a refusal left by an earlier try. The cursor is then set to row 14, because InputHere
  // prompts where the cursor stands.
  BlankRow(s, 21);
  s.con.Locate(14, 1);
  InputHere(s, 8, "Enter the length of wire (feet): ", feet);
  const WireMaterial material = AskMaterial(s);
  const Single ohms =
      Store(SolveWireResistance({{"awg", gauge}, {"length", feet}, {"metal", material.code}}).Value("r"));
  s.con.PrintLine();
  s.con.PrintLine();
  s.con.Print("A");
  s.con.PrintNumber(gauge);
  s.con.Print("AWG ");
  s.con.Print(material.name);
  s.con.Print(" wire that is");
  s.con.PrintNumber(feet);
  s.con.PrintLine("feet long will have");
  PrintValue(s, "a resistance of", ohms, "ohms.");
}

constexpr std::string_view kWireSizeFromResistanceText[] = {
    "This program determines the American Wire Gauge (AWG) number to provide a given",
    "resistance for a given length of wire.  The program can accommodate both copper",
    "and aluminum wires.",
    "",
    "This program will find the largest diameter wire that will produce a given",
    "resistance for a given length of wire.",
};
constexpr PageText kWireSizeFromResistancePage =
    BasicsPageText(" Wire Size From Resistance and Length ", kWireSizeFromResistanceText, 5);

void WireSizeFromResistancePage(Session& s) {
  StartPage(s, kBasicsScreen, kWireSizeFromResistancePage);
  Single ohms = 0, feet = 0;
  InputNumber(s, 12, 8, "Enter the desired resistance (Ohms): ", ohms);
  InputHere(s, 8, "Enter the length of wire (feet): ", feet);
  const WireMaterial material = AskMaterial(s);
  const Single gauge =
      Store(SolveWireSizeFromResistance({{"r", ohms}, {"length", feet}, {"metal", material.code}}).Value("awg"));
  s.con.PrintLine();
  s.con.PrintLine();
  s.con.Print("A");
  s.con.PrintNumber(gauge);
  s.con.Print(" AWG ");
  s.con.Print(material.name);
  s.con.Print(" wire that is");
  s.con.PrintNumber(feet);
  s.con.PrintLine(" feet long will have a");
  // Prints the resistance asked for and not that of the rounded gauge: 1 ohm over 1000 feet of
  // copper names AWG 10, whose own figure is about 1.02 ohms.
  PrintValue(s, "resistance of", ohms, " ohms. ");
}

}  // namespace

void ParallelResistance(Session& s) { RepeatPasses(s, kAnotherCalculation, ParallelResistancePage); }
void StandardValueResistor(Session& s) { RepeatPasses(s, kAnotherCalculation, StandardValueResistorPage); }
void WireResistance(Session& s) { RepeatPasses(s, kAnotherCalculation, WireResistancePage); }
void WireSizeFromResistance(Session& s) { RepeatPasses(s, kAnotherCalculation, WireSizeFromResistancePage); }

namespace {

constexpr std::string_view kWireSizeFromCurrentText[] = {
    "This program will find the largest diameter wire that can carry a desired",
    "amount of current. You must indicate if it is for general use or military",
    "environment (-55 to 125 C)",
    "",
};
constexpr PageText kWireSizeFromCurrentPage =
    BasicsPageText(" Wire Size From Current Capacity ", kWireSizeFromCurrentText, 5, 1);

}  // namespace

void WireSizeFromCurrent(Session& s) {
  // This calculator has its own closing question and gives its page as a lambda; the entries are
  // locals inside it, so each pass starts afresh.
  RepeatPasses(s, {"Another wire size calculation? (Y/N)"}, [&] {
    StartPage(s, kBasicsScreen, kWireSizeFromCurrentPage);
    Single amperes = 0;
    InputNumber(s, 9, 4, "Enter current capacity (amps): ", amperes);
    s.con.Print("General use (G) or Military use (M). Enter G or M: ");
    // One letter from the list is expected, and the test below treats whatever is not M or m as
    // general use.
    const std::string use = LetterField(s, 1, "GgMm");
    s.con.PrintLine();
    const bool military = use == "M" || use == "m";
    const Single gauge = Store(SolveWireSizeFromCurrent({{"i", amperes}, {"use", military ? 2 : 1}}).Value("awg"));
    s.con.PrintLine();
    s.con.Print("For ");
    s.con.Print(military ? "military" : "general");
    s.con.PrintLine(" applications:");
    s.con.PrintLine();
    s.con.Print("A ");
    s.con.PrintNumber(gauge);
    s.con.Print(" AGW wire is required to carry a current of ");
    s.con.PrintNumber(amperes);
    s.con.PrintLine(" amperes.");
    s.con.PrintLine();
  });
}
