/*
 * Turns the words of a command line into a BatchOutput: text for standard output, text for
 * standard error and an exit status. RunBatch picks the command and finds the calculator; Run
 * reads options and inputs, builds every combination of the swept values, solves them one by one
 * into Points and passes these to the text, CSV or JSON writer, or to CheckOutput. Values pass
 * through ParseValue or ParseValues on the way in and mostly through Number or HumanValue on the
 * way out. Bad input ends the run at once through Fail, without partial output. The functions keep
 * no state between calls; the points and the format travel as parameters.
 */
#include "catalogue/batch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "active/check_values.h"
#include "check/checks.h"
#include "check/ngspice.h"
#include "toolkit/check_box.h"

#ifndef KIRVANO_VERSION
// Used when the build does not set a version. It has to be a string literal, because RunBatch
// joins it to its neighbours at compile time.
#define KIRVANO_VERSION "3.1"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: kirvano list\n"
    "       kirvano describe NAME\n"
    "       kirvano run NAME [INPUT=VALUE ...] [--json | --csv] [--spice FILE]\n"
    "       kirvano run NAME --help\n"
    "       kirvano check NAME [INPUT=VALUE ...] [--tolerance PERCENT] [--json | --csv]\n"
    "       kirvano --help | --version\n";

constexpr std::string_view kHelp =
    "kirvano runs the calculators of the Kirvano workbench from the command line.\n"
    "\n"
    "Commands:\n"
    "  list                 code, name and title of every calculator\n"
    "  describe NAME        the inputs (unit, rule, default) and outputs of one\n"
    "  run NAME IN=V ...    one design, or one row per point of a sweep\n"
    "  check NAME IN=V ...  what the printed parts of the design achieve against\n"
    "                       its targets: the analysis and, where ngspice is\n"
    "                       installed, the simulation; PASS within 2 % (gains\n"
    "                       0.5 dB) or --tolerance PERCENT\n"
    "\n"
    "Values are in base SI units (ohm, F, H, Hz, s, V, A) with an optional\n"
    "prefix and unit: 4.7k, 100n, 2.2u, 1e-6, 10MHz. Inputs that are not\n"
    "electrical keep the unit that describe states (%, cm, inch, degC).\n"
    "\n"
    "Sweeps on any scalar input:\n"
    "  fc=100..10k/20       20 points, linear, both ends included\n"
    "  fc=100..10k/20log    20 points, log-spaced\n"
    "  r=50,75,600          a list\n"
    "Several swept inputs give every combination.\n"
    "\n"
    "Output: aligned text (default), --json (an object, or an array for\n"
    "several points) or --csv (a header and one row per point).\n"
    "--spice FILE writes the SPICE deck of the designed circuit: the printed\n"
    "values, the terminations, an analysis and a .meas line for each target.\n"
    "\n"
    "Bad input: one line on standard error and exit status 2. check exits 0\n"
    "when every target is met, 1 when one is missed, 2 for a calculator\n"
    "without a circuit.\n";

