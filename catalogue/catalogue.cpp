#include "catalogue/catalogue.h"

#include <cmath>
#include <cstdio>

#include "active/solvers.h"
#include "passive/solvers.h"
#include "power/opamps.h"
#include "power/timers.h"

namespace {

// The inputs and outputs several calculators share.
InputSpec Termination() { return {"r", "ohm", "termination resistance"}; }
InputSpec Cutoff() { return {"fc", "Hz", "cutoff frequency"}; }
InputSpec AttenuationAbove() {
  return {"finf", "Hz", "frequency of maximum attenuation, above fc"};
}
InputSpec AttenuationBelow() {
  return {"finf", "Hz", "frequency of maximum attenuation, below fc"};
}
InputSpec LowEdge() { return {"f1", "Hz", "low frequency point"}; }
InputSpec HighEdge() { return {"f2", "Hz", "high frequency point, above f1"}; }
// The resistor tolerance that picks the standard series. The pages ask for
// it without a suggestion; 5 % is the common grade.
InputSpec Tolerance(Rule rule) {
  InputSpec t{"tol", "%", "resistor tolerance (picks the standard series)", rule, 0, 20, 5};
  return t;
}

OutputSpec Cap(std::string_view name, std::string_view meaning) { return {name, "F", meaning}; }
OutputSpec Ind(std::string_view name, std::string_view meaning) { return {name, "H", meaning}; }

std::vector<InputSpec> CutoffInputs() { return {Termination(), Cutoff()}; }
std::vector<InputSpec> AboveInputs() { return {Termination(), Cutoff(), AttenuationAbove()}; }
std::vector<InputSpec> BelowInputs() { return {Termination(), Cutoff(), AttenuationBelow()}; }
std::vector<InputSpec> BandInputs() { return {Termination(), LowEdge(), HighEdge()}; }

std::vector<OutputSpec> CLOutputs() { return {Cap("c", "each shunt capacitor"), Ind("l", "series inductor")}; }
std::vector<OutputSpec> BandOutputs() {
  return {Ind("l1", "series-arm inductor"), Ind("l2", "shunt-arm inductor"), Cap("c1", "series-arm capacitor"),
          Cap("c2", "shunt-arm capacitor")};
}

// An entry that the workbench offers as a page; its batch form has no inputs
// listed yet and no solver.
Calculator PageOnly(int code, std::string_view name, std::string_view family, int place, std::string_view item) {
  return {code, name, item, family, place, item, {}, {}, nullptr};
}

std::vector<Calculator> Build() {
  std::vector<Calculator> c;
  // Passive filters.
  c.push_back({1, "lowpass-k-pi", "Low Pass Constant-K PI Filters", "passive", 1,
               "Low Pass, Constant-K PI Filters", CutoffInputs(), CLOutputs(), SolveLowPassConstantKPi});
  c.push_back({2, "lowpass-k-t", "Low Pass Constant-K T Filters", "passive", 2, "Low Pass, Constant-K T Filters",
               CutoffInputs(),
               {Cap("c", "shunt capacitor"), Ind("l", "each series inductor")},
               SolveLowPassConstantKT});
  c.push_back({3, "lowpass-m-t", "Low Pass M-Derived T Filters", "passive", 3, "Low Pass, M-Derived T Filters",
               AboveInputs(),
               {Ind("la", "each series inductor"), Ind("lb", "shunt-arm inductor"), Cap("c", "shunt-arm capacitor")},
               SolveLowPassMDerivedT});
  c.push_back({4, "lowpass-m-l", "Low Pass M-Derived L Filters", "passive", 4, "Low Pass, M-Derived L Filters",
               AboveInputs(),
               {Ind("la", "series inductor"), Ind("lb", "shunt-arm inductor"), Cap("c", "shunt-arm capacitor")},
               SolveLowPassMDerivedL});
  c.push_back({5, "lowpass-shunt-m-l", "Low Pass Shunt M-Derived L Filters", "passive", 5,
               "Low Pass, Shunt, M-Derived L Filters", AboveInputs(),
               {Cap("ca", "capacitor across the series inductor"), Cap("cb", "shunt capacitor"),
                Ind("la", "series inductor")},
               SolveLowPassShuntMDerivedL});
  c.push_back({6, "lowpass-shunt-m-pi", "Low Pass Shunt M-Derived PI Filters", "passive", 6,
               "Low Pass, Shunt, M-Derived PI Filters", AboveInputs(),
               {Cap("ca", "capacitor across the series inductor"), Cap("cb", "each shunt capacitor"),
                Ind("la", "series inductor")},
               SolveLowPassShuntMDerivedPi});
  c.push_back({7, "highpass-k-pi", "High-Pass Constant-K PI Filters", "passive", 7, "High Pass, Constant-K Filters",
               CutoffInputs(),
               {Ind("la", "input shunt inductor"), Ind("lb", "output shunt inductor"), Cap("c", "series capacitor")},
               SolveHighPassConstantKPi});
  c.push_back({8, "highpass-k-t", "High-Pass Constant-K T Filters", "passive", 8,
               "High Pass, Constant-K T Filters", CutoffInputs(),
               {Cap("ca", "input series capacitor"), Cap("cb", "output series capacitor"),
                Ind("la", "shunt inductor")},
               SolveHighPassConstantKT});
  c.push_back({9, "highpass-series-m-t", "High-Pass Series M-Derived T Filters", "passive", 9,
               "High Pass, Series, M-Derived T Filters", BelowInputs(),
               {Cap("ca", "each series capacitor"), Cap("cb", "shunt-arm capacitor"), Ind("la", "shunt-arm inductor")},
               SolveHighPassSeriesMDerivedT});
  c.push_back({10, "highpass-shunt-m-pi", "High-Pass Shunt M-Derived PI Filters", "passive", 10,
               "High Pass, Shunt, M-Derived PI Filters", BelowInputs(),
               {Ind("la", "inductor across the series capacitor"), Ind("lb", "each shunt inductor"),
                Cap("c", "series capacitor")},
               SolveHighPassShuntMDerivedPi});
  c.push_back({11, "bandpass-k-pi", "Bandpass Constant-K PI Filters", "passive", 11,
               "Bandpass, Constant-K PI Filters", BandInputs(), BandOutputs(), SolveBandpassConstantKPi});
  c.push_back({12, "bandpass-k-t", "Bandpass Constant-K T Filters", "passive", 12, "Bandpass, Constant-K T Filters",
               BandInputs(), BandOutputs(), SolveBandpassConstantKT});
  c.push_back({13, "bandstop-k-pi", "Band-Elimination Constant-K PI Filters", "passive", 13,
               "Band-Elimination, Constant-K PI Filters", BandInputs(), BandOutputs(), SolveBandElimConstantKPi});
  c.push_back({14, "bandstop-k-t", "Band-Elimination Constant-K T Filters", "passive", 14,
               "Band-Elimination, Constant-K T Filters", BandInputs(), BandOutputs(), SolveBandElimConstantKT});

  // Active filters.
  c.push_back(PageOnly(21, "bandpass-active", "active", 1, "Active Bandpass Filters"));
  c.push_back(PageOnly(22, "bandpass-state-variable", "active", 2, "State Variable Bandpass Filters"));
  c.push_back(PageOnly(23, "bandpass-mfb", "active", 3, "Multiple Feedback Bandpass Filters"));
  c.push_back(PageOnly(24, "notch-wien", "active", 4, "Wien Bridge Notch Filters"));
  c.push_back(PageOnly(25, "notch-twin-tee", "active", 5, "Twin Tee Notch Filters"));
  c.push_back(PageOnly(26, "lowpass-active-1", "active", 6, "Active Low Pass Filter 1"));
  {
    InputSpec c1{"c1", "F", "capacitor C1 (left out: the page's nine standard values in turn)"};
    c1.designs = {1e-9, 1e-8, 2.2e-8, 4.7e-8, 1e-7, 2.2e-7, 4.7e-7, 1e-6, 1e-5};
    c.push_back({27, "lowpass-active-2", "Active Low Pass Filter 2", "active", 7, "Active Low Pass Filter 2",
                 {{"k", "", "gain, above 1"}, Tolerance(Rule::UpTo), Cutoff(),
                  {"d", "", "damping ratio (overdamped = 1.41)"}, c1},
                 {Cap("c1", "capacitor C1 as the table shows it"), Cap("c2", "capacitor C2, K times C1"),
                  {"r1", "ohm", "input resistor R1"}, {"r2", "ohm", "resistor R2 to the plus input"},
                  {"r3", "ohm", "divider resistor R3 to ground"}, {"r4", "ohm", "feedback resistor R4"}},
                 SolveActiveLowPass2});
  }
  c.push_back(PageOnly(28, "lowpass-butterworth-thompson", "active", 8, "Butterworth-Thompson Low Pass Filters"));

  // Power supplies.
  c.push_back(PageOnly(31, "supply-two-diode", "supply", 1, "Two diode full wave regulated power supply"));
  c.push_back(PageOnly(32, "supply-bridge", "supply", 2, "Bridge rectified regulated power supply"));
  c.push_back(PageOnly(33, "supply-dual", "supply", 3, "Dual-output regulated power supply"));
  c.push_back(PageOnly(34, "supply-transformerless", "supply", 4, "Transformerless power supply"));
  c.push_back(PageOnly(35, "supply-interrupt", "supply", 5, "Power supply interrupt time"));

  // Operational amplifiers.
  const InputSpec gbw{"gbw", "Hz", "unity-gain bandwidth of the op amp (741: 1 MHz)", Rule::Positive, 0, 0, 1e6};
  c.push_back({41, "opamp-inverting", "Inverting Operational Amplifier", "opamp", 1, "Inverting Amplifier",
               {Tolerance(Rule::UpTo), {"r1", "ohm", "input impedance (R1)"}, {"gain", "", "DC gain (Vout/Vin)"}, gbw},
               {{"r1", "ohm", "input resistor"},
                {"r2", "ohm", "feedback resistor"},
                {"r3", "ohm", "resistor from the plus input to ground"},
                {"gain", "", "actual DC gain with the standard resistors"},
                {"bandwidth", "Hz", "closed-loop bandwidth"}},
               SolveInvertingAmplifier});
  c.push_back({42, "opamp-noninverting", "Non-Inverting Operational Amplifier", "opamp", 2,
               "Non-Inverting Amplifier",
               {Tolerance(Rule::UpTo), {"r2", "ohm", "feedback resistor (R2)"},
                {"gain", "", "DC gain (Eout/Ein), above 1"}, gbw},
               {{"r1", "ohm", "resistor from the minus input to ground"},
                {"r2", "ohm", "feedback resistor"},
                {"gain", "", "actual DC gain with the standard resistors"},
                {"bandwidth", "Hz", "closed-loop bandwidth"}},
               SolveNonInvertingAmplifier});

  c.push_back(PageOnly(50, "class-a", "class-a", 0, "Class A transistor amplifier design"));

  // 555 timers.
  auto unknown = [](std::string_view name, std::string_view unit, std::string_view meaning) {
    InputSpec in{name, unit, meaning};
    in.unknown = true;
    return in;
  };
  c.push_back({61, "monostable-555", "555 Monostable Timer", "timer", 1, "Monostable Multivibrator (TIMER)",
               {unknown("t", "s", "time delay"), unknown("c", "F", "timing capacitor C1"),
                unknown("r", "ohm", "timing resistor R1"), Tolerance(Rule::Range)},
               {{"t", "s", "time delay"}, {"c", "F", "timing capacitor C1"}, {"r", "ohm", "timing resistor R1"}},
               SolveMonostableTimer});
  InputSpec duty = unknown("d", "%", "duty cycle, less than 50 (only when r1 and r2 are left out)");
  c.push_back({62, "astable-555", "555 Astable Multivibrator", "timer", 2, "Astable Multivibrator (OSCILLATOR)",
               {unknown("f", "Hz", "frequency (up to 100 kHz)"), Tolerance(Rule::Range),
                unknown("c", "F", "timing capacitor C1"), unknown("r1", "ohm", "resistor R1"),
                unknown("r2", "ohm", "resistor R2"), duty},
               {{"f", "Hz", "frequency"},
                {"c", "F", "timing capacitor C1"},
                {"r1", "ohm", "resistor R1"},
                {"r2", "ohm", "resistor R2"},
                {"d", "%", "duty cycle"}},
               SolveAstableTimer});

  // Basic electronics.
  c.push_back(PageOnly(71, "parallel-resistors", "basic", 1, "Parallel resistor calculation"));
  c.push_back(PageOnly(72, "standard-resistor", "basic", 2, "Standard value resistance calculator"));
  c.push_back(PageOnly(73, "bypass-capacitor", "basic", 3, "Bypass capacitor calculation"));
  c.push_back(PageOnly(74, "reactance-c", "basic", 4, "Capacitive reactance calculation"));
  c.push_back(PageOnly(87, "lc-capacitance", "basic", 5, "Capacitance of LC network"));
  c.push_back(PageOnly(75, "lc-frequency", "basic", 6, "Frequency of LC network"));
  c.push_back(PageOnly(76, "reactance-l", "basic", 7, "Inductive reactance calculation"));
  c.push_back(PageOnly(88, "lc-inductance", "basic", 8, "Inductance of LC network"));
  c.push_back(PageOnly(77, "wire-inductance", "basic", 9, "Inductance of a straight wire"));
  c.push_back(PageOnly(78, "wire-pair-inductance", "basic", 10, "Inductance of a parallel wire pair"));
  c.push_back(PageOnly(79, "wire-group-inductance", "basic", 11,
                       "Inductance of circularly arranged group of parallel wires"));
  c.push_back(PageOnly(80, "tuned-circuit", "basic", 12, "Tuned circuit calculation and coil winding"));
  c.push_back(PageOnly(81, "turns-ratio", "basic", 13, "Transformer turns ratio"));
  c.push_back(PageOnly(82, "delta-wye", "basic", 14, "Delta to Wye transformations"));
  c.push_back(PageOnly(83, "wye-delta", "basic", 15, "Wye to Delta transformations"));
  c.push_back(PageOnly(84, "wire-size-resistance", "basic", 16, "Wire size from resistance and length"));
  c.push_back(PageOnly(85, "wire-resistance", "basic", 17, "Wire resistance calculator"));
  c.push_back(PageOnly(86, "wire-size-current", "basic", 18, "Wire size from current capacity"));

  // Communications electronics.
  c.push_back(PageOnly(91, "rf-coil", "comms", 1, "RF air-core inductor design"));
  c.push_back(PageOnly(92, "vswr", "comms", 2, "Voltage Standing Wave Ratio (VSWR)"));
  c.push_back(PageOnly(93, "lossless-line", "comms", 3, "Lossless Transmission Lines"));
  c.push_back(PageOnly(94, "single-wire-line", "comms", 4, "Single-Wire Transmission line"));
  c.push_back(PageOnly(95, "two-wire-line", "comms", 5, "Two-Wire Transmission line"));
  c.push_back(PageOnly(96, "gaussian-pulse", "comms", 6, "Gaussian Pulse Bandwidth Calculation"));
  c.push_back(PageOnly(97, "stripline", "comms", 7, "Strip-Line Design"));
  c.push_back(PageOnly(98, "microstrip", "comms", 8, "Microstrip Design"));
  c.push_back(PageOnly(99, "db-voltage", "comms", 9, "dB conversion, Voltage"));
  c.push_back(PageOnly(100, "db-current", "comms", 10, "dB conversion, Current"));
  c.push_back(PageOnly(101, "db-power", "comms", 11, "dB conversion, Power"));
  return c;
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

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
  static const std::vector<Calculator> kCatalogue = Build();
  return kCatalogue;
}

const std::vector<Family>& Families() {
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

std::vector<const Calculator*> SubmenuOf(const Family& family) {
  std::vector<const Calculator*> items;
  for (const Calculator& c : Catalogue()) {
    if (c.family != family.name || c.place < 1) continue;
    const size_t at = static_cast<size_t>(c.place - 1);
    if (items.size() <= at) items.resize(at + 1, nullptr);
    // A calculator with two batch entries holds one submenu place.
    if (items[at] == nullptr) items[at] = &c;
  }
  return items;
}

std::string RuleText(const InputSpec& spec) {
  switch (spec.rule) {
    case Rule::Any: return "any number";
    case Rule::Positive: return "must be greater than 0";
    case Rule::NonNegative: return "must be 0 or more";
    case Rule::UpTo: return "must be greater than 0 and at most " + Number(spec.hi);
    case Rule::Range: return "must be from " + Number(spec.lo) + " to " + Number(spec.hi);
    case Rule::Whole: return "must be a whole number, 1 or more";
    case Rule::Choice: {
      std::string text = "must be one of";
      for (size_t i = 0; i < spec.choices.size(); ++i) text += (i ? ", " : " ") + std::string(spec.choices[i]);
      return text;
    }
  }
  return "";
}

bool Keeps(const InputSpec& spec, double v) {
  if (!std::isfinite(v)) return false;
  switch (spec.rule) {
    case Rule::Any: return true;
    case Rule::Positive: return v > 0;
    case Rule::NonNegative: return v >= 0;
    case Rule::UpTo: return v > 0 && v <= spec.hi;
    case Rule::Range: return v >= spec.lo && v <= spec.hi;
    case Rule::Whole: return v >= 1 && v == std::floor(v);
    case Rule::Choice: return v >= 1 && v <= static_cast<double>(spec.choices.size()) && v == std::floor(v);
  }
  return false;
}

Result SolveChecked(const Calculator& calc, const Inputs& given) {
  for (const std::string& name : given.Names())
    if (calc.Input(name) == nullptr) return Result::Refuse(name, "is not an input of " + std::string(calc.name));
  Inputs in = given;
  for (const InputSpec& spec : calc.inputs) {
    if (spec.list) {
      const std::vector<double>& values = given.List(spec.name);
      if (values.empty()) return Result::Refuse(spec.name, "is required (a comma list)");
      for (double v : values)
        if (!Keeps(spec, v)) return Result::Refuse(spec.name, RuleText(spec));
      continue;
    }
    if (!given.Has(spec.name)) {
      if (spec.byDefault) {
        in.Set(spec.name, *spec.byDefault);
      } else if (!spec.unknown && spec.designs.empty()) {
        return Result::Refuse(spec.name, "is required");
      }
      continue;
    }
    if (!Keeps(spec, given.Get(spec.name))) return Result::Refuse(spec.name, RuleText(spec));
  }
  if (calc.solve == nullptr) return Result::Refuse("", "has no batch form yet: use the workbench page");
  return calc.solve(in);
}
