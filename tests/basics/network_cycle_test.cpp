// The page every calculator of this family shows for a typical entry, its
// closing question, and the ways out: N back to the submenu, Y to a fresh
// page, Esc in the first field to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basics/qorbas.h"
#include "tests/support/scenario.h"

namespace {

// One calculator page: the code that opens it, the keys that fill it and the screen expected
// afterwards. The tests below walk the table from Cases() and take what they need: the full-page
// test reads every field but the first prompt and the submenu, the others mainly the title, the
// first field, the closing question or the submenu.
struct PageCase {
  // Held as an int, which Label turns into text; the display mode test casts it to SelectionCode
  // before handing it to Bench.
  int code;
  // The blanks at both ends count: TitleBar gets the string as it stands.
  const char* title;
  // Either 1 or 2. With 2 the full-page test also requires row 1 to be blank.
  int titleRow;
  // Needed apart from rows, which may leave the first prompt out: the case for code 87 lists rows
  // 6 and 8, though its first field is on row 7.
  int firstPromptRow;
  // Must end with its blank, because ShowsEmptyField accepts nothing but underscores after the
  // prompt.
  const char* firstPrompt;
  const char* keys;  // every entry up to the closing question
  // Screen row and its whole text, compared exactly, so runs of blanks matter. An empty string
  // requires a blank row. A row that is not listed goes unchecked.
  std::vector<std::pair<int, std::string>> rows;
  // The cursor is expected on the row after this one.
  int closingRow;
  const char* closing;
  // The selection expected in the chain after N: 8 for codes 92 to 95, 7 for the rest of the
  // table.
  SelectionCode submenu;
};

// Shared by the whole table except code 86, which asks its own question on row 16 instead of 23.
const char* const kAnother = "Do you want to try another calculation (Y/N)";

// Returns a new table at each call; a range-for keeps that temporary alive until its loop ends.
// The keys of a case must stop before the closing answer, since tests append their own. Results
// can be checked by hand: code 76 gives 6.28318 x 50 x 1 = 314.16 ohms, code 92 gives (1 + .5) /
// (1 - .5) = 3 with .5 the root of 1/4, and code 71 halves two equal 100 ohm resistors to 50.
std::vector<PageCase> Cases() {
  // clang-format off
  return {
      {74, " Capacitive Reactance Calculator ", 2, 8, "Enter frequency (Hz): ", "1000{Enter}1{Enter}",
       {{5, "This program calculates the capacitive reactance of a capacitor. You supply"},
        {6, "the value of capacitance in microfarads and the frequency in Hertz."},
        {8, "Enter frequency (Hz):      1000"},
        {9, "Enter capacitance (uf):       1"},
        {10, ""},
        {11, "The reactance of a 1 ufd capacitor at 1000 Hz"},
        // 6.28318 is a little under 2 pi: 1E8 / 6283.18 is 15915.507
        // hundredths of an ohm, which round to 159.16.
        {12, "is 159.16 Ohms"}},
       23, kAnother, 7},
      {76, " Inductive Reactance Calculator ", 2, 8, "Enter frequency (Hz): ", "50{Enter}1{Enter}",
       {{5, "This program calculates the inductive reactance of an inductor. You must supply"},
        {6, "the value of inductance in Henries and the frequency in Hertz."},
        {9, "Enter inductance (h):        1"},
        {11, "The reactance of a 1 h inductor at 50 Hz"},
        {12, "is 314.16 Ohms"}},
       23, kAnother, 7},
      {87, " Capacitance ", 2, 7, "Enter frequency (hz): ", "1000{Enter}1{Enter}",
       {{4, "This program calculates the capacitance of a L-C network.  You must supply the"},
        {5, "values for the inductor and frequency."},
        {6, ""},
        {8, "Enter inductance (h):         1"},
        {10, "Capacitance =  .0253 ufd"}},  // three significant digits below 1 ufd
       23, kAnother, 7},
      {75, " Frequency ", 2, 7, "Enter capacitance (uf): ", "1{Enter}1{Enter}",
       {{4, "This program calculates the frequency of a L-C network.  You must supply the"},
        {5, "values for the inductor and capacitor."},
        {8, "Enter inductance (h):         1"},
        {10, "Frequency = 159 Hz"}},
       23, kAnother, 7},
      {88, " Inductance ", 2, 7, "Enter frequency (hz): ", "1000{Enter}1{Enter}",
       {{4, "This program calculates the inductance of a L-C network.  You must supply the"},
        {5, "values for the capacitor and frequency."},
        {8, "Enter capacitance (uf):         1"},
        {10, "Inductance = 25.33 mh"}},  // no longer whole millihenries
       23, kAnother, 7},
      {73, " Bypass Capacitor Calculator ", 2, 11, "Enter bypass frequency (Hertz): ", "100{Enter}1000{Enter}",
       {{5, "This program calculates the value of a bypass capacitor for a cathode or"},
        {8, "is bypassing."},
        {12, "Enter resistor to be bypassed (Ohms):   1000"},
        {15, "Bypass capacitor is 15.92 ufd"}},
       23, kAnother, 7},
      {92, " Vswr Calculator ", 2, 16, "Enter reflected wave power: ", "1{Enter}4{Enter}",
       {{5, "The VSRW is the ratio of the maximum voltage to the minimum voltage"},
        {13, "of the reflected and incident waves are known."},
        {16, "Enter reflected wave power:     1"},
        {17, "Enter incident wave power:     4"},
        {19, "VSWR =  3"}},
       23, kAnother, 8},
      {93, " Lossless Transmission Lines ", 2, 19, "Enter line impedance (Ohms): ",
       "50{Enter}50{Enter}1{Enter}150{Enter}1{Enter}100{Enter}50{Enter}",
       {{4, "Solving lossless RF transmission-line problems with equations and a calculator"},
        {17, "should be entered in meters."},
        {19, "Frequency (Mhz) = 1"},
        {20, "Output impedance = 100  + j 50"},
        {21, "Normalized ZO = 2  + j 1"},
        {22, "SWR = 2.618"}},
       23, kAnother, 8},
      {94, " Single-Wire Transmission Lines ", 2, 12, "Enter wire diameter (CM): ", "1{Enter}25{Enter}1{Enter}",
       {{4, "This program calculates the characteristics of a single-wire transmission line"},
        {9, "impedance and the inductance, capacitance, and resistance per meter."},
        {13, "Enter distance above ground (CM):     25"},
        {14, "Enter frequency (Mhz):      1"},
        {16, "Line components values are:   ZO = 276 Ohms"},
        {17, "                              L = .92 Microhenries/meter"},
        {18, "                              C = 12.06 Picofarads/meter"},
        {19, "                              R = .008 Ohms/meter"}},
       23, kAnother, 8},
      {95, " Two-Wire Transmission Lines ", 2, 14, "Enter wire diameter (CM): ", "1{Enter}50{Enter}1{Enter}",
       {{4, "This program calculates the characteristics of a two-wire open transmission"},
        {12, "cancel out in the calculation."},
        {15, "Enter distance between wires (CM):     50"},
        {16, "Enter frequency (Mhz):      1"},
        {18, "Line components values are:   ZO = 552 Ohms"},
        {19, "                              L = 1.84 Microhenries/meter"},
        {20, "                              C = 6.03 Picofarads/meter"},
        {21, "                              R = .017 Ohms/meter"}},
       23, kAnother, 8},
      {71, " Parallel Resistance Calculator ", 1, 8, "Enter the number of resistors: ",
       "2{Enter}100{Enter}100{Enter}",
       {{5, "This program will calculate the resistance of any number of parallel resistors."},
        {6, "You supply the number of resistors and the values of the resistors in Ohms."},
        {8, "Enter the number of resistors:    2"},
        {10, "Resistor 2  =       100"},
        {12, "The equivalent parallel resistance is: 50 Ohms"}},
       23, kAnother, 7},
      {72, " Standard Value Resistor Calculator ", 1, 8, "Enter non-standard resistance value: ",
       "1234{Enter}1{Enter}",
       {{5, "This program computes the closest standard value of resistors. You must"},
        {6, "enter the non-standard value and the % of tolerance desired."},
        {10, "Enter tolerance of resistor:  1"},
        {12, "The closest standard value to 1234 is 1240"}},
       23, kAnother, 7},
      {84, " Wire Size From Resistance and Length ", 2, 12, "Enter the desired resistance (Ohms): ",
       ".1{Enter}100{Enter}c",
       {{5, "This program determines the American Wire Gauge (AWG) number to provide a given"},
        {10, "resistance for a given length of wire."},
        {13, "Enter the length of wire (feet):      100"},
        {14, "Enter C for copper wire or A for aluminum wire"},
        {17, "A 10  AWG Copper wire that is 100  feet long will have a"},
        {18, "resistance of .1  ohms."}},
       23, kAnother, 7},
      {85, " Wire Resistance Calculator ", 2, 13, "Enter AWG size: ", "10{Enter}100{Enter}C",
       {{5, "Long lengths of wire run between two points can often lead to the degradation"},
        {11, "so either of the materials can be specified."},
        {14, "Enter the length of wire (feet):      100"},
        {15, "Enter C for copper wire or A for aluminum wire"},
        {18, "A 10 AWG Copper wire that is 100 feet long will have"},
        {19, "a resistance of .1 ohms."}},
       23, kAnother, 7},
      {86, " Wire Size From Current Capacity ", 1, 9, "Enter current capacity (amps): ", "10{Enter}g{Enter}",
       {{5, "This program will find the largest diameter wire that can carry a desired"},
        {7, "environment (-55 to 125 C)"},
        {10, "General use (G) or Military use (M). Enter G or M: g"},
        {12, "For general applications:"},
        {14, "A  14  AGW wire is required to carry a current of  10  amperes."}},
       16, "Another wire size calculation? (Y/N)", 7},
  };
}

// Names the case in a failure message; without it a failed check inside a loop would not tell
// which page it belongs to.
std::string Label(const PageCase& c) { return "code " + std::to_string(c.code); }

// The prompt followed by a field with nothing typed in it.
bool ShowsEmptyField(const std::string& row, const std::string& prompt) {
  // A row that ends with the prompt is refused too, since it shows no field at all. A row shorter
  // than the prompt already fails the compare.
  if (row.compare(0, prompt.size(), prompt) != 0 || row.size() == prompt.size()) return false;
  // The search starts behind the prompt and finds nothing when underscores run to the end of the
  // row. "Enter AWG size: ___" passes, while "Enter AWG size: __1" fails on the digit.
  return row.find_first_not_of('_', prompt.size()) == std::string::npos;
}

}  // namespace

