#include "terminal/terminal.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/cp437.h"
#include "terminal/term_codes.h"
#include "terminal/terminfo.h"

namespace {

constexpr int kCols = 80;
constexpr int kRows = 25;
constexpr int kFewestRows = 24;  // one row short: the screen is fitted

// Signals are only noted here; ReadKey acts on them between two frames.
volatile sig_atomic_t g_endSignal = 0;
volatile sig_atomic_t g_suspend = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;
int g_wakeWrite = -1;  // self-pipe: a signal also wakes the wait in poll()

void OnSignal(int signo) {
  const int savedErrno = errno;
  switch (signo) {
    case SIGWINCH: g_resized = 1; break;
    case SIGTSTP: g_suspend = 1; break;
    case SIGCONT: g_continued = 1; break;
    default: g_endSignal = signo; break;
  }
  if (g_wakeWrite >= 0) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t n = write(g_wakeWrite, &byte, 1);
  }
  errno = savedErrno;
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

void Catch(int signo) {
  struct sigaction now {};
  sigaction(signo, nullptr, &now);
  // A signal the shell told us to ignore (nohup, a background job) stays so.
  if (now.sa_handler == SIG_IGN && signo != SIGWINCH && signo != SIGCONT) return;
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: the wait in poll() returns at once
  sigaction(signo, &sa, nullptr);
}

void Default(int signo) {
  struct sigaction now {};
  sigaction(signo, nullptr, &now);
  if (now.sa_handler != OnSignal) return;
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(signo, &sa, nullptr);
}

// Signals that end the process where it stands: faults, abort, a broken
// pipe and the signals whose default is to terminate that nobody here
// waits for. Their handler gives the terminal back at once, then the
// process dies by the same signal.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGPIPE, SIGUSR1, SIGALRM};
constexpr size_t kCrashCount = sizeof kCrashSignals / sizeof kCrashSignals[0];

// What the crash handler needs, prepared beforehand: the bytes that reset
// the attributes, show the cursor and move below the picture, and the modes
// the terminal had.
char g_leaveBytes[256];
volatile sig_atomic_t g_leaveLength = 0;
struct termios g_savedModes {};
volatile sig_atomic_t g_modesTaken = 0;
struct sigaction g_previous[kCrashCount] {};
bool g_crashCaught[kCrashCount] = {};

// Writes as much of the bytes as the terminal takes without waiting (its
// output may be stopped), using only async-signal-safe calls.
void WriteWithoutWaiting(const char* bytes, size_t length) {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  size_t done = 0;
  while (done < length) {
    const ssize_t n = write(STDOUT_FILENO, bytes + done, length - done);
    if (n > 0) done += static_cast<size_t>(n);
    else if (!(n < 0 && errno == EINTR)) break;
  }
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
}

void OnCrash(int signo, siginfo_t* info, void*) {
  const int savedErrno = errno;
  if (g_modesTaken) {
    g_modesTaken = 0;
    WriteWithoutWaiting(g_leaveBytes, static_cast<size_t>(g_leaveLength));
    tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
  }
  size_t i = 0;
  while (i < kCrashCount && kCrashSignals[i] != signo) ++i;
  struct sigaction next {};
  sigemptyset(&next.sa_mask);
  next.sa_handler = SIG_DFL;
  // A real fault goes on to the handler that was there before (a
  // sanitizer's report); when this handler returns, the faulting
  // instruction runs again and meets it. A signal sent by someone dies by
  // its default action.
  const bool fault = info != nullptr && info->si_code > 0 && (signo == SIGSEGV || signo == SIGBUS || signo == SIGFPE);
  if (fault && i < kCrashCount) {
    const struct sigaction& prev = g_previous[i];
    const bool hasHandler =
        (prev.sa_flags & SA_SIGINFO) != 0 || (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN);
    if (hasHandler) next = prev;
  }
  sigaction(signo, &next, nullptr);
  // Blocked while this handler runs: it arrives as the handler returns.
  if (!fault) raise(signo);
  errno = savedErrno;
}

void CatchCrash(size_t i) {
  const int signo = kCrashSignals[i];
  struct sigaction now {};
  sigaction(signo, nullptr, &now);
  if ((now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == SIG_IGN) return;  // ignored it stays
  struct sigaction sa {};
  sa.sa_sigaction = OnCrash;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  if (sigaction(signo, &sa, &g_previous[i]) == 0) g_crashCaught[i] = true;
}

void ReleaseCrash(size_t i) {
  if (!g_crashCaught[i]) return;
  sigaction(kCrashSignals[i], &g_previous[i], nullptr);
  g_crashCaught[i] = false;
}

// A stack of its own for the crash handler, so that a stack overflow can
// still be handled. Kept when there already is one (a sanitizer's).
void EnsureSignalStack() {
  static char stack[64 * 1024];
  stack_t now{};
  if (sigaltstack(nullptr, &now) == 0 && (now.ss_flags & SS_DISABLE) == 0) return;
  stack_t ss{};
  ss.ss_sp = stack;
  ss.ss_size = sizeof stack;
  ss.ss_flags = 0;
  sigaltstack(&ss, nullptr);
}

}  // namespace

int EscapeDelayFromEnvironment(const char* value) {
  if (value == nullptr || *value == '\0') return TerminalPresenter::kEscapeDelayMs;
  char* end = nullptr;
  errno = 0;
  const long ms = std::strtol(value, &end, 10);
  if (errno != 0 || *end != '\0' || ms < 0 || ms > kLongestEscapeDelayMs) return TerminalPresenter::kEscapeDelayMs;
  return static_cast<int>(ms);
}

bool ParsePositionReport(std::string& bytes, int& rows, int& cols) {
  for (size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
    size_t i = at + 2;
    long number[2] = {0, 0};
    bool ok = true;
    for (int k = 0; k < 2 && ok; ++k) {
      size_t digits = 0;
      while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && digits < 6) {
        number[k] = number[k] * 10 + (bytes[i++] - '0');
        ++digits;
      }
      const char end = k == 0 ? ';' : 'R';
      ok = digits > 0 && i < bytes.size() && bytes[i] == end;
      ++i;
    }
    if (!ok) continue;
    rows = static_cast<int>(number[0]);
    cols = static_cast<int>(number[1]);
    bytes.erase(at, i - at);
    return true;
  }
  return false;
}

