/*
 * Turns a linear circuit and its list of probes into measured figures, and writes a SPICE deck
 * that measures the same things. Analyse samples the network on a coarse logarithmic grid, fixes a
 * reference level, then finds each crossing or extreme on the grid and refines it on the network
 * itself. A figure that cannot be found becomes NaN. AcDeck takes the reference from its caller,
 * who should pass the one Analyse reports for the same check, since the -3 dB level is written
 * into the deck as a number.
 */
#include "check/linear.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <numbers>
#include <sstream>

#include "check/mna.h"

namespace check {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double k3dB = 3.0102999566398;  // 10 log10(2)

// A response of exactly zero gives minus infinity, which the searches below skip as not finite.
double Db(std::complex<double> h) { return 20 * std::log10(std::abs(h)); }

// The response on a grid of start times 10^(k / n), n a tenth of the
// simulator's points a decade: every crossing and extreme is refined on the
// response itself, so the grid only has to find them.
struct Grid {
  std::vector<double> f, db, phase;
};

double ResponseDb(const Network& c, double f) {
  const auto h = c.Transfer(f);
  return h ? Db(*h) : kNaN;
}

double Phase(const Network& c, double f) {
  const auto h = c.Transfer(f);
  return h ? std::arg(*h) : kNaN;
}

Grid Sample(const LinearCheck& k, const Network& net) {
  Grid g;
  const int perDecade = std::max(20, k.sweep.perDecade / 10);
  // Rounded up, so the last point lies at or just past the stop frequency. From 10 Hz to 100 kHz
  // at 20 points a decade, n is 80 and the grid has 81 points.
  const int n = static_cast<int>(std::ceil(std::log10(k.sweep.stop / k.sweep.start) * perDecade));
  for (int i = 0; i <= n; ++i) {
    const double f = k.sweep.start * std::pow(10.0, static_cast<double>(i) / perDecade);
    const auto h = net.Transfer(f);
    g.f.push_back(f);
    // A failed solution is kept as NaN instead of being dropped, so that f, db and phase stay
    // aligned by index.
    g.db.push_back(h ? Db(*h) : kNaN);
    g.phase.push_back(h ? std::arg(*h) : kNaN);
  }
  return g;
}

// Bisection on log frequency for value(f) == level between two grid points.
template <typename F>
double Refine(F value, double lo, double hi, double level) {
  double vlo = value(lo) - level;
  for (int i = 0; i < 60; ++i) {
    // The geometric mean is the midpoint on a log axis: between 100 and 121 Hz it is 110 Hz.
    const double mid = std::sqrt(lo * hi);
    const double v = value(mid) - level;
    // The half whose ends lie on opposite sides of the level is kept. This needs a bracket that
    // really crosses, which Crossings ensures before calling.
    if ((v < 0) == (vlo < 0)) {
      lo = mid;
      vlo = v;
    } else {
      hi = mid;
    }
  }
  return std::sqrt(lo * hi);
}

// Crossings of `level` on the grid, refined: rising ones and falling ones.
std::vector<double> Crossings(const Network& net, const std::vector<double>& y, const Grid& g, double level,
                              bool rising, bool phase) {
  std::vector<double> found;
  for (size_t i = 1; i < g.f.size(); ++i) {
    const double a = y[i - 1], b = y[i];
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    // One end is strict and the other is not, so a grid point exactly on the level is counted
    // once. For a level of -3, the steps -4, -3, -2 cross in the first pair alone.
    const bool up = a < level && b >= level;
    const bool down = a > level && b <= level;
    // The angle lies between -pi and pi, so a step from 3.1 to -3.1 is a small turn through pi and
    // not a fall through the levels between.
    if (phase && std::fabs(b - a) > std::numbers::pi) continue;  // a wrap, not a crossing
    if ((rising && up) || (!rising && down)) {
      auto value = [&](double f) { return phase ? Phase(net, f) : ResponseDb(net, f); };
      found.push_back(Refine(value, g.f[i - 1], g.f[i], level));
    }
  }
  return found;
}

// The extreme of the response near grid point i, refined by golden section.
double Extreme(const Network& c, const Grid& g, size_t i, bool largest) {
  // The bracket is the two neighbours of the grid point, cut off at the ends of the grid; an
  // extreme at an end is searched on its inner side.
  double lo = g.f[i > 0 ? i - 1 : 0], hi = g.f[std::min(i + 1, g.f.size() - 1)];
  const double r = (std::sqrt(5.0) - 1) / 2;
  // The search always minimises, so a maximum is sought on the negated response.
  auto v = [&](double f) { return largest ? -ResponseDb(c, f) : ResponseDb(c, f); };
  // Each step keeps 0.618 of the interval, so 80 steps shrink it beyond double precision.
  for (int n = 0; n < 80; ++n) {
    const double a = hi - r * (hi - lo), b = lo + r * (hi - lo);
    if (v(a) < v(b)) hi = b;
    else lo = a;
  }
  return (lo + hi) / 2;
}

size_t ArgExtreme(const std::vector<double>& y, bool largest) {
  size_t best = 0;
  for (size_t i = 0; i < y.size(); ++i) {
    if (!std::isfinite(y[i])) continue;
    // A first point that is not finite gives way to the first finite one. Equal values keep the
    // earliest index, and index 0 is returned when nothing is finite.
    if (!std::isfinite(y[best]) || (largest ? y[i] > y[best] : y[i] < y[best])) best = i;
  }
  return best;
}

double ReferenceDb(const LinearCheck& k, const Network& net, const Grid& g) {
  switch (k.reference) {
    case Reference::Start: return ResponseDb(net, k.sweep.start);
    case Reference::End: return ResponseDb(net, k.sweep.stop);
    case Reference::Peak: return ResponseDb(net, Extreme(net, g, ArgExtreme(g.db, true), true));
  }
  return kNaN;
}

// Crossings come in rising frequency, so the front is the lowest and the back the highest. NaN for
// an empty list carries through the band subtractions.
double FirstOf(const std::vector<double>& v) { return v.empty() ? kNaN : v.front(); }
double LastOf(const std::vector<double>& v) { return v.empty() ? kNaN : v.back(); }

}  // namespace

