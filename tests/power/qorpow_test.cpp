/*
 * Runs calculator codes through RunQorpow with scripted keys and checks which program gets control
 * and which selection is left in the chain. A calculator that is finished normally leaves the tens
 * digit of its own code (31 gives 3, 62 gives 6), while Esc in the first field leaves 9.
 */
#include "power/qorpow.h"

#include <gtest/gtest.h>

#include "console/keys.h"

#include "tests/power/power_support.h"

namespace {

// Each calculator closes with its own question; the module then hands back
// the number of the submenu it came from.
TEST(Qorpow, HandBackValues) {
  const std::string supplyKeys = SupplyKeys("12", "3", "1", "117", "105", "130", "1");
  struct Case {
    SelectionCode code;
    std::string keys;
    SelectionCode back;
  };
  const Case cases[] = {
      {31, supplyKeys + "n", 3},
      {32, supplyKeys + "n", 3},
      {33, supplyKeys + "n", 3},
      {34, "120{Enter}12{Enter}60{Enter}1000{Enter}.27{Enter}n", 3},
      {35, "20{Enter}2{Enter}12{Enter}1{Enter}4700{Enter}n", 3},
      {41, "5{Enter}10000{Enter}10{Enter}1{Enter}x", 4},
      {42, "5{Enter}100000{Enter}11{Enter}1{Enter}x", 4},
      {50, "5{Enter}s0{Enter}50{Enter}50{Enter}200{Enter}12{Enter}1000{Enter}5{Enter}.01{Enter}1{Enter}2{Enter}x", 5},
      {61, ".01{Enter}1{Enter}5{Enter}n", 6},
      {62, "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}25{Enter}n", 6},
  };
  // The scripts do not fit mode 2, where a supply page waits for one more key after its
  // explanation.
  for (int m : {1, 3}) {
    const auto mode = static_cast<VideoMode>(m);
    for (const Case& c : cases) {
      const Outcome o = RunPage(RunQorpow, c.code, c.keys, mode);
      ASSERT_TRUE(o.handedTo.has_value()) << c.code << " mode " << mode;
      EXPECT_EQ(*o.handedTo, Program::Qorvex) << c.code;
      EXPECT_EQ(o.chain.selection, c.back) << c.code << " mode " << mode;
      // Equal counts mean the page used up its whole script; a question removed from a page would
      // leave keys unread.
      EXPECT_EQ(o.keysRead, ParseKeyScript(c.keys).size()) << c.code << " mode " << mode;
    }
  }
}

TEST(Qorpow, EscInAFieldLeavesForTheMainMenu) {
  for (int c : {31, 34, 35, 41, 42, 50, 61, 62}) {
    const auto code = static_cast<SelectionCode>(c);
    const Outcome o = RunPage(RunQorpow, code, "{Esc}");
    EXPECT_EQ(*o.handedTo, Program::Qorvex) << code;
    EXPECT_EQ(o.chain.selection, 9) << code;
  }
}

}  // namespace
