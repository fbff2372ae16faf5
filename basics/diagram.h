// Text pages with a drawing beside the explanation: each line has its words
// on the left and a piece of a box-character drawing from a fixed column.
#pragma once

#include <string_view>

#include "toolkit/session.h"

// Prints `left` at the cursor, then `drawing` (written in UTF-8, shown in
// code page 437) from column `col` of the same row, then ends the line.
void PrintBeside(Session& s, std::string_view left, int col, std::string_view drawing);
