#include "console/terminal.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/cp437.h"
#include "console/term_codes.h"
#include "console/terminfo.h"

namespace {

constexpr int kCols = 80;
constexpr int kRows = 25;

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

}  // namespace

std::vector<std::string> SizeNotice(int cols, int rows, int width) {
  const std::string paragraphs[] = {
      "Kirvano needs a terminal of at least " + std::to_string(kCols) + " x " + std::to_string(kRows) +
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
};

TerminalPresenter::TerminalPresenter() : caps_(new Caps) {
  std::setlocale(LC_ALL, "");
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
  if (c.cup == nullptr || c.clear == nullptr) {
    delete caps_;
    throw std::runtime_error("this terminal cannot place the cursor");
  }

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
  g_endSignal = 0;
  g_suspend = 0;
  g_resized = 0;
  g_continued = 0;
  for (int s : kEndSignals) Catch(s);
  for (int s : kOtherSignals) Catch(s);
  active_ = true;
  EnterRawMode();
  QuerySize();
}

TerminalPresenter::~TerminalPresenter() {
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
}

void TerminalPresenter::LeaveTerminal(bool newline) {
  Put(caps_->sgr0);
  Put(caps_->cnorm);
  // The line below the picture (or the bottom line, moved up by one).
  const int below = termRows_ > kRows ? kRows : termRows_ - 1;
  out_ += terminfo::Param(caps_->cup, below < 0 ? 0 : below, 0);
  if (newline && termRows_ <= kRows) out_ += "\r\n";
  Flush();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  writer_.Forget();
}

void TerminalPresenter::Restore() {
  if (!active_) return;
  active_ = false;
  LeaveTerminal(true);
  for (int s : kEndSignals) Default(s);
  for (int s : kOtherSignals) Default(s);
  if (g_wakeWrite >= 0) close(g_wakeWrite);
  if (wakeRead_ >= 0) close(wakeRead_);
  g_wakeWrite = -1;
  wakeRead_ = -1;
}

void TerminalPresenter::EndBySignal(int signo) {
  Restore();
  // End as the signal would have ended us, so the shell sees why.
  signal(signo, SIG_DFL);
  raise(signo);
  _exit(128 + signo);
}

void TerminalPresenter::Suspend() {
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
  } else {
    termCols_ = terminfo::Number("cols") > 0 ? terminfo::Number("cols") : kCols;
    termRows_ = terminfo::Number("lines") > 0 ? terminfo::Number("lines") : kRows;
  }
  const bool small = termCols_ < kCols || termRows_ < kRows;
  if (small) noticeShown_ = false;
  // Large enough again: what was typed at the notice is dropped, not taken
  // as keys for a screen the user could not see.
  if (tooSmall_ && !small) tcflush(STDIN_FILENO, TCIFLUSH);
  tooSmall_ = small;
  fullRedraw_ = true;
  const TermCodes& codes = writer_.codes();
  if (codes.cup.empty() || codes.termRows != termRows_ || codes.termCols != termCols_)
    writer_ = FrameWriter(BuildTermCodes(std::getenv("TERM"), 0, 0, termRows_, termCols_));
}

std::string TerminalPresenter::ReadKey(const Screen& screen, Wait wait) {
  for (;;) {
    HandleSignals();
    Render(screen);
    if (auto key = decoder_.Next()) return *key;
    // Blocks without a time limit unless the rest of a key sequence is due;
    // a signal ends the wait through the self-pipe.
    if (wait == Wait::Yes) {
      AwaitInput(decoder_.Incomplete() ? kEscapeDelayMs : -1);
      continue;
    }
    AwaitInput(decoder_.Incomplete() ? kEscapeDelayMs : 0);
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
    ms = kEscapeDelayMs;
  }
}

void TerminalPresenter::Put(const char* capability) {
  terminfo::Append(out_, capability);
}

void TerminalPresenter::Flush() {
  size_t done = 0;
  while (done < out_.size()) {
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

void TerminalPresenter::DrawSizeNotice() {
  Put(caps_->sgr0);
  Put(caps_->civis);
  Put(caps_->clear);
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

  const Frame frame = Compose(screen);
  if (fullRedraw_) {
    writer_.Forget();
    fullRedraw_ = false;
  }
  writer_.Write(frame, out_, bell);
  lastValid_ = true;
  lastScreen_ = &screen;
  lastGeneration_ = screen.generation;
  Flush();
}
