// The terminal presenter's part for the graphics screens: the probe of
// what the terminal can show, the pixel images over the character frame,
// and the characters of a terminal that takes no UTF-8.
#include <unistd.h>

#include <cstdlib>

#include "raster/raster.h"
#include "terminal/terminal.h"
#include "terminal/terminfo.h"

namespace {

constexpr const char* kSixelCursorRight = "\x1b[?8452h";
constexpr const char* kSixelCursorBelow = "\x1b[?8452l";

}  // namespace

void TerminalPresenter::StartGraphics(GraphicsChoice choice) {
  const bool utf8 = LocaleIsUtf8();
  const char* term = std::getenv("TERM");
  const std::string_view termName = term != nullptr ? term : "";
  const bool charactersOnly = CharactersOnlyTerminal(termName, utf8);
  // The Linux console draws no pixels, and would print the kitty query.
  const bool linuxConsole = CharactersOnlyTerminal(termName, true);
  const bool ask = choice == GraphicsChoice::Auto ? !linuxConsole
                                                  : choice == GraphicsChoice::Kitty || choice == GraphicsChoice::Sixel;
  if (ask) {
    out_ += ProbeQueries(!linuxConsole && choice != GraphicsChoice::Sixel, ioctlCellWidth_ == 0);
    Flush();
    AwaitProbeReplies(STDIN_FILENO, decoder_, kProbeWaitMs);
  }
  graphics_ = ChooseGraphics(choice, decoder_.Replies(), charactersOnly);
  // Without colours (NO_COLOR) the pictures stay characters in the
  // terminal's own colour.
  if (noColour_ && (graphics_ == GraphicsKind::Kitty || graphics_ == GraphicsKind::Sixel))
    graphics_ = charactersOnly ? GraphicsKind::Blocks : GraphicsKind::Braille;
  if (graphics_ == GraphicsKind::Kitty || graphics_ == GraphicsKind::Sixel) {
    // The pictures need the PC fonts; without them the characters serve.
    std::string error;
    auto ega = LoadCp437Font(FontHeightFor(ScreenMode::Ega), error);
    auto cga = LoadCp437Font(FontHeightFor(ScreenMode::Cga), error);
    if (ega && cga) {
      pixels_ = std::make_unique<PixelOutput>(graphics_, std::move(*ega), std::move(*cga));
      // xterm tells the programs in it its version.
      if (graphics_ == GraphicsKind::Sixel && std::getenv("XTERM_VERSION") != nullptr)
        pixels_->SetImageLimit(PixelOutput::kXtermSixelLimit);
    } else graphics_ = charactersOnly ? GraphicsKind::Blocks : GraphicsKind::Braille;
  }
  composer_.SetGlyphs(graphics_ == GraphicsKind::Blocks ? PictureGlyphs::Blocks : PictureGlyphs::Braille);
}

void TerminalPresenter::UpdateCellSize(int windowPixelsWide, int windowPixelsHigh) {
  ioctlCellWidth_ = windowPixelsWide > 0 && termCols_ > 0 ? windowPixelsWide / termCols_ : 0;
  ioctlCellHeight_ = windowPixelsHigh > 0 && termRows_ > 0 ? windowPixelsHigh / termRows_ : 0;
  // A terminal that does not fill in its size in pixels is asked again.
  if (pixels_ && (ioctlCellWidth_ == 0 || ioctlCellHeight_ == 0)) out_ += "\x1b[16t";
}

void TerminalPresenter::DrawImages(const Screen& screen) {
  if (!ImagesWanted(screen)) return;
  int cw = ioctlCellWidth_, ch = ioctlCellHeight_;
  if (cw <= 0 || ch <= 0) {
    cw = decoder_.Replies().cellWidth;
    ch = decoder_.Replies().cellHeight;
  }
  pixels_->SetCellSize(cw, ch);
  const TermCodes& codes = writer_.codes();
  pixels_->SetPlacement(codes.originRow, codes.termRows);
  writer_.PlainCharset(out_);
  // A sixel image leaves the cursor at its right, not on the line below,
  // which would scroll the screen when the picture reaches the last line.
  if (graphics_ == GraphicsKind::Sixel && !pixels_->Showing()) out_ += kSixelCursorRight;
  const char* cup = terminfo::String("cup");
  const int top = codes.originRow, left = codes.originCol;
  pixels_->Update(screen, out_,
                  [cup, top, left](int row, int col) { return terminfo::Param(cup, top + row - 1, left + col - 1); });
  // Where a sixel image leaves the cursor is the terminal's affair.
  writer_.ForgetCursor();
}

void TerminalPresenter::ClearImages() {
  if (!pixels_ || !pixels_->Showing()) return;
  pixels_->Clear(out_);
  if (graphics_ != GraphicsKind::Sixel) return;  // the characters beneath stay
  out_ += kSixelCursorBelow;
  // Sixel images go only with the erased screen; the characters of the
  // last frame come back in their place.
  writer_.Forget();
  lastValid_ = false;
  if (lastScreen_ == nullptr || !active_) {
    terminfo::Append(out_, terminfo::String("sgr0"));
    terminfo::Append(out_, terminfo::String("clear"));
    return;
  }
  noImages_ = true;
  Render(*lastScreen_);
  noImages_ = false;
}