void ToAttributes(Frame& frame, bool graphics) {
  std::array<int, 16> bgCount{};
  for (const FrameCell& cell : frame.cells) ++bgCount[cell.bg & 15u];
  uint8_t usualBg = 0;
  for (uint8_t i = 1; i < 16; ++i)
    if (bgCount[i] > bgCount[usualBg]) usualBg = i;
  std::array<int, 16> fgCount{};
  for (const FrameCell& cell : frame.cells)
    if (cell.bg == usualBg && cell.glyph != U' ') ++fgCount[cell.fg & 15u];
  uint8_t usualFg = 7;
  for (uint8_t i = 0; i < 16; ++i)
    if (fgCount[i] > fgCount[usualFg]) usualFg = i;
  for (FrameCell& cell : frame.cells) {
    const bool reverse = !graphics && cell.bg != usualBg;
    const bool bold = !graphics && !reverse && cell.glyph != U' ' && cell.fg != usualFg;
    cell.fg = bold ? 15 : 7;
    cell.bg = reverse ? 7 : 0;
  }
}

std::vector<std::string> SizeNotice(int cols, int rows, int width) {
  const std::string paragraphs[] = {
      "Kirvano needs a terminal of at least " + std::to_string(kCols) + " x " + std::to_string(kFewestRows) +
          " characters.",
      "This one is " + std::to_string(cols) + " x " + std::to_string(rows) + ".",
      "Please make the window larger.",
  };
  const size_t w = width < 1 ? 1 : static_cast<size_t>(width);
  std::vector<std::string> lines;
  for (const std::string& text : paragraphs) {
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find(' ', pos);
      if (end == std::string::npos) end = text.size();
      std::string word = text.substr(pos, end - pos);
      pos = end + 1;
      if (!line.empty() && line.size() + 1 + word.size() <= w) {
        line += " " + word;
        continue;
      }
      if (!line.empty()) lines.push_back(line);
      while (word.size() > w) {  // a word wider than the window is cut
        lines.push_back(word.substr(0, w));
        word.erase(0, w);
      }
      line = word;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

struct TerminalPresenter::Caps {
  const char* cup = nullptr;
  const char* clear = nullptr;
  const char* sgr0 = nullptr;
  const char* civis = nullptr;
  const char* cnorm = nullptr;
  const char* askPosition = nullptr;  // u7: report the cursor position
};

TerminalPresenter::TerminalPresenter(GraphicsChoice graphics) : caps_(new Caps) {
  // The character set of the terminal only: numbers are formatted the C
  // way whatever the user's locale says of decimal commas.
  std::setlocale(LC_CTYPE, "");
  if (!terminfo::Setup(STDOUT_FILENO)) {
    delete caps_;
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') throw std::runtime_error("the terminal type is not set (TERM)");
    throw std::runtime_error(std::string("unknown terminal type \"") + term + "\"");
  }
  Caps& c = *caps_;
  c.cup = terminfo::String("cup");
  c.clear = terminfo::String("clear");
  c.sgr0 = terminfo::String("sgr0");
  c.civis = terminfo::String("civis");
  c.cnorm = terminfo::String("cnorm");
  c.askPosition = terminfo::String("u7");
  // The no-color.org convention: set and not empty.
  const char* noColour = std::getenv("NO_COLOR");
  noColour_ = noColour != nullptr && *noColour != '\0';
  if (c.cup == nullptr) {
    delete caps_;
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("this terminal cannot place the cursor (the terminfo entry \"") +
                             (term ? term : "") + "\" has no cup)");
  }
  escapeDelayMs_ = EscapeDelayFromEnvironment(std::getenv("ESCDELAY"));

  if (tcgetattr(STDIN_FILENO, &saved_) != 0) {
    delete caps_;
    throw std::runtime_error("standard input is not a terminal");
  }
  int fds[2];
  if (pipe(fds) == 0) {
    for (int fd : fds) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    wakeRead_ = fds[0];
    g_wakeWrite = fds[1];
  }
  g_savedModes = saved_;
  g_endSignal = 0;
  g_suspend = 0;
  g_resized = 0;
  g_continued = 0;
  for (int s : kEndSignals) Catch(s);
  for (int s : kOtherSignals) Catch(s);
  EnsureSignalStack();
  for (size_t i = 0; i < kCrashCount; ++i) CatchCrash(i);
  active_ = true;
  EnterRawMode();
  QuerySize();
  StartGraphics(graphics);
}

TerminalPresenter::~TerminalPresenter() {
  lastScreen_ = nullptr;  // the console may be gone already
  Restore();
  delete caps_;
}

void TerminalPresenter::EnterRawMode() {
  struct termios raw = saved_;
  // Bytes as they are typed, no echo, no line editing, no CR/LF or
  // flow-control translation; Ctrl-C and Ctrl-Z keep raising their signals.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | BRKINT);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  fullRedraw_ = true;
  PrepareLeaveBytes();
  g_modesTaken = 1;
}

std::string TerminalPresenter::LeaveSequence(bool newline) const {
  std::string out;
  terminfo::Append(out, caps_->sgr0);
  terminfo::Append(out, caps_->cnorm);
  // The line below the picture (or the bottom line, moved up by one).
  const int afterPicture = rowOffset_ + shownRows_;
  const bool room = afterPicture < termRows_;
  const int below = room ? afterPicture : termRows_ - 1;
  out += terminfo::Param(caps_->cup, below < 0 ? 0 : below, 0);
  if (newline && !room) out += "\r\n";
  return out;
}

void TerminalPresenter::PrepareLeaveBytes() {
  const std::string bytes = LeaveSequence(true);
  g_leaveLength = 0;
  const size_t n = bytes.size() < sizeof g_leaveBytes ? bytes.size() : sizeof g_leaveBytes;
  std::memcpy(g_leaveBytes, bytes.data(), n);
  g_leaveLength = static_cast<sig_atomic_t>(n);
}

void TerminalPresenter::LeaveTerminal(bool newline) {
  writer_.PlainCharset(out_);
  out_ += LeaveSequence(newline);
  Flush();
  g_modesTaken = 0;
  // Waiting for the output to drain would wait for ever while it is
  // stopped; a signal that ends the workbench cuts the wait short.
  if (ending_ || tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_) != 0) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  writer_.Forget();
}

