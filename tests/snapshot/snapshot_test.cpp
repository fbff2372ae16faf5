/*
 * Follows a picture of the screen from font bytes to a PNG file. ParsePsf and LoadPsf read console
 * fonts, MakeCp437Font arranges one by code page 437, RenderScreen turns a Console's screen and
 * such a font into RGB pixels, and ScaleToMonitor and the PNG writers finish the job. Most inputs
 * are built in memory with known bits, so a single pixel tells whether a glyph, colour or position
 * is right. The system font test is different: it reads the fonts installed on the machine.
 */
#include "snapshot/snapshot.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "headless/headless.h"

namespace {

namespace fs = std::filesystem;

// A PSF1 font of 256 glyphs `height` rows high; glyph g has row 0 = g and
// the rest 0xFF. With `table`, glyph g stands for the code point 0x100 + g,
// plus a two-character sequence that the loader must skip.
std::vector<uint8_t> Psf1(int height, bool table) {
  // The PSF1 header is two magic bytes, a mode byte and the glyph height. Mode bit 0x02 announces
  // a Unicode table; with bit 0x01 clear the font has 256 glyphs.
  std::vector<uint8_t> d = {0x36, 0x04, static_cast<uint8_t>(table ? 0x02 : 0x00), static_cast<uint8_t>(height)};
  for (int g = 0; g < 256; ++g) {
    d.push_back(static_cast<uint8_t>(g));
    for (int y = 1; y < height; ++y) d.push_back(0xFF);
  }
  if (table) {
    for (int g = 0; g < 256; ++g) {
      // The offset of 0x100 keeps code points apart from glyph positions, so a lookup that ignored
      // the table would fail. Entries are 16-bit little-endian: glyph 0xC5 is written as C5 01.
      const int cp = 0x100 + g;
      d.insert(d.end(), {static_cast<uint8_t>(cp & 0xFF), static_cast<uint8_t>(cp >> 8)});
      // 0xFFFE opens a sequence and 0xFFFF closes the glyph's entry.
      d.insert(d.end(), {0xFE, 0xFF, 0x41, 0x00, 0x42, 0x00, 0xFF, 0xFF});  // sequence "AB", end
    }
  }
  return d;
}

// A PSF2 font of 3 glyphs 10 wide and 2 high; glyph 2 stands for U+2550 and
// U+00E9.
std::vector<uint8_t> Psf2() {
  // The magic number and the seven little-endian words after it make up the 32-byte PSF2 header.
  std::vector<uint8_t> d = {0x72, 0xB5, 0x4A, 0x86};
  // In order: version 0, header size 32, flag 1 for a Unicode table, 3 glyphs, 4 bytes a glyph,
  // height 2, width 10. Ten pixels need 2 bytes a row, so two rows make the 4 bytes.
  for (uint32_t v : {0u, 32u, 1u, 3u, 4u, 2u, 10u})
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<uint8_t>(v >> (8 * i)));
  // Glyph g lights pixel g and pixel 9 of its first row; the second row is blank.
  for (int g = 0; g < 3; ++g) d.insert(d.end(), {static_cast<uint8_t>(0x80 >> g), 0x40, 0x00, 0x00});
  // In this UTF-8 table 0xFF ends a glyph's entry and 0xFE starts a sequence, so x and y belong to
  // a sequence of glyph 1 and must not be found as single characters.
  d.insert(d.end(), {'a', 0xFF, 'b', 0xFE, 'x', 'y', 0xFF, 0xE2, 0x95, 0x90, 0xC3, 0xA9, 0xFF});
  return d;
}

// A code-page-437 font for rendering tests: every glyph blank except 'X',
// which lights only its top-left pixel.
Cp437Font DotFont(int height) {
  Cp437Font f;
  f.height = height;
  // Each glyph row is one byte and glyphs follow one another, so character ch starts at ch *
  // height.
  f.rows.assign(static_cast<size_t>(256) * height, 0);
  f.rows[static_cast<size_t>('X') * height] = 0x80;
  return f;
}

// A scratch directory removed with its contents when the object goes. The process id keeps test
// programs running side by side apart; within one process the path is the same, so hold one
// TempDir at a time.
struct TempDir {
  TempDir() : path(fs::temp_directory_path() / ("kv_snapshot_" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

// Reads a PNG back through libpng's simplified interface. A file that cannot be read gives a
// default Image, so the caller has to check the size before using pixels.
Image ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Image image;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return image;
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  // PNG_IMAGE_SIZE depends on the format, which therefore has to be set first.
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) image = Image{};
  return image;
}

// Colours 1, 15 and 14 of the standard 16-colour palette.
constexpr Rgb kBlue{0x00, 0x00, 0xAA};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kYellow{0xFF, 0xFF, 0x55};

}  // namespace

