/*
 * Applies text, colour and drawing operations to one in-memory PC screen, which is handed to the
 * presenter whenever a key is read. Text runs from Print through PutChar, which wraps, scrolls and
 * clears the pixels under a character; lines and filled boxes end in the screen's SetPixel. Keys
 * pass through OwnKeys, which handles help and redraw itself and hides them from the caller.
 * `wrapped_` links one call to the next: it records that the last character filled its row and the
 * cursor has already moved on.
 */
#include "console/console.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "console/keys.h"
#include "console/number_form.h"

namespace {
const std::string kHelpKey = keys::Function(1);
const std::string kRedrawKey = "\x0c";  // Ctrl-L
}  // namespace

Console::Console(Presenter& presenter) : presenter_(&presenter) {
  screen_.palette = DefaultEgaPalette();
  // SetTextMode leaves the grid alone when the screen is already 80-column text, so the Cls after
  // it is what makes sure of blank cells.
  SetTextMode();
  Cls();
}

namespace {

// Blank cells take the colours current at the time of the call. A width and height of 0, as for
// text mode, leave an empty pixel buffer.
void ResetGrid(Screen& s, int cols, int cellHeight, int width, int height) {
  s.cols = cols;
  s.rows = 25;
  s.cellHeight = cellHeight;
  s.width = width;
  s.height = height;
  s.pixels.assign(static_cast<size_t>(width) * height, 0);
  for (Cell& c : s.cells) c = Cell{' ', static_cast<uint8_t>(s.fg & 31), static_cast<uint8_t>(s.bg & 15)};
  s.printed.fill(false);
  s.cursorRow = 1;
  s.cursorCol = 1;
  s.TouchAll();
}

}  // namespace

void Console::SetTextMode() {
  // Asking for text mode while in it keeps the contents and the cursor.
  if (screen_.mode != ScreenMode::Text || screen_.cols != 80) {
    screen_.mode = ScreenMode::Text;
    ResetGrid(screen_, 80, 16, 0, 0);
  }
  Changed();
}

void Console::SetEgaMode() {
  screen_.mode = ScreenMode::Ega;
  // Entering the mode discards earlier palette changes, so Palette calls belong after it.
  screen_.palette = DefaultEgaPalette();
  ResetGrid(screen_, 80, 14, 640, 350);
  screen_.cursorVisible = false;
  Changed();
}

void Console::SetCgaMode() {
  screen_.mode = ScreenMode::Cga;
  ResetGrid(screen_, 40, 8, 320, 200);
  screen_.cursorVisible = false;
  Changed();
}

void Console::Color(int fg, int bg, int border) {
  // A negative argument leaves that colour unchanged. The mask 31 keeps the blink bit, which is
  // 16.
  if (fg >= 0) screen_.fg = fg & 31;
  if (bg >= 0) {
    screen_.bg = bg & 15;
    // On the EGA screen the background colour is palette entry 0.
    if (screen_.mode == ScreenMode::Ega && screen_.palette[0] != DefaultEgaPalette()[bg & 15]) {
      screen_.palette[0] = DefaultEgaPalette()[bg & 15];
      screen_.TouchAll();
    }
  }
  if (border >= 0) screen_.border = border & 15;
  Changed();
}

void Console::Palette(int attribute, int display) {
  if (attribute < 0 || attribute > 15) return;
  screen_.palette[attribute] = static_cast<uint8_t>(display & 63);
  screen_.TouchAll();
  Changed();
}

void Console::CgaColor(int background, int palette) {
  screen_.cgaBackground = background & 15;
  screen_.cgaPalette = palette & 1;
  screen_.TouchAll();
  Changed();
}

void Console::Cls() {
  const uint8_t fg = static_cast<uint8_t>(screen_.mode == ScreenMode::Cga ? 3 : screen_.fg);
  for (Cell& c : screen_.cells) c = Cell{' ', fg, static_cast<uint8_t>(screen_.bg)};
  screen_.printed.fill(false);
  std::fill(screen_.pixels.begin(), screen_.pixels.end(), 0);
  screen_.cursorRow = 1;
  screen_.cursorCol = 1;
  // A flag left from a full row would make the next line end do nothing, although the cursor is
  // now at the top.
  wrapped_ = false;
  screen_.TouchAll();
  Changed();
}

void Console::Locate(int row, int col) {
  wrapped_ = false;
  screen_.cursorRow = std::clamp(row, 1, screen_.rows);
  screen_.cursorCol = std::clamp(col, 1, screen_.cols);
  Changed();
}

