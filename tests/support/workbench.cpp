/*
 * Runs one program unit, or a chain of them in which each HandOver names the next unit to start.
 */
#include "tests/support/workbench.h"

#include "workbench/workbench.h"

Outcome RunProgram(Bench& bench, Program program) {
  return bench.Run([program](Session& s) { RunUnit(s, program); });
}

Outcome RunWorkbench(Bench& bench, Program first) {
  Program current = first;
  Outcome out = bench.Run([&current](Session& s) {
    for (;;) {
      try {
        RunUnit(s, current);
        return;
      } catch (const HandOver& h) {
        current = h.next;
      }
    }
  });
  // The loop catches each HandOver itself, so Run cannot fill this in.
  out.handedTo = current;
  return out;
}
