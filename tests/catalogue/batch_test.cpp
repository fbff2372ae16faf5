// The batch command in process: values, sweeps, output forms and every way
// of refusing input.
#include "catalogue/batch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs one command line inside the test process. The words come without the program name, so the
// first of them is the command, and the result carries the exit status and both output streams as
// strings.
BatchOutput Kirvano(std::vector<std::string> args) { return RunBatch(args); }

// ParseValue gets the text and the base unit of the input it is meant for; the unit may be written
// out or left off. The case of a prefix matters where two share a letter: 3m is 3e-3 but 10M is
// 10e6. Kilo is taken as k or K, and the bytes C2 B5 are the micro sign in UTF-8.
TEST(BatchValues, PrefixesExponentsAndUnits) {
  struct Case {
    const char* text;
    const char* unit;
    double value;
  } cases[] = {
      {"4.7k", "ohm", 4700}, {"100n", "F", 100e-9}, {"2.2u", "H", 2.2e-6},  {"1e-6", "F", 1e-6},
      {"10MHz", "Hz", 10e6}, {"10M", "Hz", 10e6},   {"3m", "s", 3e-3},      {"50ohm", "ohm", 50},
      {"50ohms", "ohm", 50}, {"1kohm", "ohm", 1e3}, {"470p", "F", 470e-12}, {"25%", "%", 25},
      {"+5", "", 5},         {"-3.5", "", -3.5},    {"1.5E3", "", 1500},    {"2\xc2\xb5", "F", 2e-6},
      {"1G", "Hz", 1e9},     {"10kHz", "Hz", 1e4},  {".5", "", 0.5},        {"7K", "ohm", 7000},
  };
  // An unreadable text comes back as an empty optional, so the ASSERT has to stop the test before
  // *v is read.
  for (const Case& c : cases) {
    const auto v = ParseValue(c.text, c.unit);
    ASSERT_TRUE(v.has_value()) << c.text;
    // The tolerance is relative, 1e-12 of the expected value, because applying a prefix in binary
    // may miss the nearest double by a last digit. An absolute bound that suits 4700 would let any
    // wrong answer through at 470e-12.
    EXPECT_NEAR(*v, c.value, std::fabs(c.value) * 1e-12) << c.text;
  }
  // The refusals fall into groups: no number at all, leftovers after the number (4.7x, 5 k, 1..2),
  // an exponent without digits, and words such as nan that strtod would accept. The rest are
  // sizes. 1e999 overflows a double, and 1e308k does so once the prefix is applied. 1e39 and -4e38
  // lie past the largest single, about 3.4e38, while 1e-46 and 1e-50k (1e-47) would round to 0 in
  // single precision.
  for (const char* bad : {"", "k", "4.7x", "10MHz", "1e", "nan", "inf", "1..2", "5 k", "1e999", "1e308k", "1e39",
                          "-4e38", "1e-46", "1e-50k"}) {
    // 10MHz is no value of an input in ohms.
    EXPECT_FALSE(ParseValue(bad, "ohm").has_value()) << bad;
  }
}

