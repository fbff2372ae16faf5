// Helpers for the power module's scenarios: a schematic alone on its
// screen, and the keys of the supply requirements.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tests/support/scenario.h"
#include "toolkit/frame.h"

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

// Keys for the supply requirements in the order EnterSupplySpec asks.
inline std::string SupplyKeys(std::string_view vo, std::string_view vr, std::string_view vp, std::string_view vn,
                              std::string_view vl, std::string_view vh, std::string_view i) {
  std::string k;
  for (std::string_view v : {vo, vr, vp, vn, vl, vh, i}) k += std::string(v) + "{Enter}";
  return k;
}
