// Entries that would leave a result not finite, a resistor below an ohm or
// a question no value can answer: each is refused where it is typed, with
// its reason, and the field is asked again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "active/qoract.h"
#include "active/solvers.h"
#include "tests/support/scenario.h"

namespace {

// True when the text shows one of the words the number form prints for a
// value that is not finite, or the C library's "nan" and "inf", as a word
// of its own ("nanofarads" does not count).
bool HasNonFiniteWord(const std::string& text) {
  for (std::string_view word : {"Overflow", "Undefined", "nan", "inf", "NaN", "Inf"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const size_t end = at + word.size();
      const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      const bool after = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
      if (before && after) return true;
    }
  }
  return false;
}

TEST(ActiveRefusals, ButterworthThompsonInputImpedanceBelowAnOhmIsAskedAgain) {
  // R1 = .1 ohm made R3 = 0, "C1 should be larger than Overflow nf." and
  // then refused every C1: a question nothing could answer.
  Outcome out = RunPage(RunQoract, 28, "5{Enter}1000{Enter}1{Enter}.1{Enter}");
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(20), " Enter input impedance (Ohms): _______");
  EXPECT_EQ(out.Row(21), " R1 would be below 1 Ohm.");
  // An impedance so low that C1 would have to exceed its field.
  out = RunPage(RunQoract, 28, "5{Enter}1000{Enter}1{Enter}1{Enter}");
  EXPECT_EQ(out.Row(21), " Too low: C1 would have to exceed");
  out = RunPage(RunQoract, 28, "5{Enter}1000{Enter}1{Enter}1{Enter}10000{Enter}0{Enter}");
  EXPECT_EQ(out.Row(17), " C1 should be larger than 31.83 nf.");
  EXPECT_EQ(out.Row(21), "");
}

TEST(ActiveRefusals, ButterworthThompsonC1ThatLeavesR2BelowAnOhm) {
  // At 10 kHz R2 comes near 1 / (sqrt(2) W C1): .11 ohm for 99999 nf.
  Outcome out = RunPage(RunQoract, 28, "5{Enter}10000{Enter}1{Enter}10000{Enter}0{Enter}99999{Enter}");
  EXPECT_EQ(out.Row(18), " Enter C1: _____");
  EXPECT_EQ(out.Row(19), " Too large: R2 would be below");
  out = RunPage(RunQoract, 28, "5{Enter}10000{Enter}1{Enter}10000{Enter}0{Enter}99999{Enter}3.3{Enter}");
  EXPECT_EQ(out.Row(19).substr(0, 19), " C2 should be about");
  EXPECT_EQ(out.Row(20), " Enter nearest standard value: _____");
  const std::string keys = "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}";
  // Changed resistors below an ohm are refused like zero.
  out = RunPage(RunQoract, 28, keys + "33{Enter}6.8{Enter}y.0001{Enter}");
  EXPECT_EQ(out.Row(15), " Enter R 1 = ______");
  EXPECT_EQ(out.Row(21), " A resistor below 1 Ohm (.001 K)");
}

TEST(ActiveRefusals, ButterworthThompsonC1WindowNarrowerThanItsField) {
  // 99999 Hz, gain 9999, 1.5 ohms in: C1 must exceed 1082.7 nf, and R2
  // falls below an ohm a little above it (at 5000 nf); 1100 serves.
  const std::string keys = "2{Enter}99999{Enter}9999{Enter}1.5{Enter}0{Enter}";
  Outcome out = RunPage(RunQoract, 28, keys + "5000{Enter}");
  EXPECT_EQ(out.Row(17), " C1 should be larger than 1082.7 nf.");
  EXPECT_EQ(out.Row(19), " Too large: R2 would be below");
  out = RunPage(RunQoract, 28, keys + "5000{Enter}1100{Enter}");
  EXPECT_EQ(out.Row(19), " C2 should be about .0496 nf");
}