void TerminalPresenter::Restore() {
  if (!active_) return;
  ClearImages();
  active_ = false;
  LeaveTerminal(true);
  for (int s : kEndSignals) Default(s);
  for (int s : kOtherSignals) Default(s);
  for (size_t i = 0; i < kCrashCount; ++i) ReleaseCrash(i);
  if (g_wakeWrite >= 0) close(g_wakeWrite);
  if (wakeRead_ >= 0) close(wakeRead_);
  g_wakeWrite = -1;
  wakeRead_ = -1;
}

void TerminalPresenter::EndBySignal(int signo) {
  // What was still to be drawn is dropped; the terminal gets back only
  // what it takes without a long wait.
  ending_ = true;
  out_.clear();
  Restore();
  // End as the signal would have ended us, so the shell sees why.
  signal(signo, SIG_DFL);
  raise(signo);
  _exit(128 + signo);
}

void TerminalPresenter::Suspend() {
  ClearImages();
  LeaveTerminal(true);
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTSTP, &sa, nullptr);
  raise(SIGTSTP);  // stops here until `fg`
  Catch(SIGTSTP);
  EnterRawMode();
  QuerySize();
}

void TerminalPresenter::HandleSignals() {
  if (g_endSignal != 0) EndBySignal(g_endSignal);
  if (g_suspend) {
    g_suspend = 0;
    Suspend();
  }
  if (g_continued) {
    // Continued after a stop we did not arrange (SIGSTOP): the shell may
    // have reset the modes meanwhile.
    g_continued = 0;
    EnterRawMode();
    QuerySize();
  }
  if (g_resized) {
    g_resized = 0;
    QuerySize();
    fullRedraw_ = true;
  }
}

