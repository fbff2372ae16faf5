// Constant-K band-pass and band-elimination sections: codes 11 to 14.
// L1 and C1 form the series arms, L2 and C2 the shunt arms.
#include "passive/calculators.h"
#include "passive/filter_page.h"
#include "passive/solvers.h"

namespace {

// Laid out by hand: one screen line, or one row of parts, a line.
// clang-format off
// Code 11: L1 in series with C1 along the top; at each end L2 beside C2.
constexpr std::string_view kBandpassConstantKPiText[] = {
    "The bandpass filter is a combination of both a low-pass and a high-pass filter,",
    "where the cutoff frequency of the low-pass filter is higher than the cutoff",
    "frequency of the high-pass filter. Bandpass filters permit a specific band of",
    "frequencies to be passed. Above and below this band of frequencies, the signal",
    "is significantly attenuated.",
    "",
    "To use the program, you must enter the upper and lower limits of the passband",
    "and the terminating resistance",
};
// The top rail is drawn in two pieces, x 330 to 400 and 485 to 550, and the gap between them
// carries L1 and C1; one unbroken wire would show them shorted. L2 reaches from y 180 to the lower
// rail at 240 by itself, while C2 starts at 190 and needs a short wire above and below. The lower
// wires stand one pixel right of the part, 386 under 385 and 531 under 530. Parts and wires are
// placed in pixels but labels by text row and column, so a moved part does not take its label
// along.
constexpr SchematicStep kBandpassConstantKPiEga[] = {
    Ind("a1", "s3", 400, 180).Of("L1"),  Cap("a1", "s9", 450, 180).Of("C1"),  Ind("a0", "s4", 350, 180).Of("L2"),
    Ind("a0", "s4", 505, 180).Of("L2"),  Cap("a0", "s10", 385, 190).Of("C2"), Cap("a0", "s10", 530, 190).Of("C2"),
    Wire(385, 180, 385, 190),   Wire(386, 220, 386, 240),   Wire(530, 180, 530, 190),
    Wire(531, 220, 531, 240),   Wire(330, 180, 400, 180),   Wire(330, 240, 550, 240),
    Wire(485, 180, 550, 180),
    Label("C2", 15, 71),        Label("L2", 15, 61),        Label("C2", 15, 53),
    Label("L1", 12, 53),        Label("C1", 12, 59),        Label("L2", 15, 41),
};
// C2 has no connecting wires here: at s8 the symbol alone has to reach from the top rail at y 32
// to the lower one at 60, as L2 does at s2, so a change of scale or of either rail opens a gap.
// The right piece of the top rail lies at y 31, one pixel above the left piece.
constexpr SchematicStep kBandpassConstantKPiCga[] = {
    Ind("a1", "s2", 125, 32).Of("L1"), Cap("a1", "s6", 158, 32).Of("C1"), Ind("a0", "s2", 90, 32).Of("L2"),
    Ind("a0", "s2", 200, 32).Of("L2"), Cap("a0", "s8", 110, 32).Of("C2"), Cap("a0", "s8", 220, 32).Of("C2"),
    Wire(80, 32, 125, 32),    Wire(80, 60, 230, 60),    Wire(180, 31, 230, 31),
    Label("C2", 7, 31),       Label("L2", 7, 23),       Label("C2", 7, 17),
    Label("L1", 3, 17),       Label("C1", 3, 21),       Label("L2", 7, 9),
};
// Starting on row 13, these five lines end on row 17, above the questions on rows 21 to 23 and
// inside rows 13 to 18, the ones BeginResults blanks before the results.
constexpr std::string_view kBandpassConstantKPiShort[] = {
    " This program designs bandpass",
    " constant-K PI filters. You must",
    " enter the termination resistance",
    " and the upper and lower passband",
    " frequencies",
};

// Code 12: two series arms (L1 and C1 in series) beside a shunt arm of L2
// and C2.
constexpr std::string_view kBandpassConstantKTText[] = {
    "The frequency response curve of this filter is similar to the PI bandpass",
    "filter. ",
    "",
    "To use the program, you must enter the frequency of the upper and lower",
    "passbands in hertz and the terminating resistance, in ohms. The component",
    "values are given in microfarads and millihenries.",
};
// The two arms mirror each other, L1 C1 on the left and C1 L1 on the right. The wire from x 420 to
// 462 is the junction between them, and L2 at 430 and C2 at 450 both hang from it, which puts them
// in parallel. L2 reaches the lower rail at y 220 by itself; C2 needs the wire from 210.
constexpr SchematicStep kBandpassConstantKTEga[] = {
    Ind("a1", "s3", 330, 180).Of("L1"), Cap("a1", "s8", 386, 180).Of("C1"), Ind("a1", "s3", 500, 180).Of("L1"),
    Cap("a1", "s8", 462, 180).Of("C1"), Ind("a0", "s3", 430, 180).Of("L2"), Cap("a0", "s10", 450, 180).Of("C2"),
    Wire(420, 180, 462, 180),  Wire(330, 220, 550, 220),  Wire(451, 210, 451, 220),
    Label("C2", 15, 60),       Label("L2", 15, 52),       Label("C1", 12, 50),
    Label("L1", 12, 44),       Label("C1", 12, 59),       Label("L1", 12, 65),
};
// The top line climbs one pixel at each C1: the left arm lies at y 33, the junction wire and the
// right C1 at 32, and the last L1 at 31. Moving one of them alone breaks the line.
constexpr SchematicStep kBandpassConstantKTCga[] = {
    Ind("a1", "s2", 80, 33).Of("L1"),  Cap("a1", "s6", 113, 33).Of("C1"), Ind("a1", "s2", 200, 31).Of("L1"),
    Cap("a1", "s6", 177, 32).Of("C1"), Ind("a0", "s2", 148, 32).Of("L2"), Cap("a0", "s8", 165, 32).Of("C2"),
    Wire(135, 32, 177, 32),   Wire(80, 60, 230, 60),
    Label("C2", 7, 24),       Label("L2", 7, 17),       Label("C1", 3, 16),
    Label("L1", 3, 12),       Label("C1", 3, 24),       Label("L1", 3, 28),
};
constexpr std::string_view kBandpassConstantKTShort[] = {
    " This program designs bandpass",
    " constant-K T filters. You must",
    " enter the termination resistance",
    " and the upper and lower passband",
    " frequencies",
};

// Code 13: L1 in parallel with C1 along the top; at each end C2 above L2.
constexpr std::string_view kBandElimConstantKPiText[] = {
    "Like the bandpass filter, the band-elimination filter can be thought of as a",
    "combination of a low pass filter and a high-pass filter. In this case, however,",
    "the cutoff frequency of the low-pass filter would be lower than the cutoff",
    "frequency of the high-pass filter, leaving a frequency gap between the two",
    "where the frequency is attenuated. Thus, the band-elimination filter is able to",
    "attenuate a specific frequency selectively.",
    "",
    "This program designs band-elimination constant-K PI filters. You must enter",
    "the termination resistance and upper and lower rejection frequencies",
};
// The wires at x 385 and 495 do two jobs: they tie the C1 branch at y 200 to the ends of L1, and
// their lower ends are where the shunt arms begin. Each arm is C2 from y 200 and then L2 from 229
// to the rail at 270, so the two are in series.
constexpr SchematicStep kBandElimConstantKPiEga[] = {
    Ind("a1", "s4", 400, 180).Of("L1"), Cap("a1", "s9", 420, 200).Of("C1"), Ind("a0", "s3", 495, 229).Of("L2"),
    Ind("a0", "s3", 385, 229).Of("L2"), Cap("a0", "s8", 385, 200).Of("C2"), Cap("a0", "s8", 495, 200).Of("C2"),
    Wire(385, 180, 385, 200),  Wire(385, 200, 420, 200),  Wire(495, 180, 495, 200),
    Wire(450, 200, 495, 200),  Wire(360, 270, 530, 270),  Wire(475, 180, 530, 180),
    Wire(360, 180, 400, 180),
    Label("L1", 12, 55),       Label("C1", 16, 55),       Label("L2", 18, 44),
    Label("L2", 18, 65),       Label("C2", 16, 44),       Label("C2", 16, 65),
};
// Here the loop around L1 closes at x 125 and 174, while the shunt arms hang further out at 105
// and 194. The top rail joins these points, so the circuit is the same as in the EGA drawing. The
// right side of the loop meets C1 at y 46, the left side at 47.
constexpr SchematicStep kBandElimConstantKPiCga[] = {
    Ind("a1", "s3", 125, 32).Of("L1"), Cap("a1", "s6", 138, 47).Of("C1"), Ind("a0", "s2", 194, 47).Of("L2"),
    Ind("a0", "s2", 105, 47).Of("L2"), Cap("a0", "s5", 105, 32).Of("C2"), Cap("a0", "s5", 194, 32).Of("C2"),
    Wire(125, 32, 125, 47),   Wire(125, 47, 138, 47),   Wire(174, 32, 174, 46),
    Wire(160, 46, 174, 46),   Wire(90, 76, 210, 76),    Wire(174, 32, 210, 32),
    Wire(90, 32, 125, 32),
    Label("L1", 3, 19),       Label("C1", 8, 19),       Label("L2", 8, 11),
    Label("L2", 8, 27),       Label("C2", 6, 11),       Label("C2", 6, 27),
};
// The two longest lines are 38 characters with their leading space, and a 320-pixel CGA screen has
// 40 columns, so longer wording needs another line. Row 18 is the last one BeginResults blanks,
// which allows six lines from row 13.
constexpr std::string_view kBandElimConstantKPiShort[] = {
    " This program designs band-elimination",
    " constant-K PI filters. You must enter",
    " the termination resistance and upper",
    " and lower rejection frequencies",
};

// Code 14: two series arms of L1 in parallel with C1; between them C2 above
// L2. The printer's C1 is the capacitor of each series arm and C2 the shunt
// one, so the capacitors across the series coils carry the label C1 and the
// one in the shunt arm C2.
constexpr std::string_view kBandElimConstantKTText[] = {
    "This T filter is similar to the PI filter, except for its physical layout.",
    "Like the PI filter, this one will permit all frequencies to pass except for",
    "a specific band designated by the low and high frequencies entered by the user.",
    "",
    "This program designs band-elimination constant-K T filters. You must enter",
    "the termination resistance and upper and lower rejection frequencies",
};
// The wire from x 410 to 483 at y 180 is the centre node: the left loop returns to it at 415, the
// right loop leaves it at 483, and the shunt arm hangs from it at 448. The loops must not touch at
// y 200, so the C1 branches stop at 415 and start again at 483.
constexpr SchematicStep kBandElimConstantKTEga[] = {
    Ind("a1", "s4", 330, 180).Of("L1"),  Ind("a1", "s4", 483, 180).Of("L1"),  Cap("a1", "s9", 350, 200).Of("C1"),
    Cap("a1", "s9", 505, 200).Of("C1"),  Ind("a0", "s4", 449, 214).Of("L2"),  Cap("a0", "s10", 448, 180).Of("C2"),
    Wire(320, 275, 580, 275),   Wire(410, 180, 483, 180),   Wire(320, 180, 330, 180),
    Wire(560, 180, 580, 180),   Wire(330, 180, 330, 200),   Wire(565, 180, 565, 200),
    Wire(330, 200, 350, 200),   Wire(483, 200, 505, 200),   Wire(483, 180, 483, 200),
    Wire(540, 200, 565, 200),   Wire(380, 200, 415, 200),   Wire(415, 180, 415, 200),
    Label("L1", 12, 46),        Label("L1", 12, 66),        Label("C2", 12, 55),
    Label("L2", 18, 53),        Label("C1", 16, 46),        Label("C1", 16, 66),
};
// Both loops enter C1 at y 47 and leave it at y 46, so the vertical wires on their right sides, at
// x 135 and 220, end one pixel higher than the one at 90. L2 starts at x 155, one pixel right of
// C2 above it.
constexpr SchematicStep kBandElimConstantKTCga[] = {
    Ind("a1", "s3", 90, 32).Of("L1"),  Ind("a1", "s3", 174, 32).Of("L1"), Cap("a1", "s6", 100, 47).Of("C1"),
    Cap("a1", "s6", 184, 47).Of("C1"), Ind("a0", "s2", 155, 55).Of("L2"), Cap("a0", "s7", 154, 32).Of("C2"),
    Wire(80, 84, 235, 84),    Wire(138, 32, 174, 32),   Wire(80, 32, 90, 32),
    Wire(220, 32, 235, 32),   Wire(90, 32, 90, 47),     Wire(220, 32, 220, 46),
    Wire(90, 47, 100, 47),    Wire(174, 47, 184, 47),   Wire(174, 32, 174, 46),
    Wire(205, 46, 220, 46),   Wire(120, 46, 135, 46),   Wire(135, 32, 135, 46),
    Label("L1", 3, 14),       Label("L1", 3, 25),       Label("C2", 3, 19),
    Label("L2", 9, 17),       Label("C1", 8, 14),       Label("C1", 8, 25),
};
constexpr std::string_view kBandElimConstantKTShort[] = {
    " This program designs band-elimination",
    " constant-K T filters. You must enter",
    " the termination resistance and upper",
    " and lower rejection frequencies",
};
// clang-format on

constexpr FilterPage kBandpassConstantKPiPage{"Bandpass Constant-K PI Filters", kBandpassConstantKPiText,
                                              kBandpassConstantKPiEga,          " Bandpass Constant-K PI Filters",
                                              kBandpassConstantKPiCga,          kBandpassConstantKPiShort};
// The EGA and CGA titles, schematics and texts have the same types in pairs, so exchanging the two
// of a pair still compiles and only shows on the screen.
constexpr FilterPage kBandpassConstantKTPage{"Bandpass Constant-K T Filters", kBandpassConstantKTText,
                                             kBandpassConstantKTEga,          " Bandpass Constant-K T Filters",
                                             kBandpassConstantKTCga,          kBandpassConstantKTShort};
// The short title is 39 characters with its leading space, the longest of the four pages.
constexpr FilterPage kBandElimConstantKPiPage{
    "Band-Elimination Constant-K PI Filters",  kBandElimConstantKPiText, kBandElimConstantKPiEga,
    " Band-Elimination Constant-K PI Filters", kBandElimConstantKPiCga,  kBandElimConstantKPiShort};
// The short title of this page is spelt with an underscore.
constexpr FilterPage kBandElimConstantKTPage{
    "Band-Elimination Constant-K T Filters",  kBandElimConstantKTText, kBandElimConstantKTEga,
    " Band_Elimination Constant-K T Filters", kBandElimConstantKTCga,  kBandElimConstantKTShort};

}  // namespace

