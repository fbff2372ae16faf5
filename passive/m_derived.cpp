// M-derived low-pass and high-pass sections: codes 3, 4, 5, 6, 9 and 10.
// The low-pass sections peak their attenuation above the cutoff frequency,
// the high-pass ones below it.
#include "passive/calculators.h"
#include "passive/filter_page.h"
#include "passive/solvers.h"

namespace {

// Laid out by hand: one screen line, or one row of parts, a line.
// clang-format off
// Code 3: two series coils, the shunt arm a coil above a capacitor.
constexpr std::string_view kLowPassMDerivedTText[] = {
    "This filter has a passband from dc to the cutoff frequency. What differentiates",
    "this filter from the constant-K type of filter, among other things, is that the",
    "cutoff frequency and the frequency at which maximum attenuation is desired are",
    "specified when the filter is designed.",
    "",
    "You must enter the cutoff frequency and the frequency of maximum attenuation",
    "in hertz. You also have to enter the termination resistance ohms.",
};
// The second LA and LB both start at (500, 200), the node of the T, so moving one means moving the
// other. The capacitor starts 39 lower at (500, 239), under LB, and the wire at y 272 is the
// common return line below both coils. LA appears twice because both series coils have the single
// value la.
constexpr SchematicStep kLowPassMDerivedTEga[] = {
    Ind("a1", "s5", 400, 200).Of("LA"), Ind("a1", "s5", 500, 200).Of("LA"), Ind("a0", "s3", 500, 200).Of("LB"),
    Cap("a0", "s10", 500, 239).Of("C"), Wire(400, 272, 600, 272),
    Label("LA", 14, 58),       Label("LA", 14, 70),       Label("LB", 16, 60),
    Label("C", 18, 60),
};
// The same T in the smaller CGA coordinates: the node is (174, 40), the capacitor starts at y 69
// and the return line runs from x 125 to 222 at y 89. These positions are written out, not scaled
// from the EGA list, so a change to the circuit has to be made in both.
constexpr SchematicStep kLowPassMDerivedTCga[] = {
    Ind("a1", "s3", 125, 40).Of("LA"), Ind("a1", "s3", 174, 40).Of("LA"), Ind("a0", "s2", 174, 40).Of("LB"),
    Cap("a0", "s6", 174, 69).Of("C"), Wire(125, 89, 222, 89),
    Label("LB", 8, 19),       Label("LA", 4, 19),       Label("LA", 4, 25),
    Label("C", 10, 19),
};
// No line is longer than 39 characters, which keeps each inside a 40-column screen; the lines of
// the long text would not fit there.
constexpr std::string_view kLowPassMDerivedTShort[] = {
    " This program designs Low Pass T",
    " configuration M-Derived Filters.",
    " You must enter the cutoff frequency",
    " and the frequency of maximum",
    " attenuation (hz). You also have to",
    " enter the termination resistance ohms.",
};

// Code 4: half a T section, one series coil and the shunt arm.
constexpr std::string_view kLowPassMDerivedLText[] = {
    "The L configuration filter is used as an end  element in a compound filter",
    "design. Thus when several filter sections are stacked to produce a sharper",
    "cutoff, the terminating element in the chain is often an L filter.",
    "",
    "This L filter is used as a terminating element when T filter elements are",
    "stacked. The cutoff frequency and the frequency of maximum attenuation must",
    "be entered when the program is run.",
};
// Only the input side has a coil. The wire from the node (500, 200) to x 600 stands where the T
// section has its second LA, so the output and return lines end at the same x.
constexpr SchematicStep kLowPassMDerivedLEga[] = {
    Ind("a1", "s5", 400, 200).Of("LA"), Ind("a0", "s3", 500, 200).Of("LB"), Cap("a0", "s10", 500, 240).Of("C"),
    Wire(400, 273, 600, 273),  Wire(500, 200, 600, 200),
    Label("LB", 16, 60),       Label("LA", 14, 58),       Label("C", 18, 60),
};
// The output lead and the return line both stop at x 189, 15 past the node at x 174. The labels
// sit where the T drawing has them, less the second LA.
constexpr SchematicStep kLowPassMDerivedLCga[] = {
    Ind("a1", "s3", 125, 40).Of("LA"), Ind("a0", "s2", 174, 40).Of("LB"), Cap("a0", "s6", 174, 69).Of("C"),
    Wire(125, 89, 189, 89),   Wire(174, 40, 189, 40),
    Label("LB", 8, 19),       Label("LA", 4, 19),       Label("C", 10, 19),
};
// Shares its last four lines with the short text of the T section, because both ask for the same
// three values.
constexpr std::string_view kLowPassMDerivedLShort[] = {
    " This program designs low pass L",
    " Configuration M-Derived filters.",
    " You must enter the cutoff frequency",
    " and the frequency of maximum",
    " attenuation (hz). You also have to",
    " enter the termination resistance ohms.",
};

// Code 5: a series coil with a capacitor across it, then a shunt capacitor.
constexpr std::string_view kLowPassShuntMDerivedLText[] = {
    "The shunt M-Derived L filter is used as a terminating element with the shunt",
    "M-derive PI filter.",
    "",
    "You must enter the cutoff frequency and the frequency of maximum attenuation",
    "in hertz. You also have to enter the termination resistance in ohms.",
};
// CA lies across LA. On the left a wire drops from the coil at x 405 to y 220 and another runs to
// the capacitor at x 423; on the right a lead runs from x 455 to the node line at x 500. That node
// line, y 200 to 220, also carries CB, so both capacitors depend on it.
constexpr SchematicStep kLowPassShuntMDerivedLEga[] = {
    Ind("a1", "s5", 400, 200).Of("LA"), Cap("a1", "s10", 423, 220).Of("CA"), Cap("a0", "s10", 500, 220).Of("CB"),
    Wire(405, 200, 405, 220),  Wire(405, 220, 423, 220),   Wire(500, 200, 500, 220),
    Wire(455, 219, 500, 219),  Wire(400, 253, 550, 253),   Wire(500, 200, 550, 200),
    Label("CA", 18, 56),       Label("LA", 14, 56),        Label("CB", 18, 65),
};
// The steps come in the same order as in the EGA list, so the two can be compared one by one: the
// tap down at x 130, across to CA at x 138, the node line at x 174, CA's right lead, the return
// line and the output lead.
constexpr SchematicStep kLowPassShuntMDerivedLCga[] = {
    Ind("a1", "s3", 125, 40).Of("LA"), Cap("a1", "s6", 138, 55).Of("CA"), Cap("a0", "s6", 174, 60).Of("CB"),
    Wire(130, 40, 130, 55),   Wire(130, 55, 138, 55),   Wire(174, 40, 174, 60),
    Wire(160, 54, 174, 54),   Wire(125, 79, 185, 79),   Wire(174, 40, 184, 40),
    Label("CA", 9, 18),       Label("LA", 4, 19),       Label("CB", 9, 24),
};
// Only the second line, with the word shunt, tells this section from the L of code 4, as both take
// the same three entries.
constexpr std::string_view kLowPassShuntMDerivedLShort[] = {
    " This program designs low pass L",
    " configuration shunt M-derived filters.",
    " You must enter the cutoff frequency",
    " and the frequency of maximum",
    " attenuation (hz). You also have to",
    " enter the termination resistance ohms.",
};

// Code 6: the coil and capacitor in parallel between two shunt capacitors.
constexpr std::string_view kLowPassShuntMDerivedPiText[] = {
    "When the use of capacitors is preferred to the use of inductors in a filter",
    "circuit, the shunt, M-derived PI filter can be used instead of the T",
    "configuration.",
    "",
    "The input and output impedances are identical, as would be assumed by the",
    "symmetrical configuration of the filter. This makes it ideal for a middle",
    "element in a chain of filter elements.",
    "",
    "You must enter the cutoff frequency and the frequency of maximum attenuation",
    "in hertz. You also have to enter the termination resistance in ohms.",
};
// The line from (400, 195) to (400, 220) does two jobs: it feeds the left CB and, through the wire
// to x 425, the left side of CA. Its mirror at x 500 feeds the right CB and takes the lead from x
// 460. Both shunt capacitors are named CB, since the design has one value cb for the pair.
constexpr SchematicStep kLowPassShuntMDerivedPiEga[] = {
    Ind("a1", "s5", 400, 195).Of("LA"),  Cap("a1", "s10", 425, 220).Of("CA"), Cap("a0", "s10", 500, 220).Of("CB"),
    Cap("a0", "s10", 400, 220).Of("CB"), Wire(400, 195, 400, 220),   Wire(400, 220, 425, 220),
    Wire(500, 195, 500, 220),   Wire(460, 219, 500, 219),   Wire(385, 195, 400, 195),
    Wire(385, 255, 525, 255),   Wire(500, 195, 525, 195),
    Label("CA", 18, 56),        Label("LA", 13, 56),        Label("CB", 18, 66),
    Label("CB", 18, 46),
};
// Here the left node is not at the start of the coil: CB and its line stand at x 120, 5 to the
// left of LA at x 125. The input lead from x 110 to 125 passes over x 120 and so joins them;
// cutting it short would part the left CB and CA from the coil.
constexpr SchematicStep kLowPassShuntMDerivedPiCga[] = {
    Ind("a1", "s3", 125, 40).Of("LA"), Cap("a1", "s6", 138, 55).Of("CA"), Cap("a0", "s6", 174, 60).Of("CB"),
    Cap("a0", "s6", 120, 60).Of("CB"), Wire(120, 40, 120, 60),   Wire(120, 55, 138, 55),
    Wire(174, 40, 174, 60),   Wire(160, 54, 174, 54),   Wire(110, 40, 125, 40),
    Wire(110, 79, 185, 79),   Wire(174, 40, 184, 40),
    Label("CA", 9, 19),       Label("LA", 4, 19),       Label("CB", 9, 25),
    Label("CB", 9, 12),
};
constexpr std::string_view kLowPassShuntMDerivedPiShort[] = {
    " This program designs low pass PI",
    " Configuration shunt M-Derived filters.",
    " You must enter the cutoff frequency",
    " and the frequency of maximum",
    " attenuation (hz). You also have to",
    " enter the termination resistance ohms",
};

// Code 9: two series capacitors, the shunt arm a coil above a capacitor.
constexpr std::string_view kHighPassSeriesMDerivedTText[] = {
    "This filter is used to pass only those frequencies above a certain specified",
    "frequency. As with the low-pass M-derived filters, the maximum attenuation",
    "frequency must be entered. But unlike the low-pass filters where the maximum",
    "attenuation frequency was higher than the cutoff frequency, the maximum",
    "attenuation for high-pass filters is lower than the cutoff frequency.",
    "",
    "You must enter the cutoff frequency and the frequency of maximum attenuation",
    "in hertz. You also have to enter the termination resistance in ohms.",
};
// Against the low-pass T the parts change places: capacitors are in series and the coil tops the
// shunt arm. The second CA and LA share the node (485, 200). There are no lead wires; the first CA
// starts at x 439, the same x as the return line.
constexpr SchematicStep kHighPassSeriesMDerivedTEga[] = {
    Ind("a0", "s3", 485, 200).Of("LA"),  Cap("a1", "s10", 439, 201).Of("CA"), Cap("a1", "s10", 485, 200).Of("CA"),
    Cap("a0", "s10", 485, 241).Of("CB"), Wire(439, 274, 530, 274),
    Label("LA", 17, 57),        Label("CA", 13, 57),        Label("CA", 13, 62),
    Label("CB", 19, 57),
};
// Unlike the EGA list this one has leads: from x 115 to the first CA at x 137, and from x 175 out
// to 205. They bring the series arm out to the ends of the return line at y 81.
constexpr SchematicStep kHighPassSeriesMDerivedTCga[] = {
    Ind("a0", "s2", 160, 32).Of("LA"), Cap("a1", "s6", 137, 32).Of("CA"), Cap("a1", "s6", 160, 32).Of("CA"),
    Cap("a0", "s6", 160, 61).Of("CB"), Wire(115, 81, 205, 81),   Wire(115, 32, 137, 32),
    Wire(175, 31, 205, 31),
    Label("LA", 7, 17),       Label("CA", 3, 17),       Label("CA", 3, 22),
    Label("CB", 9, 17),
};
// Does not say on which side the maximum attenuation frequency lies. The long text does, and
// SolveHighPassSeriesMDerivedT refuses a value that is not below the cutoff.
constexpr std::string_view kHighPassSeriesMDerivedTShort[] = {
    " This program designs high-pass T",
    " configuration M-derived filters.",
    " You must enter the cutoff frequency",
    " and the frequency of maximum",
    " attenuation (hz). You also have to",
    " enter the termination resistance ohms",
};

// Code 10: a capacitor and coil in parallel between two shunt coils.
constexpr std::string_view kHighPassShuntMDerivedPiText[] = {
    "The shunt, M-derived PI filter is made from three inductors and one capacitor.",
    "Two inductors are connected in parallel across the input and output. The other",
    "inductor is connected in parallel with a capacitor and  located between the two",
    "termination inductors.",
    "",
    "To use the program, the termination resistance in ohms, cutoff frequency, and",
    "maximum attenuation frequency in hertz must be entered.",
};
// The output lead starts at x 480, left of the node at x 485, and runs through it to 500, so it
// meets the node line on its way out. The return line lies 60 below the start of the shunt coils,
// against 33 to 35 for the shunt capacitors of the other EGA drawings.
constexpr SchematicStep kHighPassShuntMDerivedPiEga[] = {
    Ind("a1", "s4", 400, 200).Of("LA"), Cap("a1", "s9", 420, 220).Of("C"), Ind("a0", "s4", 485, 220).Of("LB"),
    Ind("a0", "s4", 400, 220).Of("LB"), Wire(400, 200, 400, 220),  Wire(400, 220, 420, 220),
    Wire(450, 220, 485, 220),  Wire(485, 200, 485, 220),  Wire(385, 280, 500, 280),
    Wire(480, 200, 500, 200),  Wire(385, 200, 400, 200),
    Label("LA", 13, 55),       Label("C", 18, 56),        Label("LB", 18, 63),
    Label("LB", 18, 48),
};
// The line at x 125 from y 32 to 47 serves both the left LB and C. The two LB labels are listed in
// the opposite order to the coils: the one at column 14 belongs to the left coil at x 125, the one
// at column 24 to the right coil at x 174.
constexpr SchematicStep kHighPassShuntMDerivedPiCga[] = {
    Ind("a1", "s3", 125, 32).Of("LA"), Cap("a1", "s6", 138, 47).Of("C"), Ind("a0", "s2", 174, 47).Of("LB"),
    Ind("a0", "s2", 125, 47).Of("LB"), Wire(125, 32, 125, 47),   Wire(125, 47, 138, 47),
    Wire(174, 32, 174, 47),   Wire(160, 46, 174, 46),   Wire(110, 76, 185, 76),
    Wire(174, 32, 184, 32),   Wire(110, 32, 125, 32),
    Label("LA", 3, 19),       Label("C", 8, 19),        Label("LB", 8, 14),
    Label("LB", 8, 24),
};
constexpr std::string_view kHighPassShuntMDerivedPiShort[] = {
    " This program designs high-pass PI",
    " configuration shunt M-derived filters.",
    " You must enter the cutoff frequency.",
    " and the frequency of maximum",
    " attenuation (hz). You also have to",
    " enter the termination resistance ohms",
};
// clang-format on

constexpr FilterPage kLowPassMDerivedTPage{"Low Pass M-Derived T Filters", kLowPassMDerivedTText,
                                           kLowPassMDerivedTEga,           " Low Pass M-Derived T Filters",
                                           kLowPassMDerivedTCga,           kLowPassMDerivedTShort};
// The fields are filled by position: title, long text, EGA drawing, CGA title, CGA drawing, short
// text. The two drawings share an element type, and so do the two texts, so only their place tells
// them apart.
constexpr FilterPage kLowPassMDerivedLPage{"Low Pass M-Derived L Filters", kLowPassMDerivedLText,
                                           kLowPassMDerivedLEga,           " Low Pass M-Derived L Filters",
                                           kLowPassMDerivedLCga,           kLowPassMDerivedLShort};
constexpr FilterPage kLowPassShuntMDerivedLPage{
    "Low Pass Shunt M-Derived L Filters",  kLowPassShuntMDerivedLText, kLowPassShuntMDerivedLEga,
    " Low Pass Shunt M-Derived L Filters", kLowPassShuntMDerivedLCga,  kLowPassShuntMDerivedLShort};
constexpr FilterPage kLowPassShuntMDerivedPiPage{
    "Low Pass Shunt M-Derived PI Filters",  kLowPassShuntMDerivedPiText, kLowPassShuntMDerivedPiEga,
    " Low Pass Shunt M-Derived PI Filters", kLowPassShuntMDerivedPiCga,  kLowPassShuntMDerivedPiShort};
constexpr FilterPage kHighPassSeriesMDerivedTPage{
    "High-Pass Series M-Derived T Filters",  kHighPassSeriesMDerivedTText, kHighPassSeriesMDerivedTEga,
    " High-Pass Series M-Derived T Filters", kHighPassSeriesMDerivedTCga,  kHighPassSeriesMDerivedTShort};
constexpr FilterPage kHighPassShuntMDerivedPiPage{
    "High-Pass Shunt M-Derived PI Filters",  kHighPassShuntMDerivedPiText, kHighPassShuntMDerivedPiEga,
    " High-Pass Shunt M-Derived PI Filters", kHighPassShuntMDerivedPiCga,  kHighPassShuntMDerivedPiShort};

}  // namespace

