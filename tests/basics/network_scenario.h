// Scenarios for the reactance, line, resistor and wire calculators of the
// basic and communications module.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/scenario.h"

// Runs calculator `code` as the module program, started by the launcher in
// display mode `mode`.
inline Outcome RunCalculator(int code, std::string_view keys, VideoMode mode = 1) {
  return RunCalculatorPage(code, keys, mode);
}
