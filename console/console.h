// The console as the programs see it: the operations of a PC colour console
// (modes, colours, cursor, printing, bell, keyboard, pixels) over a Screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/key_help.h"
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
  // waiting in a loop: that is WaitKey. Two keys belong to the console
  // itself and are not returned by either: F1 shows what the keys do on
  // this screen (see SetKeyHelp) until any key, Ctrl-L draws the whole
  // screen again.
  std::string Inkey();
  // Waits for a keystroke, doing nothing until one arrives.
  std::string WaitKey();

  // Pixel plane (graphics modes only; off-screen points are clipped).
  void Pset(int x, int y, int colour);
  void Line(int x1, int y1, int x2, int y2, int colour);
  void Box(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);

  // What the keys do at the question now asked, for the F1 box.
  void SetKeyHelp(KeyHelp kind) { keyHelp_ = kind; }
  KeyHelp keyHelp() const { return keyHelp_; }

  // Shows `lines` in a framed box over the middle of the screen and waits
  // for any key; then the screen is again exactly as it was (text, colours,
  // picture and cursor). The key that closes the box is not passed on.
  void ShowOverlay(std::string_view title, const std::vector<std::string>& lines);

  // Shows the current screen (used when the workbench ends).
  void Present() { presenter_->Present(screen_); }

 private:
  void Changed() { ++screen_.generation; }
  // F1 and Ctrl-L are done here and become ""; other keys pass.
  std::string OwnKeys(std::string key);
  bool ScreenAsksForAnyKey() const;
  void PutChar(uint8_t ch);
  void NewLine();
  void ScrollUp();
  // Clears the pixels under a character cell; true when any was lit.
  bool ClearCellPixels(int row, int col);

  Presenter* presenter_;
  Screen screen_;
  // Set when the last character filled a line and the cursor wrapped to the
  // next row: the line end that follows is then already done.
  bool wrapped_ = false;
  // The print under way has visible text (see Screen::printed).
  bool printingText_ = false;
  KeyHelp keyHelp_ = KeyHelp::General;
};

// Sets what the F1 box says for as long as it lives, then puts back what
// was set before (also when a hand-over unwinds through it).
class KeyHelpScope {
 public:
  KeyHelpScope(Console& con, KeyHelp kind) : con_(con), before_(con.keyHelp()) { con.SetKeyHelp(kind); }
  ~KeyHelpScope() { con_.SetKeyHelp(before_); }
  KeyHelpScope(const KeyHelpScope&) = delete;
  KeyHelpScope& operator=(const KeyHelpScope&) = delete;

 private:
  Console& con_;
  KeyHelp before_;
};
