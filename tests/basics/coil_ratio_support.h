// Helpers shared by the coil, tuned-circuit, wire-inductance and ratio page
// tests.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/scenario.h"

// One calculator of the basic and communications module on a fresh text
// screen.
inline Outcome RunCode(SelectionCode code, std::string_view keys) {
  return RunCalculatorPage(code, keys);
}
