/*
 * Rebuilds a solved design as a circuit, or passes it to a closed-form check, and reports what it
 * achieves against its targets. CheckDesign is the way in: it refuses codes without a circuit,
 * picks the check by code and turns a missing value into an error text. The builders here fill a
 * LinearCheck with parts, a reference, a sweep and probes, and Linear then analyses it and writes
 * the deck. Measures are read back by the place of their probe, so the order in which probes are
 * added matters. HasCircuit, RequiredValues and the dispatch in CheckDesign have to change
 * together.
 */
#include "check/checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "check/circuit.h"
#include "check/detail.h"
#include "check/linear.h"

namespace check {

namespace {

constexpr double kPi = std::numbers::pi;

using detail::Get;
using detail::M;
using Missing = detail::MissingValue;

Measure Gain(const char* id, const char* label, double targetDb) {
  Measure m = M(id, label, "dB", targetDb);
  m.decibels = true;
  return m;
}

// The meaning of `at` depends on the probe: a phase in radians for PhaseAt and QAtPhase, a
// frequency for GainDbAt. The probes that search for their own point leave it at 0.
ProbeSpec P(Probe probe, Measure m, double at = 0) { return ProbeSpec{probe, std::move(m), at}; }

// Why lines for the known misses.
constexpr const char* kWhyMDerived =
    "A single m-derived section falls by 3 dB away from its image cutoff: the formulas set fc, not the -3 dB point.";
constexpr const char* kWhyLowPass2 =
    "The formulas set the natural frequency; with this damping the response is already 3 dB down near 0.6 of it.";
constexpr const char* kWhyBandpass =
    "The Q hangs on 6.5 - 3K, a small difference: resistor errors are multiplied about 64 times in the bandwidth.";

// The measures of a linear check and its AC deck.
Report Linear(const LinearCheck& k, const std::string& title) {
  Report rep;
  double ref = 0;
  // Analyse has to run first, because it fills in the reference level that the deck is then
  // written with.
  rep.measures = Analyse(k, &ref);
  rep.deck = AcDeck(k, title, ref);
  return rep;
}

// ---------------------------------------------------------------------------
// Passive sections, between a source and a load of the termination R.

Report Passive(int code, const Values& v) {
  const double r = Get(v, "R");
  LinearCheck k;
  Circuit& c = k.circuit;
  // Source and load are both R, so even a section that loses nothing passes only half the input: R
  // / (R + R) = 0.5, about -6 dB. The -3 dB points are therefore taken from a reference level in
  // the response, not from the input.
  c.R("RS", "in", "a", r);
  c.R("RL", "out", "0", r);
  const bool lowPass = code <= 6, highPass = code >= 7 && code <= 10;
  // Only the m-derived codes have a frequency of maximum attenuation. Reading finf just for them
  // keeps a plain section, such as code 2, from being refused for a value it does not have.
  const bool mDerived = (code >= 3 && code <= 6) || code == 9 || code == 10;
  double fc = 0, fInf = 0, f1 = 0, f2 = 0;
  if (code <= 10) {
    fc = Get(v, "fc");
    if (mDerived) fInf = Get(v, "finf");
  } else {
    f1 = Get(v, "f1");
    f2 = Get(v, "f2");
  }
  // Node a follows the source resistor, out carries the load and 0 is ground; m, x and y are inner
  // nodes. Where a part stands twice in a section, both copies take the one printed value, and the
  // suffixes _1 and _2 keep their names apart.
  switch (code) {
    case 1:  // C, L, C
      c.C("C_1", "a", "0", Get(v, "C"));
      c.L("L", "a", "out", Get(v, "L"));
      c.C("C_2", "out", "0", Get(v, "C"));
      break;
    case 2:  // L, C, L
      c.L("L_1", "a", "m", Get(v, "L"));
      c.C("C", "m", "0", Get(v, "C"));
      c.L("L_2", "m", "out", Get(v, "L"));
      break;
    case 3:  // LA, shunt LB with C, LA
      c.L("LA_1", "a", "m", Get(v, "LA"));
      c.L("LB", "m", "x", Get(v, "LB"));
      c.C("C", "x", "0", Get(v, "C"));
      c.L("LA_2", "m", "out", Get(v, "LA"));
      break;
    case 4:  // LA, then the shunt LB with C at the output
      // Codes 4 and 5 have one series arm and one shunt arm, so unlike codes 3 and 6 they are not
      // symmetrical: the shunt arm stands on the load side, and swapping the ends would give
      // another circuit.
      c.L("LA", "a", "out", Get(v, "LA"));
      c.L("LB", "out", "x", Get(v, "LB"));
      c.C("C", "x", "0", Get(v, "C"));
      break;
    case 5:  // LA parallel CA, then the shunt CB at the output
      c.L("LA", "a", "out", Get(v, "LA"));
      c.C("CA", "a", "out", Get(v, "CA"));
      c.C("CB", "out", "0", Get(v, "CB"));
      break;
    case 6:  // CB, LA parallel CA, CB
      c.C("CB_1", "a", "0", Get(v, "CB"));
      c.L("LA", "a", "out", Get(v, "LA"));
      c.C("CA", "a", "out", Get(v, "CA"));
      c.C("CB_2", "out", "0", Get(v, "CB"));
      break;
    case 7:  // LA, C, LB
      c.L("LA", "a", "0", Get(v, "LA"));
      c.C("C", "a", "out", Get(v, "C"));
      c.L("LB", "out", "0", Get(v, "LB"));
      break;
    case 8:  // CA, LA, CB
      c.C("CA", "a", "m", Get(v, "CA"));
      c.L("LA", "m", "0", Get(v, "LA"));
      c.C("CB", "m", "out", Get(v, "CB"));
      break;
    case 9:  // CA, shunt LA with CB, CA
      c.C("CA_1", "a", "m", Get(v, "CA"));
      c.L("LA", "m", "x", Get(v, "LA"));
      c.C("CB", "x", "0", Get(v, "CB"));
      c.C("CA_2", "m", "out", Get(v, "CA"));
      break;
    case 10:  // LB, LA parallel C, LB
      c.L("LB_1", "a", "0", Get(v, "LB"));
      c.L("LA", "a", "out", Get(v, "LA"));
      c.C("C", "a", "out", Get(v, "C"));
      c.L("LB_2", "out", "0", Get(v, "LB"));
      break;
    case 11:  // shunt L2 || C2, series L1 + C1, shunt L2 || C2
      // Series and shunt arms resonate in opposite ways. In codes 11 and 12 the series arm is a
      // series L and C and the shunt arm a parallel pair, which passes the band; codes 13 and 14
      // exchange the two kinds and stop it.
      c.L("L2_1", "a", "0", Get(v, "L2"));
      c.C("C2_1", "a", "0", Get(v, "C2"));
      c.L("L1", "a", "x", Get(v, "L1"));
      c.C("C1", "x", "out", Get(v, "C1"));
      c.L("L2_2", "out", "0", Get(v, "L2"));
      c.C("C2_2", "out", "0", Get(v, "C2"));
      break;
    case 12:  // series L1 + C1, shunt L2 || C2, series L1 + C1
      c.L("L1_1", "a", "x", Get(v, "L1"));
      c.C("C1_1", "x", "m", Get(v, "C1"));
      c.L("L2", "m", "0", Get(v, "L2"));
      c.C("C2", "m", "0", Get(v, "C2"));
      c.L("L1_2", "m", "y", Get(v, "L1"));
      c.C("C1_2", "y", "out", Get(v, "C1"));
      break;
    case 13:  // shunt C2 + L2, series L1 || C1, shunt C2 + L2
      c.C("C2_1", "a", "x", Get(v, "C2"));
      c.L("L2_1", "x", "0", Get(v, "L2"));
      c.L("L1", "a", "out", Get(v, "L1"));
      c.C("C1", "a", "out", Get(v, "C1"));
      c.C("C2_2", "out", "y", Get(v, "C2"));
      c.L("L2_2", "y", "0", Get(v, "L2"));
      break;
    case 14:  // series L1 || C1, shunt C2 + L2, series L1 || C1
      c.L("L1_1", "a", "m", Get(v, "L1"));
      c.C("C1_1", "a", "m", Get(v, "C1"));
      c.C("C2", "m", "x", Get(v, "C2"));
      c.L("L2", "x", "0", Get(v, "L2"));
      c.L("L1_2", "m", "out", Get(v, "L1"));
      c.C("C1_2", "m", "out", Get(v, "C1"));
      break;
  }
  if (lowPass) {
    k.reference = Reference::Start;
    // An m-derived low-pass has its notch above the cutoff, so the sweep must reach it: fc 1000
    // with finf 1250 sweeps around 1000 to 1250. In a plain section fInf is still 0 and the
    // maximum falls back to fc.
    k.sweep = SweepAround(fc, std::max(fc, fInf));
    // The first fall is the cutoff. Past the notch of an m-derived section the response rises
    // again, so a later crossing could belong to that return.
    k.probes.push_back(P(Probe::FallFirst, M("f3db", "-3 dB point", "Hz", fc)));
    if (mDerived) k.probes.push_back(P(Probe::NotchAt, M("fnotch", "maximum attenuation", "Hz", fInf)));
  } else if (highPass) {
    k.reference = Reference::End;
    // Here the notch lies below the cutoff and becomes the lower end: fc 1000 with finf 800 sweeps
    // around 800 to 1000.
    k.sweep = SweepAround(mDerived ? fInf : fc, fc);
    // The mirror of the low-pass case: the last rise is the one next to the pass band, beyond any
    // return of the response below the notch.
    k.probes.push_back(P(Probe::RiseLast, M("f3db", "-3 dB point", "Hz", fc)));
    if (mDerived) k.probes.push_back(P(Probe::NotchAt, M("fnotch", "maximum attenuation", "Hz", fInf)));
  } else if (code <= 12) {
    k.reference = Reference::Peak;
    k.sweep = SweepAround(f1, f2);
    // The outermost crossings mark the band, so a dip between them is not taken for an edge.
    k.probes.push_back(P(Probe::RiseFirst, M("flow", "low -3 dB point", "Hz", f1)));
    k.probes.push_back(P(Probe::FallLast, M("fhigh", "high -3 dB point", "Hz", f2)));
  } else {
    // A band-stop section passes at both ends of the sweep, so the level at the start can serve as
    // the reference. The edges are again the outermost crossings, now a fall at f1 and a rise at
    // f2.
    k.reference = Reference::Start;
    k.sweep = SweepAround(f1, f2);
    k.probes.push_back(P(Probe::FallFirst, M("flow", "low -3 dB point", "Hz", f1)));
    k.probes.push_back(P(Probe::RiseLast, M("fhigh", "high -3 dB point", "Hz", f2)));
  }
  Report rep = Linear(k, "Passive filter section, code " + std::to_string(code));
  // Place 0 is the -3 dB point, added first in both m-derived branches. The explanation concerns
  // that point alone, so a missed notch does not bring it up.
  if (mDerived && !Meets(rep.measures[0], rep.measures[0].achieved)) rep.why = kWhyMDerived;
  return rep;
}

// ---------------------------------------------------------------------------
// Active filters.

Report ActiveBandpass(const Values& v) {
  const double f0 = Get(v, "F0"), bw = Get(v, "BW");
  LinearCheck k;
  Circuit& c = k.circuit;
  c.R("R1", "in", "a", Get(v, "R1"));
  // R2 returns the output to node a, ahead of C1. This positive feedback sharpens the peak, which
  // is why the bandwidth depends so strongly on the gain set by R4 and R5.
  c.R("R2", "a", "out", Get(v, "R2"));
  c.C("C1", "a", "b", Get(v, "C1"));
  c.R("R3", "b", "0", Get(v, "R3"));
  c.C("C2", "b", "0", Get(v, "C2"));
  // The network at the plus input; the divider R4 over R5 at the minus
  // input sets the gain 1 + R4 / R5.
  c.R("R4", "out", "d", Get(v, "R4"));
  c.R("R5", "d", "0", Get(v, "R5"));
  // Code 21 has no GBW among its values, so none is passed here; codes 22, 41 and 42 do pass
  // theirs.
  c.OpAmp("U1", "b", "d", "out");
  k.reference = Reference::Peak;
  k.sweep = SweepAround(f0, f0);
  k.probes.push_back(P(Probe::PeakAt, M("fcenter", "center frequency", "Hz", f0)));
  k.probes.push_back(P(Probe::PassBand, M("bw", "bandwidth", "Hz", bw)));
  Report rep = Linear(k, "Active band-pass filter, code 21");
  // Place 1 is the bandwidth; a center frequency that is off does not call up this explanation.
  if (!Meets(rep.measures[1], rep.measures[1].achieved)) rep.why = kWhyBandpass;
  return rep;
}

Report StateVariable(const Values& v) {
  const double f0 = Get(v, "F0"), g = Get(v, "G"), q = Get(v, "Q"), gbw = Get(v, "GBW");
  const double cap = Get(v, "C");
  LinearCheck k;
  Circuit& c = k.circuit;
  // Summing amplifier: input, low-pass and its own output at the minus
  // input, the band-pass output divided by R4 and R5 at the plus input.
  c.R("R1", "in", "s", Get(v, "R1"));
  c.R("R2_1", "lp", "s", Get(v, "R2"));
  c.R("R2_2", "hp", "s", Get(v, "R2"));
  c.R("R4", "out", "p", Get(v, "R4"));
  c.R("R5", "p", "0", Get(v, "R5"));
  c.OpAmp("U1", "p", "s", "hp", gbw);
  // Two inverting integrators: the first gives the band-pass output.
  c.R("R3_1", "hp", "n2", Get(v, "R3"));
  c.C("C2", "n2", "out", cap);
  c.OpAmp("U2", "0", "n2", "out", gbw);
  c.R("R3_2", "out", "n3", Get(v, "R3"));
  c.C("C1", "n3", "lp", cap);
  c.OpAmp("U3", "0", "n3", "lp", gbw);
  k.reference = Reference::Peak;
  k.sweep = SweepAround(f0, f0);
  k.probes.push_back(P(Probe::PeakAt, M("fcenter", "center frequency", "Hz", f0)));
  // The bandwidth is not an input here but follows from the Q: F0 1000 with Q 5 gives a target of
  // 200 Hz. Q must not be 0.
  k.probes.push_back(P(Probe::PassBand, M("bw", "bandwidth (F0/Q)", "Hz", f0 / q)));
  // G goes in as it stands, as decibels. Codes 27, 28, 41 and 42 take a plain ratio instead and
  // convert it.
  k.probes.push_back(P(Probe::PeakDb, Gain("gain", "gain at center", g)));
  return Linear(k, "State-variable band-pass filter, code 22");
}

Report MultipleFeedback(const Values& v) {
  const double f0 = Get(v, "F0"), g = Get(v, "G"), q = Get(v, "Q"), cap = Get(v, "C");
  LinearCheck k;
  Circuit& c = k.circuit;
  // R1 and R2 divide the input at node a, and the output comes back to that node through C1 and to
  // the minus input through R3. The plus input is grounded, so the stage inverts; the gain target
  // is a level in decibels and carries no sign.
  c.R("R1", "in", "a", Get(v, "R1"));
  c.R("R2", "a", "0", Get(v, "R2"));
  c.C("C1", "a", "out", cap);
  c.C("C2", "a", "m", cap);
  c.R("R3", "out", "m", Get(v, "R3"));
  c.OpAmp("U1", "0", "m", "out");
  k.reference = Reference::Peak;
  k.sweep = SweepAround(f0, f0);
  k.probes.push_back(P(Probe::PeakAt, M("fcenter", "center frequency", "Hz", f0)));
  k.probes.push_back(P(Probe::PassBand, M("bw", "bandwidth (F0/Q)", "Hz", f0 / q)));
  k.probes.push_back(P(Probe::PeakDb, Gain("gain", "gain at center", g)));
  return Linear(k, "Multiple-feedback band-pass filter, code 23");
}

Report WienNotch(const Values& v) {
  const double f0 = Get(v, "F0"), bw = Get(v, "BW"), r = Get(v, "R"), cap = Get(v, "C");
  LinearCheck k;
  Circuit& c = k.circuit;
  // Series R and C from the input and R parallel C to the output at the
  // minus input; R2 from the input, R1 to ground and RF to the output at
  // the plus input.
  c.R("R_1", "in", "x", r);
  c.C("C_1", "x", "m", cap);
  c.R("R_2", "m", "out", r);
  c.C("C_2", "m", "out", cap);
  c.R("R2", "in", "p", Get(v, "R2"));
  c.R("R1", "p", "0", Get(v, "R1"));
  c.R("RF", "p", "out", Get(v, "RF"));
  c.OpAmp("U1", "p", "m", "out");
  k.reference = Reference::Start;
  k.sweep = SweepAround(f0, f0);
  k.probes.push_back(P(Probe::NotchAt, M("fnotch", "notch frequency", "Hz", f0)));
  k.probes.push_back(P(Probe::StopBand, M("bw", "notch bandwidth", "Hz", bw)));
  // The values hold no target for the depth, so it is entered with 0 under Rule::Info. The same
  // goes for code 25.
  k.probes.push_back(P(Probe::DepthDb, M("depth", "notch depth", "dB", 0, Rule::Info)));
  return Linear(k, "Wien bridge notch filter, code 24");
}

Report TwinTeeNotch(const Values& v) {
  const double f0 = Get(v, "F0");
  LinearCheck k;
  Circuit& c = k.circuit;
  // Upper tee R1, R2 with C3 to the op-amp output, which multiplies C3
  // (R3 to R6); lower tee C1, C2 with C4 and R7 + R8 to ground. The two
  // potentiometers R6 and R8 stand at the middle of their travel.
  c.R("R1", "in", "t", Get(v, "R1"));
  c.R("R2", "t", "out", Get(v, "R2"));
  c.C("C3", "t", "o", Get(v, "C3"));
  c.R("R5", "t", "m", Get(v, "R5"));
  c.R("R3", "o", "j", Get(v, "R3"));
  c.R("R4", "j", "m", Get(v, "R4"));
  c.R("R6", "j", "0", Get(v, "R6") / 2);
  c.OpAmp("U1", "0", "m", "o");
  c.C("C1", "in", "b", Get(v, "C1"));
  // C1 and C2 of the lower tee are equal, so C2 takes the value of C1 and RequiredValues asks for
  // no C2.
  c.C("C2", "b", "out", Get(v, "C1"));
  c.C("C4", "b", "0", Get(v, "C4"));
  c.R("R7", "b", "w", Get(v, "R7"));
  c.R("R8", "w", "0", Get(v, "R8") / 2);
  // The output feeds a high-impedance load.
  c.R("RL", "out", "0", 1e9);
  k.reference = Reference::Start;
  k.sweep = SweepAround(f0, f0);
  k.probes.push_back(P(Probe::NotchAt, M("fnotch", "notch frequency", "Hz", f0)));
  k.probes.push_back(P(Probe::DepthDb, M("depth", "notch depth", "dB", 0, Rule::Info)));
  return Linear(k, "Twin tee notch filter, code 25");
}

Report LowPass1(const Values& v) {
  const double fc = Get(v, "FC"), psi = Get(v, "PSI"), ratio = Get(v, "RATIO");
  LinearCheck k;
  Circuit& c = k.circuit;
  c.R("R1", "in", "a", Get(v, "R1"));
  c.R("R2", "a", "b", Get(v, "R2"));
  c.C("C1", "a", "out", Get(v, "C1"));
  c.C("C2", "b", "0", Get(v, "C2"));
  // The minus input is tied to the output, which makes a follower with a gain of 1 at DC. There is
  // no gain target to probe.
  c.OpAmp("U1", "b", "out", "out");
  k.reference = Reference::Start;
  k.sweep = SweepAround(fc, ratio * fc);
  k.probes.push_back(P(Probe::FallFirst, M("f3db", "-3 dB point", "Hz", fc)));
  // A second-order low-pass has turned the phase by 90 degrees at its natural frequency whatever
  // its damping, so the phase finds that frequency even where the -3 dB point lies elsewhere. FC
  // 1000 with RATIO 1.5 gives a target of 1500 Hz.
  k.probes.push_back(P(Probe::PhaseAt, M("fn", "natural frequency", "Hz", ratio * fc), -kPi / 2));
  // The Q is read at the same phase. PSI 0.5 gives a target of 1, and PSI must not be 0.
  k.probes.push_back(P(Probe::QAtPhase, M("q", "Q (1 / 2 PSI)", "", 1 / (2 * psi)), -kPi / 2));
  return Linear(k, "Active low-pass filter 1, code 26");
}

Report LowPass2(const Values& v) {
  const double fc = Get(v, "FC"), gain = Get(v, "K");
  LinearCheck k;
  Circuit& c = k.circuit;
  c.R("R1", "in", "a", Get(v, "R1"));
  c.C("C1", "a", "out", Get(v, "C1"));
  c.R("R2", "a", "b", Get(v, "R2"));
  c.C("C2", "b", "0", Get(v, "C2"));
  c.R("R4", "out", "d", Get(v, "R4"));
  c.R("R3", "d", "0", Get(v, "R3"));
  c.OpAmp("U1", "d", "b", "out");
  k.reference = Reference::Start;
  k.sweep = SweepAround(fc, fc);
  k.probes.push_back(P(Probe::FallFirst, M("f3db", "-3 dB point", "Hz", fc)));
  // The start of the sweep stands in for DC, so k.sweep has to be set before this line. K is a
  // ratio and must be greater than 0 for the logarithm: K 2 gives a target of 6.02 dB.
  k.probes.push_back(P(Probe::GainDbAt, Gain("gain", "DC gain", 20 * std::log10(gain)), k.sweep.start));
  Report rep = Linear(k, "Active low-pass filter 2, code 27");
  if (!Meets(rep.measures[0], rep.measures[0].achieved)) rep.why = kWhyLowPass2;
  return rep;
}

Report ButterworthThompson(const Values& v) {
  const double fc = Get(v, "FC"), g = Get(v, "G"), mu = Get(v, "MU");
  LinearCheck k;
  Circuit& c = k.circuit;
  c.R("R1", "in", "a", Get(v, "R1"));
  c.C("C1", "a", "0", Get(v, "C1"));
  c.R("R3", "a", "out", Get(v, "R3"));
  c.R("R2", "a", "m", Get(v, "R2"));
  c.C("C2", "m", "out", Get(v, "C2"));
  c.R("R4", "p", "0", Get(v, "R4"));
  c.OpAmp("U1", "p", "m", "out");
  k.reference = Reference::Start;
  k.sweep = SweepAround(fc, fc);
  // Inverting: the phase falls from 180 degrees through 90 at the corner.
  k.probes.push_back(P(Probe::PhaseAt, M("fn", "corner frequency", "Hz", fc), kPi / 2));
  // MU 0 gives a Q of 0.707, the Butterworth response, and MU 1 gives 0.577, the Thompson one. MU
  // has to stay above -2 for the root and the division.
  k.probes.push_back(P(Probe::QAtPhase, M("q", "Q (1 / sqrt(MU + 2))", "", 1 / std::sqrt(mu + 2)), kPi / 2));
  k.probes.push_back(P(Probe::GainDbAt, Gain("gain", "DC gain", 20 * std::log10(g)), k.sweep.start));
  return Linear(k, "Butterworth-Thompson low-pass filter, code 28");
}

Report OpAmpStage(int code, const Values& v) {
  const double g = Get(v, "G"), gbw = Get(v, "GBW");
  LinearCheck k;
  Circuit& c = k.circuit;
  double bw;
  if (code == 41) {
    c.R("R1", "in", "m", Get(v, "R1"));
    c.R("R2", "m", "out", Get(v, "R2"));
    c.R("R3", "p", "0", Get(v, "R3"));
    c.OpAmp("U1", "p", "m", "out", gbw);
    // The bandwidth shrinks by the gain from the plus input, which is G + 1 in an inverting stage
    // and G in a non-inverting one. With GBW 1 MHz and G 10 that gives about 90.9 kHz here and 100
    // kHz for code 42.
    bw = gbw / (g + 1);
  } else {
    c.R("R1", "m", "0", Get(v, "R1"));
    c.R("R2", "m", "out", Get(v, "R2"));
    c.OpAmp("U1", "in", "m", "out", gbw);
    bw = gbw / g;
  }
  k.reference = Reference::Start;
  k.sweep = SweepAround(bw, bw);
  // The sweep is placed around the expected bandwidth, and its start is used as the DC point, so
  // it has to be set first. G 10 gives a target of 20 dB.
  k.probes.push_back(P(Probe::GainDbAt, Gain("gain", "DC gain", 20 * std::log10(g)), k.sweep.start));
  k.probes.push_back(P(Probe::FallFirst, M("f3db", "closed loop bandwidth", "Hz", bw)));
  return Linear(k, code == 41 ? "Inverting amplifier, code 41" : "Non-inverting amplifier, code 42");
}

}  // namespace

// Closed forms: supplies, class A, 555 (checks_closed.cpp).
Report SupplyCheck(int code, const Values& v);
// These stand outside the unnamed namespace because their definitions are in another source file
// and could not be linked to names private to this one.
Report TransformerlessCheck(const Values& v);
Report InterruptCheck(const Values& v);
Report ClassACheck(const Values& v);
Report MonostableCheck(const Values& v);
Report AstableCheck(const Values& v);

bool HasCircuit(int code) {
  return (code >= 1 && code <= 14) || (code >= 21 && code <= 28) || (code >= 31 && code <= 35) || code == 41 ||
         code == 42 || code == 50 || code == 61 || code == 62;
}

std::vector<std::string> RequiredValues(int code) {
  // The names must be spelled as the checks look them up: the passive sections use fc and finf,
  // the active filters FC and F0. A part used twice in a circuit is listed once, and an unknown
  // code gives an empty list.
  switch (code) {
    case 1:
    case 2: return {"R", "fc", "C", "L"};
    case 3:
    case 4: return {"R", "fc", "finf", "LA", "LB", "C"};
    case 5:
    case 6: return {"R", "fc", "finf", "CA", "CB", "LA"};
    case 7: return {"R", "fc", "LA", "LB", "C"};
    case 8: return {"R", "fc", "CA", "CB", "LA"};
    case 9: return {"R", "fc", "finf", "CA", "CB", "LA"};
    case 10: return {"R", "fc", "finf", "LA", "LB", "C"};
    case 11:
    case 12:
    case 13:
    case 14: return {"R", "f1", "f2", "L1", "L2", "C1", "C2"};
    case 21: return {"F0", "BW", "C1", "C2", "R1", "R2", "R3", "R4", "R5"};
    case 22: return {"GBW", "F0", "G", "Q", "C", "R1", "R2", "R3", "R4", "R5"};
    case 23: return {"Q", "G", "F0", "C", "R1", "R2", "R3"};
    case 24: return {"F0", "BW", "R1", "R2", "RF", "R", "C"};
    case 25: return {"F0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "C1", "C3", "C4"};
    case 26: return {"FC", "PSI", "RATIO", "R1", "R2", "C1", "C2"};
    case 27: return {"FC", "K", "D", "R1", "R2", "R3", "R4", "C1", "C2"};
    case 28: return {"FC", "G", "MU", "R1", "R2", "R3", "R4", "C1", "C2"};
    case 31:
    case 32:
    case 33: return {"Vo", "Vr", "Vp", "VL", "VN", "VH", "I", "Vs", "C"};
    case 34: return {"Vac", "Vdc", "f", "RL", "C"};
    case 35: return {"Vu", "Vd", "Vl", "I", "Cs", "t"};
    case 41: return {"G", "GBW", "R1", "R2", "R3"};
    case 42: return {"G", "GBW", "R1", "R2"};
    case 50: return {"type", "T1", "T2", "Bmin", "Bmax", "Vcc", "Vce", "Icbo", "Imin", "Imax", "R1", "R2", "R3", "R4"};
    case 61: return {"T", "C", "R1"};
    case 62: return {"F", "D", "C", "R1", "R2"};
  }
  return {};
}

std::optional<Report> CheckDesign(int code, const Values& values, std::string* error) {
  // The dispatch below relies on this test. Its first branch takes any code up to 14 and its last
  // one whatever is left, so a code added to HasCircuit alone would end up in AstableCheck.
  if (!HasCircuit(code)) {
    if (error) *error = "this calculator has no circuit to check";
    return std::nullopt;
  }
  try {
    Report r;
    if (code <= 14) r = Passive(code, values);
    else if (code == 21) r = ActiveBandpass(values);
    else if (code == 22) r = StateVariable(values);
    else if (code == 23) r = MultipleFeedback(values);
    else if (code == 24) r = WienNotch(values);
    else if (code == 25) r = TwinTeeNotch(values);
    else if (code == 26) r = LowPass1(values);
    else if (code == 27) r = LowPass2(values);
    else if (code == 28) r = ButterworthThompson(values);
    else if (code >= 31 && code <= 33) r = SupplyCheck(code, values);
    else if (code == 34) r = TransformerlessCheck(values);
    else if (code == 35) r = InterruptCheck(values);
    else if (code == 41 || code == 42) r = OpAmpStage(code, values);
    else if (code == 50) r = ClassACheck(values);
    else if (code == 61) r = MonostableCheck(values);
    else r = AstableCheck(values);
    r.code = code;
    return r;
  } catch (const Missing& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace check