// The keys run out at the closing question, so the page has to be left waiting there with its
// results still on the screen.
TEST(NetworkCalculators, ShowTheirPageAndWaitAtTheClosingQuestion) {
  for (const PageCase& c : Cases()) {
    const Outcome out = RunPage(RunQorbas, c.code, c.keys);
    // ASSERT leaves the whole test, so later cases are not run once a page fails to wait; the
    // checks below would read a screen in some other state.
    ASSERT_TRUE(out.waitingForKey) << Label(c);
    EXPECT_EQ(out.Row(c.titleRow), TitleBar(c.title)) << Label(c);
    // Codes 71, 72 and 86 put their title on row 1 itself, so only the others can have that row
    // blank.
    if (c.titleRow == 2) {
      EXPECT_EQ(out.Row(1), "") << Label(c);
    }
    for (const auto& [row, text] : c.rows) EXPECT_EQ(out.Row(row), text) << Label(c) << " row " << row;
    EXPECT_EQ(out.Row(c.closingRow), c.closing) << Label(c);
    // Row 24 for most pages, row 17 for code 86.
    EXPECT_EQ(out.screen.cursorRow, c.closingRow + 1) << Label(c);
    // A refused entry rings the bell and asks again, so a silent run shows that each field took
    // its value the first time.
    EXPECT_EQ(out.screen.bells, 0) << Label(c);
    EXPECT_EQ(out.screen.mode, ScreenMode::Text) << Label(c);
  }
}