void TerminalPresenter::QuerySize() {
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    termCols_ = ws.ws_col;
    termRows_ = ws.ws_row;
    UpdateCellSize(ws.ws_xpixel, ws.ws_ypixel);
  } else if (!AskSize()) {
    // A size nobody reports: the PC screen's.
    termCols_ = kCols;
    termRows_ = kRows;
  }
  const bool small = termCols_ < kCols || termRows_ < kFewestRows;
  // Where the screen stands: centred, or on a terminal one row short its
  // 24-row fit.
  shownRows_ = termRows_ >= kRows ? kRows : kFewestRows;
  rowOffset_ = small ? 0 : (termRows_ - shownRows_) / 2;
  colOffset_ = small ? 0 : (termCols_ - kCols) / 2;
  PrepareLeaveBytes();
  if (small) noticeShown_ = false;
  // Large enough again: what was typed at the notice is dropped, not taken
  // as keys for a screen the user could not see.
  if (tooSmall_ && !small) tcflush(STDIN_FILENO, TCIFLUSH);
  tooSmall_ = small;
  fullRedraw_ = true;
  const TermCodes& codes = writer_.codes();
  if (codes.cup.empty() || codes.termRows != termRows_ || codes.termCols != termCols_ ||
      codes.originRow != rowOffset_ || codes.originCol != colOffset_ || codes.pictureRows != shownRows_) {
    TermCodes fresh = BuildTermCodes(std::getenv("TERM"), rowOffset_, colOffset_, termRows_, termCols_, shownRows_);
    if (noColour_) WithoutColours(fresh);
    if (!LocaleIsUtf8()) UseNarrowCharacters(fresh);
    writer_ = FrameWriter(std::move(fresh));
  }
}

bool TerminalPresenter::AskSize() {
  // Asked once: a terminal that did not answer will not answer later.
  if (sizeAsked_) {
    if (askedRows_ > 0) {
      termRows_ = askedRows_;
      termCols_ = askedCols_;
    }
    return askedRows_ > 0;
  }
  sizeAsked_ = true;
  // The cursor stops at the far corner; where it stopped is the size.
  out_ += "\x1b[999;999H";
  if (caps_->askPosition != nullptr) Put(caps_->askPosition);
  else out_ += "\x1b[6n";
  writer_.ForgetCursor();
  Flush();
  std::string got;
  int rows = 0, cols = 0;
  for (int waited = 0; waited < kSizeReplyWaitMs && rows == 0; waited += 10) {
    struct pollfd p = {STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, 10) <= 0) continue;
    char buf[64];
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) continue;
    got.append(buf, static_cast<size_t>(n));
    ParsePositionReport(got, rows, cols);
  }
  // Keys typed meanwhile are kept.
  decoder_.Feed(got);
  if (rows <= 0 || cols <= 0) return false;
  askedRows_ = termRows_ = rows;
  askedCols_ = termCols_ = cols;
  return true;
}

void TerminalPresenter::Redraw() {
  QuerySize();
  fullRedraw_ = true;
}

std::string TerminalPresenter::ReadKey(const Screen& screen, Wait wait) {
  for (;;) {
    HandleSignals();
    Render(screen);
    if (auto key = decoder_.Next()) return *key;
    // Blocks without a time limit unless the rest of a key sequence is due;
    // a signal ends the wait through the self-pipe.
    if (wait == Wait::Yes) {
      AwaitInput(decoder_.Incomplete() ? escapeDelayMs_ : -1);
      continue;
    }
    AwaitInput(decoder_.Incomplete() ? escapeDelayMs_ : 0);
    HandleSignals();
    Render(screen);
    if (auto key = decoder_.Next()) return *key;
    return "";
  }
}

void TerminalPresenter::Present(const Screen& screen) {
  HandleSignals();
  Render(screen);
}

