/*
 * Drives the launcher with scripted keys and checks the screen, the video mode and selection left
 * in the chain, and the program it hands over to. Launcher() runs that one program, so a handover
 * ends the run and shows in handedTo; tests that use RunWorkbench follow the handover and see the
 * screen that comes after it. The submenu tests share one table, Submenus(), with the rows, hint
 * row, program and selection codes of each menu. The later tests call the menu and title bar
 * helpers directly, inside a small session of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/workbench.h"
#include "toolkit/menu.h"

namespace {

const std::string kMarker = "══►";
const std::string kMainBar =
    std::string() + "═══════════════════════" + " Computer Assisted Circuit Design " + "═══════════════════════";

// Starts the launcher with the given video mode and selection. A run that uses up its keys while
// the program still wants one is reported as waitingForKey.
Outcome Launcher(ChainState chain, std::string_view keys) {
  Bench bench(keys, chain.videoMode, chain.selection);
  return RunProgram(bench, Program::Qorvex);
}

// Appends a string rather than a char, because the line character takes several bytes in UTF-8.
std::string Rule(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "═";
  return s;
}

}  // namespace

// Video mode 0 means that none is chosen yet, which brings up the title screen. None of these keys
// is 1, 2 or 3, so the mode stays 0.
TEST(TitleScreen, WaitsForADisplayModeAndIgnoresOtherKeys) {
  Outcome out = Launcher({0, 0}, "x{Esc}{Enter}{Up}9");
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.chain.videoMode, 0);
  EXPECT_EQ(out.Row(3), std::string(24, ' ') + "Kirvano ver 3.1");
  EXPECT_EQ(out.Row(9), std::string(24, ' ') + "Select video graphic mode");
  ExpectRows(out, 11,
             {std::string(34, ' ') + "1 TEXT", std::string(34, ' ') + "2 CGA", std::string(34, ' ') + "3 EGA/VGA"});
  EXPECT_EQ(out.screen.bells, 0);
  EXPECT_EQ(out.At(3, 25).fg, 15);
  EXPECT_EQ(out.At(3, 25).bg, 1);
  EXPECT_EQ(out.screen.border, 0);
}

TEST(TitleScreen, NegativeVideoModeCountsAsNotChosen) {
  Outcome out = Launcher({-1, 0}, "3");
  EXPECT_EQ(out.chain.videoMode, 3);
  EXPECT_EQ(out.Row(2), kMainBar);
}

TEST(MainMenu, LayoutAfterChoosingAMode) {
  for (const char* key : {"1", "2", "3"}) {
    Outcome out = Launcher({0, 0}, key);
    EXPECT_EQ(out.chain.videoMode, key[0] - '0');
    EXPECT_EQ(out.Row(1), "");
    EXPECT_EQ(out.Row(2), kMainBar);
    EXPECT_EQ(out.Row(4), kMarker + " Passive filters");
    EXPECT_EQ(out.Row(5), "    Active filters");
    EXPECT_EQ(out.Row(8), "    Class A transistor amplifier design");
    // The last item is on row 12, row 13 is blank and the hint is on row 14. The hint fills the
    // line exactly: 22 + 36 + 22 = 80 columns.
    ExpectRows(out, 12, {"    Quit to DOS", "", Rule(22) + " Use ↑ / ↓ keys and Enter to select " + Rule(22)});
    EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  }
}

// The marker runs over rows 4 to 12 and wraps at the ends. 8 and H move it up, 2 and P move it
// down; H and P are also the second bytes of the Up and Down keystrokes.
TEST(MainMenu, MarkerWrapsAndMovesWithTheFourKeys) {
  EXPECT_EQ(Launcher({1, 0}, "{Up}").Row(12), kMarker + " Quit to DOS");
  Outcome up = Launcher({1, 0}, "{Up}");
  EXPECT_EQ(up.Row(4), "    Passive filters");
  EXPECT_EQ(Launcher({1, 0}, "{Up}{Down}").Row(4), kMarker + " Passive filters");
  EXPECT_EQ(Launcher({1, 0}, "22").Row(6), kMarker + " Power supplies");
  EXPECT_EQ(Launcher({1, 0}, "8").Row(12), kMarker + " Quit to DOS");
  EXPECT_EQ(Launcher({1, 0}, "PP").Row(6), kMarker + " Power supplies");
  EXPECT_EQ(Launcher({1, 0}, "H").Row(12), kMarker + " Quit to DOS");
  // Lower-case letters, other cursor keys and other extended keys do nothing.
  Outcome still = Launcher({1, 0}, "hp{Left}{Right}{PgDn}{F1}x");
  EXPECT_EQ(still.Row(4), kMarker + " Passive filters");
  EXPECT_EQ(still.screen.bells, 0);
}

// Enter is the single byte \r and Esc the single byte \x1b. A two-byte keystroke ending in one of
// them must be compared as a whole, or it would choose an item or restart the launcher.
TEST(MainMenu, ExtendedKeyEndingInEnterOrEscIsNotEnterOrEsc) {
  Bench bench;
  bench.session.chain = {1, 0};
  bench.presenter.FeedKey(std::string("\0\r", 2));
  bench.presenter.FeedKey(std::string("\0\x1b", 2));
  Outcome out = RunProgram(bench, Program::Qorvex);
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(4), kMarker + " Passive filters");
}

TEST(MainMenu, QuitToDosEndsTheWorkbenchAndKeepsTheMenu) {
  // Up from the first item wraps to the last one, which is Quit to DOS.
  Outcome out = Launcher({1, 0}, "{Up}{Enter}");
  EXPECT_TRUE(out.returned);
  EXPECT_EQ(out.Row(2), kMainBar);
  EXPECT_EQ(out.Row(12), kMarker + " Quit to DOS");
}

// Esc hands over to the launcher itself with selection 9, which opens no submenu, so the next run
// shows the main menu. The video mode is already set, so the title screen is skipped.
TEST(MainMenu, EscRestartsTheLauncherAtTheMainMenu) {
  Outcome out = Launcher({1, 0}, "{Down}{Esc}");
  ASSERT_TRUE(out.handedTo.has_value());
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.chain.selection, 9);

  // The marker starts again on row 4 after the restart, so the two moves after Esc end on row 6;
  // had the earlier move been kept, they would end on row 7.
  Bench bench("{Down}{Esc}{Down}{Down}", 1, 0);
  Outcome tour = RunWorkbench(bench);
  EXPECT_TRUE(tour.waitingForKey);
  EXPECT_EQ(tour.Row(2), kMainBar);  // no title screen
  EXPECT_EQ(tour.Row(6), kMarker + " Power supplies");
}

// Item 5 has no submenu. Four moves down from row 4 reach it on row 8, and Enter hands over at
// once with selection 50.
TEST(MainMenu, ClassAItemGoesStraightToThePowerModule) {
  Outcome out = Launcher({1, 0}, "2222{Enter}");
  ASSERT_TRUE(out.handedTo.has_value());
  EXPECT_EQ(*out.handedTo, Program::Qorpow);
  EXPECT_EQ(out.chain.selection, 50);
  EXPECT_EQ(out.Row(2), kMainBar);
}

namespace {

// What one submenu must show and do. The items fill the rows from row 4 on, and the last one leads
// back to the main menu, so codes has one entry fewer than items, in the same order.
struct SubmenuCase {
  int mainItem;
  const char* title;
  std::vector<const char*> items;
  int hintRow;
  Program program;
  std::vector<int> codes;
};

// Main menu items 5 and 9 are left out because they open no submenu. Codes do not always follow
// the order of the rows: in Basic Electronics the fifth item stores 87 and the eighth 88.
std::vector<SubmenuCase> Submenus() {
  // clang-format off
  return {
      {1, " Passive Filter Design ",
       {"    Low Pass, Constant-K PI Filters", "    Low Pass, Constant-K T Filters",
        "    Low Pass, M-Derived T Filters", "    Low Pass, M-Derived L Filters",
        "    Low Pass, Shunt, M-Derived L Filters", "    Low Pass, Shunt, M-Derived PI Filters",
        "    High Pass, Constant-K Filters", "    High Pass, Constant-K T Filters",
        "    High Pass, Series, M-Derived T Filters", "    High Pass, Shunt, M-Derived PI Filters",
        "    Bandpass, Constant-K PI Filters", "    Bandpass, Constant-K T Filters",
        "    Band-Elimination, Constant-K PI Filters", "    Band-Elimination, Constant-K T Filters", "    QUIT"},
       20, Program::Qorpas, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {2, " Active Filter Design ",
       {"    Active Bandpass Filters", "    State Variable Bandpass Filters", "    Multiple Feedback Bandpass Filters",
        "    Wien Bridge Notch Filters", "    Twin Tee Notch Filters", "    Active Low Pass Filter 1",
        "    Active Low Pass Filter 2", "    Butterworth-Thompson Low Pass Filters", "    QUIT"},
       14, Program::Qoract, {21, 22, 23, 24, 25, 26, 27, 28}},
      {3, " Power Supply Designs ",
       {"    Two diode full wave regulated power supply", "    Bridge rectified regulated power supply",
        "    Dual-output regulated power supply", "    Transformerless power supply",
        "    Power supply interrupt time", "    Quit to main menu"},
       12, Program::Qorpow, {31, 32, 33, 34, 35}},
      {4, " Operational Amplifier Design ", {"    Inverting Amplifier", "    Non-Inverting Amplifier", "    QUIT"}, 8,
       Program::Qorpow, {41, 42}},
      {6, " 555 Timer Circuit ",
       {"    Monostable Multivibrator (TIMER)", "    Astable Multivibrator (OSCILLATOR)", "    QUIT"}, 9,
       Program::Qorpow, {61, 62}},
      {7, " Basic Electronics ",
       {"    Parallel resistor calculation", "    Standard value resistance calculator",
        "    Bypass capacitor calculation", "    Capacitive reactance calculation", "    Capacitance of LC network",
        "    Frequency of LC network", "    Inductive reactance calculation", "    Inductance of LC network",
        "    Inductance of a straight wire", "    Inductance of a parallel wire pair",
        "    Inductance of circularly arranged group of parallel wires",
        "    Tuned circuit calculation and coil winding", "    Transformer turns ratio",
        "    Delta to Wye transformations", "    Wye to Delta transformations",
        "    Wire size from resistance and length", "    Wire resistance calculator",
        "    Wire size from current capacity", "    QUIT"},
       24, Program::Qorbas, {71, 72, 73, 74, 87, 75, 76, 88, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86}},
      {8, " Communications Electronics ",
       {"    RF air-core inductor design", "    Voltage Standing Wave Ratio (VSWR)",
        "    Lossless Transmission Lines", "    Single-Wire Transmission line", "    Two-Wire Transmission line",
        "    Gaussian Pulse Bandwidth Calculation", "    Strip-Line Design", "    Microstrip Design",
        "    dB conversion, Voltage", "    dB conversion, Current", "    dB conversion, Power", "    QUIT"},
       17, Program::Qorbas, {91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101}},
  };
  // clang-format on
}

}  // namespace

TEST(Submenus, LayoutWhenReopenedBySelection) {
  for (const SubmenuCase& m : Submenus()) {
    SCOPED_TRACE(m.title);
    // A selection equal to a main menu item's number opens that item's submenu without a key being
    // pressed.
    Outcome out = Launcher({1, static_cast<SelectionCode>(m.mainItem)}, "");
    EXPECT_TRUE(out.waitingForKey);
    EXPECT_EQ(out.Row(2), TitleBar(m.title));
    for (size_t i = 0; i < m.items.size(); ++i) {
      std::string expected = m.items[i];
      // The marker covers the first three of the four blanks before the text, so the cut leaves
      // one blank after it.
      if (i == 0) expected = kMarker + expected.substr(3);
      EXPECT_EQ(out.Row(4 + static_cast<int>(i)), expected);
    }
    EXPECT_EQ(out.Row(m.hintRow), Rule(22) + " Use ↑ / ↓ keys and Enter to select " + Rule(22));
    // Rows between the last item and the hint must be empty. Power supplies has six items on rows
    // 4 to 9 and its hint on row 12, so rows 10 and 11 are checked.
    for (int r = 4 + static_cast<int>(m.items.size()); r < m.hintRow; ++r) EXPECT_EQ(out.Row(r), "") << r;
    EXPECT_EQ(out.Row(1), "");  // nothing scrolled away
  }
}

TEST(Submenus, EveryItemStoresItsCodeAndHandsOverToItsProgram) {
  for (const SubmenuCase& m : Submenus()) {
    for (size_t i = 0; i < m.codes.size(); ++i) {
      // Pressing 2 i times moves from the first item to item i + 1. In Basic Electronics, i = 4
      // reaches the fifth item, which must store 87.
      std::string keys(i, '2');
      keys += "{Enter}";
      Outcome out = Launcher({3, static_cast<SelectionCode>(m.mainItem)}, keys);
      ASSERT_TRUE(out.handedTo.has_value());
      EXPECT_EQ(*out.handedTo, m.program) << m.title << " item " << i + 1;
      EXPECT_EQ(out.chain.selection, m.codes[i]) << m.title << " item " << i + 1;
      EXPECT_EQ(out.chain.videoMode, 3);
    }
  }
}

TEST(Submenus, LastItemLeadsToTheMainMenuAndTheMarkerStartsOnTop) {
  for (const SubmenuCase& m : Submenus()) {
    // One move up from the first item wraps to the last, so the same keys reach it whatever the
    // length of the menu.
    Outcome out = Launcher({1, static_cast<SelectionCode>(m.mainItem)}, "8{Enter}");
    EXPECT_TRUE(out.waitingForKey) << m.title;
    EXPECT_EQ(out.Row(2), kMainBar) << m.title;
    EXPECT_EQ(out.Row(4), kMarker + " Passive filters");
  }
}

// Each menu opens with its marker on the first item, so the moves are counted afresh: six presses
// reach item 7, and after the return seven reach item 8.
TEST(Submenus, ReachedFromTheMainMenuAndLeftAgain) {
  // Main menu item 7, then QUIT of the basic electronics submenu, then item 8.
  Outcome out = Launcher({1, 0}, "222222{Enter}8{Enter}2222222{Enter}");
  EXPECT_EQ(out.Row(2), TitleBar(" Communications Electronics "));
  EXPECT_EQ(out.Row(17), Rule(22) + " Use ↑ / ↓ keys and Enter to select " + Rule(22));
}

TEST(Submenus, EscInASubmenuShowsTheMainMenu) {
  Bench bench("{Esc}", 2, 3);
  Outcome out = RunWorkbench(bench);
  // Had the selection stayed at 3, the launcher would open the power supply submenu again.
  EXPECT_EQ(out.chain.selection, 9);
  EXPECT_EQ(out.Row(2), kMainBar);
}

// Only 1 to 4 and 6 to 8 open a submenu. Other values, including negative ones and the codes of
// single designs such as 50 and 101, must fall through to the main menu.
TEST(Launcher, OtherSelectionValuesShowTheMainMenu) {
  for (int sel : {0, 5, 9, 10, -3, 50, 101}) {
    Outcome out = Launcher({1, static_cast<SelectionCode>(sel)}, "");
    EXPECT_EQ(out.Row(2), kMainBar) << sel;
  }
}

// With the first and last row both 4, each move wraps back onto the same row, and the marker must
// still be there afterwards.
TEST(MenuSelect, OneItemMenuKeepsItsMarker) {
  Bench bench("{Up}{Down}2{Enter}");
  Outcome out = bench.Run([](Session& s) {
    s.con.Locate(4, 1);
    s.con.PrintLine("    Only");
    EXPECT_EQ(MenuSelect(s, 4, 4), 1);
  });
  EXPECT_TRUE(out.returned);
  EXPECT_EQ(out.Row(4), kMarker + " Only");
}

// The result is the item's place counted from 1, not its screen row: the last row here gives 8 - 4
// + 1 = 5.
TEST(MenuSelect, EnterOnTheLastRowReturnsTheItemCount) {
  Bench bench("{Up}{Enter}");
  int chosen = 0;
  bench.Run([&chosen](Session& s) {
    s.con.Locate(4, 1);
    for (int i = 0; i < 5; ++i) s.con.PrintLine("    item");
    chosen = MenuSelect(s, 4, 8);
  });
  EXPECT_EQ(chosen, 5);
}

// The title gets equal rules on both sides. With 34 characters that is 23 + 34 + 23 = 80 columns,
// so the cursor moves on to the next row; with 23 characters only 79 are filled, and the cursor
// stays on the row at column 80.
TEST(DrawTitleBar, EvenAndOddTitlesAndWhereTheCursorEnds) {
  Bench bench;
  bench.Run([](Session& s) {
    s.con.Locate(2, 1);
    DrawTitleBar(s, " Computer Assisted Circuit Design ");  // 34 characters
    EXPECT_EQ(s.con.screen().cursorRow, 3);
    EXPECT_EQ(s.con.screen().cursorCol, 1);
    s.con.Locate(5, 1);
    DrawTitleBar(s, " Passive Filter Design ");  // 23 characters: 28 + 23 + 28
    EXPECT_EQ(s.con.screen().cursorRow, 5);
    EXPECT_EQ(s.con.screen().cursorCol, 80);
  });
  EXPECT_EQ(bench.Row(5), Rule(28) + " Passive Filter Design " + Rule(28));
}

TEST(Workbench, ModuleHandsBackToTheSubmenuItCameFrom) {
  // An unknown code in the power module is handed back unchanged: the main
  // menu follows.
  Bench bench("", 1, 36);
  // 36 is one past the last power supply code, 35, and is no submenu's number either, so the
  // launcher that follows shows the main menu.
  Outcome out = RunWorkbench(bench, Program::Qorpow);
  EXPECT_EQ(out.chain.selection, 36);
  EXPECT_EQ(out.Row(2), kMainBar);
}
