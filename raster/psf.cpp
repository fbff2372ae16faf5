/*
 * Turns console font files into glyph bitmaps that can be looked up by number or code point, then
 * reorders them into the 256 bytes of code page 437. LoadCp437Font picks the files by cell height,
 * LoadPsf reads and decompresses each one, ParsePsf checks the header before copying the bitmaps
 * and the optional Unicode table, and MakeCp437Font chooses a source glyph for each byte. Failure
 * comes back as an empty optional with the reason in `error`.
 */
#include "raster/psf.h"

#include <zlib.h>

#include <algorithm>

#include "console/cp437.h"

namespace {

constexpr uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint8_t kPsf1Mode512 = 0x01;
constexpr uint8_t kPsf1ModeHasTable = 0x02;
constexpr uint32_t kPsf2HasTable = 0x01;

// The caller must make sure four bytes exist at `at`; ParsePsf checks for 32 before its furthest
// read at 28. Widening each byte before the shift keeps a top byte of 0x80 or more out of an int's
// sign bit.
uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return uint32_t{d[at]} | uint32_t{d[at + 1]} << 8 | uint32_t{d[at + 2]} << 16 | uint32_t{d[at + 3]} << 24;
}

// Version 1 table: per glyph little-endian 16-bit code points, 0xFFFE
// before each multi-character sequence, 0xFFFF at the end of the glyph.
void ReadPsf1Table(const std::vector<uint8_t>& d, size_t at, PsfFont& font) {
  int glyph = 0;
  bool inSequence = false;
  while (at + 1 < d.size() && glyph < font.glyphCount) {
    const uint16_t u = static_cast<uint16_t>(d[at] | d[at + 1] << 8);
    at += 2;
    if (u == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (u == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      // emplace keeps an existing entry, so a code point listed under two glyphs stays with the
      // lower one.
      font.unicode.emplace(u, glyph);
    }
  }
}

// Version 2 table: per glyph UTF-8 code points, 0xFE before each sequence,
// 0xFF at the end of the glyph.
void ReadPsf2Table(const std::vector<uint8_t>& d, size_t at, PsfFont& font) {
  int glyph = 0;
  bool inSequence = false;
  while (at < d.size() && glyph < font.glyphCount) {
    const uint8_t c = d[at];
    // Neither marker can occur in UTF-8, but both would pass the 0xF0 test below as four-byte
    // leads, so they are taken out first.
    if (c == 0xFF) {
      ++glyph;
      inSequence = false;
      ++at;
      continue;
    }
    if (c == 0xFE) {
      inSequence = true;
      ++at;
      continue;
    }
    int length = 1;
    char32_t cp = c;
    // clang-format off
    if (c >= 0xF0) { length = 4; cp = c & 0x07; }
    else if (c >= 0xE0) { length = 3; cp = c & 0x0F; }
    else if (c >= 0xC0) { length = 2; cp = c & 0x1F; }
    // clang-format on
    if (at + static_cast<size_t>(length) > d.size()) return;
    // Each continuation byte adds six bits: E2 94 80 starts as 0x2, becomes 0x94, then 0x2500.
    for (int i = 1; i < length; ++i) cp = cp << 6 | (d[at + static_cast<size_t>(i)] & 0x3F);
    at += static_cast<size_t>(length);
    if (!inSequence) font.unicode.emplace(cp, glyph);
  }
}

}  // namespace

