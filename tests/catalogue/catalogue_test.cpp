// The catalogue against the rest of the workbench: the codes each module
// knows, the hand-back values, the submenus, and every entry's own inputs and outputs.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "catalogue/batch.h"

namespace {

// The set counts distinct codes, not entries, so entries that share a code count once. A
// calculator added under a new code needs 61 raised here.
TEST(Catalogue, SixtyOneCalculatorsWithUniqueNames) {
  std::set<int> codes;
  std::set<std::string_view> names;
  for (const Calculator& c : Catalogue()) {
    codes.insert(c.code);
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_NE(FindFamily(c.family), nullptr) << c.name;
    EXPECT_FALSE(c.title.empty()) << c.name;
  }
  EXPECT_EQ(codes.size(), 61u);
}

// The match is tested in both directions: first from the catalogue to the chain functions, filling
// codes on the way, then from the four modules back to that set. The second pass scans -5 to 300,
// so zero, negative and too large codes are covered as well.
TEST(Catalogue, KnownCodesAndHandBackMatchTheChainTable) {
  std::set<int> codes;
  for (const Calculator& c : Catalogue()) {
    const Family& f = *FindFamily(c.family);
    codes.insert(c.code);
    EXPECT_EQ(ProgramForCode(c.code), f.program) << c.name;
    EXPECT_TRUE(IsKnownCode(f.program, c.code)) << c.name;
    EXPECT_EQ(HandBackValue(f.program, static_cast<SelectionCode>(c.code)), f.mainItem) << c.name;
  }
  // No module knows a code the catalogue does not list.
  for (Program p : {Program::Qorpas, Program::Qoract, Program::Qorpow, Program::Qorbas})
    for (int code = -5; code <= 300; ++code)
      if (IsKnownCode(p, code)) {
        EXPECT_TRUE(codes.count(code)) << ProgramName(p) << " code " << code;
      }
}

TEST(Catalogue, EverySubmenuPlaceIsTakenOnce) {
  for (const Family& f : Families()) {
    // Families without a title are passed over. For the rest, a null item is a gap in the submenu;
    // places are reported from 1, so index 0 fails as place 1.
    if (f.title.empty()) continue;
    const auto items = SubmenuOf(f);
    ASSERT_FALSE(items.empty()) << f.name;
    for (size_t i = 0; i < items.size(); ++i) EXPECT_NE(items[i], nullptr) << f.name << " place " << i + 1;
  }
}

TEST(Catalogue, InputsAndOutputsAreWellFormed) {
  for (const Calculator& c : Catalogue()) {
    if (c.solve == nullptr) continue;
    SCOPED_TRACE(std::string(c.name));
    std::set<std::string_view> seen;
    for (const InputSpec& in : c.inputs) {
      EXPECT_TRUE(seen.insert(in.name).second) << in.name;
      EXPECT_FALSE(in.meaning.empty()) << in.name;
      if (in.byDefault) {
        EXPECT_TRUE(Keeps(in, *in.byDefault)) << in.name << " default breaks its rule";
      }
      for (double d : in.designs) EXPECT_TRUE(Keeps(in, d)) << in.name;
      if (in.rule == Rule::Choice) {
        EXPECT_FALSE(in.choices.empty()) << in.name;
      }
    }
    // Names must be unique among the inputs and among the outputs, not across the two:
    // tuned-circuit has c and l as both. Without the clear such a name would fail as a duplicate.
    seen.clear();
    for (const OutputSpec& out : c.outputs) EXPECT_TRUE(seen.insert(out.name).second) << out.name;
  }
}

TEST(Catalogue, RulesInWords) {
  // The lower bound is excluded and the upper one included: 20 passes, 0 and 20.5 do not.
  InputSpec tol{"tol", "%", "tolerance", Rule::UpTo, 0, 20};
  EXPECT_EQ(RuleText(tol), "must be greater than 0 and at most 20");
  EXPECT_TRUE(Keeps(tol, 20));
  EXPECT_FALSE(Keeps(tol, 0));
  EXPECT_FALSE(Keeps(tol, 20.5));
  // A choice is held as its position counted from 1, so 2 is aluminium and 3 is past the end.
  InputSpec metal{"metal", "", "wire", Rule::Choice, 0, 0, std::nullopt, false, {"copper", "aluminium"}};
  EXPECT_EQ(RuleText(metal), "must be one of copper, aluminium");
  EXPECT_TRUE(Keeps(metal, 2));
  EXPECT_FALSE(Keeps(metal, 3));
  InputSpec whole{"n", "", "count", Rule::Whole};
  EXPECT_FALSE(Keeps(whole, 2.5));
  EXPECT_FALSE(Keeps({"r", "ohm", "r"}, std::numeric_limits<double>::infinity()));
}

}  // namespace

namespace {

// Every calculator with a solver has an example design, and it runs: the
// solver's outputs are the ones the catalogue lists, in its order.
TEST(Catalogue, EveryExampleRunsAndGivesTheListedOutputs) {
  for (const Calculator& c : Catalogue()) {
    if (c.solve == nullptr) continue;
    SCOPED_TRACE(std::string(c.name));
    ASSERT_FALSE(c.example.empty());
    Inputs in;
    std::string_view rest = c.example;
    while (!rest.empty()) {
      const size_t space = rest.find(' ');
      const std::string_view arg = rest.substr(0, space);
      // npos + 1 wraps to 0, so without this test the last argument would give back the whole
      // remainder and the loop would never end.
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
      const size_t eq = arg.find('=');
      const InputSpec* field = c.Input(arg.substr(0, eq));
      ASSERT_NE(field, nullptr) << arg;
      std::string error;
      auto values = ParseValues(arg.substr(eq + 1), field->unit, error);
      // A choice given as a word is no number, so its position replaces whatever the parse gave.
      // This has to come before the assert, which would stop on the failed parse.
      if (const int choice = ChoiceOf(*field, arg.substr(eq + 1))) values = std::vector<double>{1.0 * choice};
      ASSERT_TRUE(values.has_value()) << arg << ": " << error;
      if (field->list) {
        in.SetList(field->name, *values);
      } else {
        in.Set(field->name, values->front());
      }
    }
    // An input the example leaves out takes its first offered design, so that the solver gets one
    // definite value for it.
    for (const InputSpec& field : c.inputs)
      if (!in.Has(field.name) && !field.designs.empty()) in.Set(field.name, field.designs.front());
    const Result r = SolveChecked(c, in);
    ASSERT_TRUE(r.Ok()) << r.input << " " << r.reason;
    ASSERT_EQ(r.outputs.size(), c.outputs.size());
    for (size_t i = 0; i < r.outputs.size(); ++i) EXPECT_EQ(r.outputs[i].name, c.outputs[i].name);
  }
}

}  // namespace
