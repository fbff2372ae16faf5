// The batch command in one process: every calculator's example design, and
// a 10 000-point sweep (target: under 50 ms in a release build).
#include <benchmark/benchmark.h>

#include <sstream>

#include "catalogue/batch.h"

namespace {

// An example is split at blanks, so its words reach RunBatch as a shell would pass them, but
// without quoting. Calculators with an empty example are left out and do not count in the designs
// counter.
std::vector<std::vector<std::string>> ExampleRuns() {
  std::vector<std::vector<std::string>> runs;
  for (const Calculator& c : Catalogue()) {
    if (c.example.empty()) continue;
    std::vector<std::string> args = {"run", std::string(c.name)};
    std::istringstream words{std::string(c.example)};
    for (std::string w; words >> w;) args.push_back(w);
    args.push_back("--json");
    runs.push_back(std::move(args));
  }
  return runs;
}

void AllDesigns(benchmark::State& state) {
  const auto runs = ExampleRuns();
  for (auto _ : state) {
    size_t bytes = 0;
    // The sizes are summed so that the result depends on every run and the compiler cannot drop
    // one.
    for (const auto& args : runs) bytes += RunBatch(args).out.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["designs"] = static_cast<double>(runs.size());
}
BENCHMARK(AllDesigns)->Unit(benchmark::kMillisecond);

void Sweep10000(benchmark::State& state) {
  // The sweep of f gives 10 000 points; c and d are single values, so they multiply that by 1.
  const std::vector<std::string> args = {"run", "astable-555", "f=1..100k/10000log", "c=10n", "d=25", "--csv"};
  for (auto _ : state) {
    const BatchOutput out = RunBatch(args);
    benchmark::DoNotOptimize(out.out.data());
  }
}
BENCHMARK(Sweep10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
