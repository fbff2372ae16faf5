// 555 timer circuits: the monostable one-shot and the astable oscillator,
// solved for the one value typed as 0.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// Time delay T (seconds), C1 (microfarads), R1 (ohms): fills in the one
// that is 0 (T, then C, then R tested in that order).
void SolveMonostable(Single& T, Single& C, Single& R);

// Frequency F (hertz), C1 (microfarads), R1 and R2 (ohms), duty cycle D
// (percent, the share of R2 in R1 + 2 R2): fills in the unknowns the known
// ones allow. False when the result is out of range: a value still 0, a
// resistor that comes out negative, or a duty cycle of 50 % or more.
bool SolveAstable(Single& F, Single& C, Single& R1, Single& R2, Single& D);

// The two timers in the solver shape. A value left out of the inputs is
// the unknown one (the page's 0); "tol" is the resistor tolerance in
// percent that picks the standard resistors.
// Monostable: t (seconds), c (farads), r (ohms): two of the three.
// Outputs t, c and r with its standard value.
Result SolveMonostableTimer(const Inputs& in);
// Astable: f (hertz), c (farads), r1 and r2 (ohms), d (duty cycle, percent,
// only where r1 and r2 are both left out). Outputs f, c, r1 and r2 with
// their standard values, and d.
Result SolveAstableTimer(const Inputs& in);

// The page's refusals before the arithmetic, shared with the solvers:
// the reason, or nullptr when the entries may be solved.
const char* MonostableEntryRefusal(Single T, Single C, Single R);
const char* AstableEntryRefusal(Single F, Single C, Single R1, Single R2);

// variant 1: monostable, 2: astable.
void MonostableTimer(Session& s, int variant);
void AstableTimer(Session& s, int variant);

// The 555 with its timing parts; the variant adds the trigger input and
// the reset switch (1) or R2 and the tied reset (2).
void DrawTimerSchematicEga(Session& s, int variant);
void DrawTimerSchematicCga(Session& s, int variant);
// The form for the screen's mode: EGA in mode 3, CGA in mode 2.
void DrawTimerSchematic(Session& s, int variant);
