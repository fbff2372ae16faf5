// The launcher program unit: title screen, main menu, submenus.
#pragma once

#include "toolkit/session.h"

// Runs the launcher; returns when the user quits to DOS.
void RunQorvex(Session& s);
