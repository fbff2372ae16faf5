// The active filter designer, selection codes 21 to 28.
#pragma once

#include "chain/chain.h"

void RunQoract(Session& s);