// Runs every case once for each of three display modes, always from a console that has been put
// into another state first.
TEST(NetworkCalculators, SetUpTheTextScreenInEveryDisplayMode) {
  for (VideoMode mode : {VideoMode{1}, VideoMode{2}, VideoMode{3}}) {
    for (const PageCase& c : Cases()) {
      // Left on a graphics screen, the page still starts on the text screen.
      Bench bench(c.keys, mode, static_cast<SelectionCode>(c.code));
      // Has to come before Run: the page must find the graphics mode already set, or the checks
      // for text mode would prove nothing about leaving it.
      bench.con.SetEgaMode();
      // Colors unlike the title's 15 on 1, so the color checks below cannot pass on what was left
      // over.
      bench.con.Color(14, 0);
      const Outcome out = bench.Run(RunQorbas);
      ASSERT_TRUE(out.waitingForKey) << Label(c);
      EXPECT_EQ(out.screen.mode, ScreenMode::Text) << Label(c) << " mode " << mode;
      EXPECT_FALSE(out.screen.HasPixels()) << Label(c) << " mode " << mode;
      // One cell of the title row stands for the bar: foreground 15 on background 1, whatever the
      // display mode.
      EXPECT_EQ(out.At(c.titleRow, 40).fg, 15) << Label(c) << " mode " << mode;
      EXPECT_EQ(out.At(c.titleRow, 40).bg, 1) << Label(c) << " mode " << mode;
      EXPECT_EQ(out.Row(c.closingRow), c.closing) << Label(c) << " mode " << mode;
    }
  }
}

