// Helpers the checks share: reading named values and making measures.
#pragma once

#include <stdexcept>
#include <string>

#include "check/report.h"

namespace check::detail {

// A value the check needs is missing or not a number.
struct MissingValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline double Get(const Values& v, const char* name) {
  const auto it = v.find(name);
  if (it == v.end()) throw MissingValue(std::string("missing value ") + name);
  if (!std::isfinite(it->second)) throw MissingValue(std::string("value ") + name + " is not a number");
  return it->second;
}

inline Measure M(const char* id, const char* label, const char* unit, double target, Rule rule = Rule::Near) {
  Measure m;
  m.id = id;
  m.label = label;
  m.unit = unit;
  m.target = target;
  m.rule = rule;
  return m;
}

}  // namespace check::detail
