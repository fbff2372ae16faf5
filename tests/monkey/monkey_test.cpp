#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/monkey/monkey.h"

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
    EXPECT_TRUE(r.failure.empty()) << r.failure;
  }
  EXPECT_GT(keys, 0u);
}