// One SI prefix. Parsing multiplies by scale, HumanValue divides by it.
struct Prefix {
  std::string_view text;
  double scale;
};
// Case matters here: m is milli and M is mega, while kilo is taken as k or K. The two-byte entry
// is the micro sign in UTF-8. No entry begins with the text of another, so the order of the table
// does not change what is read.
constexpr Prefix kPrefixes[] = {{"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"\xc2\xb5", 1e-6}, {"m", 1e-3},
                                {"k", 1e3},   {"K", 1e3},  {"M", 1e6},  {"G", 1e9},         {"f", 1e-15}};

// The unit words an input accepts after its prefix.
bool IsUnitWord(std::string_view word, std::string_view unit) {
  // An input without a unit takes plain numbers and prefixes: 4.7k is read, 4.7kohm is not.
  if (unit.empty()) return false;
  if (EqualNoCase(word, unit)) return true;
  // The two bytes are the capital omega in UTF-8. It and R are compared exactly, while the words
  // compare without regard to case.
  if (unit == "ohm") return EqualNoCase(word, "ohms") || word == "\xce\xa9" || word == "R";
  if (unit == "s") return EqualNoCase(word, "sec");
  return false;
}

// The calculators compute in single precision: a value beyond its range
// would be infinite there, and one closer to 0 than its smallest number
// would be 0.
bool SingleRange(double v) {
  // The comparison is made in double precision, before anything is narrowed. 1e39 and 1e-46 fail
  // and 0 passes; infinity fails the upper limit and so does NaN, for which every comparison is
  // false.
  const double a = std::fabs(v);
  return a <= std::numeric_limits<float>::max() && (a == 0 || a >= std::numeric_limits<float>::denorm_min());
}

// Worded to stand alone after an input's name and also to end the sentence about a sweep point in
// ParseValues.
constexpr std::string_view kRangeError =
    "beyond the numbers the calculators compute with (sizes from 1.4e-45 to 3.4e38, or 0)";

// The number in text form. The calculators store single-precision values:
// the shortest of 6 to 9 significant digits that reads back as the same
// single-precision number.
std::string Number(double v) {
  // Non-finite values are settled first, because the steps below compare and convert v as an
  // ordinary number. JsonNumber does not let them get here, since JSON has no word for them.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[40];
  // Whole numbers as they are typed: 10000000, not 1e+07.
  if (v == std::floor(v) && std::fabs(v) < 1e12 && static_cast<float>(v) == v) {
    // The size limit stands before the narrowing in the condition, so a huge v is not converted to
    // float there, and it also keeps v within long long. 16777217 is whole but has no
    // single-precision form, so it does not come this way. Negative zero does, and prints as 0.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return std::string(buf, end);
  }
  // Such a value would become infinite or 0 as a float, so it is written with the digits of the
  // double instead.
  if (!SingleRange(v)) {
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
  }
  // Narrowing first removes the digits that widening added: a solver's 0.1f arrives as
  // 0.10000000149 and prints as 0.1. The double overload of to_chars would print the long form.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  return std::string(buf, end);
}

std::string JsonNumber(double v) { return std::isfinite(v) ? Number(v) : "null"; }

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

// A value for people: six significant digits with an SI prefix on the unit.
std::string HumanValue(double v, std::string_view unit) {
  if (!std::isfinite(v)) return Number(v) + (unit.empty() ? "" : " " + std::string(unit));
  // Other units are shown unscaled: 2500 cm stays 2500 cm and does not become 2.5 kcm.
  const bool scaled = unit == "ohm" || unit == "F" || unit == "H" || unit == "Hz" || unit == "s" || unit == "V" ||
                      unit == "A" || unit == "W";
  std::string_view prefix;
  double shown = v;
  if (scaled && v != 0) {
    // Runs from large to small, and the loop stops at the first step the value reaches. A value
    // below the last step keeps it, so 5e-16 F prints as 0.0005 pF. Zero skips the loop and gets
    // no prefix.
    static constexpr Prefix kSteps[] = {{"G", 1e9},  {"M", 1e6},  {"k", 1e3},  {"", 1},
                                        {"m", 1e-3}, {"u", 1e-6}, {"n", 1e-9}, {"p", 1e-12}};
    const double a = std::fabs(v);
    for (const Prefix& step : kSteps) {
      prefix = step.text;
      shown = v / step.scale;
      // The factor allows for the rounding to six digits below. 999.9996 ohm would print as 1000
      // ohm; it passes 1000 * 0.9999995 = 999.9995, so it takes the k step and prints as 1 kohm.
      if (a >= step.scale * 0.9999995) break;
    }
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.6g", shown);
  std::string text = buf;
  if (!unit.empty()) text += " " + std::string(prefix) + std::string(unit);
  return text;
}

// Edit distance: the fewest letters inserted, removed or replaced to turn a into b, so astble is 1
// away from astable. One row is kept instead of the whole table; before round i, row[j] is the
// distance from the first i - 1 letters of a to the first j of b. Upper and lower case count as
// different.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is saved before it is overwritten, because the next column needs it as its
      // diagonal neighbour.
      const size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

// The shape of every refusal: nothing on standard output, one prefixed line on standard error,
// status 2. The message comes without a line end.
BatchOutput Fail(std::string message) { return {"", "kirvano: " + message + "\n", 2}; }

std::string Describe(const Calculator& c) {
  std::string out = std::string(c.name) + " (code " + std::to_string(c.code) + "): " + std::string(c.title) + "\n";
  // A calculator without a solver is listed and described, but Run refuses it, so its inputs and
  // outputs are not shown.
  if (c.solve == nullptr) return out + "  only on the workbench page for now\n";
  size_t width = 4;
  for (const InputSpec& in : c.inputs) width = std::max(width, in.name.size());
  for (const OutputSpec& o : c.outputs) width = std::max(width, o.name.size());
  // The width covers the longest input and output name, so the subtraction cannot go below 0. The
  // extra 2 keeps a gap after the longest one.
  auto pad = [width](std::string_view s) { return std::string(s) + std::string(width - s.size() + 2, ' '); };
  out += "inputs:\n";
  for (const InputSpec& in : c.inputs) {
    out += "  " + pad(in.name) + (in.unit.empty() ? std::string("-") : std::string(in.unit)) + "\t" +
           std::string(in.meaning) + "; " + RuleText(in);
    if (in.byDefault) out += "; default " + Number(*in.byDefault);
    if (in.unknown) out += "; leave out to work it out";
    if (in.list) out += "; a comma list";
    if (!in.designs.empty()) {
      out += "; left out: each of";
      for (double d : in.designs) out += " " + Number(d);
    }
    out += "\n";
  }
  out += "outputs:\n";
  for (const OutputSpec& o : c.outputs)
    out += "  " + pad(o.name) + (o.unit.empty() ? std::string("-") : std::string(o.unit)) + "\t" +
           std::string(o.meaning) + "\n";
  if (!c.example.empty()) out += "example:\n  kirvano run " + std::string(c.name) + " " + std::string(c.example) + "\n";
  return out;
}

std::string RunHelp(const Calculator& c) {
  std::string out = "usage: kirvano run " + std::string(c.name);
  for (const InputSpec& in : c.inputs) {
    // The same three conditions let Run go on without an input. If they change there, the brackets
    // here have to follow.
    const bool optional = in.byDefault || in.unknown || !in.designs.empty();
    out += optional ? " [" + std::string(in.name) + "=V]" : " " + std::string(in.name) + "=V";
  }
  return out + " [--json | --csv]\n\n" + Describe(c);
}

// One point of the run: the inputs given and what the solver made of them.
struct Point {
  // Holds the list inputs as well, which shown leaves out; the writers fetch those from here by
  // name.
  Inputs inputs;
  // Filled from the axes in Run, so an unknown that was left out is missing here and appears among
  // the outputs.
  std::vector<std::pair<std::string, double>> shown;  // the scalar inputs, in catalogue order
  Result result;
};

enum class Format { Text, Json, Csv };

// An input that is also the name of an output, such as an unknown the user gave, gets no input
// column, because the output column carries it. The header comes from the first point, and the
// rows repeat the same tests, so header and rows must be changed together.
std::string CsvOf(const Calculator& c, const std::vector<Point>& points) {
  std::string out;
  std::vector<std::string> head;
  for (const auto& [name, value] : points.front().shown)
    if (c.Output(name) == nullptr) head.push_back(name);
  for (const Output& o : points.front().result.outputs) {
    head.push_back(o.name);
    // A snapped output takes two columns, the exact value and the standard one: r becomes r and
    // r_standard. The row loop below adds its second cell under the same test.
    if (o.Snapped()) head.push_back(o.name + "_standard");
  }
  for (size_t i = 0; i < head.size(); ++i) out += (i ? "," : "") + head[i];
  out += "\n";
  for (const Point& p : points) {
    std::string line;
    for (const auto& [name, value] : p.shown)
      if (c.Output(name) == nullptr) line += (line.empty() ? "" : ",") + Number(value);
    for (const Output& o : p.result.outputs) {
      line += (line.empty() ? "" : ",") + Number(o.exact);
      if (o.Snapped()) line += "," + Number(o.standard);
    }
    out += line + "\n";
  }
  return out;
}

// Inputs and outputs are separate objects here, so a name found in both is kept in both, unlike in
// the CSV and the table. List inputs follow the scalars as arrays. The standard object is added
// when at least one output was snapped.
std::string JsonOf(const Calculator& c, const Point& p) {
  std::string out = "{\"calculator\": " + JsonString(c.name) + ", \"code\": " + std::to_string(c.code);
  out += ", \"inputs\": {";
  bool first = true;
  for (const auto& [name, value] : p.shown) {
    out += (first ? "" : ", ") + JsonString(name) + ": " + JsonNumber(value);
    first = false;
  }
  for (const InputSpec& in : c.inputs) {
    if (!in.list) continue;
    out += (first ? "" : ", ") + JsonString(in.name) + ": [";
    const std::vector<double>& values = p.inputs.List(in.name);
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + JsonNumber(values[i]);
    out += "]";
    first = false;
  }
  out += "}, \"outputs\": {";
  first = true;
  for (const Output& o : p.result.outputs) {
    out += (first ? "" : ", ") + JsonString(o.name) + ": " + JsonNumber(o.exact);
    first = false;
  }
  out += "}";
  std::string standard;
  for (const Output& o : p.result.outputs)
    if (o.Snapped()) standard += (standard.empty() ? "" : ", ") + JsonString(o.name) + ": " + JsonNumber(o.standard);
  if (!standard.empty()) out += ", \"standard\": {" + standard + "}";
  return out + "}";
}

// A name can be both an input and an output, so the flag says which specification to read. An
// unknown name gives an empty unit, which HumanValue prints as a plain number.
std::string UnitOf(const Calculator& c, std::string_view name, bool output) {
  if (output) {
    const OutputSpec* o = c.Output(name);
    return o ? std::string(o->unit) : "";
  }
  const InputSpec* in = c.Input(name);
  return in ? std::string(in->unit) : "";
}

// One point is printed as a list of name = value lines, several as a table with a row per point.
// In the table a snapped output has one column, marked (std), where the list shows the standard
// and the exact value together.
std::string TextOf(const Calculator& c, const std::vector<Point>& points) {
  if (points.size() == 1) {
    const Point& p = points.front();
    size_t width = 1;
    for (const auto& [name, value] : p.shown) width = std::max(width, name.size());
    for (const Output& o : p.result.outputs) width = std::max(width, o.name.size());
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [name, value] : p.shown) {
      const InputSpec* field = c.Input(name);
      // A choice by its word.
      if (field != nullptr && field->rule == Rule::Choice && Keeps(*field, value)) {
        // Choices count from 1, so the value 1 is choices[0]. Keeps is asked first, before the
        // value is used as an index. What follows a | in the entry is not shown; without a | the
        // whole entry is.
        const std::string_view word = field->choices[static_cast<size_t>(value) - 1];
        rows.emplace_back(name, std::string(word.substr(0, word.find('|'))));
      } else {
        rows.emplace_back(name, HumanValue(value, UnitOf(c, name, false)));
      }
    }
    for (const InputSpec& in : c.inputs) {
      if (!in.list) continue;
      std::string values;
      for (double v : p.inputs.List(in.name)) values += (values.empty() ? "" : ", ") + HumanValue(v, in.unit);
      rows.emplace_back(std::string(in.name), values);
    }
    // Remembers where the outputs begin, so that the loop below can put a blank line before them.
    const size_t inputRows = rows.size();
    for (const Output& o : p.result.outputs) {
      const std::string unit = UnitOf(c, o.name, true);
      std::string text = HumanValue(o.exact, unit);
      if (o.Snapped()) text = HumanValue(o.standard, unit) + "  (standard; exact " + text + ")";
      rows.emplace_back(o.name, text);
    }
    std::string out = std::string(c.name) + ": " + std::string(c.title) + "\n";
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i == inputRows) out += "\n";
      out += "  " + rows[i].first + std::string(width - rows[i].first.size(), ' ') + " = " + rows[i].second + "\n";
    }
    return out;
  }
  // Several points: a table, one column per input and output.
  std::vector<std::vector<std::string>> table;
  std::vector<std::string> head;
  for (const auto& [name, value] : points.front().shown)
    if (c.Output(name) == nullptr) head.push_back(name);
  for (const Output& o : points.front().result.outputs) head.push_back(o.Snapped() ? o.name + " (std)" : o.name);
  table.push_back(head);
  for (const Point& p : points) {
    std::vector<std::string> row;
    for (const auto& [name, value] : p.shown)
      if (c.Output(name) == nullptr) row.push_back(HumanValue(value, UnitOf(c, name, false)));
    for (const Output& o : p.result.outputs) row.push_back(HumanValue(o.Built(), UnitOf(c, o.name, true)));
    table.push_back(row);
  }
  // Widths come from the formatted cells, so the whole table is built before a line is written.
  // The last cell of a row gets no padding, which keeps line ends free of blanks.
  std::vector<size_t> widths(head.size(), 0);
  for (const auto& row : table)
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  std::string out;
  for (const auto& row : table) {
    std::string line;
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
      line += row[i] + (i + 1 < row.size() ? std::string(widths[i] - row[i].size() + 2, ' ') : "");
    out += line + "\n";
  }
  return out;
}

