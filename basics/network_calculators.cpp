/*
 * Runs the one calculator that belongs to a selection code and reports whether there was one, so
 * that the caller can try another group of codes.
 */
#include "basics/calculators.h"
#include "basics/lines.h"
#include "basics/reactance.h"
#include "basics/resistor_wire.h"

bool RunNetworkCalculators(Session& s, int code) {
  if (code == 73) {
    BypassCapacitor(s);
  } else if (code == 74) {
    CapacitiveReactance(s);
  } else if (code == 75) {
    LcFrequency(s);
  } else if (code == 76) {
    InductiveReactance(s);
  } else if (code == 87) {
    LcCapacitance(s);
  } else if (code == 88) {
    LcInductance(s);
  } else if (code == 92) {
    VswrFromPower(s);
  } else if (code == 93) {
    LosslessLine(s);
  } else if (code == 94) {
    SingleWireLine(s);
  } else if (code == 95) {
    TwoWireLine(s);
  } else if (code == 71) {
    ParallelResistance(s);
  } else if (code == 72) {
    StandardValueResistor(s);
  } else if (code == 84) {
    WireSizeFromResistance(s);
  } else if (code == 85) {
    WireResistance(s);
  } else if (code == 86) {
    WireSizeFromCurrent(s);
  } else {
    // No calculator has run at this point, so RunCalculator can still offer the code, 77 for
    // example, to RunCoilAndRatioCalculators.
    return false;
  }
  return true;
}
