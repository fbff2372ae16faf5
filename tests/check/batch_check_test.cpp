// kirvano check and run --spice: the check of a design from the command
// line, its verdicts and exit status, and the deck written beside a run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/batch.h"
#include "check/ngspice.h"

namespace {

BatchOutput Kirvano(std::vector<std::string> args) { return RunBatch(args); }

TEST(KirvanoCheck, ActiveLowPass2MissesItsCutoffAndSaysWhy) {
  // The achieved point is 40.8 % below the asked 1 kHz, (1000 - 592.315) / 1000, so it fails at
  // the default 2 % and passes at 50 %. Status 1 means the design was checked and found off, not
  // that the command went wrong.
  const BatchOutput r = Kirvano({"check", "lowpass-active-2", "fc=1000", "k=2", "d=1.41", "c1=10n"});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find("-3 dB point  1 kHz      592.315 Hz"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL (tolerance 2 %, gains 0.5 dB)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("natural frequency"), std::string::npos) << r.out;
  // A tolerance wide enough passes it.
  EXPECT_EQ(Kirvano({"check", "lowpass-active-2", "fc=1000", "k=2", "d=1.41", "c1=10n", "--tolerance", "50"}).status,
            0);
  // The value may also be joined with = and carry a percent sign; both spellings must mean the
  // same 50.
  EXPECT_EQ(Kirvano({"check", "lowpass-active-2", "fc=1000", "k=2", "d=1.41", "c1=10n", "--tolerance=50%"}).status, 0);
}

TEST(KirvanoCheck, ExitStatusFollowsTheVerdict) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string text;  // in the output, or in the error for status 2
  };
  // Status 0 is a pass, 1 a design that misses its target, and 2 a request that is refused, for
  // lack of a circuit or because of a bad option. --tolerance goes with check and --spice with
  // run; each is refused with the other command.
  const Case cases[] = {
      {{"check", "lowpass-k-pi", "r=50", "fc=1M"}, 0, "PASS"},
      {{"check", "lowpass-m-t", "r=600", "fc=1k", "finf=1250"}, 1, "image cutoff"},
      {{"check", "opamp-inverting", "r1=10k", "gain=10"}, 0, "closed loop bandwidth"},
      {{"check", "monostable-555", "t=0.01", "c=1u"}, 0, "time delay"},
      {{"check", "parallel-resistors"}, 2, "has no circuit to check"},
      {{"check", "vswr", "--json"}, 2, "has no circuit to check"},
      {{"check", "bandpass-mfb", "q=5", "gain=6", "f0=1k", "c=15n"}, 1, "bandwidth"},
      {{"check", "bandpass-active", "f0=1k", "bw=100", "c1=10n"}, 1, "64 times"},
      {{"check", "supply-interrupt", "vu=20", "vd=2", "vl=12", "i=1", "cs=4700u"}, 0, "hold-up time"},
      {{"check", "lowpass-k-pi", "r=50", "fc=1M", "--tolerance", "x"}, 2, "--tolerance x"},
      {{"check", "lowpass-k-pi", "r=50", "fc=1M", "--spice", "a.cir"}, 2, "--spice belongs to run"},
      {{"run", "lowpass-k-pi", "r=50", "fc=1M", "--tolerance", "5"}, 2, "--tolerance belongs to check"},
      {{"run", "lowpass-k-pi", "r=50", "fc=1M", "--spice"}, 2, "--spice needs a value"},
      {{"run", "parallel-resistors", "--spice", "a.cir"}, 2, "has no circuit"},
      {{"check", "lowpass-k-pi", "r=50", "fc=1M", "--bogus"}, 2, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const BatchOutput r = Kirvano(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[1] << "\n" << r.out << r.err;
    EXPECT_NE((c.status == 2 ? r.err : r.out).find(c.text), std::string::npos) << c.args[1] << "\n" << r.out << r.err;
  }
}

TEST(KirvanoCheck, JsonAndCsvCarryEveryMeasure) {
  const BatchOutput j = Kirvano({"check", "astable-555", "f=1k", "c=100n", "d=25", "--json"});
  // The miss is 25 - 24.489796 = 0.510, or 2.04 % of 25: just over 2 %, so it fails here, while
  // the 5 % given below lets the same design pass.
  EXPECT_EQ(j.status, 1);  // the duty cycle of the standard resistors is 24.5 %
  for (const char* part : {"\"calculator\": \"astable-555\"", "\"id\": \"freq\"", "\"id\": \"duty\"",
                           "\"result\": \"FAIL\"", "\"pass\": false", "\"why\": null"})
    EXPECT_NE(j.out.find(part), std::string::npos) << part << "\n" << j.out;
  const BatchOutput c = Kirvano({"check", "astable-555", "f=1k", "c=100n", "d=25", "--csv", "--tolerance", "5"});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.out.substr(0, c.out.find('\n')),
            "calculator,f,tol,c,d,measure,unit,rule,target,achieved,simulated,result");
  // Inputs are written in base units, so c=100n appears as 1e-07. The searched text ends after the
  // achieved value, as the simulated column depends on whether ngspice is installed.
  EXPECT_NE(c.out.find("astable-555,1000,5,1e-07,25,duty,%,near,25,24.489796,"), std::string::npos) << c.out;
}

