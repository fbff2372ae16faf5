// The silicon class A stage the power tests and the design checks work
// through: 5 % resistors, 0 to 50 degrees, a gain of 50 to 200, 12 V with
// 5 V across the transistor and 1 K in the emitter, 1 to 2 mA.
#pragma once

#include "power/class_a.h"

inline ClassAInputs SiliconClassAStage() {
  ClassAInputs in;
  in.P = 5;
  in.type = 1;
  in.T1 = 0;
  in.T2 = 50;
  in.Bmin = 50;
  in.Bmax = 200;
  in.Vcc = 12;
  in.R4 = 1000;
  in.Vce = 5;
  in.Icbo = 0.00001f;
  in.Imin = 1;
  in.Imax = 2;
  return in;
}
