#include "active/qoract.h"

#include "active/bandpass.h"
#include "active/lowpass.h"
#include "active/notch.h"
#include "toolkit/frame.h"

namespace {

// Runs the calculator with this code; false when the module has none.
bool RunCalculator(Session& s, int code) {
  if (code == 21) {
    ActiveBandpass(s);
  } else if (code == 22) {
    StateVariableBandpass(s);
  } else if (code == 23) {
    MultipleFeedbackBandpass(s);
  } else if (code == 24) {
    WienBridgeNotch(s);
  } else if (code == 25) {
    TwinTeeNotch(s);
  } else if (code == 26) {
    ActiveLowPass1(s);
  } else if (code == 27) {
    ActiveLowPass2(s);
  } else if (code == 28) {
    ButterworthThompsonLowPass(s);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void RunQoract(Session& s) {
  SetTextScreen(s);
  if (IsEga(s)) SetEgaScreen(s);
  RunCalculator(s, s.chain.selection);
  s.chain.selection = HandBackValue(Program::Qoract, s.chain.selection);
  ChainTo(Program::Qorvex);
}