// Leaves two decades on either side, so the response can flatten out before the ends are used as a
// reference: 1 kHz for both gives 10 Hz to 100 kHz.
Sweep SweepAround(double low, double high) {
  Sweep s;
  s.start = low / 100;
  s.stop = high * 100;
  return s;
}

std::vector<Measure> Analyse(const LinearCheck& k, double* referenceDb) {
  const Network net(k.circuit);
  const Grid g = Sample(k, net);
  const double ref = ReferenceDb(k, net, g);
  if (referenceDb) *referenceDb = ref;
  const double level = ref - k3dB;
  std::vector<Measure> out;
  for (const ProbeSpec& p : k.probes) {
    Measure m = p.measure;
    switch (p.probe) {
      case Probe::RiseFirst: m.achieved = FirstOf(Crossings(net, g.db, g, level, true, false)); break;
      case Probe::RiseLast: m.achieved = LastOf(Crossings(net, g.db, g, level, true, false)); break;
      case Probe::FallFirst: m.achieved = FirstOf(Crossings(net, g.db, g, level, false, false)); break;
      case Probe::FallLast: m.achieved = LastOf(Crossings(net, g.db, g, level, false, false)); break;
      // From the first rise to the last fall, so ripple dipping under the level inside the band
      // does not split it: a rise at 900 Hz and a fall at 1100 Hz give 200 Hz.
      case Probe::PassBand:
        m.achieved =
            LastOf(Crossings(net, g.db, g, level, false, false)) - FirstOf(Crossings(net, g.db, g, level, true, false));
        break;
      // The mirror of the pass band: from the first fall to the last rise.
      case Probe::StopBand:
        m.achieved =
            LastOf(Crossings(net, g.db, g, level, true, false)) - FirstOf(Crossings(net, g.db, g, level, false, false));
        break;
      case Probe::PeakAt: m.achieved = Extreme(net, g, ArgExtreme(g.db, true), true); break;
      case Probe::NotchAt: m.achieved = Extreme(net, g, ArgExtreme(g.db, false), false); break;
      case Probe::PeakDb: m.achieved = ResponseDb(net, Extreme(net, g, ArgExtreme(g.db, true), true)); break;
      // At the refined minimum; a balanced notch is infinitely deep, and
      // then only a value a sweep happens to show.
      case Probe::DepthDb: m.achieved = ref - ResponseDb(net, Extreme(net, g, ArgExtreme(g.db, false), false)); break;
      case Probe::GainDbAt: m.achieved = ResponseDb(net, p.at); break;
      // The target angle, in radians, is approached from the phase at the start of the sweep:
      // above it a rising crossing is sought, otherwise a falling one.
      case Probe::PhaseAt: m.achieved = FirstOf(Crossings(net, g.phase, g, p.at, p.at > g.phase.front(), true)); break;
      case Probe::QAtPhase: {
        const double f0 = FirstOf(Crossings(net, g.phase, g, p.at, p.at > g.phase.front(), true));
        // Turns the decibels over the reference back into an amplitude ratio: 6.02 dB above it
        // gives 2.
        m.achieved = std::pow(10.0, (ResponseDb(net, f0) - ref) / 20);
        break;
      }
    }
    // These two probes want the frequency of the extreme, while the deck's max and min measures
    // return its level, so the flag sets them apart.
    m.fromAt = p.probe == Probe::PeakAt || p.probe == Probe::NotchAt;
    out.push_back(m);
  }
  return out;
}

// Seven significant digits and an exponent where needed, as in 4.7e-09. No scale letters are used,
// so SPICE cannot read an M as milli.
std::string SpiceNumber(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7g", x);
  return buf;
}

