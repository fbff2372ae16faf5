// The catalogue: the one list of the calculators there are. Each entry holds
// the selection code, a short stable name, the title, the family and place
// in its submenu, the inputs with their units, meanings, defaults and rules,
// the outputs with their units, and the solver. The launcher's submenus, the
// batch command and the tests take their lists from here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chain/chain.h"
#include "toolkit/solve.h"

// The rule a page enforces on one entry.
enum class Rule : uint8_t {
  Any,          // any number
  Positive,     // greater than 0
  NonNegative,  // 0 or more
  UpTo,         // greater than 0 and at most `hi`
  Range,        // from `lo` to `hi`
  Whole,        // a whole number, 1 or more
  Choice,       // one of `choices`; the value is its place, 1 for the first
};

struct InputSpec {
  std::string_view name;
  std::string_view unit;  // "" for a plain number
  std::string_view meaning;
  Rule rule = Rule::Positive;
  double lo = 0;
  double hi = 0;
  // The value taken when the input is left out.
  std::optional<double> byDefault = std::nullopt;
  // May be left out without a default: the unknown the calculator solves
  // for.
  bool unknown = false;
  // The words of a Choice; "aluminium|aluminum" gives a word two spellings.
  std::vector<std::string_view> choices = {};
  // A list input: several values, never swept.
  bool list = false;
  // The designs the page offers: left out, the input takes each in turn.
  std::vector<double> designs = {};
};

struct OutputSpec {
  std::string_view name;
  std::string_view unit;
  std::string_view meaning;
};

// A main-menu entry with its submenu.
struct Family {
  std::string_view name;
  int mainItem;            // place in the main menu
  std::string_view title;  // the submenu's title bar; "" without a submenu
  std::string_view quit;   // the submenu's last item
  Program program;         // the module that holds its calculators
  bool extraEmptyLine;     // an empty line below the submenu's items
};

struct Calculator {
  int code;
  std::string_view name;
  std::string_view title;
  std::string_view family;
  int place;              // 1-based place in the family's submenu; 0 for none
  std::string_view item;  // the submenu text
  std::vector<InputSpec> inputs;
  std::vector<OutputSpec> outputs;
  Solver solve;
  // A design to try, as `kirvano run` arguments.
  std::string_view example = {};

  const InputSpec* Input(std::string_view inputName) const;
  const OutputSpec* Output(std::string_view outputName) const;
};

const std::vector<Calculator>& Catalogue();
const std::vector<Family>& Families();

const Calculator* FindCalculator(std::string_view name);
const Family* FindFamily(std::string_view name);
// The calculators of a family in submenu order (one per submenu item).
std::vector<const Calculator*> SubmenuOf(const Family& family);

// The rule in words, e.g. "must be greater than 0".
std::string RuleText(const InputSpec& field);
// True when the two words are the same but for the case of their letters.
bool EqualNoCase(std::string_view a, std::string_view b);
// The place (1 for the first) of the choice a word names (in any case), or 0.
int ChoiceOf(const InputSpec& field, std::string_view word);
// True when the value keeps the rule.
bool Keeps(const InputSpec& field, double value);

// The inputs checked against their rules, the defaults filled in, then the
// solver. A missing required input, a value against its rule or an input the
// calculator does not have is refused like the solver's own refusals.
Result SolveChecked(const Calculator& calc, const Inputs& given);
