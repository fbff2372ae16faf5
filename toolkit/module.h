// The program unit of a calculator module: the table of its pages by
// selection code, and the one routine every module unit ends with.
#pragma once

#include <span>

#include "toolkit/session.h"

// One calculator page of a module and the code the launcher stores for it.
struct ModulePage {
  int code;
  void (*run)(Session&);
};

// Runs the page whose code the launcher stored (none for a code the module
// does not hold), stores the value the launcher reads back, and hands over
// to the launcher.
[[noreturn]] void RunModulePages(Session& s, Program module, std::span<const ModulePage> pages);
