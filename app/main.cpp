// qorvex and its four module names: one executable, the name it is started
// by picks the first program unit.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "console/console.h"
#include "options/options.h"
#include "terminal/terminal.h"
#include "toolkit/session.h"
#include "workbench/workbench.h"
#ifdef KIRVANO_HAVE_WINDOW
#include "window/window.h"
#endif

namespace {

// The manual page as `cmake --install` places it beside bin/, or "".
std::string InstalledManPage() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const auto page = exe.parent_path().parent_path() / "share" / "man" / "man1" / "qorvex.1";
  return std::filesystem::exists(page, ec) ? page.lexically_normal().string() : std::string();
}

// Writes all of `text` to standard output; false when it could not.
bool Say(const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

int RunInWindow(const char* name, Program first) {
#ifdef KIRVANO_HAVE_WINDOW
  bool closed = false;
  int signo = SIGINT;
  try {
    WindowPresenter window{WindowPresenter::Settings{}};
    Console con(window);
    Session session{con, ChainState{0, 0}, {}};
    try {
      RunWorkbench(session, first);
    } catch (const WindowClosed&) {
      closed = true;
      if (WindowEndSignal() != 0) signo = WindowEndSignal();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 2;
  }
  if (closed) {
    // Closing the window ends the workbench as Ctrl-C does in a terminal
    // (and a signal as that signal does).
    std::signal(signo, SIG_DFL);
    std::raise(signo);
    return 128 + signo;
  }
  return 0;
#else
  (void)first;
  std::fprintf(stderr, "%s: this build has no window (it was built without SDL2, Debian package libsdl2-dev)\n", name);
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 0 && argv[0] != nullptr ? argv[0] : "qorvex";
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;

  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ParseCommandLine(name, args);
  switch (line.action) {
    case CommandLine::Action::Help: return Say(HelpText(name, InstalledManPage())) ? 0 : 1;
    case CommandLine::Action::Version: return Say(VersionText(name)) ? 0 : 1;
    case CommandLine::Action::Refuse: std::fputs(line.message.c_str(), stderr); return 2;
    case CommandLine::Action::Run: break;
  }
  if (line.options.window) return RunInWindow(name, ProgramFromName(path));

  // The graphics kind from the environment, for the module names started
  // on their own (the command line wins).
  GraphicsChoice graphics = line.options.graphics;
  const char* fromEnvironment = std::getenv(kGraphicsVariable);
  if (!line.options.graphicsGiven && fromEnvironment != nullptr && *fromEnvironment != '\0') {
    const auto choice = ParseGraphicsChoice(fromEnvironment);
    if (!choice) {
      std::fprintf(stderr, "%s: %s takes %s, not \"%s\"\n", name, kGraphicsVariable, kGraphicsChoices, fromEnvironment);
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
