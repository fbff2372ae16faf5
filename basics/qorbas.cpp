#include "basics/qorbas.h"

#include "basics/calculators.h"

namespace {

// Runs the calculator with this code; false when the module has none.
bool RunCalculator(Session& s, int code) {
  return RunNetworkCalculators(s, code) || RunCoilAndRatioCalculators(s, code);
}

}  // namespace

void RunQorbas(Session& s) {
  const SelectionCode code = s.chain.selection;
  if (RunCalculator(s, code)) s.chain.selection = HandBackValue(Program::Qorbas, code);
  ChainTo(Program::Qorvex);
}
