// Running a deck in ngspice (batch mode) and reading its .meas results.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "check/report.h"

namespace check {

// True when an `ngspice` program is on the PATH.
bool NgspiceAvailable();

struct SimulatorRun {
  bool ran = false;    // ngspice started and ended without an error line
  std::string output;  // what it printed
  // The .meas results by name; a line with "at=" also gives name + "@at".
  std::map<std::string, double> values;
};

// Runs `deck` with `ngspice -b`.
SimulatorRun RunNgspice(const std::string& deck);

// Runs the report's deck and fills `simulated` of each measure it gives.
// False when ngspice is missing or failed.
bool Simulate(Report& report);

// The .meas results in ngspice's output.
std::map<std::string, double> ParseMeasures(const std::string& output);

}  // namespace check
