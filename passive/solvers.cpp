/*
 * Turns named inputs into filter parts: a solver narrows its inputs to single precision, runs one
 * formula and converts the capacitors to farads. The constant-K low-pass and high-pass solvers
 * call their formula directly, while Band and MDerivedResult first check the frequencies and
 * refuse by naming the input at fault. The checks use the same stored values the formula receives.
 */
#include "passive/solvers.h"

#include "passive/formulas.h"

// Strict on both sides: fInf equal to fc fails this rule and the next.
bool AboveCutoff(double fInf, double fc) { return fInf > fc; }
bool BelowCutoff(double fInf, double fc) { return fInf < fc; }

namespace {

// Why a solver refuses fInf or f2.
constexpr const char* kAboveCutoffRule = "must be greater than the cutoff frequency fc";
constexpr const char* kBelowCutoffRule = "must be less than the cutoff frequency fc";
constexpr const char* kBandRule = "must be greater than the low frequency point f1";
// fInf so far from fc that the m factor rounds to 1.
constexpr const char* kSectionRule = "is too far from the cutoff frequency fc: the shunt arm would be 0 or unbounded";

// The formulas work in microfarads.
double Farads(Single microfarads) { return microfarads * kMicro; }

// Overload resolution picks the converter from the struct a formula returns; inductances pass
// through in henries.
Result FromValues(const CL& v) { return Result().Add("c", Farads(v.c)).Add("l", v.l); }
Result FromValues(const LaLbC& v) { return Result().Add("la", v.la).Add("lb", v.lb).Add("c", Farads(v.c)); }
Result FromValues(const CaCbLa& v) { return Result().Add("ca", Farads(v.ca)).Add("cb", Farads(v.cb)).Add("la", v.la); }
Result FromValues(const L1L2C1C2& v) {
  return Result().Add("l1", v.l1).Add("l2", v.l2).Add("c1", Farads(v.c1)).Add("c2", Farads(v.c2));
}

Single R(const Inputs& in) { return Store(in.Get("r")); }
Single Fc(const Inputs& in) { return Store(in.Get("fc")); }

// Compares after rounding to single, so edges that differ only beyond that precision count as
// equal and are refused. The negated test also refuses NaN.
Result Band(const Inputs& in, L1L2C1C2 (*formula)(Single, Single, Single)) {
  const Single f1 = Store(in.Get("f1")), f2 = Store(in.Get("f2"));
  if (!(f2 > f1)) return Result::Refuse("f2", kBandRule);
  return FromValues(formula(R(in), f1, f2));
}

// Values is deduced from the formula, so one body serves both part layouts.
template <typename Values>
Result MDerivedResult(const Inputs& in, bool lowPass, Values (*formula)(Single, Single, Single)) {
  const Single fc = Fc(in), fInf = Store(in.Get("finf"));
  // The side is checked before the section's existence, so a frequency on the wrong side gets the
  // plainer reason.
  if (lowPass ? !AboveCutoff(fInf, fc) : !BelowCutoff(fInf, fc))
    return Result::Refuse("finf", lowPass ? kAboveCutoffRule : kBelowCutoffRule);
  // By the standard relation m = sqrt(1 - (fc/fInf)^2), low-pass fc = 1000 and fInf = 1250 give m
  // = 0.6, which passes.
  if (!MDerivedSectionExists(fc, fInf)) return Result::Refuse("finf", kSectionRule);
  return FromValues(formula(R(in), fc, fInf));
}

}  // namespace

Result SolveLowPassConstantKPi(const Inputs& in) { return FromValues(DesignLowPassConstantKPi(R(in), Fc(in))); }
Result SolveLowPassConstantKT(const Inputs& in) { return FromValues(DesignLowPassConstantKT(R(in), Fc(in))); }
Result SolveHighPassConstantKPi(const Inputs& in) { return FromValues(DesignHighPassConstantKPi(R(in), Fc(in))); }
Result SolveHighPassConstantKT(const Inputs& in) { return FromValues(DesignHighPassConstantKT(R(in), Fc(in))); }

Result SolveLowPassMDerivedT(const Inputs& in) { return MDerivedResult(in, true, DesignLowPassMDerivedT); }
Result SolveLowPassMDerivedL(const Inputs& in) { return MDerivedResult(in, true, DesignLowPassMDerivedL); }
Result SolveLowPassShuntMDerivedL(const Inputs& in) { return MDerivedResult(in, true, DesignLowPassShuntMDerivedL); }
Result SolveLowPassShuntMDerivedPi(const Inputs& in) { return MDerivedResult(in, true, DesignLowPassShuntMDerivedPi); }
Result SolveHighPassSeriesMDerivedT(const Inputs& in) {
  return MDerivedResult(in, false, DesignHighPassSeriesMDerivedT);
}
Result SolveHighPassShuntMDerivedPi(const Inputs& in) {
  return MDerivedResult(in, false, DesignHighPassShuntMDerivedPi);
}

Result SolveBandpassConstantKPi(const Inputs& in) { return Band(in, DesignBandpassConstantKPi); }
Result SolveBandpassConstantKT(const Inputs& in) { return Band(in, DesignBandpassConstantKT); }
Result SolveBandElimConstantKPi(const Inputs& in) { return Band(in, DesignBandElimConstantKPi); }
Result SolveBandElimConstantKT(const Inputs& in) { return Band(in, DesignBandElimConstantKT); }
