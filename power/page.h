// The page start of the calculators of this module that show a schematic.
#pragma once

#include "toolkit/page.h"

// The 80-column text screen with border 0 in CGA mode, the EGA screen in EGA
// mode, then a cleared screen.
inline constexpr PageScreen kSchematicScreen{.text = TextScreen::InCga, .borderZero = true, .ega = true};
