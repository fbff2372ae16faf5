// A field asked again until its value is accepted, and how a refused value
// shows before the field is asked again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/numbers.h"
#include "toolkit/session.h"

// Why an entry is refused, in one or two lines; no first line means the
// entry is accepted. A refusal with `bellOnly` sounds the bell and shows
// nothing.
struct Refusal {
  std::string first{}, second{};
  bool bellOnly = false;
  explicit operator bool() const { return bellOnly || !first.empty(); }
  // The refusal that only sounds the bell, as a zero is refused.
  static Refusal Bell() { return {.bellOnly = true}; }
};

// Where the bells of a shown refusal sound.
enum class RefusalBells : uint8_t {
  Before,  // `bells` bells, then the message
  After,   // the message, then one bell
  Ring,    // a bell before each line and one after the last
};

// How a refused value shows: rows blanked, the bells, the message, and
// whether the message rows are blanked again once a value is accepted.
struct RefusalShow {
  int blankFrom = 0, blankTo = 0;  // rows blanked first; none when 0
  // Places blanked on each of those rows, with no line end (so the bottom
  // row never scrolls); 0: the 40 places and line ends of ClearRows.
  int blankPlaces = 0;
  int row = 0;  // first row of the message; 0: the cursor's (after blanking: blankFrom)
  RefusalBells bells = RefusalBells::Before;
  int bellCount = 1;  // the bells of RefusalBells::Before
  int ink = -1;       // colour of the message, then 15; -1 leaves the colour alone
  // Each line ends with a line end; otherwise the second line starts at
  // column 1 of the row below the first and neither ends the line.
  bool lineEnds = false;
  // A line after the message and its bells ("" for none), ended like them.
  std::string_view closing{};
  bool blankOnAccept = false;  // the blanked rows once more after a refusal was shown
};

// The two-row yellow message from `row` on (the rows blanked in 39 places),
// blanked again once a value is accepted.
constexpr RefusalShow YellowMessage(int row) {
  return {.blankFrom = row,
          .blankTo = row < 25 ? row + 1 : 25,
          .blankPlaces = 39,
          .row = row,
          .ink = 14,
          .blankOnAccept = true};
}

// Shows the refusal as `show` says.
void ShowRefused(Session& s, const RefusalShow& show, const Refusal& why);

// Runs `ask` (one field or several read together) until `check` accepts
// what it read; each refusal is shown as `show` says before `ask` runs
// again.
void AskUntilAccepted(Session& s, const RefusalShow& show, const std::function<void()>& ask,
                      const std::function<Refusal()>& check);

// How a checked field is read: InputNumber (a zero is refused with the
// bell), EditAfter (a zero is handed to the check), or a signed field with
// the "-+" sign pair (a zero is handed to the check).
enum class Field : uint8_t { Positive, MayBeZero, Signed };

// Reads the field of `width` places at `row` until `check` accepts the
// value, each refusal shown as `show` says; the cursor then stands on the
// row below the field, as after InputNumber.
void InputChecked(Session& s, int row, int width, std::string_view prompt, Single& value, const RefusalShow& show,
                  const std::function<Refusal(Single)>& check, Field field = Field::Positive);
