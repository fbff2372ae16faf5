#include "basics/qorbas.h"

#include "basics/lines.h"
#include "basics/ratios.h"
#include "basics/reactance.h"
#include "basics/resistor_wire.h"
#include "basics/rf_design.h"
#include "basics/tuned_circuit.h"
#include "basics/wire_inductance.h"
#include "toolkit/module.h"

namespace {

constexpr ModulePage kPages[] = {
    // Resistors and wire.
    {71, ParallelResistance},
    {72, StandardValueResistor},
    {84, WireSizeFromResistance},
    {85, WireResistance},
    {86, WireSizeFromCurrent},
    // Reactance and LC networks.
    {73, BypassCapacitor},
    {74, CapacitiveReactance},
    {75, LcFrequency},
    {76, InductiveReactance},
    {87, LcCapacitance},
    {88, LcInductance},
    // Wire inductance and the tuned circuit.
    {77, StraightWireInductance},
    {78, WirePairInductance},
    {79, WireGroupInductance},
    {80, TunedCircuitAndCoil},
    // Ratios, transformations and decibels.
    {81, TransformerTurnsRatio},
    {82, DeltaToWye},
    {83, WyeToDelta},
    {99, VoltageRatioDb},
    {100, CurrentRatioDb},
    {101, PowerRatioDb},
    // RF design and transmission lines.
    {91, RfAirCoreInductor},
    {92, VswrFromPower},
    {93, LosslessLine},
    {94, SingleWireLine},
    {95, TwoWireLine},
    {96, GaussianPulseBandwidth},
    {97, StripLineDesign},
    {98, MicrostripDesign},
};

}  // namespace

void RunQorbas(Session& s) { RunModulePages(s, Program::Qorbas, kPages); }
