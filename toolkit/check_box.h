// The check key on a results page: F2 opens a box over the page with the
// values the printed parts achieve beside the targets, and any key closes
// it, leaving the page as it was. Pages offer their design while they wait
// at their closing prompt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/report.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

struct CheckOffer {
  int code = 0;
  check::Values values;
  // The lines of its box, worked out the first time F2 asks for them.
  mutable std::vector<std::string> box = {};
};

// Offers the design to the check key for as long as it lives.
class OfferedCheck {
 public:
  OfferedCheck(Session& s, int code, check::Values values);
  // The design from a calculator's solver inputs and result.
  OfferedCheck(Session& s, int code, const Inputs& in, const Result& result);
  ~OfferedCheck();
  OfferedCheck(const OfferedCheck&) = delete;
  OfferedCheck& operator=(const OfferedCheck&) = delete;

 private:
  Session& s_;
  CheckOffer offer_;
  const CheckOffer* previous_;
};

// The values the check reads for a design in the solver shape: targets from
// the inputs (and the outputs the calculator works out in their place), the
// parts as the page prints them. Empty for a calculator without a mapping.
std::optional<check::Values> CheckValuesFor(int code, const Inputs& in, const Result& result);

// A capacitance (farads) or an inductance (henries) as CapUnits and
// IndUnits print it, back in base units.
double PrintedCapacitance(double farads);
double PrintedInductance(double henries);

// A value as a page prints it, with its unit word ("KilOhms", "Kilohms",
// "K Ohm", "Nanofarads", "ufd", "mh", ...), in base units.
double InBaseUnits(double shown, std::string_view unitWord);

// Waits for a key at a closing prompt. F2 with a design offered shows the
// check box, waits for any key, puts the page back and waits on; every
// other key is returned.
std::string WaitPageKey(Session& s);

// The box itself, over the current screen, until any key.
void ShowCheckBox(Session& s, const CheckOffer& offer);
// Its lines for a screen of `cols` columns.
std::vector<std::string> CheckBoxLines(const CheckOffer& offer, int cols);
