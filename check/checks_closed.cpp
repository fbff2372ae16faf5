// The closed-form checks: the regulated supplies at low line, the
// transformerless supply, the hold-up time, the class-A bias at its
// extremes and the 555 timing networks; each with a transient or DC deck
// that simulates the same circuit.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "check/detail.h"
#include "check/linear.h"
#include "check/report.h"

namespace check {

using detail::Get;
using detail::M;

namespace {

constexpr double kLineHz = 60;  // the supplies are designed for a 60 Hz line

constexpr const char* kWhySupply =
    "The design centres the ripple on the regulator's need: at low line the troughs fall below it, with no margin.";
constexpr const char* kWhyTransformerless =
    "The formula treats the load as a resistor on the line; the bridge and its capacitor make the output 11-15 % "
    "lower.";
constexpr const char* kWhyClassANear =
    "At one temperature and gain extreme the collector takes most of the supply: the transistor is near saturation.";
constexpr const char* kWhyClassASaturated =
    "The bias pairs the highest current with the lowest gain: hot and at the highest gain the transistor saturates.";

std::string N(double x) { return SpiceNumber(x); }

// A diode that conducts with no drop of its own (a few millivolts); the
// drop of the real rectifier is a source in series with it.
constexpr const char* kIdealDiode = ".model DIDEAL D(IS=1e-12 N=0.01)\n";

// The rectified winding feeding the reservoir capacitor with a constant
// load current: the time after a peak at which the falling capacitor
// voltage meets the next rising half-wave.
double CatchUp(double sourcePeak, double drop, double current, double farads) {
  const double w = 2 * std::numbers::pi * kLineHz;
  // Half a line period, 8.33 ms at 60 Hz: the rectified source peaks this often, so the next peak
  // marks the far end of the search.
  const double half = 1 / (2 * kLineHz);
  // Capacitor voltage less rectified source voltage. The drop stands in both terms and cancels, so
  // it has no bearing on the meeting time.
  auto gap = [&](double t) {
    return (sourcePeak - drop - current * t / farads) - (sourcePeak * std::fabs(std::cos(w * t)) - drop);
  };
  // The source reaches zero at the quarter wave, 4.17 ms, and rises from there to its next peak at
  // 8.33 ms. Over that stretch the gap falls steadily, and with a positive load current it is
  // negative at the end, so the bracket holds a single root.
  double lo = half / 2, hi = half;
  if (gap(lo) <= 0) return lo;  // the capacitor falls below the source before the quarter wave
  // A positive gap means the capacitor is still above the source, so the meeting lies later and lo
  // moves up. With no load current the search runs to the full half period, and the ripple is then
  // zero.
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (gap(mid) > 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace

// Codes 31 to 33 share one model: CatchUp gives the discharge time, that gives ripple and trough,
// and the trough gives the regulated output. The deck is built from the same peak, drop, current
// and capacitance, so its measures can be held against these figures.
Report SupplyCheck(int code, const Values& v) {
  const double vo = Get(v, "Vo"), vr = Get(v, "Vr"), vp = Get(v, "Vp"), vl = Get(v, "VL"), vn = Get(v, "VN");
  const double i = Get(v, "I"), vs = Get(v, "Vs"), c = Get(v, "C");
  // The winding at low line and full load: the design's own 8 % sag.
  const double peak = std::sqrt(2.0) * vs * vl / vn * 0.92;
  // Code 32 conducts through two diodes in series, 2 x 1.25 V; the other codes have one in each
  // path.
  const double drop = code == 32 ? 2.5 : 1.25;
  const double t = CatchUp(peak, drop, i, c);
  // A constant current discharges the capacitor in a straight line: 1 A for 7 ms from 4700 uF
  // takes off about 1.49 V.
  const double ripple = i * t / c;
  const double trough = peak - drop - ripple;
  Report r;
  // The regulator needs Vo + Vr at its input; the output shows whether it
  // gets it.
  Measure low = M("vmin", "lowest regulator input, low line", "V", vo + vr, Rule::Info);
  low.achieved = trough;
  Measure rip = M("ripple", "ripple, low line", "V", vp, Rule::AtMost);
  rip.achieved = ripple;
  Measure out = M("vout", "output, low line", "V", vo);
  // Once the trough is under Vo + Vr the output follows it, Vr lower. With Vo 5 V, Vr 3 V and a
  // trough of 7.5 V the output dips to 4.5 V; with a trough of 8 V or more it stays at 5 V.
  out.achieved = std::min(vo, trough - vr);
  r.measures = {low, rip, out};
  if (!Meets(out, out.achieved) && trough < vo + vr) r.why = kWhySupply;

  const double period = 1 / kLineHz;
  std::ostringstream d;
  d << "* "
    << (code == 31   ? "Two-diode full-wave supply, code 31"
        : code == 32 ? "Bridge full-wave supply, code 32"
                     : "Dual-output supply, code 33")
    << ", at low line and full load\n";
  d << "* winding peak sqrt(2) Vs VL/VN less the 8 % sag under load; "
    << (code == 32 ? "the bridge as two paths of two diodes, 2.5 V" : "one diode in each path, 1.25 V") << "\n";
  // Two sources in antiphase feed the capacitor by turns, one for each half-wave, which gives the
  // peak every half period that CatchUp counts on.
  d << "VA wa 0 SIN(0 " << N(peak) << ' ' << N(kLineHz) << ")\n";
  d << "VB wb 0 SIN(0 " << N(-peak) << ' ' << N(kLineHz) << ")\n";
  d << "VDA wa da DC " << N(drop) << "\nDA da cap DIDEAL\n";
  d << "VDB wb db DC " << N(drop) << "\nDB db cap DIDEAL\n";
  // Starting the capacitor at its peak level, together with uic below, spares the run a long
  // charge from zero.
  d << "C cap 0 " << N(c) << " IC=" << N(peak - drop) << "\n";
  d << "IL cap 0 DC " << N(i) << "\n";
  d << "* the regulator: the output voltage while its input allows\n";
  d << "BREG reg 0 V=min(" << N(vo) << ", v(cap)-" << N(vr) << ")\nRREG reg 0 1k\n";
  if (code == 33) {
    d << "* the negative rail, the mirror of the positive one\n";
    // Here the drop source lifts the cathode side: the diode conducts when the winding is more
    // than the drop below ncap, so the rail peaks at -(peak - drop).
    d << "VDNA xa wa DC " << N(drop) << "\nDNA ncap xa DIDEAL\n";
    d << "VDNB xb wb DC " << N(drop) << "\nDNB ncap xb DIDEAL\n";
    d << "C2 ncap 0 " << N(c) << " IC=" << N(-(peak - drop)) << "\n";
    // The nodes are swapped against IL, so this load drives current into ncap and pulls the
    // negative rail up towards ground.
    d << "IL2 0 ncap DC " << N(i) << "\n";
  }
  d << kIdealDiode;
  d << ".save v(cap) v(reg)\n";
  // The last number caps the time step at 1/4000 period, about 4.2 us, so that the narrow charging
  // pulses and the troughs are resolved.
  d << ".tran " << N(period / 4000) << ' ' << N(6 * period) << " 0 " << N(period / 4000) << " uic\n";
  // The measures read the sixth cycle, after the start-up has had five to die away. One full cycle
  // holds both half-waves, hence a trough and a peak of each path.
  d << ".meas tran vmin min v(cap) from=" << N(5 * period) << " to=" << N(6 * period) << "\n";
  d << ".meas tran vmax max v(cap) from=" << N(5 * period) << " to=" << N(6 * period) << "\n";
  d << ".meas tran ripple param='vmax-vmin'\n";
  d << ".meas tran vout min v(reg) from=" << N(5 * period) << " to=" << N(6 * period) << "\n";
  d << ".end\n";
  r.deck = d.str();
  return r;
}

Report TransformerlessCheck(const Values& v) {
  const double vac = Get(v, "Vac"), vdc = Get(v, "Vdc"), f = Get(v, "f"), rl = Get(v, "RL"), c = Get(v, "C");
  // The series capacitor moves 4 C (Vpeak - Vbridge) a cycle into the
  // smoothed load; two silicon diodes conduct.
  const double vpk = std::sqrt(2.0) * vac, diodes = 1.4, filter = 1000e-6;
  // The mean current is 4 f C (Vpk - 1.4 - Vout) and also Vout / RL; solving for Vout gives x (Vpk
  // - 1.4) / (1 + x). For 120 V, 60 Hz, 1 uF and 1 kOhm, x is 0.24 and the output about 32.6 V.
  const double x = 4 * f * c * rl;
  const double vout = x * (vpk - diodes) / (1 + x);
  Report r;
  Measure out = M("vout", "output voltage", "V", vdc);
  out.achieved = vout;
  r.measures = {out};
  if (!Meets(out, vout)) r.why = kWhyTransformerless;

  // The smoothing capacitor sees the load in parallel with 1 / (4 f C), the equivalent resistance
  // of the series capacitor. With the figures above that is 1000 || 4167 = 806 ohms, so tau is
  // 0.81 s.
  const double tau = filter * (rl * (1 / (4 * f * c)) / (rl + 1 / (4 * f * c)));
  const double period = 1 / f;
  // Eight time constants let the output settle to within about 0.03 %. The run lasts at least ten
  // periods, is capped near 40 s, and is rounded up to whole periods: 6.45 s at 60 Hz becomes 388
  // periods.
  const double stop = period * std::ceil(std::clamp(8 * tau, 10 * period, 40.0) / period);
  std::ostringstream d;
  d << "* Transformerless supply, code 34: series capacitor, bridge, 1000 uF across the load\n";
  d << "VAC line 0 SIN(0 " << N(vpk) << ' ' << N(f) << ")\n";
  d << "CS line a " << N(c) << "\n";
  d << "VD1 a d1 DC 0.7\nD1 d1 p DIDEAL\n";
  d << "VD2 0 d2 DC 0.7\nD2 d2 p DIDEAL\n";
  d << "VD3 m d3 DC 0.7\nD3 d3 a DIDEAL\n";
  d << "VD4 m d4 DC 0.7\nD4 d4 0 DIDEAL\n";
  d << "CF p m " << N(filter) << "\n";
  d << "RL p m " << N(rl) << "\n";
  // The load floats between p and m, neither of them ground, so this source carries their
  // difference to a grounded node that can be saved and averaged.
  d << "BOUT vo 0 V=v(p)-v(m)\nRBO vo 0 1k\n";
  d << kIdealDiode;
  // The shunt gives each node a weak path to ground, which the nodes behind the series capacitor
  // lack while the diodes block.
  d << ".options method=gear rshunt=1e10\n";
  d << ".save v(vo)\n";
  d << ".tran " << N(period / 200) << ' ' << N(stop) << " 0 " << N(period / 200) << " uic\n";
  d << ".meas tran vout avg v(vo) from=" << N(stop - period) << " to=" << N(stop) << "\n";
  d << ".end\n";
  r.deck = d.str();
  return r;
}

Report InterruptCheck(const Values& v) {
  const double vu = Get(v, "Vu"), vd = Get(v, "Vd"), vl = Get(v, "Vl"), i = Get(v, "I"), cs = Get(v, "Cs");
  const double t = Get(v, "t");
  Report r;
  Measure hold = M("thold", "hold-up time", "s", t);
  // The capacitor may fall from Vu to Vl + Vd before the load loses its supply. From 15 V down to
  // 5 + 2 V, 1000 uF at 0.1 A lasts 8 x 0.001 / 0.1 = 0.08 s.
  hold.achieved = (vu - vd - vl) * cs / i;
  r.measures = {hold};
  std::ostringstream d;
  d << "* Power supply interrupt time, code 35: the storage capacitor carries the load\n";
  d << "C cap 0 " << N(cs) << " IC=" << N(vu) << "\n";
  d << "IL cap 0 DC " << N(i) << "\n";
  d << ".save v(cap)\n";
  // Twice the longer of the computed and the wanted time, so the crossing falls inside the run
  // even when the part gives more time than asked for.
  const double stop = 2 * std::max(hold.achieved, t);
  d << ".tran " << N(stop / 20000) << ' ' << N(stop) << " 0 " << N(stop / 20000) << " uic\n";
  d << ".meas tran thold when v(cap)=" << N(vd + vl) << " fall=1\n";
  d << ".end\n";
  r.deck = d.str();
  return r;
}

// Solves the bias network twice, cold with the lowest gain and hot with the highest, and writes
// both as independent circuits into one deck, told apart by the suffixes lo and hi.
Report ClassACheck(const Values& v) {
  const int type = Get(v, "type") != 0 ? 1 : 0;
  const double t1 = Get(v, "T1"), t2 = Get(v, "T2"), bmin = Get(v, "Bmin"), bmax = Get(v, "Bmax");
  const double vcc = Get(v, "Vcc"), vce = Get(v, "Vce"), icbo = Get(v, "Icbo");
  const double imin = Get(v, "Imin"), imax = Get(v, "Imax");
  const double r1 = Get(v, "R1"), r2 = Get(v, "R2"), r3 = Get(v, "R3"), r4 = Get(v, "R4");
  // The transistor at each extreme, in the design's own model: the gain
  // and base-emitter voltage with temperature, leakage only when hot
  // (germanium's growing with temperature).
  struct Extreme {
    const char* tag;
    double beta, vbe, leak;
    double ie = 0, vce = 0;
  };
  // Type 0 starts from 0.2 V and type 1 from 0.7 V, both at 25 degrees; the voltage then falls 2.5
  // mV a degree, so type 1 at 65 degrees has 0.6 V.
  const double vbe0 = 0.2 + type * 0.5;
  const double dt = t2 - 25;
  const double kGe = 0.00895 - dt * 0.00565 + dt * dt * 0.00048;
  // The gain factor is close to one at 25 degrees: exp(0.14375) x 0.865 = 0.999. In the hot case
  // (type - 1) is -1 for type 0, which adds kGe to the factor, and 0 for type 1, which drops it.
  Extreme lo{"lo", std::exp(t1 * 0.00575) * bmin * 0.865, vbe0 - 0.0025 * (t1 - 25), 0};
  Extreme hi{"hi", (std::exp(t2 * 0.00575) * 0.865 - (type - 1) * kGe) * bmax, vbe0 - 0.0025 * (t2 - 25),
             type == 0 ? std::exp(dt * 0.075) * icbo : icbo};
  // The divider R1, R2 is replaced by its Thevenin equivalent, a source vbb behind rb, which
  // leaves a single base loop to solve.
  const double vbb = vcc * r2 / (r1 + r2), rb = r1 * r2 / (r1 + r2);
  for (Extreme* e : {&lo, &hi}) {
    // From vbb = ib rb + vbe + ie R4 with ie = (beta + 1)(ib + leak). The leakage is multiplied by
    // the gain as well, so it takes its share of the drop over R4 before any base current flows.
    const double ib = (vbb - e->vbe - (e->beta + 1) * e->leak * r4) / (rb + (e->beta + 1) * r4);
    e->ie = (e->beta + 1) * (ib + e->leak);
    const double ic = e->beta * ib + (e->beta + 1) * e->leak;
    e->vce = vcc - ic * r3 - e->ie * r4;
  }
  Report r;
  Measure ieLo = M("ie_lo", "IE at T1, lowest gain", "mA", imin * 1000, Rule::AtLeast);
  ieLo.achieved = lo.ie * 1000;
  // This is a ceiling where the cold case has a floor: the emitter current may wander with
  // temperature and gain, but must stay between Imin and Imax. Both are in amperes and are shown
  // in mA.
  Measure ieHi = M("ie_hi", "IE at T2, highest gain", "mA", imax * 1000, Rule::AtMost);
  ieHi.achieved = hi.ie * 1000;
  // The stage keeps at least half the collector-emitter voltage it was
  // designed for at either extreme.
  Measure vceLo = M("vce_lo", "Vce at T1, lowest gain", "V", vce / 2, Rule::AtLeast);
  vceLo.achieved = lo.vce;
  Measure vceHi = M("vce_hi", "Vce at T2, highest gain", "V", vce / 2, Rule::AtLeast);
  vceHi.achieved = hi.vce;
  r.measures = {ieLo, ieHi, vceLo, vceHi};
  // Below about 0.2 V the transistor is saturated and the linear model's
  // figures only say how far.
  if (std::min(lo.vce, hi.vce) < 0.2) r.why = kWhyClassASaturated;
  else if (!Meets(vceLo, vceLo.achieved) || !Meets(vceHi, vceHi.achieved)) r.why = kWhyClassANear;

  std::ostringstream d;
  d << "* Class-A stage bias, code 50, at its two extremes (lo: T1, lowest gain, no leakage; hi: T2, highest gain)\n";
  d << "* the transistor: base-emitter voltage source, collector current gain * IB plus leakage\n";
  d << "VCC vcc 0 DC " << N(vcc) << "\n";
  // The .dc analysis needs a source to sweep. This one touches neither stage, and the results are
  // read at its 0 V point.
  d << "VDUM dum 0 DC 0\nRDUM dum 0 1\n";
  for (const Extreme* e : {&lo, &hi}) {
    const std::string s = e->tag;
    d << "R1_" << s << " vcc b_" << s << ' ' << N(r1) << "\n";
    d << "R2_" << s << " b_" << s << " 0 " << N(r2) << "\n";
    d << "R3_" << s << " vcc c_" << s << ' ' << N(r3) << "\n";
    if (r4 > 0) {
      // A zero-volt source serves as the ammeter for the emitter current. With R4 zero the emitter
      // is grounded through it directly, which avoids a zero-ohm resistor.
      d << "VSE_" << s << " e_" << s << " f_" << s << " DC 0\n";
      d << "R4_" << s << " f_" << s << " 0 " << N(r4) << "\n";
    } else {
      d << "VSE_" << s << " e_" << s << " 0 DC 0\n";
    }
    d << "VBE_" << s << " b_" << s << " e_" << s << " DC " << N(e->vbe) << "\n";
    // The current source copies the current through VBE, which is the base current, times the
    // gain. VBE is therefore both the junction voltage and the sensing element.
    d << "F_" << s << " c_" << s << " e_" << s << " VBE_" << s << ' ' << N(e->beta) << "\n";
    d << "ILK_" << s << " c_" << s << " e_" << s << " DC " << N((e->beta + 1) * e->leak) << "\n";
  }
  d << ".dc VDUM 0 1 1\n";
  for (const Extreme* e : {&lo, &hi}) {
    const std::string s = e->tag;
    d << ".meas dc ie_" << s << "_a find i(VSE_" << s << ") at=0\n";
    d << ".meas dc ie_" << s << " param='ie_" << s << "_a*1000'\n";
    d << ".meas dc vc_" << s << " find v(c_" << s << ") at=0\n";
    d << ".meas dc ve_" << s << " find v(e_" << s << ") at=0\n";
    d << ".meas dc vce_" << s << " param='vc_" << s << "-ve_" << s << "'\n";
  }
  d << ".end\n";
  r.deck = d.str();
  return r;
}

Report MonostableCheck(const Values& v) {
  const double t = Get(v, "T"), c = Get(v, "C"), r1 = Get(v, "R1");
  Report r;
  // C1 charges through R1 from 0 to the 2/3 Vcc threshold: ln 3 R1 C1.
  Measure delay = M("tdelay", "time delay", "s", t);
  // With R1 100 kOhm and C1 10 uF this is 1.0986 x 1 s, about 1.1 s.
  delay.achieved = std::log(3.0) * r1 * c;
  r.measures = {delay};
  std::ostringstream d;
  d << "* 555 monostable, code 61: C1 charges through R1 from the trigger to 2/3 Vcc\n";
  // The delay does not depend on the supply, and 3 V puts the 2/3 threshold at exactly 2 V, the
  // level measured below.
  d << "VCC vcc 0 DC 3\n";
  d << "R1 vcc cap " << N(r1) << "\n";
  d << "C1 cap 0 " << N(c) << " IC=0\n";
  d << ".save v(cap)\n";
  const double stop = 2 * std::max(delay.achieved, t);
  d << ".tran " << N(stop / 20000) << ' ' << N(stop) << " 0 " << N(stop / 20000) << " uic\n";
  d << ".meas tran tdelay when v(cap)=2 rise=1\n";
  d << ".end\n";
  r.deck = d.str();
  return r;
}

Report AstableCheck(const Values& v) {
  const double f = Get(v, "F"), duty = Get(v, "D"), c = Get(v, "C"), r1 = Get(v, "R1"), r2 = Get(v, "R2");
  // C1 charges through R1 + R2 from 1/3 to 2/3 Vcc and discharges through
  // R2: each a time ln 2 R C.
  const double high = std::log(2.0) * (r1 + r2) * c, low = std::log(2.0) * r2 * c;
  Report r;
  Measure freq = M("freq", "frequency", "Hz", f);
  freq.achieved = 1 / (high + low);
  Measure share = M("duty", "duty cycle (R2 share)", "%", duty);
  share.achieved = 100 * low / (high + low);
  r.measures = {freq, share};
  std::ostringstream d;
  d << "* 555 astable, code 62: the comparators and the discharge transistor as a switch with hysteresis\n";
  d << "VCC vcc 0 DC 3\n";
  d << "R1 vcc dis " << N(r1) << "\n";
  d << "R2 dis cap " << N(r2) << "\n";
  d << "C1 cap 0 " << N(c) << " IC=0\n";
  d << "S1 dis 0 cap 0 SW555\n";
  // The switch closes at VT + VH = 2 V and opens at VT - VH = 1 V, the 2/3 and 1/3 points of the 3
  // V supply.
  d << ".model SW555 SW(VT=1.5 VH=0.5 RON=1e-3 ROFF=1e12)\n";
  d << ".save v(cap) v(dis)\n";
  // The run covers six of the longer period, wanted or achieved, while the step follows the
  // shorter one, so a large miss either way is still captured and resolved.
  const double period = std::max(high + low, 1 / f);
  const double step = std::min(high + low, 1 / f) / 4000;
  d << ".tran " << N(step) << ' ' << N(6 * period) << " 0 " << N(step) << " uic\n";
  // The first rise starts from an empty capacitor, not from 1/3 Vcc, and is longer than the later
  // ones. Timing from the second to the third skips it.
  d << ".meas tran tp trig v(cap) val=1.5 rise=2 targ v(cap) val=1.5 rise=3\n";
  d << ".meas tran freq param='1/tp'\n";
  // The discharge node is held near 0 V while the switch conducts, so its time below 0.3 V is the
  // discharge time.
  d << ".meas tran tlow trig v(dis) val=0.3 fall=2 targ v(dis) val=0.3 rise=2\n";
  d << ".meas tran duty param='100*tlow/tp'\n";
  d << ".end\n";
  r.deck = d.str();
  return r;
}

}  // namespace check
