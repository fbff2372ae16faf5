// A presenter shows the screen model to the user and delivers keystrokes.
#pragma once

#include <string>

#include "console/screen.h"

class Presenter {
 public:
  // Whether ReadKey may wait for a keystroke.
  enum class Wait { No, Yes };

  virtual ~Presenter() = default;
  // Brings the display up to date with `screen` and returns one keystroke:
  // one character for an ordinary key, character 0 plus the scan-code
  // character for an extended key. With Wait::Yes it blocks until a key
  // arrives and never returns ""; with Wait::No it returns "" at once when
  // no key is pending.
  virtual std::string ReadKey(const Screen& screen, Wait wait) = 0;
  // Shows the screen without reading a key (at the end of the run).
  virtual void Present(const Screen& screen) = 0;
  // Draws the whole screen again at the next update, as if the display had
  // been spoiled (Ctrl-L). Nothing to do for a display that cannot be.
  virtual void Redraw() {}
};