void Console::ShowCursor(bool visible) {
  screen_.cursorVisible = visible;
  Changed();
}

// Blanks the picture under one cell and tells whether any pixel was lit, so that PutChar can see a
// change even when the character stays the same. On the EGA screen the cell at row 2, column 3
// starts at pixel (16, 14).
bool Console::ClearCellPixels(int row, int col) {
  if (!screen_.HasPixels()) return false;
  // Eight pixels of each of the cell's rows at a time.
  const size_t x0 = static_cast<size_t>(col - 1) * 8;
  const size_t y0 = static_cast<size_t>(row - 1) * screen_.cellHeight;
  const size_t w = static_cast<size_t>(screen_.width);
  uint8_t* p = screen_.pixels.data() + y0 * w + x0;
  bool lit = false;
  for (int y = 0; y < screen_.cellHeight; ++y, p += w) {
    lit = lit || std::any_of(p, p + 8, [](uint8_t v) { return v != 0; });
    std::fill_n(p, 8, uint8_t{0});
  }
  return lit;
}

void Console::ScrollUp() {
  Screen& s = screen_;
  const auto printed = [&s](int r, int c) -> bool& {
    return s.printed[static_cast<size_t>((r - 1) * Screen::kMaxCols + (c - 1))];
  };
  // Going from the top down, each row is read before it is overwritten.
  for (int r = 1; r < s.rows; ++r)
    for (int c = 1; c <= s.cols; ++c) {
      s.At(r, c) = s.At(r + 1, c);
      printed(r, c) = printed(r + 1, c);
    }
  for (int c = 1; c <= s.cols; ++c) {
    s.At(s.rows, c) = Cell{' ', static_cast<uint8_t>(s.fg), static_cast<uint8_t>(s.bg)};
    printed(s.rows, c) = false;
  }
  s.TouchAll();
  if (s.HasPixels()) {
    // One text row of pixels: 14 * 640 = 8960 on the EGA screen. The forward copy may overlap
    // because it moves towards the start.
    const size_t shift = static_cast<size_t>(s.cellHeight) * s.width;
    std::copy(s.pixels.begin() + static_cast<long>(shift), s.pixels.end(), s.pixels.begin());
    std::fill(s.pixels.end() - static_cast<long>(shift), s.pixels.end(), 0);
  }
}

void Console::NewLine() {
  // After a full row the cursor is already at the start of the next one, so PrintLine with exactly
  // 80 characters on an 80-column screen moves down once, not twice. PutChar clears the flag
  // first, so a character 13 within a text does move down again.
  if (wrapped_) {
    wrapped_ = false;
    return;
  }
  screen_.cursorCol = 1;
  if (screen_.cursorRow < screen_.rows) {
    ++screen_.cursorRow;
  } else {
    ScrollUp();
  }
}

void Console::PutChar(uint8_t ch) {
  // The flag holds for just one following character, yet cursor left (29) still has to know it,
  // hence the copy.
  const bool justWrapped = wrapped_;
  wrapped_ = false;
  switch (ch) {
    case 7: Bell(); return;
    case 13: NewLine(); return;
    case 28:
      if (screen_.cursorCol < screen_.cols) ++screen_.cursorCol;
      return;
    case 29:
      if (screen_.cursorCol > 1) {
        --screen_.cursorCol;
      } else if (justWrapped && screen_.cursorRow > 1) {
        // Back over the wrap that the last character of a full line caused:
        // the cursor stands on that character again.
        --screen_.cursorRow;
        screen_.cursorCol = screen_.cols;
      }
      return;
    default: break;
  }
  Cell& cell = screen_.At(screen_.cursorRow, screen_.cursorCol);
  // A copy is needed here, since `cell` refers to the grid and is about to be overwritten.
  const Cell before = cell;
  cell.ch = ch;
  // Text on the CGA drawing screen is always drawn in colour 3.
  cell.fg = static_cast<uint8_t>(screen_.mode == ScreenMode::Cga ? 3 : screen_.fg);
  cell.bg = static_cast<uint8_t>(screen_.bg);
  bool& printed =
      screen_.printed[static_cast<size_t>((screen_.cursorRow - 1) * Screen::kMaxCols + (screen_.cursorCol - 1))];
  const bool printedBefore = printed;
  printed = printingText_;
  // A printed character owns its cell on the graphics screens.
  const bool cleared = ClearCellPixels(screen_.cursorRow, screen_.cursorCol);
  // The same character printed again over itself changes nothing.
  if (cleared || !(cell == before) || printed != printedBefore) screen_.TouchCell(screen_.cursorRow, screen_.cursorCol);
  if (screen_.cursorCol < screen_.cols) {
    ++screen_.cursorCol;
  } else {
    // The flag is set after this call; set before, NewLine would take the move as done and leave
    // the cursor in the last column.
    NewLine();  // a full line leaves the cursor at column 1 of the next row
    wrapped_ = true;
  }
}

