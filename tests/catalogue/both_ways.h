// Both ways: a design typed into its page on the headless console and the
// same design through `kirvano run --json`; every value the page prints must
// be the batch value in the page's form.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolkit/numbers.h"

// How the page shows an output: the unit conversion it applies before
// printing.
enum class Form {
  Cap,        // farads to the page's capacitance words
  CapSpaced,  // the same with a space before the unit word
  Ind,        // henries to the inductance words
  Res,        // the standard value, scaled to Ohms, KilOhms or MegOhms
  Freq,       // hertz to Hz, KHz or MHz
  FreqBasic,  // hertz to Hz, Khz or Mhz
  Std,        // the standard value, divided by scale
  Time,       // seconds to SECONDS, MILLISECONDS or MICROSECONDS
  Bandwidth,  // hertz to Hz, KHz or MHz, rounded to 0.1
  Plain,      // the number as it is
  Round2,     // two decimals
  Round3,     // three decimals
  Exact3,     // an active filter's exact resistor: Ohms to MegOhms, three digits
  KOhm,       // the standard value in Kilohms, or Ohms below one kilohm
  KOhmTable,  // the standard value in "K Ohm" from 1000 ohms on, else "Ohm"
};

struct Shown {
  int row;             // 0: any row of the screen
  std::string label;   // the text before the number
  std::string output;  // the batch output's name
  Form form;
  std::string unit = {};  // the text after the number, for Plain and Round2
  double scale = 1;       // the page's unit in base units, for Plain
};

struct BothWays {
  int code;
  std::string name;               // the batch name
  std::vector<std::string> args;  // input=value ...
  std::string keys;               // the page's key script
  std::vector<Shown> shown;
};

// The values of one object of a JSON output ("outputs" or "standard").
std::map<std::string, double> JsonSection(const std::string& json, const std::string& section);

// The row the page prints for this output, from the batch values.
std::string PageRow(const Shown& s, const std::map<std::string, double>& outputs,
                    const std::map<std::string, double>& standard);

// Runs both ways and compares every shown row.
void ExpectBothWays(const BothWays& design, int videoMode = 1);
