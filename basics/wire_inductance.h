// Self-inductance of wiring, in centimetres and microhenries: a straight
// wire, a parallel pair, and a circular group of parallel wires.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"

// (ln(4 l / d) - 1 + mu / 4) x 0.002 l, rounded to 0.01 microhenry (three
// significant digits below 1).
Single StraightWireInductanceValue(Single diameter, Single permeability, Single length);
// (ln(2 s / d) + mu / 4 - s / l) x 0.004 l, rounded to 0.01 microhenry.
Single WirePairInductanceValue(Single diameter, Single permeability, Single length, Single spacing);
// The radius of a single wire equivalent to n wires of diameter d on a
// circle of radius R: the n-th root of n (d / 2) R^(n - 1).
Single WireGroupEquivalentRadius(Single diameter, Single radius, Single wires);
// (ln(2 l / r) - 1) x 0.002 l for that equivalent radius r, rounded to 0.01.
Single WireGroupInductanceValue(Single diameter, Single length, Single radius, Single wires);

// Whether a computed inductance can be shown: above 0 and finite.
bool InductanceShown(Single microhenries);

void StraightWireInductance(Session& s);
void WirePairInductance(Session& s);
void WireGroupInductance(Session& s);
