// The page vocabulary of every module: what a page shows before its
// questions (`PageText`), how its screen is set up (`PageScreen`), the one
// page start, the "another set?" loop and the refusal that waits for a key.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "toolkit/frame.h"  // TextLines
#include "toolkit/session.h"

// Where the title of a page stands.
enum class TitleStyle : uint8_t {
  Plain,  // on row 1 at `titleColumn`, with a line end
  Bar,    // the framed title bar across the screen on `titleRow`
};

// Everything a page prints before its questions.
struct PageText {
  std::string_view title{};
  TitleStyle style = TitleStyle::Plain;
  int titleColumn = 1;  // a plain title's column on row 1
  int titleRow = 1;     // the row of the title bar
  int textRow = 0;      // first row of the explanation; 0: the row after the title
  TextLines lines{};    // the explanation
  // More of the explanation, shown only where no CGA drawing screen follows.
  TextLines wideLines{};
  // The short title at row 1 of the CGA drawing screen; "" shows none.
  std::string_view cgaTitle{};
  // The short text from column 1 of `cgaRow`: on the CGA drawing screen, or
  // in every mode when `cgaTextEverywhere`.
  int cgaRow = 0;
  TextLines cgaText{};
  bool cgaTextEverywhere = false;
};

// When a page start puts the 80-column text screen back.
enum class TextScreen : uint8_t {
  Keep,          // never: the page clears whatever screen it finds
  InCga,         // in CGA mode
  OffCgaScreen,  // in CGA mode, when the CGA drawing screen is still shown
  Always,
};

// The screen set-up of a page start, one for each kind of page.
struct PageScreen {
  TextScreen text = TextScreen::InCga;
  bool borderZero = false;  // the text screen with border 0
  bool ega = false;         // the EGA screen in EGA mode
};

// The schematic of a page, drawn by the page start in its mode: `ega` after
// the explanation in EGA mode, `cga` on the CGA drawing screen. Either may
// be empty; in CGA mode the drawing screen follows when the page has a CGA
// schematic or a short CGA title.
struct PageDrawing {
  std::function<void(Session&)> ega, cga;
  // One routine that draws the schematic of either mode.
  static PageDrawing Both(const std::function<void(Session&)>& draw) { return {draw, draw}; }
};

// The start of a page: the screen set up, cleared, the title and the
// explanation; then in EGA mode the schematic, in CGA mode "Press any key to
// continue", the CGA drawing screen with its short title, the schematic and
// the short text.
void StartPage(Session& s, const PageScreen& screen, const PageText& text, const PageDrawing& drawing = {});

// How one pass of a page ended.
enum class PassEnd : uint8_t {
  Finished,   // its results stand: the closing question decides
  StartOver,  // refused: the next pass begins at once
  Leave,      // the page is done
};

// The closing question of a page: the prompt on `row` (0: the cursor's
// row), answered Y or N.
struct ClosingQuestion {
  std::string_view prompt{};
  int row = 0;
};

// Asks the closing question; true for another pass.
bool AskAnother(Session& s, const ClosingQuestion& question);

// One pass after another while the pass returns true. A pass whose results
// must stand while its closing question waits (an offered check of the
// printed parts) asks the question itself and returns the answer.
template <typename Pass>
void RepeatPasses(Pass pass) {
  while (pass()) {
  }
}

// One pass after another of a page until its closing question is answered
// N. `pass` takes the session or nothing, and returns nothing (every pass
// finishes) or a PassEnd. The question is asked once the pass has returned,
// its results still on the screen.
template <typename Pass>
void RepeatPasses(Session& s, const ClosingQuestion& question, Pass pass) {
  RepeatPasses([&] {
    PassEnd end = PassEnd::Finished;
    if constexpr (std::is_invocable_v<Pass&, Session&>) {
      if constexpr (std::is_void_v<std::invoke_result_t<Pass&, Session&>>) {
        pass(s);
      } else {
        end = pass(s);
      }
    } else if constexpr (std::is_void_v<std::invoke_result_t<Pass&>>) {
      pass();
    } else {
      end = pass();
    }
    return end == PassEnd::StartOver || (end == PassEnd::Finished && AskAnother(s, question));
  });
}

// How a notice waits once it is shown.
enum class NoticeWait : uint8_t {
  None,     // it does not: the page asks again or closes
  Key,      // for any key
  KeyHelp,  // for any key, under the any-key help
};

// A refusal that stops a page: rows blanked, the bells, the message, a
// closing line and a wait. A bell within the message is the console's bell
// character "\a" at the start of a line.
struct Notice {
  int blankFrom = 0, blankTo = 0;  // rows blanked first; none when 0
  int row = 0;                     // first row of the message; 0: the cursor's (after blanking: blankFrom)
  int bells = 0;                   // bells before the message
  int ink = -1;                    // colour of the message lines, then 15; -1 leaves the colour alone
  TextLines lines{};
  std::string_view closing{};  // after the message (in 15 when `ink` is set); "" for none
  bool bellAtEnd = false;      // the bell once more after the closing line
  NoticeWait wait = NoticeWait::Key;
};

// Shows the notice and waits as it says.
void ShowNotice(Session& s, const Notice& notice);
