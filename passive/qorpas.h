// The passive LC filter designer, selection codes 1 to 14.
#pragma once

#include "chain/chain.h"

void RunQorpas(Session& s);
