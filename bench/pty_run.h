// A program run on a pseudo-terminal of 80 x 25 for the benchmarks: its
// output read as it comes (the terminal's device attributes query answered
// as a terminal would), keys typed, and what the kernel counts for it
// (context switches, peak memory).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class PtyRun {
 public:
  // Starts `argv` with TERM=`term` on a new pty. Throws std::runtime_error
  // when it cannot.
  PtyRun(const std::vector<std::string>& argv, const char* term);
  ~PtyRun();
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  // Reads output until `text` has appeared and then nothing more came for
  // `quietMs`, or until `limitMs` passed. True when the text appeared.
  // Times are since the start, in seconds: the last byte read.
  bool Settle(const std::string& text, int quietMs, int limitMs);
  double lastOutput() const { return lastOutput_; }
  const std::string& output() const { return output_; }
  void Type(const std::string& keys);

  // Voluntary plus involuntary context switches so far: each a wake-up.
  long ContextSwitches() const;
  // Ends the program (SIGKILL) and waits for it; its peak resident memory
  // in kilobytes (VmHWM).
  long Finish();

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  double start_ = 0;
  double lastOutput_ = 0;
  std::string output_;
  size_t answered_ = 0;  // output up to here was looked at for queries

  void AnswerQueries();
};

double MonotonicSeconds();
