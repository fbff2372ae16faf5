/*
 * Pins the table that links a selection code to the module that handles it and to the main menu
 * item handed back afterwards. Three lookups must agree for a listed code: its program, whether
 * that program knows it, and the hand-back value. Codes in the gaps fall to Qorvex, as do unknown
 * program names.
 */
#include "chain/chain.h"

#include <gtest/gtest.h>

TEST(HandOverTable, EveryCodeGoesToItsProgramAndBack) {
  struct Case {
    int code;
    Program program;
    SelectionCode back;
  } cases[] = {
      {1, Program::Qorpas, 1},   {14, Program::Qorpas, 1}, {21, Program::Qoract, 2}, {28, Program::Qoract, 2},
      {31, Program::Qorpow, 3},  {35, Program::Qorpow, 3}, {41, Program::Qorpow, 4}, {42, Program::Qorpow, 4},
      {50, Program::Qorpow, 5},  {61, Program::Qorpow, 6}, {62, Program::Qorpow, 6}, {71, Program::Qorbas, 7},
      {80, Program::Qorbas, 7},  {87, Program::Qorbas, 7}, {88, Program::Qorbas, 7}, {91, Program::Qorbas, 8},
      {101, Program::Qorbas, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramForCode(c.code), c.program) << c.code;
    EXPECT_TRUE(IsKnownCode(c.program, c.code)) << c.code;
    // The program alone does not settle this value: Qorpow hands back 3, 4, 5 or 6 depending on
    // the code, with 41 and 42 sharing 4.
    EXPECT_EQ(HandBackValue(c.program, static_cast<SelectionCode>(c.code)), c.back) << c.code;
  }
}

TEST(HandOverTable, UnknownCodes) {
  // The filter modules always hand back their own submenu; the other two
  // leave an unknown code as it is.
  EXPECT_EQ(HandBackValue(Program::Qorpas, 40), 1);
  EXPECT_EQ(HandBackValue(Program::Qoract, 3), 2);
  EXPECT_EQ(HandBackValue(Program::Qorpow, 36), 36);
  EXPECT_EQ(HandBackValue(Program::Qorbas, 89), 89);
  EXPECT_EQ(HandBackValue(Program::Qorbas, 90), 90);
  // Most of these lie just outside a known range, such as 15 after 14 and 20 before 21.
  for (int code : {0, 15, 20, 29, 36, 40, 43, 49, 51, 60, 63, 70, 89, 90, 102})
    EXPECT_EQ(ProgramForCode(code), Program::Qorvex) << code;
}

TEST(ProgramNames, NameOrPathPicksTheProgram) {
  EXPECT_EQ(ProgramFromName("qorpas"), Program::Qorpas);
  EXPECT_EQ(ProgramFromName("/usr/local/bin/qorbas"), Program::Qorbas);
  EXPECT_EQ(ProgramFromName("./bin/qoract"), Program::Qoract);
  EXPECT_EQ(ProgramFromName("qorpow"), Program::Qorpow);
  EXPECT_EQ(ProgramFromName("qorvex"), Program::Qorvex);
  EXPECT_EQ(ProgramFromName("something-else"), Program::Qorvex);
  EXPECT_EQ(ProgramFromName(nullptr), Program::Qorvex);
  EXPECT_STREQ(ProgramName(Program::Qoract), "qoract");
}
