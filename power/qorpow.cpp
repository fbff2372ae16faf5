#include "power/qorpow.h"

#include "power/class_a.h"
#include "power/opamps.h"
#include "power/supplies.h"
#include "power/timers.h"
#include "toolkit/module.h"

namespace {

constexpr ModulePage kPages[] = {
    {31, TwoDiodeSupply},
    {32, BridgeSupply},
    {33, DualOutputSupply},
    {34, TransformerlessSupply},
    {35, InterruptTime},
    {41, InvertingAmplifier},
    {42, NonInvertingAmplifier},
    {50, ClassAAmplifier},
    {61, [](Session& s) { MonostableTimer(s, 1); }},
    {62, [](Session& s) { AstableTimer(s, 2); }},
};

}  // namespace

void RunQorpow(Session& s) { RunModulePages(s, Program::Qorpow, kPages); }