// Equal band edges are refused as well as reversed ones, because the formulas divide by f2 - f1.
// With r 600, f1 1000 and f2 2000, DesignBandpassConstantKPi gives L1 191 mH, L2 47.7 mH, C1
// 0.0663 and C2 0.265 microfarads; each L and C pair resonates at 1414 Hz, the square root of f1 x
// f2.
void BandpassConstantKPi(Session& s) {
  // Printer::L1L2C1C2 looks up l1, l2, c1 and c2 by name in the solver's result, and RunFilterPage
  // divides the capacitors by kMicro, so the solver has to give them in farads.
  RunFilterPage(s, kBandpassConstantKPiPage, Entry::Band, SolveBandpassConstantKPi, Printer::L1L2C1C2);
}

// A T section splits the series arm in two and keeps one shunt arm, so against the PI section both
// coils halve and both capacitors double: for 600 ohms, 1000 and 2000 Hz, L1 is 95.5 mH and C2
// 0.531 microfarads.
void BandpassConstantKT(Session& s) {
  RunFilterPage(s, kBandpassConstantKTPage, Entry::Band, SolveBandpassConstantKT, Printer::L1L2C1C2);
}

// The same example gives L1 and L2 95.5 mH each and C1 and C2 0.133 microfarads each. They agree
// only because f2 - f1 squared times 2 equals f1 x f2 here; other edges give different pairs.
void BandElimConstantKPi(Session& s) {
  RunFilterPage(s, kBandElimConstantKPiPage, Entry::Band, SolveBandElimConstantKPi, Printer::L1L2C1C2);
}

