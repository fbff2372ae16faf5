/*
 * Runs a deck through the external ngspice program and brings the printed results back into a
 * report. Simulate passes the deck to RunNgspice, which writes it to a temporary file, collects
 * the program's output through a pipe and has ParseMeasures turn it into a map. Simulate then
 * looks up each measure there by its id.
 */
#include "check/ngspice.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace check {

bool NgspiceAvailable() {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    const std::string candidate = dir + "/ngspice";
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::map<std::string, double> ParseMeasures(const std::string& output) {
  // A line "fc = 10 at= 20" gives fc = 10 and fc@at = 20.
  static const std::regex line(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*([-+0-9.eE]+)(\s+at=\s*([-+0-9.eE]+))?)");
  std::map<std::string, double> values;
  std::stringstream in(output);
  std::string text;
  while (std::getline(in, text)) {
    std::smatch m;
    if (!std::regex_search(text, m, line)) continue;
    // The pattern also matches text such as "-", on which std::stod throws; that line is passed
    // over and reading goes on.
    try {
      values[m[1].str()] = std::stod(m[2].str());
      if (m[4].matched) values[m[1].str() + "@at"] = std::stod(m[4].str());
    } catch (const std::exception&) {
    }
  }
  return values;
}

SimulatorRun RunNgspice(const std::string& deck) {
  SimulatorRun run;
  if (!NgspiceAvailable()) return run;
  std::string name = (std::filesystem::temp_directory_path() / "kirvano-deck-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return run;
  close(fd);
  {
    std::ofstream file(name);
    file << deck;
  }
  const std::string command = "ngspice -b '" + name + "' 2>&1 </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
    const int status = pclose(pipe);
    run.ran = status == 0 && run.output.find("Error") == std::string::npos;
  }
  // The file can go now because pclose has waited for ngspice to end.
  std::remove(name.c_str());
  run.values = ParseMeasures(run.output);
  return run;
}

bool Simulate(Report& report) {
  const SimulatorRun run = RunNgspice(report.deck);
  if (!run.ran) return false;
  for (Measure& m : report.measures) {
    const auto it = run.values.find(m.fromAt ? m.id + "@at" : m.id);
    // A measure without a result keeps its `simulated` as it was.
    if (it != run.values.end()) m.simulated = it->second;
  }
  return true;
}

}  // namespace check
