/*
 * Gives the calculator pages their shared screen pieces: a notice before a restart, a blanked row,
 * a field limited to chosen characters and a scaled resistance line. They keep no state of their
 * own and work on the session's console.
 */
#include "basics/cycle.h"

#include "toolkit/frame.h"
#include "toolkit/units.h"

void StartOver(Session& s, std::string_view first, std::string_view second) {
  const std::string_view lines[] = {"", first, second, ""};
  ShowNotice(s, {.ink = 14, .lines = lines, .closing = "Press any key to start over."});
}

void BlankRow(Session& s, int row) {
  s.con.Locate(row, 1);
  s.con.Print(std::string(79, ' '));
}

std::string LetterField(Session& s, int length, std::string_view allowed) {
  const int row = CursorRow(s);
  const int col = s.con.screen().cursorCol;
  std::string result(static_cast<size_t>(length), ' ');
  int count = 0;

  s.con.ShowCursor(true);
  s.con.Print(std::string(static_cast<size_t>(length), '_'));
  s.con.Locate(row, col);
  // The first count places of result hold the accepted letters and the rest are spaces, so the
  // result is always length long.
  for (;;) {
    std::string key;
    if (count < length) {
      s.con.ShowCursor(false);
      // Draws the waiting place and steps back onto it, so the next letter overwrites the
      // underscore.
      s.con.Print("_\x1d");
      s.con.ShowCursor(true);
      key = s.con.WaitKey();
      if (key.size() == 1 && allowed.find(key[0]) != std::string_view::npos) {
        s.con.Print(key);
        ++count;
        result[static_cast<size_t>(count - 1)] = key[0];
        continue;
      }
    } else {
      // Full: the cursor waits on the last letter and takes no more.
      s.con.Print("\x1d");
      key = s.con.WaitKey();
      s.con.Print("\x1c");
    }
    // Keys not taken as letters are judged by their last byte.
    const char c = key.back();
    if (c == 27) {
      s.con.ShowCursor(false);
      LeaveForMainMenu(s.chain);
    } else if (c == 8) {
      if (count > 0) {
        result[static_cast<size_t>(count - 1)] = ' ';
        --count;
        s.con.Locate(row, col + count);
        // The position is drawn as "_" again by the next pass.
      }
    } else if (c == 13) {
      s.con.Locate(row, col + count);
      s.con.Print(std::string(static_cast<size_t>(length - count), ' '));
      return result;
    } else {
      s.con.Bell();
    }
  }
}

void PrintResistance(Session& s, std::string_view label, Single ohms) {
  Single values[1] = {ohms};
  // Scales values[0] in place and fills in the unit, so both are read afterwards.
  std::string units[1];
  ResUnits(0, values, units);
  PrintValue(s, label, values[0], units[0]);
}
