// The chain state, the five program units and the hand-over between them.
#pragma once

#include <cstdint>

using VideoMode = int16_t;      // 0 not chosen, 1 text, 2 CGA, 3 EGA/VGA
using SelectionCode = int16_t;  // calculator code in, submenu number back

enum class Program : uint8_t { Qorvex, Qorpas, Qoract, Qorpow, Qorbas };

const char* ProgramName(Program p);
// The program for a name ("qorvex", ..., also a path ending in one); the
// launcher for any other name.
Program ProgramFromName(const char* name);

struct ChainState {
  VideoMode videoMode = 0;
  SelectionCode selection = 0;
  bool operator==(const ChainState&) const = default;
};

// Thrown by ChainTo and caught by the workbench loop, which then starts the
// named program unit with the same chain state.
struct HandOver {
  Program next;
};

// Ends the running program and starts `next` with the current chain state.
[[noreturn]] void ChainTo(Program next);

// The Esc rule: store 9 in `chain` and hand over to the launcher's main menu.
[[noreturn]] void LeaveForMainMenu(ChainState& chain);

// The program that holds calculator `code`, as the launcher routes it.
// Codes no submenu stores still go to the launcher.
Program ProgramForCode(int code);

// The value a module stores in `selection` after running `code` (known
// codes), or `code` itself where the module leaves an unknown code as it is.
SelectionCode HandBackValue(Program module, SelectionCode code);

// True when `module` holds a calculator with this code.
bool IsKnownCode(Program module, int code);
