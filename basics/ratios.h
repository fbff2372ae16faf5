// Ratios, network transformations and decibels: the transformer turns
// ratio, delta to wye and wye to delta, voltage, current and power ratios.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// Turns ratio n : 1 for a primary and a secondary impedance; four decimals
// when stepping up (Zp <= Zs), two when stepping down.
Single TurnsRatio(Single primary, Single secondary);

struct Wye {
  Single r1, r2, r3;
};
struct Delta {
  Single ra, rb, rc;
};
// The star equivalent of a delta: R1 = RA RC / S, R2 = RB RC / S,
// R3 = RA RB / S with S the sum of the three.
Wye DeltaToWyeValues(Delta d);
// The delta equivalent of a star: with P the sum of the pairwise products,
// RA = P / R2, RB = P / R1, RC = P / R3.
Delta WyeToDeltaValues(Wye w);

// 20 log10(v2 / v1), rounded to 0.01.
Single VoltageRatioDbValue(Single v2, Single v1);
// 20 log10(i1 / i2): the entries are used inverted, rounded to 0.01.
Single CurrentRatioDbValue(Single i2, Single i1);
// 10 log10(p2 / p1), rounded to 0.01.
Single PowerRatioDbValue(Single p2, Single p1);

// In the solver shape: "n" from the impedances "zp" and "zs" (ohms); "r1",
// "r2", "r3" from "ra", "rb", "rc" and back; "db" from "v2" and "v1"
// (volts), "i2" and "i1" (amperes), "p2" and "p1" (watts).
Result SolveTurnsRatio(const Inputs& in);
Result SolveDeltaToWye(const Inputs& in);
Result SolveWyeToDelta(const Inputs& in);
Result SolveVoltageRatioDb(const Inputs& in);
Result SolveCurrentRatioDb(const Inputs& in);
Result SolvePowerRatioDb(const Inputs& in);

void TransformerTurnsRatio(Session& s);
void DeltaToWye(Session& s);
void WyeToDelta(Session& s);
void VoltageRatioDb(Session& s);
void CurrentRatioDb(Session& s);
void PowerRatioDb(Session& s);
