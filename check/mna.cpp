/*
 * Finds a circuit's output voltage at one frequency by writing its node equations as a complex
 * matrix and solving it. The constructor does the work that does not depend on frequency: it turns
 * node names into indices, keeps a stamp for each part and notes in `valid_` whether the circuit
 * can be solved at all. Transfer builds a fresh matrix from those stamps on each call and changes
 * no member, so frequencies can come in any order. The unknowns are the node voltages, then the
 * source current, then one output current for each op-amp.
 */
#include "check/mna.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace check {

namespace {

using Complex = std::complex<double>;

// Dense complex Gaussian elimination with partial pivoting on the n x n
// matrix a (row-major); false when the matrix is singular.
bool SolveInPlace(std::vector<Complex>& a, std::vector<Complex>& b) {
  const size_t n = b.size();
  double scale = 0;
  for (const Complex& x : a) scale = std::max(scale, std::abs(x));
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  auto at = [&](size_t i, size_t j) -> Complex& { return a[i * n + j]; };
  for (size_t k = 0; k < n; ++k) {
    size_t pivot = k;
    for (size_t i = k + 1; i < n; ++i)
      if (std::abs(at(i, k)) > std::abs(at(pivot, k))) pivot = i;
    // The limit is relative to the largest entry, so it does not depend on the units of the
    // matrix. `<=` still refuses an exact zero when the product underflows to 0.
    if (std::abs(at(pivot, k)) <= scale * 1e-300) return false;
    if (pivot != k) {
      for (size_t j = 0; j < n; ++j) std::swap(at(k, j), at(pivot, j));
      std::swap(b[k], b[pivot]);
    }
    for (size_t i = k + 1; i < n; ++i) {
      const Complex m = at(i, k) / at(k, k);
      if (m == Complex(0)) continue;
      for (size_t j = k; j < n; ++j) at(i, j) -= m * at(k, j);
      b[i] -= m * b[k];
    }
  }
  // Back substitution from the last row up: the entries of b after k already hold solved unknowns.
  // The test comes before the decrement because k is unsigned.
  for (size_t k = n; k-- > 0;) {
    Complex sum = b[k];
    for (size_t j = k + 1; j < n; ++j) sum -= at(k, j) * b[j];
    b[k] = sum / at(k, k);
  }
  for (const Complex& x : b)
    if (!std::isfinite(x.real()) || !std::isfinite(x.imag())) return false;
  return true;
}

}  // namespace

Network::Network(const Circuit& circuit) {
  // Node numbers: ground is -1, the others from 0.
  std::map<std::string, int> index;
  auto node = [&](const std::string& name) {
    if (name == "0") return -1;
    auto [it, added] = index.emplace(name, static_cast<int>(index.size()));
    return it->second;
  };
  in_ = node(circuit.in);
  // An output that no part touches still gets a number; its row of zeros then makes the solve
  // fail.
  node(circuit.out);
  for (const Part& p : circuit.parts) {
    Stamp st{p.kind, node(p.a), node(p.b), -1, p.value};
    if (p.kind == PartKind::OpAmp) {
      st.out = node(p.out);
      ++extra_;
      if (st.out < 0) valid_ = false;
    }
    // Zero is allowed for an op-amp, where it means ideal; for a resistor or inductor it would
    // divide by zero.
    if (!std::isfinite(p.value) || p.value < 0 || (p.kind != PartKind::OpAmp && p.value == 0)) valid_ = false;
    stamps_.push_back(st);
  }
  out_ = node(circuit.out);
  nodes_ = static_cast<int>(index.size());
  if (in_ < 0) valid_ = false;
}

std::optional<Complex> Network::Transfer(double f) const {
  if (!valid_ || !(f > 0) || !std::isfinite(f)) return std::nullopt;
  const int size = nodes_ + 1 + extra_;
  std::vector<Complex> a(static_cast<size_t>(size) * size);
  std::vector<Complex> b(size);
  auto at = [&](int i, int j) -> Complex& { return a[static_cast<size_t>(i) * size + j]; };
  const double w = 2 * std::numbers::pi * f;
  const Complex jw(0, w);

  // Ground has no row, so a 1000 ohm resistor from node i to ground just adds 0.001 at (i, i).
  auto stamp = [&](int i, int j, Complex y) {
    if (i >= 0) at(i, i) += y;
    if (j >= 0) at(j, j) += y;
    if (i >= 0 && j >= 0) {
      at(i, j) -= y;
      at(j, i) -= y;
    }
  };
  // The source: V(in) = 1, its current the unknown at row `nodes_`.
  at(nodes_, in_) = 1;
  at(in_, nodes_) = 1;
  b[nodes_] = 1;

  int row = nodes_ + 1;
  for (const Stamp& p : stamps_) {
    switch (p.kind) {
      case PartKind::Resistor: stamp(p.a, p.b, 1.0 / p.value); break;
      case PartKind::Capacitor: stamp(p.a, p.b, jw * p.value); break;
      case PartKind::Inductor: stamp(p.a, p.b, 1.0 / (jw * p.value)); break;
      case PartKind::OpAmp: {
        // The output is a source whose current is the unknown at `row`;
        // its equation: V+ - V- = (jw / wt) Vout, which is V+ = V- for an
        // ideal op-amp.
        at(p.out, row) += 1;
        if (p.a >= 0) at(row, p.a) += 1;
        if (p.b >= 0) at(row, p.b) -= 1;
        // When f equals the part's value the factor is j, so the open-loop gain has size 1 there.
        if (p.value > 0) at(row, p.out) -= jw / (2 * std::numbers::pi * p.value);
        ++row;
        break;
      }
    }
  }
  if (!SolveInPlace(a, b)) return std::nullopt;
  return out_ < 0 ? Complex(0) : b[out_];
}

std::optional<Complex> Transfer(const Circuit& circuit, double f) { return Network(circuit).Transfer(f); }

}  // namespace check
