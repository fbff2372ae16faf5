// Complex nodal analysis (modified nodal analysis) of a linear circuit at
// one frequency: node voltages for a 1 V source at the input.
#pragma once

#include <complex>
#include <optional>

#include "check/circuit.h"

namespace check {

// The voltage at the circuit's output node for 1 V at its input, at
// frequency f (hertz, above 0). Empty when the circuit has no unique
// solution (a floating node, a part of value 0 or not finite).
std::optional<std::complex<double>> Transfer(const Circuit& circuit, double f);

}  // namespace check
