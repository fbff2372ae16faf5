// The terminal presenter: shows the screen model on the terminal of
// standard output (80 x 25 cells, centred in a larger window and fitted
// into one of 24 rows; PC colours, or none under NO_COLOR; code page 437 as
// UTF-8) and reads the keyboard as raw bytes from standard input.
//
// Output goes through the terminal's terminfo entry, so any terminal with
// cursor addressing works; the frame writer sends only what changed since
// the last frame, in few bytes. The terminal's alternate screen is never used: when the
// workbench ends, its last screen stays and the shell prompt follows below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <termios.h>

#include "console/presenter.h"
#include "terminal/compose.h"
#include "terminal/frame_writer.h"
#include "terminal/key_decoder.h"
#include "terminal/pixel_output.h"
#include "terminal/probe.h"

// The Esc delay in milliseconds from the ESCDELAY variable's value (the
// ncurses convention), or the default when it is unset or not a number.
int EscapeDelayFromEnvironment(const char* value);
constexpr int kLongestEscapeDelayMs = 10000;

// Finds a cursor position report (ESC [ row ; col R) in `bytes`, takes it
// out and gives its numbers.
bool ParsePositionReport(std::string& bytes, int& rows, int& cols);

// A frame without colours (NO_COLOR): every cell in grey on black (the
// terminal's own colours once colours are off), but white (bold) for text
// in another colour than most text on the screen's usual background, and
// grey background (reverse video) for cells on another background. The
// pictures of the graphics modes stay plain.
void ToAttributes(Frame& frame, bool graphics);

// The lines of the notice shown while the terminal is smaller than the
// workbench needs, wrapped to `width` columns.
std::vector<std::string> SizeNotice(int cols, int rows, int width);

class TerminalPresenter : public Presenter {
 public:
  // Takes over the terminal. Throws std::runtime_error when the terminal
  // type is unknown or cannot place the cursor.
  TerminalPresenter(GraphicsChoice graphics = GraphicsChoice::Auto);
  ~TerminalPresenter() override;
  TerminalPresenter(const TerminalPresenter&) = delete;
  TerminalPresenter& operator=(const TerminalPresenter&) = delete;

  std::string ReadKey(const Screen& screen, Wait wait) override;
  void Present(const Screen& screen) override;
  // Draws everything again on the next frame (Ctrl-L).
  void Redraw() override;

  // Gives the terminal back in its normal state, the cursor shown on the
  // line below the picture. Safe to call more than once.
  void Restore();

  static constexpr int kEscapeDelayMs = 50;     // Esc alone, or a key sequence
  static constexpr int kSizeReplyWaitMs = 300;  // for the cursor position report
  static constexpr int kEndingWaits = 4;        // output waits when ending by a signal
  static constexpr int kEndingWaitMs = 50;
  static constexpr int kProbeWaitMs = 100;  // at most, for a terminal that answers nothing

  GraphicsKind graphics() const { return graphics_; }

 private:
  struct Caps;

  void EnterRawMode();
  void LeaveTerminal(bool newline);
  std::string LeaveSequence(bool newline) const;
  void PrepareLeaveBytes();
  void FlushWhileEnding();
  bool AskSize();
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

  // The graphics screens (terminal_graphics.cpp).
  void StartGraphics(GraphicsChoice choice);
  void UpdateCellSize(int windowPixelsWide, int windowPixelsHigh);
  void DrawImages(const Screen& screen);
  void ClearImages();
  // Pictures over the frame: on a graphics screen shown on its 25 rows (the
  // 24-row fit of a terminal one row short keeps the characters).
  bool ImagesWanted(const Screen& screen) const {
    return pixels_ && screen.HasPixels() && !noImages_ && shownRows_ >= FrameWriter::kRows;
  }

  Caps* caps_;
  int wakeRead_ = -1;
  struct termios saved_ {};
  bool active_ = false;
  bool ending_ = false;  // ending by a signal: no write may block
  int termRows_ = 25;
  int termCols_ = 80;
  // Where the screen stands on the terminal: its rows shown (25, or 24 on
  // a terminal one row short) and the rows and columns before it.
  int shownRows_ = 25;
  int rowOffset_ = 0;
  int colOffset_ = 0;
  int escapeDelayMs_ = kEscapeDelayMs;
  bool noColour_ = false;  // NO_COLOR: attributes instead of colours
  bool sizeAsked_ = false;
  int askedRows_ = 0;
  int askedCols_ = 0;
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

  GraphicsKind graphics_ = GraphicsKind::Braille;
  std::unique_ptr<PixelOutput> pixels_;  // kitty or sixel, when the fonts are there
  FrameComposer composer_;
  bool noImages_ = false;  // characters only, while images are being taken away
  int ioctlCellWidth_ = 0;
  int ioctlCellHeight_ = 0;
};
