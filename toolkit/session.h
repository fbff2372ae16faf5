// What a running program unit works with.
#pragma once

#include "chain/chain.h"
#include "console/console.h"
#include "toolkit/draw.h"

// The design a results page offers to the check key (toolkit/check_box.h).
struct CheckOffer;

// The console (which survives every hand-over untouched), the chain state,
// and the drawing pen.
struct Session {
  Console& con;
  ChainState chain;
  TurtlePen pen;
  // Set while a results page of a circuit calculator waits at its closing
  // prompt.
  const CheckOffer* checkOffer = nullptr;
};
