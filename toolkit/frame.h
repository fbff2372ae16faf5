// The module frame: screen set-ups, page start, row blanking, closing
// prompts, the CGA hand-off and the printers of page lines and values.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "toolkit/session.h"

// The display chosen on the launcher's title screen.
inline bool IsCga(const Session& s) { return s.chain.videoMode == 2; }
inline bool IsEga(const Session& s) { return s.chain.videoMode == 3; }

// Text mode with colour, 80 columns, bright white on blue; border 0 when
// asked for.
void SetTextScreen(Session& s, bool borderZero = false);
// 640x350 with an 80x25 grid; bright white on blue; palette entry 1 shows
// display colour 15.
void SetEgaScreen(Session& s);
// 320x200, four colours, 40x25 grid, background 8, palette 1, cleared.
void SetCgaDrawingScreen(Session& s);
// Blanks columns 1 to 40 of rows first..last, then puts the cursor at row
// `first`, column 1.
void ClearRows(Session& s, int first, int last);
// Waits for Y or N in either case under the yes/no key help, passing over
// every other key; true for Y.
bool ReadYesNo(Session& s);
// Prints the prompt with a line end, then reads the answer as above.
bool AskYesNo(Session& s, std::string_view prompt);
// The closing question of the passive filter pages.
inline constexpr std::string_view kAnotherSetOfValues = " Another set of values?  (Y/N)";
// Blanks columns 1 to 40 of row 23, prints the message there and waits for
// any key.
void WaitAnyKey(Session& s, std::string_view message);
// Prints an empty line and "Press any key to continue", then waits for any
// key (the step before a CGA drawing screen).
void PressAnyKeyToContinue(Session& s);
// The hand-off to a CGA drawing: "Press any key to continue", the CGA
// drawing screen, then the short title (if any) at row 1, column 1.
void BeginCgaDrawing(Session& s, std::string_view shortTitle);
// The text row the cursor stands on.
inline int CursorRow(const Session& s) { return s.con.screen().cursorRow; }
// Prints a label at text row/column followed by a line end.
void PrintAt(Session& s, int row, int col, std::string_view text);
// Lines of page text, one per row; "" is an empty line.
using TextLines = std::span<const std::string_view>;
// Prints each line with a line end, from the cursor on.
void PrintLines(Session& s, TextLines lines);
void PrintLines(Session& s, std::initializer_list<std::string_view> lines);
// Prints the lines one per row from column 1 of `row` on.
void PrintLines(Session& s, int row, TextLines lines);
void PrintLines(Session& s, int row, std::initializer_list<std::string_view> lines);
// Prints label, the number in the console's short form and the unit word on
// one line: (" C = ", 0.47, "ufd") shows " C =  .47 ufd".
void PrintValue(Session& s, std::string_view label, double value, std::string_view unit);
// Letter, index, "=" then the value and its unit word: (" R", 1, 47,
// "KilOhms") shows " R 1 = 47 KilOhms".
void PrintIndexed(Session& s, std::string_view letter, int k, double value, std::string_view unit);
