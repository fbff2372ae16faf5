// The real qorvex on a pseudo-terminal: how it leaves the terminal when a
// signal ends it, and how it copes with terminals that report no size or
// lack a capability.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The terminal modes as `stty -g` prints them.
std::string SttyG(int fd) {
  struct termios t {};
  if (tcgetattr(fd, &t) != 0) return "?";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%x:%x:%x:%x", t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag);
  std::string out = buf;
  for (cc_t c : t.c_cc) {
    std::snprintf(buf, sizeof buf, ":%x", c);
    out += buf;
  }
  return out;
}

class PtyRun {
 public:
  // Starts qorvex on a new pseudo-terminal of the given size with the
  // environment changes `env` ("NAME=value", or "NAME" to remove).
  PtyRun(unsigned short cols, unsigned short rows, const std::vector<std::string>& env = {}) {
    struct winsize ws {};
    ws.ws_col = cols;
    ws.ws_row = rows;
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    modesBefore_ = SttyG(slave_);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      close(master_);
      if (slave_ > 2) close(slave_);
      struct rlimit none {};
      setrlimit(RLIMIT_CORE, &none);  // no core files from the crash signals
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("NO_COLOR");
      unsetenv("ESCDELAY");
      for (const std::string& e : env) {
        const size_t eq = e.find('=');
        if (eq == std::string::npos) unsetenv(e.c_str());
        else setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
      execl(QORVEX_PATH, "qorvex", static_cast<char*>(nullptr));
      _exit(127);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~PtyRun() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  bool HasPty() const { return master_ >= 0; }
  bool Started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  int slave() const { return slave_; }
  const std::string& output() const { return output_; }
  const std::string& modesBefore() const { return modesBefore_; }

  // Reads what qorvex wrote, for at most `ms`.
  void Drain(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      struct pollfd p = {master_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n > 0) output_.append(buf, static_cast<size_t>(n));
      else if (n < 0 && errno != EAGAIN && errno != EINTR) return;
    }
  }
  // Reads until the output holds `text` (after `from`); false after 10 s.
  bool WaitFor(const std::string& text, size_t from = 0) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
      if (output_.find(text, from) != std::string::npos) return true;
      Drain(20);
    }
    return output_.find(text, from) != std::string::npos;
  }
  void Type(const std::string& bytes) { [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size()); }

  // Waits up to `ms` for qorvex to end; its wait status, or -1.
  int WaitExit(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return status;
      }
      Drain(10);
    }
    return -1;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string output_;
  std::string modesBefore_;
};

const std::string kTitle = "Kirvano ver 3.1";
const std::string kMenu = "Assisted";  // from the main menu's title, drawn over the title screen
// xterm-256color: attributes off, cursor shown, cursor hidden.
const std::string kSgr0 = "\x1b(B\x1b[m";
const std::string kShowCursor = "\x1b[?25h";
const std::string kHideCursor = "\x1b[?25l";

// The output after its last hidden cursor and last colour change resets
// the attributes and shows the cursor again.
void ExpectCursorAndAttributesRestored(const std::string& out) {
  const size_t hidden = out.rfind(kHideCursor);
  ASSERT_NE(hidden, std::string::npos);
  EXPECT_NE(out.find(kShowCursor, hidden), std::string::npos) << "cursor left hidden";
  const size_t colour = out.rfind("\x1b[4");  // a background colour
  const size_t reset = out.rfind(kSgr0);
  ASSERT_NE(reset, std::string::npos);
  EXPECT_GT(reset, colour) << "attributes left set";
}

class CrashSignal : public ::testing::TestWithParam<int> {};

TEST_P(CrashSignal, RestoresTheTerminalAndDiesByTheSignal) {
  const int signo = GetParam();
  PtyRun run(80, 25);
  if (!run.HasPty()) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitFor(kTitle));
  run.Type("1");
  ASSERT_TRUE(run.WaitFor(kMenu));
  run.Drain(200);
  const size_t before = run.output().size();
  kill(run.pid(), signo);
  const int status = run.WaitExit(5000);
  ASSERT_NE(status, -1) << "still running";
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
  EXPECT_EQ(WTERMSIG(status), signo);
  run.Drain(100);
  EXPECT_GT(run.output().size(), before);
  ExpectCursorAndAttributesRestored(run.output());
  EXPECT_EQ(SttyG(run.slave()), run.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(Terminal, CrashSignal,
                         ::testing::Values(SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGPIPE, SIGUSR1, SIGALRM),
                         [](const ::testing::TestParamInfo<int>& p) {
                           std::string name = sigabbrev_np(p.param);
                           return name;
                         });

class EndSignalWithOutputStopped : public ::testing::TestWithParam<int> {};

// Output stopped (as Ctrl-S or TCOOFF stop it) while qorvex is drawing: the
// signal still ends it at once, with the terminal's modes restored.
TEST_P(EndSignalWithOutputStopped, EndsAtOnce) {
  const int signo = GetParam();
  PtyRun run(80, 25);
  if (!run.HasPty()) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitFor(kTitle));
  run.Drain(200);
  ASSERT_EQ(tcflow(run.slave(), TCOOFF), 0);
  run.Type("1");  // the menu is drawn into the stopped output
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(run.pid(), signo);
  const int status = run.WaitExit(3000);
  tcflow(run.slave(), TCOON);
  ASSERT_NE(status, -1) << "did not end while output was stopped";
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
  EXPECT_EQ(WTERMSIG(status), signo);
  EXPECT_EQ(SttyG(run.slave()), run.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(Terminal, EndSignalWithOutputStopped, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& p) {
                           std::string name = sigabbrev_np(p.param);
                           return name;
                         });

// The same signals with output flowing: the terminal is given back whole.
TEST(Terminal, EndSignalRestoresCursorAndAttributes) {
  PtyRun run(80, 25);
  if (!run.HasPty()) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitFor(kTitle));
  run.Type("1");
  ASSERT_TRUE(run.WaitFor(kMenu));
  kill(run.pid(), SIGTERM);
  const int status = run.WaitExit(5000);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  run.Drain(100);
  ExpectCursorAndAttributesRestored(run.output());
  EXPECT_EQ(SttyG(run.slave()), run.modesBefore());
}

