// Constant-K low-pass and high-pass sections: codes 1, 2, 7 and 8.
#include "passive/calculators.h"
#include "passive/filter_page.h"
#include "passive/solvers.h"

namespace {

// Laid out by hand: one screen line, or one row of parts, a line.
// clang-format off
// Code 1: two shunt capacitors hanging from the ends of a series coil.
constexpr std::string_view kLowPassConstantKPiText[] = {
    "The filter is composed of two capacitors with a coil connected between them",
    "in a PI configuration. The filter has a passband frequency range from dc to",
    "the cutoff frequency. The program calculates the values of the inductance and",
    "the two capacitors, which are equal in value.",
    "",
    "To use the program, it is only necessary to enter the terminating resistance",
    "of the filter in ohms and the cutoff frequency in hertz.",
};
// The coil spans x 400 to 520 and the capacitors hang from its two ends, reaching from y 200 to
// the lower rail at 243 without extra wires. Both carry the name C because the section has a
// single capacitor value, printed once.
constexpr SchematicStep kLowPassConstantKPiEga[] = {
    Cap("a0", "s12", 400, 200).Of("C"), Ind("a1", "s6", 400, 200).Of("L"), Cap("a0", "s12", 520, 200).Of("C"),
    Wire(385, 243, 540, 243),   Wire(385, 200, 400, 200), Wire(520, 200, 540, 200),
    Label("C", 16, 47),         Label("C", 16, 62),       Label("L", 14, 58),
};
// The same circuit with the coil from x 125 to 174 and leads of 15 pixels on either side. The
// lower rail, 110 to 189, is as wide as the coil and its leads, so the terminals line up.
constexpr SchematicStep kLowPassConstantKPiCga[] = {
    Cap("a0", "s6", 125, 40).Of("C"),  Ind("a1", "s3", 125, 40).Of("L"),  Cap("a0", "s6", 174, 40).Of("C"),
    Wire(110, 60, 189, 60),    Wire(110, 40, 125, 40),    Wire(174, 40, 189, 40),
    Label("C", 7, 13),         Label("C", 7, 25),         Label("L", 4, 19),
};
// Five lines from row 13 end on row 17, clear of the questions on rows 21 and 22 and within the
// rows that BeginResults blanks.
constexpr std::string_view kLowPassConstantKPiShort[] = {
    " This program designs Low Pass PI",
    " configuration Constant-K Filters.",
    " You must enter the cutoff frequency.",
    " You also have to enter the",
    " termination resistance in Ohms.",
};

// Code 2: two series coils with the shunt capacitor between them.
constexpr std::string_view kLowPassConstantKTText[] = {
    "This filter is similar to the constant-K PI filter except that is composed",
    "of two inductors and one capacitor arranged in a T configuration. As with the",
    "low pass PI filter, the passband is from dc to the cutoff frequency, after",
    "which a sharp attenuation occurs. The values of the inductors are identical.",
    "",
    "You must enter the cutoff frequency in hertz. You also have to enter the",
    "termination resistance in Ohms.",
};
// The first coil ends where the second starts, at x 520, and the capacitor hangs from that point.
// No lead wires are drawn: the coils make up the whole top line, and the lower rail from 420 to
// 620 matches their length.
constexpr SchematicStep kLowPassConstantKTEga[] = {
    Ind("a1", "s5", 420, 200).Of("L"), Ind("a1", "s5", 520, 200).Of("L"), Cap("a0", "s12", 520, 200).Of("C"),
    Wire(420, 244, 620, 244),  Label("C", 16, 61),        Label("L", 14, 60),
    Label("L", 14, 70),
};
// The joint is at x 174, which the second coil and the capacitor share as their starting point;
// moving the joint means changing both, and the scale of the first coil.
constexpr SchematicStep kLowPassConstantKTCga[] = {
    Ind("a1", "s3", 125, 40).Of("L"), Ind("a1", "s3", 174, 40).Of("L"), Cap("a0", "s6", 174, 40).Of("C"),
    Wire(125, 60, 222, 60),   Label("C", 7, 19),        Label("L", 4, 19),
    Label("L", 4, 25),
};
constexpr std::string_view kLowPassConstantKTShort[] = {
    " This program designs Low Pass T",
    " configuration Constant-K Filters.",
    " You must enter the cutoff frequency.",
    " You also have to enter the",
    " termination resistance in Ohms.",
};

// Code 7: a series capacitor between two shunt coils.
constexpr std::string_view kHighPassConstantKPiText[] = {
    "High-pass filters pass all frequencies above the cutoff frequency but attenuate",
    "all frequencies from dc to cutoff.",
    "",
    "This filter consists of two inductors, one each across the input and output of",
    "the filter, with a capacitor connected between them. This is the PI",
    "configuration. Since both inductors have the same value, the terminating",
    "impedance on the input and output are identical.",
    "",
    "To use the program, the termination resistance and cutoff frequency must be",
    "entered.",
};
// The coils have separate names, LA and LB, because Printer::LaLbC prints a line for each, though
// DesignHighPassConstantKPi gives both the same value. The right lead starts at y 219, one pixel
// above the left one at 220.
constexpr SchematicStep kHighPassConstantKPiEga[] = {
    Cap("a1", "s10", 400, 220).Of("C"), Ind("a0", "s4", 400, 220).Of("LA"), Ind("a0", "s4", 446, 220).Of("LB"),
    Wire(385, 280, 460, 280),   Wire(385, 220, 400, 220),  Wire(445, 219, 460, 219),
    Label("LA", 18, 46),        Label("LB", 18, 59),       Label("C", 15, 53),
};
// The leads run past the coils to reach the capacitor: the left one from x 110 to 138 crosses the
// top of LA at 125, the right one from 160 to 189 passes LB at 174. Both coils reach the lower
// rail at y 69 by themselves.
constexpr SchematicStep kHighPassConstantKPiCga[] = {
    Cap("a1", "s6", 138, 40).Of("C"), Ind("a0", "s2", 125, 40).Of("LA"), Ind("a0", "s2", 174, 40).Of("LB"),
    Wire(110, 69, 189, 69),   Wire(110, 40, 138, 40),   Wire(160, 39, 189, 39),
    Label("LA", 7, 13),       Label("LB", 7, 25),       Label("C", 4, 19),
};
constexpr std::string_view kHighPassConstantKPiShort[] = {
    " This program designs high-pass PI",
    " configuration constant-K filters.",
    " You must enter the cutoff frequency.",
    " You also have to enter the",
    " termination resistance in ohms",
};

// Code 8: two series capacitors with the shunt coil between them.
constexpr std::string_view kHighPassConstantKTText[] = {
    "This filter has similar frequency response to that of the constant-K PI filter.",
    "It has series capacitors in the input and output arms with a parallel-connected",
    "inductor between them. The two capacitors and the input and output impedances",
    "have identical values.",
    "",
    "You must enter the cutoff frequency. You also have to enter the termination",
    "resistance in ohms",
};
// The top line rises a pixel at each capacitor: the left lead and CA at y 201, CB and the top of
// LA at 200, the right lead at 199. CB and LA share the point 454, 200, the centre of the T.
constexpr SchematicStep kHighPassConstantKTEga[] = {
    Ind("a0", "s3", 454, 200).Of("LA"), Cap("a1", "s10", 408, 201).Of("CA"), Cap("a1", "s10", 454, 200).Of("CB"),
    Wire(385, 240, 530, 240),  Wire(385, 201, 408, 201),   Wire(500, 199, 530, 199),
    Label("LA", 17, 54),       Label("CA", 13, 52),        Label("CB", 13, 58),
};
// Both capacitors start at y 40 here, and only the right lead is a pixel higher, at 39. LA and CB
// share the point 155, 40.
constexpr SchematicStep kHighPassConstantKTCga[] = {
    Ind("a0", "s2", 155, 40).Of("LA"), Cap("a1", "s6", 132, 40).Of("CA"), Cap("a1", "s6", 155, 40).Of("CB"),
    Wire(110, 69, 200, 69),   Wire(110, 40, 132, 40),   Wire(170, 39, 200, 39),
    Label("LA", 8, 17),       Label("CA", 4, 17),       Label("CB", 4, 22),
};
constexpr std::string_view kHighPassConstantKTShort[] = {
    " This program designs high-pass T",
    " configuration constant-K filters.",
    " You must enter the cutoff frequency.",
    " You also have to enter the",
    " termination resistance in ohms",
};
// clang-format on

constexpr FilterPage kLowPassConstantKPiPage{"Low Pass Constant-K PI Filters", kLowPassConstantKPiText,
                                             kLowPassConstantKPiEga,           " Low Pass Constant-K PI Filters",
                                             kLowPassConstantKPiCga,           kLowPassConstantKPiShort};
// Title, schematic and text each come twice, EGA first and then CGA, with matching types; the
// compiler does not notice an exchanged pair.
constexpr FilterPage kLowPassConstantKTPage{"Low Pass Constant-K T Filters", kLowPassConstantKTText,
                                            kLowPassConstantKTEga,           " Low Pass Constant-K T Filters",
                                            kLowPassConstantKTCga,           kLowPassConstantKTShort};
constexpr FilterPage kHighPassConstantKPiPage{"High-Pass Constant-K PI Filters", kHighPassConstantKPiText,
                                              kHighPassConstantKPiEga,           " High-Pass Constant-K PI Filters",
                                              kHighPassConstantKPiCga,           kHighPassConstantKPiShort};
constexpr FilterPage kHighPassConstantKTPage{"High-Pass Constant-K T Filters", kHighPassConstantKTText,
                                             kHighPassConstantKTEga,           " High-Pass Constant-K T Filters",
                                             kHighPassConstantKTCga,           kHighPassConstantKTShort};

}  // namespace