TEST(NetworkCalculators, NHandsBackToTheirSubmenu) {
  for (const PageCase& c : Cases()) {
    for (const char* no : {"n", "N"}) {
      // The x and the Esc come first to show that neither answers the question. If Esc worked here
      // as it does in the first field, the chain would carry selection 9 instead of the submenu.
      const Outcome out = RunPage(RunQorbas, c.code, std::string(c.keys) + "x{Esc}" + no);
      // handedTo is empty when the page has handed over to nothing, and an empty value does not
      // equal Qorvex, so this also fails on a page that is still waiting.
      ASSERT_EQ(out.handedTo, Program::Qorvex) << Label(c);
      EXPECT_EQ(out.chain.selection, c.submenu) << Label(c);
      // The display mode has to travel with the selection; RunPage is given none here, and 1 is
      // expected in the chain.
      EXPECT_EQ(out.chain.videoMode, 1) << Label(c);
    }
  }
}

// The run ends inside the second round, with the page waiting in its first field.
TEST(NetworkCalculators, YStartsAFreshPage) {
  for (const PageCase& c : Cases()) {
    const Outcome out = RunPage(RunQorbas, c.code, std::string(c.keys) + "y");
    ASSERT_TRUE(out.waitingForKey) << Label(c);
    EXPECT_EQ(out.Row(c.titleRow), TitleBar(c.title)) << Label(c);
    // The entry of the first round must be gone, not offered again as a default.
    EXPECT_TRUE(ShowsEmptyField(out.Row(c.firstPromptRow), c.firstPrompt)) << Label(c);
    // A blank row here shows that the page was cleared and not merely asked again over the old
    // results.
    EXPECT_EQ(out.Row(c.closingRow), "") << Label(c);
    // A field waiting for input shows the cursor; the Esc test below expects it hidden on the way
    // out.
    EXPECT_TRUE(out.screen.cursorVisible) << Label(c);
  }
}

TEST(NetworkCalculators, EscInTheFirstFieldLeavesForTheMainMenu) {
  for (const PageCase& c : Cases()) {
    // The digits before Esc show that a half-typed entry does not hold the user in the field.
    const Outcome out = RunPage(RunQorbas, c.code, "12{Esc}");
    ASSERT_EQ(out.handedTo, Program::Qorvex) << Label(c);
    // Selection 9 is the same for the whole table, unlike the 7 or 8 that N gives.
    EXPECT_EQ(out.chain.selection, 9) << Label(c);
    EXPECT_FALSE(out.screen.cursorVisible) << Label(c);
  }
}

// A zero must not reach the formulas, several of which divide by the entry.
TEST(NetworkCalculators, ZeroInTheFirstFieldBeepsAndAsksOnTheSameRow) {
  for (const PageCase& c : Cases()) {
    if (c.code == 92) continue;  // its power fields take a zero
    const Outcome out = RunPage(RunQorbas, c.code, "0{Enter}");
    ASSERT_TRUE(out.waitingForKey) << Label(c);
    EXPECT_EQ(out.screen.bells, 1) << Label(c);
    // The question is repeated in place; a cursor on a later row would mean the zero was accepted.
    EXPECT_EQ(out.screen.cursorRow, c.firstPromptRow) << Label(c);
    // The refused 0 must be wiped from the field as well.
    EXPECT_TRUE(ShowsEmptyField(out.Row(c.firstPromptRow), c.firstPrompt)) << Label(c);
  }
}

// clang-format on
