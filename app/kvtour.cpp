// kvtour: a scripted tour of every calculator page in the three display
// modes on the headless console. For each page, mode and key script it
// prints a hash of the whole screen (cells, colours, pixels, palette,
// cursor, bells) at every key the page reads, then the text of the screen
// it ends on. Run it on two builds and compare the outputs to see that a
// change left every screen as it was:
//
//   kvtour > after.txt      (and the same on the other build)
//   diff before.txt after.txt
//
//   kvtour [--code N]       one calculator only

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "headless/headless.h"
#include "toolkit/session.h"
#include "workbench/workbench.h"

namespace {

// Scripts every page gets: plain numbers, zeros and kept values, answers.
const std::vector<std::string>& GenericScripts() {
  // Built once, on the first call, and kept for the whole run, so the returned reference stays
  // valid. Changing a script alters its header line and may alter the hashes below it.
  static const std::vector<std::string> kScripts = [] {
    std::vector<std::string> s;
    s.push_back("50{Enter}1000{Enter}1250{Enter}5{Enter}5{Enter}5{Enter}5{Enter}5{Enter}5{Enter}n");
    s.push_back(
        "600{Enter}1000{Enter}800{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}7{Enter}y"
        "1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}n");
    s.push_back("5{Enter}1000{Enter}.01{Enter}10{Enter}1{Enter}100{Enter}3{Enter}1{Enter}4700{Enter}n");
    s.push_back("0{Enter}0{Enter}5{Enter}1{Enter}{Enter}-1{Enter}0{Enter}2{Enter}n");
    s.push_back(
        "12{Enter}3{Enter}1{Enter}117{Enter}105{Enter}130{Enter}s0{Enter}50{Enter}50{Enter}"
        "200{Enter}12{Enter}1000{Enter}5{Enter}.01{Enter}1{Enter}2{Enter}xn");
    s.push_back(".1{Enter}1{Enter}100{Enter}1{Enter}1{Enter}N1{Enter}10{Enter}.5{Enter}a10{Enter}c{Esc}");
    return s;
  }();
  return kScripts;
}

// Several rows may share a code, as the three for 28 do; each is a run of its own, after the
// generic scripts and in table order.
struct PageScript {
  int code;
  const char* keys;
};

// Designs, refusals and second passes of particular pages.
constexpr PageScript kPageScripts[] = {
    {1, "50{Enter}1000000{Enter}n"},
    {3, "600{Enter}1000{Enter}800{Enter}1000{Enter}1250{Enter}n"},
    {9, "600{Enter}1000{Enter}800{Enter}y600{Enter}10000{Enter}1{Enter}n"},
    {10, "600{Enter}10000{Enter}1{Enter}n"},
    {11, "50{Enter}1000000{Enter}2000000{Enter}n"},
    {14, "50{Enter}2000000{Enter}2000000{Enter}1000000{Enter}2000000{Enter}n"},
    {21, "5{Enter}1000{Enter}500{Enter}1000{Enter}499{Enter}"},
    {22, "1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter} "},
    {23, "5{Enter}5{Enter}6{Enter}1000{Enter}15{Enter}"},
    {23, "1{Enter}5{Enter}20{Enter}1000000{Enter}99999{Enter}x"},
    {24, "5{Enter}1000{Enter}100{Enter}470{Enter}15{Enter}"},
    {25, "5{Enter}1000{Enter}.01{Enter}y1{Enter}"},
    {25, "5{Enter}1000{Enter}.01{Enter}nzy"},
    {26, "y10{Enter}2{Enter}5{Enter}1{Enter}1{Enter}1000{Enter}2.2{Enter}10{Enter}4.7{Enter}"},
    {26, "n5{Enter}.707{Enter}1{Enter}1000{Enter}18{Enter}8.2{Enter}"},
    {26, "n5{Enter}.707{Enter}1{Enter}1000{Enter}5{Enter}4{Enter}18{Enter}8.2{Enter}"},
    {27, "3{Enter}5{Enter}1000{Enter}1.5{Enter}"},
    {28, "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}33{Enter}6.8{Enter}y"},
    {28,
     "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}33{Enter}6.978{Enter}y10{Enter}11{Enter}10{Enter}16{Enter}"
     "33{Enter}6.8{Enter}n"},
    {28, "1{Enter}400{Enter}4{Enter}4700{Enter}2{Enter}150{Enter}22{Enter}n"},
    {31, "12{Enter}3{Enter}1{Enter}117{Enter}117{Enter}117{Enter}105{Enter}"},
    {34, "120{Enter}12{Enter}60{Enter}1000{Enter}.27{Enter}n"},
    {35, "20{Enter}2{Enter}12{Enter}1{Enter}4700{Enter}n"},
    {41, "5{Enter}10000{Enter}10{Enter}1{Enter}x"},
    {41, "5{Enter}.3{Enter}10{Enter}1{Enter}"},
    {42, "5{Enter}100000{Enter}1{Enter}1.1{Enter}11{Enter}1{Enter}x"},
    {50, "5{Enter}s0{Enter}50{Enter}50{Enter}200{Enter}12{Enter}1000{Enter}10{Enter}.01{Enter}1{Enter}2{Enter}"},
    {61, ".01{Enter}1{Enter}5{Enter}y-1{Enter}-1{Enter}-1{Enter}"},
    {61, ".01{Enter}1{Enter}5{Enter}y0{Enter}-1{Enter}-1{Enter}-1{Enter}"},
    {61, "0{Enter}1{Enter}5{Enter}10000{Enter}y0{Enter}0{Enter}5{Enter}x"},
    {62, "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}25{Enter}y-1{Enter}-1{Enter}0{Enter}-1{Enter}-1{Enter}"},
    {62, "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}50{Enter}x1000{Enter}5{Enter}.1{Enter}1000{Enter}1000{Enter}"},
    {62, "1000{Enter}5{Enter}.1{Enter}0{Enter}10000{Enter}y-1{Enter}-1{Enter}-1{Enter}0{Enter}0{Enter}25{Enter}n"},
    {71, "3{Enter}100{Enter}220{Enter}470{Enter}"},
    {72, "1000{Enter}21{Enter}4.7{Enter}5{Enter}"},
    {77, "100{Enter}1{Enter}5{Enter}"},
    {78, ".1{Enter}1{Enter}100{Enter}1{Enter}"},
    {79, ".1{Enter}1{Enter}100{Enter}1{Enter}1{Enter}N"},
    {80, "1{Enter}1000000{Enter}0{Enter}100{Enter}y"},
    {80, "2{Enter}0{Enter}.0001{Enter}1{Enter}y"},
    {81, "8{Enter}800{Enter}n"},
    {82, "3000{Enter}3000{Enter}3000{Enter}"},
    {83, "1000{Enter}1000{Enter}1000{Enter}"},
    {84, ".0001{Enter}99999999{Enter}A"},
    {85, "10{Enter}100{Enter}x{Esc}a"},
    {86, "10{Enter}g{Esc}"},
    {87, "1000{Enter}0{Enter}.{Enter}1{Enter}"},
    {91, ".0253{Enter}.5{Enter}1{Enter}y.01{Esc}"},
    {92, "{Enter}10{Enter}"},
    {93, "999999{Enter}999999{Enter}1{Enter}150{Enter}1{Enter}.00001{Enter}.00001{Enter}"},
    {93, "50{Enter}50{Enter}1{Enter}150{Enter}"},
    {96, "10{Enter}1.5{Enter}1{Enter}"},
    {97, "200{Enter}.1{Enter}.01{Enter}4{Enter}"},
    {98, "50{Enter}.1{Enter}.01{Enter}4{Enter}N"},
    {101, "0{Enter}{Esc}"},
};

// Folds a value into the hash byte by byte, lowest byte first, by xor and then multiply as in
// FNV-1a. Shifting instead of reading memory makes the result independent of the machine's byte
// order, and the unsigned product wraps by definition.
uint64_t Mix(uint64_t h, uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xff;
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t Hash(const Screen& s) {
  // The starting value and the order of the fields below are part of the output: two builds can be
  // compared only if both hash in the same way.
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, static_cast<uint64_t>(s.mode));
  // Packs the size into one number: 80 columns by 25 rows gives 80025.
  h = Mix(h, static_cast<uint64_t>(s.cols * 1000 + s.rows));
  for (int r = 1; r <= s.rows; ++r)
    for (int c = 1; c <= s.cols; ++c) {
      // Rows and columns count from 1. Character, foreground and background are packed into
      // separate bytes: 65, 7 and 1 give 65 + 1792 + 65536 = 67393.
      const Cell& cell = s.At(r, c);
      h = Mix(h, static_cast<uint64_t>(cell.ch) | static_cast<uint64_t>(cell.fg) << 8 |
                     static_cast<uint64_t>(cell.bg) << 16);
    }
  // Each pixel byte takes a full eight-step Mix, which makes a hash costly and is why ReadKey
  // avoids repeating it.
  for (uint8_t p : s.pixels) h = Mix(h, p);
  for (uint8_t p : s.palette) h = Mix(h, p);
  h = Mix(h, static_cast<uint64_t>(s.fg * 256 + s.bg));
  h = Mix(h, static_cast<uint64_t>(s.border * 65536 + s.cgaBackground * 256 + s.cgaPalette));
  // Visibility sits in bit 20, clear of the position: row 25, column 80 gives only 6480.
  h = Mix(h, static_cast<uint64_t>(s.cursorRow * 256 + s.cursorCol) | (s.cursorVisible ? 1ull << 20 : 0));
  // The bell count is hashed too, so a page that beeps without drawing still changes the hash.
  h = Mix(h, static_cast<uint64_t>(s.bells));
  return h;
}

// Notes the screen's hash at every key the page asks for.
class TourPresenter : public HeadlessPresenter {
 public:
  explicit TourPresenter(std::string_view script) : HeadlessPresenter(script) {}
  // Notes the hash before handing over to the base class, so a request that finds the script used
  // up and ends in an exception is recorded as well.
  std::string ReadKey(const Screen& screen, Wait wait) override {
    // Hashes again only when the generation has moved on, which relies on the screen changing that
    // number whenever its content changes. The test for an empty list covers the first call, where
    // generation 0 would match the initial value.
    if (hashes.empty() || screen.generation != generation_) last_ = Hash(screen);
    generation_ = screen.generation;
    hashes.push_back(last_);
    return HeadlessPresenter::ReadKey(screen, wait);
  }
  // One entry per key request, repeats included, so an index is the number of the request; Tour
  // reads the list once the run is over.
  std::vector<uint64_t> hashes;

