// Console fonts in the PSF formats (version 1 and 2, plain or gzip), and a
// code-page-437 font put together from them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct PsfFont {
  int width = 0;
  int height = 0;
  int glyphCount = 0;
  int bytesPerRow = 0;
  std::vector<uint8_t> bitmaps;               // glyphCount * height * bytesPerRow
  std::unordered_map<char32_t, int> unicode;  // empty when the file has no table

  // True when pixel (x, y) of glyph g is set.
  bool Lit(int glyph, int x, int y) const;
  // The glyph for a code point, or -1 (no table, or not in it).
  int GlyphFor(char32_t cp) const;
};

// Parses a PSF file already in memory (not compressed). Returns nothing and
// sets `error` when the data is not a well-formed PSF font.
std::optional<PsfFont> ParsePsf(const std::vector<uint8_t>& data, std::string& error);
// Reads a PSF file, gzip-compressed or plain.
std::optional<PsfFont> LoadPsf(const std::string& path, std::string& error);

// An 8-pixel-wide font in code-page-437 order: row y of byte b is one byte,
// its high bit the leftmost pixel.
struct Cp437Font {
  int height = 0;
  std::vector<uint8_t> rows;  // 256 * height

  bool Lit(uint8_t ch, int x, int y) const { return (rows[static_cast<size_t>(ch) * height + y] >> (7 - x)) & 1; }
};

// Where the console fonts of the system live.
inline constexpr const char* kConsoleFontDir = "/usr/share/consolefonts";

// Builds a code-page-437 font from `primary`: through its Unicode table
// where it has one, by position where it has none; the bytes listed in
// `borrowed` (and any code point the primary's table lacks) are taken by
// Unicode from `fallback`. All fonts must be 8 pixels wide and of one height.
std::optional<Cp437Font> MakeCp437Font(const PsfFont& primary, const std::vector<uint8_t>& borrowed,
                                       const PsfFont* fallback, std::string& error);

// The font the PC showed with cells `height` pixels high (16 text screen,
// 14 EGA, 8 CGA), read from the console fonts in `dir`.
std::optional<Cp437Font> LoadCp437Font(int height, std::string& error, const std::string& dir = kConsoleFontDir);
