/*
 * Turns the command line into a CommandLine value and builds the help and version texts, without
 * printing or exiting itself. One table of options drives both parsing and help, so an entry added
 * there is accepted and listed at once. Each argument is split at its equals sign, matched by
 * name, checked for a missing or unwanted value, then applied by the entry's own function. The
 * first argument that fails ends the parse with a refusal.
 */
#include "options/options.h"

#include <array>

#ifndef KIRVANO_VERSION
// A definition given by the build must be a string literal too, because it is joined to
// neighbouring literals below.
#define KIRVANO_VERSION "unknown"
#endif

namespace {

// One option of the command line. `value` names the value an option of the
// form --name=VALUE takes (nullptr: the option takes none); `set` applies it
// and returns false, with a reason, for a value it does not take.
struct OptionSpec {
  std::string_view name;
  const char* value;
  std::string_view help;
  // A plain function pointer, so the lambdas in the table must capture nothing; they reach the
  // result only through `line`.
  bool (*set)(CommandLine& line, std::string_view value, std::string& why);
};

constexpr std::array kOptions = {
    OptionSpec{"--window", nullptr, "the PC screen pixel for pixel in a window of its own",
               [](CommandLine& line, std::string_view, std::string&) {
                 line.options.window = true;
                 return true;
               }},
    OptionSpec{"--graphics", "KIND", "auto, kitty, sixel, braille or blocks graphics",
               [](CommandLine& line, std::string_view value, std::string& why) {
                 const auto choice = ParseGraphicsChoice(value);
                 if (!choice) {
                   why = kGraphicsChoices;
                   return false;
                 }
                 line.options.graphics = *choice;
                 // Records that the kind came from the command line, which the stored choice alone
                 // cannot show.
                 line.options.graphicsGiven = true;
                 return true;
               }},
    OptionSpec{"--help", nullptr, "show this help and exit",
               [](CommandLine& line, std::string_view, std::string&) {
                 // Parsing goes on after this, so a later --version replaces the action, and a
                 // later bad argument still leads to a refusal.
                 line.action = CommandLine::Action::Help;
                 return true;
               }},
    OptionSpec{"--version", nullptr, "show the version and exit",
               [](CommandLine& line, std::string_view, std::string&) {
                 line.action = CommandLine::Action::Version;
                 return true;
               }},
};

// Starts from a fresh CommandLine, so options applied before the bad argument are dropped from the
// result.
CommandLine Refuse(std::string_view program, const std::string& what) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.message =
      std::string(program) + ": " + what + "\nTry '" + std::string(program) + " --help' for more information.\n";
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::string_view program, const std::vector<std::string_view>& args) {
  CommandLine line;
  for (const std::string_view arg : args) {
    // For --graphics=sixel the sign is at index 10, giving the name --graphics and the value
    // sixel. Without a sign, find returns npos and substr keeps the whole argument as the name.
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* option = nullptr;
    for (const OptionSpec& o : kOptions)
      if (o.name == name) option = &o;
    if (option == nullptr || arg.size() < 3 || arg.substr(0, 2) != "--") {
      // The empty test must come first, since arg[0] needs a character. A word such as foo is
      // unexpected; -x, or a dash alone, is an unknown option.
      if (arg.empty() || arg[0] != '-') return Refuse(program, "unexpected argument '" + std::string(arg) + "'");
      return Refuse(program, "unknown option '" + std::string(arg) + "'");
    }
    const bool hasValue = equals != std::string_view::npos;
    // The sign itself counts as a value: --help= is refused here, while --graphics= passes the
    // next check and hands an empty value to its setter.
    if (option->value == nullptr && hasValue)
      return Refuse(program, "option '" + std::string(name) + "' takes no value");
    if (option->value != nullptr && !hasValue)
      return Refuse(program, "option '" + std::string(name) + "' needs a value (" + std::string(name) + "=" +
                                 option->value + ")");
    std::string why;
    const std::string_view value = hasValue ? arg.substr(equals + 1) : std::string_view{};
    if (!option->set(line, value, why))
      return Refuse(program, "invalid value '" + std::string(value) + "' for " + std::string(name) +
                                 (why.empty() ? "" : ": " + why));
  }
  return line;
}

std::string HelpText(std::string_view program, std::string_view manPage) {
  const std::string p(program);
  std::string text = "Usage: " + p + " [OPTION]...\n" +
                     "Kirvano " KIRVANO_VERSION
                     ", a workbench of 61 electronic circuit design calculators\n"
                     "for a colour text console. Started as qorpas, qoract, qorpow or qorbas it opens\n"
                     "that module's menu first; with no option it runs in this terminal (UTF-8, at\n"
                     "least 80 x 24 characters).\n"
                     "\nOptions:\n";
  for (const OptionSpec& o : kOptions) {
    std::string left = "  " + std::string(o.name);
    if (o.value != nullptr) left += std::string("=") + o.value;
    // Pads the left column to 24 characters: "  --graphics=KIND" has 17 and gains seven spaces. An
    // entry of 24 or more grows by one, so a space still parts it from its help.
    left.resize(left.size() < 24 ? 24 : left.size() + 1, ' ');
    text += left + std::string(o.help) + "\n";
  }
  text +=
      "\nKeys:\n"
      "  1, 2, 3               choose text, CGA or EGA/VGA on the title screen\n"
      "  Up, Down (or 8, 2)    move the menu marker; Enter chooses\n"
      "  Esc                   leave a menu or a number field for the main menu\n"
      "  0-9 . -               type a number; Backspace takes back, Enter takes it\n"
      "  Y, N                  answer a question; any key goes on where it waits\n"
      "  F1                    list the keys that work on the screen in view\n"
      "  Ctrl-L                redraw the screen\n"
      "  Ctrl-C                end the workbench (in a window: close it)\n"
      "  Ctrl-Z                suspend it in a terminal (fg brings it back)\n"
      "  Alt+Enter             in a window: full screen on and off\n"
      "\n" +
      std::string(kGraphicsVariable) +
      "=KIND does as --graphics, for every name.\n"
      "\nThe manual: man qorvex";
  // The text so far ends without a newline, so the hint joins the same line; an empty path leaves
  // it out.
  if (!manPage.empty()) text += "  (or: man -l " + std::string(manPage) + ")";
  text += "\n";
  return text;
}

std::string VersionText(std::string_view program) {
  return std::string(program) + " (Kirvano) " KIRVANO_VERSION "\n" +
         "Copyright (c) 2026 the Kirvano developers. MIT License.\n";
}
