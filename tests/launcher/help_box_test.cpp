// F1 on any screen: a box of the keys that work there, closed by any key,
// the screen as it was; Ctrl-L changes nothing on the screen.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/support/workbench.h"

namespace {

struct HelpCase {
  const char* name;
  const char* keys;      // from the title screen to the screen under test
  const char* expected;  // a line the box shows there
};

// The workbench from the title screen with `keys`.
Outcome Tour(const std::string& keys) {
  Bench bench(keys, 0, 0);
  return RunWorkbench(bench);
}

bool ShowsLine(const Outcome& out, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (out.Row(r).find(text) != std::string::npos) return true;
  return false;
}

void ExpectSameScreen(const Screen& a, const Screen& b) {
  EXPECT_EQ(a.Text(), b.Text());
  EXPECT_TRUE(SameScreen(a, b));
}

class HelpBox : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpBox, ListsTheKeysAndLeavesTheScreenAsItWas) {
  const HelpCase& c = GetParam();
  const Outcome before = Tour(c.keys);
  ASSERT_TRUE(before.waitingForKey);
  const Outcome open = Tour(std::string(c.keys) + "{F1}");
  ASSERT_TRUE(open.waitingForKey);
  EXPECT_EQ(open.screen.mode, before.screen.mode);
  EXPECT_TRUE(ShowsLine(open, "Keys")) << open.Text();
  EXPECT_TRUE(ShowsLine(open, c.expected)) << open.Text();
  EXPECT_TRUE(ShowsLine(open, "Ctrl-L")) << open.Text();
  EXPECT_FALSE(open.screen.cursorVisible);
  // Any key closes it, and is not taken by the screen below.
  for (const char* close : {"x", "{Enter}", "{Esc}", "{F1}"}) {
    const Outcome closed = Tour(std::string(c.keys) + "{F1}" + close);
    ASSERT_TRUE(closed.waitingForKey) << close;
    ExpectSameScreen(closed.screen, before.screen);
  }
  // Ctrl-L: the same screen, the key not taken.
  const Outcome redrawn = Tour(std::string(c.keys) + "\x0c");
  ASSERT_TRUE(redrawn.waitingForKey);
  ExpectSameScreen(redrawn.screen, before.screen);
  EXPECT_EQ(redrawn.screen.bells, before.screen.bells);
}

const HelpCase kCases[] = {
    {"title screen", "", "choose the video mode"},
    {"main menu", "1", "move the marker up"},
    {"submenu", "1{Enter}", "choose the marked item"},
    {"number field", "1{Enter}{Enter}", "take the number"},
    {"number field with digits", "1{Enter}{Enter}47", "take back the last key"},
    {"yes or no", "1{Enter}{Enter}50{Enter}1000000{Enter}", "Y          yes"},
    {"ega field", "3{Enter}{Enter}", "take the number"},
    {"ega results", "3{Enter}{Enter}50{Enter}1000000{Enter}", "N          no"},
    {"any key", "2{Enter}{Enter}", "Any key    go on"},
    {"cga field", "2{Enter}{Enter}x", "take the number"},
    {"cga results", "2{Enter}{Enter}x50{Enter}1000000{Enter}", "N          no"},
};

INSTANTIATE_TEST_SUITE_P(Screens, HelpBox, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HelpCase>& p) {
                           std::string n;
                           for (const char* q = p.param.name; *q; ++q)
                             n += std::isalnum(static_cast<unsigned char>(*q)) ? *q : '_';
                           return n;
                         });

TEST(HelpBox, WhatTheBoxShowsDoesNotChangeTheWayOn) {
  // The field takes the same number with the box opened in the middle.
  const Outcome plain = Tour("1{Enter}{Enter}50{Enter}1000000{Enter}");
  const Outcome helped = Tour("1{Enter}{Enter}5{F1}{Bksp}0{Enter}1000000\x0c{Enter}");
  ExpectSameScreen(helped.screen, plain.screen);
}

TEST(HelpBox, APagesOwnWaitForAnyKeyIsNamed) {
  Bench bench("{F1}");
  const Outcome out = bench.Run([](Session& s) {
    s.con.PrintLine(" Press any key to start over.");
    s.con.WaitKey();
  });
  EXPECT_TRUE(ShowsLine(out, "Any key    go on")) << out.Text();
  Bench other("{F1}");
  const Outcome plain = other.Run([](Session& s) {
    s.con.PrintLine(" Enter S for silicon transistors");
    s.con.WaitKey();
  });
  EXPECT_TRUE(ShowsLine(plain, "The keys the screen names.")) << plain.Text();
}

}  // namespace
