// The one shape every calculator's solver has: named inputs in, named
// outputs out, one status. Electrical quantities are in base SI units
// (ohms, farads, henries, hertz, seconds, volts, amperes); the few inputs
// that are not electrical keep the unit the page asks for (cm, inch, degrees
// Celsius, percent).
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values of one design. A scalar that is absent is the unknown one where
// a calculator solves for whichever value is left out.
class Inputs {
 public:
  Inputs() = default;
  Inputs(std::initializer_list<std::pair<std::string_view, double>> values) {
    for (const auto& [name, value] : values) Set(name, value);
  }

  void Set(std::string_view name, double value);
  void SetList(std::string_view name, std::vector<double> values);
  void Erase(std::string_view name);

  bool Has(std::string_view name) const;
  // The value, or `fallback` when the input is absent.
  double Get(std::string_view name, double fallback = 0) const;
  // The value in the unit `scale` (in base units) as the pages store it, 0
  // when absent: Stored("c", 1e-6) is the capacitor in microfarads.
  float Stored(std::string_view name, double scale = 1) const { return static_cast<float>(Get(name) / scale); }
  // The list input, empty when absent.
  const std::vector<double>& List(std::string_view name) const;
  // The names of all inputs given, scalars first.
  std::vector<std::string> Names() const;

 private:
  std::vector<std::pair<std::string, double>> scalars_;
  std::vector<std::pair<std::string, std::vector<double>>> lists_;
};

// One result value: a part or a quantity of the design. A part that is
// moved to a standard value carries both values.
struct Output {
  std::string name;
  double exact = 0;
  double standard = std::numeric_limits<double>::quiet_NaN();
  bool Snapped() const { return !std::isnan(standard); }
  // The value the circuit is built with: the standard one where snapped.
  double Built() const { return Snapped() ? standard : exact; }
};

struct Result {
  enum class Status { Ok, Refused };
  Status status = Status::Ok;
  // For a refusal: the input that breaks the rule, and the rule.
  std::string input;
  std::string reason;
  std::vector<Output> outputs;

  static Result Refuse(std::string_view input, std::string_view reason);

  bool Ok() const { return status == Status::Ok; }
  Result& Add(std::string_view name, double value);
  Result& AddSnapped(std::string_view name, double exact, double standard);
  // The output of that name, or nullptr.
  const Output* Find(std::string_view name) const;
  // Its exact value (NaN when absent) and its standard value (the exact
  // one where it is not snapped).
  double Value(std::string_view name) const;
  double Standard(std::string_view name) const;
};

using Solver = Result (*)(const Inputs&);

// Scale factors between the base units and the units the pages type and
// print in.
inline constexpr double kMicro = 1e-6;
inline constexpr double kMega = 1e6;
