/*
 * Runs the workbench on scripted keys and returns the recorded frames, also when the script runs
 * out before the program ends.
 */
#include "tests/support/frames.h"

#include "console/console.h"
#include "workbench/workbench.h"

std::vector<Frame> RecordFrames(Program first, ChainState chain, std::string_view keys, int rows) {
  RecordingPresenter presenter(keys);
  presenter.rows = rows;
  Console con(presenter);
  Session session{con, chain, {}};
  try {
    RunWorkbench(session, first);
    con.Present();
  } catch (const KeyScriptExhausted&) {
  }
  return std::move(presenter.frames);
}
