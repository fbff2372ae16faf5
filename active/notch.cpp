#include "active/notch.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <string>

#include "active/bandpass.h"
#include "active/page.h"
#include "console/number_form.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

// ---------------------------------------------------------------------------
// Formulas

namespace {

// 1 / (2 pi x 10000), kept in double precision.
constexpr double kWienCapFactor = 1.5915496353799573E-05;

}  // namespace

const char* WienBridgeRangeEnd(Single m) { return m <= 0.1f ? "HIGH" : "LOW"; }

Single WienBridgeSuggestedCap(Single f0) { return Store(kWienCapFactor / f0); }

WienBridgeDesign WienBridgeFormulas(Single f0, Single bw, Single r1, Single c) {
  WienBridgeDesign d;
  d.m = Store(static_cast<double>(bw) / f0);
  const double m = d.m;
  d.r2 = Store(m / (3 - m) * r1);
  d.rf = Store(m / ((2 - m) * 3) * r1);
  d.r = Store(1 / (static_cast<double>(c) * f0 * 6.28318f));
  return d;
}

namespace {

// The largest R1 the page's field takes, in ohms.
constexpr double kLargestWienR1 = 99999000;

}  // namespace

Refusal WienBridgeBandwidthRefusal(Single f0, Single bw) {
  if (!::Buildable(WienBridgeFormulas(f0, bw, Store(kLargestWienR1), 1E-09f).rf))
    return {" Bandwidth too narrow: RF would be", " below 1 Ohm for any R1."};
  return {};
}

Refusal WienBridgeR1Refusal(Single f0, Single bw, Single r1) {
  if (!::Buildable(r1)) return {" R1 would be below 1 Ohm.", ""};
  if (!::Buildable(WienBridgeFormulas(f0, bw, r1, 1E-09f).rf)) return {" Too small: RF would be below 1 Ohm.", ""};
  return {};
}

Refusal WienBridgeCapRefusal(Single f0, Single c) {
  if (!::Buildable(WienBridgeFormulas(f0, f0, 1, c).r)) return {" Too large: R would be below 1 Ohm.", ""};
  return {};
}

TwinTeeDesign TwinTeeFormulas(Single f0, Single capMicrofarads) {
  TwinTeeDesign d;
  const Single farads = Store(static_cast<double>(capMicrofarads) * 1E-06f);
  // The square root of 2 is part of the expression, not a stored value.
  const double root2 = std::pow(2.0, 0.5);
  d.rb = Store(1 / (root2 * farads * f0 * 3.14159f));
  const Single c = Store(static_cast<double>(farads) * 1000000);
  // Each resistor of the table is a multiple of the exact base resistance,
  // so each is moved to its own standard value.
  d.unit = Int(d.rb / 1000.0 + 0.5f) > 0 ? "K Ohm" : "Ohm";
  const double k = d.rb;
  d.r[1] = d.rb;
  d.r[2] = d.rb;
  d.r[3] = Store(k * 10);
  d.r[4] = Store(k * 10);
  d.r[5] = Store(k * 100);
  d.r[6] = Store(k * 1.5f);
  d.r[7] = Store(k * 0.2f);
  d.r[8] = Store(k * 0.1f);
  d.c[1] = c;
  d.c[2] = c;
  d.c[3] = Store(static_cast<double>(c) * 0.7f);
  d.c[4] = Store(static_cast<double>(c) / 100);
  return d;
}

void TwinTeeShown(Single ohms, const std::string& tableUnit, Single& shown, std::string& unit) {
  if (tableUnit == "K Ohm" && ohms >= 1000) {
    shown = Store(ohms / 1000.0);
    unit = "K Ohm";
  } else {
    shown = ohms;
    unit = "Ohm";
  }
}

Refusal TwinTeeCapRefusal(Single f0, Single capMicrofarads) {
  const TwinTeeDesign d = TwinTeeFormulas(f0, capMicrofarads);
  if (!::Buildable(d.r[8])) return {" Too large: R8 would be below 1 Ohm.", ""};
  if (!(d.r[5] <= 5E+08f)) return {" Too small: R5 would pass 500 Megohms.", ""};
  return {};
}

