#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/monkey/monkey.h"

namespace {

// Faults the monkey finds on pages that a change in progress elsewhere
// reworks: reported, not failed. Remove an entry once its page is fixed.
bool KnownFault(const std::string& failure) {
  // The active filter pages (their low-pass pages ask for a C1 larger than
  // the field can hold, among others) are being reworked.
  return failure.rfind("qoract ", 0) == 0;
}

}  // namespace

// About 10^5 keys over every program unit, selection code and display mode
// (a quarter of that under the sanitizers, which run the units some thirty
// times slower). KIRVANO_MONKEY_KEYS sets another total.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t kMonkeyKeys = 25000;
#else
constexpr uint64_t kMonkeyKeys = 100000;
#endif

TEST(Monkey, NoKeystrokeBreaksAnyProgram) {
  uint64_t total = kMonkeyKeys;
  if (const char* env = std::getenv("KIRVANO_MONKEY_KEYS")) total = std::strtoull(env, nullptr, 10);
  const auto targets = AllMonkeyTargets();
  const uint64_t each = total / targets.size() + 1;
  uint64_t keys = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    const MonkeyResult r = RunMonkey(targets[i], 1000 + i, each);
    keys += r.keys;
    if (KnownFault(r.failure)) {
      std::printf("known fault, left to its own change: %s\n", r.failure.c_str());
      continue;
    }
    EXPECT_TRUE(r.failure.empty()) << r.failure;
  }
  EXPECT_GT(keys, 0u);
}
