#include "passive/qorpas.h"

#include "passive/calculators.h"
#include "toolkit/frame.h"

namespace {

// Runs the calculator with this code; false when the module has none.
bool RunCalculator(Session& s, int code) {
  if (code == 1) {
    LowPassConstantKPi(s);
  } else if (code == 2) {
    LowPassConstantKT(s);
  } else if (code == 3) {
    LowPassMDerivedT(s);
  } else if (code == 4) {
    LowPassMDerivedL(s);
  } else if (code == 5) {
    LowPassShuntMDerivedL(s);
  } else if (code == 6) {
    LowPassShuntMDerivedPi(s);
  } else if (code == 7) {
    HighPassConstantKPi(s);
  } else if (code == 8) {
    HighPassConstantKT(s);
  } else if (code == 9) {
    HighPassSeriesMDerivedT(s);
  } else if (code == 10) {
    HighPassShuntMDerivedPi(s);
  } else if (code == 11) {
    BandpassConstantKPi(s);
  } else if (code == 12) {
    BandpassConstantKT(s);
  } else if (code == 13) {
    BandElimConstantKPi(s);
  } else if (code == 14) {
    BandElimConstantKT(s);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void RunQorpas(Session& s) {
  if (IsEga(s)) SetEgaScreen(s);
  RunCalculator(s, s.chain.selection);
  s.chain.selection = HandBackValue(Program::Qorpas, s.chain.selection);
  ChainTo(Program::Qorvex);
}
