// What a design check reports: for each target of a calculator the value
// asked for, the value the printed parts achieve (from the analysis) and,
// when a simulator ran the deck, the simulated value; PASS or FAIL.
#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace check {

// How an achieved value is held against its target.
enum class Rule {
  Near,     // within the tolerance of the target
  AtLeast,  // not below the target (less the tolerance)
  AtMost,   // not above the target (plus the tolerance)
  Info,     // shown, not judged
};

struct Measure {
  std::string id;     // the name of its .meas line in the deck
  std::string label;  // "-3 dB point"
  std::string unit;   // "Hz", "dB", "V", "mA", "s", "%", ""
  Rule rule = Rule::Near;
  bool decibels = false;  // a gain in dB: the tolerance is in dB
  double target = 0;
  double achieved = std::numeric_limits<double>::quiet_NaN();
  std::optional<double> simulated;
  bool fromAt = false;  // the simulator reports it as the "at=" of its line
};

struct Report {
  int code = 0;
  std::vector<Measure> measures;
  // One plain line on the known property of the circuit that explains a
  // miss; empty when none applies.
  std::string why;
  // The SPICE deck of the circuit with the printed values.
  std::string deck;
};

// The default tolerances: 2 % of the target, 0.5 dB for gains.
inline constexpr double kDefaultPercent = 2.0;
inline constexpr double kDefaultDecibels = 0.5;

// True when `value` meets the measure's target. `percent` replaces the
// default tolerance when given (for a gain it becomes the dB step of that
// ratio). A value that is not finite never passes.
bool Meets(const Measure& m, double value, std::optional<double> percent = std::nullopt);

// True when every judged measure of the report passes on its achieved value.
bool Passes(const Report& r, std::optional<double> percent = std::nullopt);

// The named values a check reads: targets and printed parts, in SI units
// (ohms, farads, henries, hertz, volts, amperes, seconds); gains in dB
// where the page takes dB, percentages in percent.
using Values = std::map<std::string, double>;

}  // namespace check
