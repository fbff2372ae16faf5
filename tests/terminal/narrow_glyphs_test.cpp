// A terminal that takes no UTF-8: code page 437 through the Linux console's
// PC character set, line drawing through a VT100's alternate set, and
// ASCII for the rest; never a byte the terminal would show as something
// else.
#include <gtest/gtest.h>

#include <string>

#include "terminal/frame_writer.h"
#include "terminal/legacy_glyphs.h"
#include "terminal/term_codes.h"
#include "tests/support/term_codes_for.h"

namespace {

// The bytes for a first frame whose top row reads `glyphs`.
std::string Written(const char* term, const std::u32string& glyphs) {
  TermCodes codes = CodesFor(term);
  if (codes.cup.empty()) return {};
  UseNarrowCharacters(codes);
  FrameWriter writer(codes);
  Frame f;
  f.cells.resize(80 * 25);
  for (size_t i = 0; i < glyphs.size(); ++i) f.At(1, static_cast<int>(i) + 1).glyph = glyphs[i];
  std::string out;
  writer.Write(f, out);
  std::string end;
  writer.PlainCharset(end);
  return out + end;
}

bool AllAscii(const std::string& bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

TEST(NarrowGlyphs, LinuxConsoleTakesCodePage437ThroughItsPcCharacterSet) {
  const std::string out = Written("linux", U"A═▀Ω█B");
  if (out.empty()) GTEST_SKIP() << "no linux terminfo entry";
  EXPECT_NE(out.find("A\x1b[11m\xcd\xdf\xea\xdb\x1b[10mB"), std::string::npos) << out;
  EXPECT_EQ(out.find("\xe2\x95\x90"), std::string::npos) << "UTF-8 sent";
}

TEST(NarrowGlyphs, Vt100DrawsLinesThroughTheAlternateSetAndTheRestInAscii) {
  const std::string out = Written("vt100", U"═╗│Ω▀ok");
  if (out.empty()) GTEST_SKIP() << "no vt100 terminfo entry";
  EXPECT_TRUE(AllAscii(out)) << out;
  // The alternate set designated (enacs), shifted to, lines, back.
  EXPECT_NE(out.find("\x1b(B\x1b)0\x0eqkx\x0fO\"ok"), std::string::npos) << out;
  EXPECT_EQ(out.back(), 'k') << "ends in the plain set";
}

TEST(NarrowGlyphs, TableGivesAlternateCharactersAndAsciiStandIns) {
  EXPECT_EQ(NarrowGlyph(U'─').acs, 'q');
  EXPECT_EQ(NarrowGlyph(U'╬').acs, 'n');
  EXPECT_EQ(NarrowGlyph(U'█').acs, '0');
  EXPECT_EQ(NarrowGlyph(U'Ω').acs, 0);
  EXPECT_EQ(NarrowGlyph(U'Ω').ascii, 'O');
  EXPECT_EQ(NarrowGlyph(U'µ').ascii, 'u');
  EXPECT_EQ(NarrowGlyph(U'x').ascii, 'x');
  EXPECT_EQ(NarrowGlyph(U'\u2801').ascii, '.');  // a braille dot
  EXPECT_EQ(NarrowGlyph(U'\u4e00').ascii, '?');  // nothing near it
  EXPECT_EQ(AcsCharacter("``aaqqxx", 'q'), 'q');
  EXPECT_EQ(AcsCharacter("+\x10,\x11", '+'), '\x10');
  EXPECT_EQ(AcsCharacter("``aa", 'q'), 0);
}
