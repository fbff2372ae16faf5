/*
 * Binds selection codes 1 to 14 to the page functions of the filter sections and hands that table
 * to the shared module runner.
 */
#include "passive/qorpas.h"

#include "passive/calculators.h"
#include "toolkit/frame.h"
#include "toolkit/module.h"

namespace {

constexpr ModulePage kPages[] = {
    {1, LowPassConstantKPi},      {2, LowPassConstantKT},        {3, LowPassMDerivedT},     {4, LowPassMDerivedL},
    {5, LowPassShuntMDerivedL},   {6, LowPassShuntMDerivedPi},   {7, HighPassConstantKPi},  {8, HighPassConstantKT},
    {9, HighPassSeriesMDerivedT}, {10, HighPassShuntMDerivedPi}, {11, BandpassConstantKPi}, {12, BandpassConstantKT},
    {13, BandElimConstantKPi},    {14, BandElimConstantKT},
};

}  // namespace

void RunQorpas(Session& s) {
  // On EGA the screen mode is set before any page runs.
  if (IsEga(s)) SetEgaScreen(s);
  RunModulePages(s, Program::Qorpas, kPages);
}
