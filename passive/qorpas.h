// The passive LC filter designer, selection codes 1 to 14.
#pragma once

#include "toolkit/session.h"

void RunQorpas(Session& s);
