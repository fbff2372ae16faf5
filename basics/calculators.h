// The calculator families of the basic and communications module. Each
// runs the calculator with the given code and returns true, or returns
// false when the code is not one of its own.
#pragma once

#include "toolkit/session.h"

// Reactance and LC networks (73-76, 87, 88), transmission lines and VSWR
// (92-95), resistors and wire (71, 72, 84-86).
bool RunNetworkCalculators(Session& s, int code);
// RF coils, strip lines and microstrip (91, 96-98), the tuned circuit (80),
// wire inductance (77-79), ratios, transformations and decibels (81-83,
// 99-101).
bool RunCoilAndRatioCalculators(Session& s, int code);
