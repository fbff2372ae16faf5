// The schematics of the active filter pages: each draws its EGA form on the
// EGA screen and its CGA form on the CGA screen.
#pragma once

#include "toolkit/session.h"

void DrawActiveBandpassSchematic(Session& s);
void DrawStateVariableSchematic(Session& s);
void DrawMultipleFeedbackSchematic(Session& s);
void DrawLowPass1Schematic(Session& s);
void DrawLowPass2Schematic(Session& s);
void DrawButterworthThompsonSchematic(Session& s);
void DrawWienBridgeSchematic(Session& s);
void DrawTwinTeeSchematic(Session& s);
