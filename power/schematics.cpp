// The schematics of the power pages as tables: supplies, amplifiers and
// timers, each in its EGA and its CGA form.
#include "power/schematics.h"

#include "power/class_a.h"
#include "power/opamps.h"
#include "power/supplies.h"
#include "power/timers.h"
#include "toolkit/frame.h"
#include "toolkit/schematic.h"

namespace {

// ---------------------------------------------------------------------------
// Supplies: transformer windings with core lines, diodes drawn as small
// triangles with a cathode bar, the bridge and the regulators as boxes,
// capacitors and grounds.

constexpr SchematicStep kTwoDiodeEga[] = {
    // transformer: primary, core, secondary
    Ind("a0", "c14", "s3", 428, 202),
    Wire(438, 202, 438, 240, 11),
    Wire(444, 202, 444, 243, 11),
    Ind("a0", "c14", "s3", 456, 202),
    Wire(460, 222, 476, 222, 14),  // centre tap
    Wire(476, 222, 476, 228, 14),
    Gnd("c14", 476, 228),
    Wire(456, 202, 484, 202, 14),
    Amp("a0", "c11", "s1", 485, 197).Of("D1"),
    Wire(491, 197, 491, 207, 11),
    Wire(456, 243, 484, 243, 14),
    Amp("a0", "c11", "s1", 485, 238).Of("D2"),
    Wire(491, 238, 491, 248, 11),
    // regulator and its common lead
    Box(530, 194, 560, 210, 11),
    Wire(545, 211, 545, 225, 14),
    Wire(492, 202, 529, 202, 14),
    Wire(492, 243, 496, 243, 14),
    Wire(496, 202, 496, 243, 14),
    // reservoir and output capacitors, grounds, output and primary leads
    Cap("a0", "c14", "s5", 510, 203).Of("C"),
    Cap("a0", "c14", "s5", 575, 203),
    Gnd("c14", 510, 220),
    Gnd("c14", 545, 225),
    Gnd("c14", 575, 220),
    Wire(561, 202, 590, 202, 14),
    Wire(410, 202, 428, 202, 14),
    Wire(410, 243, 428, 243, 14),
    // labels
    Label("E in", 16, 48),
    Label("2.7 uf", 16, 75),
    Label("E out", 14, 76),
    Label("C", 16, 66),
    Label("reg", 15, 68),
};

// The centre tap leaves at y = 38, halfway between the winding ends at 24 and 52, and goes to
// ground. Each diode starts 5 pixels above its wire so that the wire meets its middle, and the
// cathode bars, 19 to 29 and 47 to 57, are centred on the same two lines. Both outputs join at x =
// 103 and feed the rail at y = 24. The rail stops at 147 and resumes at 179, one pixel clear of
// the regulator box on either side.
constexpr SchematicStep kTwoDiodeCga[] = {
    // transformer: primary, core, secondary
    Ind("a0", "c3", "s2", 64, 24),
    Wire(69, 24, 69, 51, 1),
    Wire(72, 24, 72, 51, 1),
    Ind("a0", "c3", "s2", 78, 24),
    Wire(81, 38, 88, 38, 2),
    Wire(88, 38, 88, 41, 2),
    Gnd("c2", 88, 41),
    Wire(78, 24, 92, 24, 2),
    Amp("a0", "c3", "s1", 92, 19),
    Wire(97, 19, 97, 29, 3),
    Wire(78, 52, 92, 52, 2),
    Amp("a0", "c3", "s1", 92, 47),
    Wire(97, 47, 97, 57, 3),
    Box(148, 35, 178, 20, 3),
    Wire(165, 36, 165, 40, 2),
    Wire(98, 24, 147, 24, 2),
    Wire(98, 52, 103, 52, 2),
    Wire(103, 24, 103, 52, 2),
    // reservoir and output capacitors and grounds
    Cap("a0", "c3", "s4", 125, 25).Of("C"),
    Cap("a0", "c3", "s4", 200, 25),
    Gnd("c2", 200, 40),
    Gnd("c2", 165, 40),
    Gnd("c2", 125, 40),
    Wire(179, 24, 220, 24, 2),
    Wire(54, 24, 63, 24, 2),
    Wire(54, 52, 63, 52, 2),
    // labels
    Label("E in", 5, 2),
    Label("2.7 uf", 5, 28),
    Label("E out", 3, 30),
    Label("C", 5, 18),
    Label("reg", 4, 20),
};

// There is no centre tap here: both winding ends, y = 202 and y = 243, run into the left side of
// the bridge box. On its right the upper line becomes the supply rail and the lower one turns down
// at x = 500 to ground. The label is placed by text cell, not pixel: with cells 8 wide and 14
// high, row 13 and column 58 start at x = 456, y = 168, just above the box top at 190.
constexpr SchematicStep kBridgeEga[] = {
    // transformer: primary, core, secondary
    Ind("a0", "c14", "s3", 428, 202),
    Wire(438, 202, 438, 243, 11),
    Wire(444, 202, 444, 243, 11),
    Ind("a0", "c14", "s3", 456, 202),
    Wire(456, 202, 476, 202, 14),
    Wire(456, 243, 476, 243, 14),
    Box(477, 190, 490, 252, 11),  // bridge
    // regulator and its common lead
    Box(530, 194, 560, 210, 11),
    Wire(545, 211, 545, 225, 14),
    Wire(491, 202, 529, 202, 14),
    Wire(491, 243, 500, 243, 14),
    Wire(500, 243, 500, 253, 14),
    Gnd("c14", 500, 253),
    // reservoir and output capacitors, grounds, output and primary leads
    Cap("a0", "c14", "s5", 510, 203).Of("C"),
    Cap("a0", "c14", "s5", 575, 203),
    Gnd("c14", 510, 220),
    Gnd("c14", 545, 225),
    Gnd("c14", 575, 220),
    Wire(561, 202, 590, 202, 14),
    Wire(410, 202, 428, 202, 14),
    Wire(410, 243, 428, 243, 14),
    // labels
    Label("E in", 16, 48),
    Label("2.7 uf", 16, 75),
    Label("E out", 14, 76),
    Label("C", 16, 66),
    Label("reg", 15, 68),
    Label("bridge", 13, 58),
};

// The regulator box spans y = 14 to 29, higher than in the two-diode drawing, where it spans 20 to
// 35. Its label therefore sits on row 3 instead of row 4: with 8-pixel rows, row 3 covers y = 16
// to 23 and row 4 covers 24 to 31, each inside its own box. Move the box and the label together.
// The bridge's lower output turns down at x = 113 to reach its ground.
constexpr SchematicStep kBridgeCga[] = {
    // transformer: primary, core, secondary
    Ind("a0", "c3", "s2", 64, 24),
    Wire(69, 24, 69, 51, 1),
    Wire(72, 24, 72, 51, 1),
    Ind("a0", "c3", "s2", 78, 24),
    Wire(78, 24, 92, 24, 2),
    Wire(78, 52, 92, 52, 2),
    Box(93, 16, 102, 60, 3),  // bridge
    Box(148, 14, 178, 29, 3),
    Wire(165, 30, 165, 40, 2),
    Wire(103, 24, 147, 24, 2),
    Wire(103, 52, 113, 52, 2),
    Wire(113, 55, 113, 52, 2),
    Gnd("c2", 113, 56),
    // reservoir and output capacitors and grounds
    Cap("a0", "c3", "s4", 125, 25).Of("C"),
    Cap("a0", "c3", "s4", 200, 25),
    Gnd("c2", 200, 40),
    Gnd("c2", 165, 40),
    Gnd("c2", 125, 40),
    Wire(180, 24, 220, 24, 2),
    Wire(54, 24, 63, 24, 2),
    Wire(54, 52, 63, 52, 2),
    // labels
    Label("E in", 5, 2),
    Label("2.7 uf", 5, 28),
    Label("E out", 3, 30),
    Label("C", 5, 18),
    Label("reg", 3, 20),
};

// The bridge supply's transformer and bridge, the centre tap to ground, and
// a plus stage at y = 202 over a minus stage 43 pixels lower, with the
// common output as its own ground.
constexpr SchematicStep kDualOutputEga[] = {
    // transformer: primary, core, secondary
    Ind("a0", "c14", "s3", 428, 202),
    Wire(438, 202, 438, 243, 11),
    Wire(444, 202, 444, 243, 11),
    Ind("a0", "c14", "s3", 456, 202),
    Wire(410, 202, 428, 202, 14),
    Wire(410, 243, 428, 243, 14),
    Wire(460, 222, 468, 222, 14),  // centre tap
    Wire(468, 222, 468, 230, 14),
    Gnd("c14", 468, 230),
    Wire(456, 202, 476, 202, 14),
    Wire(456, 243, 476, 243, 14),
    Box(477, 190, 490, 252, 11),  // bridge
    Box(530, 194, 560, 210, 11),
    Wire(545, 211, 545, 225, 14),
    Cap("a0", "c14", "s5", 510, 203).Of("C"),
    Cap("a0", "c14", "s5", 575, 203),
    Gnd("c14", 510, 220),
    Gnd("c14", 545, 225),
    Gnd("c14", 575, 220),
    Box(530, 237, 560, 253, 11),
    Wire(545, 254, 545, 268, 14),
    Cap("a0", "c14", "s5", 510, 246).Of("C"),
    Cap("a0", "c14", "s5", 575, 246),
    Gnd("c14", 510, 263),
    Gnd("c14", 545, 268),
    Gnd("c14", 575, 263),
    Wire(491, 202, 529, 202, 14),  // plus output of the bridge
    Wire(561, 202, 590, 202, 14),
    Wire(491, 245, 529, 245, 14),  // minus output of the bridge
    Wire(561, 245, 590, 245, 14),
    Wire(570, 300, 570, 310, 14),  // common output
    Gnd("c14", 570, 310),
    Label("E in", 16, 48),
    Label("2.7 uf", 16, 75),
    Label("2.7 uf", 19, 75),
    Label("+E out", 15, 75),
    Label("-E out", 18, 75),
    Label("C", 16, 66),
    Label("C", 19, 66),
    Label("reg", 15, 68),
    Label("reg", 18, 68),
    Label("bridge", 13, 58),
    Label("0 volts", 21, 74),
    Label("common", 22, 74),
};

// The same in the top left of the CGA screen: the plus stage on the rail at
// y = 24, the minus stage on the rail at y = 64 and the common line across
// at y = 42 between them.
constexpr SchematicStep kDualOutputCga[] = {
    // transformer: primary, core, secondary
    Ind("a0", "c3", "s2", 64, 24),
    Wire(69, 24, 69, 51, 1),
    Wire(72, 24, 72, 51, 1),
    Ind("a0", "c3", "s2", 78, 24),
    Wire(54, 24, 63, 24, 2),
    Wire(54, 52, 63, 52, 2),
    Wire(81, 38, 86, 38, 2),  // centre tap
    Wire(86, 38, 86, 44, 2),
    Gnd("c2", 86, 44),
    Wire(78, 24, 92, 24, 2),
    Wire(78, 52, 92, 52, 2),
    Box(93, 16, 102, 60, 3),  // bridge
    Box(148, 14, 178, 29, 3),
    Box(148, 54, 178, 69, 3),
    Wire(103, 24, 147, 24, 2),  // plus rail
    Wire(179, 24, 220, 24, 2),
    Wire(103, 52, 108, 52, 2),  // minus rail
    Wire(108, 52, 108, 64, 2),
    Wire(108, 64, 147, 64, 2),
    Wire(179, 64, 220, 64, 2),
    Wire(118, 42, 228, 42, 2),  // common
    Wire(165, 30, 165, 53, 2),
    Cap("a0", "c3", "s4", 125, 25).Of("C"),
    Wire(125, 39, 125, 42, 2),
    Wire(125, 42, 125, 48, 2),
    Cap("a0", "c3", "s4", 125, 49).Of("C"),
    Cap("a0", "c3", "s4", 200, 25),
    Wire(200, 39, 200, 42, 2),
    Wire(200, 42, 200, 48, 2),
    Cap("a0", "c3", "s4", 200, 49),
    Label("E in", 5, 2),
    Label("2.7 uf", 5, 28),
    Label("2.7 uf", 7, 28),
    Label("+ V", 3, 30),
    Label("- V", 9, 30),
    Label("0 V", 6, 30),
    Label("C", 5, 18),
    Label("C", 7, 18),
    Label("reg", 3, 20),
    Label("reg", 8, 20),
};

// C lies in series with the upper input line, ahead of the bridge, while the lower line runs
// straight in. The bridge feeds two rails, at y = 222 and y = 254. The 1000 uf capacitor hangs
// between them on short leads that end at 227 and begin again at 248, and the Ind step beside the
// label Load is the load. Only the series capacitor carries a part name.
constexpr SchematicStep kTransformerlessEga[] = {
    Wire(388, 228, 402, 228, 14),
    Wire(370, 248, 402, 248, 14),
    Box(403, 216, 412, 260, 11),  // bridge
    Cap("a1", "c14", "s6", 370, 229).Of("C"),
    Wire(431, 248, 431, 254, 14),
    Wire(413, 222, 490, 222, 14),
    Wire(413, 254, 490, 254, 14),
    Cap("a0", "c14", "s7", 430, 227),
    Ind("a0", "c14", "s2", 480, 224),
    Wire(430, 222, 430, 227, 14),
    Label("E in", 18, 42),
    Label("Load", 17, 63),
    Label("C", 16, 48),
    Label("1000", 17, 56),
    Label("uf", 18, 57),
    Label("Bridge", 15, 50),
};

// Same circuit as the EGA table, with the rails at y = 22 and y = 54. The leads of the 1000 uf
// capacitor stop at 27 and resume at 48, leaving the same 21-pixel gap as in the EGA table, where
// the capacitor also has size s7. A change of that size would need new lead ends in both.
constexpr SchematicStep kTransformerlessCga[] = {
    Wire(78, 24, 92, 24, 2),
    Wire(60, 52, 92, 52, 2),
    Box(93, 16, 102, 60, 3),
    Cap("a1", "c3", "s4", 60, 24).Of("C"),
    Wire(121, 48, 121, 54, 2),
    Wire(103, 22, 180, 22, 2),
    Wire(103, 54, 180, 54, 2),
    Cap("a0", "c3", "s7", 120, 27),
    Ind("a0", "c3", "s2", 170, 23),
    Wire(120, 22, 120, 27, 2),
    Label("E IN", 5, 2),
    Label("LOAD", 5, 23),
    Label("C", 5, 9),
    Label("1000", 4, 17),
    Label("uf", 5, 18),
};

// ---------------------------------------------------------------------------
// Op-amp amplifiers

constexpr SchematicStep kInvertingEga[] = {
    Amp("a0", "c15", "s4", 450, 165),
    Res("a1", "c14", "s4", 430, 160).Of("R2"),  // R2, feedback
    Res("a1", "c14", "s4", 345, 172).Of("R1"),  // R1, input
    Wire(430, 160, 430, 172, 14),
    Wire(430, 172, 449, 172, 14),
    Res("a0", "c14", "s3", 430, 200).Of("R3"),
    Wire(430, 200, 449, 200, 14),
    Wire(472, 185, 540, 185, 14),
    Wire(515, 160, 515, 185, 14),
    Wire(345, 243, 540, 243, 14),
    Label("R2", 11, 59),
    Label("R1", 12, 47),
    Label("R3", 16, 56),
    Label("E out", 15, 66),
    Label("E in", 15, 47),
    Marks(443, 176, 195, 2, 11),
};

// R1 and R2 meet at x = 130, and that node runs from y = 30 down to the upper amplifier input at y
// = 42. R2 crosses above the amplifier to x = 180, where a wire drops to the output at y = 50. R3
// ties the lower input to the common line: a resistor of size s2 drawn with a0 is 30 pixels long,
// so from 58 it ends exactly on y = 88. Marks takes the height of the minus sign before that of
// the plus, so the minus is at the upper input.
constexpr SchematicStep kInvertingCga[] = {
    Amp("a0", "c1", "s3", 150, 35),
    Res("a1", "c2", "s3", 130, 30).Of("R2"),
    Res("a1", "c2", "s3", 80, 42).Of("R1"),
    Wire(130, 30, 130, 42, 2),
    Wire(130, 42, 149, 42, 2),
    Res("a0", "c2", "s2", 130, 58).Of("R3"),
    Wire(130, 58, 149, 58, 2),
    Wire(166, 50, 200, 50, 2),
    Wire(180, 30, 180, 50, 2),
    Wire(80, 88, 200, 88, 2),
    Marks(141, 39, 55, 2, 3),
    Label("R2", 3, 19),
    Label("R1", 5, 13),
    Label("R3", 9, 14),
    Label("E out", 9, 26),
    Label("E in", 8, 7),
};

// The input goes straight to the upper amplifier input, and the lower one at y = 200 is wired to
// the divider node at (430, 220). R1 and R2 both start from that node: R1 runs down to the common
// line, 43 pixels for size s3, from 220 to 263, and R2 runs right to x = 516, where the feedback
// wire comes down from the output. Moving the node means moving both resistors and the wire above
// it.
constexpr SchematicStep kNonInvertingEga[] = {
    Amp("a0", "c15", "s4", 450, 165),
    Res("a1", "c14", "s4", 430, 220).Of("R2"),  // R2, divider node to feedback
    Res("a0", "c14", "s3", 430, 220).Of("R1"),  // R1, divider node to common
    Wire(345, 172, 449, 172, 14),               // input
    Wire(430, 200, 449, 200, 14),
    Wire(472, 185, 540, 185, 14),  // output
    Wire(516, 185, 516, 220, 14),  // feedback
    Wire(345, 263, 540, 263, 14),  // common
    Wire(430, 220, 430, 200, 14),
    Marks(443, 195, 176, 2, 11),  // plus at the upper input, minus at the lower
    Label("R2", 17, 59),
    Label("R1", 18, 51),
    Label("E out", 16, 68),
    Label("E in", 14, 47),
};

// The signs are built from single wires here: a horizontal and a vertical stroke make the plus
// near the input line at y = 30, and one stroke makes the minus near the feedback line at y = 46.
// R2 starts at the divider node (130, 58) and is 30 pixels long, so a further wire carries it from
// 160 to 180, under the output, before the feedback line climbs to y = 38.
constexpr SchematicStep kNonInvertingCga[] = {
    Amp("a0", "c1", "s3", 150, 23),
    Res("a1", "c2", "s2", 130, 58).Of("R2"),
    Res("a0", "c2", "s2", 130, 58).Of("R1"),
    Wire(160, 58, 180, 58, 2),
    Wire(90, 30, 149, 30, 2),
    Wire(130, 46, 149, 46, 2),
    Wire(166, 38, 200, 38, 2),
    Wire(180, 38, 180, 58, 2),
    Wire(80, 88, 200, 88, 2),
    Wire(130, 46, 130, 60, 2),
    Wire(141, 25, 145, 25, 3),
    Wire(141, 41, 145, 41, 3),
    Wire(143, 23, 143, 28, 3),
    Label("R2", 9, 19),
    Label("R1", 9, 14),
    Label("E out", 8, 26),
    Label("E in", 7, 7),
};

// ---------------------------------------------------------------------------
// Class A amplifier

constexpr SchematicStep kClassAEga[] = {
    Res("a0", "c14", "s3", 440, 176).Of("R1"),
    Res("a0", "c14", "s3", 440, 259).Of("R2"),
    Res("a0", "c14", "s3", 500, 176).Of("R3"),
    Res("a0", "c14", "s3", 500, 259).Of("R4"),
    Wire(440, 176, 520, 176, 14),  // supply rail
    Wire(440, 219, 440, 259, 14),
    Wire(470, 230, 470, 249, 11),  // base bar
    Wire(470, 236, 480, 230, 11),  // collector
    Wire(440, 239, 460, 239, 14),
    Wire(470, 243, 480, 249, 11),  // emitter
    Wire(480, 230, 500, 230, 14),
    Wire(460, 239, 470, 239, 11),
    Wire(480, 249, 500, 249, 14),
    Wire(500, 302, 500, 310, 14),
    Wire(440, 302, 500, 302, 14),  // common
    Wire(500, 249, 500, 259, 14),
    Wire(500, 219, 500, 230, 14),
    Gnd("c14", 500, 310),
    Label("R1", 15, 52),
    Label("R2", 20, 52),
    Label("R3", 15, 65),
    Label("R4", 20, 65),
    Label("Vcc", 12, 63),
};

// R1 and R3 hang from the supply rail at y = 16 and end 30 pixels lower, at 46; R2 and R4 start at
// 60 and end on the common line at 90. The transistor fills the space between: the collector line
// meets R3 at y = 46, the emitter line meets R4 at y = 60, and the base taps the divider halfway,
// at y = 53. Colour 1 is used for the transistor and colour 2 for the resistors and their wiring.
constexpr SchematicStep kClassACga[] = {
    Res("a0", "c2", "s2", 110, 16).Of("R1"),
    Res("a0", "c2", "s2", 110, 60).Of("R2"),
    Res("a0", "c2", "s2", 150, 16).Of("R3"),
    Res("a0", "c2", "s2", 150, 60).Of("R4"),
    Wire(110, 16, 170, 16, 2),
    Wire(110, 90, 150, 90, 2),
    Wire(130, 46, 130, 60, 1),
    Wire(131, 51, 136, 46, 1),
    Wire(137, 46, 150, 46, 2),
    Wire(131, 55, 136, 60, 1),
    Wire(137, 60, 150, 60, 2),
    Wire(125, 53, 130, 53, 1),
    Wire(125, 53, 110, 53, 2),
    Wire(110, 46, 110, 60, 2),
    Wire(130, 46, 130, 60, 1),
    Wire(150, 90, 150, 93, 2),
    Gnd("c2", 150, 93),
    Label("R1", 5, 12),
    Label("R2", 10, 12),
    Label("R3", 5, 21),
    Label("R4", 10, 21),
    Label("Vcc", 3, 23),
};

// ---------------------------------------------------------------------------
// 555 timers: the chip and its timing parts, the monostable's trigger input
// and reset switch or the astable's R2 and tied reset, then the pin numbers
// and part labels both share.

// clang-format off
constexpr SchematicStep kTimerEga[] = {
    FilledBox(455, 237, 520, 308, 7),  // the 555
    Wire(420, 285, 455, 285, 14),
    Wire(555, 257, 520, 257, 14),  // pin 7
    Wire(555, 287, 520, 287, 14),  // pin 6
    Wire(507, 237, 507, 210, 14),  // pin 8
    Wire(507, 210, 555, 210, 14),  // Vcc
    Wire(555, 205, 555, 229, 14),
    Wire(555, 240, 555, 313, 14),
    FilledBox(552, 230, 558, 239, 11).Of("R1"),
    Wire(467, 308, 467, 317, 14),  // pin 5
    Wire(467, 321, 467, 330, 14),
    Wire(462, 317, 472, 317, 14).Of(".01"),  // 0.01 uF
    Wire(462, 321, 472, 321, 14).Of(".01"),
    Wire(467, 330, 555, 330, 14),  // common
    Wire(555, 317, 555, 330, 14),
    Wire(550, 313, 560, 313, 14).Of("C1"),
    Wire(550, 317, 560, 317, 14).Of("C1"),
    Wire(508, 308, 508, 335, 14),  // pin 1
    Wire(503, 335, 513, 335, 14),
    Wire(505, 337, 510, 337, 14),
    Wire(507, 339, 509, 339, 14),
};

// These steps go on top of kTimerEga. The shared table has an unbroken vertical wire at x = 555
// from y = 240 to 313, and R2 is a filled box laid over it, between the pin 7 wire at 257 and the
// pin 6 wire at 287. Drawn the other way round, the wire would run through the box. Pin 2 is on
// the right side here, its wire joining the same vertical just below R2.
constexpr SchematicStep kAstableEga[] = {
    FilledBox(552, 262, 558, 270, 11).Of("R2"),
    Wire(555, 275, 520, 275, 14),
    Wire(467, 237, 467, 210, 14),  // pin 4 tied to Vcc
    Wire(467, 210, 508, 210, 14),
    Label("2", 20, 65),
    Label("R2", 19, 72),
    Label(" Astable Multivibrator", 14, 40),
    Label(" 555 Timer chip", 15, 40),
};

// Pin 2 is on the left side here and takes the trigger input. The lead of pin 4 goes up to a
// switch drawn open, its lever rising from (480, 220) to (485, 215), and then on to the pin 8 lead
// at x = 507. The note is set in its own text colour. The last step changes the colour again
// because kTimerLabelsEga is drawn next and sets none itself.
constexpr SchematicStep kMonostableEga[] = {
    Wire(420, 272, 455, 272, 14),  // trigger input
    Wire(467, 237, 467, 220, 14),  // pin 4 through the reset switch
    Wire(467, 220, 480, 220, 14),
    Wire(480, 220, 485, 215, 14),
    Wire(485, 220, 506, 220, 14),
    Label("2", 20, 58),
    Label("Triger \x1a", 20, 45),
    TextColour(14, 1),
    Label(" connect pin 4", 16, 40),
    Label(" (RESET) to", 17, 40),
    Label(" pin 8 (Vcc)", 18, 40),
    Label(" if not used", 19, 40),
    TextColour(15, 1),
};

// The pin numbers lie inside the filled chip box, so they have to be drawn after it or it would
// cover them. Pin 4 at row 18, column 59 starts at x = 464, y = 238, just within the box corner at
// (455, 237). Number 2 is missing on purpose of layout: it sits on the right in the astable and on
// the left in the monostable, so each of those tables places its own.
constexpr SchematicStep kTimerLabelsEga[] = {
    Label(".01", 24, 55),
    Label("+ VCC", 15, 72),
    Label("1", 22, 64),
    Label("C1", 23, 72),
    Label("5", 22, 59),
    Label("Out \x1b", 21, 48),
    Label("4", 18, 59),
    Label("8", 18, 64),
    Label("R1", 17, 72),
    Label("7", 19, 65),
    Label("3", 21, 58),
    Label("6", 21, 65),
};

// The supply line at x = 255 is broken from y = 20 to 40 to make room for R1, then runs on past
// pins 7 and 6 to the upper plate of C1 at 113. Each of the two capacitors is a pair of plates, at
// y = 113 and 117, and both plates carry the part name. The ground sign is three wires of
// shrinking width, from 200 to 210, 202 to 207 and 204 to 206.
constexpr SchematicStep kTimerCga[] = {
    FilledBox(159, 39, 216, 104, 1),  // the 555
    Wire(120, 90, 159, 90, 2),
    Wire(255, 50, 216, 50, 2),
    Wire(255, 92, 216, 92, 2),
    Wire(205, 39, 205, 10, 2),
    Wire(205, 10, 255, 10, 2),
    Wire(255, 5, 255, 20, 2),
    FilledBox(250, 21, 260, 39, 3).Of("R1"),
    Wire(255, 40, 255, 113, 2),
    Wire(170, 101, 170, 113, 2),
    Wire(170, 117, 170, 130, 2),
    Wire(165, 113, 175, 113, 3).Of(".01"),
    Wire(165, 117, 175, 117, 3).Of(".01"),
    Wire(170, 130, 255, 130, 2),
    Wire(255, 117, 255, 130, 2),
    Wire(250, 113, 260, 113, 3).Of("C1"),
    Wire(250, 117, 260, 117, 3).Of("C1"),
    Wire(205, 101, 205, 135, 2),
    Wire(200, 135, 210, 135, 2),
    Wire(202, 137, 207, 137, 2),
    Wire(204, 139, 206, 139, 2),
};

// R2 covers y = 53 to 71 of the shared vertical wire, between the pin 7 wire at 50 and the pin 2
// wire added here at 75. That puts pin 2 on the same node as pin 6 at 92. Pin 4 is led up to y =
// 10 and across to x = 205, the supply lead of pin 8.
constexpr SchematicStep kAstableCga[] = {
    FilledBox(250, 53, 260, 71, 3).Of("R2"),
    Wire(255, 75, 216, 75, 2),
    Wire(170, 39, 170, 10, 2),
    Wire(170, 10, 205, 10, 2),
    Label("2", 10, 27),
    Label("R2", 8, 30),
    Label(" Astable Multivibrator", 1, 1),
    Label(" 555 Timer chip", 3, 1),
};

// Pin 4 reaches the supply lead at x = 205 through a switch drawn open at y = 20. Number 2 goes in
// column 21, x = 160, just inside the left edge of the chip at 159; the astable has it in column
// 27, x = 208, against the right edge. No step here changes the text colour, unlike in the EGA
// table.
constexpr SchematicStep kMonostableCga[] = {
    Wire(120, 75, 159, 75, 2),
    Wire(170, 39, 170, 20, 2),
    Wire(170, 20, 180, 20, 2),
    Wire(180, 20, 185, 15, 2),
    Wire(185, 20, 205, 20, 2),
    Label(" Monostable Multivibrator", 1, 1),
    Label(" 555 Timer chip", 2, 1),
    Label(" connect pin 4", 4, 1),
    Label(" (RESET) to", 5, 1),
    Label(" pin 8 (Vcc)", 6, 1),
    Label(" if not used", 7, 1),
    Label("2", 10, 21),
    Label("Triger \x1a", 9, 11),
};

// Each label is matched to a wire by its text row: row 12 covers y = 88 to 95 and so holds both
// pin 3, whose wire is at 90, and pin 6, whose wire is at 92. A wire moved in kTimerCga by a row
// or more needs its label moved here.
constexpr SchematicStep kTimerLabelsCga[] = {
    Label(".01", 15, 18),
    Label("+ VCC", 1, 34),
    Label("1", 13, 26),
    Label("C1", 15, 30),
    Label("5", 13, 22),
    Label("Out \x1b", 11, 11),
    Label("4", 6, 22),
    Label("8", 6, 26),
    Label("R1", 5, 30),
    Label("7", 7, 27),
    Label("3", 12, 21),
    Label("6", 12, 27),
};
// clang-format on

}  // namespace

