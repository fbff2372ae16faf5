// The long monkey run: `kvmonkey [total-keys] [first-seed]` spreads the keys
// over every target, prints the figures and any failure with its seed, and
// exits 1 when a check failed.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/monkey/monkey.h"

int main(int argc, char** argv) {
  const uint64_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000ULL;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const auto targets = AllMonkeyTargets();
  const uint64_t each = total / targets.size() + 1;
  uint64_t keys = 0, runs = 0, handOvers = 0, probes = 0, failures = 0;
  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < targets.size(); ++i) {
    const MonkeyResult r = RunMonkey(targets[i], seed + i, each);
    keys += r.keys;
    runs += r.runs;
    handOvers += r.handOvers;
    probes += r.probes;
    if (!r.failure.empty()) {
      ++failures;
      std::printf("FAIL %s\n", r.failure.c_str());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu targets, %llu keys, %llu runs, %llu hand-overs, %llu refusal probes, %llu failures, %.1f s\n",
              targets.size(), static_cast<unsigned long long>(keys), static_cast<unsigned long long>(runs),
              static_cast<unsigned long long>(handOvers), static_cast<unsigned long long>(probes),
              static_cast<unsigned long long>(failures), seconds);
  return failures == 0 ? 0 : 1;
}
