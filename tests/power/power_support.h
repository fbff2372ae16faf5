// Helpers for the power module's scenarios.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tests/support/scenario.h"
#include "toolkit/frame.h"

// Runs qorpow with this display mode, code and key script.
inline Outcome RunPow(VideoMode mode, SelectionCode code, std::string_view keys) {
  return RunCalculatorPage(code, keys, mode);
}

// A schematic drawn on a fresh EGA (mode 3) or CGA (mode 2) screen.
inline Screen Drawn(VideoMode mode, const std::function<void(Session&)>& draw) {
  Bench b("", mode, 0);
  b.Run([&](Session& s) {
    if (mode == 3) SetEgaScreen(s);
    if (mode == 2) SetCgaDrawingScreen(s);
    draw(s);
  });
  return b.screen();
}

// The text a cell range shows, from (row, col) on, `n` characters.
inline std::string Cells(const Screen& screen, int row, int col, int n) {
  return screen.RowText(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(n));
}

// Keys for the supply requirements in the order EnterSupplySpec asks.
inline std::string SupplyKeys(std::string_view vo, std::string_view vr, std::string_view vp, std::string_view vn,
                              std::string_view vl, std::string_view vh, std::string_view i) {
  std::string k;
  for (std::string_view v : {vo, vr, vp, vn, vl, vh, i}) k += std::string(v) + "{Enter}";
  return k;
}