BatchOutput List() {
  std::string out;
  for (const Calculator& c : Catalogue()) {
    char code[8];
    std::snprintf(code, sizeof code, "%3d", c.code);
    std::string name(c.name);
    // Pads to 28 characters. The max keeps resize from cutting a longer name, whose title then
    // moves to the right.
    name.resize(std::max<size_t>(name.size(), 28), ' ');
    out += std::string(code) + "  " + name + "  " + std::string(c.title) + "\n";
  }
  return {out, "", 0};
}

// Without a near name, the message goes straight to the hint about the list.
std::string UnknownCalculator(std::string_view name) {
  std::string message = "unknown calculator '" + std::string(name) + "'";
  const auto near = NearestNames(name);
  if (!near.empty()) {
    message += "; did you mean";
    for (size_t i = 0; i < near.size(); ++i) message += (i ? ", " : " ") + std::string(near[i]);
    message += "?";
  }
  return message + " (kirvano list shows all)";
}

// A Near target gets no mark, so it shows as a bare number in the check table.
std::string RuleMark(check::Rule rule) {
  switch (rule) {
    case check::Rule::AtLeast: return ">= ";
    case check::Rule::AtMost: return "<= ";
    default: return "";
  }
}

// The check of the parts a design's page prints; empty, with `error` saying
// why, when there is none.
std::optional<check::Report> CheckOf(const Calculator& c, const Point& p, std::string& error) {
  // The active filters are asked first, and the general lookup is tried when they have nothing for
  // this code. When neither has values, the error is set here; past this point CheckDesign is
  // given the error to fill.
  auto values = ActiveFilterCheckValues(c.code, p.inputs, p.result);
  if (!values) values = CheckValuesFor(c.code, p.inputs, p.result);
  if (!values) {
    error = "this calculator has no circuit to check";
    return std::nullopt;
  }
  return check::CheckDesign(c.code, *values, &error);
}