void Console::Print(std::string_view text) {
  // A string of nothing but blanks and control characters counts as clearing, not printing. Its
  // cells are marked unprinted, which keeps the labels on either side of them as separate runs on
  // the CGA screen.
  printingText_ = text.find_first_not_of(" \a\r\x1c\x1d") != std::string_view::npos;
  for (char c : text) PutChar(static_cast<uint8_t>(c));
  Changed();
}

void Console::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
  Changed();
}

void Console::PrintNumber(double value) { Print(FormatNumber(value)); }

void Console::Bell() {
  ++screen_.bells;
  Changed();
}

std::string Console::Inkey() { return OwnKeys(presenter_->ReadKey(screen_, Presenter::Wait::No)); }

std::string Console::WaitKey() {
  // OwnKeys gives an empty string for the help and redraw keys, so the wait goes on after them.
  std::string key;
  while (key.empty()) key = OwnKeys(presenter_->ReadKey(screen_, Presenter::Wait::Yes));
  return key;
}

std::string Console::OwnKeys(std::string key) {
  if (key == kHelpKey) {
    // The general help gives way to the any-key help when the screen itself asks for any key; a
    // more specific help setting stays as it is.
    ShowOverlay(" Keys ",
                KeyHelpLines(keyHelp_ == KeyHelp::General && ScreenAsksForAnyKey() ? KeyHelp::AnyKey : keyHelp_));
    return "";
  }
  if (key == kRedrawKey) {
    presenter_->Redraw();
    return "";
  }
  return key;
}

// A wait of its own whose screen says "press any key ..." in some case.
bool Console::ScreenAsksForAnyKey() const {
  // Rows are searched one by one in lower case, so "Any Key" is found but a phrase broken across
  // two rows is not.
  for (int r = 1; r <= screen_.rows; ++r) {
    std::string row;
    for (int c = 1; c <= screen_.cols; ++c)
      row += static_cast<char>(std::tolower(static_cast<unsigned char>(screen_.At(r, c).ch)));
    if (row.find("any key") != std::string::npos) return true;
  }
  return false;
}

// Draws a framed box straight onto the live screen, waits for a key and puts the saved screen
// back. The key that closes the box is dropped.
void Console::ShowOverlay(std::string_view title, const std::vector<std::string>& lines) {
  const Screen saved = screen_;
  size_t width = title.size() + 2;
  for (const std::string& line : lines) width = std::max(width, line.size());
  // The inner width has a blank column on each side of the text. With a longest line of 30 on 80
  // columns, inner is 32 and left is 24, so the frame covers columns 24 to 57.
  const int inner = std::min(static_cast<int>(width) + 2, screen_.cols - 2);
  const int height = std::min(static_cast<int>(lines.size()) + 2, screen_.rows);
  const int left = (screen_.cols - inner - 2) / 2 + 1;
  const int top = (screen_.rows - height) / 2 + 1;
  // Black on grey in text mode; on the drawing screens the text colour.
  const uint8_t fg = screen_.mode == ScreenMode::Text ? 0 : screen_.mode == ScreenMode::Cga ? 3 : 15;
  const uint8_t bg = screen_.mode == ScreenMode::Text ? 7 : static_cast<uint8_t>(screen_.bg & 15);
  const auto put = [&](int row, int col, uint8_t ch) {
    // This check also guards the direct indexing of `printed` and of the pixels below.
    if (row < 1 || row > screen_.rows || col < 1 || col > screen_.cols) return;
    screen_.At(row, col) = Cell{ch, fg, bg};
    // One run of text on the 40-column screen, its spaces included.
    screen_.printed[static_cast<size_t>((row - 1) * Screen::kMaxCols + (col - 1))] = true;
    ClearCellPixels(row, col);
    screen_.TouchCell(row, col);
  };
  for (int r = 0; r < height; ++r) {
    const int row = top + r;
    const bool edge = r == 0 || r == height - 1;
    put(row, left, edge ? (r == 0 ? 0xDA : 0xC0) : 0xB3);
    for (int c = 1; c <= inner; ++c) {
      uint8_t ch = edge ? 0xC4 : ' ';
      if (r == 0 && c >= 2 && c - 2 < static_cast<int>(title.size())) ch = static_cast<uint8_t>(title[c - 2]);
      // On the top edge r - 1 wraps to a huge number; the edge test keeps it from being used as an
      // index.
      const size_t line = static_cast<size_t>(r - 1);
      if (!edge && line < lines.size() && c >= 2 && c - 2 < static_cast<int>(lines[line].size()))
        ch = static_cast<uint8_t>(lines[line][static_cast<size_t>(c - 2)]);
      put(row, left + c, ch);
    }
    put(row, left + inner + 1, edge ? (r == 0 ? 0xBF : 0xD9) : 0xB3);
  }
  screen_.cursorVisible = false;
  Changed();
  std::string key;
  while (key.empty()) {
    // Reading the presenter directly, not through OwnKeys, lets the help key close the box instead
    // of opening another inside it.
    key = presenter_->ReadKey(screen_, Presenter::Wait::Yes);
    if (key == kRedrawKey) {
      presenter_->Redraw();
      key.clear();
    }
  }
  // Everything as it was, but later than anything shown meanwhile.
  const int bells = screen_.bells;
  const uint64_t generation = screen_.generation;
  screen_ = saved;
  screen_.bells = bells;
  screen_.generation = generation;
  screen_.TouchAll();
  Changed();
}

