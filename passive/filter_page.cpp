#include "passive/filter_page.h"

#include <functional>
#include <string>

#include "passive/formulas.h"
#include "passive/solvers.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

void ShowFilterPage(Session& s, const FilterPage& page) {
  StartPage(s, {.text = TextScreen::InCga}, page.text,
            {[&page](Session& on) { DrawSchematic(on, page.ega, "c14", 14); },
             [&page](Session& on) { DrawSchematic(on, page.cga, "c1", 1); }});
}

namespace {

// A refused pair of frequencies: rows 13 to 18 blanked, the refusal rung on
// rows 15 and 16, then " Try again"; three bells in all.
constexpr RefusalShow kTryAgain{
    .blankFrom = 13, .blankTo = 18, .row = 15, .bells = RefusalBells::Ring, .lineEnds = true, .closing = " Try again"};

// The termination resistance on row 21, then the frequency on row 22 and,
// unless `secondPrompt` is "", the one on row 23, both asked again until
// `check` accepts them (the resistance stays).
void AskFrequencies(Session& s, Single& r, std::string_view firstPrompt, Single& first, std::string_view secondPrompt,
                    Single& second, const std::function<Refusal()>& check) {
  InputNumber(s, 21, 5, " Enter termination resistance: ", r);
  AskUntilAccepted(
      s, kTryAgain,
      [&] {
        ClearRows(s, 22, 23);
        InputNumber(s, 22, 8, firstPrompt, first);
        if (!secondPrompt.empty()) InputNumber(s, 23, 8, secondPrompt, second);
      },
      check);
}

void BeginResults(Session& s) {
  ClearRows(s, 13, 18);
  s.con.PrintLine(" Filter component values are:");
}

// Reads R (row 21), fc (row 22) and, for the m-derived sections, fInf (row
// 23). fInf on the wrong side of fc: three bells and a message on rows 15 to
// 17, and fc and fInf are asked again (R stays). Zero is refused in every
// field. Ends with " Filter component values are:" on row 13.
Inputs EntryCutoff(Session& s, Entry entry) {
  Single r = 0, fc = 0, fInf = 0;
  const bool paired = entry != Entry::Cutoff;
  AskFrequencies(s, r, " Cutoff frequency (hz): ", fc, paired ? " Maximum attenuation frequency: " : "", fInf, [&] {
    if (!paired) return Refusal{};
    constexpr std::string_view kWhat = " The frequency of maximum attenuation";
    const bool above = entry == Entry::AboveCutoff;
    if (!(above ? ::AboveCutoff(fInf, fc) : ::BelowCutoff(fInf, fc)))
      return Refusal{std::string(kWhat),
                     above ? " must be > than the cutoff frequency" : " must be < than the cutoff frequency"};
    // So far from fc that the section's shunt arm is 0 or unbounded.
    if (!MDerivedSectionExists(fc, fInf)) return Refusal{std::string(kWhat), " is too far from the cutoff frequency"};
    return Refusal{};
  });
  BeginResults(s);
  Inputs in{{"r", r}, {"fc", fc}};
  if (paired) in.Set("finf", fInf);
  return in;
}

// The same for the band edges f1 (row 22) and f2 (row 23), f2 above f1.
Inputs EntryBand(Session& s) {
  Single r = 0, f1 = 0, f2 = 0;
  AskFrequencies(s, r, " Low frequency point (hz): ", f1, " High frequency point (hz): ", f2, [&] {
    return f2 > f1 ? Refusal{} : Refusal{" The high frequency point must", " be > than the low frequency"};
  });
  BeginResults(s);
  return Inputs{{"r", r}, {"f1", f1}, {"f2", f2}};
}

// The label, the value converted to its unit, the unit word.
void PrintInductance(Session& s, std::string_view label, Single henries) {
  std::string unit;
  IndUnits(henries, unit);
  PrintValue(s, label, henries, unit);
}

void PrintCapacitance(Session& s, std::string_view label, Single microfarads) {
  std::string unit;
  CapUnits(microfarads, unit);
  PrintValue(s, label, microfarads, unit);
}

void PrintCL(Session& s, Single c, Single l) {
  s.con.Locate(14, 1);
  s.con.PrintLine();
  PrintCapacitance(s, " C = ", c);
  PrintInductance(s, " L = ", l);
  s.con.PrintLine();
}

void PrintLaLbC(Session& s, Single la, Single lb, Single c) {
  s.con.Locate(14, 1);
  s.con.PrintLine();
  PrintInductance(s, " LA = ", la);
  PrintInductance(s, " LB = ", lb);
  PrintCapacitance(s, " C  = ", c);
  s.con.PrintLine();
}

void PrintCaCbLa(Session& s, Single ca, Single cb, Single la) {
  s.con.Locate(14, 1);
  s.con.PrintLine();
  PrintCapacitance(s, " CA = ", ca);
  PrintCapacitance(s, " CB = ", cb);
  PrintInductance(s, " LA = ", la);
  s.con.PrintLine();
}

void PrintL1L2C1C2(Session& s, Single l1, Single l2, Single c1, Single c2) {
  s.con.Locate(14, 1);
  s.con.PrintLine();
  PrintInductance(s, " L1 = ", l1);
  PrintInductance(s, " L2 = ", l2);
  PrintCapacitance(s, " C1 = ", c1);
  PrintCapacitance(s, " C2 = ", c2);
}

}  // namespace

void RunFilterPage(Session& s, const FilterPage& page, Entry entry, Solver solve, Printer printer) {
  RepeatPasses([&] {
    ShowFilterPage(s, page);
    const Inputs in = entry == Entry::Band ? EntryBand(s) : EntryCutoff(s, entry);
    const Result r = solve(in);
    // F2 at the closing question checks the printed parts.
    const OfferedCheck offer(s, s.chain.selection, in, r);
    // The solvers give farads; the unit words of the page start from
    // microfarads.
    auto c = [&r](std::string_view name) { return Store(r.Value(name) / kMicro); };
    auto l = [&r](std::string_view name) { return Store(r.Value(name)); };
    switch (printer) {
      case Printer::CL: PrintCL(s, c("c"), l("l")); break;
      case Printer::LaLbC: PrintLaLbC(s, l("la"), l("lb"), c("c")); break;
      case Printer::CaCbLa: PrintCaCbLa(s, c("ca"), c("cb"), l("la")); break;
      case Printer::L1L2C1C2: PrintL1L2C1C2(s, l("l1"), l("l2"), c("c1"), c("c2")); break;
    }
    return AskYesNo(s, kAnotherSetOfValues);
  });
}
