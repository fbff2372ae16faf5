#include "toolkit/module.h"

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace {

int ran = 0;

constexpr ModulePage kPages[] = {
    {31, [](Session&) { ran = 31; }},
    {35, [](Session&) { ran = 35; }},
};

Outcome RunWithCode(SelectionCode code) {
  ran = 0;
  Bench b("", 1, code);
  return b.Run([](Session& s) { RunModulePages(s, Program::Qorpow, kPages); });
}

}  // namespace

// The page of the stored code runs, the submenu number goes back to the
// launcher; a code the module does not hold runs nothing and stays.
TEST(RunModulePages, RunsThePageOfTheCodeAndHandsBack) {
  struct Case {
    SelectionCode code;
    int page;
    SelectionCode back;
  } cases[] = {{31, 31, 3}, {35, 35, 3}, {33, 0, 3}, {77, 0, 77}};
  for (const Case& c : cases) {
    const Outcome out = RunWithCode(c.code);
    EXPECT_EQ(ran, c.page) << c.code;
    EXPECT_EQ(out.chain.selection, c.back) << c.code;
    EXPECT_EQ(out.handedTo, Program::Qorvex) << c.code;
  }
}
