/*
 * Ties selection codes to the program units that hold their calculators and moves control between
 * units. A unit ends by throwing HandOver, so nothing after ChainTo runs in it. IsKnownCode holds
 * the code ranges, ProgramForCode searches them, and HandBackValue turns a finished code into its
 * submenu number.
 */
#include "chain/chain.h"

#include <cstring>
#include <initializer_list>

const char* ProgramName(Program p) {
  switch (p) {
    case Program::Qorvex: return "qorvex";
    case Program::Qorpas: return "qorpas";
    case Program::Qoract: return "qoract";
    case Program::Qorpow: return "qorpow";
    case Program::Qorbas: return "qorbas";
  }
  return "qorvex";
}

Program ProgramFromName(const char* name) {
  if (name == nullptr) return Program::Qorvex;
  const char* base = std::strrchr(name, '/');
  base = base ? base + 1 : name;
  // The launcher is left out because it is the fallback for names that match nothing.
  for (Program p : {Program::Qorpas, Program::Qoract, Program::Qorpow, Program::Qorbas})
    if (std::strcmp(base, ProgramName(p)) == 0) return p;
  return Program::Qorvex;
}

void ChainTo(Program next) { throw HandOver{next}; }

void LeaveForMainMenu(ChainState& chain) {
  // Must come before ChainTo, which throws and does not return.
  chain.selection = 9;
  ChainTo(Program::Qorvex);
}

bool IsKnownCode(Program module, int code) {
  switch (module) {
    case Program::Qorpas: return code >= 1 && code <= 14;
    case Program::Qoract: return code >= 21 && code <= 28;
    case Program::Qorpow:
      return (code >= 31 && code <= 35) || code == 41 || code == 42 || code == 50 || code == 61 || code == 62;
    case Program::Qorbas: return (code >= 71 && code <= 88) || (code >= 91 && code <= 101);
    case Program::Qorvex: return false;
  }
  return false;
}

Program ProgramForCode(int code) {
  // The ranges do not overlap, so the order of the search does not matter; 29 lies in none and
  // gives the launcher.
  for (Program p : {Program::Qorpas, Program::Qoract, Program::Qorpow, Program::Qorbas})
    if (IsKnownCode(p, code)) return p;
  return Program::Qorvex;
}

SelectionCode HandBackValue(Program module, SelectionCode code) {
  switch (module) {
    case Program::Qorpas: return 1;
    case Program::Qoract: return 2;
    case Program::Qorpow:
      // For example, code 33 hands back 3, while an unknown 36 stays 36.
      if (code >= 31 && code <= 35) return 3;
      if (code == 41 || code == 42) return 4;
      if (code == 50) return 5;
      if (code == 61 || code == 62) return 6;
      return code;
    case Program::Qorbas:
      if (code >= 71 && code <= 88) return 7;
      if (code >= 91 && code <= 101) return 8;
      return code;
    case Program::Qorvex: return code;
  }
  return code;
}
