// The schematics of the active filter pages: each draws its EGA form on the
// EGA screen and its CGA form on the CGA screen.
#pragma once

#include <vector>

#include "toolkit/schematic.h"
#include "toolkit/session.h"

void DrawActiveBandpassSchematic(Session& s);
void DrawStateVariableSchematic(Session& s);
void DrawMultipleFeedbackSchematic(Session& s);
void DrawLowPass1Schematic(Session& s);
void DrawLowPass2Schematic(Session& s);
void DrawButterworthThompsonSchematic(Session& s);
void DrawWienBridgeSchematic(Session& s);
void DrawTwinTeeSchematic(Session& s);

// Every table above, EGA and CGA, by name.
std::vector<NamedDrawing> ActiveSchematics();