TEST(ActiveRefusals, ButterworthThompsonShowsTypedCapacitorsAsTyped) {
  // 4.7 nF went to farads and back and showed as 4.699999.
  const std::string keys = "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}47{Enter}4.7{Enter}";
  Outcome out = RunPage(RunQoract, 28, keys);
  EXPECT_EQ(out.Row(14).substr(0, 11), " C1 = 47 nf");
  EXPECT_NE(out.Row(14).find(" C2 = 4.7 nf"), std::string::npos) << out.Row(14);
  out = RunPage(RunQoract, 28, keys + "y10{Enter}12{Enter}20{Enter}18{Enter}4.7{Enter}1.5{Enter}");
  EXPECT_EQ(out.Row(14).substr(0, 12), " C1 = 4.7 nf");
  EXPECT_NE(out.Row(14).find(" C2 = 1.5 nf"), std::string::npos);
}

TEST(ActiveRefusals, ButterworthThompsonRightHandValuesMoveForALongLeftOne) {
  // An input impedance of 1234567 ohms prints " R1 = 1.234567  MegOhms",
  // 23 columns: R2 used to be printed over its last letters at column 21.
  const Outcome out = RunPage(RunQoract, 28, "5{Enter}1{Enter}1{Enter}1234567{Enter}0{Enter}300{Enter}470{Enter}");
  EXPECT_EQ(out.Row(12).substr(0, 23), " R1 = 1.234567  MegOhms");
  EXPECT_EQ(out.Row(12).substr(23, 5), " R2 =");
  EXPECT_EQ(out.Row(13).substr(23, 5), " R4 =");
  EXPECT_EQ(out.Row(14).substr(23, 5), " C2 =");
}

TEST(ActiveRefusals, LowPass1SuggestedC2OfOneNanofaradStartsOver) {
  // C2 must be below its suggestion and at least 1 nf: a suggestion of
  // exactly 1.00 left a question no C2 could answer (only Esc left it).
  // PSI 1 and C1 = 1 nf: the suggestion is 1.00.
  const Outcome out = RunPage(RunQoract, 26, "n5{Enter}1{Enter}1{Enter}100000{Enter}1{Enter}");
  EXPECT_EQ(out.Row(20), " Value for C2, 1  nf is too small.");
  EXPECT_EQ(out.Row(21), " Press any key to start over");
}

TEST(ActiveRefusals, LowPass1CutoffThatPutsC1BeyondItsField) {
  // A 1 mV drift over 10 uA leaves 100 ohms for R1 + R2: at .01 Hz C1
  // would have to be 3.18 mF.
  const std::string keys = "y10000{Enter}1{Enter}5{Enter}1{Enter}1{Enter}";
  Outcome out = RunPage(RunQoract, 26, keys + ".01{Enter}");
  EXPECT_EQ(out.Row(20), " Enter cutoff frequency (hz): _______");
  EXPECT_EQ(out.Row(21), " C1 would have to exceed 99999 nf:");
  out = RunPage(RunQoract, 26, keys + ".01{Enter}1000{Enter}");
  EXPECT_EQ(out.Row(20), " C1 should be about 3183.1 Nanofarads");
}

TEST(ActiveRefusals, LowPass1C2RangeBeyondItsFieldStartsOver) {
  // PSI 100, C1 1000 nf, W0 7000: the suggestion is 10^7 nf, and R1 = R2
  // is 1.4 ohms only near it; every C2 the five places hold leaves R2 near
  // .7 ohm. Each C2 was refused, with no way on but Esc.
  const std::string keys = "n5{Enter}100{Enter}1{Enter}1114{Enter}1000{Enter}";
  Outcome out = RunPage(RunQoract, 26, keys + "99999{Enter}");
  EXPECT_EQ(out.Row(20), " R1 or R2 would be below 1 Ohm:");
  EXPECT_EQ(out.Row(22), " Press any key to start over");
  // At 1 Hz with PSI 1 a C2 of 1 nf makes R1 + R2 exceed 100 K, and the
  // page asked for a C1 above 99999, which the field cannot hold.
  out = RunPage(RunQoract, 26, "n5{Enter}1{Enter}1{Enter}1{Enter}99999{Enter}1{Enter}");
  ExpectRows(out, 20,
             {
                 " R1 + R2 would exceed its largest",
                 " value, and C1 cannot be larger.",
                 " Press any key to start over",
             });
  // Below the top of the field the page asks for a larger C1 as before.
  out = RunPage(RunQoract, 26, "n5{Enter}1{Enter}1{Enter}1{Enter}4700{Enter}1{Enter}");
  EXPECT_EQ(out.Row(20), " C1 ( 4700 ) is too small");
}