// RunFilterPage gets what differs between the sections: the page, the rule for the maximum
// attenuation frequency, the solver and the result layout. With fc = 1000 Hz the rule takes 1250
// Hz but neither 800 Hz nor 1000 Hz itself. The printer has to match the solver's outputs, here
// la, lb and c.
void LowPassMDerivedT(Session& s) {
  RunFilterPage(s, kLowPassMDerivedTPage, Entry::AboveCutoff, SolveLowPassMDerivedT, Printer::LaLbC);
}

// The outputs have the same names as those of the T, hence the same printer, but they come from a
// formula of their own.
void LowPassMDerivedL(Session& s) {
  RunFilterPage(s, kLowPassMDerivedLPage, Entry::AboveCutoff, SolveLowPassMDerivedL, Printer::LaLbC);
}

// This section has two capacitors and one coil, so the solver returns ca, cb and la and the
// printer changes with it; a result of this solver has no lb or c to print.
void LowPassShuntMDerivedL(Session& s) {
  RunFilterPage(s, kLowPassShuntMDerivedLPage, Entry::AboveCutoff, SolveLowPassShuntMDerivedL, Printer::CaCbLa);
}

// cb is one value for a part that is built twice, once at each end of the section.
void LowPassShuntMDerivedPi(Session& s) {
  RunFilterPage(s, kLowPassShuntMDerivedPiPage, Entry::AboveCutoff, SolveLowPassShuntMDerivedPi, Printer::CaCbLa);
}

