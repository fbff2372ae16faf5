#include "console/number_form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Strips trailing zeros (and a trailing point) from a plain decimal string.
void TrimFraction(std::string& s) {
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

}  // namespace

std::string FormatNumber(double value) {
  if (std::isnan(value)) return " Undefined ";
  if (std::isinf(value)) return value > 0 ? " Overflow " : "-Overflow ";

  // Single precision carries about seven significant digits.
  std::string out = std::signbit(value) && value != 0 ? "-" : " ";
  double a = std::fabs(value);
  if (a == 0) return " 0 ";

  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", a);  // d.dddddde±XX, seven digits
  std::string mantissa(buf, buf + 8);         // "d.dddddd"
  int exponent = std::atoi(buf + 9);

  std::string body;
  if (exponent >= 7 || exponent < -3) {
    TrimFraction(mantissa);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body = mantissa + e;
  } else {
    // Plain form: the seven significant digits placed around the point.
    std::string digits;
    for (char c : mantissa)
      if (c != '.') digits += c;
    if (exponent >= 0) {
      body = digits.substr(0, static_cast<size_t>(exponent) + 1);
      body += '.';
      body += digits.substr(static_cast<size_t>(exponent) + 1);
    } else {
      body = "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    TrimFraction(body);
  }
  return out + body + " ";
}
