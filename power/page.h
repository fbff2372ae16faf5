// Page routines shared by the calculators of this module.
#pragma once

#include <initializer_list>
#include <string_view>

#include "toolkit/session.h"

// Page start of a calculator with a schematic: the 80-column text screen
// with border 0 in CGA mode, the EGA screen in EGA mode, then a cleared
// screen.
void StartSchematicPage(Session& s);
// Prints `title` at row 1, column `titleCol`, then one line per row from
// row 2, column 1.
void PrintPageText(Session& s, int titleCol, std::string_view title, std::initializer_list<std::string_view> lines);
