// The console as the programs see it: the operations of a PC colour console
// (modes, colours, cursor, printing, bell, keyboard, pixels) over a Screen.
#pragma once

#include <string>
#include <string_view>

#include "console/presenter.h"
#include "console/screen.h"

class Console {
 public:
  explicit Console(Presenter& presenter);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Presenter& presenter() { return *presenter_; }

  // Text mode 80x25 with colour.
  void SetTextMode();
  // 640x350, 16 colours, 80x25 grid of 8x14 cells.
  void SetEgaMode();
  // 320x200, four colours, 40x25 grid of 8x8 cells.
  void SetCgaMode();

  // COLOR fg, bg, border; a negative argument leaves that colour as it is.
  void Color(int fg, int bg = -1, int border = -1);
  // EGA palette entry: attribute -> display colour (0-63).
  void Palette(int attribute, int display);
  // CGA drawing screen: background colour and palette number.
  void CgaColor(int background, int palette);

  void Cls();
  void Locate(int row, int col);
  void ShowCursor(bool visible);

  // Prints code-page-437 text at the cursor. Character 7 sounds the bell,
  // 13 ends the line, 28 and 29 move the cursor right and left without
  // writing; every other byte is shown as its glyph.
  void Print(std::string_view text);
  // Prints the text, then ends the line.
  void PrintLine(std::string_view text = {});
  // Prints a number in the short form (leading space or minus, one trailing
  // space).
  void PrintNumber(double value);
  void Bell();

  // Reads one keystroke without waiting; "" when none is pending. Not for
  // waiting in a loop: that is WaitKey.
  std::string Inkey();
  // Waits for a keystroke, doing nothing until one arrives.
  std::string WaitKey();

  // Pixel plane (graphics modes only; off-screen points are clipped).
  void Pset(int x, int y, int colour);
  void Line(int x1, int y1, int x2, int y2, int colour);
  void Box(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);

  // Shows the current screen (used when the workbench ends).
  void Present() { presenter_->Present(screen_); }

 private:
  void Changed() { ++screen_.generation; }
  void PutChar(uint8_t ch);
  void NewLine();
  void ScrollUp();
  void ClearCellPixels(int row, int col);

  Presenter* presenter_;
  Screen screen_;
  // Set when the last character filled a line and the cursor wrapped to the
  // next row: the line end that follows is then already done.
  bool wrapped_ = false;
  // The print under way has visible text (see Screen::printed).
  bool printingText_ = false;
};