TEST(ActiveRefusals, StateVariableGainThatNoQCanBuildAtThisFrequency) {
  // At 4 Hz on a 1 MHz op amp P / N nears 125000: 168 dB needs a Q of
  // 2512 for R1, and that Q leaves R5 below an ohm. Every Q was refused.
  Outcome out = RunPage(RunQoract, 22, "1{Enter}5{Enter}4{Enter}168{Enter}");
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(19), " Enter gain in dB: ________");
  EXPECT_EQ(out.Row(21), " Too much gain at this frequency:");
  EXPECT_EQ(out.Row(22), " R1 or R5 would be below 1 Ohm.");
  out = RunPage(RunQoract, 22, "1{Enter}5{Enter}4{Enter}168{Enter}60{Enter}");
  EXPECT_EQ(out.Row(20), " Enter desired Q: ________");
  EXPECT_EQ(out.Row(21), "");
  // At 1 kHz the same gain builds with a Q of 2700.
  out = RunPage(RunQoract, 22, "1{Enter}5{Enter}1000{Enter}168{Enter}2700{Enter}");
  EXPECT_EQ(out.Row(21), " The capacitors should have a value");
  // The batch solver refuses the gain alike.
  const Result r = SolveStateVariableBandpass({{"gbw", 1e6}, {"tol", 5}, {"f0", 4}, {"gain", 168}, {"q", 2700}});
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.input, "gain");
  EXPECT_EQ(r.reason, "Too much gain at this frequency: R1 or R5 would be below 1 Ohm.");
  EXPECT_TRUE(SolveStateVariableBandpass({{"gbw", 1e6}, {"tol", 5}, {"f0", 1000}, {"gain", 168}, {"q", 2700}}).Ok());
}

TEST(ActiveRefusals, LowPass2DampingThatLeavesAResistorBelowAnOhm) {
  // At 1 MHz with C1 = 1 nF, R1 = 2 / (W D) is below an ohm from D = 318.
  Outcome out = RunPage(RunQoract, 27, "3{Enter}5{Enter}1000000{Enter}999{Enter}");
  EXPECT_EQ(out.Row(23), " (overdamped = 1.41): _____");
  EXPECT_EQ(out.Row(24), " Damping too high: R1 would be");
  out = RunPage(RunQoract, 27, "3{Enter}5{Enter}1000000{Enter}999{Enter}1.41{Enter}");
  EXPECT_EQ(out.Row(11), " Filter component values are:");
  EXPECT_EQ(out.Row(24), "");
  // From C1 = 47 nF on, R2 = D / (2 W K) is below an ohm: the fourth
  // design is not offered.
  out = RunPage(RunQoract, 27, "3{Enter}5{Enter}1000000{Enter}1.41{Enter}yyy");
  EXPECT_EQ(out.Row(11), " A larger C1 would need a resistor");
  EXPECT_EQ(out.Row(23), " Any key to return to Active Filter Menu");
  // A cutoff so high that no damping gives both resistors an ohm.
  out = RunPage(RunQoract, 27, "999{Enter}5{Enter}9999999{Enter}");
  EXPECT_EQ(out.Row(22), " R1 or R2 would be below 1 Ohm for");
  EXPECT_EQ(out.Row(24), " Press any key to start over");
}

TEST(ActiveRefusals, ActiveBandpassStopsBeforeAC1WithResistorsBelowAnOhm) {
  // 50 kHz: C1 = 10 uF gave "R 2 = 0 Ohms"; the ninth design is not
  // offered, and the eighth (1 uF, R2 = 2.1 ohms) is.
  const std::string keys = "5{Enter}50000{Enter}1000{Enter}";
  Outcome out = RunPage(RunQoract, 21, keys + "yyyyyyy");
  EXPECT_EQ(out.Row(13), " C 1 = 1  Microfarads");
  EXPECT_EQ(out.Row(16), " R 2 = 2.2 Ohms");  // 2.12 ohms: the series keeps 2.2 below 10
  out = RunPage(RunQoract, 21, keys + "yyyyyyyy");
  EXPECT_EQ(out.Row(12), " A larger C1 would need a resistor");
  EXPECT_EQ(out.Row(13), " below 1 Ohm at this frequency.");
  EXPECT_EQ(out.Row(23), " Any key to return to Active Filter Menu");
}

