// The active filters checked two ways: F2 on the results page and `kirvano
// check` on the same design give the same achieved values and verdicts,
// and `kirvano run ... --spice` writes a deck the simulator runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "active/qoract.h"
#include "catalogue/batch.h"
#include "check/ngspice.h"
#include "tests/support/scenario.h"

namespace {

// One design written twice, as keystrokes and as command arguments. Both forms must describe the
// same parts, because the tests compare their results; a change to one needs the same change in
// the other.
struct Design {
  int code;
  std::string keys;               // the page, up to its results
  std::vector<std::string> args;  // the same design for kirvano
};

// The keys follow the order and units of each page's questions. For code 22 the keys 1, 5, 1000,
// 6, 5 and 1.5 match gbw=1M, tol=5, f0=1k, gain=6, q=5 and c=1.5n, and for code 25 the key .01 is
// in microfarads, the same as 10n.
const Design kDesigns[] = {
    {22,
     "1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter}",
     {"bandpass-state-variable", "gbw=1M", "tol=5", "f0=1k", "gain=6", "q=5", "c=1.5n"}},
    {23, "5{Enter}5{Enter}6{Enter}1000{Enter}15{Enter}", {"bandpass-mfb", "q=5", "tol=5", "gain=6", "f0=1k", "c=15n"}},
    {25, "5{Enter}1000{Enter}.01{Enter}", {"notch-twin-tee", "tol=5", "f0=1k", "c=10n"}},
    {26,
     "n5{Enter}1{Enter}1{Enter}1000{Enter}10{Enter}4.7{Enter}",
     {"lowpass-active-1", "tol=5", "psi=1", "ratio=1", "fc=1k", "c1=10n", "c2=4.7n"}},
    {28,
     "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}33{Enter}6.8{Enter}",
     {"lowpass-butterworth-thompson", "tol=5", "fc=1k", "gain=1", "r1=10k", "mu=0", "c1=33n", "c2=6.8n"}},
};

struct Measure {
  std::string label, unit, result;
  double achieved = 0;
  bool simulated = false;
};

std::vector<Measure> MeasuresOf(const std::string& json) {
  // The pattern fixes the order and spacing of the JSON fields, so a change to that layout must be
  // made here too; an entry that does not match is left out of the list.
  static const std::regex kMeasure(
      R"re(\{"id": "[^"]*", "label": "([^"]*)", "unit": "([^"]*)", "target": [^,]*, "achieved": ([^,]*), "simulated": ([^,]*), "result": "([^"]*)"\})re");
  std::vector<Measure> out;
  // Groups 1, 2 and 5 fill the three strings in the order label, unit, result. A null in the
  // simulated field means that no simulator value was recorded.
  for (auto it = std::sregex_iterator(json.begin(), json.end(), kMeasure); it != std::sregex_iterator(); ++it)
    out.push_back({(*it)[1], (*it)[2], (*it)[5], std::stod((*it)[3]), (*it)[4] != "null"});
  return out;
}

// Four significant digits with the SI prefix of the unit, as a box shows a
// value: 1013 Hz is "1.013 kHz".
std::string InTheBox(double v, const std::string& unit) {
  // Other units, such as dB, are printed without a prefix.
  const bool scaled = unit == "Hz" || unit == "s" || unit == "V" || unit == "ohm" || unit == "F" || unit == "H";
  const char* prefix = "";
  if (scaled && v != 0) {
    const char* const kPrefixes[] = {"G", "M", "k", "", "m", "u", "n", "p"};
    double scale = 1e9;
    for (const char* p : kPrefixes) {
      prefix = p;
      // The factor allows for the rounding to four digits. 999.96 Hz would print as 1000 Hz, but
      // it reaches 999.95 and so moves up to 0.99996 k, which prints as 1 kHz.
      if (std::fabs(v) >= scale * 0.99995) break;
      scale /= 1000;
    }
    v /= scale;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return std::string(buf) + (unit.empty() ? "" : " " + std::string(prefix) + unit);
}

TEST(ActiveFilterCheck, PageAndBatchCheckTheSameParts) {
  for (const Design& d : kDesigns) {
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), d.args.begin(), d.args.end());
    args.push_back("--json");
    const BatchOutput batch = RunBatch(args);
    // Status 0 means that the targets are met and 1 that one is missed; both are finished checks.
    // Anything else is a failed run with no measures to compare.
    ASSERT_TRUE(batch.status == 0 || batch.status == 1) << d.code << ": " << batch.err;
    const std::vector<Measure> measures = MeasuresOf(batch.out);
    ASSERT_FALSE(measures.empty()) << batch.out;
    EXPECT_NE(batch.out.find(batch.status == 0 ? "\"pass\": true" : "\"pass\": false"), std::string::npos);

    // The stored keys end at the results page, so the added F2 opens the check box there.
    const Outcome page = RunPage(RunQoract, d.code, d.keys + "{F2}");
    ASSERT_TRUE(page.waitingForKey) << d.code;
    const std::string box = page.Text();
    ASSERT_NE(box.find("Design check"), std::string::npos) << d.code << "\n" << box;
    for (const Measure& m : measures) {
      // The measure's row in the box: its label, target, achieved value and verdict.
      std::string row;
      std::istringstream lines(box);
      // Only the first 26 characters of a label are sought, so one that is cut short in the box is
      // still found. If several lines hold it, the last one wins.
      for (std::string line; std::getline(lines, line);)
        if (line.find(m.label.substr(0, 26)) != std::string::npos) row = line;
      ASSERT_FALSE(row.empty()) << d.code << " " << m.label << "\n" << box;
      // The spaces on both sides stop a shorter number from matching inside a longer one, such as
      // 1.2 kHz within 11.2 kHz.
      EXPECT_NE(row.find(" " + InTheBox(m.achieved, m.unit) + " "), std::string::npos)
          << d.code << " " << m.label << " " << m.achieved << "\n"
          << row;
      // An "info" measure carries no verdict, so its row is checked for the value alone.
      if (m.result != "info") {
        EXPECT_NE(row.find(m.result), std::string::npos) << d.code << "\n" << row;
      }
      EXPECT_EQ(m.simulated, check::NgspiceAvailable()) << d.code << " " << m.label;
    }
    EXPECT_NE(box.find(batch.status == 0 ? "PASS: every target" : "FAIL: a target"), std::string::npos) << box;
  }
}

TEST(ActiveFilterCheck, TheirDecksRunInTheSimulator) {
  const std::string file = (std::filesystem::temp_directory_path() / "kirvano-active-deck.cir").string();
  for (const Design& d : kDesigns) {
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), d.args.begin(), d.args.end());
    args.insert(args.end(), {"--spice", file});
    const BatchOutput r = RunBatch(args);
    ASSERT_EQ(r.status, 0) << d.code << ": " << r.err;
    std::ifstream in(file);
    std::stringstream deck;
    deck << in.rdbuf();
    // The designs share one path, so the file is removed as soon as it is read; a run that writes
    // nothing cannot then pass on the deck of the design before it.
    std::remove(file.c_str());
    EXPECT_NE(deck.str().find(".meas "), std::string::npos) << d.code << "\n" << deck.str();
    // Without the simulator the loop still checks that each deck is written and holds a .meas
    // line. The skip therefore comes after the loop and not before it.
    if (!check::NgspiceAvailable()) continue;
    const check::SimulatorRun run = check::RunNgspice(deck.str());
    EXPECT_TRUE(run.ran) << d.code << "\n" << run.output;
    EXPECT_FALSE(run.values.empty()) << d.code << "\n" << run.output;
  }
  if (!check::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
}

}  // namespace
