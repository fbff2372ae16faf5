// qorvex and its four module names: one executable, the name it is started
// by picks the first program unit.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "app/workbench.h"
#include "console/console.h"
#include "console/terminal.h"
#include "launcher/chain.h"

int main(int argc, char** argv) {
  const char* path = argc > 0 && argv[0] != nullptr ? argv[0] : "qorvex";
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;

  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs an interactive terminal (standard input and output must be a terminal)\n", name);
    return 2;
  }
  try {
    TerminalPresenter terminal;
    Console con(terminal);
    Session session{con, ChainState{0, 0}, {}};
    RunWorkbench(session, ProgramFromName(path));
    con.Present();
    terminal.Restore();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 2;
  }
  return 0;
}
