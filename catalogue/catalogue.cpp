/*
 * Holds the calculators as one table of data and checks inputs against that table before a solver
 * runs. Build fills an entry per calculator with its input specs, output specs, solver function
 * and an example; Catalogue keeps the result for the life of the program, and the lookups hand out
 * pointers into it. SolveChecked is the checked way to a solver: it refuses names, gaps and values
 * that an entry does not allow, fills in defaults, calls the solver and refuses results that are
 * not finite. RuleText, Keeps and ChoiceOf read the same InputSpec, so the wording, the test and
 * the numbering of choices have to change together.
 */
#include "catalogue/catalogue.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "active/page.h"
#include "active/solvers.h"
#include "basics/ratios.h"
#include "basics/reactance.h"
#include "basics/resistor_wire.h"
#include "basics/rf_design.h"
#include "basics/tuned_circuit.h"
#include "basics/wire_line_solvers.h"
#include "passive/solvers.h"
#include "power/class_a.h"
#include "power/opamps.h"
#include "power/supplies.h"
#include "power/timers.h"

namespace {

// The inputs and outputs several calculators share.
InputSpec Termination() { return {"r", "ohm", "termination resistance"}; }
InputSpec Cutoff() { return {"fc", "Hz", "cutoff frequency"}; }
// An m-derived low-pass section has m = sqrt(1 - (fc / finf)^2), real and above 0 only while finf
// lies above fc: fc=1k and finf=1250 give sqrt(1 - 0.64) = 0.6. The limit stands here as text;
// Keeps sees one field at a time and cannot compare two.
InputSpec AttenuationAbove() { return {"finf", "Hz", "frequency of maximum attenuation, above fc"}; }
// For a high-pass section the ratio is turned over, m = sqrt(1 - (finf / fc)^2), so finf has to
// lie below fc: fc=1k and finf=800 again give m = 0.6.
InputSpec AttenuationBelow() { return {"finf", "Hz", "frequency of maximum attenuation, below fc"}; }
InputSpec LowEdge() { return {"f1", "Hz", "low frequency point"}; }
// The order of f1 and f2 is also told in the text alone, since a rule covers a single field.
InputSpec HighEdge() { return {"f2", "Hz", "high frequency point, above f1"}; }
// The resistor tolerance that picks the standard series. The pages ask for
// it without a suggestion; 5 % is the common grade.
InputSpec Tolerance(Rule rule) {
  // The last three numbers are the low limit, the high limit and the default. The caller's rule
  // decides about 0: Rule::UpTo ignores the low limit and refuses 0 %, while Rule::Range accepts
  // it. Both stop at 20 %, and an omitted tol becomes 5.
  InputSpec t{"tol", "%", "resistor tolerance (picks the standard series)", rule, 0, 20, 5};
  return t;
}

// Callers pass string literals for name and meaning, which last as long as the static table does.
// Keep to literals, so that no entry can refer to text that has gone.
OutputSpec Cap(std::string_view name, std::string_view meaning) { return {name, "F", meaning}; }
OutputSpec Ind(std::string_view name, std::string_view meaning) { return {name, "H", meaning}; }

// The helpers return a new vector on each call, so one entry's specs can be changed without
// touching another's.
std::vector<InputSpec> CutoffInputs() { return {Termination(), Cutoff()}; }
std::vector<InputSpec> AboveInputs() { return {Termination(), Cutoff(), AttenuationAbove()}; }
std::vector<InputSpec> BelowInputs() { return {Termination(), Cutoff(), AttenuationBelow()}; }
std::vector<InputSpec> BandInputs() { return {Termination(), LowEdge(), HighEdge()}; }

// Worded for a PI section, where the shunt capacitance is split into two equal parts around one
// whole inductor. A T section splits the inductor instead and needs its own wording.
std::vector<OutputSpec> CLOutputs() { return {Cap("c", "each shunt capacitor"), Ind("l", "series inductor")}; }
// The parts are named by arm rather than by position, which lets the PI and T forms of both the
// bandpass and the band-elimination filters share the list. A PI section has its shunt arm twice
// (l2 with c2), a T section its series arm (l1 with c1).
std::vector<OutputSpec> BandOutputs() {
  return {Ind("l1", "series-arm inductor"), Ind("l2", "shunt-arm inductor"), Cap("c1", "series-arm capacitor"),
          Cap("c2", "shunt-arm capacitor")};
}

// Entries are filled by position: number, batch name, title, family, submenu place, heading,
// inputs, outputs, solver, example. Keep that order, as two strings or two integers exchanged by
// mistake would still compile. The batch name is the key FindCalculator uses and must be unique;
// the number need not be, since 80 occurs twice. The family text has to equal a name in Families,
// or SubmenuOf leaves the entry out.
std::vector<Calculator> Build() {
  std::vector<Calculator> c;
  // Passive filters.
  c.push_back({1, "lowpass-k-pi", "Low Pass Constant-K PI Filters", "passive", 1, "Low Pass, Constant-K PI Filters",
               CutoffInputs(), CLOutputs(), SolveLowPassConstantKPi, "r=50 fc=10MHz"});
  // CLOutputs does not fit here, because the T form halves the inductor and keeps the capacitor
  // whole. By the textbook formulas r=600 and fc=1k need 191 mH in total, so 95.5 mH on each side,
  // with 0.53 uF between them.
  c.push_back({2,
               "lowpass-k-t",
               "Low Pass Constant-K T Filters",
               "passive",
               2,
               "Low Pass, Constant-K T Filters",
               CutoffInputs(),
               {Cap("c", "shunt capacitor"), Ind("l", "each series inductor")},
               SolveLowPassConstantKT,
               "r=600 fc=1k"});
  // The shunt arm is lb in series with c. It resonates at finf and there shorts the signal, which
  // makes the point of maximum attenuation. The example gives m = 0.6.
  c.push_back({3,
               "lowpass-m-t",
               "Low Pass M-Derived T Filters",
               "passive",
               3,
               "Low Pass, M-Derived T Filters",
               AboveInputs(),
               {Ind("la", "each series inductor"), Ind("lb", "shunt-arm inductor"), Cap("c", "shunt-arm capacitor")},
               SolveLowPassMDerivedT,
               "r=600 fc=1k finf=1250"});
  c.push_back({4,
               "lowpass-m-l",
               "Low Pass M-Derived L Filters",
               "passive",
               4,
               "Low Pass, M-Derived L Filters",
               AboveInputs(),
               {Ind("la", "series inductor"), Ind("lb", "shunt-arm inductor"), Cap("c", "shunt-arm capacitor")},
               SolveLowPassMDerivedL,
               "r=600 fc=1k finf=1250"});
  // In the shunt-derived form the resonance moves to the series arm: ca across la is a parallel
  // trap that blocks at finf. That is why this entry has two capacitors and a single inductor.
  c.push_back(
      {5,
       "lowpass-shunt-m-l",
       "Low Pass Shunt M-Derived L Filters",
       "passive",
       5,
       "Low Pass, Shunt, M-Derived L Filters",
       AboveInputs(),
       {Cap("ca", "capacitor across the series inductor"), Cap("cb", "shunt capacitor"), Ind("la", "series inductor")},
       SolveLowPassShuntMDerivedL,
       "r=600 fc=1k finf=1250"});
  // The example's ratio fc / finf is 7/9, so m = sqrt(1 - 0.605), about 0.63. The closer finf
  // comes to fc, the smaller m gets.
  c.push_back({6,
               "lowpass-shunt-m-pi",
               "Low Pass Shunt M-Derived PI Filters",
               "passive",
               6,
               "Low Pass, Shunt, M-Derived PI Filters",
               AboveInputs(),
               {Cap("ca", "capacitor across the series inductor"), Cap("cb", "each shunt capacitor"),
                Ind("la", "series inductor")},
               SolveLowPassShuntMDerivedPi,
               "r=50 fc=7MHz finf=9MHz"});
  // A high-pass section exchanges the places of the parts: the inductors go to ground and the
  // capacitor passes the signal. The two shunt inductors are reported separately as la and lb.
  c.push_back({7,
               "highpass-k-pi",
               "High-Pass Constant-K PI Filters",
               "passive",
               7,
               "High Pass, Constant-K Filters",
               CutoffInputs(),
               {Ind("la", "input shunt inductor"), Ind("lb", "output shunt inductor"), Cap("c", "series capacitor")},
               SolveHighPassConstantKPi,
               "r=600 fc=1k"});
  c.push_back({8,
               "highpass-k-t",
               "High-Pass Constant-K T Filters",
               "passive",
               8,
               "High Pass, Constant-K T Filters",
               CutoffInputs(),
               {Cap("ca", "input series capacitor"), Cap("cb", "output series capacitor"), Ind("la", "shunt inductor")},
               SolveHighPassConstantKT,
               "r=50 fc=1MHz"});
  // BelowInputs is used because a high-pass filter has its stop band under fc. The shunt arm, cb
  // with la, resonates at finf and shorts the signal there.
  c.push_back({9,
               "highpass-series-m-t",
               "High-Pass Series M-Derived T Filters",
               "passive",
               9,
               "High Pass, Series, M-Derived T Filters",
               BelowInputs(),
               {Cap("ca", "each series capacitor"), Cap("cb", "shunt-arm capacitor"), Ind("la", "shunt-arm inductor")},
               SolveHighPassSeriesMDerivedT,
               "r=600 fc=1k finf=800"});
  // Here la across the series capacitor is the trap that blocks at finf, while lb stands for both
  // of the shunt inductors.
  c.push_back({10,
               "highpass-shunt-m-pi",
               "High-Pass Shunt M-Derived PI Filters",
               "passive",
               10,
               "High Pass, Shunt, M-Derived PI Filters",
               BelowInputs(),
               {Ind("la", "inductor across the series capacitor"), Ind("lb", "each shunt inductor"),
                Cap("c", "series capacitor")},
               SolveHighPassShuntMDerivedPi,
               "r=600 fc=1k finf=800"});
  c.push_back({11, "bandpass-k-pi", "Bandpass Constant-K PI Filters", "passive", 11, "Bandpass, Constant-K PI Filters",
               BandInputs(), BandOutputs(), SolveBandpassConstantKPi, "r=50 f1=1MHz f2=2MHz"});
  c.push_back({12, "bandpass-k-t", "Bandpass Constant-K T Filters", "passive", 12, "Bandpass, Constant-K T Filters",
               BandInputs(), BandOutputs(), SolveBandpassConstantKT, "r=600 f1=300 f2=3k"});
  // The band's centre is the geometric mean of the edges, not the arithmetic one: 900 and 1100 Hz
  // centre on sqrt(900 x 1100), about 995 Hz.
  c.push_back({13, "bandstop-k-pi", "Band-Elimination Constant-K PI Filters", "passive", 13,
               "Band-Elimination, Constant-K PI Filters", BandInputs(), BandOutputs(), SolveBandElimConstantKPi,
               "r=600 f1=900 f2=1100"});
  c.push_back({14, "bandstop-k-t", "Band-Elimination Constant-K T Filters", "passive", 14,
               "Band-Elimination, Constant-K T Filters", BandInputs(), BandOutputs(), SolveBandElimConstantKT,
               "r=50 f1=1MHz f2=2MHz"});

  // Active filters.
  const InputSpec activeTol = Tolerance(Rule::UpTo);
  // Copied into a vector, the form that the designs member takes. The same c1 spec serves two
  // calculators below, so a change to the values reaches both.
  std::vector<double> c1Values(std::begin(StandardC1Values), std::end(StandardC1Values));
  InputSpec c1{"c1", "F", "C1, one of the nine standard values (left out: each in turn)"};
  // A non-empty designs list also makes the input optional: SolveChecked accepts a missing c1
  // without setting one, and the solver receives inputs that lack it. When c1 is given,
  // SolveChecked tests it against its rule only, not against this list.
  c1.designs = c1Values;
  // Builds the spec of a capacitor that may be left out. The unknown flag tells SolveChecked to
  // pass the gap on to the solver instead of refusing it, so a solver using such a field must
  // allow for its absence.
  auto suggestedCap = [](std::string_view meaning) {
    InputSpec in{"c", "F", meaning};
    in.unknown = true;
    return in;
  };
  // Q is f0 / bw, so a bandwidth below f0 / 2 means a Q above 2; the example's 1 kHz and 100 Hz
  // make Q = 10. The bound is in the text and not in a rule, as it depends on two fields.
  c.push_back({21,
               "bandpass-active",
               "Active Bandpass Filters",
               "active",
               1,
               "Active Bandpass Filters",
               {activeTol, {"f0", "Hz", "center frequency"}, {"bw", "Hz", "bandwidth, below f0 / 2"}, c1},
               {Cap("c1", "capacitor C1"),
                Cap("c2", "capacitor C2 (C1 / 2)"),
                {"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"r3", "ohm", "resistor R3"},
                {"r4", "ohm", "resistor R4 (not standard)"},
                {"r5", "ohm", "resistor R5 (not standard)"}},
               SolveActiveBandpass,
               "f0=1k bw=100 tol=5"});
  // A default of 1e6 lets the user leave gbw out, as this calculator's example does. SolveChecked
  // then puts 1 MHz into the inputs, and the solver sees it like a typed value.
  const InputSpec gbw741{"gbw", "Hz", "unity-gain bandwidth of the op amps (741: 1 MHz)", Rule::Positive, 0, 0, 1e6};
  // The gain is in decibels and therefore takes Rule::Any: 0 dB is unity gain and a negative
  // number is a loss. The example's 6 dB is a voltage factor of about 2.
  c.push_back({22,
               "bandpass-state-variable",
               "State Variable Bandpass Filters",
               "active",
               2,
               "State Variable Bandpass Filters",
               {gbw741,
                activeTol,
                {"f0", "Hz", "center frequency"},
                {"gain", "dB", "gain", Rule::Any},
                {"q", "", "desired Q"},
                suggestedCap("C1 and C2, near the suggestion (left out: the suggestion)")},
               {{"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"r3", "ohm", "resistor R3"},
                {"r4", "ohm", "resistor R4"},
                {"r5", "ohm", "resistor R5"},
                Cap("c", "C1 and C2")},
               SolveStateVariableBandpass,
               "f0=1k gain=6 q=5 tol=5"});
  // Q is the one input with a real upper bound in its rule: Rule::UpTo with 10 accepts 10 itself
  // and refuses 0 and 10.1. The 0 before it is the low limit, which this rule does not read.
  c.push_back({23,
               "bandpass-mfb",
               "Multiple Feedback Bandpass Filters",
               "active",
               3,
               "Multiple Feedback Bandpass Filters",
               {{"q", "", "desired Q, at most 10", Rule::UpTo, 0, 10},
                activeTol,
                {"gain", "dB", "gain", Rule::Any},
                {"f0", "Hz", "center frequency"},
                suggestedCap("C1 and C2, near the suggestion (left out: the suggestion)")},
               {{"ft", "Hz", "unity-gain frequency the op amp needs at least"},
                {"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"r3", "ohm", "resistor R3"},
                Cap("c", "C1 and C2")},
               SolveMultipleFeedbackBandpass,
               "q=5 gain=6 f0=1k tol=5"});
  // The name r1 serves both as an input and as an output. That is allowed, because Input and
  // Output search separate lists. The range in r1's text is advice to the user; SolveChecked does
  // not enforce it.
  c.push_back({24,
               "notch-wien",
               "Wien Bridge Notch Filters",
               "active",
               4,
               "Wien Bridge Notch Filters",
               {activeTol,
                {"f0", "Hz", "center frequency"},
                {"bw", "Hz", "notch bandwidth, below f0 / 2"},
                {"r1", "ohm", "R1, in the range 100 k to 1 M"},
                suggestedCap("C, near the suggestion (left out: the suggestion)")},
               {{"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"rf", "ohm", "resistor RF"},
                {"r", "ohm", "resistor R"},
                Cap("c", "capacitor C")},
               SolveWienBridgeNotch,
               "f0=1k bw=100 r1=470k tol=5"});
  // Unlike the other active filters with a suggested capacitor, this one requires c: the field has
  // no default, no unknown flag and no designs, so SolveChecked refuses a run without it.
  c.push_back({25,
               "notch-twin-tee",
               "Twin Tee Notch Filters",
               "active",
               5,
               "Twin Tee Notch Filters",
               {activeTol, {"f0", "Hz", "notch frequency"}, {"c", "F", "capacitance of C1 and C2"}},
               {{"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"r3", "ohm", "resistor R3"},
                {"r4", "ohm", "resistor R4"},
                {"r5", "ohm", "resistor R5"},
                {"r6", "ohm", "resistor R6"},
                {"r7", "ohm", "resistor R7"},
                {"r8", "ohm", "resistor R8"},
                Cap("c1", "capacitor C1"),
                Cap("c2", "capacitor C2"),
                Cap("c3", "capacitor C3"),
                Cap("c4", "capacitor C4")},
               SolveTwinTeeNotch,
               "f0=1k c=10n tol=5"});
  // The two drift defaults are float literals widened to double, so converting them back to single
  // precision gives exactly the same float. The capacitors c1 and c2 are required although their
  // bounds c1min and c2max are outputs; a user with no values in mind can read the bounds from a
  // first run and then choose.
  c.push_back({26,
               "lowpass-active-1",
               "Active Low Pass Filter 1",
               "active",
               6,
               "Active Low Pass Filter 1",
               {{"idrift", "A", "current drift of the op amp", Rule::Positive, 0, 0, double{1E-08f}},
                {"vdrift", "V", "drift voltage", Rule::Positive, 0, 0, double{0.001f}},
                activeTol,
                {"psi", "", "damping PSI"},
                {"ratio", "", "WO/WC"},
                {"fc", "Hz", "cutoff frequency"},
                {"c1", "F", "C1, the next standard value above c1min"},
                {"c2", "F", "C2, the next standard value below c2max, at least 1 nF"}},
               {{"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                Cap("c1min", "C1 should be above this"),
                Cap("c2max", "C2 should be below this"),
                Cap("c1", "capacitor C1"),
                Cap("c2", "capacitor C2"),
                {"rmax", "ohm", "largest total resistance for the drifts"}},
               SolveActiveLowPass1,
               "tol=5 psi=0.707 ratio=1 fc=1k c1=18n c2=8.2n"});
  // Widened from float as well: the stored default is the single-precision neighbour of 1.41, not
  // the double 1.41. Compare it with 1.41f rather than 1.41.
  InputSpec damping{"d", "", "damping ratio (overdamped = 1.41)", Rule::Positive, 0, 0, double{1.41f}};
  c.push_back({27,
               "lowpass-active-2",
               "Active Low Pass Filter 2",
               "active",
               7,
               "Active Low Pass Filter 2",
               {{"k", "", "gain, above 1"}, activeTol, {"fc", "Hz", "cutoff frequency"}, damping, c1},
               {Cap("c1", "capacitor C1"),
                Cap("c2", "capacitor C2 (k x C1)"),
                {"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"r3", "ohm", "resistor R3"},
                {"r4", "ohm", "resistor R4 (not standard)"}},
               SolveActiveLowPass2,
               "k=2 fc=1k tol=5"});
  InputSpec btC2{"c2", "F", "C2, near the suggestion (left out: the suggestion)"};
  // Set by assignment after the braces, which name only the leading members. Without the flag,
  // leaving c2 out would be refused as a missing input.
  btC2.unknown = true;
  // The gain is a plain factor here, not decibels, so the example's gain=1 means unity.
  // Rule::NonNegative lets mu be 0, which the example uses. The names r1, c1, c2, gain and mu
  // appear on both sides, the output being the value of the finished design.
  c.push_back({28,
               "lowpass-butterworth-thompson",
               "Butterworth-Thompson Low Pass Filters",
               "active",
               8,
               "Butterworth-Thompson Low Pass Filters",
               {activeTol,
                {"fc", "Hz", "corner frequency"},
                {"gain", "", "DC gain"},
                {"r1", "ohm", "input impedance"},
                {"mu", "", "MU", Rule::NonNegative},
                {"c1", "F", "C1, above c1min"},
                btC2},
               {{"r1", "ohm", "resistor R1 (the input impedance)"},
                {"r2", "ohm", "resistor R2"},
                {"r3", "ohm", "resistor R3"},
                {"r4", "ohm", "resistor R4"},
                Cap("c1min", "C1 should be larger than this"),
                Cap("c1", "capacitor C1"),
                Cap("c2about", "C2 should be about this"),
                Cap("c2", "capacitor C2"),
                {"gain", "", "the gain"},
                {"f", "Hz", "actual corner frequency"},
                {"mu", "", "the real value of MU"}},
               SolveButterworthThompsonLowPass,
               "tol=5 fc=1k gain=1 r1=10k mu=0 c1=33n"});

  // Power supplies.
  const std::vector<InputSpec> supply = {{"vo", "V", "output voltage"},
                                         {"vr", "V", "voltage regulator drop"},
                                         {"vp", "V", "peak to peak ripple voltage"},
                                         {"vn", "V", "nominal line voltage"},
                                         {"vl", "V", "low line voltage, below vn"},
                                         {"vh", "V", "high line voltage, above vn"},
                                         {"i", "A", "required current"}};
  // The three supplies report the same quantities and differ only in what vs is measured across,
  // so that text is the one parameter. Output names stay equal among them, which keeps their
  // results comparable.
  auto supplyOut = [](std::string_view vs) {
    return std::vector<OutputSpec>{
        {"total", "V", "total secondary voltage (RMS)"}, {"vs", "V", vs},
        {"is", "A", "transformer secondary current"},    {"power", "VA", "transformer power rating"},
        {"c", "F", "recommended reservoir capacitance"}, {"drop", "V", "regulator drop at light load and high line"}};
  };
  // One example serves the three supplies because they take the same inputs. It keeps the order
  // the texts ask for, 105 < 117 < 130 V, which SolveChecked does not compare.
  constexpr std::string_view kSupplyExample = "vo=12 vr=3 vp=1 vn=117 vl=105 vh=130 i=1";
  c.push_back({31, "supply-two-diode", "Two-Diode Full Wave Rectified Supply", "supply", 1,
               "Two diode full wave regulated power supply", supply, supplyOut("each half of the secondary (RMS)"),
               SolveTwoDiodeSupply, kSupplyExample});
  c.push_back({32, "supply-bridge", "Bridge Full-Wave Rectified Supply", "supply", 2,
               "Bridge rectified regulated power supply", supply, supplyOut("the secondary winding (RMS)"),
               SolveBridgeSupply, kSupplyExample});
  c.push_back({33, "supply-dual", "Symmetrical Dual-Output Regulated Power Supply", "supply", 3,
               "Dual-output regulated power supply", supply,
               supplyOut("each half of the centre-tapped secondary (RMS)"), SolveDualOutputSupply, kSupplyExample});
  InputSpec standardC{"c", "F", "the standard capacitor used, near the suggestion (left out: the suggestion)"};
  // Lets the user ask for the suggestion first and then repeat the run with a capacitor that can
  // be bought. The output lists both, suggested and c.
  standardC.unknown = true;
  c.push_back({34,
               "supply-transformerless",
               "Transformerless Power Supply",
               "supply",
               4,
               "Transformerless power supply",
               {{"vac", "V", "AC line voltage (110/220)"},
                {"vdc", "V", "DC output voltage, below vac"},
                {"f", "Hz", "line frequency (50/60)"},
                {"rl", "ohm", "load resistance"},
                standardC},
               {{"suggested", "F", "the series capacitor the design asks for"},
                {"c", "F", "the series capacitor used"},
                {"vout", "V", "output voltage with that capacitor"}},
               SolveTransformerlessSupply,
               "vac=120 vdc=12 f=60 rl=1k c=270n"});
  // By charge balance the time is cs x (vu - vd - vl) / i. The example leaves 20 - 2 - 12 = 6 V to
  // lose, so 4700 uF at 1 A lasts 28.2 ms. An unregulated voltage at or below vl + vd leaves
  // nothing to discharge.
  c.push_back({35,
               "supply-interrupt",
               "Power Supply Interrupt Time",
               "supply",
               5,
               "Power supply interrupt time",
               {{"vu", "V", "unregulated voltage"},
                {"vd", "V", "minimum regulator drop"},
                {"vl", "V", "load voltage"},
                {"i", "A", "load current"},
                {"cs", "F", "storage capacitor"}},
               {{"t", "s", "time the output stays regulated after the line fails"}},
               SolveInterruptTime,
               "vu=20 vd=2 vl=12 i=1 cs=4700u"});

  // Operational amplifiers.
  const InputSpec gbw{"gbw", "Hz", "unity-gain bandwidth of the op amp (741: 1 MHz)", Rule::Positive, 0, 0, 1e6};
  // The gain is entered as a plain ratio without the sign of the inversion. With the textbook
  // relation r2 = gain x r1 the example asks for 100 k. The gain is also an output, because
  // standard resistors shift the ratio.
  c.push_back({41,
               "opamp-inverting",
               "Inverting Operational Amplifier",
               "opamp",
               1,
               "Inverting Amplifier",
               {Tolerance(Rule::UpTo), {"r1", "ohm", "input impedance (R1)"}, {"gain", "", "DC gain (Vout/Vin)"}, gbw},
               {{"r1", "ohm", "input resistor"},
                {"r2", "ohm", "feedback resistor"},
                {"r3", "ohm", "resistor from the plus input to ground"},
                {"gain", "", "actual DC gain with the standard resistors"},
                {"bandwidth", "Hz", "closed-loop bandwidth"}},
               SolveInvertingAmplifier,
               "r1=10k gain=10 tol=5"});
  // The textbook relation is gain = 1 + r2 / r1, hence r1 = r2 / (gain - 1): 100k / 10 = 10k in
  // the example. A gain of 1 would divide by zero, which is the reason for the bound in the text.
  c.push_back({42,
               "opamp-noninverting",
               "Non-Inverting Operational Amplifier",
               "opamp",
               2,
               "Non-Inverting Amplifier",
               {Tolerance(Rule::UpTo),
                {"r2", "ohm", "feedback resistor (R2)"},
                {"gain", "", "DC gain (Eout/Ein), above 1"},
                gbw},
               {{"r1", "ohm", "resistor from the minus input to ground"},
                {"r2", "ohm", "feedback resistor"},
                {"gain", "", "actual DC gain with the standard resistors"},
                {"bandwidth", "Hz", "closed-loop bandwidth"}},
               SolveNonInvertingAmplifier,
               "r2=100k gain=11 tol=5"});

  // Place 0 keeps this entry out of SubmenuOf, as its family holds this one design and has no
  // submenu title. The tolerance is written out instead of taken from Tolerance, so it has no
  // default and must be given. The default 1 of type means silicon, since choices count from 1.
  // The temperatures take Rule::Any because Celsius values may be 0 or negative, and r4 and icbo
  // may be 0.
  c.push_back({50,
               "class-a",
               "Class A Transistor Amplifier Design",
               "class-a",
               0,
               "Class A transistor amplifier design",
               {{"tol", "%", "tolerance of the resistors", Rule::UpTo, 0, 20},
                {"type", "", "transistor", Rule::Choice, 0, 0, 1, false, {"silicon", "germanium"}},
                {"t1", "degC", "minimum operating temperature, below t2", Rule::Any},
                {"t2", "degC", "maximum operating temperature", Rule::Any},
                {"bmin", "", "minimum beta (HFE), below bmax"},
                {"bmax", "", "maximum beta (HFE)"},
                {"vcc", "V", "supply voltage"},
                {"r4", "ohm", "emitter resistor R4", Rule::NonNegative},
                {"vce", "V", "collector to emitter voltage, below vcc"},
                {"icbo", "A", "collector-emitter leakage current ICBO", Rule::NonNegative},
                {"imin", "A", "minimum emitter current, below imax"},
                {"imax", "A", "maximum emitter current"}},
               {{"r1", "ohm", "base divider resistor to vcc"},
                {"r2", "ohm", "base divider resistor to ground"},
                {"r3", "ohm", "collector resistor"},
                {"r4", "ohm", "emitter resistor"},
                {"bias", "V", "base bias voltage"}},
               SolveClassAAmplifier,
               "tol=5 type=silicon t1=0 t2=50 bmin=50 bmax=200 vcc=12 r4=1k vce=5 icbo=0.01u imin=1m imax=2m"});

  // 555 timers.
  auto unknown = [](std::string_view name, std::string_view unit, std::string_view meaning) {
    InputSpec in{name, unit, meaning};
    // Marks a quantity the calculator can work out. SolveChecked lets it be absent but does not
    // count how many are given, so it does not notice when too few or too many are.
    in.unknown = true;
    return in;
  };
  // With the usual t = 1.1 x r x c, the example's 10 ms and 1 uF leave r at about 9.1 k before a
  // standard value is chosen. Rule::Range is passed so that a tolerance of 0 is accepted, which
  // Rule::UpTo would refuse.
  c.push_back({61,
               "monostable-555",
               "555 Monostable Timer",
               "timer",
               1,
               "Monostable Multivibrator (TIMER)",
               {unknown("t", "s", "time delay"), unknown("c", "F", "timing capacitor C1"),
                unknown("r", "ohm", "timing resistor R1"), Tolerance(Rule::Range)},
               {{"t", "s", "time delay"}, {"c", "F", "timing capacitor C1"}, {"r", "ohm", "timing resistor R1"}},
               SolveMonostableTimer,
               "t=10m c=1u"});
  // In the usual 555 circuit the capacitor charges through r1 + r2 and discharges through r2
  // alone. The discharge share r2 / (r1 + 2 r2) therefore stays below one half for a real r1, in
  // line with the limit of 50.
  InputSpec duty = unknown("d", "%", "duty cycle, less than 50 (only when r1 and r2 are left out)");
  c.push_back({62,
               "astable-555",
               "555 Astable Multivibrator",
               "timer",
               2,
               "Astable Multivibrator (OSCILLATOR)",
               {unknown("f", "Hz", "frequency (up to 100 kHz)"), Tolerance(Rule::Range),
                unknown("c", "F", "timing capacitor C1"), unknown("r1", "ohm", "resistor R1"),
                unknown("r2", "ohm", "resistor R2"), duty},
               {{"f", "Hz", "frequency"},
                {"c", "F", "timing capacitor C1"},
                {"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"d", "%", "duty cycle"}},
               SolveAstableTimer,
               "f=1k c=100n d=25"});

  // Basic electronics.
  InputSpec resistors{"r", "ohm", "the resistors in parallel", Rule::Positive};
  // Sends the field down the list branch of SolveChecked, which reads it with List instead of Get
  // and applies the rule to every value. An empty list is refused there.
  resistors.list = true;
  // The reciprocals add: 1/100 + 1/220 + 1/470 is 0.016673, so the example comes to 59.98 ohm.
  c.push_back({71,
               "parallel-resistors",
               "Parallel Resistance Calculator",
               "basic",
               1,
               "Parallel resistor calculation",
               {resistors},
               {{"r", "ohm", "equivalent parallel resistance (to 0.01 ohm)"}},
               SolveParallelResistance,
               "r=100,220,470"});
  // The tolerance has no default here, because it selects the series of standard values and so
  // decides the answer. The input and the output are both called r.
  c.push_back(
      {72,
       "standard-resistor",
       "Standard Value Resistor Calculator",
       "basic",
       2,
       "Standard value resistance calculator",
       {{"r", "ohm", "the non-standard resistance"}, {"tol", "%", "tolerance of the resistor", Rule::UpTo, 0, 20}},
       {{"r", "ohm", "the closest standard value"}},
       SolveStandardValueResistor,
       "r=4.7k tol=5"});
  // At the 3 dB point the reactance equals the resistance, so c = 1 / (2 pi f r): 100 Hz and 1 k
  // give 1.59 uF.
  c.push_back({73,
               "bypass-capacitor",
               "Bypass Capacitor Calculator",
               "basic",
               3,
               "Bypass capacitor calculation",
               {{"f", "Hz", "lowest frequency to be bypassed (3 dB point)"}, {"r", "ohm", "the resistor bypassed"}},
               {Cap("c", "bypass capacitor (to 0.01 uF)")},
               SolveBypassCapacitor,
               "f=100 r=1k"});
  c.push_back({74,
               "reactance-c",
               "Capacitive Reactance Calculator",
               "basic",
               4,
               "Capacitive reactance calculation",
               {{"f", "Hz", "frequency"}, {"c", "F", "capacitance"}},
               {{"xc", "ohm", "capacitive reactance (to 0.01 ohm)"}},
               SolveCapacitiveReactance,
               "f=1k c=1u"});
  // Number and place differ: this is number 87 at place 5 of the submenu. SubmenuOf orders by
  // place, so neither the number nor the position in this table moves the menu item.
  c.push_back({87,
               "lc-capacitance",
               "Capacitance of an L-C network",
               "basic",
               5,
               "Capacitance of LC network",
               {{"f", "Hz", "frequency"}, {"l", "H", "inductance"}},
               {Cap("c", "capacitance resonating with l at f (to 1 pF)")},
               SolveLcCapacitance,
               "f=1MHz l=100u"});
  // The reverse of lc-capacitance. Its example takes the 253 pF that 1 MHz and 100 uH give there,
  // and returns slightly more than 1 MHz because 253.3 was shortened to 253.
  c.push_back({75,
               "lc-frequency",
               "Frequency of an L-C network",
               "basic",
               6,
               "Frequency of LC network",
               {{"c", "F", "capacitance"}, {"l", "H", "inductance"}},
               {{"f", "Hz", "resonant frequency (whole hertz)"}},
               SolveLcFrequency,
               "c=253p l=100u"});
  c.push_back({76,
               "reactance-l",
               "Inductive Reactance Calculator",
               "basic",
               7,
               "Inductive reactance calculation",
               {{"f", "Hz", "frequency"}, {"l", "H", "inductance"}},
               {{"xl", "ohm", "inductive reactance (to 0.01 ohm)"}},
               SolveInductiveReactance,
               "f=1k l=10m"});
  // The step of 1 mH is coarse: the example's exact 25.33 mH is reported as 25 mH.
  c.push_back({88,
               "lc-inductance",
               "Inductance of an L-C network",
               "basic",
               8,
               "Inductance of LC network",
               {{"f", "Hz", "frequency"}, {"c", "F", "capacitance"}},
               {Ind("l", "inductance resonating with c at f (to 1 mH)")},
               SolveLcInductance,
               "f=1k c=1u"});
  // The three wire specs are shared by the entries that follow and copied into each. Lengths are
  // in centimetres here, while the coil calculators use inches and the wire size calculators feet,
  // so check the unit before reusing a spec.
  const InputSpec wireD{"d", "cm", "diameter of the wire"};
  const InputSpec wireMu{"mu", "", "permeability of the wire"};
  const InputSpec wireLength{"length", "cm", "length of the wire"};
  c.push_back({77,
               "wire-inductance",
               "Inductance of a Straight Wire",
               "basic",
               9,
               "Inductance of a straight wire",
               {wireD, wireMu, wireLength},
               {Ind("l", "inductance (to 0.01 uH)")},
               SolveStraightWireInductance,
               "d=0.1 mu=1 length=100"});
  c.push_back({78,
               "wire-pair-inductance",
               "Inductance of a Parallel Wire Pair",
               "basic",
               10,
               "Inductance of a parallel wire pair",
               {wireD, wireMu, wireLength, {"spacing", "cm", "distance between the wires"}},
               {Ind("l", "inductance (to 0.01 uH)")},
               SolveWirePairInductance,
               "d=0.1 mu=1 length=100 spacing=1"});
  // This entry writes its own mu instead of using wireMu, because the value does not enter the
  // formula: the default 1 allows leaving it out, as the example does. Rule::Whole refuses 0 wires
  // and fractions such as 2.5.
  c.push_back({79,
               "wire-group-inductance",
               "Inductance of a Circularly Arranged Group of Parallel Wires",
               "basic",
               11,
               "Inductance of circularly arranged group of parallel wires",
               {wireD,
                {"mu", "", "permeability of the wire (the formula has no term for it)", Rule::Positive, 0, 0, 1},
                wireLength,
                {"radius", "cm", "radius of the wire circle"},
                {"n", "", "number of wires", Rule::Whole}},
               {Ind("l", "inductance (to 0.01 uH)")},
               SolveWireGroupInductance,
               "d=0.1 length=100 radius=1 n=4"});
  auto unknown2 = [](std::string_view name, std::string_view unit, std::string_view meaning) {
    InputSpec in{name, unit, meaning};
    in.unknown = true;
    return in;
  };
  // Two known quantities fix the other two at resonance: 1 MHz and 100 pF mean a reactance of
  // about 1.59 k and an inductance of about 253 uH. All four are optional to SolveChecked, and all
  // four are outputs.
  c.push_back({80,
               "tuned-circuit",
               "Tuned Circuits",
               "basic",
               12,
               "Tuned circuit calculation and coil winding",
               {unknown2("f", "Hz", "frequency"), unknown2("c", "F", "capacitance"), unknown2("l", "H", "inductance"),
                unknown2("x", "ohm", "capacitive or inductive reactance")},
               {{"f", "Hz", "frequency"},
                {"c", "F", "capacitance"},
                {"l", "H", "inductance"},
                {"x", "ohm", "reactance of each part at resonance"}},
               SolveTunedCircuit,
               "f=1MHz c=100p"});
  // Shares number 80 and place 12 with tuned-circuit. SubmenuOf keeps the first entry it meets for
  // a place, so this one has to stay after tuned-circuit or the submenu would point here. The
  // default 0 of mu is a real default: SolveChecked asks whether one is present, not whether it
  // differs from 0.
  c.push_back({80,
               "coil-winding",
               "Coil Winding",
               "basic",
               12,
               "Tuned circuit calculation and coil winding",
               {unknown2("l", "H", "inductance (with a core: fully in); leave out to find it from turns"),
                {"diameter", "inch", "coil form diameter"},
                {"length", "inch", "length of the coil"},
                unknown2("turns", "", "number of turns of an existing coil (when l is left out)"),
                {"mu", "", "permeability of the core; 0 for an air core", Rule::NonNegative, 0, 0, 0}},
               {Ind("l", "inductance (slug-tuned: the maximum)"),
                {"turns", "", "number of turns"},
                {"tpi", "", "turns per inch"},
                {"awg", "", "enamelled wire gauge for close winding; 0 outside #10 to #26"}},
               SolveCoilWinding,
               "l=10u diameter=0.5 length=1"});
  c.push_back({81,
               "turns-ratio",
               "Transformer Turns Ratio",
               "basic",
               13,
               "Transformer turns ratio",
               {{"zp", "ohm", "primary impedance"}, {"zs", "ohm", "secondary impedance"}},
               {{"n", "", "turns ratio n : 1"}},
               SolveTransformerTurnsRatio,
               "zp=8 zs=800"});
  // Each wye resistor is the product of two delta resistors over the sum of all three. With a sum
  // of 1000 the example's products give 20, 70 and 140 ohm.
  c.push_back(
      {82,
       "delta-wye",
       "Delta to Wye Transformations",
       "basic",
       14,
       "Delta to Wye transformations",
       {{"ra", "ohm", "delta resistor RA"}, {"rb", "ohm", "delta resistor RB"}, {"rc", "ohm", "delta resistor RC"}},
       {{"r1", "ohm", "wye resistor R1"}, {"r2", "ohm", "wye resistor R2"}, {"r3", "ohm", "wye resistor R3"}},
       SolveDeltaToWye,
       "ra=100 rb=200 rc=700"});
  // The inverse of delta-wye: three equal wye resistors turn into delta resistors three times as
  // large, so 1 k becomes 3 k.
  c.push_back(
      {83,
       "wye-delta",
       "Wye to Delta Transformations",
       "basic",
       15,
       "Wye to Delta transformations",
       {{"r1", "ohm", "wye resistor R1"}, {"r2", "ohm", "wye resistor R2"}, {"r3", "ohm", "wye resistor R3"}},
       {{"ra", "ohm", "delta resistor RA"}, {"rb", "ohm", "delta resistor RB"}, {"rc", "ohm", "delta resistor RC"}},
       SolveWyeToDelta,
       "r1=1k r2=1k r3=1k"});
  // The bar separates spellings of one choice, so aluminium and aluminum both become 2 in
  // ChoiceOf, and RuleText shows only the first. The explicit nullopt leaves the metal without a
  // default, so it must be given.
  const InputSpec metal{
      "metal", "", "wire material", Rule::Choice, 0, 0, std::nullopt, false, {"copper", "aluminium|aluminum"}};
  c.push_back({84,
               "wire-size-resistance",
               "Wire Size From Resistance and Length",
               "basic",
               16,
               "Wire size from resistance and length",
               {{"r", "ohm", "the resistance wanted"}, {"length", "ft", "length of the wire in feet"}, metal},
               {{"awg", "", "wire gauge (AWG)"}},
               SolveWireSizeFromResistance,
               "r=1 length=100 metal=copper"});
  // The companion of wire-size-resistance. Copper of gauge 20 has about 1 ohm in 100 ft, so the
  // two examples describe the same wire from opposite ends.
  c.push_back({85,
               "wire-resistance",
               "Wire Resistance Calculator",
               "basic",
               17,
               "Wire resistance calculator",
               {{"awg", "", "wire size (AWG)"}, {"length", "ft", "length of the wire in feet"}, metal},
               {{"r", "ohm", "resistance of the wire (to 0.1 ohm)"}},
               SolveWireResistance,
               "awg=20 length=100 metal=copper"});
  // The order of the choices is part of the interface to the solver, which gets 1 for general and
  // 2 for military. Add new words at the end, or the existing numbers shift.
  c.push_back({86,
               "wire-size-current",
               "Wire Size From Current Capacity",
               "basic",
               18,
               "Wire size from current capacity",
               {{"i", "A", "current capacity"},
                {"use",
                 "",
                 "general use or military environment (-55 to 125 C)",
                 Rule::Choice,
                 0,
                 0,
                 std::nullopt,
                 false,
                 {"general", "military"}}},
               {{"awg", "", "wire gauge (AWG)"}},
               SolveWireSizeFromCurrent,
               "i=10 use=general"});

  // Communications electronics.
  c.push_back({91,
               "rf-coil",
               "RF Air-core inductor design",
               "comms",
               1,
               "RF air-core inductor design",
               {{"d", "inch", "wire diameter"}, {"form", "inch", "coil form diameter"}, {"l", "H", "inductance"}},
               {{"turns", "", "number of turns (to 0.01)"},
                {"wire", "mil", "wire diameter (to 0.1 mil)"},
                {"awg", "", "nearest wire gauge"},
                {"length", "inch", "coil length"}},
               SolveRfAirCoreInductor,
               "d=0.0253 form=0.5 l=1u"});
  // The reflection coefficient is the square root of the power ratio: sqrt(1 / 10) = 0.316, so the
  // ratio is 1.316 / 0.684, about 1.92. No reflected power is a matched line, hence
  // Rule::NonNegative. The output is called vswr, not swr, so the exception for infinity in
  // SolveChecked does not apply to it.
  c.push_back({92,
               "vswr",
               "Vswr Calculator",
               "comms",
               2,
               "Voltage Standing Wave Ratio (VSWR)",
               {{"reflected", "W", "reflected wave power", Rule::NonNegative},
                {"incident", "W", "incident wave power, above the reflected one"}},
               {{"vswr", "", "voltage standing wave ratio"}},
               SolveVswrFromPower,
               "reflected=1 incident=10"});
  // The length takes Rule::Any because its sign tells where the load is. At 150 MHz the wavelength
  // is about 2 m, so the example's 1 m is half a wave and the impedance repeats: a is about 1 and
  // b about 0.02. The name swr is tied to SolveChecked, which lets that output be infinite;
  // renaming it would turn total reflection into a refusal.
  c.push_back({93,
               "lossless-line",
               "Lossless Transmission Lines",
               "comms",
               3,
               "Lossless Transmission Lines",
               {{"z0", "ohm", "line impedance"},
                {"zr", "ohm", "reference impedance for the SWR"},
                {"vf", "", "velocity factor"},
                {"length", "m", "length of the line, negative when the load is at the far end", Rule::Any},
                {"f", "Hz", "frequency"},
                {"r", "ohm", "input resistance"},
                {"x", "ohm", "input reactance"}},
               {{"a", "", "far-end impedance, real part, normalised to zr"},
                {"b", "", "far-end impedance, imaginary part, normalised to zr"},
                {"rho", "", "magnitude of the reflection coefficient"},
                {"swr", "", "standing wave ratio"}},
               SolveLosslessLine,
               "z0=50 zr=50 vf=1 length=-1 f=150MHz r=50 x=1"});
  // The last three are per metre of line although the dimensions go in as centimetres, so multiply
  // them by the length in metres to get totals.
  const std::vector<OutputSpec> wireLine = {{"z0", "ohm", "characteristic impedance"},
                                            {"l", "H/m", "inductance per metre"},
                                            {"c", "F/m", "capacitance per metre"},
                                            {"r", "ohm/m", "resistance per metre"}};
  c.push_back({94,
               "single-wire-line",
               "Single-Wire Transmission Lines",
               "comms",
               4,
               "Single-Wire Transmission line",
               {{"d", "cm", "wire diameter"}, {"h", "cm", "distance above ground"}, {"f", "Hz", "frequency"}},
               wireLine,
               SolveSingleWireLine,
               "d=0.2 h=10 f=10MHz"});
  c.push_back(
      {95,
       "two-wire-line",
       "Two-Wire Transmission Lines",
       "comms",
       5,
       "Two-Wire Transmission line",
       {{"d", "cm", "wire diameter"}, {"spacing", "cm", "distance between the wires"}, {"f", "Hz", "frequency"}},
       wireLine,
       SolveTwoWireLine,
       "d=0.2 spacing=10 f=10MHz"});
  // Rule::UpTo refuses an amplitude of 0, which a Gaussian never reaches at a finite distance, and
  // accepts 1, its peak.
  c.push_back({96,
               "gaussian-pulse",
               "Gaussian Pulse Bandwidth Calculation",
               "comms",
               6,
               "Gaussian Pulse Bandwidth Calculation",
               {{"w", "s", "pulse width (time slot)"},
                {"a", "", "normalized amplitude at the edge of the slot", Rule::UpTo, 0, 1}},
               {{"bw", "Hz", "bandwidth holding 95 % of the power (whole megahertz)"}},
               SolveGaussianPulseBandwidth,
               "w=10n a=0.5"});
  // The thicknesses have no unit because only their ratio matters to the line. The width comes out
  // in the same unit, so both must be entered alike.
  const std::vector<InputSpec> line = {{"z0", "ohm", "line impedance"},
                                       {"substrate", "", "substrate thickness (any unit, the same for both)"},
                                       {"conductor", "", "conductor thickness (the same unit)"},
                                       {"er", "", "dielectric constant"}};
  const std::vector<OutputSpec> lineOut = {{"width", "", "conductor width, in the unit of the thicknesses"},
                                           {"vf", "", "velocity factor"}};
  c.push_back({97, "stripline", "Strip-Line Design", "comms", 7, "Strip-Line Design", line, lineOut,
               SolveStripLineDesign, "z0=50 substrate=0.1 conductor=0.01 er=4"});
  c.push_back({98, "microstrip", "MicroStrip Design", "comms", 8, "Microstrip Design", line, lineOut,
               SolveMicrostripDesign, "z0=50 substrate=0.1 conductor=0.01 er=4"});
  c.push_back({99,
               "db-voltage",
               "Voltage Ratio",
               "comms",
               9,
               "dB conversion, Voltage",
               {{"v2", "V", "voltage V2"}, {"v1", "V", "voltage V1"}},
               {{"db", "dB", "20 log (V2 / V1), to 0.01"}},
               SolveVoltageRatioDb,
               "v2=10 v1=1"});
  // As its output says, the ratio is I1 / I2, the opposite order to V2 / V1 above; i1=10 and i2=1
  // therefore give +20 dB.
  c.push_back({100,
               "db-current",
               "Current Ratio",
               "comms",
               10,
               "dB conversion, Current",
               {{"i2", "A", "current I2"}, {"i1", "A", "current I1"}},
               {{"db", "dB", "20 log (I1 / I2), to 0.01"}},
               SolveCurrentRatioDb,
               "i2=1 i1=10"});
  // Power takes a factor of 10 where voltage and current take 20, so a ratio of 100 is needed for
  // the same 20 dB.
  c.push_back({101,
               "db-power",
               "Power Ratio",
               "comms",
               11,
               "dB conversion, Power",
               {{"p2", "W", "power P2"}, {"p1", "W", "power P1"}},
               {{"db", "dB", "10 log (P2 / P1), to 0.01"}},
               SolvePowerRatioDb,
               "p2=100 p1=1"});
  return c;
}

// Writes a limit for a message. The %g format keeps six significant digits and drops trailing
// zeros, so 20.0 reads "20"; the longest result is far shorter than the buffer.
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Compares the exact spelling, with case. The pointer refers into this calculator's own vector and
// is valid only as long as that vector is unchanged; nullptr means there is no such input.
const InputSpec* Calculator::Input(std::string_view inputName) const {
  for (const InputSpec& in : inputs)
    if (in.name == inputName) return &in;
  return nullptr;
}

const OutputSpec* Calculator::Output(std::string_view outputName) const {
  for (const OutputSpec& out : outputs)
    if (out.name == outputName) return &out;
  return nullptr;
}

const std::vector<Calculator>& Catalogue() {
  // Built on the first call and not at program start, so code that runs during static
  // initialisation can use it too. The vector is const and never reallocates, which keeps the
  // pointers from FindCalculator and SubmenuOf valid.
  static const std::vector<Calculator> kCatalogue = Build();
  return kCatalogue;
}

const std::vector<Family>& Families() {
  // The names must match the family text of the entries in Build. The class-a titles are empty
  // because its one calculator has place 0, so SubmenuOf returns no items for it.
  static const std::vector<Family> kFamilies = {
      {"passive", 1, " Passive Filter Design ", "QUIT", Program::Qorpas, false},
      {"active", 2, " Active Filter Design ", "QUIT", Program::Qoract, false},
      {"supply", 3, " Power Supply Designs ", "Quit to main menu", Program::Qorpow, true},
      {"opamp", 4, " Operational Amplifier Design ", "QUIT", Program::Qorpow, false},
      {"class-a", 5, "", "", Program::Qorpow, false},
      {"timer", 6, " 555 Timer Circuit ", "QUIT", Program::Qorpow, true},
      {"basic", 7, " Basic Electronics ", "QUIT", Program::Qorbas, false},
      {"comms", 8, " Communications Electronics ", "QUIT", Program::Qorbas, false},
  };
  return kFamilies;
}

// Returns the first entry with exactly this name, or nullptr. A mistyped or differently cased name
// is not matched.
const Calculator* FindCalculator(std::string_view name) {
  for (const Calculator& c : Catalogue())
    if (c.name == name) return &c;
  return nullptr;
}

const Family* FindFamily(std::string_view name) {
  for (const Family& f : Families())
    if (f.name == name) return &f;
  return nullptr;
}

// Builds the submenu by writing each calculator to the slot of its place, so the result follows
// the places whatever the table order. The pointers refer to Catalogue and need no freeing.
std::vector<const Calculator*> SubmenuOf(const Family& family) {
  std::vector<const Calculator*> items;
  for (const Calculator& c : Catalogue()) {
    // Places count from 1; a place of 0 means no submenu item. Skipping it also protects the
    // subtraction below, where 0 - 1 cast to size_t would be a huge index.
    if (c.family != family.name || c.place < 1) continue;
    const size_t at = static_cast<size_t>(c.place - 1);
    // Grows only as far as needed and fills new slots with nullptr. A place that no calculator
    // takes would stay nullptr in the result, so keep the places of a family without gaps.
    if (items.size() <= at) items.resize(at + 1, nullptr);
    // A calculator with two batch entries holds one submenu place.
    if (items[at] == nullptr) items[at] = &c;
  }
  return items;
}

// Puts into words what Keeps tests. A change to a case in one needs the same change in the other,
// or users are told a rule that is not applied.
std::string RuleText(const InputSpec& field) {
  switch (field.rule) {
    case Rule::Any: return "any number";
    case Rule::Positive: return "must be greater than 0";
    case Rule::NonNegative: return "must be 0 or more";
    case Rule::UpTo: return "must be greater than 0 and at most " + Number(field.hi);
    case Rule::Range: return "must be from " + Number(field.lo) + " to " + Number(field.hi);
    case Rule::Whole: return "must be a whole number, 1 or more";
    case Rule::Choice: {
      std::string text = "must be one of";
      // Shows the first spelling of each choice, the text before the bar; without a bar find gives
      // npos and substr takes the whole. For the wire metals the message is "must be one of
      // copper, aluminium".
      for (size_t i = 0; i < field.choices.size(); ++i)
        text += (i ? ", " : " ") + std::string(field.choices[i].substr(0, field.choices[i].find('|')));
      return text;
    }
  }
  // Reached only when the rule holds a value outside the cases above, each of which returns.
  return "";
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Unequal lengths cannot match, and testing them first keeps the index into b within bounds in
  // the loop.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Turns a typed word into the number of its choice, counted from 1, or 0 when no spelling matches.
// Keeps refuses 0 for a choice, so an unmatched word cannot pass as a valid one.
int ChoiceOf(const InputSpec& field, std::string_view word) {
  for (size_t i = 0; i < field.choices.size(); ++i) {
    std::string_view spellings = field.choices[i];
    // Walks the spellings of one choice. For "aluminium|aluminum" and the word "Aluminum" the
    // first pass compares the part before the bar, the second the rest, which matches, and the
    // result is 2.
    for (;;) {
      const size_t bar = spellings.find('|');
      if (EqualNoCase(spellings.substr(0, bar), word)) return static_cast<int>(i + 1);
      // No bar left means the last spelling has been compared. The test has to come before
      // remove_prefix, where npos + 1 would wrap to 0 and the loop would never end.
      if (bar == std::string_view::npos) break;
      spellings.remove_prefix(bar + 1);
    }
  }
  return 0;
}

bool Keeps(const InputSpec& field, double v) {
  // Has to come first: Rule::Any accepts whatever reaches it, and infinity would also pass
  // Rule::Positive.
  if (!std::isfinite(v)) return false;
  switch (field.rule) {
    case Rule::Any: return true;
    case Rule::Positive: return v > 0;
    case Rule::NonNegative: return v >= 0;
    // Only the upper limit is read; the lower one is always an excluded 0. Use Rule::Range where 0
    // or another lowest value must be allowed.
    case Rule::UpTo: return v > 0 && v <= field.hi;
    case Rule::Range: return v >= field.lo && v <= field.hi;
    case Rule::Whole: return v >= 1 && v == std::floor(v);
    // A choice travels as a number, so it has to be a whole one between 1 and the count: with two
    // metals 1 and 2 pass, while 0, 1.5 and 3 do not.
    case Rule::Choice: return v >= 1 && v <= static_cast<double>(field.choices.size()) && v == std::floor(v);
  }
  return false;
}

// Checks in a fixed order and returns the first refusal: unknown names, then the fields in the
// order of the entry, then the solver, then its outputs. Limits that involve two fields are not
// tested here.
Result SolveChecked(const Calculator& calc, const Inputs& given) {
  for (const std::string& name : given.Names())
    if (calc.Input(name) == nullptr) return Result::Refuse(name, "is not an input of " + std::string(calc.name));
  // A working copy, so that defaults reach the solver while the caller's inputs stay as they were.
  // The tests below go on reading given, that is, what the user really supplied.
  Inputs in = given;
  for (const InputSpec& field : calc.inputs) {
    if (field.list) {
      const std::vector<double>& values = given.List(field.name);
      // For a list, absent and empty are the same case, so this one test covers both.
      if (values.empty()) return Result::Refuse(field.name, "is required (a comma list)");
      for (double v : values)
        if (!Keeps(field, v)) return Result::Refuse(field.name, RuleText(field));
      // A list has no single value, so the default and the single-value test below must be
      // skipped.
      continue;
    }
    if (!given.Has(field.name)) {
      // Tests whether a default is present, not its value, so a default of 0 counts. Defaults are
      // not passed through Keeps, so a new one must satisfy its own rule.
      if (field.byDefault) {
        in.Set(field.name, *field.byDefault);
      } else if (!field.unknown && field.designs.empty()) {
        return Result::Refuse(field.name, "is required");
      }
      // Nothing is stored for an optional field without a default. The solver finds it missing and
      // can take that as the request to work it out.
      continue;
    }
    if (!Keeps(field, given.Get(field.name))) return Result::Refuse(field.name, RuleText(field));
  }
  // Comes after the input checks, so a wrong input is named first, and before the call, which
  // needs a solver to exist. The empty name means the refusal concerns no single field.
  if (calc.solve == nullptr) return Result::Refuse("", "has no batch form yet: use the workbench page");
  Result result = calc.solve(in);
  // A refusal by the solver is passed on unchanged, with its own field and reason, before any
  // output is looked at.
  if (!result.Ok()) return result;
  // Values a page's fields cannot hold (1e-44 Hz, say) can take a formula
  // past what single precision holds. Only the standing wave ratio of a
  // total reflection is infinite in the circuit itself.
  for (const Output& out : result.outputs) {
    // Only positive infinity under the exact name swr is let through. A swr that is NaN or
    // negative infinity is still refused below, and so is an infinite value under another name.
    const bool genuinelyInfinite = out.name == "swr" && out.exact == std::numeric_limits<double>::infinity();
    if (genuinelyInfinite) continue;
    // The standard value is looked at only when the output was snapped to one; otherwise the exact
    // value alone decides. One bad output refuses the whole result, so no partial design is
    // returned.
    if (!std::isfinite(out.exact) || (out.Snapped() && !std::isfinite(out.standard)))
      return Result::Refuse("", "these inputs leave " + out.name + " without a finite value (out of range)");
  }
  return result;
}
