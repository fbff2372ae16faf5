#include "basics/calculators.h"

bool RunNetworkCalculators(Session&, int) { return false; }
