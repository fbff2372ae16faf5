/*
 * Builds a page's opening screen, asks its closing question and shows refusals, all through the
 * session's console. StartPage keeps a fixed order: mode set-up, clear, title, explanation, then
 * the schematic of the current mode. Text without a row of its own continues at the cursor the
 * previous print left.
 */
#include "toolkit/page.h"

#include "toolkit/check_box.h"
#include "toolkit/frame.h"
#include "toolkit/menu.h"

namespace {

bool ShowsTextScreen(const Session& s, TextScreen when) {
  switch (when) {
    case TextScreen::Keep: return false;
    case TextScreen::InCga: return IsCga(s);
    case TextScreen::OffCgaScreen: return IsCga(s) && s.con.screen().mode == ScreenMode::Cga;
    case TextScreen::Always: return true;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

}  // namespace

void StartPage(Session& s, const PageScreen& screen, const PageText& text, const PageDrawing& drawing) {
  if (ShowsTextScreen(s, screen.text)) SetTextScreen(s, screen.borderZero);
  if (screen.ega && IsEga(s)) SetEgaScreen(s);
  s.con.Cls();
  if (text.style == TitleStyle::Plain) {
    PrintAt(s, 1, text.titleColumn, text.title);
  } else {
    s.con.Locate(text.titleRow, 1);
    DrawTitleBar(s, text.title);
  }
  if (text.textRow > 0) s.con.Locate(text.textRow, 1);
  PrintLines(s, text.lines);
  if (!IsCga(s)) PrintLines(s, text.wideLines);
  if (IsEga(s) && drawing.ega) drawing.ega(s);
  if (IsCga(s) && (drawing.cga || !text.cgaTitle.empty())) {
    BeginCgaDrawing(s, text.cgaTitle);
    // A short title alone also opens the drawing screen, and calling an empty std::function would
    // throw, so `cga` is tested again.
    if (drawing.cga) drawing.cga(s);
  }
  if (!text.cgaText.empty() && (IsCga(s) || text.cgaTextEverywhere)) PrintLines(s, text.cgaRow, text.cgaText);
}

bool AskAnother(Session& s, const ClosingQuestion& question) {
  if (question.row > 0) s.con.Locate(question.row, 1);
  return AskYesNo(s, question.prompt);
}

void ShowNotice(Session& s, const Notice& notice) {
  if (notice.blankFrom > 0) ClearRows(s, notice.blankFrom, notice.blankTo);
  if (notice.row > 0) s.con.Locate(notice.row, 1);
  for (int i = 0; i < notice.bells; ++i) s.con.Bell();
  if (notice.ink >= 0) s.con.Color(notice.ink);
  PrintLines(s, notice.lines);
  // Sets 15 whatever colour was active before; the earlier ink is not remembered.
  if (notice.ink >= 0) s.con.Color(15);
  if (!notice.closing.empty()) s.con.PrintLine(notice.closing);
  if (notice.bellAtEnd) s.con.Bell();
  switch (notice.wait) {
    case NoticeWait::None: break;
    case NoticeWait::Key: s.con.WaitKey(); break;
    case NoticeWait::KeyHelp: {
      // The scope object has to live until WaitKey returns; the braces end it right after.
      const KeyHelpScope help(s.con, KeyHelp::AnyKey);
      s.con.WaitKey();
      break;
    }
  }
}
