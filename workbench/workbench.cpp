/*
 * Runs program units in a loop, turning each HandOver exception into the next unit to start.
 */
#include "workbench/workbench.h"

#include "active/qoract.h"
#include "basics/qorbas.h"
#include "launcher/qorvex.h"
#include "passive/qorpas.h"
#include "power/qorpow.h"

void RunUnit(Session& s, Program program) {
  s.pen = TurtlePen{};
  switch (program) {
    // Returning skips ChainTo below, so RunWorkbench's loop ends.
    case Program::Qorvex: RunQorvex(s); return;
    case Program::Qorpas: RunQorpas(s); break;
    case Program::Qoract: RunQoract(s); break;
    case Program::Qorpow: RunQorpow(s); break;
    case Program::Qorbas: RunQorbas(s); break;
  }
  // A module that ran to its end goes back to the launcher.
  ChainTo(Program::Qorvex);
}

void RunWorkbench(Session& s, Program first) {
  Program next = first;
  for (;;) {
    try {
      RunUnit(s, next);
      return;
    } catch (const HandOver& h) {
      // The old unit's stack is already unwound here, so long chains don't nest calls.
      next = h.next;
    }
  }
}
