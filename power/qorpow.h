// Power supplies, op-amp stages, the class-A stage and 555 timers: codes 31
// to 35, 41, 42, 50, 61, 62.
#pragma once

#include "toolkit/session.h"

void RunQorpow(Session& s);