void Console::Pset(int x, int y, int colour) {
  screen_.SetPixel(x, y, colour);
  Changed();
}

namespace {

// Cuts a line to a window a little larger than any screen (Liang-Barsky),
// so that a wild end point costs no more than a line across the screen.
bool ClipToWindow(int& x1, int& y1, int& x2, int& y2) {
  constexpr double kLo = -4096, kHi = 4096;
  double t0 = 0, t1 = 1;
  // Subtracting as doubles avoids integer overflow between far-apart end points.
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - kLo, kHi - x1, y1 - kLo, kHi - y1};
  for (int i = 0; i < 4; ++i) {
    // The line runs parallel to this edge: it is either wholly outside it or not cut by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // t is the fraction of the line at which it meets the edge; t0 and t1 close in on the part
    // inside. From (0, 0) to (8192, 0) the right edge gives t = 4096 / 8192 = 0.5, so the line
    // ends at x = 4096.
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // The old start is kept because x1 and y1 are replaced before the far end is worked out from it.
  const double ox = x1, oy = y1;
  x1 = static_cast<int>(std::lround(ox + t0 * dx));
  y1 = static_cast<int>(std::lround(oy + t0 * dy));
  x2 = static_cast<int>(std::lround(ox + t1 * dx));
  y2 = static_cast<int>(std::lround(oy + t1 * dy));
  return true;
}

}  // namespace

void Console::Line(int x1, int y1, int x2, int y2, int colour) {
  const auto far = [](int v) { return v < -4096 || v > 4096; };
  // Lines with both ends inside the window skip the clipping and its rounding. The limit also
  // keeps the integer arithmetic below far from overflow.
  if ((far(x1) || far(y1) || far(x2) || far(y2)) && !ClipToWindow(x1, y1, x2, y2)) return;
  // Bresenham, both end points included.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // err decides whether x, y or both advance. From (0, 0) to (4, 2) it starts at 4 - 2 = 2, and
  // the pixels are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  int err = dx + dy;
  for (;;) {
    screen_.SetPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Both tests use this value from before the step, so one pass can move diagonally.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  Changed();
}

// Each side starts where the previous one ended, so the two corners can be given in any order.
void Console::Box(int x1, int y1, int x2, int y2, int colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x2, y1, x2, y2, colour);
  Line(x2, y2, x1, y2, colour);
  Line(x1, y2, x1, y1, colour);
}

void Console::FillBox(int x1, int y1, int x2, int y2, int colour) {
  if (!screen_.HasPixels()) return;
  // The corners may come in any order and both edges are filled. Clipping first bounds the loops
  // by the screen size; a box wholly to the right, say x from 700 to 900 on 640 pixels, gives left
  // 700 and right 639 and draws nothing.
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), screen_.width - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), screen_.height - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) screen_.SetPixel(x, y, colour);
  Changed();
}
