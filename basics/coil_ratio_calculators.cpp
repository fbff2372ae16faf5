#include "basics/calculators.h"

bool RunCoilAndRatioCalculators(Session&, int) { return false; }