TEST(KirvanoCheck, EveryOfferedDesignIsChecked) {
  // C1 left out: the page's nine standard values, one check each.
  const BatchOutput r = Kirvano({"check", "lowpass-active-2", "fc=1000", "k=2", "d=1.41", "--csv"});
  EXPECT_EQ(r.status, 1);
  // One header line, then nine designs with two measures each, makes 19 lines. A single status
  // covers them all.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 9 * 2);
}

TEST(KirvanoCheck, WithoutNgspiceNothingIsSimulated) {
  // The path is copied into a string because setenv may change what getenv points to. It is put
  // back before the first expectation, so later tests can find ngspice again.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  const BatchOutput r = Kirvano({"check", "lowpass-k-pi", "r=50", "fc=1M"});
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find("  simulated"), std::string::npos);  // no column for it
  EXPECT_NE(r.out.find("ngspice is not installed"), std::string::npos) << r.out;
}

TEST(KirvanoRunSpice, WritesTheDeckOfTheDesign) {
  const std::string file = (std::filesystem::temp_directory_path() / "kirvano-spice-test.cir").string();
  const BatchOutput r = Kirvano({"run", "lowpass-active-2", "fc=1000", "k=2", "d=1.41", "c1=10n", "--spice", file});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("r1"), std::string::npos);  // the run's own output is unchanged
  std::ifstream in(file);
  std::stringstream deck;
  deck << in.rdbuf();
  std::remove(file.c_str());
  // C2 is twice C1, so 10n gives 2e-08. The newline after a part's value pins the whole number:
  // 220000 would not pass for 22000.
  for (const char* line : {"R1 in a 22000\n", "C2 b 0 2e-08\n", "R4 out d 50000\n", ".ac dec ", ".meas ac f3db when "})
    EXPECT_NE(deck.str().find(line), std::string::npos) << line << "\n" << deck.str();
  // The text of the deck has been checked by now. GTEST_SKIP returns from the test, so the lines
  // below run only where ngspice is installed.
  if (!check::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const check::SimulatorRun run = check::RunNgspice(deck.str());
  EXPECT_TRUE(run.ran) << run.output;
  // The simulated point must lie within 0.5 Hz of 592.3, in line with the 592.315 Hz that check
  // reports for the same design.
  EXPECT_NEAR(run.values.at("f3db"), 592.3, 0.5);
  // Several points make no single deck.
  EXPECT_EQ(Kirvano({"run", "lowpass-k-pi", "r=50,75", "fc=1M", "--spice", file}).status, 2);
}

}  // namespace