// One JSON value for one point, an array of them for several.
template <typename F>
std::string JsonOfPoints(size_t count, F object) {
  if (count == 1) return object(0) + "\n";
  std::string out = "[\n";
  for (size_t i = 0; i < count; ++i) out += "  " + object(i) + (i + 1 < count ? ",\n" : "\n");
  return out + "]\n";
}

// The checks of the designs, one block (or object, or rows) per point.
BatchOutput CheckOutput(const Calculator& c, const std::vector<Point>& points, Format format,
                        std::optional<double> percent) {
  // Asked once for the whole run, so all points are treated alike and the heading and the closing
  // note agree with them.
  const bool simulator = check::NgspiceAvailable();
  std::string out;
  bool allPass = true;
  // reports[i] belongs to points[i]. The first point without a report ends the command, so the two
  // cannot get out of step.
  std::vector<check::Report> reports;
  for (const Point& p : points) {
    std::string error;
    const auto report = CheckOf(c, p, error);
    if (!report) return Fail(std::string(c.name) + ": " + error);
    reports.push_back(*report);
    // Works on the stored report, not on the local copy, so that the simulated values reach the
    // writers below. It comes before Passes is asked about the same report.
    if (simulator) check::Simulate(reports.back());
    allPass = allPass && check::Passes(reports.back(), percent);
  }
  const std::string tolerance =
      percent ? Number(*percent) + " %"
              : Number(check::kDefaultPercent) + " %, gains " + Number(check::kDefaultDecibels) + " dB";
  // The verdict rests on the analysed value, m.achieved; the simulated one is printed beside it
  // and does not enter here. An Info measure has no target to meet and is neither PASS nor FAIL.
  auto verdict = [&](const check::Measure& m) {
    return m.rule == check::Rule::Info ? std::string("info") : check::Meets(m, m.achieved, percent) ? "PASS" : "FAIL";
  };
  // Names the point in a heading, as in " at f=1000, c=1e-08". A single design needs no such mark
  // and gets an empty text.
  auto where = [&](const Point& p) {
    std::string text;
    if (points.size() > 1)
      for (const auto& [name, value] : p.shown) text += (text.empty() ? " at " : ", ") + name + "=" + Number(value);
    return text;
  };
  switch (format) {
    case Format::Csv: {
      out = "calculator";
      // All scalar inputs get a column here, including those that share a name with an output,
      // because the outputs themselves are not columns. Each measure of each point is a row, so
      // the inputs repeat from row to row.
      for (const auto& [name, value] : points.front().shown) out += "," + name;
      out += ",measure,unit,rule,target,achieved,simulated,result\n";
      for (size_t i = 0; i < points.size(); ++i)
        for (const check::Measure& m : reports[i].measures) {
          out += std::string(c.name);
          for (const auto& [name, value] : points[i].shown) out += "," + Number(value);
          const char* rule = m.rule == check::Rule::Near      ? "near"
                             : m.rule == check::Rule::AtLeast ? "at-least"
                             : m.rule == check::Rule::AtMost  ? "at-most"
                                                              : "info";
          // The simulated cell stays empty when there is no value, and its comma keeps the columns
          // aligned.
          out += "," + m.id + "," + m.unit + "," + rule + "," + Number(m.target) + "," + Number(m.achieved) + "," +
                 (m.simulated ? Number(*m.simulated) : "") + "," + verdict(m) + "\n";
        }
      break;
    }
    case Format::Json: {
      auto object = [&](size_t i) {
        const check::Report& r = reports[i];
        std::string o =
            "{\"calculator\": " + JsonString(c.name) + ", \"code\": " + std::to_string(c.code) + ", \"inputs\": {";
        bool first = true;
        for (const auto& [name, value] : points[i].shown) {
          o += (first ? "" : ", ") + JsonString(name) + ": " + JsonNumber(value);
          first = false;
        }
        // null means that no --tolerance was given and the default limits apply.
        o += "}, \"tolerance_percent\": " + (percent ? JsonNumber(*percent) : "null") + ", \"measures\": [";
        for (size_t k = 0; k < r.measures.size(); ++k) {
          const check::Measure& m = r.measures[k];
          o += (k ? ", " : "") + std::string("{\"id\": ") + JsonString(m.id) + ", \"label\": " + JsonString(m.label) +
               ", \"unit\": " + JsonString(m.unit) + ", \"target\": " + JsonNumber(m.target) +
               ", \"achieved\": " + JsonNumber(m.achieved) +
               ", \"simulated\": " + (m.simulated ? JsonNumber(*m.simulated) : "null") +
               ", \"result\": " + JsonString(verdict(m)) + "}";
        }
        o += "], \"why\": " + (r.why.empty() ? std::string("null") : JsonString(r.why)) +
             ", \"pass\": " + (check::Passes(r, percent) ? "true" : "false") + "}";
        return o;
      };
      out = JsonOfPoints(points.size(), object);
      break;
    }
    case Format::Text: {
      for (size_t i = 0; i < points.size(); ++i) {
        const check::Report& r = reports[i];
        out += std::string(c.name) + ": " + std::string(c.title) + where(points[i]) + ", design check\n";
        // The first row is the heading. Without ngspice its fourth cell is empty, so a column with
        // no simulated values has width 0 and is dropped below.
        std::vector<std::vector<std::string>> rows{{"", "target", "achieved", simulator ? "simulated" : "", ""}};
        for (const check::Measure& m : r.measures)
          rows.push_back({m.label, m.rule == check::Rule::Info ? "" : RuleMark(m.rule) + HumanValue(m.target, m.unit),
                          HumanValue(m.achieved, m.unit), m.simulated ? HumanValue(*m.simulated, m.unit) : "",
                          verdict(m)});
        // Five widths for the five cells pushed per row above; a sixth cell would write past the
        // end.
        std::vector<size_t> widths(5, 0);
        for (const auto& row : rows)
          for (size_t k = 0; k < row.size(); ++k) widths[k] = std::max(widths[k], row[k].size());
        for (const auto& row : rows) {
          std::string line = " ";
          for (size_t k = 0; k < row.size(); ++k)
            if (widths[k])
              line += " " + row[k] + (k + 1 < row.size() ? std::string(widths[k] - row[k].size() + 1, ' ') : "");
          while (!line.empty() && line.back() == ' ') line.pop_back();
          out += line + "\n";
        }
        if (!r.why.empty()) out += "  " + r.why + "\n";
        out += std::string(check::Passes(r, percent) ? "PASS" : "FAIL") + " (tolerance " + tolerance + ")" +
               (simulator ? "" : "; ngspice is not installed, nothing simulated") + "\n";
        if (i + 1 < points.size()) out += "\n";
      }
      break;
    }
  }
  // A missed target is a result, not an error: the text still goes to standard output, with status
  // 1. Status 2 is kept for Fail.
  return {out, "", allPass ? 0 : 1};
}

