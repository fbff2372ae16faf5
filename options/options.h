// The command line of qorvex and its module names: what to do (run, print
// the help or the version, or refuse), and the options for the run.
// Pure: nothing here touches the terminal or the streams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal/probe.h"

// The graphics kinds --graphics and the environment variable take.
inline constexpr const char* kGraphicsChoices = "auto, kitty, sixel, braille or blocks";

struct RunOptions {
  bool window = false;  // the workbench in a window of its own
  // How a terminal shows the graphics screens; `graphicsGiven` when the
  // command line said it (else the environment variable may).
  GraphicsChoice graphics = GraphicsChoice::Auto;
  bool graphicsGiven = false;
};

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  RunOptions options;
  std::string message;  // Refuse: the lines for standard error
};

// `program` is the name the command was started by (qorvex, qorpas, ...);
// `args` are the arguments after it.
CommandLine ParseCommandLine(std::string_view program, const std::vector<std::string_view>& args);

// The text of --help. `manPage` is the installed manual page's path, or
// empty when it cannot be found.
std::string HelpText(std::string_view program, std::string_view manPage);
std::string VersionText(std::string_view program);
