/*
 * Checks how a page is put on the screen from a description of its texts and screen options, how
 * passes of a page repeat, and how notices are shown. StartPage sets up the screen, prints the
 * title and text, and then either runs the EGA drawing or, in CGA mode, waits for a key before the
 * short text and the CGA drawing. Drawn records which drawing was called and in which mode, so the
 * tests can check the order as well as the choice.
 */
#include "toolkit/page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

constexpr std::string_view kLines[] = {"First line", "", "Third line"};
// Shown in display modes 1 and 3 but left out in mode 2, where the prompt follows the other lines
// directly.
constexpr std::string_view kWide[] = {"Wide line"};
constexpr std::string_view kShort[] = {" Short one", " Short two"};

constexpr PageText kPlain{.title = "The Title",
                          .titleColumn = 20,
                          .lines = kLines,
                          .wideLines = kWide,
                          .cgaTitle = " Short Title",
                          .cgaRow = 12,
                          .cgaText = kShort};

// Which drawing ran, in which screen mode.
struct Drawn {
  // The drawing functions made by Drawing() keep a pointer to this object, so it must stay in
  // place and outlive the StartPage call that uses them.
  std::vector<std::string> calls;
  PageDrawing Drawing() {
    auto note = [this](const char* which) {
      return [this, which](Session& s) {
        // The mode is read when the drawing runs, not when the function is made, so the note shows
        // whether the screen had already changed.
        calls.push_back(std::string(which) + (s.con.screen().mode == ScreenMode::Cga ? " on cga" : " on other"));
      };
    };
    return {note("ega"), note("cga")};
  }
};

}  // namespace

TEST(StartPage, ScreenSetUpFollowsTheOptionsAndTheDisplayMode) {
  struct Case {
    VideoMode mode;
    bool onCgaDrawing;  // the CGA drawing screen shows when the page starts
    PageScreen screen;
    ScreenMode shown;
    int fg;  // 15 where the text screen was set up again, 14 where not
    int border;
  };
  // OffCgaScreen sets the text screen up again only if the CGA drawing screen is showing. The ega
  // option counts only in display mode 3, where borderZero then leaves the border at 3, while in
  // mode 2 the same options give a text screen with border 0.
  const Case cases[] = {
      {2, true, {.text = TextScreen::InCga}, ScreenMode::Text, 15, 3},
      {2, false, {.text = TextScreen::OffCgaScreen}, ScreenMode::Text, 14, 3},
      {2, true, {.text = TextScreen::OffCgaScreen}, ScreenMode::Text, 15, 3},
      {2, false, {.text = TextScreen::InCga, .borderZero = true, .ega = true}, ScreenMode::Text, 15, 0},
      {3, false, {.text = TextScreen::InCga, .borderZero = true, .ega = true}, ScreenMode::Ega, 15, 3},
      {3, false, {.text = TextScreen::InCga}, ScreenMode::Text, 14, 3},
      {1, false, {.text = TextScreen::Always}, ScreenMode::Text, 15, 3},
      {1, false, {.text = TextScreen::Keep}, ScreenMode::Text, 14, 3},
  };
  for (const Case& c : cases) {
    Bench bench("", c.mode);
    const PageText text{.title = "T"};
    Outcome out = bench.Run([&](Session& s) {
      if (c.onCgaDrawing) SetCgaDrawingScreen(s);
      // Colour 14 and border 3 are marks: a new text set-up puts the colour back to 15, so a
      // remaining 14 shows that the screen was left alone.
      s.con.Color(14, -1, 3);
      StartPage(s, c.screen, text);
    });
    // The subtraction needs c to be a reference into the array. With a copy as the loop variable
    // it would have no meaning.
    const int index = static_cast<int>(&c - cases);
    EXPECT_EQ(out.screen.mode, c.shown) << index;
    EXPECT_EQ(out.screen.fg, c.fg) << index;
    EXPECT_EQ(out.screen.border, c.border) << index;
    EXPECT_EQ(out.Row(1), "T") << index;
  }
}

TEST(StartPage, TextAndEgaModesShowTheWholeExplanation) {
  for (VideoMode mode : {VideoMode{1}, VideoMode{3}}) {
    Bench bench("", mode);
    Drawn drawn;
    Outcome out =
        bench.Run([&](Session& s) { StartPage(s, {.text = TextScreen::InCga, .ega = true}, kPlain, drawn.Drawing()); });
    // Title column 20 means 19 blanks before the title. The texts then fill rows 2 to 5, and the
    // cursor is left on row 6.
    ExpectRows(out, 1, {std::string(19, ' ') + "The Title", "First line", "", "Third line", "Wide line", ""});
    EXPECT_EQ(out.Row(12), "");  // the short text belongs to the CGA drawing screen
    EXPECT_EQ(out.keysRead, 0u);
    EXPECT_EQ(drawn.calls, mode == 3 ? std::vector<std::string>{"ega on other"} : std::vector<std::string>{});
    EXPECT_EQ(out.screen.cursorRow, 6);
  }
}

