// The fourteen coil, tuned-circuit, wire-inductance and ratio calculators
// are reached from the launcher's submenus and hand back to them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/workbench.h"

namespace {

// The first item is already highlighted when a menu opens, so item n takes n - 1 strokes, and 0
// gives an empty script.
std::string Downs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Down}";
  return keys;
}

TEST(CoilAndRatioCalculators, ReachedFromTheirSubmenus) {
  // In the rows below, a code is its item plus 68 in submenu 7 (item 9 gives 77) and plus 90 in
  // submenu 8 (item 1 gives 91).
  struct Case {
    SelectionCode submenu;
    int item;  // from 1
    SelectionCode code;
    const char* title;
  } cases[] = {
      {7, 9, 77, " Inductance of a Straight Wire "},
      {7, 10, 78, " Inductance of a Parallel Wire Pair "},
      {7, 11, 79, " Inductance of a Circularly Arranged Group of Parallel Wires "},
      {7, 12, 80, " Tuned Circuit and Coil Winding "},
      {7, 13, 81, " Transformer Turns Ratio "},
      {7, 14, 82, " Delta to Wye Transformations "},
      {7, 15, 83, " Wye to Delta Transformations "},
      {8, 1, 91, " RF Air-core inductor design "},
      {8, 6, 96, " Gaussian Pulse Bandwidth Calculation "},
      {8, 7, 97, " Strip-Line Design "},
      {8, 8, 98, " MicroStrip Design "},
      {8, 9, 99, " Voltage Ratio "},
      {8, 10, 100, " Current Ratio "},
      {8, 11, 101, " Power Ratio "},
  };
  for (const Case& c : cases) {
    // Starting the chain with the submenu's own code makes the launcher open that submenu at once,
    // with no keys spent on the title or main menu.
    Bench bench(Downs(c.item - 1) + "{Enter}", 1, c.submenu);
    const Outcome o = RunWorkbench(bench);
    EXPECT_EQ(o.handedTo, Program::Qorbas) << c.code;
    EXPECT_EQ(o.chain.selection, c.code);
    EXPECT_EQ(o.Row(2), TitleBar(c.title)) << c.code;
  }
}

TEST(CoilAndRatioCalculators, LeavingReopensTheSubmenu) {
  // The tuned circuit's QUIT reopens the basic electronics submenu.
  Bench basic(Downs(11) + "{Enter}{Up}{Enter}", 1, 7);
  // Eleven strokes down reach item 12, code 80, and {Up}{Enter} then picks QUIT. The selection
  // must be back at 7 afterwards, since that is what tells the launcher which submenu to reopen.
  const Outcome b = RunWorkbench(basic);
  EXPECT_EQ(b.handedTo, Program::Qorvex);
  EXPECT_EQ(b.chain.selection, 7);
  EXPECT_NE(b.Text().find(" Basic Electronics "), std::string::npos);
  EXPECT_NE(b.Text().find("    Tuned circuit calculation and coil winding"), std::string::npos);

  // N after a decibel conversion reopens the communications submenu.
  Bench comms(Downs(10) + "{Enter}1{Enter}2{Enter}n", 1, 8);
  // Item 11 is the power ratio, code 101. It reads 1 and 2 before asking whether to go on, and n
  // must put the selection back to 8.
  const Outcome c = RunWorkbench(comms);
  EXPECT_EQ(c.handedTo, Program::Qorvex);
  EXPECT_EQ(c.chain.selection, 8);
  EXPECT_NE(c.Text().find(" Communications Electronics "), std::string::npos);
}

}  // namespace
