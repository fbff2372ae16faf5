// The filter pages on the headless console: inputs typed through the entry
// fields, the rows printed, the refusals, the hand-back and the three
// display modes.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "passive/qorpas.h"
#include "tests/support/scenario.h"

namespace {

struct PageCase {
  int code;
  std::string keys;                // the inputs, then N
  std::vector<std::string> shown;  // rows 15 on: one per printed value
};

// The entry's refusal: three bells, the two lines and " Try again" on rows
// 15 to 17, the resistance kept on row 21 and the next field asked again on
// row 22.
void ExpectThreeBellRefusal(const Outcome& out, const std::vector<std::string>& lines, const std::string& kept,
                            const std::string& field) {
  EXPECT_EQ(out.screen.bells, 3);
  ExpectRows(out, 15, {lines[0], lines[1], " Try again"});
  EXPECT_EQ(out.Row(21), kept);
  EXPECT_EQ(out.Row(22), field);
}

void ExpectResults(const Outcome& out, const PageCase& c) {
  SCOPED_TRACE("code " + std::to_string(c.code));
  EXPECT_EQ(out.Row(13), " Filter component values are:");
  EXPECT_EQ(out.Row(14), "");
  for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(out.Row(15 + static_cast<int>(i)), c.shown[i]);
  // Two-value printers leave an empty line before the question on row 18,
  // three-value ones before row 19, the four-value one asks right below.
  const int ask = c.shown.size() == 2 ? 18 : 19;
  if (c.shown.size() < 4) {
    EXPECT_EQ(out.Row(ask - 1), "");
  }
  EXPECT_EQ(out.Row(ask), " Another set of values?  (Y/N)");
  EXPECT_EQ(out.screen.bells, 0);
  // N hands back to the passive filter submenu.
  ASSERT_TRUE(out.handedTo.has_value());
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.chain.selection, 1);
}

// A value below 1 in its unit keeps three significant digits (.531 ufd, not
// .53), so the part built from the page meets the cutoff.
TEST(PassivePages, ConstantKSectionsPrintTheirValues) {
  const std::vector<PageCase> cases = {
      {1, "50{Enter}1000000{Enter}n", {" C =  3.18 nfd", " L =  15.92 uh"}},
      {2, "600{Enter}1000{Enter}n", {" C =  .531 ufd", " L =  95.49 mh"}},
      {7, "600{Enter}1000{Enter}n", {" LA =  95.49 mh", " LB =  95.49 mh", " C  =  .133 ufd"}},
      {8, "50{Enter}1000000{Enter}n", {" CA =  3.18 nfd", " CB =  3.18 nfd", " LA =  3.98 uh"}},
  };
  for (const PageCase& c : cases) ExpectResults(RunPage(RunQorpas, c.code, c.keys), c);
}

TEST(PassivePages, MDerivedSectionsPrintTheirValues) {
  const std::vector<PageCase> cases = {
      {3, "600{Enter}1000{Enter}1250{Enter}n", {" LA =  57.3 mh", " LB =  50.93 mh", " C  =  .318 ufd"}},
      {4, "600{Enter}1000{Enter}1250{Enter}n", {" LA =  57.3 mh", " LB =  .102 h", " C  =  .159 ufd"}},
      {5, "600{Enter}1000{Enter}1250{Enter}n", {" CA =  .283 ufd", " CB =  .159 ufd", " LA =  57.3 mh"}},
      {6, "600{Enter}1000{Enter}1250{Enter}n", {" CA =  .141 ufd", " CB =  .159 ufd", " LA =  .115 h"}},
      {9, "600{Enter}1000{Enter}800{Enter}n", {" CA =  .442 ufd", " CB =  .497 ufd", " LA =  79.58 mh"}},
      {10, "600{Enter}1000{Enter}800{Enter}n", {" LA =  .179 h", " LB =  .159 h", " C  =  .221 ufd"}},
  };
  for (const PageCase& c : cases) ExpectResults(RunPage(RunQorpas, c.code, c.keys), c);
}

