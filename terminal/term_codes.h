// The control strings of the terminal whose terminfo entry is loaded, ready
// for the frame writer.
#pragma once

#include "terminal/frame_writer.h"

// Fills TermCodes from the loaded terminfo entry (terminfo::Setup) for a
// picture at 0-based offset (originRow, originCol) on a terminal of
// termRows x termCols cells. `term` is the terminal's name: tmux, whose
// entries say nothing of it, erases with the current background and knows
// the erase-characters sequence.
// `pictureRows` is 25, or 24 for the fit on a terminal one row short.
TermCodes BuildTermCodes(const char* term, int originRow, int originCol, int termRows, int termCols,
                         int pictureRows = 25);

// Clears the whole terminal of termRows x termCols cells and homes the
// cursor with what the loaded entry has: clear; else cursor home and clear
// to the end of the screen; else each line cleared to its end; else each
// line written over with spaces.
std::string ClearWholeScreen(int termRows, int termCols);

// The codes for a terminal shown without colours (NO_COLOR): the
// terminal's own colours, bold for bright text, reverse video for cells on
// another background than black.
void WithoutColours(TermCodes& codes);

// For a terminal that takes no UTF-8: its PC and alternate character sets
// from the loaded entry (see TermCodes::utf8).
void UseNarrowCharacters(TermCodes& codes);
