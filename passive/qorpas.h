// The passive LC filter designer, selection codes 1 to 14.
#pragma once

#include "launcher/chain.h"

void RunQorpas(Session& s);
