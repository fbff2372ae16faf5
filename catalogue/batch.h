// The batch command: list, describe and run the calculators of the
// catalogue from the command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

// A value as typed: a number with an optional SI prefix and the input's unit
// ("4.7k", "100n", "2.2u", "1e-6", "10MHz", "50ohm", "25%"). nullopt when it
// is not such a value, or beyond the single-precision numbers the
// calculators compute with (infinite there, or 0 when it was not).
std::optional<double> ParseValue(std::string_view text, std::string_view unit = "");

// The most points one run computes, over all its sweeps together: each point
// is kept until the output is written, so a larger run would only exhaust
// memory and time.
inline constexpr size_t kMostBatchPoints = 100000;
// The most design points `kirvano check` takes.
inline constexpr size_t kMostCheckPoints = 1000;

// The values of one input: a single value, a comma list "50,75,600", a linear
// sweep "100..10k/20" (20 points from 100 to 10 k, both ends included) or a
// log sweep "100..10k/20log". nullopt, with `error` set, when malformed.
std::optional<std::vector<double>> ParseValues(std::string_view text, std::string_view unit, std::string& error);

struct BatchOutput {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = 0;   // 0, or 2 for bad input
};

// Runs the command line after the program name: "list", "describe NAME",
// "run NAME input=value ... [--json|--csv]", "--help", "--version".
BatchOutput RunBatch(const std::vector<std::string>& args);

// The closest names to a mistyped one, best first.
std::vector<std::string_view> NearestNames(std::string_view name, size_t count = 3);
