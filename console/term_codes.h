// The control strings of the terminal whose terminfo entry is loaded, ready
// for the frame writer.
#pragma once

#include "console/frame_writer.h"

// Fills TermCodes from the loaded terminfo entry (terminfo::Setup) for a
// picture at 0-based offset (originRow, originCol) on a terminal of
// termRows x termCols cells. `term` is the terminal's name: tmux, whose
// entries say nothing of it, erases with the current background and knows
// the erase-characters sequence.
TermCodes BuildTermCodes(const char* term, int originRow, int originCol, int termRows, int termCols);
