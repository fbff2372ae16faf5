// The terminal presenter: shows the screen model on the terminal of
// standard output (80 x 25 cells at the top left, PC colours, code page 437
// as UTF-8) and reads the keyboard as raw bytes from standard input.
//
// Output goes through the terminal's terminfo entry, so any terminal with
// cursor addressing works; only the cells that changed since the last frame
// are sent. The terminal's alternate screen is never used: when the
// workbench ends, its last screen stays and the shell prompt follows below.
#pragma once

#include <string>
#include <vector>

#include <termios.h>

#include "console/compose.h"
#include "console/key_decoder.h"
#include "console/presenter.h"

// The terminal's colour number for a PC colour number (black 0, blue 1,
// green 2, cyan 3, red 4, magenta 5, brown 6, grey 7, and 8 to 15 their
// bright forms): ANSI order has red 1 and blue 4, brights again at 8 to 15.
int TerminalColour(int pcColour);

// The lines of the notice shown while the terminal is smaller than the
// workbench needs, wrapped to `width` columns.
std::vector<std::string> SizeNotice(int cols, int rows, int width);

class TerminalPresenter : public Presenter {
 public:
  // Takes over the terminal. Throws std::runtime_error when the terminal
  // type is unknown or cannot place the cursor.
  TerminalPresenter();
  ~TerminalPresenter() override;
  TerminalPresenter(const TerminalPresenter&) = delete;
  TerminalPresenter& operator=(const TerminalPresenter&) = delete;

  std::string PollKey(const Screen& screen) override;
  void Present(const Screen& screen) override;

  // Gives the terminal back in its normal state, the cursor shown on the
  // line below the picture. Safe to call more than once.
  void Restore();

  static constexpr int kEscapeDelayMs = 25;  // Esc alone, or a key sequence
  static constexpr int kIdleWaitMs = 50;     // the short wait of PollKey

 private:
  struct Caps;

  void EnterRawMode();
  void LeaveTerminal(bool newline);
  void HandleSignals();
  void Suspend();
  void QuerySize();
  void Render(const Screen& screen);
  void DrawSizeNotice();
  void Wait(int ms);
  [[noreturn]] void EndBySignal(int signo);

  void MoveTo(int row, int col);
  void SetColours(const FrameCell& cell);
  void Put(const char* capability);
  void Flush();

  Caps* caps_;
  int wakeRead_ = -1;
  struct termios saved_ {};
  bool active_ = false;
  int termRows_ = 25;
  int termCols_ = 80;
  bool tooSmall_ = false;
  bool noticeShown_ = false;
  bool fullRedraw_ = true;

  Frame last_;
  bool lastValid_ = false;
  uint64_t lastGeneration_ = 0;
  const Screen* lastScreen_ = nullptr;
  int lastBells_ = 0;

  // What the terminal shows now: cursor position (0 when unknown), colours.
  int curRow_ = 0;
  int curCol_ = 0;
  bool attrsKnown_ = false;
  FrameCell attrs_;
  int cursorShown_ = -1;  // -1 unknown

  std::string out_;
  KeyDecoder decoder_;
};
