#include "check/mna.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace check {

namespace {

using Complex = std::complex<double>;

// Dense complex Gaussian elimination with partial pivoting; false when the
// matrix is singular.
bool SolveInPlace(std::vector<std::vector<Complex>>& a, std::vector<Complex>& b) {
  const size_t n = b.size();
  double scale = 0;
  for (const auto& row : a)
    for (const Complex& x : row) scale = std::max(scale, std::abs(x));
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  for (size_t k = 0; k < n; ++k) {
    size_t pivot = k;
    for (size_t i = k + 1; i < n; ++i)
      if (std::abs(a[i][k]) > std::abs(a[pivot][k])) pivot = i;
    if (std::abs(a[pivot][k]) <= scale * 1e-300) return false;
    std::swap(a[k], a[pivot]);
    std::swap(b[k], b[pivot]);
    for (size_t i = k + 1; i < n; ++i) {
      const Complex m = a[i][k] / a[k][k];
      if (m == Complex(0)) continue;
      for (size_t j = k; j < n; ++j) a[i][j] -= m * a[k][j];
      b[i] -= m * b[k];
    }
  }
  for (size_t k = n; k-- > 0;) {
    Complex sum = b[k];
    for (size_t j = k + 1; j < n; ++j) sum -= a[k][j] * b[j];
    b[k] = sum / a[k][k];
  }
  for (const Complex& x : b)
    if (!std::isfinite(x.real()) || !std::isfinite(x.imag())) return false;
  return true;
}

}  // namespace

std::optional<Complex> Transfer(const Circuit& circuit, double f) {
  if (!(f > 0) || !std::isfinite(f)) return std::nullopt;
  // Node numbers: ground is -1, the others from 0.
  std::map<std::string, int> index;
  auto node = [&](const std::string& name) {
    if (name == "0") return -1;
    auto [it, added] = index.emplace(name, static_cast<int>(index.size()));
    return it->second;
  };
  node(circuit.in);
  node(circuit.out);
  int extra = 0;  // unknown currents: the source and each op-amp output
  for (const Part& p : circuit.parts) {
    node(p.a);
    node(p.b);
    if (p.kind == PartKind::OpAmp) {
      node(p.out);
      ++extra;
    }
    if (!std::isfinite(p.value) || p.value < 0 || (p.kind != PartKind::OpAmp && p.value == 0))
      return std::nullopt;
  }
  const int nodes = static_cast<int>(index.size());
  const int size = nodes + 1 + extra;
  std::vector<std::vector<Complex>> a(size, std::vector<Complex>(size));
  std::vector<Complex> b(size);
  const double w = 2 * std::numbers::pi * f;
  const Complex jw(0, w);

  auto stamp = [&](int i, int j, Complex y) {
    if (i >= 0) a[i][i] += y;
    if (j >= 0) a[j][j] += y;
    if (i >= 0 && j >= 0) {
      a[i][j] -= y;
      a[j][i] -= y;
    }
  };
  // The source: V(in) = 1, its current the unknown at row `nodes`.
  const int in = node(circuit.in);
  if (in < 0) return std::nullopt;
  a[nodes][in] = 1;
  a[in][nodes] = 1;
  b[nodes] = 1;

  int row = nodes + 1;
  for (const Part& p : circuit.parts) {
    const int i = node(p.a), j = node(p.b);
    switch (p.kind) {
      case PartKind::Resistor: stamp(i, j, 1.0 / p.value); break;
      case PartKind::Capacitor: stamp(i, j, jw * p.value); break;
      case PartKind::Inductor: stamp(i, j, 1.0 / (jw * p.value)); break;
      case PartKind::OpAmp: {
        // The output is a source whose current is the unknown at `row`;
        // its equation: V+ - V- = (jw / wt) Vout, which is V+ = V- for an
        // ideal op-amp.
        const int o = node(p.out);
        if (o < 0) return std::nullopt;
        a[o][row] += 1;
        if (i >= 0) a[row][i] += 1;
        if (j >= 0) a[row][j] -= 1;
        if (p.value > 0) a[row][o] -= jw / (2 * std::numbers::pi * p.value);
        ++row;
        break;
      }
    }
  }
  if (!SolveInPlace(a, b)) return std::nullopt;
  const int out = node(circuit.out);
  return out < 0 ? Complex(0) : b[out];
}

}  // namespace check
