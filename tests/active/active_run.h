// One active filter calculator run on the headless console from its
// selection code with a key script.
#pragma once

#include <string_view>

#include "tests/support/scenario.h"

inline Outcome RunActive(int code, std::string_view keys, VideoMode mode = 1) {
  Bench bench(keys, mode, static_cast<SelectionCode>(code));
  return bench.RunProgram(Program::Qoract);
}