bool PsfFont::Lit(int glyph, int x, int y) const {
  if (glyph < 0 || glyph >= glyphCount || x < 0 || x >= width || y < 0 || y >= height) return false;
  // Rows are padded to whole bytes with the leftmost pixel in the high bit: in a 12-pixel font, x
  // = 9 is bit 6 of the row's second byte.
  const size_t row = (static_cast<size_t>(glyph) * height + y) * bytesPerRow;
  return (bitmaps[row + static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1;
}

int PsfFont::GlyphFor(char32_t cp) const {
  const auto it = unicode.find(cp);
  return it == unicode.end() ? -1 : it->second;
}

std::optional<PsfFont> ParsePsf(const std::vector<uint8_t>& d, std::string& error) {
  PsfFont font;
  size_t glyphsAt = 0;
  bool hasTable = false;
  bool version2 = false;
  if (d.size() >= 4 && d[0] == kPsf1Magic[0] && d[1] == kPsf1Magic[1]) {
    const uint8_t mode = d[2];
    font.width = 8;
    font.height = d[3];
    font.bytesPerRow = 1;
    font.glyphCount = (mode & kPsf1Mode512) ? 512 : 256;
    hasTable = (mode & kPsf1ModeHasTable) != 0;
    glyphsAt = 4;
  } else if (d.size() >= 32 && d[0] == kPsf2Magic[0] && d[1] == kPsf2Magic[1] && d[2] == kPsf2Magic[2] &&
             d[3] == kPsf2Magic[3]) {
    const uint32_t headerSize = Le32(d, 8), flags = Le32(d, 12), length = Le32(d, 16), charSize = Le32(d, 20);
    const uint32_t height = Le32(d, 24), width = Le32(d, 28);
    // The limits are tested first, so the size arithmetic cannot wrap and the bitmaps stay within
    // 65536 * 64 * 8 bytes. The stated glyph size must agree with rows padded to bytes: 12 by 24
    // pixels needs 24 * 2 = 48.
    if (width == 0 || height == 0 || width > 64 || height > 64 || length == 0 || length > 65536 ||
        charSize != height * ((width + 7) / 8) || headerSize < 32 || headerSize > d.size()) {
      error = "malformed PSF2 header";
      return std::nullopt;
    }
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    font.bytesPerRow = static_cast<int>((width + 7) / 8);
    font.glyphCount = static_cast<int>(length);
    hasTable = (flags & kPsf2HasTable) != 0;
    glyphsAt = headerSize;
    version2 = true;
  } else {
    error = "not a PSF font";
    return std::nullopt;
  }
  // Reached with zero only by version 1, whose height byte is not checked above.
  if (font.height == 0) {
    error = "PSF font of zero height";
    return std::nullopt;
  }
  const size_t bytes = static_cast<size_t>(font.glyphCount) * font.height * font.bytesPerRow;
  // Must precede the copy, whose iterators would otherwise run past the data. The same sum is
  // where the Unicode table starts.
  if (d.size() < glyphsAt + bytes) {
    error = "PSF font cut short";
    return std::nullopt;
  }
  font.bitmaps.assign(d.begin() + static_cast<long>(glyphsAt), d.begin() + static_cast<long>(glyphsAt + bytes));
  if (hasTable) {
    if (version2) ReadPsf2Table(d, glyphsAt + bytes, font);
    else ReadPsf1Table(d, glyphsAt + bytes, font);
  }
  return font;
}

std::optional<PsfFont> LoadPsf(const std::string& path, std::string& error) {
  // gzread reads plain files as they are, so one path serves both forms.
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<uint8_t> data;
  uint8_t buffer[16384];
  for (;;) {
    const int n = gzread(file, buffer, sizeof buffer);
    if (n < 0) {
      gzclose(file);
      error = "cannot read " + path;
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
    // The limit counts decompressed bytes, so a small gzip file that expands enormously is stopped
    // within one buffer of 16 MiB.
    if (data.size() > (1u << 24)) {
      gzclose(file);
      error = path + " is too large for a console font";
      return std::nullopt;
    }
  }
  gzclose(file);
  auto font = ParsePsf(data, error);
  if (!font) error = path + ": " + error;
  return font;
}

std::optional<Cp437Font> MakeCp437Font(const PsfFont& primary, const std::vector<uint8_t>& borrowed,
                                       const PsfFont* fallback, std::string& error) {
  if (primary.width != 8 || (fallback != nullptr && (fallback->width != 8 || fallback->height != primary.height))) {
    error = "code-page-437 fonts must be 8 pixels wide and of one height";
    return std::nullopt;
  }
  if (primary.unicode.empty() && primary.glyphCount < 256) {
    error = "font has fewer than 256 glyphs";
    return std::nullopt;
  }
  Cp437Font font;
  font.height = primary.height;
  font.rows.assign(static_cast<size_t>(256) * font.height, 0);
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = Cp437ToUnicode(static_cast<uint8_t>(b));
    const PsfFont* source = &primary;
    int glyph = primary.unicode.empty() ? b : primary.GlyphFor(cp);
    const bool borrow = std::find(borrowed.begin(), borrowed.end(), static_cast<uint8_t>(b)) != borrowed.end();
    // A borrowed byte whose code point the fallback lacks keeps the primary's glyph.
    if ((borrow || glyph < 0) && fallback != nullptr && fallback->GlyphFor(cp) >= 0) {
      source = fallback;
      glyph = fallback->GlyphFor(cp);
    }
    // Still negative only when the primary's table lacks the code point and no fallback supplied
    // it, so `source` is the primary; its glyph at the same position stands in, or glyph 0 if it
    // has too few.
    if (glyph < 0) glyph = b < primary.glyphCount ? b : 0;
    for (int y = 0; y < font.height; ++y) {
      // Pixel 0 goes to 0x80 and pixel 7 to 0x01, so a row with just its two edges lit becomes
      // 0x81.
      uint8_t row = 0;
      for (int x = 0; x < 8; ++x)
        if (source->Lit(glyph, x, y)) row = static_cast<uint8_t>(row | 0x80 >> x);
      font.rows[static_cast<size_t>(b) * font.height + y] = row;
    }
  }
  return font;
}

std::optional<Cp437Font> LoadCp437Font(int height, std::string& error, const std::string& dir) {
  // The console-data fonts: the VGA 8x16 font carries a Unicode table; the
  // EGA 8x14 and CGA 8x8 fonts come in code page 865 order, which differs
  // from 437 only at 155, 157 and 175 (o and O with a stroke and the
  // currency sign in place of the cent, yen and right guillemet); those
  // three come from the Latin-1 font of the same size.
  std::string primaryName, fallbackName;
  std::vector<uint8_t> borrowed;
  if (height == 16) {
    primaryName = "default8x16.psf.gz";
  } else if (height == 14) {
    primaryName = "cp865-8x14.psf.gz";
    fallbackName = "lat1u-14.psf.gz";
    borrowed = {155, 157, 175};
  } else if (height == 8) {
    primaryName = "cp865-8x8.psf.gz";
    fallbackName = "lat1u-08.psf.gz";
    borrowed = {155, 157, 175};
  } else {
    error = "no console font with cells " + std::to_string(height) + " pixels high";
    return std::nullopt;
  }
  auto primary = LoadPsf(dir + "/" + primaryName, error);
  if (!primary) return std::nullopt;
  std::optional<PsfFont> fallback;
  // Once a fallback is named it is required: if it fails to load, so does the whole font, rather
  // than keeping the primary's characters at the borrowed positions.
  if (!fallbackName.empty()) {
    fallback = LoadPsf(dir + "/" + fallbackName, error);
    if (!fallback) return std::nullopt;
  }
  return MakeCp437Font(*primary, borrowed, fallback ? &*fallback : nullptr, error);
}
