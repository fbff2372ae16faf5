// The schematic tables of the power module, for checks over all of them;
// each page draws its own through the Draw functions beside its formulas.
#pragma once

#include <vector>

#include "toolkit/schematic.h"

// Every table, EGA and CGA, by name; the timers as their pieces.
std::vector<NamedDrawing> PowerSchematics();
