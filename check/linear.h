// Frequency-response checks of the linear circuits: what to measure on the
// response, how the nodal solver measures it and the AC deck that makes a
// SPICE simulator measure the same.
#pragma once

#include <string>
#include <vector>

#include "check/circuit.h"
#include "check/report.h"

namespace check {

enum class Probe {
  RiseFirst,  // first rising crossing of the level 3 dB below the reference
  RiseLast,   // last rising crossing
  FallFirst,  // first falling crossing
  FallLast,   // last falling crossing
  PassBand,   // FallLast - RiseFirst: the width of a pass band
  StopBand,   // RiseLast - FallFirst: the width of a notch
  PeakAt,     // frequency of the largest response
  NotchAt,    // frequency of the smallest response
  PeakDb,     // the largest response, dB
  DepthDb,    // reference less the smallest response, dB
  GainDbAt,   // the response at `at` hertz, dB
  PhaseAt,    // frequency where the phase first crosses `at` radians
  QAtPhase,   // response where the phase crosses `at`, over the reference
};

// Where the reference level (0 dB of the -3 dB points) is taken.
enum class Reference { Start, End, Peak };

struct ProbeSpec {
  Probe probe;
  Measure measure;  // id, label, unit, rule, target
  double at = 0;
};

struct Sweep {
  double start = 1, stop = 1e6;  // hertz
  int perDecade = 2000;
};

struct LinearCheck {
  Circuit circuit;
  Sweep sweep;
  Reference reference = Reference::Start;
  std::vector<ProbeSpec> probes;
};

// The sweep from a hundredth of the lowest to a hundred times the highest
// frequency of interest.
Sweep SweepAround(double low, double high);

// Measures every probe on the circuit: the measures with `achieved` filled,
// and the reference level in dB where asked for.
std::vector<Measure> Analyse(const LinearCheck& check, double* referenceDb = nullptr);

// The AC deck: the netlist, the sweep, the reference and one .meas line
// for each probe. The crossing lines take the level 3 dB below
// `referenceDb` (as the analysis found it) as a number.
std::string AcDeck(const LinearCheck& check, const std::string& title, double referenceDb);

// A SPICE number: seven significant digits, the precision of the printed values.
std::string SpiceNumber(double x);

}  // namespace check
