// qorvex and its four module names: one executable, the name it is started
// by picks the first program unit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "app/workbench.h"
#include "console/console.h"
#include "console/probe.h"
#include "console/terminal.h"
#include "launcher/chain.h"

int main(int argc, char** argv) {
  const char* path = argc > 0 && argv[0] != nullptr ? argv[0] : "qorvex";
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;

  // How the graphics screens are shown: --graphics=KIND, or the
  // environment variable for every name the program is started by.
  GraphicsChoice graphics = GraphicsChoice::Auto;
  const char* wanted = std::getenv(kGraphicsVariable);
  const char* wantedBy = kGraphicsVariable;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--graphics=", 0) == 0) {
      wanted = argv[i] + 11;
      wantedBy = "--graphics";
    } else if (arg == "--graphics" && i + 1 < argc) {
      wanted = argv[++i];
      wantedBy = "--graphics";
    }
  }
  if (wanted != nullptr && *wanted != '\0') {
    const auto choice = ParseGraphicsChoice(wanted);
    if (!choice) {
      std::fprintf(stderr, "%s: %s takes auto, kitty, sixel, braille or blocks, not \"%s\"\n", name, wantedBy, wanted);
      return 2;
    }
    graphics = *choice;
  }

  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs an interactive terminal (standard input and output must be a terminal)\n", name);
    return 2;
  }
  try {
    TerminalPresenter terminal(graphics);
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