TEST(Psf, ReadsVersionOneWithItsUnicodeTable) {
  std::string error;
  const auto font = ParsePsf(Psf1(14, true), error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->width, 8);
  EXPECT_EQ(font->height, 14);
  EXPECT_EQ(font->glyphCount, 256);
  // Row 0 of glyph 0x80 is the byte 0x80, so its leftmost pixel alone is lit; the rows below are
  // 0xFF.
  EXPECT_TRUE(font->Lit(0x80, 0, 0));
  EXPECT_FALSE(font->Lit(0x80, 1, 0));
  EXPECT_TRUE(font->Lit(0x80, 7, 13));
  EXPECT_EQ(font->GlyphFor(0x1C5), 0xC5);
  EXPECT_EQ(font->GlyphFor(U'A'), -1);  // only part of a sequence
  EXPECT_FALSE(font->Lit(0x80, 8, 0));  // outside the glyph
  EXPECT_FALSE(font->Lit(300, 0, 0));
}

TEST(Psf, ReadsVersionTwoWideGlyphsAndUtf8Table) {
  std::string error;
  const auto font = ParsePsf(Psf2(), error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->width, 10);
  EXPECT_EQ(font->height, 2);
  EXPECT_EQ(font->bytesPerRow, 2);
  EXPECT_TRUE(font->Lit(1, 1, 0));
  EXPECT_TRUE(font->Lit(1, 9, 0));  // bit 0x40 of the second byte
  EXPECT_EQ(font->GlyphFor(U'a'), 0);
  EXPECT_EQ(font->GlyphFor(U'b'), 1);
  EXPECT_EQ(font->GlyphFor(U'x'), -1);
  EXPECT_EQ(font->GlyphFor(U'\u2550'), 2);
  EXPECT_EQ(font->GlyphFor(U'\u00E9'), 2);
}

TEST(Psf, RefusesWhatIsNotAWholeFont) {
  std::string error;
  std::vector<uint8_t> cut = Psf1(8, false);
  cut.resize(cut.size() - 1);
  EXPECT_FALSE(ParsePsf(cut, error));
  EXPECT_FALSE(ParsePsf({'h', 'e', 'l', 'l', 'o'}, error));
  EXPECT_FALSE(ParsePsf({}, error));
  // Byte 28 is the low byte of the width, the last header word. A row of 255 pixels would need 32
  // bytes and a glyph 64, against the 4 that the header still declares.
  std::vector<uint8_t> huge = Psf2();
  huge[28] = 0xFF;  // width 255
  EXPECT_FALSE(ParsePsf(huge, error));
  EXPECT_FALSE(LoadPsf("/nonexistent/font.psf.gz", error));
  EXPECT_NE(error.find("/nonexistent/font.psf.gz"), std::string::npos);
}

