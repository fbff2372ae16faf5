/*
 * Repeats a question until a check accepts the answer, showing each refusal in between.
 * AskUntilAccepted drives the loop with two callbacks: `ask` reads into variables the caller owns
 * and `check` judges them, an empty Refusal ending the loop. ShowRefused lays out one refusal as
 * its RefusalShow says, and InputChecked is the same loop for a single field.
 */
#include "toolkit/field.h"

#include "toolkit/entry.h"
#include "toolkit/frame.h"

namespace {

void Blank(Session& s, const RefusalShow& show) {
  if (show.blankFrom == 0) return;
  if (show.blankPlaces == 0) {
    ClearRows(s, show.blankFrom, show.blankTo);
    return;
  }
  for (int r = show.blankFrom; r <= show.blankTo; ++r) {
    s.con.Locate(r, 1);
    s.con.Print(std::string(static_cast<size_t>(show.blankPlaces), ' '));
  }
  s.con.Locate(show.blankFrom, 1);
}

void PrintMessageLine(Session& s, const RefusalShow& show, std::string_view line) {
  if (show.bells == RefusalBells::Ring) s.con.Bell();
  if (show.lineEnds) {
    s.con.PrintLine(line);
  } else {
    s.con.Print(line);
  }
}

}  // namespace

void ShowRefused(Session& s, const RefusalShow& show, const Refusal& why) {
  if (why.bellOnly) {
    s.con.Bell();
    return;
  }
  Blank(s, show);
  if (show.row != 0) s.con.Locate(show.row, 1);
  // Taken before anything is printed, so the second line can be placed from it even when the
  // message starts at the cursor.
  const int firstRow = CursorRow(s);
  if (show.bells == RefusalBells::Before) {
    for (int i = 0; i < show.bellCount; ++i) s.con.Bell();
  }
  if (show.ink >= 0) s.con.Color(show.ink);
  PrintMessageLine(s, show, why.first);
  if (!why.second.empty()) {
    if (!show.lineEnds) s.con.Locate(firstRow + 1, 1);
    PrintMessageLine(s, show, why.second);
  }
  if (show.ink >= 0) s.con.Color(15);
  if (show.bells != RefusalBells::Before) s.con.Bell();
  // The fresh RefusalShow carries over only the line-end choice; its default bells are Before, so
  // the closing line rings none, even after a Ring message.
  if (!show.closing.empty()) PrintMessageLine(s, {.lineEnds = show.lineEnds}, show.closing);
}

void AskUntilAccepted(Session& s, const RefusalShow& show, const std::function<void()>& ask,
                      const std::function<Refusal()>& check) {
  bool shown = false;
  for (;;) {
    ask();
    const Refusal why = check();
    if (!why) break;
    ShowRefused(s, show, why);
    // A bell-only refusal draws nothing, so it alone gives no reason to blank the rows on
    // acceptance.
    shown = shown || !why.bellOnly;
  }
  if (shown && show.blankOnAccept) Blank(s, show);
}

void InputChecked(Session& s, int row, int width, std::string_view prompt, Single& value, const RefusalShow& show,
                  const std::function<Refusal(Single)>& check, Field field) {
  AskUntilAccepted(
      s, show,
      [&] {
        if (field == Field::Positive) {
          InputNumber(s, row, width, prompt, value);
        } else {
          s.con.Locate(row, 1);
          s.con.Print(prompt);
          EditLine(s, width, field == Field::Signed ? "-+" : "", value);
          s.con.PrintLine();
        }
      },
      [&] { return check(value); });
  // Blanking the message rows may have left the cursor elsewhere.
  s.con.Locate(row + 1, 1);
}
