/*
 * Maps a selection code to one calculator call through a single chain of comparisons. Codes
 * between the groups, 84 to 90 and 92 to 95, fall through to false like any other unknown code.
 */
#include "basics/calculators.h"

#include "basics/ratios.h"
#include "basics/rf_design.h"
#include "basics/tuned_circuit.h"
#include "basics/wire_inductance.h"

bool RunCoilAndRatioCalculators(Session& s, int code) {
  if (code == 77) {
    StraightWireInductance(s);
  } else if (code == 78) {
    WirePairInductance(s);
  } else if (code == 79) {
    WireGroupInductance(s);
  } else if (code == 80) {
    TunedCircuitAndCoil(s);
  } else if (code == 81) {
    TransformerTurnsRatio(s);
  } else if (code == 82) {
    DeltaToWye(s);
  } else if (code == 83) {
    WyeToDelta(s);
  } else if (code == 91) {
    RfAirCoreInductor(s);
  } else if (code == 96) {
    GaussianPulseBandwidth(s);
  } else if (code == 97) {
    StripLineDesign(s);
  } else if (code == 98) {
    MicrostripDesign(s);
  } else if (code == 99) {
    VoltageRatioDb(s);
  } else if (code == 100) {
    CurrentRatioDb(s);
  } else if (code == 101) {
    PowerRatioDb(s);
  } else {
    return false;
  }
  // Reached only once the chosen calculator has returned, so true means it has finished.
  return true;
}
