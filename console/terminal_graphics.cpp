// The terminal presenter's part for the graphics screens: the probe of
// what the terminal can show, the pixel images over the character frame,
// and the characters of a terminal that takes no UTF-8.
#include <langinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/cp437.h"
#include "console/legacy_glyphs.h"
#include "console/terminal.h"
#include "console/terminfo.h"

namespace {

constexpr const char* kSixelCursorRight = "\x1b[?8452h";
constexpr const char* kSixelCursorBelow = "\x1b[?8452l";

}  // namespace

void TerminalPresenter::StartGraphics(GraphicsChoice choice) {
  const char* codeset = nl_langinfo(CODESET);
  utf8_ = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  if (!utf8_) {
    if (const char* acsc = terminfo::String("acsc")) acsc_ = acsc;
    enacs_ = terminfo::String("enacs");
    smacs_ = terminfo::String("smacs");
    rmacs_ = terminfo::String("rmacs");
    smpch_ = terminfo::String("smpch");
    rmpch_ = terminfo::String("rmpch");
    if (smpch_ == nullptr || rmpch_ == nullptr) smpch_ = rmpch_ = nullptr;
  }
  const char* term = std::getenv("TERM");
  const std::string_view termName = term != nullptr ? term : "";
  const bool charactersOnly = CharactersOnlyTerminal(termName, utf8_);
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
  if (graphics_ == GraphicsKind::Kitty || graphics_ == GraphicsKind::Sixel) {
    // The pictures need the PC fonts; without them the characters serve.
    std::string error;
    auto ega = LoadCp437Font(14, error);
    auto cga = LoadCp437Font(8, error);
    if (ega && cga) pixels_ = std::make_unique<PixelOutput>(graphics_, std::move(*ega), std::move(*cga));
    else graphics_ = charactersOnly ? GraphicsKind::Blocks : GraphicsKind::Braille;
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
  pixels_->SetTerminalRows(termRows_);
  PlainCharset();
  // A sixel image leaves the cursor at its right, not on the line below,
  // which would scroll the screen when the picture reaches the last line.
  if (graphics_ == GraphicsKind::Sixel && !pixels_->Showing()) out_ += kSixelCursorRight;
  const char* cup = terminfo::String("cup");
  pixels_->Update(screen, out_, [cup](int row, int col) { return terminfo::Param(cup, row - 1, col - 1); });
  // Where a sixel image leaves the cursor is the terminal's affair.
  curRow_ = curCol_ = 0;
}

void TerminalPresenter::ClearImages() {
  if (!pixels_ || !pixels_->Showing()) return;
  pixels_->Clear(out_);
  if (graphics_ != GraphicsKind::Sixel) return;  // the characters beneath stay
  out_ += kSixelCursorBelow;
  // Sixel images go only with the erased screen; the characters of the
  // last frame come back in their place.
  terminfo::Append(out_, terminfo::String("sgr0"));
  terminfo::Append(out_, terminfo::String("clear"));
  attrsKnown_ = false;
  cursorShown_ = -1;
  curRow_ = curCol_ = 0;
  charset_ = Charset::Unknown;
  lastValid_ = false;
  if (lastScreen_ == nullptr || !active_) return;
  noImages_ = true;
  Render(*lastScreen_);
  noImages_ = false;
}

void TerminalPresenter::PlainCharset() {
  if (utf8_ || charset_ == Charset::Plain) return;
  if (leftPlain_) {
    if (charset_ != Charset::Pc) terminfo::Append(out_, rmacs_);
    if (charset_ != Charset::Alternate) terminfo::Append(out_, rmpch_);
  }
  charset_ = Charset::Plain;
}

void TerminalPresenter::AppendGlyph(char32_t glyph) {
  if (utf8_) {
    AppendUtf8(out_, glyph);
    return;
  }
  if (glyph >= 0x20 && glyph < 0x7f) {
    PlainCharset();
    out_ += static_cast<char>(glyph);
    return;
  }
  // Code page 437 as it is, where the terminal has the PC character set.
  const int byte = UnicodeToCp437(glyph);
  if (smpch_ != nullptr && byte >= 0x80) {
    if (charset_ != Charset::Pc) {
      PlainCharset();
      terminfo::Append(out_, smpch_);
      charset_ = Charset::Pc;
      leftPlain_ = true;
    }
    out_ += static_cast<char>(byte);
    return;
  }
  const LegacyGlyph narrow = NarrowGlyph(glyph);
  const char acs = narrow.acs != 0 && smacs_ != nullptr ? AcsCharacter(acsc_, narrow.acs) : 0;
  if (acs != 0) {
    if (charset_ != Charset::Alternate) {
      PlainCharset();
      // Terminals that shift to the alternate set are told first which it is.
      terminfo::Append(out_, enacs_);
      terminfo::Append(out_, smacs_);
      charset_ = Charset::Alternate;
      leftPlain_ = true;
    }
    out_ += acs;
    return;
  }
  PlainCharset();
  out_ += narrow.ascii;
}
