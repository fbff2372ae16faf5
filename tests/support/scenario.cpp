#include "tests/support/scenario.h"

#include "app/workbench.h"

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Outcome::Row(int r) const { return Trimmed(screen.RowText(r)); }
std::string Outcome::FullRow(int r) const { return screen.RowText(r); }

Bench::Bench(std::string_view keys, VideoMode videoMode, SelectionCode selection)
    : presenter(keys), con(presenter), session{con, ChainState{videoMode, selection}, TurtlePen{}} {}

std::string Bench::Row(int r) const { return Trimmed(con.screen().RowText(r)); }

Outcome Bench::Run(const std::function<void(Session&)>& routine) {
  Outcome out;
  try {
    routine(session);
    out.returned = true;
  } catch (const HandOver& h) {
    out.handedTo = h.next;
  } catch (const KeyScriptExhausted&) {
    out.waitingForKey = true;
  }
  out.screen = con.screen();
  out.chain = session.chain;
  out.keysRead = presenter.KeysRead();
  return out;
}

Outcome Bench::RunProgram(Program program) {
  return Run([program](Session& s) { RunUnit(s, program); });
}

Outcome Bench::RunWorkbench(Program first) {
  Program current = first;
  Outcome out = Run([&current](Session& s) {
    for (;;) {
      try {
        RunUnit(s, current);
        return;
      } catch (const HandOver& h) {
        current = h.next;
      }
    }
  });
  out.handedTo = current;
  return out;
}

Outcome RunProgramUnit(Program program, ChainState chain, std::string_view keys) {
  Bench bench(keys, chain.videoMode, chain.selection);
  return bench.RunProgram(program);
}

std::string TitleBar(std::string_view title) {
  std::string rule;
  for (size_t i = 0; i < (80 - title.size()) / 2; ++i) rule += "\u2550";
  return rule + std::string(title) + rule;
}

bool SameScreen(const Screen& a, const Screen& b) {
  return a.mode == b.mode && a.cells == b.cells && a.printed == b.printed && a.pixels == b.pixels &&
         a.cursorRow == b.cursorRow && a.cursorCol == b.cursorCol && a.cursorVisible == b.cursorVisible &&
         a.fg == b.fg && a.bg == b.bg;
}
