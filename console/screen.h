// The screen model: a plain value that holds everything the console shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class ScreenMode : uint8_t { Text, Ega, Cga };

// One character cell: a code-page-437 byte and its colours. Foreground 0-15,
// plus 16 for blinking; background 0-7 (0-15 in the model).
struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 15;
  uint8_t bg = 1;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  static constexpr int kMaxRows = 25;
  static constexpr int kMaxCols = 80;

  ScreenMode mode = ScreenMode::Text;
  int cols = 80;
  int rows = 25;
  int width = 0;  // pixel plane size; 0 x 0 on the text screen
  int height = 0;
  int cellHeight = 16;  // pixels per text row: 14 on EGA, 8 on CGA

  std::array<Cell, kMaxRows * kMaxCols> cells{};
  // Cells last written by a print that had some visible text, its spaces
  // included (not by a print of blanks alone, nor by clearing): a terminal
  // that packs the 40-column screen keeps such a run of text together.
  std::array<bool, kMaxRows * kMaxCols> printed{};
  std::vector<uint8_t> pixels;  // colour attribute per pixel, row-major

  // Current print colours, set by COLOR.
  int fg = 15;
  int bg = 1;
  int border = 0;
  // EGA palette: attribute -> display colour of the 64-colour EGA set.
  std::array<uint8_t, 16> palette{};
  // CGA drawing screen: background colour and palette number.
  int cgaBackground = 0;
  int cgaPalette = 1;

  int cursorRow = 1;  // 1-based
  int cursorCol = 1;
  bool cursorVisible = false;
  int bells = 0;

  // Bumped on every change, so a presenter can skip an unchanged screen.
  uint64_t generation = 0;
  // The damage record: the generation in which each cell (its character,
  // colours or pixels) last changed, and the last generation in which the
  // whole screen changed (mode, palette, clearing, scrolling). A presenter
  // that has shown generation g redraws the cells stamped later than g.
  // Stamps are one ahead of `generation` while a change is under way.
  std::array<uint64_t, kMaxRows * kMaxCols> changedAt{};
  uint64_t allChangedAt = 0;

  void TouchCell(int row, int col) { changedAt[(row - 1) * kMaxCols + (col - 1)] = generation + 1; }
  void TouchAll() { allChangedAt = generation + 1; }
  // True when cell (row, col) may differ from what generation `shown` held.
  bool ChangedSince(int row, int col, uint64_t shown) const {
    return allChangedAt > shown || changedAt[(row - 1) * kMaxCols + (col - 1)] > shown;
  }

  Cell& At(int row, int col) { return cells[(row - 1) * kMaxCols + (col - 1)]; }
  const Cell& At(int row, int col) const { return cells[(row - 1) * kMaxCols + (col - 1)]; }
  bool Printed(int row, int col) const { return printed[(row - 1) * kMaxCols + (col - 1)]; }

  bool HasPixels() const { return width > 0; }
  int Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * width + x];
  }
  // Row y of the pixel plane (0 <= y < height), for readers that walk a
  // whole cell without checking each pixel.
  const uint8_t* PixelRow(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  // Sets a pixel; the colour is taken modulo the screen's colours (four on
  // CGA, sixteen on EGA), as the display hardware does.
  void SetPixel(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const int mask = mode == ScreenMode::Cga ? 3 : 15;
    uint8_t& p = pixels[static_cast<size_t>(y) * width + x];
    const auto value = static_cast<uint8_t>(colour & mask);
    if (p == value) return;
    p = value;
    changedAt[(y / cellHeight) * kMaxCols + (x >> 3)] = generation + 1;
  }

  // Row r as UTF-8 text (code page 437 translated), all columns of the mode.
  std::string RowText(int row) const;
  // The whole text grid, one line per row with trailing blanks removed.
  std::string Text() const;
};

// The default EGA palette (attribute i shows display colour ...).
std::array<uint8_t, 16> DefaultEgaPalette();
