// The terminal presenter: shows the screen model on the terminal of
// standard output (80 x 25 cells at the top left, PC colours, code page 437
// as UTF-8) and reads the keyboard as raw bytes from standard input.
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

#include "console/compose.h"
#include "console/frame_writer.h"
#include "console/key_decoder.h"
#include "console/pixel_output.h"
#include "console/probe.h"
#include "console/presenter.h"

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

  // Gives the terminal back in its normal state, the cursor shown on the
  // line below the picture. Safe to call more than once.
  void Restore();

  static constexpr int kEscapeDelayMs = 25;  // Esc alone, or a key sequence
  static constexpr int kProbeWaitMs = 100;   // at most, for a terminal that answers nothing

  GraphicsKind graphics() const { return graphics_; }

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

  // The graphics screens (terminal_graphics.cpp).
  void StartGraphics(GraphicsChoice choice);
  void UpdateCellSize(int windowPixelsWide, int windowPixelsHigh);
  void DrawImages(const Screen& screen);
  void ClearImages();
  bool ImagesWanted(const Screen& screen) const { return pixels_ && screen.HasPixels() && !noImages_; }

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

  GraphicsKind graphics_ = GraphicsKind::Braille;
  std::unique_ptr<PixelOutput> pixels_;  // kitty or sixel, when the fonts are there
  FrameComposer composer_;
  bool noImages_ = false;  // characters only, while images are being taken away
  int ioctlCellWidth_ = 0;
  int ioctlCellHeight_ = 0;
};
