#include "active/bandpass.h"

#include <cmath>
#include <string>

#include "active/page.h"
#include "console/number_form.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

// ---------------------------------------------------------------------------
// Formulas

bool BandwidthTooWide(Single f0, Single bw) { return Store(static_cast<double>(bw) / f0) >= 0.5f; }

ActiveBandpassDesign ActiveBandpassFormulas(Single f0, Single bw, Single c1) {
  ActiveBandpassDesign d;
  d.q = Store(static_cast<double>(f0) / bw);
  d.w = Store(static_cast<double>(c1) * 6.28f * f0);
  d.k = Store((6.5f - 1.0 / d.q) * 0.333f);
  d.r[2] = Store(0.666f / static_cast<double>(d.w));
  d.r[1] = Store(static_cast<double>(d.r[2]) * 3);
  d.r[3] = Store(4 / static_cast<double>(d.w));
  d.r[5] = Store(100000 / static_cast<double>(d.k));
  d.r[4] = Store((d.k + (-1.0)) * d.r[5]);
  return d;
}

Single StateVariableSuggestedCap(Single f0) { return Store(1 / (static_cast<double>(f0) * 0.628318f)); }

Single CapInFarads(Single entered, const std::string& unit) {
  if (unit == "ufd") return Store(static_cast<double>(entered) * 1E-06f);
  if (unit == "nfd") return Store(static_cast<double>(entered) * 1E-09f);
  return Store(static_cast<double>(entered) * 1E-12f);
}

bool ActiveBandpassDesign::Buildable() const {
  for (int j = 1; j <= 5; ++j)
    if (!::Buildable(r[j])) return false;
  return true;
}

bool StateVariableDesign::Buildable() const {
  for (int k = 1; k <= 5; ++k)
    if (!::Buildable(r[k])) return false;
  return true;
}

StateVariableDesign StateVariableFormulas(Single gbw, Single f0, Single gain, Single q, Single c) {
  StateVariableDesign d;
  d.r[2] = 100000;
  d.r[4] = 100000;
  const double f = f0;
  d.a = Store(std::pow(10.0, gain / 20.0));
  d.r[1] = Store(d.r[2] / static_cast<double>(d.a) * q);
  d.r[3] = Store((1 - f / gbw) / (static_cast<double>(c) * f * 6.28318f));
  // The summing stage's plus input takes R5 / (R4 + R5) of the band-pass
  // output, and its own gain from there is 2 + R2/R1 = 2 + A/Q; the loop
  // then has 1/Q = (2 + A/Q) R5 / (R4 + R5), so (R4 + R5) / R5 = 2Q + A.
  d.p = Store(2.0 * q + d.a);
  d.n = Store(static_cast<double>(d.p) * 2 * f / gbw + 1);
  d.r[5] = Store(d.r[4] / (static_cast<double>(d.p) / d.n + (-1.0)));
  return d;
}

Refusal StateVariableCenterRefusal(Single gbw, Single f0) {
  // With 2 F0 / GBW at 1 or more, P / N stays below 1 for every Q and gain.
  if (2.0 * f0 >= gbw) return {" The op amp is too slow: keep the", " frequency below half its bandwidth."};
  return {};
}

namespace {

// The largest Q the page's field takes.
constexpr double kLargestStateVariableQ = 99999999;

}  // namespace

Refusal StateVariableGainRefusal(Single gain) {
  const double a = Store(std::pow(10.0, gain / 20.0));
  if (!std::isfinite(a) || 100000 / a * kLargestStateVariableQ < kSmallestResistor)
    return {" This gain is too high to build:", " R1 would be below 1 Ohm."};
  return {};
}

Refusal StateVariableQRefusal(Single gbw, Single f0, Single gain, Single q) {
  const StateVariableDesign d = StateVariableFormulas(gbw, f0, gain, q, 1E-09f);
  if (!::Buildable(d.r[1])) return {" Q too low for this gain: R1 would", " be below 1 Ohm."};
  if (!(d.r[5] > 0) || !std::isfinite(d.r[5])) return {" The op amp is too slow for this", " gain and Q: enter a higher Q."};
  if (!::Buildable(d.r[5])) return {" Q too high: R5 would be below", " 1 Ohm."};
  return {};
}

