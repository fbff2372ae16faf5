/*
 * Copies the selection before the page runs, so the lookup and the hand-back use the same code.
 */
#include "toolkit/module.h"

void RunModulePages(Session& s, Program module, std::span<const ModulePage> pages) {
  const SelectionCode code = s.chain.selection;
  for (const ModulePage& page : pages) {
    if (page.code == code) {
      page.run(s);
      break;
    }
  }
  s.chain.selection = HandBackValue(module, code);
  ChainTo(Program::Qorvex);
}
