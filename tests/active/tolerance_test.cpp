#include <gtest/gtest.h>

#include "active/qoract.h"
#include "tests/support/scenario.h"

// Every active filter asks for a resistor tolerance; one wider than the
// standard series hold is refused with the bell and asked again.
TEST(ActiveTolerance, WideToleranceIsAskedAgain) {
  const Outcome o = RunPage(RunQoract, 21, "50{Enter}");
  EXPECT_TRUE(o.waitingForKey);
  EXPECT_EQ(o.screen.bells, 1);
  EXPECT_EQ(o.Row(21), " Enter resistor tolerance (%): __");
}
