// The check key on the results pages: F2 opens the box with the achieved
// values, any key closes it and the page is as it was; elsewhere F2 does
// what it did before.
#include <gtest/gtest.h>

#include <string>

#include "active/qoract.h"
#include "basics/qorbas.h"
#include "passive/qorpas.h"
#include "power/qorpow.h"
#include "tests/support/scenario.h"

namespace {

// Everything the page shows, and no bell from the box.
void ExpectSameScreen(const Screen& a, const Screen& b) {
  EXPECT_TRUE(SameScreen(a, b)) << a.Text() << "\n" << b.Text();
  EXPECT_EQ(a.bells, b.bells);
}

bool Shows(const Outcome& out, const std::string& text) { return out.Text().find(text) != std::string::npos; }

struct PageCase {
  ProgramUnit unit;
  int code;
  std::string keys;  // up to the results page, in text and EGA mode
  std::string inBox;
};

const PageCase kPages[] = {
    // The active low pass 2, its second design (C1 = 10 nF).
    {RunQoract, 27, "2{Enter}5{Enter}1000{Enter}1.41{Enter}y", "592.3 Hz"},
    {RunQorpas, 1, "50{Enter}1000000{Enter}", "PASS"},
    {RunQorpas, 3, "600{Enter}1000{Enter}1250{Enter}", "single m-derived section"},
    {RunQorpow, 41, "5{Enter}10000{Enter}10{Enter}1{Enter}", "closed loop"},
    {RunQorpow, 62, "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}25{Enter}", "duty cycle"},
    {RunQoract, 21, "5{Enter}1000{Enter}100{Enter}", "bandwidth"},
    {RunQoract, 24, "5{Enter}1000{Enter}100{Enter}470{Enter}15{Enter}", "notch depth"},
    {RunQorpow, 31, "12{Enter}3{Enter}1{Enter}117{Enter}105{Enter}130{Enter}1{Enter}", "ripple, low line"},
    {RunQorpow, 34, "120{Enter}12{Enter}60{Enter}1000{Enter}.27{Enter}", "11-15 %"},
    {RunQorpow, 50,
     "5{Enter}s0{Enter}50{Enter}50{Enter}200{Enter}12{Enter}1000{Enter}5{Enter}.01{Enter}1{Enter}2{Enter}",
     "saturates"},
};

TEST(CheckKey, OpensOverTheResultsAndClosesLeavingThePageAsItWas) {
  for (const PageCase& c : kPages) {
    // Every mode for a page of each module's kind; the others in text.
    const bool everyMode = c.code == 27 || c.code == 1 || c.code == 41;
    for (VideoMode mode : {VideoMode{1}, VideoMode{2}, VideoMode{3}}) {
      if (mode != 1 && !everyMode) continue;
      // In CGA mode the explanation page waits for a key first.
      const std::string keys = (mode == 2 ? " " : "") + c.keys;
      const Outcome page = RunPage(c.unit, c.code, keys, mode);
      ASSERT_TRUE(page.waitingForKey) << c.code;
      const Outcome box = RunPage(c.unit, c.code, keys + "{F2}", mode);
      EXPECT_TRUE(Shows(box, "Design check")) << c.code << " mode " << mode << "\n" << box.Text();
      EXPECT_TRUE(Shows(box, c.inBox)) << c.code << " mode " << mode << "\n" << box.Text();
      EXPECT_TRUE(Shows(box, "Any key closes this box")) << c.code << " mode " << mode;
      // The key that closes the box is not an answer to the page.
      const Outcome closed = RunPage(c.unit, c.code, keys + "{F2}n", mode);
      EXPECT_TRUE(closed.waitingForKey) << c.code << " mode " << mode;
      ExpectSameScreen(closed.screen, page.screen);
      // Opened again, and the page goes on as before once it is closed.
      const Outcome twice = RunPage(c.unit, c.code, keys + "{F2}x{F2}{Enter}", mode);
      ExpectSameScreen(twice.screen, page.screen);
    }
  }
}

TEST(CheckKey, TheDoneCaseShowsTheMissAndWhy) {
  const Outcome box = RunPage(RunQoract, 27, std::string(kPages[0].keys) + "{F2}", 3);
  EXPECT_TRUE(Shows(box, "-3 dB point")) << box.Text();
  EXPECT_TRUE(Shows(box, "1 kHz")) << box.Text();
  EXPECT_TRUE(Shows(box, "FAIL")) << box.Text();
  EXPECT_TRUE(Shows(box, "natural frequency")) << box.Text();
}

TEST(CheckKey, TheKeyHelpNamesItOnResultsPages) {
  const Outcome help = RunPage(RunQorpas, 1, std::string(kPages[1].keys) + "{F1}");
  EXPECT_TRUE(Shows(help, "F2         what the printed parts")) << help.Text();
  EXPECT_TRUE(Shows(help, "Y          yes"));
  // Not where there is nothing to check.
  const Outcome field = RunPage(RunQorpas, 1, "50{F1}");
  EXPECT_FALSE(Shows(field, "F2")) << field.Text();
}

TEST(CheckKey, ElsewhereF2DoesWhatItDidBefore) {
  // A results page without a circuit: F2 is any key at its closing wait.
  const Outcome basics = RunPage(RunQorbas, 81, "{F2}");
  const Outcome plain = RunPage(RunQorbas, 81, "x");
  ExpectSameScreen(basics.screen, plain.screen);
  EXPECT_EQ(basics.handedTo, plain.handedTo);
  // On a circuit page before its results the entry field takes F2 as it
  // takes any other key it has no use for.
  const Outcome entry = RunPage(RunQorpas, 1, "50{F2}");
  const Outcome typed = RunPage(RunQorpas, 1, "50{F3}");
  ExpectSameScreen(entry.screen, typed.screen);
  // The explanation's "Press any key to continue" takes F2 as any key.
  const Outcome cga = RunPage(RunQorpas, 1, "{F2}", 2);
  const Outcome cgaPlain = RunPage(RunQorpas, 1, "x", 2);
  ExpectSameScreen(cga.screen, cgaPlain.screen);
}

}  // namespace