// ParseValues returns one vector for the three ways to write an input: a single value, a comma
// list, or a sweep FROM..TO/POINTS, with log after the count for logarithmic spacing.
TEST(BatchValues, SweepsAndLists) {
  std::string error;
  // Both ends count as points, so 10 points make 9 steps: (1000 - 100) / 9 = 100, which puts 200
  // at index 1 and 1000 at index 9.
  auto lin = ParseValues("100..1k/10", "Hz", error);
  ASSERT_TRUE(lin.has_value());
  // The size is asserted, not just expected, since the lines below index the vector without a
  // check.
  ASSERT_EQ(lin->size(), 10u);
  EXPECT_DOUBLE_EQ((*lin)[0], 100);
  EXPECT_DOUBLE_EQ((*lin)[1], 200);
  EXPECT_DOUBLE_EQ((*lin)[9], 1000);
  // A log sweep keeps a constant ratio: 10000 / 100 = 100 over two steps gives a factor of 10, so
  // the points are 100, 1000 and 10000.
  auto log = ParseValues("100..10k/3log", "Hz", error);
  ASSERT_TRUE(log.has_value());
  ASSERT_EQ(log->size(), 3u);
  // The middle point comes out of a logarithm or power and gets a small absolute tolerance; the
  // end point must agree with 10000 to within a few units in the last place.
  EXPECT_NEAR((*log)[1], 1000, 1e-9);
  EXPECT_DOUBLE_EQ((*log)[2], 10000);
  auto list = ParseValues("50,75,600", "ohm", error);
  ASSERT_TRUE(list.has_value());
  // Listed values are compared exactly and in the order written; whole numbers like these have no
  // rounding to allow for.
  EXPECT_EQ(*list, (std::vector<double>{50, 75, 600}));
  // Falling sweeps run downwards.
  auto down = ParseValues("1k..100/2", "", error);
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(*down, (std::vector<double>{1000, 100}));

  // Each message is a fragment that must occur in the error, so a row may quote just the part that
  // tells its rule from the others. The last row fails between its ends: 0 and 1e-44 both fit
  // single precision, but the step is 1e-44 / 99, about 1e-46, so the second point would round to
  // 0.
  struct Bad {
    const char* text;
    const char* message;
  } bad[] = {
      {"100..1k", "a sweep is FROM..TO/POINTS"},
      {"100..1k/1", "the number of points must be a whole number from 2 to 100000"},
      // Counts that would take all memory are refused before anything is made.
      {"1..2/100001", "the number of points must be a whole number from 2 to 100000"},
      {"1..2/999999999999", "the number of points must be a whole number from 2 to 100000"},
      {"1..2/99999999999999999999999log", "the number of points must be a whole number from 2 to 100000"},
      {"100..1k/x", "the number of points"},
      {"100..1k/5lin", "the number of points"},
      {"0..1k/5log", "a log sweep needs both ends greater than 0"},
      {"a..1k/5", "not a value at an end of the sweep"},
      {"50,,600", "not a value"},
      // Infinite or 0 in the calculators' single precision.
      {"50,1e39", "beyond the numbers the calculators compute with"},
      {"1e-50", "beyond the numbers the calculators compute with"},
      {"-1e308..1e308/3", "a point of the sweep is beyond the numbers the calculators compute with"},
      {"0..1e-44/100", "a point of the sweep is beyond the numbers the calculators compute with"},
  };
  for (const Bad& b : bad) {
    // The string is shared by all rows. Without the clear, a refusal that set no message could
    // pass on the text left by the row before.
    error.clear();
    EXPECT_FALSE(ParseValues(b.text, "", error).has_value()) << b.text;
    EXPECT_NE(error.find(b.message), std::string::npos) << b.text << ": " << error;
  }
}

