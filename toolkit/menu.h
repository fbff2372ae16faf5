// The marker menu selector and the framed title line.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/session.h"

// Prints n characters 205, the title and n characters 205 at the cursor,
// without a line end, n = INT((80 - length) / 2).
void DrawTitleBar(Session& s, std::string_view title);

// Prints an empty line and the key hint bar; returns the marker.
std::string MenuHint(Session& s);

// One pass of the key loop: waits for a key, moves the marker on cursor
// up/down ("H", "8", "P", "2"), sets `result` on Enter, leaves for the main
// menu on Esc.
void MenuStep(Session& s, int last, int& result, int& current, const std::string& marker, int first);
void MarkerUp(Session& s, int last, int& current, const std::string& marker, int first);
void MarkerDown(Session& s, int last, int& current, const std::string& marker, int first);

// The whole selection over menu lines already printed on rows first..last;
// returns the chosen item number (1 for the top item).
int MenuSelect(Session& s, int first, int last);
