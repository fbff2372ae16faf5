// A presenter shows the screen model to the user and delivers keystrokes.
#pragma once

#include <string>

#include "console/screen.h"

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Brings the display up to date with `screen` and returns one keystroke:
  // one character for an ordinary key, character 0 plus the scan-code
  // character for an extended key, or "" when no key arrives within a short
  // wait. A presenter never returns "" without waiting a little, so a loop
  // that polls it does not spin.
  virtual std::string PollKey(const Screen& screen) = 0;
  // Shows the screen without reading a key (at the end of the run).
  virtual void Present(const Screen& screen) = 0;
  // Draws the whole screen again at the next update, as if the display had
  // been spoiled (Ctrl-L). Nothing to do for a display that cannot be.
  virtual void Redraw() {}
};
