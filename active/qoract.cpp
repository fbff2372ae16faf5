/*
 * Sets the text screen, moves on to EGA where the session has it, then hands RunModulePages the
 * table that ties codes 21 to 28 to their page functions.
 */
#include "active/qoract.h"

#include "active/bandpass.h"
#include "active/lowpass.h"
#include "active/notch.h"
#include "toolkit/frame.h"
#include "toolkit/module.h"

namespace {

constexpr ModulePage kPages[] = {
    {21, ActiveBandpass}, {22, StateVariableBandpass}, {23, MultipleFeedbackBandpass}, {24, WienBridgeNotch},
    {25, TwinTeeNotch},   {26, ActiveLowPass1},        {27, ActiveLowPass2},           {28, ButterworthThompsonLowPass},
};

}  // namespace

void RunQoract(Session& s) {
  SetTextScreen(s);
  if (IsEga(s)) SetEgaScreen(s);
  RunModulePages(s, Program::Qoract, kPages);
}
