#include "power/qorpow.h"

#include "toolkit/frame.h"

namespace {

// Runs the calculator with this code; false when the module has none.
bool RunCalculator(Session&, int) { return false; }

}  // namespace

void RunQorpow(Session& s) {
  const SelectionCode code = s.chain.selection;
  if (RunCalculator(s, code)) s.chain.selection = HandBackValue(Program::Qorpow, code);
  ChainTo(s, Program::Qorvex);
}