TEST(StartPage, CgaModeHandsOverToTheDrawingScreenAfterAKey) {
  Bench waiting("", 2);
  Drawn none;
  Outcome before = waiting.Run([&](Session& s) { StartPage(s, {}, kPlain, none.Drawing()); });
  EXPECT_TRUE(before.waitingForKey);
  // The third line is on row 4 and the prompt on row 6, with a blank row between them where the
  // wide line stands in the other modes.
  ExpectRows(before, 4, {"Third line", "", "Press any key to continue"});
  EXPECT_TRUE(none.calls.empty());

  Bench bench("x", 2);
  Drawn drawn;
  Outcome out = bench.Run([&](Session& s) { StartPage(s, {}, kPlain, drawn.Drawing()); });
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.Row(1), " Short Title");
  ExpectRows(out, 12, {" Short one", " Short two"});
  EXPECT_EQ(drawn.calls, std::vector<std::string>{"cga on cga"});
}

TEST(StartPage, ShortTextEverywhereAndTheTitleBar) {
  constexpr PageText kEverywhere{
      .title = "Plain", .titleColumn = 3, .cgaRow = 10, .cgaText = kShort, .cgaTextEverywhere = true};
  Outcome text = Bench("").Run([&](Session& s) { StartPage(s, {}, kEverywhere); });
  ExpectRows(text, 10, {" Short one", " Short two"});

  constexpr PageText kBar{.title = " Bar ", .style = TitleStyle::Bar, .titleRow = 2, .textRow = 5, .lines = kLines};
  Outcome bar = Bench("").Run([&](Session& s) { StartPage(s, {.text = TextScreen::Always}, kBar); });
  EXPECT_EQ(bar.Row(1), "");
  // 37 cells of the double rule (code page 437), the title, the rule again.
  EXPECT_EQ(bar.At(2, 1).ch, 0xCD);
  // The title brings its own blanks, so the B comes one cell after the rule ends.
  EXPECT_EQ(bar.At(2, 38).ch, ' ');
  EXPECT_EQ(bar.At(2, 39).ch, 'B');
  EXPECT_EQ(bar.At(2, 79).ch, 0xCD);
  // The title is on row 2 and the text starts on row 5, which leaves rows 3 and 4 empty.
  ExpectRows(bar, 3, {"", "", "First line", "", "Third line"});
}

TEST(RepeatPasses, StartOverSkipsTheQuestionAndLeaveEndsAtOnce) {
  // Passes: start over, finished (Y), finished (N).
  Bench bench("yn");
  int passes = 0;
  Outcome out = bench.Run([&](Session& s) {
    RepeatPasses(s, {"Again? (Y/N)", 23}, [&] {
      ++passes;
      return passes == 1 ? PassEnd::StartOver : PassEnd::Finished;
    });
  });
  EXPECT_TRUE(out.returned);
  EXPECT_EQ(passes, 3);
  // Three passes read only two keys, because no question follows the pass that started over.
  EXPECT_EQ(out.keysRead, 2u);
  EXPECT_EQ(out.Row(23), "Again? (Y/N)");

  Bench leaving("");
  int leftAfter = 0;
  // There are no keys in the script, so a question after Leave would keep the run waiting and it
  // would not return.
  Outcome left = leaving.Run([&](Session& s) {
    RepeatPasses(s, {"Again? (Y/N)"}, [&](Session&) {
      ++leftAfter;
      return PassEnd::Leave;
    });
  });
  EXPECT_TRUE(left.returned);
  EXPECT_EQ(leftAfter, 1);
  EXPECT_EQ(left.keysRead, 0u);
}

TEST(ShowNotice, BellsColoursRowsAndTheWait) {
  constexpr std::string_view kMessage[] = {" First", "\a Second"};
  const Notice notice{.blankFrom = 20,
                      .blankTo = 22,
                      .row = 21,
                      .bells = 2,
                      .ink = 14,
                      .lines = kMessage,
                      .closing = "\a Press a key",
                      .bellAtEnd = true};
  Bench waiting("");
  Outcome before = waiting.Run([&](Session& s) {
    // The ten marks are longer than the message lines, so a row that was not blanked first would
    // show leftover marks behind its text.
    for (int r = 20; r <= 22; ++r) PrintAt(s, r, 1, "xxxxxxxxxx");
    ShowNotice(s, notice);
  });
  EXPECT_TRUE(before.waitingForKey);
  ExpectRows(before, 20, {"", " First", " Second", " Press a key"});
  EXPECT_EQ(before.screen.bells, 5);  // two, one in the message, one in the closing line, one at the end
  EXPECT_EQ(before.At(21, 2).fg, 14);
  // The ink colours the message rows only. The closing line, on row 23 just below the blanked
  // rows, is back in colour 15.
  EXPECT_EQ(before.At(23, 2).fg, 15);
  EXPECT_EQ(before.screen.fg, 15);

  Outcome passing = Bench("").Run(
      [&](Session& s) { ShowNotice(s, {.lines = kMessage, .closing = " Try again", .wait = NoticeWait::None}); });
  EXPECT_TRUE(passing.returned);
  // The one bell comes from the \a inside the second message line, as this notice asks for none of
  // its own.
  EXPECT_EQ(passing.screen.bells, 1);
  EXPECT_EQ(passing.keysRead, 0u);
}