std::string AcDeck(const LinearCheck& k, const std::string& title, double referenceDb) {
  const std::string level = SpiceNumber(referenceDb - k3dB);
  std::ostringstream d;
  d << "* " << title << "\n";
  d << "* printed part values; source 1 V AC at " << k.circuit.in << ", response at " << k.circuit.out << "\n";
  // With a 1 V source the output voltage is the transfer function itself, so the measures need no
  // division by the input.
  d << "VIN " << k.circuit.in << " 0 DC 0 AC 1\n";
  bool singlePole = false;
  for (const Part& p : k.circuit.parts) {
    switch (p.kind) {
      case PartKind::Resistor:
      case PartKind::Capacitor:
      // SPICE takes the kind of element from the first letter of its name, so these parts must be
      // named with R, C or L in front.
      case PartKind::Inductor: d << p.name << ' ' << p.a << ' ' << p.b << ' ' << SpiceNumber(p.value) << "\n"; break;
      case PartKind::OpAmp:
        if (p.value > 0) {
          d << "X" << p.name << ' ' << p.a << ' ' << p.b << ' ' << p.out << " OPAMP1P GBW=" << SpiceNumber(p.value)
            << "\n";
          singlePole = true;
        } else {
          // The ideal op-amp becomes a voltage source with a gain of 1e9, large enough to stand in
          // for infinity.
          d << "E" << p.name << ' ' << p.out << " 0 " << p.a << ' ' << p.b << " 1e9\n";
        }
        break;
    }
  }
  if (singlePole) {
    d << "* op-amp with one pole: unity gain at GBW\n";
    d << ".subckt OPAMP1P inp inn out GBW=1e6\n";
    // One siemens into 1 / (2 pi GBW) farads gives a gain of GBW / f: with 1 MHz it is 100 at 10
    // kHz and one at 1 MHz. The 1e12 ohm resistor limits the gain at DC.
    d << "G1 0 int inp inn 1\n";
    d << "C1 int 0 {1/(6.283185307179586*GBW)}\n";
    d << "R1 int 0 1e12\n";
    d << "E1 out 0 int 0 1\n";
    d << ".ends\n";
  }
  d << ".save v(" << k.circuit.out << ")\n";
  d << ".ac dec " << k.sweep.perDecade << ' ' << SpiceNumber(k.sweep.start) << ' ' << SpiceNumber(k.sweep.stop) << "\n";
  const std::string v = "vdb(" + k.circuit.out + ")";
  const std::string ph = "vp(" + k.circuit.out + ")";
  // Measured first because the depth and Q expressions further down refer to ref by name.
  switch (k.reference) {
    case Reference::Start: d << ".meas ac ref find " << v << " at=" << SpiceNumber(k.sweep.start) << "\n"; break;
    case Reference::End: d << ".meas ac ref find " << v << " at=" << SpiceNumber(k.sweep.stop) << "\n"; break;
    case Reference::Peak: d << ".meas ac ref max " << v << "\n"; break;
  }
  d << "* the -3 dB level: " << level << " dB\n";
  for (const ProbeSpec& p : k.probes) {
    const std::string& id = p.measure.id;
    switch (p.probe) {
      case Probe::RiseFirst: d << ".meas ac " << id << " when " << v << '=' << level << " rise=1\n"; break;
      case Probe::RiseLast: d << ".meas ac " << id << " when " << v << '=' << level << " rise=last\n"; break;
      case Probe::FallFirst: d << ".meas ac " << id << " when " << v << '=' << level << " fall=1\n"; break;
      case Probe::FallLast: d << ".meas ac " << id << " when " << v << '=' << level << " fall=last\n"; break;
      case Probe::PassBand:
        d << ".meas ac " << id << "_lo when " << v << '=' << level << " rise=1\n";
        d << ".meas ac " << id << "_hi when " << v << '=' << level << " fall=last\n";
        d << ".meas ac " << id << " param='" << id << "_hi-" << id << "_lo'\n";
        break;
      case Probe::StopBand:
        d << ".meas ac " << id << "_lo when " << v << '=' << level << " fall=1\n";
        d << ".meas ac " << id << "_hi when " << v << '=' << level << " rise=last\n";
        d << ".meas ac " << id << " param='" << id << "_hi-" << id << "_lo'\n";
        break;
      case Probe::PeakAt: d << ".meas ac " << id << " max " << v << "\n"; break;
      case Probe::NotchAt: d << ".meas ac " << id << " min " << v << "\n"; break;
      case Probe::PeakDb: d << ".meas ac " << id << " max " << v << "\n"; break;
      case Probe::DepthDb:
        d << ".meas ac " << id << "_min min " << v << "\n";
        d << ".meas ac " << id << " param='ref-" << id << "_min'\n";
        break;
      case Probe::GainDbAt: d << ".meas ac " << id << " find " << v << " at=" << SpiceNumber(p.at) << "\n"; break;
      // The simulator takes the first crossing in either direction, where Analyse picks the
      // direction from the starting phase.
      case Probe::PhaseAt: d << ".meas ac " << id << " when " << ph << '=' << SpiceNumber(p.at) << " cross=1\n"; break;
      case Probe::QAtPhase:
        d << ".meas ac " << id << "_db find " << v << " when " << ph << '=' << SpiceNumber(p.at) << " cross=1\n";
        d << ".meas ac " << id << " param='10^((" << id << "_db-ref)/20)'\n";
        break;
    }
  }
  d << ".end\n";
  return d.str();
}

}  // namespace check