// With 600 ohms and 1000 Hz, DesignLowPassConstantKPi gives L = 600 / (1000 x pi) = 191 mH and C =
// 500000 / (1000 x 600 x pi) = 0.265 microfarads for each of the two capacitors.
void LowPassConstantKPi(Session& s) {
  // Entry::Cutoff passes an empty second prompt, so row 23 stays without a question, and its check
  // refuses nothing, so the cutoff frequency is asked once. The solver receives only r and fc.
  RunFilterPage(s, kLowPassConstantKPiPage, Entry::Cutoff, SolveLowPassConstantKPi, Printer::CL);
}

void LowPassConstantKT(Session& s) {
  RunFilterPage(s, kLowPassConstantKTPage, Entry::Cutoff, SolveLowPassConstantKT, Printer::CL);
}

// For 600 ohms and 1000 Hz LA and LB are 95.5 mH each and C is 0.133 microfarads.
void HighPassConstantKPi(Session& s) {
  // Printer::LaLbC looks up la, lb and c by name, so the solver has to supply both coils even
  // though they are equal.
  RunFilterPage(s, kHighPassConstantKPiPage, Entry::Cutoff, SolveHighPassConstantKPi, Printer::LaLbC);
}

// Against the PI section the coil halves and each capacitor doubles: 47.7 mH and 0.265 microfarads
// at 600 ohms and 1000 Hz.
void HighPassConstantKT(Session& s) {
  // Printer::CaCbLa prints the two capacitors before the coil and needs the names ca, cb and la,
  // matching the labels of the schematic.
  RunFilterPage(s, kHighPassConstantKTPage, Entry::Cutoff, SolveHighPassConstantKT, Printer::CaCbLa);
}

// Two entries for each of the four pages, using the arrays the pages themselves draw. The name is
// plain text beside the array, so a renamed or added drawing has to be followed here by hand.
std::vector<NamedDrawing> ConstantKSchematics() {
  return {
      {"LowPassConstantKPi EGA", {kLowPassConstantKPiEga}},   {"LowPassConstantKPi CGA", {kLowPassConstantKPiCga}},
      {"LowPassConstantKT EGA", {kLowPassConstantKTEga}},     {"LowPassConstantKT CGA", {kLowPassConstantKTCga}},
      {"HighPassConstantKPi EGA", {kHighPassConstantKPiEga}}, {"HighPassConstantKPi CGA", {kHighPassConstantKPiCga}},
      {"HighPassConstantKT EGA", {kHighPassConstantKTEga}},   {"HighPassConstantKT CGA", {kHighPassConstantKTCga}},
  };
}