TEST(PassivePages, BandSectionsPrintTheirValues) {
  const std::string keys = "50{Enter}1000000{Enter}2000000{Enter}n";
  const std::vector<PageCase> cases = {
      {11, keys, {" L1 =  15.92 uh", " L2 =  3.98 uh", " C1 =  795.78 pfd", " C2 =  3.18 nfd"}},
      {12, keys, {" L1 =  7.96 uh", " L2 =  1.99 uh", " C1 =  1.59 nfd", " C2 =  6.37 nfd"}},
      {13, keys, {" L1 =  7.96 uh", " L2 =  7.96 uh", " C1 =  1.59 nfd", " C2 =  1.59 nfd"}},
      {14, keys, {" L1 =  3.98 uh", " L2 =  3.98 uh", " C1 =  3.18 nfd", " C2 =  3.18 nfd"}},
  };
  for (const PageCase& c : cases) ExpectResults(RunPage(RunQorpas, c.code, c.keys), c);
}

TEST(PassivePages, TextModeShowsTitleExplanationAndFieldsOnly) {
  const Outcome out = RunPage(RunQorpas, 11, "50{Enter}1000000{Enter}2000000{Enter}n");
  EXPECT_EQ(out.Cells(1, 1, 19), std::string(19, ' '));
  EXPECT_EQ(out.Row(1), std::string(19, ' ') + "Bandpass Constant-K PI Filters");
  EXPECT_EQ(out.Row(2), "The bandpass filter is a combination of both a low-pass and a high-pass filter,");
  EXPECT_EQ(out.Row(7), "");
  EXPECT_EQ(out.Row(9), "and the terminating resistance");
  ExpectRows(out, 21,
             {
                 " Enter termination resistance:    50",
                 " Low frequency point (hz):  1000000",
                 " High frequency point (hz):  2000000",
             });
  EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  EXPECT_EQ(out.Text().find("Press any key"), std::string::npos);
}

TEST(PassivePages, FrequencyFieldsHoldEightDigits) {
  // 99999999 fits the field; the ninth digit is refused with a bell.
  const Outcome out = RunPage(RunQorpas, 1, "50{Enter}999999999{Enter}n");
  EXPECT_EQ(out.Row(22), " Cutoff frequency (hz): 99999999");
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(15), " C =  31.83 pfd");
}

