// The supply schematics: transformer windings with core lines, diodes drawn
// as small triangles with a cathode bar, the bridge and the regulators as
// boxes, capacitors and grounds.
#include "power/supplies.h"
#include "toolkit/draw.h"
#include "toolkit/frame.h"

namespace {

// Primary and secondary windings with the core between them (EGA); the core
// lines end at y = coreEnd1 and coreEnd2.
void TransformerEga(Session& s, int coreEnd1, int coreEnd2) {
  DrawInductor(s, "a0", "c14", "s3", 428, 202);
  DrawLine(s, 438, 202, 438, coreEnd1, 11);
  DrawLine(s, 444, 202, 444, coreEnd2, 11);
  DrawInductor(s, "a0", "c14", "s3", 456, 202);
}

void TransformerCga(Session& s) {
  DrawInductor(s, "a0", "c3", "s2", 64, 24);
  DrawLine(s, 69, 24, 69, 51, 1);
  DrawLine(s, 72, 24, 72, 51, 1);
  DrawInductor(s, "a0", "c3", "s2", 78, 24);
}

// The positive regulator stage of the single supplies (EGA): regulator box
// with its common lead, reservoir and output capacitors, grounds, output
// and the primary leads.
void RegulatorBoxEga(Session& s) {
  DrawLine(s, 530, 194, 560, 210, 11, 1);
  DrawLine(s, 545, 211, 545, 225, 14);
}

void OutputStageEga(Session& s) {
  DrawCapacitor(s, "a0", "c14", "s5", 510, 203);
  DrawCapacitor(s, "a0", "c14", "s5", 575, 203);
  DrawGround(s, "c14", 510, 220);
  DrawGround(s, "c14", 545, 225);
  DrawGround(s, "c14", 575, 220);
  DrawLine(s, 561, 202, 590, 202, 14);
  DrawLine(s, 410, 202, 428, 202, 14);
  DrawLine(s, 410, 243, 428, 243, 14);
}

void SupplyLabelsEga(Session& s) {
  PrintAt(s, 16, 48, "E in");
  PrintAt(s, 16, 75, "2.7 uf");
  PrintAt(s, 14, 76, "E out");
  PrintAt(s, 16, 66, "C");
  PrintAt(s, 15, 68, "reg");
}

void OutputStageCga(Session& s) {
  DrawCapacitor(s, "a0", "c3", "s4", 125, 25);
  DrawCapacitor(s, "a0", "c3", "s4", 200, 25);
  DrawGround(s, "c2", 200, 40);
  DrawGround(s, "c2", 165, 40);
  DrawGround(s, "c2", 125, 40);
}

void SupplyLabelsCga(Session& s, int regRow) {
  PrintAt(s, 5, 2, "E in");
  PrintAt(s, 5, 28, "2.7 uf");
  PrintAt(s, 3, 30, "E out");
  PrintAt(s, 5, 18, "C");
  PrintAt(s, regRow, 20, "reg");
}

}  // namespace

void DrawTwoDiodeEga(Session& s) {
  TransformerEga(s, 240, 243);
  DrawLine(s, 460, 222, 476, 222, 14);  // centre tap
  DrawLine(s, 476, 222, 476, 228, 14);
  DrawGround(s, "c14", 476, 228);
  DrawLine(s, 456, 202, 484, 202, 14);
  DrawOpAmp(s, "a0", "c11", "s1", 485, 197);  // D1
  DrawLine(s, 491, 197, 491, 207, 11);
  DrawLine(s, 456, 243, 484, 243, 14);
  DrawOpAmp(s, "a0", "c11", "s1", 485, 238);  // D2
  DrawLine(s, 491, 238, 491, 248, 11);
  RegulatorBoxEga(s);
  DrawLine(s, 492, 202, 529, 202, 14);
  DrawLine(s, 492, 243, 496, 243, 14);
  DrawLine(s, 496, 202, 496, 243, 14);
  OutputStageEga(s);
  SupplyLabelsEga(s);
}

