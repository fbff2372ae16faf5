#include "basics/wire_line_solvers.h"

#include "basics/lines.h"
#include "basics/resistor_wire.h"
#include "basics/wire_inductance.h"

namespace {

Single In(const Inputs& in, std::string_view name, double scale = 1) { return Store(in.Get(name) / scale); }

// The inductance formulas give microhenries; they hold for wires much
// longer than they are thick (and than their spacing or circle): outside
// that the inductance comes out zero or negative.
Result Inductance(Single microhenries) {
  if (!InductanceShown(microhenries))
    return Result::Refuse("length", "is too short for the formula: the inductance comes out 0 or less");
  return Result().Add("l", microhenries * kMicro);
}

Result FromWireLine(const WireLine& line) {
  return Result().Add("z0", line.z0).Add("l", line.l * kMicro).Add("c", line.c * 1e-12).Add("r", line.r);
}

}  // namespace

Result SolveWireResistance(const Inputs& in) {
  if (!WireGaugeComputable(In(in, "awg")))
    return Result::Refuse("awg", "is too fine: its wire has no measurable cross-section");
  const WireMaterial material = MaterialForCode(static_cast<int>(in.Get("metal", 1)));
  return Result().Add("r", WireResistanceOhms(In(in, "awg"), In(in, "length"), material.resistivity));
}

Result SolveStraightWireInductance(const Inputs& in) {
  return Inductance(StraightWireInductanceValue(In(in, "d"), In(in, "mu"), In(in, "length")));
}

Result SolveWirePairInductance(const Inputs& in) {
  return Inductance(WirePairInductanceValue(In(in, "d"), In(in, "mu"), In(in, "length"), In(in, "spacing")));
}

Result SolveWireGroupInductance(const Inputs& in) {
  return Inductance(WireGroupInductanceValue(In(in, "d"), In(in, "length"), In(in, "radius"), In(in, "n")));
}

Result SolveLosslessLineDesign(const Inputs& in) {
  if (In(in, "length") == 0) return Result::Refuse("length", "must not be 0");
  const LosslessLineResult line = SolveLosslessLine(In(in, "z0"), In(in, "zr"), In(in, "vf"), In(in, "length"),
                                                    In(in, "f", kMega), In(in, "r"), In(in, "x"));
  if (!LosslessLineShown(line, In(in, "zr")))
    return Result::Refuse("", "the impedance of this line and load is beyond the range of the calculation");
  return Result().Add("a", line.a).Add("b", line.b).Add("rho", line.rho).Add("swr", line.swr);
}

Result SolveSingleWireLineDesign(const Inputs& in) {
  const WireLine line = SolveSingleWireLine(In(in, "d"), In(in, "h"), In(in, "f"));
  if (!line.valid) return Result::Refuse("h", "must be greater than one quarter of the wire diameter d");
  return FromWireLine(line);
}

Result SolveTwoWireLineDesign(const Inputs& in) {
  const WireLine line = SolveTwoWireLine(In(in, "d"), In(in, "spacing"), In(in, "f"));
  if (!line.valid) return Result::Refuse("spacing", "must be greater than half the wire diameter d");
  return FromWireLine(line);
}

Result SolveVswr(const Inputs& in) {
  const Single reflected = In(in, "reflected"), incident = In(in, "incident");
  if (!(incident > reflected)) return Result::Refuse("incident", "must be greater than the reflected power");
  return Result().Add("vswr", VswrFromPowers(reflected, incident));
}