// These commands need no input values, so the test covers the fixed text around the catalogue: the
// numbered list, one calculator's inputs and outputs, the two levels of help and the version.
TEST(BatchCommand, ListDescribeHelpVersion) {
  const BatchOutput list = Kirvano({"list"});
  EXPECT_EQ(list.status, 0);
  // The code is right-aligned in three columns, which is why 1 has two spaces before it and 62 has
  // one.
  EXPECT_NE(list.out.find("  1  lowpass-k-pi"), std::string::npos);
  EXPECT_NE(list.out.find(" 62  astable-555"), std::string::npos);
  // The list is one line per calculator with no heading, so the count follows the catalogue and
  // needs no edit when an entry is added.
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), static_cast<long>(Catalogue().size()));

  const BatchOutput describe = Kirvano({"describe", "lowpass-m-t"});
  EXPECT_EQ(describe.status, 0);
  EXPECT_NE(describe.out.find("finf  Hz\tfrequency of maximum attenuation, above fc; must be greater than 0"),
            std::string::npos)
      << describe.out;
  EXPECT_NE(describe.out.find("la    H\teach series inductor"), std::string::npos) << describe.out;

  // Help asked for after a calculator's name describes that calculator and succeeds although no
  // input is given; the brackets in its usage line mark inputs that may be left out.
  const BatchOutput help = Kirvano({"run", "astable-555", "--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with start position 0 can match at the very beginning or not at all, so comparing with 0
  // asks whether the text starts with this usage line.
  EXPECT_EQ(help.out.rfind("usage: kirvano run astable-555 [f=V] [tol=V]", 0), 0u) << help.out;
  EXPECT_NE(Kirvano({"--help"}).out.find("fc=100..10k/20log"), std::string::npos);
  // The whole output is compared, newline included, so a new version number has to be entered here
  // too.
  EXPECT_EQ(Kirvano({"--version"}).out, "kirvano 3.1\n");
}

// The same results go out as JSON, text and CSV, and each form is compared as a whole string.
// Spacing, field order and the last printed digit are therefore part of the contract with scripts
// that read the output.
TEST(BatchCommand, OutputForms) {
  // The parts follow from r and fc: c = 1 / (2 pi x 10e6 x 50), about 318.3 pF, and l = 50 / (pi x
  // 10e6), about 1.59 uH. The JSON gives them in farads and henries without prefixes.
  const BatchOutput json = Kirvano({"run", "lowpass-k-pi", "r=50", "fc=10MHz", "--json"});
  EXPECT_EQ(json.status, 0);
  // A run with a single point prints one bare object on one line; the square brackets of an array
  // appear when there are several points.
  EXPECT_EQ(json.out,
            "{\"calculator\": \"lowpass-k-pi\", \"code\": 1, \"inputs\": {\"r\": 50, \"fc\": 10000000}, "
            "\"outputs\": {\"c\": 3.1831013e-10, \"l\": 1.5915507e-06}}\n");
  // The text form scales for reading instead: 3.1831013e-10 becomes 318.31 pF, with six
  // significant digits, and the names are padded so that the equals signs line up.
  const BatchOutput text = Kirvano({"run", "lowpass-k-pi", "r=50", "fc=10MHz"});
  EXPECT_EQ(text.out,
            "lowpass-k-pi: Low Pass Constant-K PI Filters\n"
            "  r  = 50 ohm\n"
            "  fc = 10 MHz\n"
            "\n"
            "  c  = 318.31 pF\n"
            "  l  = 1.59155 uH\n");
  // gbw is not given, yet its default of 1000000 is printed among the inputs. With r1 = 10k and
  // gain 10, r2 is 100k, and r3 is the two in parallel, 1e9 / 110000 = 9090.909, whose 5 %
  // standard value is 9100. The bandwidth is 1e6 / (1 + 10) = 90909.09.
  const BatchOutput csv = Kirvano({"run", "opamp-inverting", "r1=10k", "gain=10", "tol=5", "--csv"});
  EXPECT_EQ(csv.out,
            "tol,gbw,r1,r1_standard,r2,r2_standard,r3,r3_standard,gain,bandwidth\n"
            "5,1000000,10000,10000,100000,100000,9090.909,9100,10,90909.09\n");
  EXPECT_TRUE(csv.err.empty());
}

// A swept input turns one run into many points; the row counts here include one for the CSV
// header.
TEST(BatchCommand, SweepsGiveOneRowPerPoint) {
  // 50 points and the header make 51 lines.
  const BatchOutput csv = Kirvano({"run", "astable-555", "f=1..10k/50log", "c=10n", "d=25", "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 51);
  // Taking the text up to the first newline isolates the header. r1 and r2 are left out of the
  // arguments, so they are worked out and each gets a column for its standard value; d keeps its
  // place after them although it was given.
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "tol,f,c,r1,r1_standard,r2,r2_standard,d");
  // Two swept inputs: every combination, the later input fastest.
  const BatchOutput grid = Kirvano({"run", "lowpass-k-pi", "r=50,75", "fc=1k,2k,3k", "--csv"});
  // 2 resistances times 3 frequencies are 6 rows, plus the header.
  EXPECT_EQ(std::count(grid.out.begin(), grid.out.end(), '\n'), 7);
  // The leading newline ties the match to the start of a row, so 50 is the whole first column and
  // not the tail of a longer number.
  EXPECT_NE(grid.out.find("\n50,1000,"), std::string::npos);
  EXPECT_NE(grid.out.find("\n50,2000,"), std::string::npos);
  // The largest run there is.
  const BatchOutput most = Kirvano({"run", "lowpass-k-pi", "r=50", "fc=1k..2k/100000", "--csv"});
  ASSERT_EQ(most.status, 0) << most.err;
  // 100000 is the top of the allowed point count and must still run; the refusal of 100001 is
  // tested under SweepsAndLists.
  EXPECT_EQ(std::count(most.out.begin(), most.out.end(), '\n'), 100001);
  // Two points are enough to switch the JSON from a bare object to an array, with its opening
  // bracket on a line of its own.
  const BatchOutput json = Kirvano({"run", "lowpass-k-pi", "r=50,75", "fc=1k", "--json"});
  EXPECT_EQ(json.out.rfind("[\n  {\"calculator\"", 0), 0u);
  EXPECT_EQ(json.out.substr(json.out.size() - 2), "]\n");
}

// The 555 one-shot has t = 1.1 r c, so r = 0.01 / (1.1 x 1e-6) = 9090.909 ohms, and the nearest
// standard value is 9100. JSON keeps the exact figure under outputs and puts the standard one in a
// separate object.
TEST(BatchCommand, StandardValuesBesideTheExactOnes) {
  const BatchOutput json = Kirvano({"run", "monostable-555", "t=10m", "c=1u", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"r\": 9090.909"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"standard\": {\"r\": 9100}"), std::string::npos) << json.out;
  // The text form turns the emphasis round: the standard value, the part to buy, comes first and
  // the exact one follows in brackets.
  const BatchOutput text = Kirvano({"run", "monostable-555", "t=10m", "c=1u"});
  EXPECT_NE(text.out.find("  r   = 9.1 kohm  (standard; exact 9.09091 kohm)"), std::string::npos) << text.out;
}

// Every refusal: one line on standard error naming the input and the rule,
// status 2, nothing on standard output.
TEST(BatchCommand, Refusals) {
  // Every row runs through the same checks below. A rule on one input alone is reported with the
  // argument as typed, as in fc=-1..1k/5. A rule between inputs is reported for the point that
  // breaks it: 900..1100/3 gives 900, 1000 and 1100, and the first already fails against fc=1000.
  struct Case {
    // Several rows sit just past a limit. 1000 x 101 points are 101000, over the 100000 allowed
    // together. r2=4700 with gain 9999 makes r1 = 4700 / 9998, about 0.47 ohm. For finf=1 and
    // fc=10000, m = sqrt(1 - 1e-8), which differs from 1 by 5e-9, less than single precision can
    // hold. For the astable, f=1k and c=100n need r1 + 2 r2 of about 14.4k, so r2=10k would leave
    // r1 negative.
    std::vector<std::string> args;
    // The full text expected on standard error, newline included; for the row without arguments it
    // is just the opening of the usage text.
    std::string err;
  } cases[] = {
      {{}, "usage: kirvano list\n"},
      {{"frobnicate"}, "kirvano: unknown command 'frobnicate' (kirvano --help shows the commands)\n"},
      {{"run"}, "kirvano: run needs a calculator name (kirvano list shows them)\n"},
      {{"run", "lowpas-k-pi"},
       "kirvano: unknown calculator 'lowpas-k-pi'; did you mean lowpass-k-pi, lowpass-k-t, lowpass-m-t? "
       "(kirvano list shows all)\n"},
      {{"describe", "astable"},
       "kirvano: unknown calculator 'astable'; did you mean astable-555? (kirvano list shows all)\n"},
      {{"run", "lowpass-k-pi", "r=50"}, "kirvano: lowpass-k-pi: input 'fc' is required (cutoff frequency, Hz)\n"},
      {{"run", "lowpass-k-pi", "r=50", "fc=1k", "q=3"}, "kirvano: lowpass-k-pi has no input 'q' (inputs: r, fc)\n"},
      {{"run", "lowpass-k-pi", "r=0", "fc=1k"}, "kirvano: lowpass-k-pi: r=0: r must be greater than 0\n"},
      {{"run", "lowpass-k-pi", "r=50", "fc=-1..1k/5"},
       "kirvano: lowpass-k-pi: fc=-1..1k/5: fc must be greater than 0\n"},
      {{"run", "lowpass-k-pi", "r=4.7q", "fc=1k"},
       "kirvano: lowpass-k-pi: r=4.7q: not a value (examples: 100, 4.7k, 100n, 2.2u, 1e-6, 10MHz; unit ohm)\n"},
      {{"run", "lowpass-k-pi", "r=50", "r=60", "fc=1k"}, "kirvano: lowpass-k-pi: input 'r' is given twice\n"},
      // Sweeps each within bounds, but too many combinations together.
      {{"run", "lowpass-k-pi", "r=1..2/1000", "fc=1k..2k/101"},
       "kirvano: lowpass-k-pi: more than 100000 points in all (the sweeps give every combination)\n"},
      {{"run", "lowpass-k-pi", "50"},
       "kirvano: lowpass-k-pi: '50' is not INPUT=VALUE (kirvano run lowpass-k-pi --help)\n"},
      {{"run", "lowpass-m-t", "r=600", "fc=1000", "finf=900"},
       "kirvano: lowpass-m-t: finf must be greater than the cutoff frequency fc\n"},
      {{"run", "highpass-shunt-m-pi", "r=600", "fc=1000", "finf=1000"},
       "kirvano: highpass-shunt-m-pi: finf must be less than the cutoff frequency fc\n"},
      // fInf so far below fc that m rounds to 1: the page refuses it too.
      {{"run", "highpass-shunt-m-pi", "r=600", "fc=10000", "finf=1"},
       "kirvano: highpass-shunt-m-pi: finf is too far from the cutoff frequency fc: the shunt arm would be 0 or "
       "unbounded\n"},
      // Parts below an ohm, refused on the pages where they are entered.
      {{"run", "opamp-noninverting", "r2=4700", "gain=9999", "gbw=1M"},
       "kirvano: opamp-noninverting: gain makes r1 less than 1 ohm\n"},
      {{"run", "opamp-inverting", "r1=.4", "gain=10", "gbw=1M"},
       "kirvano: opamp-inverting: r1 must be at least 2 ohms: r3, r1 in parallel with r2, must be an ohm\n"},
      {{"run", "monostable-555", "t=100u", "c=99999u"}, "kirvano: monostable-555: r comes out below 1 ohm\n"},
      {{"run", "bandpass-k-t", "r=600", "f1=3k", "f2=300"},
       "kirvano: bandpass-k-t: f2 must be greater than the low frequency point f1\n"},
      {{"run", "lowpass-m-t", "r=600", "fc=1000", "finf=900..1100/3"},
       "kirvano: lowpass-m-t at finf=900: finf must be greater than the cutoff frequency fc\n"},
      {{"run", "opamp-inverting", "r1=10k", "gain=10", "tol=25"},
       "kirvano: opamp-inverting: tol=25: tol must be greater than 0 and at most 20\n"},
      {{"run", "opamp-noninverting", "r2=100k", "gain=1"},
       "kirvano: opamp-noninverting: gain must be greater than 1\n"},
      {{"run", "monostable-555", "r=10k"},
       "kirvano: monostable-555: t time delay and capacitance cannot both be unknown\n"},
      {{"run", "monostable-555", "t=1", "c=1u", "r=10k"},
       "kirvano: monostable-555: r leave out one of t, c and r: the one to work out\n"},
      {{"run", "monostable-555", "c=1u"},
       "kirvano: monostable-555: r must be given when the time delay or the capacitance is unknown\n"},
      {{"run", "astable-555", "f=1k", "c=100n", "r1=1k", "r2=1k"},
       "kirvano: astable-555: r2 leave out one of f, c, r1 and r2: the one to work out\n"},
      {{"run", "astable-555", "f=1k", "c=100n", "d=50"}, "kirvano: astable-555: d must be less than 50 %\n"},
      {{"run", "astable-555", "f=1k", "c=100n", "r2=10k"},
       "kirvano: astable-555: r1 comes out out of range from the values given\n"},
      {{"run", "wire-inductance", "d=1", "mu=1", "length=0.1"},
       "kirvano: wire-inductance: length is too short for the formula: the inductance comes out 0 or less\n"},
      {{"run", "wire-resistance", "awg=1000", "length=1", "metal=copper"},
       "kirvano: wire-resistance: awg is too fine: its wire has no measurable cross-section\n"},
      {{"run", "wire-group-inductance", "d=.1", "length=100", "radius=1", "n=2.5"},
       "kirvano: wire-group-inductance: n=2.5: n must be a whole number, 1 or more\n"},
      {{"run", "supply-bridge", "vo=5", "vr=2", "vp=1", "vn=117", "vl=105", "vh=130", "i=.001"},
       "kirvano: supply-bridge: i must be at least .005 amps\n"},
      {{"run", "supply-bridge", "vo=5", "vr=2", "vp=1", "vn=117", "vl=120", "vh=130", "i=1"},
       "kirvano: supply-bridge: vl must be less than the nominal line voltage vn\n"},
      {{"run", "tuned-circuit", "f=1MHz"},
       "kirvano: tuned-circuit: impossible data: give exactly two of f, c, l and x\n"},
      {{"run", "coil-winding", "diameter=1", "length=1"},
       "kirvano: coil-winding: turns is required when l is left out\n"},
      {{"run", "bandpass-mfb", "q=12", "gain=6", "f0=1k"},
       "kirvano: bandpass-mfb: q=12: q must be greater than 0 and at most 10\n"},
      {{"run", "lowpass-active-2", "k=1", "fc=1k"}, "kirvano: lowpass-active-2: k must be greater than 1\n"},
      {{"run", "astable-555", "f=1k", "c=100n", "r1=1k", "d=20"},
       "kirvano: astable-555: d is worked out when r1 or r2 is given: leave it out\n"},
      {{"check", "lowpass-k-pi", "r=50", "fc=1k..2k/1001"},
       "kirvano: lowpass-k-pi: check takes at most 1000 points (each one is simulated)\n"},
      // A cutoff no page field can hold takes the parts past single precision.
      {{"run", "lowpass-k-pi", "r=50", "fc=1e-44"},
       "kirvano: lowpass-k-pi: these inputs leave c without a finite value (out of range)\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    // The arguments are joined again only to label a failure, since the rows have no names.
    for (const std::string& a : c.args) line += a + " ";
    const BatchOutput out = RunBatch(c.args);
    EXPECT_EQ(out.status, 2) << line;
    EXPECT_EQ(out.out, "") << line;
    // Without arguments the usage text runs on past its first line, so only its start is compared;
    // all other rows must match to the last character.
    if (c.args.empty()) {
      EXPECT_EQ(out.err.rfind(c.err, 0), 0u) << out.err;
    } else {
      EXPECT_EQ(out.err, c.err) << line;
    }
  }
}

}  // namespace

namespace {

// Left out, the nine C1 values of the page each give a design; those too
// large for a design are left out, as the page stops before them.
TEST(BatchCommand, OfferedDesigns) {
  // f0=1k with bw=100 suits all nine offered capacitors: nine rows and the header.
  const BatchOutput all = RunBatch({"run", "bandpass-active", "f0=1k", "bw=100", "--csv"});
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 10);
  // At f0=50k one of the nine is too large and its row is dropped without an error, which leaves
  // eight and the header.
  const BatchOutput some = RunBatch({"run", "bandpass-active", "f0=50k", "bw=1k", "--csv"});
  EXPECT_EQ(std::count(some.out.begin(), some.out.end(), '\n'), 9);
  // Naming c1 replaces the offered set by that one value, so a single row follows the header.
  const BatchOutput one = RunBatch({"run", "bandpass-active", "f0=1k", "bw=100", "c1=10n", "--csv"});
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 2);
  // Picked by hand, a C1 without a design is refused.
  const BatchOutput none = RunBatch({"run", "bandpass-active", "f0=50k", "bw=1k", "c1=10u"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "kirvano: bandpass-active: c1 is so large that R2 would be below 1 Ohm\n");
}

// An input that is a choice takes a word or its number. Both spellings of aluminium work, and
// capitals make no difference.
TEST(BatchCommand, ChoicesByWord) {
  const BatchOutput aluminium =
      RunBatch({"run", "wire-resistance", "awg=10", "length=1000", "metal=aluminium", "--csv"});
  const BatchOutput aluminum = RunBatch({"run", "wire-resistance", "awg=10", "length=1000", "metal=Aluminum", "--csv"});
  ASSERT_EQ(aluminium.status, 0) << aluminium.err;
  // The whole outputs are equal, so the spelling typed must leave no trace in the printed inputs.
  EXPECT_EQ(aluminium.out, aluminum.out);
  const BatchOutput text = RunBatch({"run", "wire-resistance", "awg=10", "length=1000", "metal=2"});
  EXPECT_NE(text.out.find("  metal  = aluminium\n"), std::string::npos) << text.out;
  // An unknown word is neither a choice nor a number, so it gets the general value message, here
  // without a unit since metal has none.
  const BatchOutput bad = RunBatch({"run", "wire-resistance", "awg=10", "length=1000", "metal=gold"});
  EXPECT_EQ(bad.err,
            "kirvano: wire-resistance: metal=gold: not a value (examples: 100, 4.7k, 100n, 2.2u, 1e-6, 10MHz)\n");
  // 3 is readable as a number but matches no choice, so this refusal comes from the input's own
  // rule and lists the words.
  const BatchOutput three = RunBatch({"run", "wire-resistance", "awg=10", "length=1000", "metal=3"});
  EXPECT_EQ(three.err, "kirvano: wire-resistance: metal=3: metal must be one of copper, aluminium\n");
}

}  // namespace