// The same bytes are stored compressed and plain, and LoadPsf has to give the same font from both.
TEST(Psf, LoadsGzipAndPlainFiles) {
  TempDir dir;
  const std::vector<uint8_t> data = Psf1(8, false);
  const std::string gz = (dir.path / "f.psf.gz").string(), plain = (dir.path / "f.psf").string();
  gzFile out = gzopen(gz.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  gzwrite(out, data.data(), static_cast<unsigned>(data.size()));
  gzclose(out);
  FILE* raw = std::fopen(plain.c_str(), "wb");
  ASSERT_NE(raw, nullptr);
  std::fwrite(data.data(), 1, data.size(), raw);
  std::fclose(raw);
  for (const std::string& path : {gz, plain}) {
    std::string error;
    const auto font = LoadPsf(path, error);
    ASSERT_TRUE(font) << error;
    // 0x41 is 01000001 in binary, so column 1 is lit and column 0 is not.
    EXPECT_TRUE(font->Lit(0x41, 1, 0)) << path;  // row 0 of glyph 0x41 is 0x41
    EXPECT_FALSE(font->Lit(0x41, 0, 0)) << path;
  }
}

TEST(Psf, Cp437FontByPositionWithBorrowedGlyphs) {
  std::string error;
  // Without a table a glyph's position is its code. The list {155} names the codes to take from
  // the fallback instead, where they are looked up by Unicode.
  const auto positional = ParsePsf(Psf1(8, false), error);
  auto tabled = ParsePsf(Psf1(8, true), error);
  ASSERT_TRUE(positional && tabled);
  // The fallback has the cent sign (code page 437 byte 155) as glyph 7.
  tabled->unicode[U'\u00A2'] = 7;
  const auto font = MakeCp437Font(*positional, {155}, &*tabled, error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->rows[static_cast<size_t>('A') * 8], 'A');
  // Row 0 of a Psf1 glyph is its own number, so 7 proves the borrowing, and 154 next to it proves
  // that its neighbour was left alone.
  EXPECT_EQ(font->rows[155u * 8], 7);
  EXPECT_EQ(font->rows[154u * 8], 154);

  // A fallback 14 rows high cannot lend glyphs to a font of 8, and the 10 wide, 3 glyph font
  // cannot serve as a base.
  const auto mismatched = ParsePsf(Psf1(14, true), error);
  EXPECT_FALSE(MakeCp437Font(*positional, {155}, &*mismatched, error));
  EXPECT_FALSE(MakeCp437Font(*ParsePsf(Psf2(), error), {}, nullptr, error));
}

TEST(Psf, TheSystemConsoleFontsGiveCodePage437) {
  // With 25 text rows these heights fill the 400, 350 and 200 lines of the text, EGA and CGA
  // screens.
  for (int height : {16, 14, 8}) {
    std::string error;
    const auto font = LoadCp437Font(height, error);
    ASSERT_TRUE(font) << error << " (the console-data package ships these fonts)";
    ASSERT_EQ(font->height, height);
    const auto row = [&](int ch, int y) { return font->rows[static_cast<size_t>(ch) * height + y]; };
    int blank = 0, full = 0, doubleLines = 0, letterA = 0, cent = 0;
    // Each counter goes up by one for every glyph row that meets its condition, so full ends at
    // height when all rows of the block are solid.
    for (int y = 0; y < height; ++y) {
      blank += row(' ', y) != 0;
      full += row(219, y) == 0xFF;
      doubleLines += row(205, y) == 0xFF;
      letterA += row('A', y) != 0;
      cent += row(155, y) != 0;
    }
    EXPECT_EQ(blank, 0) << height;
    EXPECT_EQ(full, height) << height;    // the full block
    EXPECT_EQ(doubleLines, 2) << height;  // the double horizontal line
    EXPECT_GE(letterA, height / 2) << height;
    EXPECT_GT(cent, 0) << height;
    // The cent sign, not the o with a stroke of code page 865: its stem
    // stands straight through the bowl, where the stroke runs slantwise.
    int top = 0, bottom = height - 1;
    while (row(155, top) == 0) ++top;
    while (row(155, bottom) == 0) --bottom;
    EXPECT_EQ(row(155, top), row(155, bottom)) << height;
  }
}

TEST(Snapshot, EgaPixelsGoThroughThePaletteAndTextIsDrawnInIt) {
  HeadlessPresenter presenter;
  Console con(presenter);
  con.SetEgaMode();
  // The background 1 becomes palette entry 0 in this mode, so pixels of colour 0 come out blue.
  con.Color(15, 1);
  con.Palette(1, 15);
  con.Cls();
  con.Pset(100, 100, 14);
  con.Pset(101, 100, 1);
  con.Locate(2, 3);
  con.Print("X");
  const Image image = RenderScreen(con.screen(), DotFont(14));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  EXPECT_EQ(image.At(100, 100), kYellow);
  // The low three bits of 15 give 0xAA in red, green and blue, and bit 8 adds 0x55 to blue.
  EXPECT_EQ(image.At(101, 100), (Rgb{0xAA, 0xAA, 0xFF}));  // display colour 15
  EXPECT_EQ(image.At(0, 0), kBlue);                        // palette entry 0
  // Row 2, column 3 starts at x = 2 x 8 = 16 and y = 1 x 14 = 14.
  EXPECT_EQ(image.At(16, 14), kWhite);                     // the glyph's pixel
  EXPECT_EQ(image.At(17, 14), kBlue);
}

TEST(Snapshot, CgaAndTextScreens) {
  HeadlessPresenter presenter;
  Console con(presenter);
  con.SetCgaMode();
  // Background 8 with the palette whose colours 1 and 3 are cyan and white.
  con.CgaColor(8, 1);
  con.Cls();
  con.Pset(5, 5, 1);
  con.Locate(1, 2);
  con.Print("X");
  Image image = RenderScreen(con.screen(), DotFont(8));
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.At(0, 0), (Rgb{0x55, 0x55, 0x55}));  // background 8
  EXPECT_EQ(image.At(5, 5), (Rgb{0x55, 0xFF, 0xFF}));  // cyan
  EXPECT_EQ(image.At(8, 0), kWhite);                   // text in colour 3

  con.SetTextMode();
  con.Color(14, 4);
  con.Cls();
  con.Locate(24, 80);
  con.Print("X");
  con.ShowCursor(true);
  con.Locate(1, 1);
  image = RenderScreen(con.screen(), DotFont(16));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);
  // Row 24, column 80 starts at x = 79 x 8 = 632 and y = 23 x 16 = 368.
  EXPECT_EQ(image.At(632, 368), kYellow);
  EXPECT_EQ(image.At(633, 368), (Rgb{0xAA, 0x00, 0x00}));
  EXPECT_EQ(image.At(3, 15), kYellow);  // the cursor's lines
  EXPECT_EQ(image.At(3, 13), (Rgb{0xAA, 0x00, 0x00}));
}