void DrawTwoDiodeCga(Session& s) {
  TransformerCga(s);
  DrawLine(s, 81, 38, 88, 38, 2);
  DrawLine(s, 88, 38, 88, 41, 2);
  DrawGround(s, "c2", 88, 41);
  DrawLine(s, 78, 24, 92, 24, 2);
  DrawOpAmp(s, "a0", "c3", "s1", 92, 19);
  DrawLine(s, 97, 19, 97, 29, 3);
  DrawLine(s, 78, 52, 92, 52, 2);
  DrawOpAmp(s, "a0", "c3", "s1", 92, 47);
  DrawLine(s, 97, 47, 97, 57, 3);
  DrawLine(s, 148, 35, 178, 20, 3, 1);
  DrawLine(s, 165, 36, 165, 40, 2);
  DrawLine(s, 98, 24, 147, 24, 2);
  DrawLine(s, 98, 52, 103, 52, 2);
  DrawLine(s, 103, 24, 103, 52, 2);
  OutputStageCga(s);
  DrawLine(s, 179, 24, 220, 24, 2);
  DrawLine(s, 54, 24, 63, 24, 2);
  DrawLine(s, 54, 52, 63, 52, 2);
  SupplyLabelsCga(s, 4);
}

void DrawBridgeEga(Session& s) {
  TransformerEga(s, 243, 243);
  DrawLine(s, 456, 202, 476, 202, 14);
  DrawLine(s, 456, 243, 476, 243, 14);
  DrawLine(s, 477, 190, 490, 252, 11, 1);  // bridge
  RegulatorBoxEga(s);
  DrawLine(s, 491, 202, 529, 202, 14);
  DrawLine(s, 491, 243, 500, 243, 14);
  DrawLine(s, 500, 243, 500, 253, 14);
  DrawGround(s, "c14", 500, 253);
  OutputStageEga(s);
  SupplyLabelsEga(s);
  PrintAt(s, 13, 58, "bridge");
}

void DrawBridgeCga(Session& s) {
  TransformerCga(s);
  DrawLine(s, 78, 24, 92, 24, 2);
  DrawLine(s, 78, 52, 92, 52, 2);
  DrawLine(s, 93, 16, 102, 60, 3, 1);  // bridge
  DrawLine(s, 148, 14, 178, 29, 3, 1);
  DrawLine(s, 165, 30, 165, 40, 2);
  DrawLine(s, 103, 24, 147, 24, 2);
  DrawLine(s, 103, 52, 113, 52, 2);
  DrawLine(s, 113, 55, 113, 52, 2);
  DrawGround(s, "c2", 113, 56);
  OutputStageCga(s);
  DrawLine(s, 180, 24, 220, 24, 2);
  DrawLine(s, 54, 24, 63, 24, 2);
  DrawLine(s, 54, 52, 63, 52, 2);
  SupplyLabelsCga(s, 3);
}

// The bridge supply's transformer and bridge, the centre tap to ground, and
// a plus stage at y = 202 over a minus stage 43 pixels lower, with the
// common output as its own ground.
void DrawDualOutputEga(Session& s) {
  TransformerEga(s, 243, 243);
  DrawLine(s, 410, 202, 428, 202, 14);
  DrawLine(s, 410, 243, 428, 243, 14);
  DrawLine(s, 460, 222, 468, 222, 14);  // centre tap
  DrawLine(s, 468, 222, 468, 230, 14);
  DrawGround(s, "c14", 468, 230);
  DrawLine(s, 456, 202, 476, 202, 14);
  DrawLine(s, 456, 243, 476, 243, 14);
  DrawLine(s, 477, 190, 490, 252, 11, 1);  // bridge
  for (int dy : {0, 43}) {
    DrawLine(s, 530, 194 + dy, 560, 210 + dy, 11, 1);
    DrawLine(s, 545, 211 + dy, 545, 225 + dy, 14);
    DrawCapacitor(s, "a0", "c14", "s5", 510, 203 + dy);
    DrawCapacitor(s, "a0", "c14", "s5", 575, 203 + dy);
    DrawGround(s, "c14", 510, 220 + dy);
    DrawGround(s, "c14", 545, 225 + dy);
    DrawGround(s, "c14", 575, 220 + dy);
  }
  DrawLine(s, 491, 202, 529, 202, 14);  // plus output of the bridge
  DrawLine(s, 561, 202, 590, 202, 14);
  DrawLine(s, 491, 245, 529, 245, 14);  // minus output of the bridge
  DrawLine(s, 561, 245, 590, 245, 14);
  DrawLine(s, 570, 300, 570, 310, 14);  // common output
  DrawGround(s, "c14", 570, 310);
  PrintAt(s, 16, 48, "E in");
  PrintAt(s, 16, 75, "2.7 uf");
  PrintAt(s, 19, 75, "2.7 uf");
  PrintAt(s, 15, 75, "+E out");
  PrintAt(s, 18, 75, "-E out");
  PrintAt(s, 16, 66, "C");
  PrintAt(s, 19, 66, "C");
  PrintAt(s, 15, 68, "reg");
  PrintAt(s, 18, 68, "reg");
  PrintAt(s, 13, 58, "bridge");
  PrintAt(s, 21, 74, "0 volts");
  PrintAt(s, 22, 74, "common");
}

