#include "bench/pty_run.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

double MonotonicSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

PtyRun::PtyRun(const std::vector<std::string>& argv, const char* term) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  start_ = MonotonicSeconds();
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    setenv("TERM", term, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
}

PtyRun::~PtyRun() {
  if (pid_ > 0) Finish();
  if (master_ >= 0) close(master_);
}

bool PtyRun::Settle(const std::string& text, int quietMs, int limitMs) {
  const double end = MonotonicSeconds() + limitMs / 1000.0;
  bool seen = output_.find(text) != std::string::npos;
  for (;;) {
    const double now = MonotonicSeconds();
    if (now >= end) return seen;
    const int wait = seen ? quietMs : static_cast<int>((end - now) * 1000) + 1;
    pollfd p{master_, POLLIN, 0};
    const int n = poll(&p, 1, wait);
    if (n == 0) {
      if (seen) return true;
      continue;
    }
    if (n < 0) continue;
    char buf[4096];
    const ssize_t got = read(master_, buf, sizeof buf);
    if (got <= 0) return seen;  // the program ended
    lastOutput_ = MonotonicSeconds() - start_;
    output_.append(buf, static_cast<size_t>(got));
    AnswerQueries();
    // Look for the text only where it may have just been completed.
    if (!seen)
      seen = output_.find(text, output_.size() > text.size() + static_cast<size_t>(got)
                                    ? output_.size() - text.size() - static_cast<size_t>(got)
                                    : 0) != std::string::npos;
  }
}

void PtyRun::AnswerQueries() {
  // The device attributes query, answered as a VT220 with colours (no
  // pixel graphics) would: a program that asks for it waits for the reply.
  static const std::string kQuery = "\x1b[c";
  for (size_t at = output_.find(kQuery, answered_); at != std::string::npos; at = output_.find(kQuery, answered_)) {
    Type("\x1b[?62;22c");
    answered_ = at + kQuery.size();
  }
}

void PtyRun::Type(const std::string& keys) {
  [[maybe_unused]] const ssize_t n = write(master_, keys.data(), keys.size());
}

namespace {

// A field of /proc/<pid>/status ("name:"), as a number.
long StatusField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(name, 0) == 0) return std::atol(line.substr(name.size()).c_str());
  return 0;
}

}  // namespace

long PtyRun::ContextSwitches() const {
  return StatusField(pid_, "voluntary_ctxt_switches:") + StatusField(pid_, "nonvoluntary_ctxt_switches:");
}

long PtyRun::Finish() {
  if (pid_ <= 0) return 0;
  // The peak since exec (the rusage of a child would count the forked copy
  // of this process before it).
  const long peak = StatusField(pid_, "VmHWM:");
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return peak;
}
