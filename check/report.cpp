/*
 * Judges values against their targets: Passes applies Meets to the achieved value of each measure
 * and stops at the first miss.
 */
#include "check/report.h"

namespace check {

bool Meets(const Measure& m, double value, std::optional<double> percent) {
  if (m.rule == Rule::Info) return true;
  if (!std::isfinite(value)) return false;
  double slack;
  // 10 percent becomes 20 * log10(1.1), about 0.83 dB, used as slack on either side of the target.
  if (m.decibels) slack = percent ? 20 * std::log10(1 + *percent / 100) : kDefaultDecibels;
  else slack = std::fabs(m.target) * (percent ? *percent : kDefaultPercent) / 100;
  switch (m.rule) {
    case Rule::Near: return std::fabs(value - m.target) <= slack;
    case Rule::AtLeast: return value >= m.target - slack;
    case Rule::AtMost: return value <= m.target + slack;
    case Rule::Info: break;
  }
  return true;
}

bool Passes(const Report& r, std::optional<double> percent) {
  for (const Measure& m : r.measures)
    if (!Meets(m, m.achieved, percent)) return false;
  return true;
}

}  // namespace check
