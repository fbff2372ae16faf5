// kvrender: runs one program unit on the headless console with a chain state
// and a key script, and writes a PNG of the screen as it stands when the
// script runs out or the unit hands over.
//
//   kvrender --mode text|cga|ega --program qorpas|qoract|qorpow|qorbas|qorvex
//            --code N --keys "<key script>" --out file.png
//            [--width PIXELS] [--fonts DIR]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/workbench.h"
#include "console/console.h"
#include "console/headless.h"
#include "console/snapshot.h"
#include "launcher/chain.h"

namespace {

int Usage(const char* message) {
  if (message != nullptr) std::fprintf(stderr, "kvrender: %s\n", message);
  std::fprintf(stderr,
               "usage: kvrender --mode text|cga|ega --program qorpas|qoract|qorpow|qorbas|qorvex\n"
               "                --code N [--keys \"<key script>\"] --out file.png\n"
               "                [--width PIXELS] [--fonts DIR]\n");
  return 2;
}

bool ParseInt(const char* text, long lo, long hi, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= lo && value <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  std::string modeName, programName, keys, out, fontDir = kConsoleFontDir;
  long code = 0, width = 640;
  bool haveCode = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(("missing value after " + option).c_str());
    const char* value = argv[++i];
    if (option == "--mode") modeName = value;
    else if (option == "--program") programName = value;
    else if (option == "--keys") keys = value;
    else if (option == "--out") out = value;
    else if (option == "--fonts") fontDir = value;
    else if (option == "--code") {
      if (!ParseInt(value, -32768, 32767, code)) return Usage("--code takes a whole number");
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
  if (!haveCode) return Usage("--code names the selection code");
  Program program = Program::Qorvex;
  if (programName == "qorpas") program = Program::Qorpas;
  else if (programName == "qoract") program = Program::Qoract;
  else if (programName == "qorpow") program = Program::Qorpow;
  else if (programName == "qorbas") program = Program::Qorbas;
  else if (programName != "qorvex") return Usage("--program is qorpas, qoract, qorpow, qorbas or qorvex");

  HeadlessPresenter presenter;
  try {
    presenter.Feed(keys);
  } catch (const std::invalid_argument& e) {
    return Usage(e.what());
  }
  Console con(presenter);
  Session session{con, ChainState{mode, static_cast<SelectionCode>(code)}, TurtlePen{}};
  std::string ended = "the unit returned";
  try {
    RunUnit(session, program);
  } catch (const HandOver& h) {
    ended = std::string("the unit handed over to ") + ProgramName(h.next);
  } catch (const KeyScriptExhausted&) {
    ended = "the key script ran out";
  }
  std::string error;
  if (!WriteScreenPng(con.screen(), out, error, static_cast<int>(width), fontDir)) {
    std::fprintf(stderr, "kvrender: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "kvrender: %s after %zu keys; wrote %s\n", ended.c_str(), presenter.KeysRead(), out.c_str());
  return 0;
}