// BelowCutoff turns the rule round: with fc = 1000 Hz, 800 Hz is accepted and 1250 Hz refused.
// Although this is a T like code 3, its two capacitor values and one coil value call for the other
// printer.
void HighPassSeriesMDerivedT(Session& s) {
  RunFilterPage(s, kHighPassSeriesMDerivedTPage, Entry::BelowCutoff, SolveHighPassSeriesMDerivedT, Printer::CaCbLa);
}

// Shares its printer with the low-pass T, though the parts sit differently: la is the coil across
// c, and lb is the value of both shunt coils.
void HighPassShuntMDerivedPi(Session& s) {
  RunFilterPage(s, kHighPassShuntMDerivedPiPage, Entry::BelowCutoff, SolveHighPassShuntMDerivedPi, Printer::LaLbC);
}

// Pairs a name with each drawing, in code order and EGA before CGA. The step arrays are namespace
// constants, so they outlive the returned vector. Nothing ties this list to the pages above: a new
// section has to be entered here by hand, and a drawing left out would simply be absent.
std::vector<NamedDrawing> MDerivedSchematics() {
  return {
      {"LowPassMDerivedT EGA", {kLowPassMDerivedTEga}},
      {"LowPassMDerivedT CGA", {kLowPassMDerivedTCga}},
      {"LowPassMDerivedL EGA", {kLowPassMDerivedLEga}},
      {"LowPassMDerivedL CGA", {kLowPassMDerivedLCga}},
      {"LowPassShuntMDerivedL EGA", {kLowPassShuntMDerivedLEga}},
      {"LowPassShuntMDerivedL CGA", {kLowPassShuntMDerivedLCga}},
      {"LowPassShuntMDerivedPi EGA", {kLowPassShuntMDerivedPiEga}},
      {"LowPassShuntMDerivedPi CGA", {kLowPassShuntMDerivedPiCga}},
      {"HighPassSeriesMDerivedT EGA", {kHighPassSeriesMDerivedTEga}},
      {"HighPassSeriesMDerivedT CGA", {kHighPassSeriesMDerivedTCga}},
      {"HighPassShuntMDerivedPi EGA", {kHighPassShuntMDerivedPiEga}},
      {"HighPassShuntMDerivedPi CGA", {kHighPassShuntMDerivedPiCga}},
  };
}