// A terminal that reports 0 x 0 is asked for its size: the cursor goes to
// the far corner and its position is reported.
TEST(Terminal, ZeroSizeAsksTheTerminal) {
  PtyRun run(0, 0);
  if (!run.HasPty()) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitFor("\x1b[6n"));
  EXPECT_NE(run.output().find("\x1b[999;999H"), std::string::npos);
  run.Type("\x1b[30;100R");
  ASSERT_TRUE(run.WaitFor(kTitle));
  EXPECT_EQ(run.output().find("needs a terminal"), std::string::npos);
  // 100 x 30: the 80 x 25 screen is centred, its first row on row 3.
  EXPECT_NE(run.output().find("\x1b[3;11H"), std::string::npos);
}

TEST(Terminal, ZeroSizeWithoutAnswerAssumes80By25) {
  PtyRun run(0, 0);
  if (!run.HasPty()) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitFor("\x1b[6n"));
  ASSERT_TRUE(run.WaitFor(kTitle));
  EXPECT_EQ(run.output().find("needs a terminal"), std::string::npos);
  run.Type("1");
  ASSERT_TRUE(run.WaitFor(kMenu));
}

// A private terminfo entry: xterm-256color with some capabilities removed.
// Its directory goes when the test ends.
struct EntryDir {
  std::string path;
  ~EntryDir() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
};

std::string CompileEntry(EntryDir& holder, const std::string& name, const std::string& removed) {
  char dir[] = "/tmp/kirvano-terminfo-XXXXXX";
  if (mkdtemp(dir) == nullptr) return {};
  holder.path = dir;
  const std::string src = std::string(dir) + "/entry.src";
  std::ofstream(src) << name << "|test entry,\n\t" << removed << " use=xterm-256color,\n";
  const std::string cmd = "tic -x -o " + std::string(dir) + " " + src + " 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return {};
  return dir;
}

struct EntryCase {
  const char* name;
  const char* removed;
  bool starts;           // shows the title screen, and the menu after "1"
  const char* shown;     // bytes that must be in the output
  const char* notShown;  // bytes that must not
};

class EntryLacking : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryLacking, RunsOrSaysWhatIsMissing) {
  const EntryCase& c = GetParam();
  EntryDir holder;
  const std::string dir = CompileEntry(holder, c.name, c.removed);
  if (dir.empty()) GTEST_SKIP() << "tic is not available";
  PtyRun run(80, 25, {"TERMINFO=" + dir, std::string("TERM=") + c.name});
  if (!run.HasPty()) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_TRUE(run.Started());
  if (c.starts) {
    ASSERT_TRUE(run.WaitFor(kTitle));
    run.Type("1");
    ASSERT_TRUE(run.WaitFor(kMenu));
  } else {
    const int status = run.WaitExit(5000);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    run.Drain(100);
  }
  EXPECT_NE(run.output().find(c.shown), std::string::npos) << run.output();
  EXPECT_EQ(run.output().find(c.notShown), std::string::npos) << run.output();
}

INSTANTIATE_TEST_SUITE_P(Terminal, EntryLacking,
                         ::testing::Values(
                             // Clears to the end of the screen from the top left instead.
                             EntryCase{"kv-noclear", "clear@,", true, "\x1b[1;1H\x1b[J", "\x1b[2J"},
                             // Nothing that erases: the lines are written over with spaces.
                             EntryCase{"kv-noerase", "clear@, ed@, el@, ech@,", true, "\x1b[1;1H        ", "\x1b[J"},
                             EntryCase{"kv-nocup", "cup@,", false,
                                       "cannot place the cursor (the terminfo entry \"kv-nocup\" has no cup)",
                                       "\x1b[2J"}),
                         [](const ::testing::TestParamInfo<EntryCase>& p) {
                           std::string n;
                           for (const char* q = p.param.name; *q; ++q) n += *q == '-' ? '_' : *q;
                           return n;
                         });

}  // namespace
