// The tuned circuit and coil winding calculator: its menu, the values it
// keeps between menu visits, the unit letters and the coil-winding table.
#include <gtest/gtest.h>

#include "basics/qorbas.h"
#include "basics/tuned_circuit.h"
#include "tests/support/scenario.h"

namespace {

constexpr std::string_view kTuned = "{Down}{Enter}";  // menu item 2
constexpr std::string_view kCoil = "{Enter}";         // menu item 1

std::string Keys(std::initializer_list<std::string_view> parts) {
  std::string keys;
  for (std::string_view p : parts) keys += p;
  return keys;
}

// 1 MHz and 100 pF: the inductance and the reactance are solved.
constexpr std::string_view kMegahertzAndHundredPicofarads = "1{Enter}M{Enter}100{Enter}P{Enter}";

TEST(TunedCircuit, ResonanceFromAnyTwoValuesAndBack) {
  Resonance fc{1e6f, 100e-12f, 0, 0};
  ASSERT_TRUE(CompleteResonance(fc));
  EXPECT_NEAR(fc.l, 253.3e-6, 0.05e-6);
  EXPECT_NEAR(fc.x, 1591.5, 0.1);

  // Each pair of the solved circuit, put back in, gives the same circuit.
  const Resonance pairs[] = {
      {0, fc.c, fc.l, 0}, {fc.f, 0, fc.l, 0}, {fc.f, fc.c, 0, 0},
      {fc.f, 0, 0, fc.x}, {0, fc.c, 0, fc.x}, {0, 0, fc.l, fc.x},
  };
  for (Resonance r : pairs) {
    ASSERT_TRUE(CompleteResonance(r));
    EXPECT_NEAR(r.f / fc.f, 1, 1e-5);
    EXPECT_NEAR(r.c / fc.c, 1, 1e-5);
    EXPECT_NEAR(r.l / fc.l, 1, 1e-5);
    EXPECT_NEAR(r.x / fc.x, 1, 1e-5);
  }
}

TEST(TunedCircuit, TooFewOrTooManyKnownValuesAreImpossible) {
  const Resonance cases[] = {
      {1e6f, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 50}, {1e6f, 1e-10f, 0, 50}, {0, 1e-10f, 1e-3f, 50},
  };
  for (Resonance r : cases) {
    const Resonance before = r;
    EXPECT_FALSE(CompleteResonance(r));
    EXPECT_EQ(r.f, before.f);
    EXPECT_EQ(r.x, before.x);
  }
}

TEST(TunedCircuit, WireGaugeTableIsReadByTurnsPerInch) {
  EXPECT_EQ(WireGaugeTable.front(), 10);
  EXPECT_EQ(WireGaugeTable.back(), 26);
  EXPECT_EQ(GaugeForTurnsPerInch(10), 0);
  EXPECT_EQ(GaugeForTurnsPerInch(11), 16);
  EXPECT_EQ(GaugeForTurnsPerInch(20), 20);
  EXPECT_EQ(GaugeForTurnsPerInch(44), 25);
  EXPECT_EQ(GaugeForTurnsPerInch(50), 26);
  EXPECT_EQ(GaugeForTurnsPerInch(51), 0);
  EXPECT_EQ(GaugeForTurnsPerInch(1e9f), 0);
}

TEST(TunedCircuit, CoilFromInductanceAndBackFromItsTurns) {
  const CoilWindingDesign wound = DesignCoilWinding(10e-6f, 0.5f, 1, 0, 0);
  EXPECT_NEAR(wound.turns, 44.27, 0.005);
  EXPECT_EQ(wound.turnsPerInch, 44);
  EXPECT_EQ(wound.gauge, 25);
  const CoilWindingDesign found = DesignCoilWinding(0, 0.5f, 1, wound.turns, 0);
  EXPECT_NEAR(found.inductance / 10e-6, 1, 1e-5);
  EXPECT_NEAR(found.turns / wound.turns, 1, 1e-5);
  // With a core the coil is wound for L / mu and reports L with the core in.
  const CoilWindingDesign slug = DesignCoilWinding(10e-6f, 0.5f, 1, 0, 4);
  EXPECT_NEAR(slug.turns, 22.14, 0.005);
  EXPECT_FLOAT_EQ(slug.inductance, 10e-6f);
}

TEST(TunedCircuit, MenuQuitAndEsc) {
  const Outcome menu = RunPage(RunQorbas, 80, "");
  EXPECT_EQ(menu.Row(2), TitleBar(" Tuned Circuit and Coil Winding "));
  ExpectRows(menu, 4, {"══► Go directly to coil winding", "    Tuned circuits", "    QUIT"});
  EXPECT_NE(menu.Row(8).find("═ Use ↑ / ↓ keys and Enter to select ═"), std::string::npos);

  const Outcome quit = RunPage(RunQorbas, 80, "{Up}{Enter}");
  ASSERT_EQ(quit.handedTo, Program::Qorvex);
  EXPECT_EQ(quit.chain.selection, 7);

  const Outcome esc = RunPage(RunQorbas, 80, "{Down}{Esc}");
  ASSERT_EQ(esc.handedTo, Program::Qorvex);
  EXPECT_EQ(esc.chain.selection, 9);

  // Esc in a signed entry and in a coil dimension leaves as well.
  for (std::string_view keys : {"{Down}{Enter}-1{Esc}", "{Enter}0{Enter}.5{Esc}"}) {
    const Outcome field = RunPage(RunQorbas, 80, keys);
    ASSERT_EQ(field.handedTo, Program::Qorvex) << keys;
    EXPECT_EQ(field.chain.selection, 9) << keys;
  }
}

TEST(TunedCircuit, TextScreenInTheGraphicsModes) {
  for (VideoMode mode : {VideoMode{2}, VideoMode{3}}) {
    Bench bench("", mode, 80);
    bench.con.SetEgaMode();
    const Outcome o = bench.Run(RunQorbas);
    EXPECT_EQ(o.screen.mode, ScreenMode::Text);
    EXPECT_EQ(o.Row(2), TitleBar(" Tuned Circuit and Coil Winding "));
  }
}

TEST(TunedCircuit, FrequencyAndCapacitanceSkipTheOtherQuestions) {
  const Outcome o = RunPage(RunQorbas, 80, Keys({kTuned, kMegahertzAndHundredPicofarads}));
  EXPECT_EQ(o.Row(1), TitleBar(" Tuned Circuits "));
  EXPECT_EQ(o.Row(2), "");  // first visit: no previous values
  EXPECT_EQ(o.Row(4), "Type 0 if any parameter is unknown");
  ExpectRows(o, 6,
             {
                 "Enter frequency required:       1+",
                 "Enter unit of frequency  MHz,  KHz,  or Hz: M",
                 "Enter capacitance:     100+",
                 "Enter unit of capacitance  uf  or  pf: P",
                 TitleBar(" * * R E S U L T S * * "),
             });
  ExpectRows(o, 12, {"Frequency:  1000 Khz", "Capacitance:  100 pfd", "Inductance:  253.3 uh"});
  EXPECT_EQ(o.Row(15).rfind("Capacitive and inductive reactance are each  1591.5", 0), 0u);
  EXPECT_EQ(o.Row(15).substr(o.Row(15).size() - 5), " ohms");
  EXPECT_EQ(o.Row(23), "Press any key to continue");
  EXPECT_TRUE(o.waitingForKey);
}

TEST(TunedCircuit, KeptValuesAcrossMenuVisits) {
  // Second visit: the previous values line, the frequency kept with -1 (no
  // unit question), the capacitance made unknown with 0, the inductance
  // kept: the capacitance is solved back to 100 pF.
  const Outcome o =
      RunPage(RunQorbas, 80, Keys({kTuned, kMegahertzAndHundredPicofarads, "x", kTuned, "-1{Enter}0{Enter}-1{Enter}"}));
  EXPECT_EQ(o.Row(2), "Frequency = 1000 Khz, inductance = 253.3 uh, capacitance = 100 pfd");
  EXPECT_EQ(o.At(2, 1).fg, 14);
  EXPECT_EQ(o.Row(3), "Type '-1' to keep a value from previous calculation");
  EXPECT_EQ(o.At(3, 1).fg, 15);
  EXPECT_EQ(o.Row(6), "Enter frequency required:       1-");
  EXPECT_EQ(o.Row(7), "Enter capacitance:       0+");
  EXPECT_EQ(o.Row(9), "");
  EXPECT_EQ(o.Row(10), "Enter inductance:       1-");
  // Kept: no unit question, the results follow on the next row.
  EXPECT_EQ(o.Row(11), TitleBar(" * * R E S U L T S * * "));
  ExpectRows(o, 13, {"Frequency:  1000 Khz", "Capacitance:  100 pfd", "Inductance:  253.3 uh"});
}

TEST(TunedCircuit, TunedInductanceKeptForTheCoilWinding) {
  const Outcome o = RunPage(
      RunQorbas, 80, Keys({kTuned, kMegahertzAndHundredPicofarads, "x", kCoil, "-1{Enter}.5{Enter}1{Enter}0{Enter}"}));
  EXPECT_EQ(o.Row(1), TitleBar(" Coil Winding "));
  EXPECT_EQ(o.Row(2), "Frequency = 1000 Khz, inductance = 253.3 uh, capacitance = 100 pfd");
  EXPECT_EQ(o.Row(5), "Enter inductance required or type 0 to find from an existing coil:     1-");
  EXPECT_EQ(o.Row(6), "");
  EXPECT_EQ(o.Row(11), "If slug-tuned enter permeability of core, if air core enter 0    0");
  EXPECT_EQ(o.Row(16), "The inductance is 253.3 uh");
  // N = sqrt(12.25 / 0.25 x 253.3e-6 x 4e6) = 222.8: far too many turns
  // for one inch.
  ExpectRows(o, 19, {"The number of turns are 222.8", "", "The wire gauge is outside of the range of #10 to #26"});
}

TEST(TunedCircuit, OnlyAFrequencyIsImpossibleData) {
  const Outcome o = RunPage(RunQorbas, 80, Keys({kTuned, "1{Enter}M{Enter}0{Enter}0{Enter}0{Enter}"}));
  EXPECT_EQ(o.Row(10), "Enter inductance:       0+");
  EXPECT_EQ(o.Row(12), "Enter capacitive or inductive reactance in ohms:       0+");
  EXPECT_EQ(o.Row(22), "Impossible data");
  EXPECT_EQ(o.At(22, 1).fg, 31);  // blinking white
  EXPECT_EQ(o.Row(23), "Press any key to continue");
  EXPECT_EQ(o.At(23, 1).fg, 15);
  EXPECT_TRUE(o.waitingForKey);

  // Back in the menu after any key; the frequency stays as entered.
  const Outcome back = RunPage(RunQorbas, 80, Keys({kTuned, "1{Enter}M{Enter}0{Enter}0{Enter}0{Enter}", "x"}));
  EXPECT_EQ(back.Row(2), TitleBar(" Tuned Circuit and Coil Winding "));
  const Outcome again = RunPage(RunQorbas, 80, Keys({kTuned, "1{Enter}M{Enter}0{Enter}0{Enter}0{Enter}", "x", kTuned}));
  EXPECT_EQ(again.Row(2), "Frequency = 0 , inductance = 0 , capacitance = 0");
}

TEST(TunedCircuit, UnitLetterFields) {
  // Enter without a letter asks the unit again on the same row; a letter
  // outside the list beeps; K multiplies by 1000.
  const Outcome khz = RunPage(RunQorbas, 80, Keys({kTuned, "159{Enter}{Enter}xK{Enter}1{Enter}U{Enter}"}));
  EXPECT_EQ(khz.Row(7), "Enter unit of frequency  MHz,  KHz,  or Hz: K");
  EXPECT_EQ(khz.Row(8), "Enter capacitance:       1+");
  EXPECT_EQ(khz.screen.bells, 1);
  ExpectRows(khz, 12, {"Frequency:  159 Khz", "Capacitance:  1 ufd", "Inductance:  1 uh"});

  // The capacitance letter F beeps and leaves the value in farads.
  const Outcome farads = RunPage(RunQorbas, 80, Keys({kTuned, "1{Enter}H{Enter}1{Enter}F{Enter}"}));
  EXPECT_EQ(farads.screen.bells, 1);
  EXPECT_EQ(farads.Row(13), "Capacitance:  1000000 ufd");

  // The inductance unit takes two letters; mH divides by 1000.
  const Outcome mh = RunPage(RunQorbas, 80, Keys({kTuned, "0{Enter}1{Enter}U{Enter}25{Enter}mH{Enter}"}));
  EXPECT_EQ(mh.Row(11), "Enter unit of inductance  uH,  mH,  or H: mH");
  EXPECT_EQ(mh.Row(14), "Frequency:  1.006585 Khz");

  // Esc in a letter field leaves for the main menu.
  const Outcome esc = RunPage(RunQorbas, 80, Keys({kTuned, "1{Enter}{Esc}"}));
  ASSERT_EQ(esc.handedTo, Program::Qorvex);
  EXPECT_EQ(esc.chain.selection, 9);
}

TEST(TunedCircuit, CoilWindingForTenMicrohenries) {
  const Outcome o = RunPage(RunQorbas, 80, Keys({kCoil, "10{Enter}U{Enter}.5{Enter}1{Enter}0{Enter}"}));
  EXPECT_EQ(o.Row(2), "");
  EXPECT_EQ(o.Row(5), "Enter inductance required or type 0 to find from an existing coil:    10+");
  EXPECT_EQ(o.Row(6), "Enter unit of inductance  uH,  mH,  or H: U");
  EXPECT_EQ(o.Row(9), "Enter coil form diameter in inches:    .5");
  EXPECT_EQ(o.Row(10), "Enter length of coil in inches:     1");
  EXPECT_EQ(o.Row(12), TitleBar(" * * R E S U L T S * * "));
  EXPECT_EQ(o.Row(14), "Air core coil");
  ExpectRows(o, 16,
             {
                 "The inductance is 10 uh",
                 "Coil diameter is .5 inches",
                 "Coil length is 1 inches",
                 "The number of turns are 44.2",
                 "Close wound will require # 25 enameled wire",
                 "",
                 "",
                 "Press any key to continue",
             });
}

TEST(TunedCircuit, CoilWindingFromTurnsWithACore) {
  const Outcome o = RunPage(RunQorbas, 80, Keys({kCoil, "0{Enter}.5{Enter}1{Enter}20{Enter}2{Enter}"}));
  EXPECT_EQ(o.Row(6), "");
  EXPECT_EQ(o.Row(11), "Enter number of turns:    20");
  EXPECT_EQ(o.Row(12), "If slug-tuned enter permeability of core, if air core enter 0    2");
  EXPECT_EQ(o.Row(15), "");
  EXPECT_EQ(o.Row(16), "Slug tuned coil with core permeability of 2");
  // 20 turns on the form make 2.04 uH of air-core inductance, twice that
  // with the core in.
  EXPECT_EQ(o.Row(17), "Maximum inductance is 4.08 uh");
  EXPECT_EQ(o.Row(20), "The number of turns are 20");
  EXPECT_EQ(o.Row(21), "Close wound will require # 20 enameled wire");
}

}  // namespace
