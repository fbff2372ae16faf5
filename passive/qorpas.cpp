#include "passive/qorpas.h"

#include "toolkit/frame.h"

namespace {

// Runs the calculator with this code; false when the module has none.
bool RunCalculator(Session&, int) { return false; }

}  // namespace

void RunQorpas(Session& s) {
  if (s.chain.videoMode == 3) SetEgaScreen(s);
  RunCalculator(s, s.chain.selection);
  s.chain.selection = HandBackValue(Program::Qorpas, s.chain.selection);
  ChainTo(s, Program::Qorvex);
}