Refusal StateVariableCapRefusal(Single gbw, Single f0, Single gain, Single q, Single c) {
  if (!::Buildable(StateVariableFormulas(gbw, f0, gain, q, c).r[3])) return {" Too large: R3 would be below 1 Ohm.", ""};
  return {};
}

Single RequiredTransitionFrequency(Single f0) { return Store(Int(static_cast<double>(f0) * 100 + 0.5f)); }

Single MultipleFeedbackSuggestedCap(Single f0) {
  return Store(KeepThreeDigits(100000 / (static_cast<double>(f0) * 6.28318f), 0));
}

bool MultipleFeedbackDesign::Buildable() const {
  for (int k = 1; k <= 3; ++k)
    if (!::Buildable(r[k])) return false;
  return true;
}

MultipleFeedbackDesign MultipleFeedbackFormulas(Single q, Single gain, Single f0, Single capNanofarads) {
  MultipleFeedbackDesign d;
  const Single cu = Store(static_cast<double>(capNanofarads) * 0.001f);
  const double f = f0;
  d.r[3] = Store(q / (static_cast<double>(cu) * 1E-06f * f * 3.14159f));
  d.r[1] = Store(d.r[3] / (std::pow(10.0, gain / 20.0) * 2));
  d.s = Store(std::pow(f * 6.28318f * cu * 1E-06f, 2));
  // The center frequency of this circuit satisfies 1/R1 + 1/R2 = R3 S.
  d.r[2] = Store(1 / (d.r[3] * static_cast<double>(d.s) - 1.0 / d.r[1]));
  return d;
}

Refusal MultipleFeedbackQRefusal(Single q) {
  if (2.0 * q * q <= 1) return {" Q must be above .71: no gain above", " 0 dB is possible below it."};
  return {};
}

Refusal MultipleFeedbackGainRefusal(Single q, Single gain) {
  const double limit = 2.0 * q * q;
  if (std::pow(10.0, gain / 20.0) < limit) return {};
  const double dB = Int(20 * std::log10(limit) * 100) / 100;
  return {" Too much gain for this Q: it must", " be below" + FormatNumber(dB) + "dB (2 x Q^2)."};
}

Refusal MultipleFeedbackCapRefusal(Single q, Single gain, Single f0, Single capNanofarads) {
  const MultipleFeedbackDesign d = MultipleFeedbackFormulas(q, gain, f0, capNanofarads);
  if (d.Buildable()) return {};
  if (!(d.r[2] > 0)) return {" No positive R2 for this gain and Q.", ""};
  return {" This capacitor is too large: a", " resistor would be below 1 Ohm."};
}

// ---------------------------------------------------------------------------
// Schematics

