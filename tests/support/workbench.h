// Scenarios of the whole workbench on the headless console: any program unit
// by its name, and the workbench loop that follows the hand-overs between
// the launcher and the modules.
#pragma once

#include "chain/chain.h"
#include "tests/support/scenario.h"

// Runs one program unit from its beginning on the bench.
Outcome RunProgram(Bench& bench, Program program);

// Runs the workbench from `first`, following hand-overs, until it ends or
// the script runs out; `handedTo` is the last program that started.
Outcome RunWorkbench(Bench& bench, Program first = Program::Qorvex);
