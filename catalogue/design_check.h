// The design check of a solved design: the values the check reads, taken
// from the catalogue's inputs and outputs, and the check command.
#pragma once

#include <optional>

#include "catalogue/catalogue.h"
#include "check/report.h"

// The targets (the inputs, and the outputs the page works out in their
// place) and the parts as the page prints them, in the check's names.
// Empty for a calculator the check does not cover in the batch form.
std::optional<check::Values> CheckValues(const Calculator& calc, const Inputs& in, const Result& result);
