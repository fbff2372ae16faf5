// A linear circuit as a list of two-terminal parts and op-amps between
// named nodes, driven by one AC voltage source. The nodal solver and the
// SPICE deck writer both read it, so the two describe the same circuit.
#pragma once

#include <string>
#include <vector>

namespace check {

enum class PartKind { Resistor, Capacitor, Inductor, OpAmp };

struct Part {
  PartKind kind = PartKind::Resistor;
  std::string name;  // "R1", "C2", "U1": the page's names where it has them
  std::string a, b;  // terminals; for an op-amp the plus and minus inputs
  std::string out;   // op-amp output
  double value = 0;  // ohms, farads, henries; for an op-amp its
                     // gain-bandwidth in hertz, 0 for an ideal one
};

struct Circuit {
  std::string title;
  // The source drives `in` against ground ("0"); the response is taken at
  // `out`.
  std::string in = "in", out = "out";
  std::vector<Part> parts;

  void R(const std::string& name, const std::string& a, const std::string& b, double ohms);
  void C(const std::string& name, const std::string& a, const std::string& b, double farads);
  void L(const std::string& name, const std::string& a, const std::string& b, double henries);
  // An op-amp with a single pole at its gain-bandwidth gbw (hertz), or an
  // ideal one (infinite gain) when gbw is 0.
  void OpAmp(const std::string& name, const std::string& plus, const std::string& minus, const std::string& output,
             double gbw = 0);
};

}  // namespace check