TEST(Snapshot, BlinkingTextAndCursorFollowTheBlinkPhase) {
  HeadlessPresenter presenter;
  Console con(presenter);
  // Adding 16 to a foreground colour makes the text blink. The first X, at x = 8, blinks; the
  // second, at x = 16, is steady.
  con.Color(14 + 16, 4);
  con.Cls();
  con.Locate(1, 2);
  con.Print("X");
  con.Color(14, 4);
  con.Print("X");
  con.Locate(1, 1);
  con.ShowCursor(true);
  const Rgb red{0xAA, 0x00, 0x00};
  // With no phase given, blinking text and the cursor are both drawn lit.
  const Image still = RenderScreen(con.screen(), DotFont(16));
  EXPECT_EQ(still.At(8, 0), kYellow);
  EXPECT_EQ(still.At(3, 15), kYellow);
  const Image dark = RenderScreen(con.screen(), DotFont(16), BlinkPhase{false, false});
  EXPECT_EQ(dark.At(8, 0), red);       // blinking text in its dark half
  EXPECT_EQ(dark.At(16, 0), kYellow);  // steady text stays
  EXPECT_EQ(dark.At(3, 15), red);      // no cursor
}

TEST(Snapshot, ScalingToFourByThreeKeepsThinLines) {
  Image image;
  image.width = 320;
  image.height = 200;
  image.rgb.assign(320 * 200 * 3, 0);
  for (int x = 0; x < 320; ++x)
    for (int c = 0; c < 3; ++c) image.rgb[(static_cast<size_t>(100) * 320 + x) * 3 + c] = 0xFF;
  const Image scaled = ScaleToMonitor(image, 640);
  ASSERT_EQ(scaled.width, 640);
  ASSERT_EQ(scaled.height, 480);
  int brightest = 0;
  // Source row 100 lands near target row 240. The brightest value nearby is what counts, so the
  // test does not depend on which target row takes the line, only on one of them keeping full
  // white.
  for (int y = 236; y <= 246; ++y) brightest = std::max<int>(brightest, scaled.At(320, y).r);
  EXPECT_EQ(brightest, 0xFF);  // 2.4 target rows per source row
  EXPECT_EQ(scaled.At(320, 100).r, 0);
  EXPECT_EQ(scaled.At(0, 0), (Rgb{}));
}

TEST(Snapshot, WritesAPngOfTheWholeScreen) {
  TempDir dir;
  HeadlessPresenter presenter;
  Console con(presenter);
  con.SetEgaMode();
  con.Color(15, 1);
  con.Cls();
  // The right half is filled and the samples lie far from the edge at x = 320, where scaling could
  // mix the colours.
  con.FillBox(320, 0, 639, 349, 14);
  const std::string path = (dir.path / "ega.png").string();
  std::string error;
  ASSERT_TRUE(WriteScreenPng(con.screen(), path, error)) << error;
  const Image back = ReadPng(path);
  ASSERT_EQ(back.width, 640);
  ASSERT_EQ(back.height, 480);
  EXPECT_EQ(back.At(10, 240), kBlue);
  EXPECT_EQ(back.At(600, 240), kYellow);
  // The directory does not exist, so the write has to report failure.
  EXPECT_FALSE(WritePng(back, (dir.path / "missing" / "x.png").string(), error));
}