TEST(ActiveRefusals, WienBridgeEntriesThatLeaveAResistorBelowAnOhm) {
  // RF = M / (3 (2 - M)) R1 is the smallest resistor of the bridge.
  Outcome out = RunPage(RunQoract, 24, "5{Enter}9999999{Enter}.001{Enter}");
  EXPECT_EQ(out.Row(16), " Bandwidth too narrow: RF would be");
  EXPECT_EQ(out.Row(19), " Enter center frequency (hz): _______");
  out = RunPage(RunQoract, 24, "5{Enter}1000{Enter}100{Enter}.001{Enter}");
  EXPECT_EQ(out.Row(22), " Enter R1 (Kilohms): _____");
  EXPECT_EQ(out.Row(23), " Too small: RF would be below 1 Ohm.");
  out = RunPage(RunQoract, 24, "5{Enter}100000{Enter}10000{Enter}470{Enter}99999{Enter}");
  EXPECT_EQ(out.Row(19), " Enter the nearest standard value: _____");
  EXPECT_EQ(out.Row(20), " Too large: R would be below 1 Ohm.");
}

// Extreme entries on every page: whatever is refused or accepted, no
// results row shows a number form's word for a value that is not finite.
TEST(ActiveRefusals, ExtremeEntriesNeverShowAValueThatIsNotFinite) {
  struct Case {
    int code;
    const char* keys;
  };
  const Case cases[] = {
      {21, "5{Enter}99999999{Enter}.0001{Enter}yyyyyyyy"},
      {21, "20{Enter}.0001{Enter}.00001{Enter}yyyyyyyy"},
      {22, "9{Enter}20{Enter}4000000{Enter}99999999{Enter}99999999{Enter}99999{Enter}"},
      {22, ".1{Enter}1{Enter}.0001{Enter}.0001{Enter}.0001{Enter}.00001{Enter}"},
      {23, "10{Enter}1{Enter}46{Enter}9999999{Enter}.0001{Enter}"},
      {23, "1{Enter}1{Enter}.1{Enter}.0001{Enter}99999{Enter}"},
      {24, "1{Enter}9999999{Enter}4999999{Enter}99999{Enter}.0001{Enter}"},
      {24, "1{Enter}.0001{Enter}.00001{Enter}99999{Enter}99999{Enter}"},
      {25, "20{Enter}99999{Enter}.0001{Enter}y99999{Enter}.001{Enter}"},
      {25, "1{Enter}.0001{Enter}99999{Enter}"},
      {26, "y.0001{Enter}99999{Enter}5{Enter}999999{Enter}999999{Enter}9999999{Enter}99999{Enter}"},
      {26, "n1{Enter}999999{Enter}.0001{Enter}.0001{Enter}99999{Enter}99999{Enter}"},
      {27, "999{Enter}1{Enter}.0001{Enter}99999{Enter}yyyyyyyy"},
      {27, "1.1{Enter}20{Enter}9999999{Enter}.0001{Enter}"},
      {28, "20{Enter}.0001{Enter}.001{Enter}9999999{Enter}99{Enter}99999{Enter}99999{Enter}"},
      {28, "1{Enter}9999999{Enter}9999{Enter}9999999{Enter}0{Enter}99999{Enter}.0001{Enter}"},
  };
  for (const Case& c : cases) {
    const Outcome out = RunPage(RunQoract, c.code, c.keys);
    const std::string text = out.Text();
    EXPECT_FALSE(HasNonFiniteWord(text)) << "code " << c.code << " " << c.keys << "\n" << text;
    for (int row = 9; row <= 24; ++row) {
      const std::string line = out.Row(row);
      EXPECT_EQ(line.find("= 0 "), std::string::npos) << "code " << c.code << " row " << row << ": " << line;
      EXPECT_EQ(line.find("=  0 "), std::string::npos) << "code " << c.code << " row " << row << ": " << line;
    }
  }
}

}  // namespace
