/*
 * Checks how a command line becomes an action, a window flag and a message, and what the help and
 * version texts contain. Arguments go through ParseCommandLine as a plain list, with the program
 * name passed apart from them. Nothing is launched: the tests look only at the returned values and
 * strings.
 */
#include "options/options.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAndWhatTheyDo) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    bool window;
  };
  // The last row shows that the action and the window flag are independent: --help decides the
  // action, yet the window flag stays set.
  const Case cases[] = {
      {{}, Action::Run, false},
      {{"--window"}, Action::Run, true},
      {{"--help"}, Action::Help, false},
      {{"--version"}, Action::Version, false},
      {{"--window", "--help"}, Action::Help, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine("qorvex", c.args);
    EXPECT_EQ(line.action, c.action) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(line.options.window, c.window);
    EXPECT_EQ(line.message, "");
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowNamingItAndPointingToHelp) {
  struct Case {
    std::vector<std::string_view> args;
    const char* first;
  };
  // Long options must match in full and -h is no short form. An argument starting with a dash is
  // an unknown option, "-" and "--" included; other words, even an empty one, are unexpected
  // arguments.
  const Case cases[] = {
      {{"--frob"}, "qorpas: unknown option '--frob'"},
      {{"-h"}, "qorpas: unknown option '-h'"},
      {{"--windows"}, "qorpas: unknown option '--windows'"},
      {{"--help=all"}, "qorpas: option '--help' takes no value"},
      {{"--window", "extra"}, "qorpas: unexpected argument 'extra'"},
      {{""}, "qorpas: unexpected argument ''"},
      {{"-"}, "qorpas: unknown option '-'"},
      {{"--"}, "qorpas: unknown option '--'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine("qorpas", c.args);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.message, std::string(c.first) + "\nTry 'qorpas --help' for more information.\n");
  }
}

TEST(CommandLine, HelpListsUsageOptionsKeysAndTheManualPage) {
  const std::string help = HelpText("qoract", "/usr/share/man/man1/qorvex.1");
  EXPECT_EQ(help.rfind("Usage: qoract [OPTION]...\n", 0), 0u);
  for (const char* part : {"  --window ", "  --help ", "  --version ", "Esc ", "Ctrl-C ", "Enter",
                           "man qorvex  (or: man -l /usr/share/man/man1/qorvex.1)"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_EQ(HelpText("qorvex", "").find("man -l"), std::string::npos);
  // Measures each line without its newline; text after the last newline would go unmeasured.
  for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  EXPECT_EQ(VersionText("qorvex").rfind("qorvex (Kirvano) 3.1\n", 0), 0u);
}

}  // namespace
