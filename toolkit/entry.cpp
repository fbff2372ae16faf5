/*
 * Reads numbers typed into a fixed-width field that fills from the right. EditLine takes the
 * field's place from the cursor, so the prompt must be printed first; it runs the key loop over a
 * buffer that stays `width` characters long and hands the result to ParseFieldBuffer. EditAfter
 * adds the prompt and the line end, InputNumber repeats that while the value is zero, and
 * InputTolerance repeats InputNumber while the value is too large.
 */
#include "toolkit/entry.h"

#include "toolkit/frame.h"
#include "toolkit/units.h"

#include <cstdlib>
#include <string>

namespace {

void ShowField(Session& s, int row, int col, const std::string& buffer) {
  s.con.ShowCursor(false);
  s.con.Locate(row, col);
  s.con.Print(buffer);
  // Steps back onto the last place, where the next character enters; the minus key counts on the
  // cursor standing there.
  s.con.Print("\x1d");
  s.con.ShowCursor(true);
}

}  // namespace

// Drops the padding, so "  4.7" reads as 4.7; a blank buffer or a lone point gives 0.
Single ParseFieldBuffer(std::string_view buffer) {
  std::string digits;
  for (char c : buffer)
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  if (digits.empty() || digits == ".") return 0.0f;
  return std::strtof(digits.c_str(), nullptr);
}

void EditLine(Session& s, int width, std::string_view signPair, Single& value) {
  const KeyHelpScope help(s.con, KeyHelp::Field);
  const int row = CursorRow(s);
  const int col = s.con.screen().cursorCol;
  const int signPlaces = static_cast<int>(signPair.size()) / 2;

  int count = 0;
  int sign = 1;
  std::string buffer;

  auto start = [&] {
    count = 0;
    sign = 1;
    buffer.assign(static_cast<size_t>(width), '_');
    s.con.ShowCursor(false);
    s.con.Locate(row, col);
    s.con.Print(buffer);
    s.con.Print(std::string(static_cast<size_t>(signPlaces), ' '));
    s.con.Print(std::string(static_cast<size_t>(signPlaces + 1), '\x1d'));
    s.con.ShowCursor(true);
  };
  auto signChar = [&]() -> std::string {
    if (signPair.size() < 2) return "";
    return std::string(1, sign < 0 ? signPair[0] : signPair[1]);
  };
  // With width 5, "___47" and a point become "__47.": the append and the cut keep the length, so a
  // full field has to refuse the key or it would lose its first character.
  auto store = [&](char c) {
    if (count == width) {
      s.con.Bell();
      return;
    }
    ++count;
    buffer = (buffer + c).substr(1);
    ShowField(s, row, col, buffer);
  };

  start();
  for (;;) {
    const std::string key = s.con.WaitKey();
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
      // The count stays 0 here, so typing 0 . 5 keeps ".5", and Enter after a bare zero still
      // gives 0.
      if (count == 0 && key[0] == '0') {
        // A leading zero is shown in the last place but not stored.
        s.con.Print("0");
        s.con.Print("\x1d");
        continue;
      }
      store(key[0]);
      continue;
    }
    const char c = key.back();
    if (c == 27) {
      s.con.ShowCursor(false);
      LeaveForMainMenu(s.chain);
    } else if (c == '.') {
      if (buffer.find('.') == std::string::npos) store('.');
    } else if (c == 8) {
      // Removing the only character starts the field over, which also resets the sign to plus.
      if (count <= 1) {
        start();
      } else {
        --count;
        buffer = "_" + buffer.substr(0, static_cast<size_t>(width - 1));
        ShowField(s, row, col, buffer);
      }
    } else if (c == 13) {
      break;
    } else if (c == '-') {
      sign = -sign;
      s.con.Print("\x1c");
      s.con.Print(signChar());
      ShowField(s, row, col, buffer);
    } else {
      s.con.Bell();
    }
  }

  for (int i = 0; i < width - count; ++i) buffer[static_cast<size_t>(i)] = ' ';
  if (count == 0) buffer.back() = '0';
  s.con.ShowCursor(false);
  s.con.Locate(row, col);
  s.con.Print(buffer);
  s.con.Print(signChar());
  value = ParseFieldBuffer(buffer);
  if (signPair.size() >= 2) value = Store(static_cast<double>(value) * sign);
}

void EditAfter(Session& s, int row, int width, std::string_view prompt, Single& value) {
  s.con.Locate(row, 1);
  s.con.Print(prompt);
  EditLine(s, width, "", value);
  s.con.PrintLine();
}

void InputNumber(Session& s, int row, int width, std::string_view prompt, Single& value) {
  for (;;) {
    EditAfter(s, row, width, prompt, value);
    if (value != 0) return;
    s.con.Bell();
  }
}

// The row is read once, before the call, so a repeated question returns to it although EditAfter
// has ended the line.
void InputHere(Session& s, int width, std::string_view prompt, Single& value) {
  InputNumber(s, CursorRow(s), width, prompt, value);
}

void InputTolerance(Session& s, int row, int width, std::string_view prompt, Single& tolerance) {
  for (;;) {
    InputNumber(s, row, width, prompt, tolerance);
    if (tolerance <= kWidestTolerance) return;
    s.con.Bell();
  }
}
