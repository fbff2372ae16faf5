/*
 * Checks helper functions of the terminal code on literal inputs, with no terminal opened. Each
 * test calls its function directly and compares the result, and they share no state, so their
 * order does not matter. The position report parser and the colour reduction change their argument
 * in place, so those tests hand them copies and keep the original.
 */
#include "terminal/terminal.h"

#include <gtest/gtest.h>

namespace {

// The two numberings swap the lowest and third bits and keep the bright bit: 3 (011) becomes 6
// (110), and 9 becomes 12.
TEST(TerminalColour, MapsPcColoursToTerminalColours) {
  // PC: black blue green cyan red magenta brown grey, then the bright forms.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << "PC colour " << pc;
  // The blink bit (16) is not a colour.
  EXPECT_EQ(TerminalColour(16 + 15), 15);
}

TEST(SizeNotice, SaysWhatIsNeededAndFitsTheWindow) {
  const auto lines = SizeNotice(60, 20, 58);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Kirvano needs a terminal of at least 80 x 24 characters.");
  EXPECT_EQ(lines[1], "This one is 60 x 20.");
  EXPECT_EQ(lines[2], "Please make the window larger.");
  for (int width : {1, 5, 12, 30}) {
    const auto narrow = SizeNotice(width, 10, width);
    std::string joined;
    // Joining without a separator lets a number broken over two lines still match, as at width 1.
    for (const auto& line : narrow) {
      EXPECT_LE(static_cast<int>(line.size()), width) << line;
      joined += line;
    }
    EXPECT_NE(joined.find("80"), std::string::npos);
  }
}

TEST(EscapeDelay, FromTheEnvironmentOrTheDefault) {
  EXPECT_EQ(EscapeDelayFromEnvironment(nullptr), 50);
  EXPECT_EQ(EscapeDelayFromEnvironment(""), 50);
  EXPECT_EQ(EscapeDelayFromEnvironment("200"), 200);
  EXPECT_EQ(EscapeDelayFromEnvironment("0"), 0);
  // The whole string must be a number in range: "12ms" is not read as 12, and 20000 is refused for
  // its size alone.
  for (const char* bad : {"-5", "abc", "12ms", "99999999999999999999", "20000"})
    EXPECT_EQ(EscapeDelayFromEnvironment(bad), 50) << bad;
}

TEST(PositionReport, FoundAndTakenOutOfTheBytes) {
  struct Case {
    std::string bytes;
    bool found;
    int rows, cols;
    std::string left;
  } cases[] = {
      {"\x1b[24;80R", true, 24, 80, ""},
      {"1\x1b[40;120R2", true, 40, 120, "12"},
      {"\x1b[A\x1b[30;100R", true, 30, 100, "\x1b[A"},
      {"\x1b[24;80", false, 0, 0, "\x1b[24;80"},
      {"\x1b[;80R", false, 0, 0, "\x1b[;80R"},
      {"\x1b[1;5P", false, 0, 0, "\x1b[1;5P"},
  };
  for (Case& c : cases) {
    int rows = 0, cols = 0;
    std::string bytes = c.bytes;
    // On failure the bytes stay whole and both sizes keep their 0; on success the keys typed
    // around the report close up, "1" and "2" giving "12".
    EXPECT_EQ(ParsePositionReport(bytes, rows, cols), c.found) << c.bytes;
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, c.cols);
    EXPECT_EQ(bytes, c.left);
  }
}

TEST(NoColour, HighlightsBecomeBoldAndOtherBackgroundsReverse) {
  Frame f;
  f.cells.assign(80 * 25, FrameCell{U'x', 15, 1, false});  // white on blue
  f.At(3, 5) = FrameCell{U'!', 14, 1, false};              // yellow: a highlight
  f.At(4, 5) = FrameCell{U' ', 0, 7, false};               // on grey: a bar
  f.At(4, 6) = FrameCell{U'k', 0, 7, true};
  Frame text = f;
  ToAttributes(text, false);
  const auto plain = FrameCell{U'x', 7, 0, false};
  EXPECT_EQ(text.At(1, 1), plain);
  EXPECT_EQ(text.At(3, 5), (FrameCell{U'!', 15, 0, false}));
  EXPECT_EQ(text.At(4, 5), (FrameCell{U' ', 7, 7, false}));
  EXPECT_EQ(text.At(4, 6), (FrameCell{U'k', 7, 7, true}));
  // The drawing screens in the terminal's colour alone.
  Frame picture = f;
  // With true, the highlight and the bar both collapse to colour 7 on 0.
  ToAttributes(picture, true);
  EXPECT_EQ(picture.At(3, 5), (FrameCell{U'!', 7, 0, false}));
  EXPECT_EQ(picture.At(4, 5), (FrameCell{U' ', 7, 0, false}));
}

}  // namespace
