/*
 * Each builder call appends one part, stored just as given, so the list keeps the order of the
 * calls, and the deck prints the parts in that order.
 */
#include "check/circuit.h"

namespace check {

// The braces fill Part by position; a two-terminal part leaves the output name empty.
void Circuit::R(const std::string& name, const std::string& a, const std::string& b, double ohms) {
  parts.push_back({PartKind::Resistor, name, a, b, "", ohms});
}
void Circuit::C(const std::string& name, const std::string& a, const std::string& b, double farads) {
  parts.push_back({PartKind::Capacitor, name, a, b, "", farads});
}
void Circuit::L(const std::string& name, const std::string& a, const std::string& b, double henries) {
  parts.push_back({PartKind::Inductor, name, a, b, "", henries});
}
void Circuit::OpAmp(const std::string& name, const std::string& plus, const std::string& minus,
                    const std::string& output, double gbw) {
  parts.push_back({PartKind::OpAmp, name, plus, minus, output, gbw});
}

}  // namespace check
