// The terminal presenter: shows the screen model on the terminal of
// standard output (80 x 25 cells at the top left, PC colours, code page 437
// as UTF-8) and reads the keyboard as raw bytes from standard input.
//
// Output goes through the terminal's terminfo entry, so any terminal with
// cursor addressing works; only the cells that changed since the last frame
// are sent. The terminal's alternate screen is never used: when the
// workbench ends, its last screen stays and the shell prompt follows below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <termios.h>

#include "console/compose.h"
#include "console/key_decoder.h"
#include "console/pixel_output.h"
#include "console/presenter.h"
#include "console/probe.h"

// The terminal's colour number for a PC colour number (black 0, blue 1,
// green 2, cyan 3, red 4, magenta 5, brown 6, grey 7, and 8 to 15 their
// bright forms): ANSI order has red 1 and blue 4, brights again at 8 to 15.
int TerminalColour(int pcColour);

// The lines of the notice shown while the terminal is smaller than the
// workbench needs, wrapped to `width` columns.
std::vector<std::string> SizeNotice(int cols, int rows, int width);

class TerminalPresenter : public Presenter {
 public:
  // Takes over the terminal and finds out how it can show the graphics
  // screens (unless `graphics` names the kind). Throws std::runtime_error
  // when the terminal type is unknown or cannot place the cursor.
  explicit TerminalPresenter(GraphicsChoice graphics = GraphicsChoice::Auto);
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
  void Wait(int ms);
  [[noreturn]] void EndBySignal(int signo);

  void MoveTo(int row, int col);
  void SetColours(const FrameCell& cell);
  void Put(const char* capability);
  void Flush();

  // The graphics screens (terminal_graphics.cpp).
  void StartGraphics(GraphicsChoice choice);
  void UpdateCellSize(int windowPixelsWide, int windowPixelsHigh);
  void DrawImages(const Screen& screen);
  void ClearImages();
  bool ImagesWanted(const Screen& screen) const { return pixels_ && screen.HasPixels() && !noImages_; }
  void AppendGlyph(char32_t glyph);
  void PlainCharset();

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

  GraphicsKind graphics_ = GraphicsKind::Braille;
  std::unique_ptr<PixelOutput> pixels_;  // kitty or sixel, when the fonts are there
  FrameComposer composer_;
  bool noImages_ = false;  // characters only, while images are being taken away
  int ioctlCellWidth_ = 0;
  int ioctlCellHeight_ = 0;
  // A locale of another character set than UTF-8: line drawing through
  // the alternate character set, the rest as ASCII.
  // The PC character set of the Linux console shows code page 437 as it is.
  bool utf8_ = true;
  std::string acsc_;
  const char* enacs_ = nullptr;
  const char* smacs_ = nullptr;
  const char* rmacs_ = nullptr;
  const char* smpch_ = nullptr;
  const char* rmpch_ = nullptr;
  bool leftPlain_ = false;  // the alternate or PC set has been used
  enum class Charset : uint8_t { Unknown, Plain, Alternate, Pc } charset_ = Charset::Unknown;
};
