// Helpers shared by the coil, tuned-circuit, wire-inductance and ratio page
// tests.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/scenario.h"

// One calculator of the basic and communications module on a fresh text
// screen.
inline Outcome RunCode(SelectionCode code, std::string_view keys) {
  return RunProgramUnit(Program::Qorbas, {1, code}, keys);
}

// The framed title line as the screen shows it.
inline std::string TitleBar(std::string_view title) {
  std::string rule;
  for (size_t i = 0; i < (80 - title.size()) / 2; ++i) rule += "═";
  return rule + std::string(title) + rule;
}