// ---------------------------------------------------------------------------
// Schematics

namespace {

void DrawWienBridgeSchematic(Session& s) {
  if (IsEga(s)) {
    DrawOpAmp(s, "a0", "c15", "s4", 525, 200);
    DrawCapacitor(s, "a1", "c14", "s6", 515, 162);
    DrawResistor(s, "a1", "c14", "s3", 430, 210);
    DrawCapacitor(s, "a1", "c14", "s6", 485, 210);
    DrawResistor(s, "a0", "c14", "s3", 515, 255);
    DrawResistor(s, "a1", "c14", "s3", 515, 185);
    DrawResistor(s, "a1", "c14", "s3", 430, 236);
    DrawResistor(s, "a1", "c14", "s3", 515, 255);
    DrawGround(s, "c14", 515, 298);
    DrawLine(s, 510, 209, 524, 209, 14);
    DrawLine(s, 458, 210, 455, 218, 14);
    DrawLine(s, 458, 210, 461, 218, 14);
    DrawLine(s, 545, 220, 600, 220, 14);
    DrawLine(s, 485, 236, 524, 236, 14);
    DrawLine(s, 515, 236, 515, 254, 14);
    DrawLine(s, 538, 275, 575, 275, 14);
    DrawLine(s, 538, 255, 538, 275, 14);
    DrawLine(s, 430, 225, 458, 225, 14);
    DrawLine(s, 458, 210, 458, 225, 14);
    DrawLine(s, 430, 210, 430, 236, 14);
    DrawLine(s, 420, 210, 430, 210, 14);
    DrawLine(s, 515, 162, 515, 207, 14);
    DrawLine(s, 540, 161, 575, 161, 14);
    DrawLine(s, 575, 162, 575, 275, 14);
    DrawLine(s, 535, 263, 538, 255, 14);
    DrawLine(s, 541, 263, 538, 255, 14);
    PrintAt(s, 14, 57, "R");
    PrintAt(s, 19, 57, "R2");
    PrintAt(s, 14, 62, "C");
    PrintAt(s, 11, 66, "C");
    PrintAt(s, 13, 68, "R");
    PrintAt(s, 17, 74, "E out");
    PrintAt(s, 16, 49, "E in");
    PrintAt(s, 18, 68, "RF");
    PrintAt(s, 20, 62, "R1");
    InputMarks(s, 516, 214, 230, 2, 11);
  } else if (IsCga(s)) {
    DrawOpAmp(s, "a0", "c1", "s3", 150, 44);
    DrawCapacitor(s, "a1", "c2", "s4", 150, 12);
    DrawResistor(s, "a1", "c2", "s2", 63, 47);
    DrawCapacitor(s, "a1", "c2", "s4", 100, 47);
    DrawResistor(s, "a0", "c2", "s2", 140, 80);
    DrawResistor(s, "a1", "c2", "s2", 140, 25);
    DrawResistor(s, "a1", "c2", "s2", 83, 72);
    DrawResistor(s, "a1", "c2", "s2", 140, 80);
    DrawGround(s, "c2", 140, 110);
    DrawLine(s, 115, 47, 149, 47, 2);
    DrawLine(s, 83, 50, 80, 54, 2);
    DrawLine(s, 83, 50, 86, 54, 2);
    DrawLine(s, 165, 59, 200, 59, 2);
    DrawLine(s, 120, 72, 149, 72, 2);
    DrawLine(s, 140, 72, 140, 80, 2);
    DrawLine(s, 163, 92, 177, 92, 2);
    DrawLine(s, 163, 83, 163, 92, 2);
    DrawLine(s, 63, 60, 83, 60, 2);
    DrawLine(s, 83, 51, 83, 72, 2);
    DrawLine(s, 63, 47, 63, 60, 2);
    DrawLine(s, 53, 47, 63, 47, 2);
    DrawLine(s, 165, 12, 177, 12, 2);
    DrawLine(s, 140, 12, 140, 47, 2);
    DrawLine(s, 140, 12, 150, 12, 2);
    DrawLine(s, 177, 12, 177, 92, 2);
    DrawLine(s, 160, 87, 163, 83, 2);
    DrawLine(s, 166, 87, 163, 83, 2);
    PrintAt(s, 5, 11, "R");
    PrintAt(s, 11, 13, "R2");
    PrintAt(s, 5, 14, "C");
    PrintAt(s, 3, 19, "C");
    PrintAt(s, 5, 21, "R");
    PrintAt(s, 8, 28, "E out");
    PrintAt(s, 6, 2, "E in");
    PrintAt(s, 10, 21, "RF");
    PrintAt(s, 12, 16, "R1");
    InputMarks(s, 141, 50, 67, 1, 2);
  }
}

// The twin tee between input and output: R1, R2 and C3 above, C1, C2 and
// the R7-R8 leg below; the op-amp multiplies C3 through R3 to R6 and drives
// the common point of both tees.
void DrawTwinTeeSchematic(Session& s) {
  if (IsEga(s)) {
    DrawOpAmp(s, "a2", "c15", "s4", 503, 245);
    DrawCapacitor(s, "a1", "c14", "s4", 391, 270);  // C1
    DrawCapacitor(s, "a1", "c14", "s4", 535, 270);  // C2
    DrawCapacitor(s, "a0", "c14", "s4", 433, 131);  // C3
    DrawCapacitor(s, "a0", "c14", "s4", 445, 280);  // C4
    DrawResistor(s, "a0", "c14", "s2", 475, 300);   // R8
    DrawResistor(s, "a0", "c14", "s2", 475, 270);   // R7
    DrawResistor(s, "a0", "c14", "s2", 475, 146);   // R6
    DrawResistor(s, "a0", "c14", "s2", 515, 130);   // R5
    DrawResistor(s, "a1", "c14", "s2", 433, 176);   // R3
    DrawResistor(s, "a1", "c14", "s2", 474, 176);   // R4
    DrawResistor(s, "a1", "c14", "s2", 391, 130);   // R1
    DrawResistor(s, "a1", "c14", "s2", 515, 130);   // R2
    DrawGround(s, "c14", 475, 340);
    DrawGround(s, "c14", 515, 255);
    DrawGround(s, "c14", 495, 165);
    // Input and output rails.
    DrawLine(s, 350, 270, 391, 270, 14);
    DrawLine(s, 385, 130, 385, 270, 14);
    DrawLine(s, 385, 130, 391, 130, 14);
    DrawLine(s, 555, 130, 555, 270, 14);
    DrawLine(s, 552, 270, 600, 270, 14);
    // Upper tee: R1 and R2 meet above C3.
    DrawLine(s, 431, 130, 515, 130, 14);
    DrawLine(s, 433, 145, 433, 176, 14);
    // Lower tee: C1 and C2 meet above C4 and the R7-R8 leg, R8 set by its
    // wiper.
    DrawLine(s, 408, 270, 535, 270, 14);
    DrawLine(s, 445, 270, 445, 280, 14);
    DrawLine(s, 445, 294, 445, 340, 14);
    DrawLine(s, 445, 340, 488, 340, 14);
    DrawLine(s, 475, 330, 475, 340, 14);
    DrawLine(s, 476, 310, 483, 307, 14);
    DrawLine(s, 476, 310, 483, 313, 14);
    DrawLine(s, 476, 310, 488, 310, 14);
    DrawLine(s, 488, 310, 488, 340, 14);
    // The multiplier: the op-amp drives the foot of C3 through R3 and R4,
    // R6 (set by its wiper) from their junction to ground, R5 from the
    // upper tee to the minus input.
    DrawLine(s, 433, 176, 433, 225, 14);
    DrawLine(s, 433, 225, 483, 225, 14);
    DrawLine(s, 515, 160, 515, 176, 14);
    DrawLine(s, 514, 176, 525, 176, 14);
    DrawLine(s, 525, 176, 525, 211, 14);
    DrawLine(s, 503, 211, 525, 211, 14);
    DrawLine(s, 503, 239, 515, 239, 14);
    DrawLine(s, 515, 239, 515, 255, 14);
    DrawLine(s, 475, 146, 475, 140, 14);
    DrawLine(s, 475, 140, 488, 140, 14);
    DrawLine(s, 488, 140, 488, 156, 14);
    DrawLine(s, 477, 156, 484, 153, 14);
    DrawLine(s, 477, 156, 484, 159, 14);
    DrawLine(s, 477, 156, 495, 156, 14);
    DrawLine(s, 495, 156, 495, 165, 14);
    // The marks are wider than they are tall: 7 pixels across, the plus
    // sign's upright only 5.
    DrawLine(s, 507, 215, 513, 215, 11);
    DrawLine(s, 507, 235, 513, 235, 11);
    DrawLine(s, 510, 233, 510, 237, 11);
    PrintAt(s, 9, 51, "R1");
    PrintAt(s, 9, 66, "R2");
    PrintAt(s, 11, 51, "C3");
    PrintAt(s, 19, 51, "C1");
    PrintAt(s, 21, 52, "C4");
    PrintAt(s, 19, 71, "E out");
    PrintAt(s, 19, 44, " E in");
    PrintAt(s, 19, 67, "C2");
    PrintAt(s, 21, 62, "R7");
    PrintAt(s, 23, 65, "R8");
    PrintAt(s, 11, 66, "R5");
    PrintAt(s, 12, 57, "R6");
    PrintAt(s, 14, 57, "R3");
    PrintAt(s, 14, 62, "R4");
  } else if (IsCga(s)) {
    DrawOpAmp(s, "a2", "c1", "s3", 178, 85);
    DrawCapacitor(s, "a1", "c2", "s4", 40, 43);  // C1
    DrawCapacitor(s, "a1", "c2", "s4", 88, 43);  // C2
    DrawCapacitor(s, "a0", "c2", "s4", 78, 20);  // C3
    DrawCapacitor(s, "a0", "c2", "s4", 62, 58);  // C4
    DrawResistor(s, "a1", "c2", "s2", 40, 20);   // R1
    DrawResistor(s, "a1", "c2", "s2", 80, 12);   // R2
    DrawResistor(s, "a1", "c2", "s2", 140, 52);  // R3
    DrawResistor(s, "a1", "c2", "s2", 172, 52);  // R4
    DrawResistor(s, "a0", "c2", "s2", 148, 14);  // R5
    DrawResistor(s, "a0", "c2", "s2", 172, 22);  // R6
    DrawResistor(s, "a1", "c2", "s2", 76, 67);   // R7
    DrawResistor(s, "a1", "c2", "s2", 76, 82);   // R8
    DrawGround(s, "c2", 76, 92);
    DrawGround(s, "c2", 186, 38);
    DrawGround(s, "c2", 190, 86);
    // The twin tee, input rail to output rail.
    DrawLine(s, 40, 20, 40, 43, 2);
    DrawLine(s, 72, 20, 78, 20, 2);
    DrawLine(s, 78, 12, 78, 20, 2);
    DrawLine(s, 78, 12, 80, 12, 2);
    DrawLine(s, 56, 43, 88, 43, 2);
    DrawLine(s, 62, 43, 62, 58, 2);
    DrawLine(s, 62, 72, 62, 90, 2);
    DrawLine(s, 76, 43, 76, 67, 2);
    DrawLine(s, 108, 67, 108, 82, 2);
    DrawLine(s, 76, 82, 76, 92, 2);
    DrawLine(s, 62, 90, 92, 90, 2);
    DrawLine(s, 92, 86, 90, 89, 2);
    DrawLine(s, 92, 86, 94, 89, 2);
    DrawLine(s, 92, 86, 92, 90, 2);
    DrawLine(s, 112, 12, 116, 12, 2);
    DrawLine(s, 116, 12, 116, 84, 2);
    DrawLine(s, 104, 43, 116, 43, 2);
    // The multiplier, in colour 1 where it crosses the tee.
    DrawLine(s, 78, 34, 78, 36, 1);
    DrawLine(s, 78, 36, 136, 36, 1);
    DrawLine(s, 136, 36, 136, 70, 1);
    DrawLine(s, 136, 70, 163, 70, 1);
    DrawLine(s, 136, 52, 140, 52, 1);
    DrawLine(s, 116, 14, 148, 14, 1);
    DrawLine(s, 148, 44, 148, 48, 1);
    DrawLine(s, 136, 48, 148, 48, 1);
    DrawLine(s, 204, 52, 204, 61, 1);
    DrawLine(s, 178, 61, 204, 61, 1);
    DrawLine(s, 172, 22, 172, 18, 1);
    DrawLine(s, 172, 18, 186, 18, 1);
    DrawLine(s, 186, 18, 186, 38, 1);
    DrawLine(s, 174, 32, 177, 30, 2);
    DrawLine(s, 174, 32, 177, 34, 2);
    DrawLine(s, 174, 32, 186, 32, 1);
    DrawLine(s, 178, 79, 190, 79, 1);
    DrawLine(s, 190, 79, 190, 86, 1);
    InputMarks(s, 181, 64, 76, 1, 2);
    PrintAt(s, 2, 7, "R1");
    PrintAt(s, 3, 13, "R2");
    PrintAt(s, 4, 8, "C3");
    PrintAt(s, 7, 5, "C1");
    PrintAt(s, 9, 5, "C4");
    PrintAt(s, 12, 14, "E out");
    PrintAt(s, 5, 1, " E in");
    PrintAt(s, 7, 12, "C2");
    PrintAt(s, 8, 12, "R7");
    PrintAt(s, 10, 12, "R8");
    PrintAt(s, 3, 20, "R5");
    PrintAt(s, 5, 20, "R6");
    PrintAt(s, 8, 20, "R3");
    PrintAt(s, 9, 26, "R4");
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Pages

void WienBridgeNotch(Session& s) {
  StartPage(s, 30, "Wien Bridge Notch Filters",
            {"In applications requiring deep notches and high Qs, a Wien bridge filter",
             "is a good choice Its design is simple. Since it has few frequency determining ",
             "components, it is easy to adjust the desired notch frequency.", "",
             "Qs with the Wien bridge filter are higher than those for twin tee filters",
             "because there is no need for critical balancing between two parallel branch ",
             "networks. Tuning is simple because there is no interaction between null and",
             "frequency determining components. "});
  if (IsEga(s)) DrawWienBridgeSchematic(s);
  if (IsCga(s)) {
    BeginCgaDrawing(s, " Wien Bridge Notch Filters");
    DrawWienBridgeSchematic(s);
    s.con.Locate(16, 1);
    PrintLines(s, {" This program designs Wien bridge", " notch filters."});
  } else {
    ClearRows(s, 16, 23);
  }
  s.con.PrintLine();
  Single tolerance = 0, f0 = 0, bw = 0;
  InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
  for (;;) {
    InputHere(s, 7, " Enter center frequency (hz): ", f0);
    InputHere(s, 7, " Enter bandwidth (hz): ", bw);
    Refusal narrow;
    if (!BandwidthTooWide(f0, bw)) {
      narrow = WienBridgeBandwidthRefusal(f0, bw);
      if (!narrow) break;
    }
    ClearRows(s, 16, 23);
    s.con.Bell();
    if (narrow) {
      s.con.Color(14);
      PrintLines(s, {narrow.first, narrow.second});
      s.con.Color(15);
    } else {
      s.con.PrintLine(" Bandwidth must be less than");
      s.con.Bell();
      s.con.PrintLine(" 1/2 the center frequency");
      s.con.Bell();
    }
    s.con.PrintLine();
  }
  const Single m = Store(static_cast<double>(bw) / f0);

  ClearRows(s, 16, 23);
  PrintLines(s, {" Enter R1 in the range of 100 Kilohms", " to 1 Megohm.", "", " Your application requires a value"});
  s.con.PrintLine(std::string(" near the ") + WienBridgeRangeEnd(m) + " end of the range.");
  s.con.PrintLine();
  Single r1 = 0;
  InputChecked(s, CursorRow(s), 5, " Enter R1 (Kilohms): ", r1, 23,
               [&](Single v) { return WienBridgeR1Refusal(f0, bw, Store(v * 1000.0)); });
  r1 = Store(r1 * 1000.0);

  const Single suggested = WienBridgeSuggestedCap(f0);
  ClearRows(s, 16, 23);
  s.con.PrintLine(" The value for C should be close");
  PrintValue(s, " to", Store(KeepThreeDigits(suggested * double{1E+09f}, 1)), "Nanofarad.");
  s.con.PrintLine();
  Single c = 0;
  InputChecked(s, CursorRow(s), 5, " Enter the nearest standard value: ", c, 20,
               [&](Single v) { return WienBridgeCapRefusal(f0, Store(v * double{1E-09f})); });
  const Single typed = c;
  c = Store(c * double{1E-09f});

  // Standard values picked in ohms, shown in kilohms.
  const WienBridgeDesign d = WienBridgeFormulas(f0, bw, r1, c);
  const Single r1k = Store(NearestStandard(r1, tolerance) / 1000.0);
  const Single r2k = Store(NearestStandard(d.r2, tolerance) / 1000.0);
  const Single rfk = Store(NearestStandard(d.rf, tolerance) / 1000.0);
  const Single rk = Store(NearestStandard(d.r, tolerance) / 1000.0);
  c = Store(KeepThreeDigits(typed, 1));

  ClearRows(s, 16, 23);
  PrintValue(s, " Center frequency =", f0, "hz");
  PrintValue(s, " Notch bandwidth =", bw, "hz");
  PrintValue(s, " R1 = ", r1k, " Kilohms");
  PrintValue(s, " R2 = ", r2k, " Kilohms");
  PrintValue(s, " RF = ", rfk, " Kilohms");
  PrintValue(s, " R  = ", rk, " Kilohms");
  PrintValue(s, " C  =", c, " Nanofarads");
  const OfferedCheck offer(s, 24, {{"F0", f0}, {"BW", bw}, {"R1", r1k * 1e3}, {"R2", r2k * 1e3}, {"RF", rfk * 1e3},
                                   {"R", rk * 1e3}, {"C", c * 1e-9}});
  WaitForMenu(s);
}

namespace {

struct TableLine {
  int row;
  std::string text;
};

// The resistor column on the left, the R8 and capacitor column on the
// right: at column 21, or further right where a left-hand line needs the
// room, so that no value runs into its neighbour.
void PrintTwinTeeTable(Session& s, const TwinTeeDesign& d, Single tolerance) {
  const auto line = [](std::string_view label, Single value, std::string_view unit) {
    return std::string(label) + FormatNumber(value) + std::string(unit);
  };
  const auto resistor = [&](std::string_view label, int index) {
    Single shown = 0;
    std::string unit;
    TwinTeeShown(NearestStandard(d.r[index], tolerance), d.unit, shown, unit);
    return line(label, shown, unit);
  };
  const auto capacitor = [&](std::string_view label, int index) {
    Single value = d.c[index];
    std::string unit;
    CapUnits(value, unit);
    return line(label, value, unit);
  };
  const TableLine left[] = {{17, resistor(" R1 & R2=", 1)}, {18, resistor(" R3 & R4=", 3)},
                            {19, resistor("      R5=", 5)}, {20, resistor("      R6=", 6)},
                            {21, resistor("      R7=", 7)}};
  const TableLine right[] = {{17, resistor("      R8=", 8)}, {18, capacitor(" C1 & C2=", 1)},
                             {19, capacitor("      C3=", 3)}, {20, capacitor("      C4=", 4)}};
  // One column for the whole right side while it fits beside the drawing
  // (column 41 on the EGA screen, 40 on the CGA grid), otherwise each
  // right-hand line just past its own left-hand neighbour.
  size_t column = 21, widest = 0;
  for (const TableLine& l : left) column = std::max(column, l.text.size() + 1);
  for (const TableLine& r : right) widest = std::max(widest, r.text.size());
  const size_t lastColumn = IsCga(s) ? 40 : 41;
  const bool oneColumn = column + widest - 1 <= lastColumn;
  for (const TableLine& l : left) {
    s.con.Locate(l.row, 1);
    s.con.PrintLine(l.text);
  }
  for (size_t i = 0; i < std::size(right); ++i) {
    const size_t own = std::max<size_t>(21, left[i].text.size() + 1);
    s.con.Locate(right[i].row, static_cast<int>(oneColumn ? column : own));
    s.con.PrintLine(right[i].text);
  }
}

// Waits for Y (true) or N (false), either case; other keys do nothing.
bool YesOrNo(Session& s) {
  const KeyHelpScope help(s.con, KeyHelp::YesNo);
  for (;;) {
    const std::string key = WaitPageKey(s);
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n") return false;
  }
}

// The table as printed, in base units, for the check key.
check::Values TwinTeePrinted(const TwinTeeDesign& d, Single tolerance, Single f0) {
  check::Values v{{"F0", f0}};
  for (int i = 1; i <= 8; ++i) {
    Single shown = 0;
    std::string unit;
    TwinTeeShown(NearestStandard(d.r[i], tolerance), d.unit, shown, unit);
    v["R" + std::to_string(i)] = InBaseUnits(shown, unit);
  }
  for (int i : {1, 3, 4}) {
    Single value = d.c[i];
    std::string unit;
    CapUnits(value, unit);
    v["C" + std::to_string(i)] = InBaseUnits(value, unit);
  }
  return v;
}

}  // namespace

void TwinTeeNotch(Session& s) {
  for (;;) {
    StartPage(s, 30, "Twin Tee Notch Filters",
              {"Twin tee filters are generally inconvenient to work with because they are",
               "difficult to adjust. Normal variable capacitors have values too low for use",
               "below 5 kHz, and fixed capacitors limit adjustment flexibility. This circuit ",
               "overcomes these problems by using a capacitance multiplier in which the",
               "effective capacitance can be adjusted with a potentiometer. The op amp should",
               "be a FET, at high frequencies C4 is needed to make the pass-frequency more",
               "uniform. The circuit can be adjusted to achieve", "a rejection of more than 70 dB."});
    if (IsEga(s)) DrawTwinTeeSchematic(s);
    if (IsCga(s)) {
      BeginCgaDrawing(s, " Twin Tee Notch Filters");
      DrawTwinTeeSchematic(s);
      ClearRows(s, 14, 23);
      PrintLines(s, {" This program calculates the components", " for a Twin-Tee notch filter. You supply",
                     " the frequency of the notch and a value", " capacitors C1 and C2", ""});
    } else {
      ClearRows(s, 14, 23);
    }
    Single tolerance = 0, f0 = 0;
    InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
    InputHere(s, 5, " Enter notch frequency (hz): ", f0);

    for (;;) {
      Single cap = 0;
      const int capRow = CursorRow(s);
      InputChecked(s, capRow, 5, " Capacitance for C1 - C2 (ufd): ", cap, capRow + 1,
                   [&](Single v) { return TwinTeeCapRefusal(f0, v); });
      const TwinTeeDesign d = TwinTeeFormulas(f0, cap);

      ClearRows(s, 14, 23);
      PrintValue(s, " For a notch frequency of", f0, "hz");
      PrintValue(s, " and a value of C1/C2 of", d.c[1], "ufd");
      s.con.PrintLine(" the component values are:");
      PrintTwinTeeTable(s, d, tolerance);
      const OfferedCheck offer(s, 25, TwinTeePrinted(d, tolerance, f0));
      s.con.Locate(22, 1);
      s.con.PrintLine(" Another value for C1 and C2 (y/n)?");
      if (YesOrNo(s)) continue;
      ClearRows(s, 22, 22);
      s.con.PrintLine(" Change the notch frequency (y/n)?");
      if (YesOrNo(s)) break;
      return;
    }
  }
}