// Coils are half and capacitors twice those of the PI section, 47.7 mH and 0.265 microfarads in
// the same example. The printed L1 and C1 are the values for each of the two series arms, not for
// both together.
void BandElimConstantKT(Session& s) {
  RunFilterPage(s, kBandElimConstantKTPage, Entry::Band, SolveBandElimConstantKT, Printer::L1L2C1C2);
}

// Lists the very arrays the four pages draw, one EGA and one CGA entry a page, so an edit to a
// drawing shows here too. Names and arrays are paired by hand; a new page needs two more entries.
std::vector<NamedDrawing> BandSchematics() {
  return {
      {"BandpassConstantKPi EGA", {kBandpassConstantKPiEga}}, {"BandpassConstantKPi CGA", {kBandpassConstantKPiCga}},
      {"BandpassConstantKT EGA", {kBandpassConstantKTEga}},   {"BandpassConstantKT CGA", {kBandpassConstantKTCga}},
      {"BandElimConstantKPi EGA", {kBandElimConstantKPiEga}}, {"BandElimConstantKPi CGA", {kBandElimConstantKPiCga}},
      {"BandElimConstantKT EGA", {kBandElimConstantKTEga}},   {"BandElimConstantKT CGA", {kBandElimConstantKTCga}},
  };
}
