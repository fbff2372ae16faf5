// Engineering unit words and the standard resistor series.
#pragma once

#include <string>

#include "toolkit/numbers.h"

// Microfarads to "ufd", "nfd" or "pfd", two decimals kept (three significant
// digits for a value below 1 in the chosen unit).
void CapUnits(Single& value, std::string& unit);
// Henries to "h", "mh" or "uh", two decimals kept (three significant digits
// for a value below 1 in the chosen unit).
void IndUnits(Single& value, std::string& unit);

// The basic-electronics module spells kilohertz and megahertz "Khz", "Mhz".
enum class FreqSpelling { Standard, Basic };
// Hertz to "Hz", "KHz" or "MHz", no rounding.
void FreqUnits(Single& value, std::string& unit, FreqSpelling spelling = FreqSpelling::Standard);
// Seconds to "SECONDS", "MILLISECONDS" or "MICROSECONDS"; `time` is kept.
void TimeUnits(Single time, Single& shown, std::string& unit);
// Ohms to "Ohms", "KilOhms" or " MegOhms", on element i of the arrays.
void ResUnits(int i, Single values[], std::string units[]);
// The widest tolerance, in percent, whose series the standard-value formula
// gives: above it the steps overshoot a decade and the "standard" values
// come out zero or negative.
constexpr Single kWidestTolerance = 20;

// The smallest resistor a page offers as a part, in ohms: below it a
// resistor is lost in the wiring and in an op-amp's output resistance, and a
// design that needs less is refused where its input is entered.
constexpr Single kSmallestResistor = 1;

// The nearest value of the preferred series that the tolerance (percent)
// selects, with the series value's digits at every magnitude (4.7 stays 4.7,
// 1234 at 1 % is 1240); values[i] is left as it is. Pick in base units
// (ohms, farads) and scale for display afterwards.
void NearestStandardValue(int i, const Single values[], Single& result, Single tolerance);
// The same on a single value.
Single NearestStandard(Single value, Single tolerance);
