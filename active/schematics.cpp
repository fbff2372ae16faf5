// The schematics of the active filter pages, EGA and CGA side by side.
#include "active/schematics.h"

#include <string>
#include <string_view>
#include <utility>

#include "toolkit/schematic.h"

namespace {

// Band-pass filters

constexpr SchematicStep kActiveBandpassEga[] = {
    Amp("a0", "c15", "s5", 480, 180),
    Res("a1", "c14", "s3", 395, 168).Of("R2"),
    Res("a1", "c14", "s3", 336, 190).Of("R1"),
    Res("a0", "c14", "s3", 425, 190).Of("R3"),
    Gnd("c14", 425, 230),
    Cap("a1", "c14", "s5", 395, 190).Of("C1"),
    Cap("a0", "c14", "s5", 445, 190).Of("C2"),
    Gnd("c14", 445, 205),
    Res("a0", "c14", "s3", 515, 205).Of("R4"),
    Res("a0", "c14", "s3", 515, 248).Of("R5"),
    Gnd("c14", 515, 290),
    Wire(410, 190, 479, 190, 14),
    Wire(505, 205, 555, 205, 14),
    Wire(395, 168, 395, 190, 14),
    Wire(460, 220, 479, 220, 14),
    Wire(460, 220, 460, 250, 14),
    Wire(460, 250, 515, 250, 14),
    Wire(453, 168, 515, 168, 14),
    Wire(515, 168, 515, 205, 14),
    Label("R1", 13, 46),
    Label("R2", 12, 53),
    Label("C1", 15, 51),
    Label("R3", 16, 51),
    Label("C2", 15, 58),
    // R4 is the divider's upper leg, from the output to the tap on the
    // minus input; R5 the lower one to ground.
    Label("R4", 17, 67),
    Label("R5", 20, 67),
    Marks(469, 215, 185, 2, 11),
    Label("E in", 15, 42),
    Label("E out", 15, 72),
};

// The circuit of the EGA list laid out for 320 by 200 pixels and 40 columns. R4's foot, the left
// end of R5 and the wire from the minus input meet at (181, 69), so that point is the divider's
// tap; R5 lies on its side here, and its far end drops from (218, 69) to ground. Marks takes the
// height of the minus sign before that of the plus sign: 45 stands by the tap wire at 50, 25 by
// the signal wire at 30. Swapping the two would name the inputs the wrong way round.
constexpr SchematicStep kActiveBandpassCga[] = {
    Amp("a0", "c1", "s3", 150, 24),
    Res("a1", "c2", "s2", 90, 18).Of("R2"),
    Res("a1", "c2", "s2", 53, 30).Of("R1"),
    Res("a0", "c2", "s2", 109, 30).Of("R3"),
    Gnd("c2", 109, 60),
    Cap("a1", "c2", "s4", 90, 30).Of("C1"),
    Cap("a0", "c2", "s4", 130, 30).Of("C2"),
    Gnd("c2", 130, 45),
    Res("a0", "c2", "s2", 181, 39).Of("R4"),
    Res("a1", "c2", "s2", 181, 69).Of("R5"),
    Gnd("c2", 218, 75),
    Wire(105, 30, 149, 30, 2),
    Wire(166, 39, 220, 39, 2),
    Wire(90, 18, 90, 30, 2),
    Wire(140, 50, 149, 50, 2),
    Wire(218, 75, 218, 69, 2),
    Wire(140, 50, 140, 69, 2),
    Wire(140, 69, 181, 69, 2),
    Wire(125, 18, 181, 18, 2),
    Wire(181, 18, 181, 40, 2),
    Label("R1", 3, 9),
    Label("R2", 2, 13),
    Label("C1", 6, 12),
    Label("R3", 7, 12),
    Label("C2", 6, 15),
    Label("R4", 7, 21),
    Label("R5", 8, 25),
    Marks(141, 45, 25, 1, 3),
    Label("E in", 4, 2),
    Label("E out", 5, 30),
};

// Joins the two lists by position, EGA first and CGA second; exchanged, they would send
// coordinates up to x = 555 to a screen 320 pixels wide. The lists share nothing: a part moved,
// renamed or added in one has to be changed by hand in the other, together with its wires and its
// label.
constexpr ModeSchematic kActiveBandpass{kActiveBandpassEga, kActiveBandpassCga};

// Summing amplifier on the left, the two integrators on the right: the
// lower one gives the band-pass output, the upper one (turned round) the
// low-pass that feeds back to the summing input.
constexpr SchematicStep kStateVariableEga[] = {
    Amp("a0", "c15", "s4", 465, 205),  // summing amplifier
    Amp("a0", "c15", "s4", 575, 215),  // first integrator
    Amp("a2", "c15", "s4", 535, 190),  // second integrator
    Res("a1", "c14", "s3", 389, 215).Of("R1"),
    Res("a1", "c14", "s3", 451, 170).Of("R2"),  // R2, from the low-pass output
    Res("a1", "c14", "s3", 451, 198).Of("R2"),  // R2, feedback
    Res("a1", "c14", "s3", 513, 225).Of("R3"),  // R3 into the first integrator
    Res("a1", "c14", "s3", 543, 160).Of("R3"),  // R3 into the second integrator
    Res("a1", "c14", "s3", 446, 275).Of("R4"),
    Res("a0", "c14", "s3", 446, 275).Of("R5"),
    Cap("a1", "c14", "s7", 510, 135).Of("C1"),
    Cap("a1", "c14", "s7", 570, 190).Of("C2"),
    Gnd("c14", 548, 186),
    Gnd("c14", 562, 255),
    Gnd("c14", 446, 318),
    // Summing node and its three inputs.
    Wire(451, 170, 451, 215, 14),
    Wire(451, 215, 464, 215, 14),
    Wire(513, 170, 515, 170, 14),
    Wire(513, 198, 513, 225, 14),
    Wire(485, 225, 513, 225, 14),
    // Second integrator: C1 across it, R3 from the band-pass output.
    Wire(505, 135, 510, 135, 14),
    Wire(505, 135, 505, 170, 14),
    Wire(543, 135, 543, 160, 14),
    Wire(536, 160, 543, 160, 14),
    Wire(536, 180, 548, 180, 14),
    Wire(548, 180, 548, 186, 14),
    // First integrator: C2 across it, plus input to ground.
    Wire(570, 190, 570, 225, 14),
    Wire(603, 190, 605, 190, 14),
    Wire(562, 245, 574, 245, 14),
    Wire(562, 245, 562, 255, 14),
    // Band-pass output, back to R3 and through R4 to the plus input.
    Wire(595, 235, 635, 235, 14),
    Wire(605, 160, 605, 275, 14),
    Wire(508, 275, 605, 275, 14),
    Wire(446, 235, 464, 235, 14),
    Wire(446, 235, 446, 275, 14),
    Marks(454, 210, 230, 2, 11),
    Marks(562, 220, 240, 2, 11),
    Marks(538, 155, 175, 2, 11),
    Label("R1", 15, 54),
    Label("R2", 12, 61),
    Label("C1", 9, 66),
    Label("R2", 14, 61),
    Label("R3", 16, 68),
    Label("R4", 19, 60),
    Label("R3", 11, 71),
    Label("C2", 13, 72),
    Label("R5", 22, 54),
    Label(" E in", 16, 46),
    Label("E out", 16, 76),
};

// Each amplifier's output lies 15 pixels right of and 15 below its anchor: (70, 32) gives (85,
// 47), (140, 36) gives (155, 51) and (210, 40) gives (225, 55). The minus inputs are 6 below the
// anchor, the plus inputs 24. A resistor lying down covers 32 pixels at "s2", so R1 runs from 34
// to the summing node at 66. When an anchor moves, these wire ends have to be moved with it. The
// low-pass output returns to R2 along y = 12, above both capacitors.
constexpr SchematicStep kStateVariableCga[] = {
    // The same circuit, the three amplifiers in a row: summing amplifier,
    // band-pass integrator, low-pass integrator.
    Amp("a0", "c1", "s3", 70, 32),
    Amp("a0", "c1", "s3", 140, 36),
    Amp("a0", "c1", "s3", 210, 40),
    Res("a1", "c2", "s2", 34, 38).Of("R1"),
    Res("a1", "c2", "s2", 104, 12).Of("R2"),  // R2, from the low-pass output
    Res("a1", "c2", "s2", 66, 28).Of("R2"),   // R2, feedback
    Res("a1", "c2", "s2", 100, 42).Of("R3"),  // R3 into the band-pass integrator
    Res("a1", "c2", "s2", 172, 46).Of("R3"),  // R3 into the low-pass integrator
    Res("a1", "c2", "s2", 98, 80).Of("R4"),
    Res("a0", "c2", "s2", 50, 56).Of("R5"),
    Cap("a1", "c2", "s4", 200, 32).Of("C1"),
    Cap("a1", "c2", "s4", 136, 28).Of("C2"),
    Gnd("c2", 132, 66),
    Gnd("c2", 204, 70),
    Gnd("c2", 50, 86),
    // Summing node: R1, both R2.
    Wire(66, 12, 66, 38, 2),
    Wire(66, 38, 69, 38, 2),
    Wire(66, 12, 104, 12, 2),
    Wire(98, 28, 98, 47, 2),
    Wire(85, 47, 100, 47, 2),
    Wire(100, 47, 100, 42, 2),
    // Band-pass integrator.
    Wire(132, 42, 139, 42, 2),
    Wire(136, 28, 136, 42, 2),
    Wire(152, 28, 162, 28, 2),
    Wire(162, 28, 162, 80, 2),
    Wire(155, 51, 170, 51, 2),
    Wire(132, 60, 139, 60, 2),
    Wire(132, 60, 132, 66, 2),
    // Low-pass integrator and its output back to R2.
    Wire(170, 51, 170, 46, 2),
    Wire(170, 46, 172, 46, 2),
    Wire(204, 46, 209, 46, 2),
    Wire(200, 32, 200, 46, 2),
    Wire(216, 32, 232, 32, 2),
    Wire(232, 12, 232, 55, 2),
    Wire(225, 55, 232, 55, 2),
    Wire(136, 12, 232, 12, 2),
    Wire(204, 64, 209, 64, 2),
    Wire(204, 64, 204, 70, 2),
    // Band-pass output, and through R4 to the plus input with R5.
    Wire(130, 80, 162, 80, 2),
    Wire(162, 76, 250, 76, 2),
    Wire(56, 80, 98, 80, 2),
    Wire(56, 56, 56, 80, 2),
    Wire(50, 56, 69, 56, 2),
    Marks(61, 33, 51, 1, 3),
    Marks(128, 37, 55, 1, 3),
    Marks(203, 41, 59, 1, 3),
    Label("R1", 4, 5),
    Label("R2", 3, 15),
    Label("C1", 3, 26),
    Label("R2", 3, 10),
    Label("R3", 7, 14),
    Label("R4", 9, 14),
    Label("R3", 5, 23),
    Label("C2", 3, 18),
    Label("R5", 10, 3),
    Label(" E in", 6, 1),
    Label("E out", 9, 33),
};

// The halves differ in layout, not in connections: the EGA one turns the low-pass integrator round
// and sets it above the band-pass one, the CGA one keeps all three amplifiers facing the same way.
// In both, C1 spans the low-pass integrator and C2 the band-pass one.
constexpr ModeSchematic kStateVariable{kStateVariableEga, kStateVariableCga};

// Input resistor into a node that feeds the inverting input through C2 and
// the output through C1; R2 to ground, R3 from the output back to the input.
constexpr SchematicStep kMultipleFeedbackEga[] = {
    Amp("a0", "c15", "s4", 525, 200),
    Cap("a1", "c14", "s5", 487, 164).Of("C1"),
    Cap("a1", "c14", "s5", 487, 207).Of("C2"),
    Res("a1", "c14", "s3", 428, 207).Of("R1"),
    Res("a0", "c14", "s3", 487, 207).Of("R2"),
    Res("a0", "c14", "s3", 510, 164).Of("R3"),
    Gnd("c14", 487, 250),
    Gnd("c14", 512, 245),
    Wire(400, 207, 428, 207, 14),
    Wire(487, 164, 487, 207, 14),
    Wire(510, 206, 510, 210, 14),
    Wire(510, 210, 524, 210, 14),
    Wire(512, 230, 524, 230, 14),
    Wire(512, 230, 512, 245, 14),
    Wire(545, 220, 600, 220, 14),
    Wire(560, 164, 560, 220, 14),
    Wire(509, 164, 560, 164, 14),
    Marks(515, 205, 225, 2, 11),
    Label("R1", 14, 57),
    Label("R2", 17, 59),
    Label("C1", 11, 62),
    Label("C2", 17, 63),
    Label("R3", 14, 66),
    Label("E in", 16, 52),
    Label("E out", 17, 75),
};

// The node at (72, 52) joins R1, C2, R2 and the wire up to C1. The rail at y = 22 brings the
// output back to C1, and R3 hangs from it at x = 90 down to the minus input's wire at y = 52.
// Labels are placed by text row and column, in cells of 8 by 8 pixels on this screen: "R1" at row
// 6, column 7 fills x 48 to 63 and y 40 to 47, just above its resistor. A label therefore can't
// follow a part that moves by less than a cell.
constexpr SchematicStep kMultipleFeedbackCga[] = {
    Amp("a0", "c1", "s3", 120, 46),
    Cap("a1", "c2", "s4", 72, 22).Of("C1"),
    Cap("a1", "c2", "s4", 72, 52).Of("C2"),
    Res("a1", "c2", "s2", 40, 52).Of("R1"),
    Res("a0", "c2", "s2", 72, 52).Of("R2"),
    Res("a0", "c2", "s2", 90, 22).Of("R3"),
    Gnd("c2", 72, 83),
    Gnd("c2", 110, 81),
    Wire(72, 22, 72, 52, 2),
    Wire(88, 22, 150, 22, 2),
    Wire(90, 52, 119, 52, 2),
    Wire(110, 70, 119, 70, 2),
    Wire(110, 70, 110, 81, 2),
    Wire(135, 61, 205, 61, 2),
    Wire(150, 22, 150, 61, 2),
    Marks(111, 47, 65, 1, 3),
    Label("C1", 4, 7),
    Label("R3", 5, 13),
    Label("R1", 6, 7),
    Label("R2", 8, 7),
    Label("C2", 8, 11),
    Label("E in", 6, 2),
    Label("E out", 8, 27),
};

// In both halves the plus input goes straight to ground, so the stage inverts. R3 is the only path
// for direct current from the output to the minus input, as the other way round leads through C1
// and C2.
constexpr ModeSchematic kMultipleFeedback{kMultipleFeedbackEga, kMultipleFeedbackCga};

// Low-pass filters

// Unity-gain Sallen-Key: R1 and R2 in series to the plus input, C1 from
// their junction back to the output, C2 from the plus input to ground.
constexpr SchematicStep kLowPass1Ega[] = {
    Amp("a0", "c15", "s4", 520, 200),
    Cap("a0", "c14", "s5", 460, 213).Of("C1"),
    Cap("a0", "c14", "s5", 510, 250).Of("C2"),
    Res("a1", "c14", "s3", 403, 230).Of("R1"),
    Res("a1", "c14", "s3", 460, 230).Of("R2"),
    Gnd("c14", 510, 265),
    Wire(385, 230, 403, 230, 14),
    Wire(460, 229, 460, 230, 14),
    Wire(510, 230, 510, 250, 14),
    Wire(460, 213, 460, 190, 14),
    Wire(460, 190, 560, 190, 14),
    Wire(560, 190, 560, 220, 14),
    Wire(540, 220, 600, 220, 14),
    Wire(505, 190, 505, 210, 14),
    Wire(505, 210, 519, 210, 14),
    Marks(509, 205, 225, 2, 11),
    Label("R1", 16, 53),
    Label("C1", 15, 56),
    Label("C2", 19, 61),
    Label("R2", 16, 61),
    Label("E in", 17, 45),
    Label("E out", 15, 71),
};

// The rail at y = 16 does two jobs: it brings the output at (180, 39) back to the top of C1 and,
// through the drop at x = 140, straight to the minus input at y = 30. The plus input is thus the
// lower one, and Marks has 25 for minus and 45 for plus, the reverse of kActiveBandpassCga, where
// the same symbol stands at the same (150, 24). The short wire from y = 49 to 50 carries the foot
// of C1 onto the line of R1 and R2.
constexpr SchematicStep kLowPass1Cga[] = {
    Amp("a0", "c1", "s3", 150, 24),
    Cap("a0", "c2", "s4", 90, 35).Of("C1"),
    Cap("a0", "c2", "s4", 130, 50).Of("C2"),
    Res("a1", "c2", "s2", 53, 50).Of("R1"),
    Res("a1", "c2", "s2", 90, 50).Of("R2"),
    Gnd("c2", 130, 65),
    Wire(40, 50, 53, 50, 2),
    Wire(90, 49, 90, 50, 2),
    Wire(122, 50, 149, 50, 2),
    Wire(130, 50, 130, 50, 2),
    Wire(90, 35, 90, 16, 2),
    Wire(90, 16, 180, 16, 2),
    Wire(180, 16, 180, 39, 2),
    Wire(165, 39, 228, 39, 2),
    Wire(140, 16, 140, 30, 2),
    Wire(140, 30, 149, 30, 2),
    Marks(141, 25, 45, 1, 2),
    Label("R1", 8, 9),
    Label("C1", 6, 9),
    Label("C2", 8, 14),
    Label("R2", 6, 14),
    Label("E in", 7, 2),
    Label("E out", 5, 30),
};

// Neither half has a divider: the output reaches the minus input by wire alone, which holds the
// passband gain at 1. The R3 and R4 of kLowPass2 are what sets that circuit apart.
constexpr ModeSchematic kLowPass1{kLowPass1Ega, kLowPass1Cga};

// Sallen-Key low pass with gain: C1 returns from the output to the junction of R1 and R2, and R4
// and R3 divide the output for the minus input. R4 is the upper leg, so the gain is 1 + R4/R3;
// equal resistors give 2. The amplifier's output lies five pixels per step of scale right of and
// below its anchor: "s5" at (505, 223) gives (530, 248), where the output wire starts, while the
// "s4" one of kLowPass1Ega reaches 20 pixels. A change of scale therefore moves wire ends too.
constexpr SchematicStep kLowPass2Ega[] = {
    Amp("a0", "c15", "s5", 505, 223),
    Cap("a0", "c14", "s5", 421, 213).Of("C1"),
    Res("a1", "c14", "s3", 365, 230).Of("R1"),
    Res("a1", "c14", "s3", 421, 230).Of("R2"),
    Cap("a0", "c14", "s5", 480, 230).Of("C2"),
    Gnd("c14", 480, 245),
    Wire(480, 230, 504, 230, 14),
    Res("a0", "c14", "s3", 541, 250).Of("R4"),
    Res("a0", "c14", "s3", 541, 292).Of("R3"),
    Gnd("c14", 541, 335),
    Wire(530, 248, 580, 248, 14),
    Wire(541, 250, 541, 205, 14),
    Wire(421, 205, 541, 205, 14),
    Wire(421, 205, 421, 220, 14),
    Wire(480, 265, 504, 265, 14),
    Wire(480, 265, 480, 292, 14),
    Wire(480, 292, 541, 292, 14),
    Label("R1", 18, 49),
    Label("R2", 16, 56),
    Label("C1", 16, 49),
    Label("C2", 18, 56),
    Label("R4", 20, 70),
    Label("R3", 23, 70),
    // The gain divider's tap feeds the minus input, the signal network
    // the plus input.
    Marks(498, 260, 235, 2, 11),
    Label("E in", 17, 42),
    Label("E out", 17, 70),
};

// The amplifier, the divider, C2 and both grounds stand where kActiveBandpassCga has them. What
// differs is that no resistor leads from the plus input to ground, that C1 stands upright between
// the output rail at y = 16 and the line of R1 and R2 at y = 30, and that the divider's lower leg
// is R3, not R5. Of and Label each spell a part's name, so renaming one takes both.
constexpr SchematicStep kLowPass2Cga[] = {
    Amp("a0", "c1", "s3", 150, 24),
    Cap("a0", "c2", "s4", 90, 16).Of("C1"),
    Res("a1", "c2", "s2", 53, 30).Of("R1"),
    Res("a1", "c2", "s2", 90, 30).Of("R2"),
    Cap("a0", "c2", "s4", 130, 30).Of("C2"),
    Gnd("c2", 130, 45),
    Wire(127, 30, 149, 30, 2),
    Res("a0", "c2", "s2", 181, 39).Of("R4"),
    Res("a1", "c2", "s2", 181, 69).Of("R3"),
    Gnd("c2", 218, 75),
    Wire(166, 39, 220, 39, 2),
    Wire(140, 50, 149, 50, 2),
    Wire(218, 75, 218, 69, 2),
    Wire(140, 50, 140, 69, 2),
    Wire(140, 69, 181, 69, 2),
    Wire(90, 16, 181, 16, 2),
    Wire(181, 16, 181, 40, 2),
    Label("R1", 5, 9),
    Label("R2", 5, 14),
    Label("C1", 3, 9),
    Label("C2", 6, 15),
    Label("R4", 7, 21),
    Label("R3", 8, 25),
    Marks(141, 45, 25, 1, 2),
    Label("E in", 4, 2),
    Label("E out", 5, 30),
};

// R3 stands under R4 in the EGA half and lies on its side in the CGA half. In both, the minus
// input takes the point between R4 and R3, and the far end of R3 is grounded.
constexpr ModeSchematic kLowPass2{kLowPass2Ega, kLowPass2Cga};

// Multiple-feedback low pass: R1 into the node that C1 takes to ground,
// R3 back from the output, R2 on to the minus input with C2 across the
// amplifier; R4 from ground to the plus input.
constexpr SchematicStep kButterworthThompsonEga[] = {
    Amp("a0", "c15", "s4", 500, 204),
    Res("a1", "c14", "s3", 441, 180).Of("R3"),
    Res("a1", "c14", "s3", 381, 180).Of("R1"),
    Res("a1", "c14", "s3", 441, 212).Of("R2"),
    Res("a1", "c14", "s3", 441, 236).Of("R4"),
    Cap("a0", "c14", "s7", 490, 180).Of("C2"),
    Cap("a0", "c14", "s7", 440, 213).Of("C1"),
    Gnd("c14", 441, 245),
    Wire(370, 180, 381, 180, 14),
    Wire(441, 180, 441, 212, 14),
    Wire(441, 235, 441, 245, 14),
    Wire(490, 202, 497, 202, 14),
    Wire(497, 202, 497, 212, 14),
    Wire(503, 180, 535, 180, 14),
    Wire(535, 180, 535, 252, 14),
    Wire(520, 224, 535, 224, 14),
    Wire(535, 252, 590, 252, 14),
    Marks(492, 208, 229, 2, 11),
    Label("R4", 18, 58),
    Label("R1", 12, 51),
    Label("R2", 15, 58),
    Label("C1", 16, 52),
    Label("C2", 14, 64),
    Label("R3", 12, 58),
    Label("E in", 13, 43),
    Label("E out", 18, 68),
};

// Four parts meet on the wire at x = 90 between y = 16 and y = 48: R1 from the input, R3 from the
// output, R2 towards the minus input and C1 to ground. C2 comes down from the output rail to R2's
// far end at (135, 48). R4 starts from C1's ground lead at (90, 72), so one Gnd serves both. At
// direct current the capacitors are open, no current flows in R2, the node sits at 0 volts and the
// gain is -R3/R1: R3 at twice R1 gives -2.
constexpr SchematicStep kButterworthThompsonCga[] = {
    Amp("a0", "c1", "s3", 150, 44),
    Res("a1", "c2", "s2", 90, 16).Of("R3"),
    Res("a1", "c2", "s2", 51, 16).Of("R1"),
    Res("a1", "c2", "s2", 90, 48).Of("R2"),
    Res("a1", "c2", "s2", 100, 72).Of("R4"),
    Cap("a0", "c2", "s4", 90, 48).Of("C1"),
    Cap("a0", "c2", "s4", 130, 16).Of("C2"),
    Gnd("c2", 90, 78),
    Wire(41, 16, 51, 16, 2),
    Wire(83, 16, 90, 16, 2),
    Wire(90, 16, 90, 48, 2),
    Wire(90, 62, 90, 78, 2),
    Wire(90, 72, 100, 72, 2),
    Wire(132, 72, 140, 72, 2),
    Wire(140, 72, 140, 68, 2),
    Wire(140, 68, 149, 68, 2),
    Wire(122, 48, 135, 48, 2),
    Wire(135, 48, 135, 50, 2),
    Wire(135, 50, 149, 50, 2),
    Wire(122, 16, 175, 16, 2),
    Wire(130, 30, 130, 40, 2),
    Wire(130, 40, 135, 40, 2),
    Wire(135, 40, 135, 48, 2),
    Wire(175, 16, 175, 59, 2),
    Wire(165, 59, 212, 59, 2),
    Marks(141, 45, 63, 1, 2),
    Label("R4", 9, 14),
    Label("R1", 4, 9),
    Label("R2", 6, 14),
    Label("C1", 8, 9),
    Label("C2", 4, 18),
    Label("R3", 4, 14),
    Label("E in", 3, 2),
    Label("E out", 8, 28),
};

// C1 and C2 can't trade names: C1 goes from the common node to ground, C2 from the output to the
// minus input. Both halves have to keep them so, or one screen would show the two values at the
// wrong places.
constexpr ModeSchematic kButterworthThompson{kButterworthThompsonEga, kButterworthThompsonCga};

// Notch filters

constexpr SchematicStep kWienBridgeEga[] = {
    Amp("a0", "c15", "s4", 525, 200),
    Cap("a1", "c14", "s6", 515, 162).Of("C"),
    Res("a1", "c14", "s3", 430, 210).Of("R"),
    Cap("a1", "c14", "s6", 485, 210).Of("C"),
    Res("a0", "c14", "s3", 515, 255).Of("R1"),
    Res("a1", "c14", "s3", 515, 185).Of("R"),
    Res("a1", "c14", "s3", 430, 236).Of("R2"),
    Res("a1", "c14", "s3", 515, 255).Of("RF"),
    Gnd("c14", 515, 298),
    Wire(510, 209, 524, 209, 14),
    Wire(458, 210, 455, 218, 14),
    Wire(458, 210, 461, 218, 14),
    Wire(545, 220, 600, 220, 14),
    Wire(485, 236, 524, 236, 14),
    Wire(515, 236, 515, 254, 14),
    Wire(538, 275, 575, 275, 14),
    Wire(538, 255, 538, 275, 14),
    Wire(430, 225, 458, 225, 14),
    Wire(458, 210, 458, 225, 14),
    Wire(430, 210, 430, 236, 14),
    Wire(420, 210, 430, 210, 14),
    Wire(515, 162, 515, 207, 14),
    Wire(540, 161, 575, 161, 14),
    Wire(575, 162, 575, 275, 14),
    Wire(535, 263, 538, 255, 14),
    Wire(541, 263, 538, 255, 14),
    Label("R", 14, 57),
    Label("R2", 19, 57),
    Label("C", 14, 62),
    Label("C", 11, 66),
    Label("R", 13, 68),
    Label("E out", 17, 74),
    Label("E in", 16, 49),
    Label("RF", 18, 68),
    Label("R1", 20, 62),
    Marks(516, 214, 230, 2, 11),
};

// The minus input sees the input through R and C in series and the output through R and C in
// parallel; the plus input sees the input through R2, ground through R1 and the output through RF.
// Where C's reactance equals R, the arms are R(1 - j) and R(1 - j)/2, so with the output at zero a
// third of the input stands at the minus input. R2 at twice R1 parallel to RF puts the same third
// on the plus input: the notch. The wire pairs meeting at (83, 50) and (163, 83) are arrowheads,
// for an adjustable R and RF.
constexpr SchematicStep kWienBridgeCga[] = {
    Amp("a0", "c1", "s3", 150, 44),
    Cap("a1", "c2", "s4", 150, 12).Of("C"),
    Res("a1", "c2", "s2", 63, 47).Of("R"),
    Cap("a1", "c2", "s4", 100, 47).Of("C"),
    Res("a0", "c2", "s2", 140, 80).Of("R1"),
    Res("a1", "c2", "s2", 140, 25).Of("R"),
    Res("a1", "c2", "s2", 83, 72).Of("R2"),
    Res("a1", "c2", "s2", 140, 80).Of("RF"),
    Gnd("c2", 140, 110),
    Wire(115, 47, 149, 47, 2),
    Wire(83, 50, 80, 54, 2),
    Wire(83, 50, 86, 54, 2),
    Wire(165, 59, 200, 59, 2),
    Wire(120, 72, 149, 72, 2),
    Wire(140, 72, 140, 80, 2),
    Wire(163, 92, 177, 92, 2),
    Wire(163, 83, 163, 92, 2),
    Wire(63, 60, 83, 60, 2),
    Wire(83, 51, 83, 72, 2),
    Wire(63, 47, 63, 60, 2),
    Wire(53, 47, 63, 47, 2),
    Wire(165, 12, 177, 12, 2),
    Wire(140, 12, 140, 47, 2),
    Wire(140, 12, 150, 12, 2),
    Wire(177, 12, 177, 92, 2),
    Wire(160, 87, 163, 83, 2),
    Wire(166, 87, 163, 83, 2),
    Label("R", 5, 11),
    Label("R2", 11, 13),
    Label("C", 5, 14),
    Label("C", 3, 19),
    Label("R", 5, 21),
    Label("E out", 8, 28),
    Label("E in", 6, 2),
    Label("RF", 10, 21),
    Label("R1", 12, 16),
    Marks(141, 50, 67, 1, 2),
};

// In both halves the series R and RF carry an arrow, and the parallel R has none. R and C each
// appear twice because the two arms share their values: DesignWienBridge takes one c and gives one
// r.
constexpr ModeSchematic kWienBridge{kWienBridgeEga, kWienBridgeCga};

// The twin tee between input and output: R1, R2 and C3 above, C1, C2 and
// the R7-R8 leg below; the op-amp multiplies C3 through R3 to R6 and drives
// the common point of both tees.
constexpr SchematicStep kTwinTeeEga[] = {
    Amp("a2", "c15", "s4", 503, 245),
    Cap("a1", "c14", "s4", 391, 270).Of("C1"),
    Cap("a1", "c14", "s4", 535, 270).Of("C2"),
    Cap("a0", "c14", "s4", 433, 131).Of("C3"),
    Cap("a0", "c14", "s4", 445, 280).Of("C4"),
    Res("a0", "c14", "s2", 475, 300).Of("R8"),
    Res("a0", "c14", "s2", 475, 270).Of("R7"),
    Res("a0", "c14", "s2", 475, 146).Of("R6"),
    Res("a0", "c14", "s2", 515, 130).Of("R5"),
    Res("a1", "c14", "s2", 433, 176).Of("R3"),
    Res("a1", "c14", "s2", 474, 176).Of("R4"),
    Res("a1", "c14", "s2", 391, 130).Of("R1"),
    Res("a1", "c14", "s2", 515, 130).Of("R2"),
    Gnd("c14", 475, 340),
    Gnd("c14", 515, 255),
    Gnd("c14", 495, 165),
    // Input and output rails.
    Wire(350, 270, 391, 270, 14),
    Wire(385, 130, 385, 270, 14),
    Wire(385, 130, 391, 130, 14),
    Wire(555, 130, 555, 270, 14),
    Wire(552, 270, 600, 270, 14),
    // Upper tee: R1 and R2 meet above C3.
    Wire(431, 130, 515, 130, 14),
    Wire(433, 145, 433, 176, 14),
    // Lower tee: C1 and C2 meet above C4 and the R7-R8 leg, R8 set by its
    // wiper.
    Wire(408, 270, 535, 270, 14),
    Wire(445, 270, 445, 280, 14),
    Wire(445, 294, 445, 340, 14),
    Wire(445, 340, 488, 340, 14),
    Wire(475, 330, 475, 340, 14),
    Wire(476, 310, 483, 307, 14),
    Wire(476, 310, 483, 313, 14),
    Wire(476, 310, 488, 310, 14),
    Wire(488, 310, 488, 340, 14),
    // The multiplier: the op-amp drives the foot of C3 through R3 and R4,
    // R6 (set by its wiper) from their junction to ground, R5 from the
    // upper tee to the minus input.
    Wire(433, 176, 433, 225, 14),
    Wire(433, 225, 483, 225, 14),
    Wire(515, 160, 515, 176, 14),
    Wire(514, 176, 525, 176, 14),
    Wire(525, 176, 525, 211, 14),
    Wire(503, 211, 525, 211, 14),
    Wire(503, 239, 515, 239, 14),
    Wire(515, 239, 515, 255, 14),
    Wire(475, 146, 475, 140, 14),
    Wire(475, 140, 488, 140, 14),
    Wire(488, 140, 488, 156, 14),
    Wire(477, 156, 484, 153, 14),
    Wire(477, 156, 484, 159, 14),
    Wire(477, 156, 495, 156, 14),
    Wire(495, 156, 495, 165, 14),
    // The marks are wider than they are tall: 7 pixels across, the plus
    // sign's upright only 5.
    Wire(507, 215, 513, 215, 11),
    Wire(507, 235, 513, 235, 11),
    Wire(510, 233, 510, 237, 11),
    Label("R1", 9, 51),
    Label("R2", 9, 66),
    Label("C3", 11, 51),
    Label("C1", 19, 51),
    Label("C4", 21, 52),
    Label("E out", 19, 71),
    Label(" E in", 19, 44),
    Label("C2", 19, 67),
    Label("R7", 21, 62),
    Label("R8", 23, 65),
    Label("R5", 11, 66),
    Label("R6", 12, 57),
    Label("R3", 14, 57),
    Label("R4", 14, 62),
};

// The input rail is x = 40, the output rail x = 116. The resistor leg of the lower tee is folded:
// R7 runs right from (76, 67), the wire at x = 108 steps down, and R8 runs back left to the
// grounded wire at x = 76. R8's wiper at (92, 86) and the foot of C4 reach the same ground along y
// = 90. The amplifier is turned round, so its output lies 15 left of and 15 above the anchor:
// (178, 85) gives (163, 70). At (116, 36) the wire from C3 crosses the output rail without joining
// it.
constexpr SchematicStep kTwinTeeCga[] = {
    Amp("a2", "c1", "s3", 178, 85),
    Cap("a1", "c2", "s4", 40, 43).Of("C1"),
    Cap("a1", "c2", "s4", 88, 43).Of("C2"),
    Cap("a0", "c2", "s4", 78, 20).Of("C3"),
    Cap("a0", "c2", "s4", 62, 58).Of("C4"),
    Res("a1", "c2", "s2", 40, 20).Of("R1"),
    Res("a1", "c2", "s2", 80, 12).Of("R2"),
    Res("a1", "c2", "s2", 140, 52).Of("R3"),
    Res("a1", "c2", "s2", 172, 52).Of("R4"),
    Res("a0", "c2", "s2", 148, 14).Of("R5"),
    Res("a0", "c2", "s2", 172, 22).Of("R6"),
    Res("a1", "c2", "s2", 76, 67).Of("R7"),
    Res("a1", "c2", "s2", 76, 82).Of("R8"),
    Gnd("c2", 76, 92),
    Gnd("c2", 186, 38),
    Gnd("c2", 190, 86),
    // The twin tee, input rail to output rail.
    Wire(40, 20, 40, 43, 2),
    Wire(72, 20, 78, 20, 2),
    Wire(78, 12, 78, 20, 2),
    Wire(78, 12, 80, 12, 2),
    Wire(56, 43, 88, 43, 2),
    Wire(62, 43, 62, 58, 2),
    Wire(62, 72, 62, 90, 2),
    Wire(76, 43, 76, 67, 2),
    Wire(108, 67, 108, 82, 2),
    Wire(76, 82, 76, 92, 2),
    Wire(62, 90, 92, 90, 2),
    Wire(92, 86, 90, 89, 2),
    Wire(92, 86, 94, 89, 2),
    Wire(92, 86, 92, 90, 2),
    Wire(112, 12, 116, 12, 2),
    Wire(116, 12, 116, 84, 2),
    Wire(104, 43, 116, 43, 2),
    // The multiplier, in colour 1 where it crosses the tee.
    Wire(78, 34, 78, 36, 1),
    Wire(78, 36, 136, 36, 1),
    Wire(136, 36, 136, 70, 1),
    Wire(136, 70, 163, 70, 1),
    Wire(136, 52, 140, 52, 1),
    Wire(116, 14, 148, 14, 1),
    Wire(148, 44, 148, 48, 1),
    Wire(136, 48, 148, 48, 1),
    Wire(204, 52, 204, 61, 1),
    Wire(178, 61, 204, 61, 1),
    Wire(172, 22, 172, 18, 1),
    Wire(172, 18, 186, 18, 1),
    Wire(186, 18, 186, 38, 1),
    Wire(174, 32, 177, 30, 2),
    Wire(174, 32, 177, 34, 2),
    Wire(174, 32, 186, 32, 1),
    Wire(178, 79, 190, 79, 1),
    Wire(190, 79, 190, 86, 1),
    Marks(181, 64, 76, 1, 2),
    Label("R1", 2, 7),
    Label("R2", 3, 13),
    Label("C3", 4, 8),
    Label("C1", 7, 5),
    Label("C4", 9, 5),
    Label("E out", 12, 14),
    Label(" E in", 5, 1),
    Label("C2", 7, 12),
    Label("R7", 8, 12),
    Label("R8", 10, 12),
    Label("R5", 3, 20),
    Label("R6", 5, 20),
    Label("R3", 8, 20),
    Label("R4", 9, 26),
};

// The EGA half has no Marks step: its signs are three plain wires, the minus at y = 215 and the
// plus centred on (510, 235). If that amplifier moves, all three have to move with it, where the
// CGA half needs just its one Marks step changed.
constexpr ModeSchematic kTwinTee{kTwinTeeEga, kTwinTeeCga};

}  // namespace