void TerminalPresenter::AwaitInput(int ms) {
  for (;;) {
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    const int n = poll(fds, wakeRead_ >= 0 ? 2 : 1, ms);
    if (n < 0) return;  // a signal: dealt with by the caller
    if (n == 0) {
      if (decoder_.Incomplete()) decoder_.Timeout();
      return;
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[256];
      const ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
      if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
        EndBySignal(SIGHUP);  // the terminal has gone
      }
      // Keys typed while the size notice shows are not taken.
      if (got > 0 && !tooSmall_) decoder_.Feed(std::string_view(buf, static_cast<size_t>(got)));
    }
    if (wakeRead_ >= 0 && (fds[1].revents & POLLIN)) {
      char drain[64];
      while (read(wakeRead_, drain, sizeof drain) > 0) {
      }
      return;  // a signal: dealt with by the caller
    }
    // A key is complete, or nothing is pending: done. Otherwise the rest of
    // a sequence may still be on its way.
    if (decoder_.HasKey() || !decoder_.Incomplete()) return;
    ms = escapeDelayMs_;
  }
}

void TerminalPresenter::Put(const char* capability) { terminfo::Append(out_, capability); }

void TerminalPresenter::Flush() {
  if (ending_) {
    FlushWhileEnding();
    return;
  }
  size_t done = 0;
  while (done < out_.size()) {
    // A write blocked by stopped output returns early when a signal comes:
    // one that ends the workbench ends it now, not when output resumes.
    if (g_endSignal != 0) EndBySignal(g_endSignal);
    const ssize_t n = write(STDOUT_FILENO, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      struct pollfd p = {STDOUT_FILENO, POLLOUT, 0};
      poll(&p, 1, 100);
    } else {
      break;  // the terminal has gone; nothing more can be shown
    }
  }
  out_.clear();
}

void TerminalPresenter::FlushWhileEnding() {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  size_t done = 0;
  int waits = 0;
  while (done < out_.size()) {
    const ssize_t n = write(STDOUT_FILENO, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN && waits++ < kEndingWaits) {
      // A slow line gets a moment; stopped output is given up on.
      struct pollfd p = {STDOUT_FILENO, POLLOUT, 0};
      poll(&p, 1, kEndingWaitMs);
    } else {
      break;
    }
  }
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
  out_.clear();
}

void TerminalPresenter::DrawSizeNotice() {
  if (pixels_) pixels_->Clear(out_);
  Put(caps_->sgr0);
  Put(caps_->civis);
  out_ += ClearWholeScreen(termRows_, termCols_);
  const auto lines = SizeNotice(termCols_, termRows_, termCols_ - 2);
  int row = (termRows_ - static_cast<int>(lines.size())) / 2;
  if (row < 0) row = 0;
  for (const auto& line : lines) {
    if (row >= termRows_) break;
    const int col = (termCols_ - static_cast<int>(line.size())) / 2;
    out_ += terminfo::Param(caps_->cup, row++, col < 0 ? 0 : col);
    out_ += line;
  }
  writer_.Forget();
  noticeShown_ = true;
  lastValid_ = false;
  Flush();
}

void TerminalPresenter::Render(const Screen& screen) {
  if (!active_) return;
  if (tooSmall_) {
    if (!noticeShown_) DrawSizeNotice();
    return;
  }
  const bool bell = screen.bells > lastBells_;
  lastBells_ = screen.bells;
  if (!fullRedraw_ && lastValid_ && &screen == lastScreen_ && screen.generation == lastGeneration_ && !bell) return;

  // Images are taken away with the erased screen when the graphics end.
  if (pixels_ && pixels_->Showing() && !ImagesWanted(screen)) fullRedraw_ = true;
  const PictureGlyphs glyphs = graphics_ == GraphicsKind::Blocks ? PictureGlyphs::Blocks : PictureGlyphs::Braille;
  // The whole screen is composed again only where the frame is not the
  // screen's own 25 rows, or loses its colours.
  composer_.HideCursor(ImagesWanted(screen));
  Frame adapted;
  const Frame* shown = &adapted;
  if (shownRows_ >= kRows && !noColour_) {
    shown = &composer_.Update(screen);
  } else {
    adapted = ComposeRows(screen, shownRows_, glyphs);
    if (noColour_) ToAttributes(adapted, screen.mode != ScreenMode::Text);
  }
  const Frame& frame = *shown;
  if (fullRedraw_) {
    if (pixels_) pixels_->Clear(out_);
    writer_.Forget();
    fullRedraw_ = false;
  }
  writer_.Write(frame, out_, bell);
  DrawImages(screen);
  lastValid_ = true;
  lastScreen_ = &screen;
  lastGeneration_ = screen.generation;
  Flush();
}