// The drawing functions up to the class-A pair do not look at the screen mode. Each table has
// coordinates and colours for one mode only, so the caller has to choose the right one of the
// pair.
void DrawTwoDiodeEga(Session& s) { DrawSchematic(s, kTwoDiodeEga); }
void DrawTwoDiodeCga(Session& s) { DrawSchematic(s, kTwoDiodeCga); }
void DrawBridgeEga(Session& s) { DrawSchematic(s, kBridgeEga); }
void DrawBridgeCga(Session& s) { DrawSchematic(s, kBridgeCga); }
void DrawDualOutputEga(Session& s) { DrawSchematic(s, kDualOutputEga); }
void DrawDualOutputCga(Session& s) { DrawSchematic(s, kDualOutputCga); }
void DrawTransformerlessEga(Session& s) { DrawSchematic(s, kTransformerlessEga); }
void DrawTransformerlessCga(Session& s) { DrawSchematic(s, kTransformerlessCga); }
// The op-amp pages hand this pair and the non-inverting one to StartPage, EGA function first.
void DrawInvertingEga(Session& s) { DrawSchematic(s, kInvertingEga); }
void DrawInvertingCga(Session& s) { DrawSchematic(s, kInvertingCga); }
void DrawNonInvertingEga(Session& s) { DrawSchematic(s, kNonInvertingEga); }
void DrawNonInvertingCga(Session& s) { DrawSchematic(s, kNonInvertingCga); }
void DrawClassAEga(Session& s) { DrawSchematic(s, kClassAEga); }
void DrawClassACga(Session& s) { DrawSchematic(s, kClassACga); }

