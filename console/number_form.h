// The console's short form of a number, as PRINT shows it.
#pragma once

#include <string>

// A leading space for zero or more (a minus sign otherwise), up to seven
// significant digits without trailing zeros, no zero before the point of a
// value below 1 (".5"), exponent form ("1.5E+08", "2E-05") outside the plain
// range, and one trailing space. A value that is not a number or is infinite
// prints as a word (" Overflow ", "-Overflow ", " Undefined ") instead.
std::string FormatNumber(double value);
