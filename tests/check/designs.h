// One worked design of every calculator with a circuit: the inputs a user
// types and the parts its page prints, in SI units, as the check reads
// them. The parts come from the calculators' own formulas, moved to the
// standard values and rounded as the pages show them.
#pragma once

#include <vector>

#include "check/report.h"

namespace checktest {

struct Design {
  int code;
  check::Values values;
};

// The table: one design per circuit calculator.
std::vector<Design> Designs();

// The same design for one code.
check::Values DesignFor(int code);

// The active low pass 2 with the parts it prints (standard, rounded) or
// with the exact formula values.
check::Values LowPassTwoDesign(double fc, double k, double d, double c1, double tolerance, bool printed);

}  // namespace checktest