namespace {

// The monostable's parts for variant 1, the astable's for 2, none else.
Schematic TimerVariant(int variant, Schematic monostable, Schematic astable) {
  if (variant == 1) return monostable;
  if (variant == 2) return astable;
  // An empty piece adds no steps, so another variant number still gets the chip, its shared wiring
  // and the labels.
  return {};
}

}  // namespace

void DrawTimerSchematicEga(Session& s, int variant) {
  // The order of the pieces matters: the chip and wiring first, the variant's parts over them, and
  // the labels last so that no filled box hides a number.
  DrawSchematicPieces(s, {kTimerEga, TimerVariant(variant, kMonostableEga, kAstableEga), kTimerLabelsEga});
}

void DrawTimerSchematicCga(Session& s, int variant) {
  DrawSchematicPieces(s, {kTimerCga, TimerVariant(variant, kMonostableCga, kAstableCga), kTimerLabelsCga});
}

void DrawTimerSchematic(Session& s, int variant) {
  // The modes are tested separately, so when neither applies nothing is drawn.
  if (IsEga(s)) DrawTimerSchematicEga(s, variant);
  if (IsCga(s)) DrawTimerSchematicCga(s, variant);
}

std::vector<NamedDrawing> PowerSchematics() {
  // Nine circuits are listed, each in an EGA and a CGA form. The timers name the same three pieces
  // in the same order as the timer drawing functions, so a change to the pieces or their order has
  // to be made in both places. A new table does not appear here by itself and needs its own entry.
  return {
      {"TwoDiode EGA", {kTwoDiodeEga}},
      {"TwoDiode CGA", {kTwoDiodeCga}},
      {"Bridge EGA", {kBridgeEga}},
      {"Bridge CGA", {kBridgeCga}},
      {"DualOutput EGA", {kDualOutputEga}},
      {"DualOutput CGA", {kDualOutputCga}},
      {"Transformerless EGA", {kTransformerlessEga}},
      {"Transformerless CGA", {kTransformerlessCga}},
      {"Inverting EGA", {kInvertingEga}},
      {"Inverting CGA", {kInvertingCga}},
      {"NonInverting EGA", {kNonInvertingEga}},
      {"NonInverting CGA", {kNonInvertingCga}},
      {"ClassA EGA", {kClassAEga}},
      {"ClassA CGA", {kClassACga}},
      {"Monostable EGA", {kTimerEga, kMonostableEga, kTimerLabelsEga}},
      {"Monostable CGA", {kTimerCga, kMonostableCga, kTimerLabelsCga}},
      {"Astable EGA", {kTimerEga, kAstableEga, kTimerLabelsEga}},
      {"Astable CGA", {kTimerCga, kAstableCga, kTimerLabelsCga}},
  };
}