TEST(PassivePages, MaximumAttenuationOnTheWrongSideIsRefusedAndAskedAgain) {
  struct Refusal {
    int code;
    std::string keys;
    std::string middle;
  };
  const std::vector<Refusal> refusals = {
      {3, "600{Enter}1000{Enter}800{Enter}", " must be > than the cutoff frequency"},
      {5, "600{Enter}1000{Enter}1000{Enter}", " must be > than the cutoff frequency"},
      {9, "600{Enter}1000{Enter}1000{Enter}", " must be < than the cutoff frequency"},
      {10, "600{Enter}1000{Enter}1250{Enter}", " must be < than the cutoff frequency"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE("code " + std::to_string(r.code));
    // The script ends while the cutoff frequency is asked again.
    const Outcome out = RunPage(RunQorpas, r.code, r.keys);
    EXPECT_TRUE(out.waitingForKey);
    EXPECT_EQ(out.screen.bells, 3);
    ExpectRows(out, 15, {" The frequency of maximum attenuation", r.middle, " Try again"});
    ExpectRows(out, 21, {" Enter termination resistance:   600", " Cutoff frequency (hz): ________", ""});
  }
  // Accepted on the second try: R is kept, the message gives way to the
  // results.
  const Outcome out = RunPage(RunQorpas, 3, "600{Enter}1000{Enter}800{Enter}1000{Enter}1250{Enter}n");
  EXPECT_EQ(out.screen.bells, 3);
  EXPECT_EQ(out.Row(15), " LA =  57.3 mh");
  EXPECT_EQ(out.Row(16), " LB =  50.93 mh");
  EXPECT_EQ(out.Row(21), " Enter termination resistance:   600");
  EXPECT_EQ(out.Row(23), " Maximum attenuation frequency:     1250");
}

TEST(PassivePages, BandEdgesMustRise) {
  for (const std::string keys : {"50{Enter}2000{Enter}2000{Enter}", "50{Enter}2000{Enter}1000{Enter}"}) {
    const Outcome out = RunPage(RunQorpas, 12, keys);
    ExpectThreeBellRefusal(out, {" The high frequency point must", " be > than the low frequency"},
                           " Enter termination resistance:    50", " Low frequency point (hz): ________");
  }
  const Outcome out = RunPage(RunQorpas, 14, "50{Enter}2000000{Enter}2000000{Enter}1000000{Enter}2000000{Enter}n");
  EXPECT_EQ(out.screen.bells, 3);
  EXPECT_EQ(out.Row(15), " L1 =  3.98 uh");
  EXPECT_EQ(out.Row(18), " C2 =  3.18 nfd");
}

TEST(PassivePages, ZeroIsRefusedInEveryField) {
  struct ZeroCase {
    int code;
    std::string keys;
    int bells;
    std::string firstValue;
  };
  const std::vector<ZeroCase> cases = {
      {1, "{Enter}0{Enter}.{Enter}50{Enter}1000000{Enter}n", 3, " C =  3.18 nfd"},
      {1, "50{Enter}000{Enter}1000000{Enter}n", 1, " C =  3.18 nfd"},
      {3, "600{Enter}1000{Enter}{Enter}1250{Enter}n", 1, " LA =  57.3 mh"},
      {11, "50{Enter}{Enter}1000000{Enter}0{Enter}2000000{Enter}n", 2, " L1 =  15.92 uh"},
  };
  for (const ZeroCase& c : cases) {
    SCOPED_TRACE(c.keys);
    const Outcome out = RunPage(RunQorpas, c.code, c.keys);
    EXPECT_EQ(out.screen.bells, c.bells);
    EXPECT_EQ(out.Row(15), c.firstValue);
    EXPECT_EQ(out.chain.selection, 1);
  }
  // The prompt is printed again over itself with an empty field.
  const Outcome out = RunPage(RunQorpas, 1, "{Enter}");
  EXPECT_EQ(out.Row(21), " Enter termination resistance: _____");
  EXPECT_EQ(out.screen.bells, 1);
}

TEST(PassivePages, EscInAFieldLeavesForTheMainMenu) {
  const Outcome out = RunPage(RunQorpas, 6, "600{Enter}10{Esc}");
  ASSERT_TRUE(out.handedTo.has_value());
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.chain.selection, 9);
}

TEST(PassivePages, AnotherSetStartsAFreshPage) {
  const Outcome out = RunPage(RunQorpas, 2, "600{Enter}1000{Enter}x{Esc}y50{Enter}");
  // Keys other than Y and N are ignored; the new pass asks for everything
  // again below a cleared page.
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(1), std::string(19, ' ') + "Low Pass Constant-K T Filters");
  EXPECT_EQ(out.Row(13), "");
  EXPECT_EQ(out.Row(15), "");
  EXPECT_EQ(out.Row(21), " Enter termination resistance:    50");
  EXPECT_EQ(out.Row(22), " Cutoff frequency (hz): ________");
}

TEST(PassivePages, UnknownCodeRunsNothingAndHandsBack) {
  const Outcome out = RunPage(RunQorpas, 15, "");
  ASSERT_TRUE(out.handedTo.has_value());
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.keysRead, 0u);
}

