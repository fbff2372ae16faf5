// The modules as the workbench runs them: the screen each one's entry sets
// up, and the hand-back to the launcher, whose menus then show.
#include <gtest/gtest.h>

#include <string>

#include "active/qoract.h"
#include "basics/qorbas.h"
#include "passive/qorpas.h"
#include "power/qorpow.h"
#include "tests/support/workbench.h"

namespace {

TEST(ModuleEntry, FilterModulesEnterTheEgaScreenInMode3) {
  // With no calculator for the code the module hands straight back, leaving
  // the screen as its entry set it up.
  for (ProgramUnit unit : {RunQorpas, RunQoract}) {
    Outcome out = RunPage(unit, 99, "", 3);
    EXPECT_EQ(out.screen.mode, ScreenMode::Ega);
    ASSERT_TRUE(out.handedTo.has_value());
    EXPECT_EQ(*out.handedTo, Program::Qorvex);
    Outcome text = RunPage(unit, 99, "");
    EXPECT_EQ(text.screen.mode, ScreenMode::Text);
  }
  EXPECT_EQ(RunPage(RunQorpas, 99, "", 3).chain.selection, 1);
  EXPECT_EQ(RunPage(RunQoract, 99, "", 3).chain.selection, 2);
  EXPECT_EQ(RunPage(RunQorbas, 89, "").chain.selection, 89);
}

TEST(PassivePages, LauncherReopensThePassiveSubmenu) {
  Bench bench("50{Enter}1000000{Enter}n", 1, 1);
  const Outcome out = RunWorkbench(bench, Program::Qorpas);
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  EXPECT_NE(out.Text().find(" Passive Filter Design "), std::string::npos);
}

// A code the module does not hold runs nothing and goes back unchanged; the
// launcher then shows its main menu.
TEST(Qorpow, UnknownCodeHandsBackUnchanged) {
  const Outcome o = RunPage(RunQorpow, 36, "");
  EXPECT_EQ(*o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 36);
  EXPECT_EQ(o.keysRead, 0u);
  Bench b("", 1, 36);
  const Outcome w = RunWorkbench(b, Program::Qorpow);
  EXPECT_TRUE(w.waitingForKey);
  EXPECT_NE(w.Text().find(" Computer Assisted Circuit Design "), std::string::npos);
}

// From the main menu's class-A item straight to the page and back.
TEST(Qorpow, ClassAFromTheLauncherReturnsToTheMainMenu) {
  Bench b("", 1, 50);
  const Outcome w = RunWorkbench(b, Program::Qorpow);
  EXPECT_NE(w.Text().find("Class A Transistor Amplifier Design"), std::string::npos);
}

}  // namespace