// Works in a fixed order: options that take a value, then formats and inputs, then the inputs left
// out, then the size of the run, and at last the solving. Mistakes in the words are thus reported
// before any point is solved. checking tells check from run.
BatchOutput Run(const Calculator& c, const std::vector<std::string>& words, bool checking) {
  Format format = Format::Text;
  std::string spiceFile;
  std::optional<double> percent;
  // Options with a value: --spice FILE, --tolerance PERCENT (or with "=").
  std::vector<std::string> args;
  // This pass comes first so that the word after --spice or --tolerance is not taken for an input,
  // even if it holds an equals sign. What it does not use goes on to the second pass in args.
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& arg = words[i];
    bool taken = false;
    for (const char* option : {"--spice", "--tolerance"}) {
      const std::string name = option;
      if (arg != name && !arg.starts_with(name + "=")) continue;
      std::string value;
      if (arg == name) {
        if (i + 1 >= words.size()) return Fail(name + " needs a value");
        // Steps over the value, whatever it looks like, so the loop does not see it as a word of
        // its own.
        value = words[++i];
      } else {
        value = arg.substr(name.size() + 1);
      }
      if (name == "--spice") {
        if (checking) return Fail("--spice belongs to run: kirvano run " + std::string(c.name) + " ... --spice FILE");
        if (value.empty()) return Fail("--spice needs a file name");
        spiceFile = value;
      } else {
        if (!checking) return Fail("--tolerance belongs to check");
        // With % as the unit, 5 and 5% both give 5. Zero is accepted.
        const auto p = ParseValue(value, "%");
        if (!p || !(*p >= 0)) return Fail("--tolerance " + value + ": a percentage, 0 or more");
        percent = *p;
      }
      taken = true;
      break;
    }
    if (!taken) args.push_back(arg);
  }
  // The values of every scalar input, one or more each; the lists as given.
  std::vector<std::pair<const InputSpec*, std::vector<double>>> axes;
  // List inputs go here and not into the axes: their values belong together in one design and do
  // not multiply the points.
  Inputs fixed;
  for (const std::string& arg : args) {
    // When several formats are given, the last one counts.
    if (arg == "--json") {
      format = Format::Json;
      continue;
    }
    if (arg == "--csv") {
      format = Format::Csv;
      continue;
    }
    if (arg == "--text") {
      format = Format::Text;
      continue;
    }
    // Answers at once, so words after it are not read, while a mistake in an input before it is
    // still reported.
    if (arg == "--help" || arg == "-h") return {RunHelp(c), "", 0};
    if (arg.starts_with("--")) return Fail(std::string(c.name) + ": unknown option '" + arg + "'");
    // The name ends at the first equals sign; =5 is refused below because its name would be empty.
    const size_t eq = arg.find('=');
    if (arg.starts_with("-") || eq == std::string::npos || eq == 0)
      return Fail(std::string(c.name) + ": '" + arg + "' is not INPUT=VALUE (kirvano run " + std::string(c.name) +
                  " --help)");
    const std::string name = arg.substr(0, eq);
    const std::string text = arg.substr(eq + 1);
    const InputSpec* field = c.Input(name);
    if (field == nullptr) {
      std::string inputs;
      for (const InputSpec& in : c.inputs) inputs += (inputs.empty() ? "" : ", ") + std::string(in.name);
      return Fail(std::string(c.name) + " has no input '" + name + "'" +
                  (inputs.empty() ? std::string() : " (inputs: " + inputs + ")"));
    }
    // An input given earlier is in axes if it is a scalar and in fixed if it is a list, so both
    // are searched.
    for (const auto& axis : axes)
      if (axis.first == field) return Fail(std::string(c.name) + ": input '" + name + "' is given twice");
    if (fixed.Has(name)) return Fail(std::string(c.name) + ": input '" + name + "' is given twice");
    std::string error;
    std::optional<std::vector<double>> values;
    if (field->rule == Rule::Choice) {
      // A word of the choice is tried first, with 0 meaning that none matched. The text is then
      // read as numbers, so 2 selects the second choice and 1,2 sweeps over two of them.
      if (const int choice = ChoiceOf(*field, text)) values = std::vector<double>{static_cast<double>(choice)};
      if (!values) values = ParseValues(text, field->unit, error);
    } else {
      values = ParseValues(text, field->unit, error);
    }
    if (!values) return Fail(std::string(c.name) + ": " + name + "=" + text + ": " + error);
    // Every point of a sweep has to keep the rule; one bad value refuses the run and nothing is
    // solved.
    for (double v : *values)
      if (!Keeps(*field, v))
        return Fail(std::string(c.name) + ": " + name + "=" + text + ": " + std::string(name) + " " + RuleText(*field));
    if (field->list) {
      // The same text means different things: 50,75,600 is one list for a list input, but three
      // points for any other input.
      fixed.SetList(name, *values);
    } else {
      axes.emplace_back(field, std::move(*values));
    }
  }
  // Stands after the loop so that --help and misspelt inputs get their own answer first.
  if (c.solve == nullptr) return Fail(std::string(c.name) + " has no batch form yet: use the workbench page");
  // Inputs left out: a default, the designs the page offers, or required.
  // Of the designs offered, those the calculator refuses for that input are
  // left out (the page, too, stops at the first C1 without a design).
  const InputSpec* offered = nullptr;
  for (const InputSpec& field : c.inputs) {
    bool given = fixed.Has(field.name);
    for (const auto& axis : axes) given = given || axis.first == &field;
    if (given) continue;
    // The offered designs take precedence over a default and become an axis like a typed sweep. An
    // unknown left out gets no axis and stays unset, which is how the solver learns that it has to
    // work it out.
    if (!field.designs.empty()) {
      offered = &field;
      axes.emplace_back(&field, field.designs);
    } else if (field.byDefault) {
      axes.emplace_back(&field, std::vector<double>{*field.byDefault});
    } else if (!field.unknown) {
      return Fail(std::string(c.name) + ": input '" + std::string(field.name) + "' is required (" +
                  std::string(field.meaning) + (field.unit.empty() ? "" : ", " + std::string(field.unit)) + ")");
    }
  }
  // Catalogue order for the columns.
  std::stable_sort(axes.begin(), axes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The point count is the product of the axis lengths: 20 values of one input and 3 of another
  // make 60. A calculator with no axes is solved once.
  size_t total = 1;
  for (const auto& axis : axes) {
    total *= axis.second.size();
    // Tested after every factor, so the product cannot run on through many long sweeps and wrap
    // round to a small number.
    if (total > kMostBatchPoints)
      return Fail(std::string(c.name) + ": more than " + std::to_string(kMostBatchPoints) +
                  " points in all (the sweeps give every combination)");
  }
  // A check analyses, and with ngspice simulates, every point: a sweep of
  // thousands would run for minutes.
  if (checking && total > kMostCheckPoints)
    return Fail(std::string(c.name) + ": check takes at most " + std::to_string(kMostCheckPoints) +
                " points (each one is simulated)");
  std::vector<Point> points;
  points.reserve(total);
  std::string refusedDesign;
  // The position on each axis, counted like the digits of a number, the last axis being the lowest
  // digit.
  std::vector<size_t> at(axes.size(), 0);
  for (size_t n = 0; n < total; ++n) {
    Point p;
    p.inputs = fixed;
    for (size_t i = 0; i < axes.size(); ++i) {
      const double v = axes[i].second[at[i]];
      p.inputs.Set(axes[i].first->name, v);
      // Pushed in axis order, so shown[i] belongs to axes[i]; the error text below relies on that.
      p.shown.emplace_back(std::string(axes[i].first->name), v);
    }
    p.result = SolveChecked(c, p.inputs);
    // A point is dropped quietly when the solver blames the very input whose values were offered.
    // A refusal for any other input stops the whole run, even in the middle of a sweep.
    const bool skipped = !p.result.Ok() && offered != nullptr && p.result.input == offered->name;
    if (!p.result.Ok() && !skipped) {
      // Where in a sweep: the swept inputs only.
      std::string where;
      for (size_t i = 0; i < axes.size(); ++i)
        if (axes[i].second.size() > 1 && axes[i].first != offered)
          where += (where.empty() ? " at " : ", ") + std::string(axes[i].first->name) + "=" + Number(p.shown[i].second);
      return Fail(std::string(c.name) + where + ": " + p.result.input + (p.result.input.empty() ? "" : " ") +
                  p.result.reason);
    }
    if (skipped) {
      if (refusedDesign.empty()) refusedDesign = std::string(c.name) + ": " + p.result.input + " " + p.result.reason;
    } else {
      points.push_back(std::move(p));
    }
    // The last axis runs fastest.
    for (size_t i = axes.size(); i-- > 0;) {
      // Moves one axis on and stops; an axis that is full goes back to 0 and carries to the one
      // before. Axes of 2 and 3 values give 00, 01, 02, 10, 11, 12. Skipped points must pass here
      // too, or the same combination would come again.
      if (++at[i] < axes[i].second.size()) break;
      at[i] = 0;
    }
  }
  if (checking) return CheckOutput(c, points, format, percent);
  if (!spiceFile.empty()) {
    if (points.size() > 1) return Fail(std::string(c.name) + ": --spice writes one design; give single values");
    std::string error;
    // The report is made before the file is opened, so a design without a deck does not empty a
    // file that exists.
    const auto report = CheckOf(c, points.front(), error);
    if (!report) return Fail(std::string(c.name) + ": " + error);
    std::ofstream file(spiceFile);
    file << report->deck;
    // Closing writes out what is still buffered, so a full disk shows in the test that follows.
    // The design itself is printed after the deck is written.
    file.close();
    if (!file) return Fail("cannot write " + spiceFile);
  }
  switch (format) {
    case Format::Csv: return {CsvOf(c, points), "", 0};
    case Format::Json: return {JsonOfPoints(points.size(), [&](size_t i) { return JsonOf(c, points[i]); }), "", 0};
    case Format::Text: return {TextOf(c, points), "", 0};
  }
  return {};
}

}  // namespace

