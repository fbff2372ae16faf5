// The workbench loop: runs one program unit at a time and follows the
// hand-overs between them.
#pragma once

#include "toolkit/session.h"

// Runs one program unit from its beginning (its pen reset). Returns when the
// launcher ends the workbench; a hand-over leaves by the HandOver exception.
void RunUnit(Session& s, Program program);

// Runs `first`, then every program it hands over to, until the workbench
// ends.
void RunWorkbench(Session& s, Program first);
