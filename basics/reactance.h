// Reactance and LC network calculators: capacitive and inductive reactance,
// the resonance of an L-C pair solved for each of its three values, and the
// emitter or cathode bypass capacitor.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// Angular frequency w = 2 pi f, with the program's 6.28318.
Single AngularFrequency(Single hertz);
// Reactance of C microfarads at angular frequency w, ohms to 0.01.
Single CapacitiveReactanceOhms(Single w, Single microfarads);
// Reactance of L henries at angular frequency w, ohms to 0.01.
Single InductiveReactanceOhms(Single henries, Single w);
// Capacitance resonating with L henries at f hertz, microfarads to 1 pF.
Single LcCapacitanceMicrofarads(Single hertz, Single henries);
// Resonant frequency of C microfarads with L henries, whole hertz.
Single LcFrequencyHertz(Single microfarads, Single henries);
// Inductance resonating with C microfarads at f hertz, henries to 1 mH.
Single LcInductanceHenries(Single hertz, Single microfarads);
// Bypass capacitor whose reactance at f is a tenth of R, microfarads to 0.01.
Single BypassCapacitanceMicrofarads(Single hertz, Single ohms);

// The six calculators in the solver shape, base units in and out, each
// value rounded as its page rounds it:
// xc from f (hertz) and c (farads); xl from f and l (henries); c from f and
// l; f from c and l; l from f and c; the bypass c from f and the resistor r
// (ohms).
Result SolveCapacitiveReactance(const Inputs& in);
Result SolveInductiveReactance(const Inputs& in);
Result SolveLcCapacitance(const Inputs& in);
Result SolveLcFrequency(const Inputs& in);
Result SolveLcInductance(const Inputs& in);
Result SolveBypassCapacitor(const Inputs& in);

void CapacitiveReactance(Session& s);
void InductiveReactance(Session& s);
void LcCapacitance(Session& s);
void LcFrequency(Session& s);
void LcInductance(Session& s);
void BypassCapacitor(Session& s);
