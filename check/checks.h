// The design check of every calculator whose result is a circuit: what the
// printed (standard, rounded) parts actually do, held against what the
// user asked for, with the SPICE deck of the same circuit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/report.h"

namespace check {

// True for the selection codes whose result is a circuit: 1 to 14, 21 to
// 28, 31 to 35, 41, 42, 50, 61 and 62.
bool HasCircuit(int code);

// The names of the values the check of `code` reads (targets first, then
// the printed parts), in SI units.
std::vector<std::string> RequiredValues(int code);

// Analyses the design. Empty, with `error` saying why, for a code without
// a circuit, a missing value, or parts no circuit can be built from.
std::optional<Report> CheckDesign(int code, const Values& values, std::string* error = nullptr);

}  // namespace check
