#include "terminal/terminfo.h"

#include <term.h>

namespace terminfo {

namespace {
std::string* g_out = nullptr;
int AppendByte(int c) {
  g_out->push_back(static_cast<char>(c));
  return c;
}
}  // namespace

bool Setup(int fd) {
  int err = 0;
  // Loading another entry leaves the previous one allocated: free it, so a
  // program (or a test) that switches terminal types does not leak entries.
  TERMINAL* previous = cur_term;
  const bool ok = setupterm(nullptr, fd, &err) == 0;
  if (previous != nullptr && previous != cur_term) del_curterm(previous);
  return ok;
}

const char* String(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return nullptr;
  return s;
}

int Number(const char* name) {
  const int n = tigetnum(name);
  return n < 0 ? -1 : n;
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

// tiparm fills in the parameters but leaves padding such as "$<5>" in place;
// tputs turns it into the delay the terminal needs (or nothing), so it never
// reaches the screen as text.
std::string Param(const char* capability, int p1) {
  if (capability == nullptr) return {};
  std::string out;
  Append(out, tiparm(capability, p1));
  return out;
}

std::string Param(const char* capability, int p1, int p2) {
  if (capability == nullptr) return {};
  std::string out;
  Append(out, tiparm(capability, p1, p2));
  return out;
}

void Append(std::string& out, const char* capability) {
  if (capability == nullptr) return;
  g_out = &out;
  tputs(capability, 1, AppendByte);
  g_out = nullptr;
}

}  // namespace terminfo
