/*
 * Adapts the wire and line formulas to named inputs and outputs: a solver reads its values from
 * Inputs, hands them to a formula and returns either the named results or a refusal with its
 * reason. The three inductance solvers end in one shared helper and the two wire-line solvers in
 * another, which bring the results to henries and farads. The solvers keep no state, so they can
 * be called in any order.
 */
#include "basics/wire_line_solvers.h"

#include "basics/lines.h"
#include "basics/resistor_wire.h"
#include "basics/wire_inductance.h"

namespace {

// The inductance formulas give microhenries; they hold for wires much
// longer than they are thick (and than their spacing or circle): outside
// that the inductance comes out zero or negative.
Result Inductance(Single microhenries) {
  // Length 0 is caught here too: ln(0) times 0 gives NaN, which is not above 0. With d = 1, mu = 1
  // and length 0.25 the straight wire has ln(1) - 1 + 0.25 = -0.75, also refused.
  if (!InductanceShown(microhenries))
    return Result::Refuse("length", "is too short for the formula: the inductance comes out 0 or less");
  return Result().Add("l", microhenries * kMicro);
}

Result FromWireLine(const WireLineDesign& line) {
  return Result().Add("z0", line.z0).Add("l", line.l * kMicro).Add("c", line.c * 1e-12).Add("r", line.r);
}

}  // namespace

Result SolveWireResistance(const Inputs& in) {
  if (!WireGaugeComputable(in.Stored("awg")))
    return Result::Refuse("awg", "is too fine: its wire has no measurable cross-section");
  // Without a "metal" input the code is 1, copper; a fraction is cut off.
  const WireMaterial material = MaterialForCode(static_cast<int>(in.Get("metal", 1)));
  return Result().Add("r", WireResistanceOhms(in.Stored("awg"), in.Stored("length"), material.resistivity));
}

Result SolveStraightWireInductance(const Inputs& in) {
  return Inductance(StraightWireInductanceMicrohenries(in.Stored("d"), in.Stored("mu"), in.Stored("length")));
}

Result SolveWirePairInductance(const Inputs& in) {
  return Inductance(
      WirePairInductanceMicrohenries(in.Stored("d"), in.Stored("mu"), in.Stored("length"), in.Stored("spacing")));
}

Result SolveWireGroupInductance(const Inputs& in) {
  // "mu" is not read, as the group formula has no term for it.
  return Inductance(
      WireGroupInductanceMicrohenries(in.Stored("d"), in.Stored("length"), in.Stored("radius"), in.Stored("n")));
}

Result SolveLosslessLine(const Inputs& in) {
  if (in.Stored("length") == 0) return Result::Refuse("length", "must not be 0");
  // Only this line design takes its frequency in units of kMega.
  const LosslessLineDesign line =
      DesignLosslessLine(in.Stored("z0"), in.Stored("zr"), in.Stored("vf"), in.Stored("length"), in.Stored("f", kMega),
                         in.Stored("r"), in.Stored("x"));
  if (!LosslessLineShown(line, in.Stored("zr")))
    return Result::Refuse("", "the impedance of this line and load is beyond the range of the calculation");
  return Result().Add("a", line.a).Add("b", line.b).Add("rho", line.rho).Add("swr", line.swr);
}

Result SolveSingleWireLine(const Inputs& in) {
  const WireLineDesign line = DesignSingleWireLine(in.Stored("d"), in.Stored("h"), in.Stored("f"));
  if (!line.valid) return Result::Refuse("h", "must be greater than one quarter of the wire diameter d");
  return FromWireLine(line);
}

Result SolveTwoWireLine(const Inputs& in) {
  const WireLineDesign line = DesignTwoWireLine(in.Stored("d"), in.Stored("spacing"), in.Stored("f"));
  if (!line.valid) return Result::Refuse("spacing", "must be greater than half the wire diameter d");
  return FromWireLine(line);
}

Result SolveVswrFromPower(const Inputs& in) {
  const Single reflected = in.Stored("reflected"), incident = in.Stored("incident");
  // Equal powers are refused as well, since total reflection has no finite ratio.
  if (!(incident > reflected)) return Result::Refuse("incident", "must be greater than the reflected power");
  return Result().Add("vswr", Vswr(reflected, incident));
}