namespace {

// A value as typed, in double precision.
std::optional<double> ParseAnyValue(std::string_view text, std::string_view unit) {
  // Reads a number, then an optional prefix, then an optional unit, and accepts the text if
  // nothing is left over. The range of single precision is not tested here; the callers do that,
  // so that they can tell a value out of range from an unreadable one.
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars does not take a leading plus sign, so it is stepped over.
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  // from_chars also reads the words inf and nan, which the second test refuses. A number too large
  // for a double comes back as an error code.
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  std::string_view rest(ptr, static_cast<size_t>(end - ptr));
  if (rest.empty()) return value;
  // The unit is tried before the prefixes: for an input in m, 5m is 5 and not 0.005.
  if (IsUnitWord(rest, unit)) return value;
  for (const Prefix& p : kPrefixes) {
    if (!rest.starts_with(p.text)) continue;
    // With the unit ohm, 4.7kohm leaves kohm after the number; k matches, ohm remains and is the
    // unit, so the result is 4700. A rest such as kx fits no entry and the text is refused.
    const std::string_view after = rest.substr(p.text.size());
    // "m" alone is milli, except where the unit itself is metres.
    if (after.empty() || IsUnitWord(after, unit)) {
      // A prefix may carry a number past the largest double.
      const double scaled = value * p.scale;
      if (!std::isfinite(scaled)) return std::nullopt;
      return scaled;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ParseValue(std::string_view text, std::string_view unit) {
  const auto v = ParseAnyValue(text, unit);
  // Tested after scaling, so the prefix counts towards the size.
  if (!v || !SingleRange(*v)) return std::nullopt;
  return v;
}

std::optional<std::vector<double>> ParseValues(std::string_view text, std::string_view unit, std::string& error) {
  std::vector<double> values;
  // Two dots make the text a sweep. 1..100k/10000log splits into 1, 100k and 10000log, where the
  // ending log selects the spacing and is cut off before the count is read. Anything without the
  // dots is a comma list, of which a single value is the shortest.
  const size_t dots = text.find("..");
  if (dots != std::string_view::npos) {
    const size_t slash = text.find('/', dots);
    if (slash == std::string_view::npos) {
      error = "a sweep is FROM..TO/POINTS or FROM..TO/POINTSlog";
      return std::nullopt;
    }
    const auto from = ParseAnyValue(text.substr(0, dots), unit);
    const auto to = ParseAnyValue(text.substr(dots + 2, slash - dots - 2), unit);
    std::string_view count = text.substr(slash + 1);
    const bool log = count.ends_with("log");
    if (log) count.remove_suffix(3);
    size_t n = 0;
    // The type is unsigned, so a minus sign is refused. The later test on ptr refuses trailing
    // text, as in 20x, and the lower limit of 2 keeps n - 1 from being 0 in the division below.
    auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
    if (!from || !to) {
      error = "not a value at an end of the sweep (examples: 100, 4.7k, 10MHz)";
      return std::nullopt;
    }
    if (ec != std::errc() || ptr != count.data() + count.size() || n < 2 || n > kMostBatchPoints) {
      error = "the number of points must be a whole number from 2 to " + std::to_string(kMostBatchPoints);
      return std::nullopt;
    }
    // The logarithms below need positive ends. FROM may be larger than TO; the sweep then runs
    // downwards.
    if (log && !(*from > 0 && *to > 0)) {
      error = "a log sweep needs both ends greater than 0";
      return std::nullopt;
    }
    values.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      // Runs from 0 at the first point to 1 at the last. For 100..10k/3 the middle point has t =
      // 0.5 and is 5050; with log it is halfway between the logarithms, about 1000.
      const double t = static_cast<double>(i) / static_cast<double>(n - 1);
      // lerp keeps every point between the ends, also when TO - FROM is
      // beyond the largest double.
      values.push_back(log ? std::exp(std::lerp(std::log(*from), std::log(*to), t)) : std::lerp(*from, *to, t));
    }
    // The ends exactly as typed.
    values.front() = *from;
    // For a log sweep, exp of a logarithm can miss the typed number by a rounding step, so both
    // ends are put back.
    values.back() = *to;
    for (double v : values)
      if (!SingleRange(v)) {
        error = "a point of the sweep is " + std::string(kRangeError);
        return std::nullopt;
      }
    return values;
  }
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    const auto v = ParseAnyValue(part, unit);
    // Kept apart from the unreadable case below, so that 1e39 gets the message about the range and
    // not the one about the spelling.
    if (v && !SingleRange(*v)) {
      error = std::string(kRangeError);
      return std::nullopt;
    }
    // An empty part is no value either, so an empty text, a doubled comma and a trailing comma end
    // here.
    if (!v) {
      error = "not a value (examples: 100, 4.7k, 100n, 2.2u, 1e-6, 10MHz" +
              std::string(unit.empty() ? "" : "; unit " + std::string(unit)) + ")";
      return std::nullopt;
    }
    values.push_back(*v);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return values;
}

std::vector<std::string_view> NearestNames(std::string_view name, size_t count) {
  std::vector<std::pair<size_t, std::string_view>> scored;
  for (const Calculator& c : Catalogue()) {
    size_t d = Distance(name, c.name);
    // A name that contains what was typed is as good as a near miss.
    if (!name.empty() && c.name.find(name) != std::string_view::npos) d = std::min<size_t>(d, 2);
    // Allows 3 changes, or half the length of what was typed if that is more: 12 letters allow 6.
    // A name that contains the typed text was cut to at most 2 above, so it passes at any length.
    if (d <= std::max<size_t>(3, name.size() / 2)) scored.emplace_back(d, c.name);
  }
  // The stable sort leaves names of equal distance in catalogue order.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> names;
  for (const auto& [d, n] : scored) {
    if (names.size() == count) break;
    // A name that occurs more than once in the catalogue is suggested once, and repeats do not use
    // up the count.
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
  return names;
}

BatchOutput RunBatch(const std::vector<std::string>& args) {
  // Without a command the usage goes to standard error with status 2; asked for by --help it goes
  // to standard output with status 0.
  if (args.empty()) return {"", std::string(kUsage), 2};
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help")
    return {std::string(kUsage) + "\n" + std::string(kHelp), "", 0};
  if (command == "--version") return {"kirvano " KIRVANO_VERSION "\n", "", 0};
  if (command == "list") {
    if (args.size() > 1) return Fail("list takes no arguments");
    return List();
  }
  if (command == "describe" || command == "run" || command == "check") {
    if (args.size() < 2) return Fail(command + " needs a calculator name (kirvano list shows them)");
    const Calculator* c = FindCalculator(args[1]);
    if (c == nullptr) return Fail(UnknownCalculator(args[1]));
    // Looked for here, ahead of Run, so that a calculator without a circuit is refused before its
    // inputs are read. Both spellings, with a blank and with an equals sign, are found.
    const bool spice = std::find_if(args.begin(), args.end(), [](const std::string& a) {
                         return a == "--spice" || a.starts_with("--spice=");
                       }) != args.end();
    if ((command == "check" || (command == "run" && spice)) && !check::HasCircuit(c->code))
      return Fail(std::string(c->name) + " has no circuit to check: its result is not a circuit");
    if (command == "describe") {
      if (args.size() > 2) return Fail("describe takes one calculator name");
      return {Describe(*c), "", 0};
    }
    // The command and the calculator name are cut off; Run sees the words after them.
    return Run(*c, std::vector<std::string>(args.begin() + 2, args.end()), command == "check");
  }
  return Fail("unknown command '" + command + "' (kirvano --help shows the commands)");
}
