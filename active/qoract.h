// The active filter designer, selection codes 21 to 28.
#pragma once

#include "toolkit/session.h"

void RunQoract(Session& s);
