/*
 * Runs the calculator that the session's selection code names, then chains to Qorvex whether or
 * not one ran. An unknown code simply falls through to the chaining.
 */
#include "power/qorpow.h"

#include "power/class_a.h"
#include "power/opamps.h"
#include "power/supplies.h"
#include "power/timers.h"
#include "toolkit/frame.h"

namespace {

// Runs the calculator with this code; false when the module has none.
bool RunCalculator(Session& s, int code) {
  if (code == 31) {
    TwoDiodeSupply(s);
  } else if (code == 32) {
    BridgeSupply(s);
  } else if (code == 33) {
    DualOutputSupply(s);
  } else if (code == 34) {
    TransformerlessSupply(s);
  } else if (code == 35) {
    InterruptTime(s);
  } else if (code == 41) {
    InvertingAmplifier(s);
  } else if (code == 42) {
    NonInvertingAmplifier(s);
  } else if (code == 50) {
    ClassAAmplifier(s);
  } else if (code == 61) {
    MonostableTimer(s, 1);
  } else if (code == 62) {
    AstableTimer(s, 2);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void RunQorpow(Session& s) {
  const SelectionCode code = s.chain.selection;
  // The code was copied before the calculator ran, and that copy is handed back. An unknown code
  // leaves the selection as it was.
  if (RunCalculator(s, code)) s.chain.selection = HandBackValue(Program::Qorpow, code);
  ChainTo(Program::Qorvex);
}