 private:
  uint64_t generation_ = 0;
  uint64_t last_ = 0;
};

// Runs one page with one script and prints the record. Presenter, console and session are made
// anew each time, so no run depends on the one before.
void Tour(Program program, int code, int mode, const std::string& script) {
  TourPresenter presenter(script);
  Console con(presenter);
  Session session{con, ChainState{static_cast<VideoMode>(mode), static_cast<SelectionCode>(code)}, TurtlePen{}};
  // Stands if the unit comes back normally; the two handlers replace it when the run ends by an
  // exception.
  std::string end = "returned";
  try {
    RunUnit(session, program);
  } catch (const HandOver& h) {
    // The selection is read from the session after the unwinding, so it shows what the page left
    // there for the next program.
    end = std::string("hand-over to ") + ProgramName(h.next) + " selection " + std::to_string(session.chain.selection);
  } catch (const KeyScriptExhausted&) {
    end = "waiting for a key";
  }
  std::printf("== %s code %d mode %d keys %s\n", ProgramName(program), code, mode, script.c_str());
  // Runs of equal hashes are folded: A A A B prints key 0, "(same x2)" and key 3. The key numbers
  // keep their place in the full list.
  uint64_t last = 0;
  size_t repeats = 0;
  for (size_t i = 0; i < presenter.hashes.size(); ++i) {
    // A page polling for a key sees the same screen many times: one line.
    if (i > 0 && presenter.hashes[i] == last) {
      ++repeats;
      continue;
    }
    // The count belongs to the run just ended, so it is printed before the line for the new
    // screen.
    if (repeats > 0) std::printf("   (same x%zu)\n", repeats);
    repeats = 0;
    last = presenter.hashes[i];
    std::printf("   key %zu screen %016llx\n", i, static_cast<unsigned long long>(last));
  }
  // A run that lasts to the final key has no later change to print its count, so it is done here.
  if (repeats > 0) std::printf("   (same x%zu)\n", repeats);
  // Hashed afresh from the console, since the page may have drawn more after its last key request.
  std::printf("   end: %s, screen %016llx\n%s", end.c_str(), static_cast<unsigned long long>(Hash(con.screen())),
              con.screen().Text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Zero stands for no restriction: every calculator and the launcher are toured.
  int only = 0;
  for (int i = 1; i < argc; ++i) {
    // The option counts only with a value after it; a lone --code, like any other argument, prints
    // the usage and ends with status 2.
    if (std::strcmp(argv[i], "--code") == 0 && i + 1 < argc) {
      only = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: kvtour [--code N]\n");
      return 2;
    }
  }
  // Every calculator code the launcher can start.
  for (int code = 1; code <= 101; ++code) {
    // A code that maps to the launcher has no calculator page of its own here; the launcher gets
    // its own tour below.
    if (ProgramForCode(code) == Program::Qorvex || (only != 0 && code != only)) continue;
    // A fresh copy for each code, so the page's own scripts do not carry over to the next code.
    std::vector<std::string> scripts = GenericScripts();
    for (const PageScript& p : kPageScripts)
      if (p.code == code) scripts.push_back(p.keys);
    for (int mode = 1; mode <= 3; ++mode)
      for (const std::string& script : scripts) {
        Tour(ProgramForCode(code), code, mode, script);
        // The CGA pages ask for a key before the drawing screen.
        if (mode == 2) Tour(ProgramForCode(code), code, mode, " " + script);
      }
  }
  // The launcher: the title screen, the main menu and each submenu it
  // reopens, walked down to an item.
  if (only == 0)
    for (int mode = 0; mode <= 3; ++mode)
      for (int menu = 0; menu <= 9; ++menu)
        for (int down = 0; down <= 19; down += 3) {
          // Mode 0 needs an extra key before the menu keys. For a down of 6 the script goes on
          // with six {Down}, one {Up} and {Enter}; for 0 it is just {Up}{Enter}. Steps of three
          // from 0 to 18 make seven walks per menu and mode.
          std::string script = mode == 0 ? "3" : "";
          for (int i = 0; i < down; ++i) script += "{Down}";
          Tour(Program::Qorvex, menu, mode, script + "{Up}{Enter}");
        }
  return 0;
}
