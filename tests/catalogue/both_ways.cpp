/*
 * Checks that a calculator gives the same answer through the batch command and through its
 * interactive page. The batch run comes first; its JSON is cut into name and value maps, and each
 * value is put through the page's own unit conversion and number formatting to predict the printed
 * text. The page program then runs from a key script, and the prediction is looked up on its
 * screen.
 */
#include "tests/catalogue/both_ways.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "active/page.h"
#include "catalogue/batch.h"
#include "catalogue/catalogue.h"
#include "console/number_form.h"
#include "tests/support/workbench.h"
#include "toolkit/units.h"

// A small reader for flat objects: it stops at the first closing brace and takes the first section
// of that name. A missing section gives an empty map, which PageRow reads as no standard values.
std::map<std::string, double> JsonSection(const std::string& json, const std::string& section) {
  std::map<std::string, double> values;
  const size_t at = json.find("\"" + section + "\": {");
  if (at == std::string::npos) return values;
  size_t pos = json.find('{', at) + 1;
  const size_t end = json.find('}', pos);
  while (pos < end) {
    const size_t q1 = json.find('"', pos);
    if (q1 == std::string::npos || q1 > end) break;
    const size_t q2 = json.find('"', q1 + 1);
    const std::string name = json.substr(q1 + 1, q2 - q1 - 1);
    const size_t colon = json.find(':', q2);
    size_t start = colon + 1;
    while (json[start] == ' ') ++start;
    // A value that is not finite is null: the page shows it as a word.
    if (json.compare(start, 4, "null") == 0) {
      values[name] = std::numeric_limits<double>::infinity();
      pos = start + 4;
      continue;
    }
    char* stop = nullptr;
    values[name] = std::strtod(json.c_str() + start, &stop);
    pos = static_cast<size_t>(stop - json.c_str());
  }
  return values;
}

// The output must be in the map, or at() throws; ExpectBothWays asserts that before it calls.
std::string PageRow(const Shown& s, const std::map<std::string, double>& outputs,
                    const std::map<std::string, double>& standard) {
  const double exact = outputs.at(s.output);
  const double built = standard.count(s.output) ? standard.at(s.output) : exact;
  Single v = 0;
  std::string unit = s.unit;
  switch (s.form) {
    case Form::Cap:
    case Form::CapSpaced:
      // The capacitance words start from microfarads, so 3.1831e-10 F goes in as 3.1831e-4.
      v = Store(exact / 1e-6);
      CapUnits(v, unit);
      if (s.form == Form::CapSpaced) unit = " " + unit;
      break;
    case Form::Ind:
      v = Store(exact);
      IndUnits(v, unit);
      break;
    case Form::Res: {
      // ResUnits is handed an array whose value sits at index 1; slot 0 is a filler.
      Single r[2] = {0, Store(built)};
      std::string u[2];
      ResUnits(1, r, u);
      v = r[1];
      unit = u[1];
      break;
    }
    case Form::Freq:
      v = Store(exact);
      FreqUnits(v, unit);
      break;
    case Form::FreqBasic:
      v = Store(exact);
      FreqUnits(v, unit, FreqSpelling::Basic);
      break;
    case Form::Std: v = Store(built / s.scale); break;
    case Form::Exact3: ExactResistor(Store(exact), v, unit); break;
    case Form::KOhm:
      v = Store(built);
      KilohmsOrOhms(v, unit);
      break;
    case Form::KOhmTable:
      v = Store(built);
      // The word is chosen before the division: 4700 becomes 4.7, which would then read as Ohm.
      unit = v >= 1000 ? "K Ohm" : "Ohm";
      if (v >= 1000) v = Store(v / 1000.0);
      break;
    case Form::Time: TimeUnits(Store(exact), v, unit); break;
    case Form::Bandwidth:
      v = Store(exact);
      FreqUnits(v, unit);
      // Rounding follows the scaling, so the 0.1 is in the unit shown, not in hertz.
      v = Store(RoundTo(v, 1));
      break;
    case Form::Plain: v = Store(exact / s.scale); break;
    case Form::Round2: v = Store(RoundTo(Store(exact), 2)); break;
    case Form::Round3: v = Store(RoundTo(Store(exact), 3)); break;
  }
  return Trimmed(s.label + FormatNumber(v) + unit);
}

void ExpectBothWays(const BothWays& design, int videoMode) {
  SCOPED_TRACE(design.name + " (code " + std::to_string(design.code) + ") keys " + design.keys);
  std::vector<std::string> args = {"run", design.name};
  args.insert(args.end(), design.args.begin(), design.args.end());
  args.push_back("--json");
  const BatchOutput batch = RunBatch(args);
  // A failed ASSERT returns from this function only, so the caller's loop goes on with its next
  // design.
  ASSERT_EQ(batch.status, 0) << batch.err;
  const auto outputs = JsonSection(batch.out, "outputs");
  const auto standard = JsonSection(batch.out, "standard");
  const Calculator* calc = FindCalculator(design.name);
  ASSERT_NE(calc, nullptr);
  Bench bench(design.keys, static_cast<VideoMode>(videoMode), static_cast<SelectionCode>(design.code));
  const Outcome page = RunProgram(bench, FindFamily(calc->family)->program);
  for (const Shown& s : design.shown) {
    ASSERT_TRUE(outputs.count(s.output)) << s.output << " missing in " << batch.out;
    const std::string expected = PageRow(s, outputs, standard);
    if (s.row == 0) {
      EXPECT_NE(page.Text().find(expected), std::string::npos) << "'" << expected << "' not on\n" << page.Text();
      continue;
    }
    // The EGA schematic's labels may share the row, right of the value.
    std::string row = page.Row(s.row);
    // The cut is made only at a space. A longer number, such as 4700 where 470 is expected, keeps
    // its extra digit and fails.
    if (row.size() > expected.size() && row[expected.size()] == ' ') row.resize(expected.size());
    EXPECT_EQ(row, expected) << "row " << s.row << ", " << s.output;
  }
}
