// Characters for a terminal that cannot take UTF-8 (a locale of another
// character set): the code-page-437 line drawing through the terminal's
// alternate character set, everything else as the nearest ASCII.
#pragma once

#include <string>

struct LegacyGlyph {
  char acs = 0;      // the VT100 alternate-set character, 0 when there is none
  char ascii = '?';  // what shows where the alternate set is missing
};

// For any code point: ASCII stays itself (acs 0).
LegacyGlyph NarrowGlyph(char32_t cp);

// The character that terminal entry `acsc` (pairs of VT100 character and
// the terminal's own) sends for VT100 alternate character `vt100`; 0 when
// the terminal lacks it.
char AcsCharacter(const std::string& acsc, char vt100);
