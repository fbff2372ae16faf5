// The terminal presenter: shows the screen model on the terminal of
// standard output (80 x 25 cells at the top left, PC colours, code page 437
// as UTF-8) and reads the keyboard as raw bytes from standard input.
//
// Output goes through the terminal's terminfo entry, so any terminal with
// cursor addressing works; the frame writer sends only what changed since
// the last frame, in few bytes. The terminal's alternate screen is never used: when the
// workbench ends, its last screen stays and the shell prompt follows below.
#pragma once

#include <string>
#include <vector>

#include <termios.h>

#include "console/compose.h"
#include "console/frame_writer.h"
#include "console/key_decoder.h"
#include "console/presenter.h"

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

  std::string ReadKey(const Screen& screen, Wait wait) override;
  void Present(const Screen& screen) override;

  // Gives the terminal back in its normal state, the cursor shown on the
  // line below the picture. Safe to call more than once.
  void Restore();

  static constexpr int kEscapeDelayMs = 25;  // Esc alone, or a key sequence

 private:
  struct Caps;

  void EnterRawMode();
  void LeaveTerminal(bool newline);
  void HandleSignals();
  void Suspend();
  void QuerySize();
  void Render(const Screen& screen);
  void DrawSizeNotice();
  // Waits up to `ms` (-1: without limit) for input or a signal and feeds
  // what arrives to the key decoder.
  void AwaitInput(int ms);
  [[noreturn]] void EndBySignal(int signo);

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

  bool lastValid_ = false;
  uint64_t lastGeneration_ = 0;
  const Screen* lastScreen_ = nullptr;
  int lastBells_ = 0;

  FrameWriter writer_;
  std::string out_;
  KeyDecoder decoder_;
};
