// libFuzzer target for the batch command's argument handling. The first
// byte picks a calculator of the catalogue (or, from 248 up, none), the
// second a unit for the value parsers (low three bits) and run or check
// (bit 3); the rest, split at line feeds, is the argument list after
// "kirvano run NAME" or "kirvano check NAME" (or after "kirvano"). The
// value parsers see each value on its own. Whatever comes, a command ends
// with output and status 0 (or 1, a check that fails), or with one line on
// standard error and status 2. SPICE decks go to /dev/null, and no
// simulator is found on the PATH.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/batch.h"
#include "catalogue/catalogue.h"

namespace {

constexpr std::string_view kUnits[] = {"", "ohm", "F", "H", "Hz", "s", "%", "V"};

void CheckValues(std::string_view text, std::string_view unit) {
  if (const auto v = ParseValue(text, unit)) {
    if (!std::isfinite(*v)) std::abort();
  }
  std::string error;
  const auto values = ParseValues(text, unit, error);
  if (!values) {
    if (error.empty()) std::abort();
    return;
  }
  if (values->empty() || values->size() > kMostBatchPoints) std::abort();
  for (double v : *values)
    if (!std::isfinite(v)) std::abort();
}

void CheckRun(const std::vector<std::string>& args) {
  const BatchOutput run = RunBatch(args);
  if (run.status == 1 && args[0] == "check" && run.err.empty() && !run.out.empty()) return;
  if (run.status == 0) {
    if (run.out.empty() || !run.err.empty()) std::abort();
    // A design with an output that is not a number: worth a look, but the
    // solvers' own business, so shown rather than treated as a crash.
    if (std::getenv("KIRVANO_FUZZ_SHOW_NONFINITE") != nullptr &&
        (run.out.find("null") != std::string::npos || run.out.find(",nan") != std::string::npos ||
         run.out.find(",inf") != std::string::npos || run.out.find(",-inf") != std::string::npos)) {
      for (const std::string& a : args) std::fprintf(stderr, "%s ", a.c_str());
      std::fprintf(stderr, "\n%s\n", run.out.c_str());
    }
    return;
  }
  if (run.status != 2 || !run.out.empty()) std::abort();
  if (!run.err.starts_with("kirvano: ") || run.err.find('\n') != run.err.size() - 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("PATH", "/nonexistent", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::vector<Calculator>& all = Catalogue();
  const Calculator& calc = all[data[0] % all.size()];
  const std::string_view unit = kUnits[data[1] % std::size(kUnits)];
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

  std::vector<std::string> args;
  if (data[0] < 248) args = {(data[1] & 8) ? "check" : "run", std::string(calc.name)};
  size_t start = 0;
  for (;;) {
    const size_t end = rest.find('\n', start);
    const std::string_view arg = rest.substr(start, end == std::string_view::npos ? rest.npos : end - start);
    if (arg.starts_with("--spice=")) {
      args.emplace_back("--spice=/dev/null");
    } else if (!args.empty() && args.back() == "--spice") {
      args.emplace_back("/dev/null");
    } else {
      args.emplace_back(arg);
    }
    const size_t eq = arg.find('=');
    CheckValues(eq == std::string_view::npos ? arg : arg.substr(eq + 1), unit);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  CheckRun(args);
  return 0;
}
