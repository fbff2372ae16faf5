// The frame writer's control strings of a named terminal, from its terminfo
// entry, for tests and benchmarks that drive the writer without a terminal.
#pragma once

#include "terminal/frame_writer.h"

// Loads the entry of `term` (setting TERM) and builds the codes for a
// picture at the top left of a terminal of rows x cols; empty codes when
// the entry is missing.
TermCodes CodesFor(const char* term, int rows = 25, int cols = 80);
