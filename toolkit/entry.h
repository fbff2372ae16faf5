// The calculator-style numeric entry field.
#pragma once

#include <string_view>

#include "toolkit/numbers.h"
#include "toolkit/session.h"

// Edits a field of `width` places at the cursor: characters enter at the
// right and push the others left, empty places show "_". Returns on Enter
// with the number typed; Esc leaves for the launcher's main menu. A sign
// pair "-+" makes the field signed (the minus key toggles the sign shown just
// right of the field); with "" the minus key changes nothing.
void EditLine(Session& s, int width, std::string_view signPair, Single& value);

// Prints the prompt at column 1 of `row`, reads an unsigned field that may
// be zero, ends the line.
void EditAfter(Session& s, int row, int width, std::string_view prompt, Single& value);

// Prints the prompt at column 1 of `row` and reads a number greater than 0
// with an unsigned field of `width`; a zero sounds the bell and asks again.
void InputNumber(Session& s, int row, int width, std::string_view prompt, Single& value);
// InputNumber on the row the cursor stands on.
void InputHere(Session& s, int width, std::string_view prompt, Single& value);

// InputNumber for a resistor tolerance in percent: a value above
// kWidestTolerance sounds the bell and is asked again, like a zero.
void InputTolerance(Session& s, int row, int width, std::string_view prompt, Single& tolerance);

// Reads the number a finished field buffer shows (spaces, digits, at most
// one point).
Single ParseFieldBuffer(std::string_view buffer);
