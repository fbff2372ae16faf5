// kvrender: runs one program unit on the headless console with a chain state
// and a key script, and writes a PNG of the screen as it stands when the
// script runs out or the unit hands over.
//
//   kvrender --mode text|cga|ega --program qorpas|qoract|qorpow|qorbas|qorvex
//            --code N --keys "<key script>" --out file.png
//            [--width PIXELS] [--fonts DIR] [--text file.txt]
//   kvrender --mode cga|ega --scene symbols --out file.png
//
// The symbol scene draws a PI low-pass section and one of each symbol with
// the toolkit's drawing routines, without any program unit.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "headless/headless.h"
#include "snapshot/snapshot.h"
#include "toolkit/draw.h"
#include "toolkit/frame.h"
#include "toolkit/session.h"
#include "workbench/workbench.h"

namespace {

// Hands back 2 as well as printing, so a caller can end with return Usage(...). Status 2 marks a
// bad command line; failed runs and failed writes give 1.
int Usage(const char* message) {
  if (message != nullptr) std::fprintf(stderr, "kvrender: %s\n", message);
  std::fprintf(stderr,
               "usage: kvrender --mode text|cga|ega --program qorpas|qoract|qorpow|qorbas|qorvex\n"
               "                --code N [--keys \"<key script>\"] --out file.png\n"
               "                [--width PIXELS] [--fonts DIR] [--text file.txt]\n"
               "       kvrender --mode cga|ega --scene symbols --out file.png\n");
  return 2;
}

// A PI low-pass section as the passive filter page draws it, then a
// resistor, an op-amp and grounds, with labels beside them.
void DrawSymbolScene(Session& s) {
  // Labels are placed by text row and column but symbols by pixel, so a symbol that moves needs
  // its label moved too. Each branch has its own coordinates.
  if (IsEga(s)) {
    SetEgaScreen(s);
    s.con.Cls();
    PrintAt(s, 1, 20, "Drawing primitives");
    PrintAt(s, 3, 1, "A PI low-pass section and one of each");
    PrintAt(s, 4, 1, "symbol, drawn on the EGA screen.");
    DrawCapacitor(s, "a0", "c14", "s12", 400, 200);
    DrawInductor(s, "a1", "c14", "s6", 400, 200);
    DrawCapacitor(s, "a0", "c14", "s12", 520, 200);
    DrawLine(s, 385, 243, 540, 243, 14);
    DrawLine(s, 385, 200, 400, 200, 14);
    DrawLine(s, 520, 200, 540, 200, 14);
    PrintAt(s, 16, 47, "C");
    PrintAt(s, 16, 62, "C");
    PrintAt(s, 14, 58, "L");
    DrawResistor(s, "a1", "c14", "s3", 336, 290);
    // The lead starts at the x where the pen stands after the resistor, so nothing that moves the
    // pen may come between the two calls.
    DrawLine(s, s.pen.x, 290, 480, 290, 11);
    DrawOpAmp(s, "a0", "c15", "s5", 480, 270);
    // The output lead starts 25 pixels right of and below the point given to the op-amp, 5 for
    // each unit of its scale s5; the CGA scene has 15 for s3.
    DrawLine(s, 505, 295, 560, 295, 11);
    DrawLine(s, 560, 295, 560, 310, 11);
    DrawGround(s, "c14", 560, 310);
    PrintAt(s, 20, 45, "R1");
    PrintAt(s, 20, 64, "U1");
  } else {
    SetCgaDrawingScreen(s);
    PrintAt(s, 1, 1, " Drawing primitives");
    DrawCapacitor(s, "a0", "c1", "s6", 125, 40);
    DrawInductor(s, "a1", "c1", "s3", 125, 40);
    DrawCapacitor(s, "a0", "c1", "s6", 174, 40);
    DrawLine(s, 110, 60, 189, 60, 1);
    DrawLine(s, 110, 40, 125, 40, 1);
    DrawLine(s, 174, 40, 189, 40, 1);
    PrintAt(s, 7, 13, "C");
    PrintAt(s, 7, 25, "C");
    PrintAt(s, 4, 19, "L");
    DrawResistor(s, "a1", "c2", "s2", 40, 110);
    DrawLine(s, s.pen.x, 110, 150, 110, 1);
    DrawOpAmp(s, "a0", "c3", "s3", 150, 100);
    DrawLine(s, 165, 115, 200, 115, 1);
    DrawLine(s, 200, 115, 200, 125, 1);
    DrawGround(s, "c2", 200, 125);
    PrintAt(s, 12, 7, "R1");
    PrintAt(s, 12, 19, "U1");
    PrintAt(s, 19, 1, " A PI low-pass section and one of each");
    PrintAt(s, 20, 1, " symbol, drawn on the CGA screen.");
  }
}

// Accepts a decimal number that fills the whole text and lies in lo..hi. "12x" fails because
// strtol stops at the x, and "" because it reads no digits. A number too large for long comes back
// as the nearest limit, which the callers' narrow ranges turn down. value is overwritten even when
// the result is false.
bool ParseInt(const char* text, long lo, long hi, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= lo && value <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  std::string modeName, programName, sceneName, keys, out, textOut, fontDir = kConsoleFontDir;
  long code = 0, width = 640;
  bool haveCode = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Every option takes a value, so the arguments are read in pairs. This test comes before the
    // name is looked at: an unknown option in last place is reported as missing its value.
    if (i + 1 >= argc) return Usage(("missing value after " + option).c_str());
    const char* value = argv[++i];
    if (option == "--mode") modeName = value;
    else if (option == "--program") programName = value;
    else if (option == "--keys") keys = value;
    else if (option == "--scene") sceneName = value;
    else if (option == "--out") out = value;
    else if (option == "--text") textOut = value;
    else if (option == "--fonts") fontDir = value;
    else if (option == "--code") {
      if (!ParseInt(value, -32768, 32767, code)) return Usage("--code takes a whole number");
      // 0 is an accepted code and also the starting value, so only this flag tells a given 0 from
      // an absent option.
      haveCode = true;
    } else if (option == "--width") {
      if (!ParseInt(value, 16, 8192, width)) return Usage("--width takes 16 to 8192 pixels");
    } else {
      return Usage(("unknown option " + option).c_str());
    }
  }
  VideoMode mode = 0;
  if (modeName == "text") mode = 1;
  else if (modeName == "cga") mode = 2;
  else if (modeName == "ega") mode = 3;
  else return Usage("--mode is text, cga or ega");
  if (out.empty()) return Usage("--out names the PNG to write");
  // A scene needs neither --code nor --program, so it is handled and left before those two are
  // checked.
  if (!sceneName.empty()) {
    if (sceneName != "symbols") return Usage("the only scene is symbols");
    if (mode == 1) return Usage("the symbol scene is drawn in cga or ega mode");
    HeadlessPresenter presenter;
    Console con(presenter);
    Session session{con, ChainState{mode, 0}, TurtlePen{}};
    DrawSymbolScene(session);
    std::string error;
    if (!WriteScreenPng(con.screen(), out, error, static_cast<int>(width), fontDir)) {
      std::fprintf(stderr, "kvrender: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (!haveCode) return Usage("--code names the selection code");
  Program program = Program::Qorvex;
  // Qorvex is already set, so the last test only refuses. A missing --program leaves an empty name
  // and is refused there too.
  if (programName == "qorpas") program = Program::Qorpas;
  else if (programName == "qoract") program = Program::Qoract;
  else if (programName == "qorpow") program = Program::Qorpow;
  else if (programName == "qorbas") program = Program::Qorbas;
  else if (programName != "qorvex") return Usage("--program is qorpas, qoract, qorpow, qorbas or qorvex");

  HeadlessPresenter presenter;
  try {
    // The whole key script is handed over before the unit starts, so a script refused with
    // invalid_argument ends as a usage error and no output is written.
    presenter.Feed(keys);
  } catch (const std::invalid_argument& e) {
    return Usage(e.what());
  }
  Console con(presenter);
  Session session{con, ChainState{mode, static_cast<SelectionCode>(code)}, TurtlePen{}};
  std::string ended = "the unit returned";
  bool failed = false;
  try {
    // A unit can end by returning, by handing over or by running out of keys, and all three count
    // as success. The handlers for the last two stand before the general one, since the first that
    // matches is taken; only the general one sets failed.
    RunUnit(session, program);
  } catch (const HandOver& h) {
    ended = std::string("the unit handed over to ") + ProgramName(h.next);
  } catch (const KeyScriptExhausted&) {
    ended = "the key script ran out";
  } catch (const std::exception& e) {
    ended = std::string("the unit failed (") + e.what() + ")";
    failed = true;
  }
  // Reached after a failed unit as well, so the text and the picture still show the screen as it
  // stood at the failure.
  if (!textOut.empty()) {
    // The 25 rows as text, one line each, trailing blanks removed.
    std::ofstream text(textOut);
    text << con.screen().Text();
    // A file that could not be opened leaves the stream failed and the output above does nothing,
    // so this test catches that case too. The PNG is then not written.
    if (!text) {
      std::fprintf(stderr, "kvrender: cannot write %s\n", textOut.c_str());
      return 1;
    }
  }
  std::string error;
  if (!WriteScreenPng(con.screen(), out, error, static_cast<int>(width), fontDir)) {
    std::fprintf(stderr, "kvrender: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "kvrender: %s after %zu keys; wrote %s\n", ended.c_str(), presenter.KeysRead(), out.c_str());
  return failed ? 1 : 0;
}
