// The basic and communications electronics calculators, codes 71 to 88 and
// 91 to 101.
#pragma once

#include "toolkit/session.h"

void RunQorbas(Session& s);