// The same in the top left of the CGA screen: the plus stage on the rail at
// y = 24, the minus stage on the rail at y = 64 and the common line across
// at y = 42 between them.
void DrawDualOutputCga(Session& s) {
  TransformerCga(s);
  DrawLine(s, 54, 24, 63, 24, 2);
  DrawLine(s, 54, 52, 63, 52, 2);
  DrawLine(s, 81, 38, 86, 38, 2);  // centre tap
  DrawLine(s, 86, 38, 86, 44, 2);
  DrawGround(s, "c2", 86, 44);
  DrawLine(s, 78, 24, 92, 24, 2);
  DrawLine(s, 78, 52, 92, 52, 2);
  DrawLine(s, 93, 16, 102, 60, 3, 1);  // bridge
  DrawLine(s, 148, 14, 178, 29, 3, 1);
  DrawLine(s, 148, 54, 178, 69, 3, 1);
  DrawLine(s, 103, 24, 147, 24, 2);  // plus rail
  DrawLine(s, 179, 24, 220, 24, 2);
  DrawLine(s, 103, 52, 108, 52, 2);  // minus rail
  DrawLine(s, 108, 52, 108, 64, 2);
  DrawLine(s, 108, 64, 147, 64, 2);
  DrawLine(s, 179, 64, 220, 64, 2);
  DrawLine(s, 118, 42, 228, 42, 2);  // common
  DrawLine(s, 165, 30, 165, 53, 2);
  for (int x : {125, 200}) {
    DrawCapacitor(s, "a0", "c3", "s4", x, 25);
    DrawLine(s, x, 39, x, 42, 2);
    DrawLine(s, x, 42, x, 48, 2);
    DrawCapacitor(s, "a0", "c3", "s4", x, 49);
  }
  PrintAt(s, 5, 2, "E in");
  PrintAt(s, 5, 28, "2.7 uf");
  PrintAt(s, 7, 28, "2.7 uf");
  PrintAt(s, 3, 30, "+ V");
  PrintAt(s, 9, 30, "- V");
  PrintAt(s, 6, 30, "0 V");
  PrintAt(s, 5, 18, "C");
  PrintAt(s, 7, 18, "C");
  PrintAt(s, 3, 20, "reg");
  PrintAt(s, 8, 20, "reg");
}

void DrawTransformerlessEga(Session& s) {
  DrawLine(s, 388, 228, 402, 228, 14);
  DrawLine(s, 370, 248, 402, 248, 14);
  DrawLine(s, 403, 216, 412, 260, 11, 1);  // bridge
  DrawCapacitor(s, "a1", "c14", "s6", 370, 229);
  DrawLine(s, 431, 248, 431, 254, 14);
  DrawLine(s, 413, 222, 490, 222, 14);
  DrawLine(s, 413, 254, 490, 254, 14);
  DrawCapacitor(s, "a0", "c14", "s7", 430, 227);
  DrawInductor(s, "a0", "c14", "s2", 480, 224);
  DrawLine(s, 430, 222, 430, 227, 14);
  PrintAt(s, 18, 42, "E in");
  PrintAt(s, 17, 63, "Load");
  PrintAt(s, 16, 48, "C");
  PrintAt(s, 17, 56, "1000");
  PrintAt(s, 18, 57, "uf");
  PrintAt(s, 15, 50, "Bridge");
}

void DrawTransformerlessCga(Session& s) {
  DrawLine(s, 78, 24, 92, 24, 2);
  DrawLine(s, 60, 52, 92, 52, 2);
  DrawLine(s, 93, 16, 102, 60, 3, 1);
  DrawCapacitor(s, "a1", "c3", "s4", 60, 24);
  DrawLine(s, 121, 48, 121, 54, 2);
  DrawLine(s, 103, 22, 180, 22, 2);
  DrawLine(s, 103, 54, 180, 54, 2);
  DrawCapacitor(s, "a0", "c3", "s7", 120, 27);
  DrawInductor(s, "a0", "c3", "s2", 170, 23);
  DrawLine(s, 120, 22, 120, 27, 2);
  PrintAt(s, 5, 2, "E IN");
  PrintAt(s, 5, 23, "LOAD");
  PrintAt(s, 5, 9, "C");
  PrintAt(s, 4, 17, "1000");
  PrintAt(s, 5, 18, "uf");
}
