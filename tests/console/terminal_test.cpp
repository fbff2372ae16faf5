#include "console/terminal.h"

#include <gtest/gtest.h>

namespace {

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
    for (const auto& line : narrow) {
      EXPECT_LE(static_cast<int>(line.size()), width) << line;
      joined += line;
    }
    EXPECT_NE(joined.find("80"), std::string::npos);
  }
}

}  // namespace