// The tables above can't be reached from other sources, so these functions and ActiveSchematics
// are the ways in. Each passes both lists along with the session and leaves the choice between EGA
// and CGA to DrawSchematic.
void DrawActiveBandpassSchematic(Session& s) { DrawSchematic(s, kActiveBandpass); }
void DrawStateVariableSchematic(Session& s) { DrawSchematic(s, kStateVariable); }
void DrawMultipleFeedbackSchematic(Session& s) { DrawSchematic(s, kMultipleFeedback); }
void DrawLowPass1Schematic(Session& s) { DrawSchematic(s, kLowPass1); }
void DrawLowPass2Schematic(Session& s) { DrawSchematic(s, kLowPass2); }
void DrawButterworthThompsonSchematic(Session& s) { DrawSchematic(s, kButterworthThompson); }
void DrawWienBridgeSchematic(Session& s) { DrawSchematic(s, kWienBridge); }
void DrawTwinTeeSchematic(Session& s) { DrawSchematic(s, kTwinTee); }

// Takes no Session and draws nothing: it returns sixteen named drawings, two for each circuit with
// EGA before CGA, in the order of the table below.
std::vector<NamedDrawing> ActiveSchematics() {
  // A new schematic needs a row here as well as its Draw function. Nothing ties the two together:
  // a row left out still compiles, and the drawing is just absent from the result.
  const std::pair<std::string_view, ModeSchematic> drawings[] = {
      {"ActiveBandpass", kActiveBandpass},
      {"StateVariable", kStateVariable},
      {"MultipleFeedback", kMultipleFeedback},
      {"LowPass1", kLowPass1},
      {"LowPass2", kLowPass2},
      {"ButterworthThompson", kButterworthThompson},
      {"WienBridge", kWienBridge},
      {"TwinTee", kTwinTee},
  };
  std::vector<NamedDrawing> all;
  // The array ends with the function, but the step lists and the name literals last as long as the
  // program, so the result doesn't depend on it.
  for (const auto& [name, drawing] : drawings) {
    // The view becomes a std::string first, since C++20 has no + for a string_view and a literal.
    // The suffix keeps a circuit's two entries apart: "TwinTee EGA" and "TwinTee CGA".
    all.push_back({std::string(name) + " EGA", {drawing.ega}});
    all.push_back({std::string(name) + " CGA", {drawing.cga}});
  }
  return all;
}
