/*
 * Writes the text grid out as UTF-8, row by row, and supplies the default EGA palette.
 */
#include "console/screen.h"

#include "console/cp437.h"

// Attribute 6 maps to 20, not 6, which shows brown instead of dark yellow.
std::array<uint8_t, 16> DefaultEgaPalette() { return {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}; }

std::string Screen::RowText(int row) const {
  std::string out;
  for (int c = 1; c <= cols; ++c) AppendUtf8(out, Cp437ToUnicode(At(row, c).ch));
  return out;
}

std::string Screen::Text() const {
  std::string out;
  for (int r = 1; r <= rows; ++r) {
    std::string line = RowText(r);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}
