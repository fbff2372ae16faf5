// What the keys do where the program waits: the lines of the box that F1
// opens over any screen.
#pragma once

#include <string>
#include <vector>

// The kind of question a screen is asking, set by whoever reads its keys.
enum class KeyHelp {
  General,  // the keys the screen itself names
  Menu,     // a menu with the marker
  Field,    // a number field
  YesNo,    // a Y/N question
  AnyKey,   // any key goes on
  // The same at the closing prompt of a results page whose design F2
  // checks.
  ResultYesNo,
  ResultAnyKey,
  ModeChoice,  // the choice of video mode at the start
};

// The lines of the help box for a kind of screen, none wider than 36
// characters so that the box fits the 40-column screen too.
std::vector<std::string> KeyHelpLines(KeyHelp kind);