TEST(PassivePages, CgaPageWaitsThenMovesToTheDrawingScreen) {
  // Before the key: the explanation on the text screen and the prompt.
  Outcome out = RunPage(RunQorpas, 1, "", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  EXPECT_EQ(out.Row(1), std::string(19, ' ') + "Low Pass Constant-K PI Filters");
  EXPECT_EQ(out.Row(9), "");
  EXPECT_EQ(out.Row(10), "Press any key to continue");

  // After it: the 40-column drawing screen with the short title, the short
  // explanation from row 13 and the first field.
  out = RunPage(RunQorpas, 1, "x", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.screen.cols, 40);
  EXPECT_EQ(out.screen.cgaBackground, 8);
  EXPECT_EQ(out.screen.cgaPalette, 1);
  EXPECT_EQ(out.Row(1), " Low Pass Constant-K PI Filters");
  EXPECT_EQ(out.Row(13), " This program designs Low Pass PI");
  EXPECT_EQ(out.Row(17), " termination resistance in Ohms.");
  EXPECT_EQ(out.Row(21), " Enter termination resistance: _____");

  // The results below the drawing, the explanation cleared.
  out = RunPage(RunQorpas, 1, "x50{Enter}1000000{Enter}", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.Row(13), " Filter component values are:");
  ExpectRows(out, 15, {" C =  3.18 nfd", " L =  15.92 uh", "", " Another set of values?  (Y/N)"});
}

TEST(PassivePages, CgaSecondPassStartsOnTheTextScreen) {
  const Outcome out = RunPage(RunQorpas, 14, "x50{Enter}1000000{Enter}2000000{Enter}y", 2);
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  EXPECT_EQ(out.screen.cols, 80);
  EXPECT_EQ(out.Row(1), std::string(19, ' ') + "Band-Elimination Constant-K T Filters");
  EXPECT_EQ(out.Row(9), "Press any key to continue");
}

TEST(PassivePages, CgaShortTitlesAndExplanations) {
  struct Short {
    int code;
    std::string title, first, last;
    int lastRow;
  };
  const std::vector<Short> pages = {
      {3, " Low Pass M-Derived T Filters", " This program designs Low Pass T",
       " enter the termination resistance ohms.", 18},
      {6, " Low Pass Shunt M-Derived PI Filters", " This program designs low pass PI",
       " enter the termination resistance ohms", 18},
      {10, " High-Pass Shunt M-Derived PI Filters", " This program designs high-pass PI",
       " enter the termination resistance ohms", 18},
      {14, " Band_Elimination Constant-K T Filters", " This program designs band-elimination",
       " and lower rejection frequencies", 16},
  };
  for (const Short& p : pages) {
    SCOPED_TRACE("code " + std::to_string(p.code));
    const Outcome out = RunPage(RunQorpas, p.code, "x", 2);
    EXPECT_EQ(out.Row(1), p.title);
    EXPECT_EQ(out.Row(13), p.first);
    EXPECT_EQ(out.Row(p.lastRow), p.last);
    EXPECT_EQ(out.Row(p.lastRow + 1), "");
  }
}

TEST(PassivePages, CgaLongestPromptFillsTheFortyColumns) {
  // The field ends in column 40: the cursor still blinks on its last place
  // and a leading zero shows there, not on the row below.
  const Outcome typing = RunPage(RunQorpas, 4, "x600{Enter}1000{Enter}0", 2);
  EXPECT_EQ(typing.screen.cursorRow, 23);
  EXPECT_EQ(typing.screen.cursorCol, 40);
  EXPECT_EQ(typing.Row(23), " Maximum attenuation frequency: _______0");
  EXPECT_EQ(typing.Row(24), "");

  const Outcome out = RunPage(RunQorpas, 4, "x600{Enter}1000{Enter}1250{Enter}", 2);
  EXPECT_EQ(out.Row(23), " Maximum attenuation frequency:     1250");
  EXPECT_EQ(out.Row(15), " LA =  57.3 mh");
}

// fInf so far from fc that m is stored as 1: the shunt arm of a high-pass
// section would be unbounded ("CB = Overflow ufd"), that of a low-pass one 0.
// The entry refuses such a pair like one on the wrong side, with its reason,
// and asks for fc and fInf again.
TEST(PassivePages, RefuseAnAttenuationFrequencyWithNoSection) {
  struct Case {
    int code;
    const char* keys;
    const char* then;  // a pair that has a section
    const char* first;
  } cases[] = {
      {9, "600{Enter}10000{Enter}1{Enter}", "1000{Enter}800{Enter}n", " CA =  .442 ufd"},
      {10, "600{Enter}10000{Enter}1{Enter}", "1000{Enter}800{Enter}n", " LA =  .179 h"},
      {3, "600{Enter}1{Enter}100000{Enter}", "1000{Enter}1250{Enter}n", " LA =  57.3 mh"},
      {6, "600{Enter}1{Enter}99999999{Enter}", "1000{Enter}1250{Enter}n", " CA =  .141 ufd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    const Outcome refused = RunPage(RunQorpas, c.code, c.keys);
    ExpectThreeBellRefusal(refused, {" The frequency of maximum attenuation", " is too far from the cutoff frequency"},
                           " Enter termination resistance:   600", " Cutoff frequency (hz): ________");
    const Outcome out = RunPage(RunQorpas, c.code, std::string(c.keys) + c.then);
    EXPECT_EQ(out.Row(15), c.first);
    EXPECT_EQ(out.chain.selection, 1);
  }
}

TEST(PassivePages, EgaPageKeepsTheSchematicBesideTheQuestions) {
  const Outcome before = RunPage(RunQorpas, 13, "", 3);
  const Outcome after = RunPage(RunQorpas, 13, "50{Enter}1000000{Enter}2000000{Enter}", 3);
  EXPECT_EQ(after.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(after.screen.palette[1], 15);
  EXPECT_EQ(after.Row(1), std::string(19, ' ') + "Band-Elimination Constant-K PI Filters");
  EXPECT_EQ(after.Row(15).substr(0, 15), " L1 =  7.96 uh");
  // Labels and pixels of the right half are as they were before the
  // questions and the results.
  for (int r = 12; r <= 21; ++r) EXPECT_EQ(after.Cells(r, 41, 40), before.Cells(r, 41, 40)) << r;
  for (int y = 0; y < 350; ++y)
    for (int x = 320; x < 640; ++x) ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
  EXPECT_EQ(after.Row(16).substr(40), "   C2         C1        C2");
}

}  // namespace

// Designs through the pages: the printed parts, put back into the section's
// own relations, meet the typed cutoff and termination within 2 %.
TEST(PassivePages, PrintedPartsMeetTheTypedDesign) {
  constexpr double kPi = 3.14159265358979;
  // Code 2, constant-K low-pass T at 600 ohms and 1 kHz: .531 ufd and two
  // half-series coils of 95.49 mh; the prototype L is twice the half,
  // fc = 1 / (pi sqrt(L C)), R = sqrt(L / C).
  const Outcome lp = RunPage(RunQorpas, 2, "600{Enter}1000{Enter}");
  const double c = PrintedPart(lp.Row(15)), l = 2 * PrintedPart(lp.Row(16));
  EXPECT_NEAR(1 / (kPi * std::sqrt(l * c)), 1000, 20);
  EXPECT_NEAR(std::sqrt(l / c), 600, 12);
  // Code 7, constant-K high-pass PI: fc = 1 / (4 pi sqrt(L C)) with the
  // series C and the two shunt coils.
  const Outcome hp = RunPage(RunQorpas, 7, "600{Enter}1000{Enter}");
  const double lh = PrintedPart(hp.Row(15)), ch = PrintedPart(hp.Row(17));
  EXPECT_NEAR(1 / (4 * kPi * std::sqrt(lh / 2 * ch)), 1000, 20);
  // Code 9, m-derived high-pass T at fc 1 kHz, fInf 800 Hz: the shunt arm
  // LA, CB resonates at fInf.
  const Outcome t = RunPage(RunQorpas, 9, "600{Enter}1000{Enter}800{Enter}");
  const double cb = PrintedPart(t.Row(16)), la = PrintedPart(t.Row(17));
  EXPECT_NEAR(1 / (2 * kPi * std::sqrt(la * cb)), 800, 16);
}
