// The twin tee's base resistance where single-precision rounding of the
// square root of 2 would move it across the half-ohm boundary.
#include <gtest/gtest.h>

#include "active/notch.h"

TEST(AuditTwinTeeFormulas, SquareRootOfTwoStaysInTheExpression) {
  // 1 / (sqrt(2) x 0.2489 uF x 1968 x 3.14159) is just below 459.5 ohms.
  const TwinTeeDesign d = DesignTwinTee(1968, 0.2489f);
  EXPECT_LT(d.rb, 459.5f);
  EXPECT_EQ(d.unit, "Ohm");
  EXPECT_NEAR(d.r5, 100 * d.rb, 0.01);
}