namespace {

void DrawActiveBandpassSchematic(Session& s) {
  if (IsEga(s)) {
    DrawOpAmp(s, "a0", "c15", "s5", 480, 180);
    DrawResistor(s, "a1", "c14", "s3", 395, 168);
    DrawResistor(s, "a1", "c14", "s3", 336, 190);
    DrawResistor(s, "a0", "c14", "s3", 425, 190);
    DrawGround(s, "c14", 425, 230);
    DrawCapacitor(s, "a1", "c14", "s5", 395, 190);
    DrawCapacitor(s, "a0", "c14", "s5", 445, 190);
    DrawGround(s, "c14", 445, 205);
    DrawResistor(s, "a0", "c14", "s3", 515, 205);
    DrawResistor(s, "a0", "c14", "s3", 515, 248);
    DrawGround(s, "c14", 515, 290);
    DrawLine(s, 410, 190, 479, 190, 14);
    DrawLine(s, 505, 205, 555, 205, 14);
    DrawLine(s, 395, 168, 395, 190, 14);
    DrawLine(s, 460, 220, 479, 220, 14);
    DrawLine(s, 460, 220, 460, 250, 14);
    DrawLine(s, 460, 250, 515, 250, 14);
    DrawLine(s, 453, 168, 515, 168, 14);
    DrawLine(s, 515, 168, 515, 205, 14);
    PrintAt(s, 13, 46, "R1");
    PrintAt(s, 12, 53, "R2");
    PrintAt(s, 15, 51, "C1");
    PrintAt(s, 16, 51, "R3");
    PrintAt(s, 15, 58, "C2");
    // R4 is the divider's upper leg, from the output to the tap on the
    // minus input; R5 the lower one to ground.
    PrintAt(s, 17, 67, "R4");
    PrintAt(s, 20, 67, "R5");
    InputMarks(s, 469, 215, 185, 2, 11);
    PrintAt(s, 15, 42, "E in");
    PrintAt(s, 15, 72, "E out");
  } else if (IsCga(s)) {
    DrawOpAmp(s, "a0", "c1", "s3", 150, 24);
    DrawResistor(s, "a1", "c2", "s2", 90, 18);
    DrawResistor(s, "a1", "c2", "s2", 53, 30);
    DrawResistor(s, "a0", "c2", "s2", 109, 30);
    DrawGround(s, "c2", 109, 60);
    DrawCapacitor(s, "a1", "c2", "s4", 90, 30);
    DrawCapacitor(s, "a0", "c2", "s4", 130, 30);
    DrawGround(s, "c2", 130, 45);
    DrawResistor(s, "a0", "c2", "s2", 181, 39);
    DrawResistor(s, "a1", "c2", "s2", 181, 69);
    DrawGround(s, "c2", 218, 75);
    DrawLine(s, 105, 30, 149, 30, 2);
    DrawLine(s, 166, 39, 220, 39, 2);
    DrawLine(s, 90, 18, 90, 30, 2);
    DrawLine(s, 140, 50, 149, 50, 2);
    DrawLine(s, 218, 75, 218, 69, 2);
    DrawLine(s, 140, 50, 140, 69, 2);
    DrawLine(s, 140, 69, 181, 69, 2);
    DrawLine(s, 125, 18, 181, 18, 2);
    DrawLine(s, 181, 18, 181, 40, 2);
    PrintAt(s, 3, 9, "R1");
    PrintAt(s, 2, 13, "R2");
    PrintAt(s, 6, 12, "C1");
    PrintAt(s, 7, 12, "R3");
    PrintAt(s, 6, 15, "C2");
    PrintAt(s, 7, 21, "R4");
    PrintAt(s, 8, 25, "R5");
    InputMarks(s, 141, 45, 25, 1, 3);
    PrintAt(s, 4, 2, "E in");
    PrintAt(s, 5, 30, "E out");
  }
}

// Summing amplifier on the left, the two integrators on the right: the
// lower one gives the band-pass output, the upper one (turned round) the
// low-pass that feeds back to the summing input.
void DrawStateVariableSchematic(Session& s) {
  if (IsEga(s)) {
    DrawOpAmp(s, "a0", "c15", "s4", 465, 205);  // summing amplifier
    DrawOpAmp(s, "a0", "c15", "s4", 575, 215);  // first integrator
    DrawOpAmp(s, "a2", "c15", "s4", 535, 190);  // second integrator
    DrawResistor(s, "a1", "c14", "s3", 389, 215);  // R1
    DrawResistor(s, "a1", "c14", "s3", 451, 170);  // R2, from the low-pass output
    DrawResistor(s, "a1", "c14", "s3", 451, 198);  // R2, feedback
    DrawResistor(s, "a1", "c14", "s3", 513, 225);  // R3 into the first integrator
    DrawResistor(s, "a1", "c14", "s3", 543, 160);  // R3 into the second integrator
    DrawResistor(s, "a1", "c14", "s3", 446, 275);  // R4
    DrawResistor(s, "a0", "c14", "s3", 446, 275);  // R5
    DrawCapacitor(s, "a1", "c14", "s7", 510, 135);  // C1
    DrawCapacitor(s, "a1", "c14", "s7", 570, 190);  // C2
    DrawGround(s, "c14", 548, 186);
    DrawGround(s, "c14", 562, 255);
    DrawGround(s, "c14", 446, 318);
    // Summing node and its three inputs.
    DrawLine(s, 451, 170, 451, 215, 14);
    DrawLine(s, 451, 215, 464, 215, 14);
    DrawLine(s, 513, 170, 515, 170, 14);
    DrawLine(s, 513, 198, 513, 225, 14);
    DrawLine(s, 485, 225, 513, 225, 14);
    // Second integrator: C1 across it, R3 from the band-pass output.
    DrawLine(s, 505, 135, 510, 135, 14);
    DrawLine(s, 505, 135, 505, 170, 14);
    DrawLine(s, 543, 135, 543, 160, 14);
    DrawLine(s, 536, 160, 543, 160, 14);
    DrawLine(s, 536, 180, 548, 180, 14);
    DrawLine(s, 548, 180, 548, 186, 14);
    // First integrator: C2 across it, plus input to ground.
    DrawLine(s, 570, 190, 570, 225, 14);
    DrawLine(s, 603, 190, 605, 190, 14);
    DrawLine(s, 562, 245, 574, 245, 14);
    DrawLine(s, 562, 245, 562, 255, 14);
    // Band-pass output, back to R3 and through R4 to the plus input.
    DrawLine(s, 595, 235, 635, 235, 14);
    DrawLine(s, 605, 160, 605, 275, 14);
    DrawLine(s, 508, 275, 605, 275, 14);
    DrawLine(s, 446, 235, 464, 235, 14);
    DrawLine(s, 446, 235, 446, 275, 14);
    InputMarks(s, 454, 210, 230, 2, 11);
    InputMarks(s, 562, 220, 240, 2, 11);
    InputMarks(s, 538, 155, 175, 2, 11);
    PrintAt(s, 15, 54, "R1");
    PrintAt(s, 12, 61, "R2");
    PrintAt(s, 9, 66, "C1");
    PrintAt(s, 14, 61, "R2");
    PrintAt(s, 16, 68, "R3");
    PrintAt(s, 19, 60, "R4");
    PrintAt(s, 11, 71, "R3");
    PrintAt(s, 13, 72, "C2");
    PrintAt(s, 22, 54, "R5");
    PrintAt(s, 16, 46, " E in");
    PrintAt(s, 16, 76, "E out");
  } else if (IsCga(s)) {
    // The same circuit, the three amplifiers in a row: summing amplifier,
    // band-pass integrator, low-pass integrator.
    DrawOpAmp(s, "a0", "c1", "s3", 70, 32);
    DrawOpAmp(s, "a0", "c1", "s3", 140, 36);
    DrawOpAmp(s, "a0", "c1", "s3", 210, 40);
    DrawResistor(s, "a1", "c2", "s2", 34, 38);    // R1
    DrawResistor(s, "a1", "c2", "s2", 104, 12);   // R2, from the low-pass output
    DrawResistor(s, "a1", "c2", "s2", 66, 28);    // R2, feedback
    DrawResistor(s, "a1", "c2", "s2", 100, 42);   // R3 into the band-pass integrator
    DrawResistor(s, "a1", "c2", "s2", 172, 46);   // R3 into the low-pass integrator
    DrawResistor(s, "a1", "c2", "s2", 98, 80);    // R4
    DrawResistor(s, "a0", "c2", "s2", 50, 56);    // R5
    DrawCapacitor(s, "a1", "c2", "s4", 200, 32);  // C1
    DrawCapacitor(s, "a1", "c2", "s4", 136, 28);  // C2
    DrawGround(s, "c2", 132, 66);
    DrawGround(s, "c2", 204, 70);
    DrawGround(s, "c2", 50, 86);
    // Summing node: R1, both R2.
    DrawLine(s, 66, 12, 66, 38, 2);
    DrawLine(s, 66, 38, 69, 38, 2);
    DrawLine(s, 66, 12, 104, 12, 2);
    DrawLine(s, 98, 28, 98, 47, 2);
    DrawLine(s, 85, 47, 100, 47, 2);
    DrawLine(s, 100, 47, 100, 42, 2);
    // Band-pass integrator.
    DrawLine(s, 132, 42, 139, 42, 2);
    DrawLine(s, 136, 28, 136, 42, 2);
    DrawLine(s, 152, 28, 162, 28, 2);
    DrawLine(s, 162, 28, 162, 80, 2);
    DrawLine(s, 155, 51, 170, 51, 2);
    DrawLine(s, 132, 60, 139, 60, 2);
    DrawLine(s, 132, 60, 132, 66, 2);
    // Low-pass integrator and its output back to R2.
    DrawLine(s, 170, 51, 170, 46, 2);
    DrawLine(s, 170, 46, 172, 46, 2);
    DrawLine(s, 204, 46, 209, 46, 2);
    DrawLine(s, 200, 32, 200, 46, 2);
    DrawLine(s, 216, 32, 232, 32, 2);
    DrawLine(s, 232, 12, 232, 55, 2);
    DrawLine(s, 225, 55, 232, 55, 2);
    DrawLine(s, 136, 12, 232, 12, 2);
    DrawLine(s, 204, 64, 209, 64, 2);
    DrawLine(s, 204, 64, 204, 70, 2);
    // Band-pass output, and through R4 to the plus input with R5.
    DrawLine(s, 130, 80, 162, 80, 2);
    DrawLine(s, 162, 76, 250, 76, 2);
    DrawLine(s, 56, 80, 98, 80, 2);
    DrawLine(s, 56, 56, 56, 80, 2);
    DrawLine(s, 50, 56, 69, 56, 2);
    InputMarks(s, 61, 33, 51, 1, 3);
    InputMarks(s, 128, 37, 55, 1, 3);
    InputMarks(s, 203, 41, 59, 1, 3);
    PrintAt(s, 4, 5, "R1");
    PrintAt(s, 3, 15, "R2");
    PrintAt(s, 3, 26, "C1");
    PrintAt(s, 3, 10, "R2");
    PrintAt(s, 7, 14, "R3");
    PrintAt(s, 9, 14, "R4");
    PrintAt(s, 5, 23, "R3");
    PrintAt(s, 3, 18, "C2");
    PrintAt(s, 10, 3, "R5");
    PrintAt(s, 6, 1, " E in");
    PrintAt(s, 9, 33, "E out");
  }
}

// Input resistor into a node that feeds the inverting input through C2 and
// the output through C1; R2 to ground, R3 from the output back to the input.
void DrawMultipleFeedbackSchematic(Session& s) {
  if (IsEga(s)) {
    DrawOpAmp(s, "a0", "c15", "s4", 525, 200);
    DrawCapacitor(s, "a1", "c14", "s5", 487, 164);  // C1
    DrawCapacitor(s, "a1", "c14", "s5", 487, 207);  // C2
    DrawResistor(s, "a1", "c14", "s3", 428, 207);   // R1
    DrawResistor(s, "a0", "c14", "s3", 487, 207);   // R2
    DrawResistor(s, "a0", "c14", "s3", 510, 164);   // R3
    DrawGround(s, "c14", 487, 250);
    DrawGround(s, "c14", 512, 245);
    DrawLine(s, 400, 207, 428, 207, 14);
    DrawLine(s, 487, 164, 487, 207, 14);
    DrawLine(s, 510, 206, 510, 210, 14);
    DrawLine(s, 510, 210, 524, 210, 14);
    DrawLine(s, 512, 230, 524, 230, 14);
    DrawLine(s, 512, 230, 512, 245, 14);
    DrawLine(s, 545, 220, 600, 220, 14);
    DrawLine(s, 560, 164, 560, 220, 14);
    DrawLine(s, 509, 164, 560, 164, 14);
    InputMarks(s, 515, 205, 225, 2, 11);
    PrintAt(s, 14, 57, "R1");
    PrintAt(s, 17, 59, "R2");
    PrintAt(s, 11, 62, "C1");
    PrintAt(s, 17, 63, "C2");
    PrintAt(s, 14, 66, "R3");
    PrintAt(s, 16, 52, "E in");
    PrintAt(s, 17, 75, "E out");
  } else if (IsCga(s)) {
    DrawOpAmp(s, "a0", "c1", "s3", 120, 46);
    DrawCapacitor(s, "a1", "c2", "s4", 72, 22);  // C1
    DrawCapacitor(s, "a1", "c2", "s4", 72, 52);  // C2
    DrawResistor(s, "a1", "c2", "s2", 40, 52);   // R1
    DrawResistor(s, "a0", "c2", "s2", 72, 52);   // R2
    DrawResistor(s, "a0", "c2", "s2", 90, 22);   // R3
    DrawGround(s, "c2", 72, 83);
    DrawGround(s, "c2", 110, 81);
    DrawLine(s, 72, 22, 72, 52, 2);
    DrawLine(s, 88, 22, 150, 22, 2);
    DrawLine(s, 90, 52, 119, 52, 2);
    DrawLine(s, 110, 70, 119, 70, 2);
    DrawLine(s, 110, 70, 110, 81, 2);
    DrawLine(s, 135, 61, 205, 61, 2);
    DrawLine(s, 150, 22, 150, 61, 2);
    InputMarks(s, 111, 47, 65, 1, 3);
    PrintAt(s, 4, 7, "C1");
    PrintAt(s, 5, 13, "R3");
    PrintAt(s, 6, 7, "R1");
    PrintAt(s, 8, 7, "R2");
    PrintAt(s, 8, 11, "C2");
    PrintAt(s, 6, 2, "E in");
    PrintAt(s, 8, 27, "E out");
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Pages

void ActiveBandpass(Session& s) {
  StartPage(s, 25, "Active Bandpass Filters",
            {"This bandpass filter is of simple design and can be fabricated with a",
             "conventional 741 operational amplifier. The program contains nine standard",
             "values for C1, enabling nine different designs for the same circuit parameters. ",
             "When run the program request the center frequency, bandwidth and resistor", "tolerance. "});
  if (IsEga(s)) DrawActiveBandpassSchematic(s);
  if (IsCga(s)) {
    BeginCgaDrawing(s, "     Active   Bandpass   Filters");
    DrawActiveBandpassSchematic(s);
    s.con.Locate(12, 1);
    PrintLines(s, {" This program designs a bandpass", " active filter. You must enter the",
                   " center frequency, bandwidth and", " tolerance of the resistors the",
                   " program will supply component", " values for nine standard values of",
                   " C1. You can then select the most", " convenient set of values to use"});
  }

  Single tolerance = 0, f0 = 0, bw = 0;
  InputTolerance(s, 21, 2, " Enter resistor tolerance (%): ", tolerance);
  for (;;) {
    InputHere(s, 8, " Enter center frequency (hz): ", f0);
    InputHere(s, 8, " Enter bandwidth (hz): ", bw);
    if (!BandwidthTooWide(f0, bw)) break;
    ClearRows(s, 12, 23);
    s.con.Bell();
    s.con.PrintLine(" Bandwidth must be less than");
    s.con.Bell();
    s.con.PrintLine(" 1/2 the center frequency");
    s.con.Bell();
  }

  for (int i = 1; i <= 9; ++i) {
    const ActiveBandpassDesign d = ActiveBandpassFormulas(f0, bw, StandardC1Values[i]);
    if (!d.Buildable()) {
      // The resistors fall as C1 grows: from this C1 on, R2 would be
      // below an ohm, so the larger values have no design to show.
      ShowNoLargerC1(s, 12);
      return;
    }
    Single c1 = 0, c2 = 0;
    std::string c1Unit, c2Unit;
    FirstCapShown(StandardC1Values[i], c1, c1Unit);
    c2 = Store(c1 * 0.5);
    SecondCapUnits(c2, c1Unit, c2Unit);

    ClearRows(s, 12, 23);
    s.con.PrintLine(" Filter component values are:");
    PrintValue(s, " C 1 =", c1, " " + c1Unit);
    PrintValue(s, " C 2 =", c2, " " + c2Unit);
    check::Values printed{{"F0", f0}, {"BW", bw}, {"C1", InBaseUnits(c1, c1Unit)}, {"C2", InBaseUnits(c2, c2Unit)}};
    for (int k = 1; k <= 5; ++k) {
      Single shown = 0;
      std::string unit;
      if (k <= 3) {
        StandardResistor(d.r[k], tolerance, shown, unit);
      } else {
        ExactResistor(d.r[k], shown, unit);
      }
      PrintIndexed(s, " R", k, shown, unit);
      printed["R" + std::to_string(k)] = InBaseUnits(shown, unit);
    }
    const OfferedCheck offer(s, 21, printed);
    PrintValue(s, " Center frequency =", f0, "hz");
    PrintValue(s, " Bandwidth =", bw, "hz");
    PrintValue(s, " Resistors =", tolerance, "%");

    if (i == 9) {
      WaitForMenu(s);
      return;
    }
    s.con.Locate(23, 1);
    int answer = 0;
    AskAnother(s, answer, " Another set of values (y/n)");
    if (answer == 0) return;
  }
}

void StateVariableBandpass(Session& s) {
  for (;;) {
    StartPage(s, 30, "State Variable Bandpass Filters",
              {"This state variable bandpass filter is built with three operational amplifiers.",
               "This active filter has several advantages over other types of filters. It can",
               "provide circuit Qs of over 100. It is stable and insensitive to passive",
               "component drift. Components used in the filter should be of high quality.",
               "Carbon resistors are ok but the highest quality capacitors should be used.",
               "To use the program, the frequency characteristics of the op amp must be known.",
               "The popular 741 op amp can easily be used."});
    if (IsEga(s)) DrawStateVariableSchematic(s);
    if (IsCga(s)) {
      BeginCgaDrawing(s, " State Variable Bandpass Filters");
      DrawStateVariableSchematic(s);
      s.con.Locate(13, 1);
      PrintLines(s, {" This program designs a State Variable", " active bandpass filter using an OP amp",
                     " as the active element."});
    }

    ClearRows(s, 16, 23);
    Single gbw = 0, tolerance = 0, f0 = 0, gain = 0, q = 0;
    InputHere(s, 3, " Unity gain bandwidth (741=1Mhz): ", gbw);
    gbw = Store(gbw * 1000000.0);
    InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
    InputChecked(s, CursorRow(s), 8, " Enter center frequency (hz): ", f0, 21,
                 [&](Single v) { return StateVariableCenterRefusal(gbw, v); });
    InputChecked(s, CursorRow(s), 8, " Enter gain in dB: ", gain, 21,
                 [](Single v) { return StateVariableGainRefusal(v); });
    InputChecked(s, CursorRow(s), 8, " Enter desired Q: ", q, 21,
                 [&](Single v) { return StateVariableQRefusal(gbw, f0, gain, v); });

    Single suggested = StateVariableSuggestedCap(f0);
    std::string capUnit;
    CapUnits(suggested, capUnit);
    s.con.PrintLine(" The capacitors should have a value");
    PrintValue(s, " of about", suggested, capUnit);
    Single entered = 0;
    InputChecked(s, CursorRow(s), 7, " Enter nearest standard value: ", entered, 24, [&](Single v) {
      return StateVariableCapRefusal(gbw, f0, gain, q, CapInFarads(v, capUnit));
    });
    const Single c = CapInFarads(entered, capUnit);

    const StateVariableDesign d = StateVariableFormulas(gbw, f0, gain, q, c);
    if (!d.Buildable()) {
      // A center frequency too close to the op amp's bandwidth leaves no
      // positive R3 or R5.
      ShowStartOver(s, 13, {" The op amp is too slow for this", " center frequency, gain and Q.",
                            " Use an op amp with a higher unity", " gain bandwidth."});
      continue;
    }

    ClearRows(s, 13, 23);
    s.con.PrintLine(" Filter component values are:");
    check::Values printed{{"GBW", gbw}, {"F0", f0}, {"G", gain}, {"Q", q}, {"C", c}};
    for (int k = 1; k <= 5; ++k) {
      Single r = NearestStandard(d.r[k], tolerance);
      std::string unit;
      KilohmsOrOhms(r, unit);
      PrintIndexed(s, " R", k, r, unit);
      printed["R" + std::to_string(k)] = InBaseUnits(r, unit);
    }
    for (int k = 1; k <= 2; ++k) PrintIndexed(s, " C", k, entered, capUnit);
    const OfferedCheck offer(s, 22, printed);
    WaitForMenu(s);
    return;
  }
}

void MultipleFeedbackBandpass(Session& s) {
  StartPage(s, 30, "Multiple Feedback Bandpass Filters",
            {"Where high circuit Qs are not essential (values of 10 or less), the multiple",
             "feedback bandpass filter should be considered. It requires only one op amp and",
             "only five other passive components.", "",
             "Most of the time it is possible to use the 741 op amp for this circuit. However,",
             "if the parameters entered indicate that an amplifier with an F(T) of more than",
             "1 MHz is needed, the program will indicate that a 741 is not suitable and will",
             "state what the required F(T) should be."});
  if (IsEga(s)) DrawMultipleFeedbackSchematic(s);
  if (IsCga(s)) {
    BeginCgaDrawing(s, " Multiple Feedback Bandpass Filters");
    DrawMultipleFeedbackSchematic(s);
    s.con.Locate(13, 1);
    PrintLines(s, {" This program designs multiple feedback", " active bandpass filters. The Q of this",
                   " filter is limited to 10"});
  }

  Single q = 0;
  ClearRows(s, 17, 17);
  InputChecked(s, 17, 2, " Enter desired Q: ", q, 18, [](Single v) {
    // Above 10 the bell alone answers, as it always has.
    return v > 10 ? Refusal{"", "", true} : MultipleFeedbackQRefusal(v);
  });
  Single tolerance = 0, gain = 0, f0 = 0;
  InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
  InputChecked(s, CursorRow(s), 2, " Enter gain in dB: ", gain, 21,
               [&](Single v) { return MultipleFeedbackGainRefusal(q, v); });
  InputHere(s, 7, " Enter center frequency (hz): ", f0);

  const Single ft = RequiredTransitionFrequency(f0);
  ClearRows(s, 13, 23);
  PrintValue(s, " For a bandpass frequency of", f0, "hz");
  s.con.PrintLine(" You need an OP amp with a unity gain");
  PrintValue(s, " frequency of at least", ft, "hz");
  s.con.PrintLine(std::string(" You ") + (ft > 1000000 ? "MAY NOT" : "MAY") + " use a 741 OP amp.");

  const Single suggested = MultipleFeedbackSuggestedCap(f0);
  s.con.PrintLine();
  s.con.PrintLine(" The capacitors should have a value");
  PrintValue(s, " of about", suggested, "Nanofarads");
  s.con.PrintLine();
  Single entered = 0;
  InputChecked(s, CursorRow(s), 5, " Enter nearest standard value: ", entered, 22,
               [&](Single v) { return MultipleFeedbackCapRefusal(q, gain, f0, v); });

  const MultipleFeedbackDesign d = MultipleFeedbackFormulas(q, gain, f0, entered);

  ClearRows(s, 13, 23);
  s.con.PrintLine(" Filter component values are:");
  check::Values printed{{"Q", q}, {"G", gain}, {"F0", f0}, {"C", entered * 1e-9}};
  s.con.PrintLine();
  for (int k = 1; k <= 3; ++k) {
    Single r = NearestStandard(d.r[k], tolerance);
    std::string unit;
    KilohmsOrOhms(r, unit);
    PrintIndexed(s, " R", k, r, unit);
    printed["R" + std::to_string(k)] = InBaseUnits(r, unit);
  }
  for (int k = 1; k <= 2; ++k) PrintIndexed(s, " C", k, entered, "Nanofarads");
  const OfferedCheck offer(s, 23, printed);
  s.con.Locate(23, 1);
  WaitForMenu(s);
}
