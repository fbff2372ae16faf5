// The monkey: a seeded stream of random keystrokes fed to a program unit on
// the headless console, with the screen's invariants checked after every
// key and a bound on how long the unit may take to hand over once the
// monkey starts pressing the keys that leave a page (Esc, N, Enter). Now and
// then a question that refused an entry is offered a whole series of values
// over twelve decades: one that takes none of them is a dead end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chain/chain.h"

struct MonkeyTarget {
  Program program;
  SelectionCode code;
  VideoMode videoMode;
};

struct MonkeyResult {
  uint64_t keys = 0;       // keystrokes delivered
  uint64_t runs = 0;       // program starts
  uint64_t handOvers = 0;  // runs that ended by a hand-over
  uint64_t probes = 0;     // refused questions tried with every candidate value
  std::string failure;     // empty when every check held
};

// Every selection code some module knows, on its module, in every display
// mode; plus the launcher with each submenu number.
std::vector<MonkeyTarget> AllMonkeyTargets();

// Runs `target` over and over from `seed` until `keyBudget` keys are spent.
// Each run wanders for up to `wanderKeys` keys, then presses only leaving
// keys; a run that has not handed over `exitBound` keys later fails.
MonkeyResult RunMonkey(const MonkeyTarget& target, uint64_t seed, uint64_t keyBudget, uint64_t wanderKeys = 400,
                       uint64_t exitBound = 300);

// A readable name such as "qorpas code 3 mode 2".
std::string Describe(const MonkeyTarget& target);
