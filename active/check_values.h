// The parts the active filter pages print, in base units, as the design
// check reads them. The pages offer these to the check key and `kirvano
// check` reads a batch design through the same functions, so both check
// the same circuit.
#pragma once

#include <array>
#include <optional>

#include "check/report.h"
#include "toolkit/numbers.h"
#include "toolkit/solve.h"

// Codes 22, 23, 25, 26 and 28 from their solver's inputs and result, the
// targets as the page stores them; empty for any other code.
std::optional<check::Values> ActiveFilterCheckValues(int code, const Inputs& in, const Result& r);

// The Butterworth-Thompson table (resistors R1 to R4 in ohms, capacitors
// in farads) against the entered corner frequency, gain and MU; the page's
// table after its parts are changed, too.
check::Values ButterworthThompsonCheckValues(Single fc, Single gain, Single mu, const std::array<Single, 4>& r,
                                             Single c1, Single c2);
