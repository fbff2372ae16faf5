// Complex nodal analysis (modified nodal analysis) of a linear circuit at
// one frequency: node voltages for a 1 V source at the input.
#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "check/circuit.h"

namespace check {

// A circuit with its nodes numbered, ready to be solved at any frequency.
class Network {
 public:
  explicit Network(const Circuit& circuit);
  // The voltage at the output node for 1 V at the input, at frequency f
  // (hertz, above 0). Empty when the circuit has no unique solution (a
  // floating node, a part of value 0 or not finite).
  std::optional<std::complex<double>> Transfer(double f) const;

 private:
  struct Stamp {
    PartKind kind;
    int a, b, out;  // node numbers, -1 for ground
    double value;
  };
  std::vector<Stamp> stamps_;
  int nodes_ = 0, extra_ = 0, in_ = -1, out_ = -1;
  bool valid_ = true;
};

// The same for one frequency.
std::optional<std::complex<double>> Transfer(const Circuit& circuit, double f);

}  // namespace check
