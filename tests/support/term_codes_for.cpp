/*
 * Sets TERM, loads that terminal's terminfo entry against /dev/null and builds its control
 * strings; TERM stays set afterwards.
 */
#include "tests/support/term_codes_for.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "terminal/term_codes.h"
#include "terminal/terminfo.h"

TermCodes CodesFor(const char* term, int rows, int cols) {
  setenv("TERM", term, 1);
  const int fd = open("/dev/null", O_WRONLY);
  const bool ok = terminfo::Setup(fd);
  close(fd);
  if (!ok) return {};
  return BuildTermCodes(term, 0, 0, rows, cols);
}
