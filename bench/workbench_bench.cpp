// Benchmarks of the whole workbench:
//  - every calculator designed once through its page, in each display mode,
//    on the headless console, with and without composing the frames;
//  - composing and writing one frame per mode, whole and after one digit;
//  - the bytes the terminal is sent per page draw and per keystroke, against
//    the frame writer's lower bound and the cell-by-cell output;
//  - start-up to the title screen on a pty against `dialog --msgbox`, and
//    the peak memory of both;
//  - wake-ups per second while the workbench waits for a key.
// After the runs a short report of the figures is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/design_driver.h"
#include "bench/pty_run.h"
#include "console/console.h"
#include "terminal/frame_writer.h"
#include "terminal/term_codes.h"
#include "terminal/terminfo.h"
#include "tests/support/cell_writer.h"
#include "tests/support/term_codes_for.h"
#include "tests/support/workbench.h"

#ifndef KIRVANO_QORVEX
#define KIRVANO_QORVEX "qorvex"
#endif

namespace {

const char* const kModeNames[] = {"", "text", "CGA", "EGA"};

// The counters of every run, by benchmark, for the report.
std::map<std::string, std::map<std::string, double>> g_counters;
int g_designs = 0, g_designsFinished = 0;

// A benchmark that could not measure what it should: the run fails.
bool g_failed = false;
void Fail(benchmark::State& state, const std::string& why) {
  g_failed = true;
  state.SkipWithError(why.c_str());
}

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// ---------------------------------------------------------------- designs

void BM_Design(benchmark::State& state) {
  const auto code = static_cast<SelectionCode>(state.range(0));
  const auto mode = static_cast<VideoMode>(state.range(1));
  const bool compose = state.range(2) != 0;
  uint64_t keys = 0;
  for (auto _ : state) {
    DesignDriver driver(compose);
    const DesignResult r = DesignOnce(driver, code, mode);
    if (!r.designed) {
      Fail(state, "the page did not finish a design");
      return;
    }
    keys += r.keys;
  }
  state.counters["keys"] = static_cast<double>(keys) / static_cast<double>(state.iterations());
  state.counters["per_key"] =
      benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DesignArgs(benchmark::internal::Benchmark* b) {
  for (SelectionCode code : AllCalculatorCodes())
    for (int mode = 1; mode <= 3; ++mode)
      for (int compose = 0; compose <= 1; ++compose) b->Args({code, mode, compose});
  b->ArgNames({"code", "mode", "compose"});
}
BENCHMARK(BM_Design)->Apply(DesignArgs)->Unit(benchmark::kMicrosecond);

// All calculators of one mode in a row: the CPU time per keystroke.
void BM_DesignEveryCalculator(benchmark::State& state) {
  const auto mode = static_cast<VideoMode>(state.range(0));
  const bool compose = state.range(1) != 0;
  uint64_t keys = 0;
  const double cpu0 = CpuSeconds();
  for (auto _ : state) {
    for (SelectionCode code : AllCalculatorCodes()) {
      DesignDriver driver(compose);
      const DesignResult r = DesignOnce(driver, code, mode);
      if (!r.designed) {
        Fail(state, ("calculator " + std::to_string(code) + " did not finish a design"));
        return;
      }
      keys += r.keys;
    }
  }
  const double cpuPerKey = (CpuSeconds() - cpu0) / static_cast<double>(keys);
  state.counters["cpu_us_per_key"] = 1e6 * cpuPerKey;
}
BENCHMARK(BM_DesignEveryCalculator)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"mode", "compose"})
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- compose

// The first number field of the first passive filter page in `mode`.
Screen FieldScreen(VideoMode mode) {
  Bench bench("", mode, 1);
  RunProgram(bench, Program::Qorpas);
  return bench.screen();
}

void BM_ComposeFullFrame(benchmark::State& state) {
  const auto mode = static_cast<VideoMode>(state.range(0));
  const Screen screen = FieldScreen(mode);
  const TermCodes codes = CodesFor("xterm-256color");
  FrameWriter writer(codes);
  std::string out;
  for (auto _ : state) {
    const Frame f = Compose(screen);
    writer.Forget();
    out.clear();
    writer.Write(f, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ComposeFullFrame)->DenseRange(1, 3)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_ComposeOneDigit(benchmark::State& state) {
  const auto mode = static_cast<VideoMode>(state.range(0));
  HeadlessPresenter presenter;
  Console con(presenter);
  con.screen() = FieldScreen(mode);
  const TermCodes codes = CodesFor("xterm-256color");
  FrameWriter writer(codes);
  std::string out;
  writer.Write(Compose(con.screen()), out);
  const int row = con.screen().cursorRow, col = con.screen().cursorCol;
  int digit = 0;
  for (auto _ : state) {
    con.Locate(row, col);
    con.Print(std::string(1, static_cast<char>('0' + digit)));
    digit = (digit + 1) % 10;
    const Frame f = Compose(con.screen());
    out.clear();
    writer.Write(f, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ComposeOneDigit)->DenseRange(1, 3)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- bytes

struct Walk {
  std::vector<Frame> frames;
  std::vector<std::string> keys;
};

// The frames of every calculator designed once in every mode.
const std::vector<Walk>& DesignWalks() {
  static const std::vector<Walk> walks = [] {
    std::vector<Walk> all;
    for (int mode = 1; mode <= 3; ++mode)
      for (SelectionCode code : AllCalculatorCodes()) {
        DesignDriver driver(true, true);
        DesignOnce(driver, code, static_cast<VideoMode>(mode));
        all.push_back({driver.frames(), driver.keysBefore()});
      }
    return all;
  }();
  return walks;
}

bool IsTypedCharacter(const std::string& key) {
  return key.size() == 1 && key[0] != '\r' && key[0] != '\x1b' && key[0] != '\b' && key != "n";
}

// Bytes of every step of every design, as a terminal of type `term` is sent
// them: a page draw is any step but a character typed into a field.
void BM_BytesPerStep(benchmark::State& state, const char* term) {
  const TermCodes codes = CodesFor(term);
  if (codes.cup.empty()) {
    Fail(state, "no terminfo entry");
    return;
  }
  const std::vector<Walk>& walks = DesignWalks();
  double pageBytes = 0, pageBound = 0, keyBytes = 0, keyBound = 0, oldBytes = 0, worstPage = 0, worstKey = 0;
  double pages = 0, keystrokes = 0;
  for (auto _ : state) {
    pageBytes = pageBound = keyBytes = keyBound = oldBytes = worstPage = worstKey = pages = keystrokes = 0;
    for (const Walk& w : walks) {
      FrameWriter writer(codes);
      CellByCellWriter before(codes);
      for (size_t i = 0; i < w.frames.size(); ++i) {
        const double bound = static_cast<double>(writer.LowerBound(w.frames[i]));
        std::string out, old;
        writer.Write(w.frames[i], out);
        before.Write(w.frames[i], old);
        oldBytes += static_cast<double>(old.size());
        const double bytes = static_cast<double>(out.size());
        const double ratio = bound > 0 ? bytes / bound : 1.0;
        if (i > 0 && IsTypedCharacter(w.keys[i])) {
          keyBytes += bytes;
          keyBound += bound;
          worstKey = std::max(worstKey, ratio);
          ++keystrokes;
        } else {
          pageBytes += bytes;
          pageBound += bound;
          worstPage = std::max(worstPage, ratio);
          ++pages;
        }
      }
    }
    benchmark::DoNotOptimize(pageBytes);
  }
  state.counters["bytes_per_page_draw"] = pageBytes / pages;
  state.counters["bytes_per_keystroke"] = keyBytes / keystrokes;
  state.counters["page_ratio_worst"] = worstPage;
  state.counters["key_ratio_worst"] = worstKey;
  state.counters["ratio_overall"] = (pageBytes + keyBytes) / (pageBound + keyBound);
  state.counters["cell_by_cell_ratio"] = oldBytes / (pageBytes + keyBytes);
}
BENCHMARK_CAPTURE(BM_BytesPerStep, tmux, "tmux-256color")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerStep, xterm, "xterm-256color")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerStep, linux, "linux")->Unit(benchmark::kMillisecond)->Iterations(1);

// The title screen drawn from nothing.
void BM_BytesTitle(benchmark::State& state, const char* term) {
  const TermCodes codes = CodesFor(term);
  Bench bench("", 0, 0);
  RunWorkbench(bench, Program::Qorvex);
  const Frame f = Compose(bench.screen());
  std::string out;
  size_t bound = 0;
  for (auto _ : state) {
    FrameWriter writer(codes);
    bound = writer.LowerBound(f);
    out.clear();
    writer.Write(f, out);
  }
  std::string old;
  CellByCellWriter(codes).Write(f, old);
  state.counters["bytes"] = static_cast<double>(out.size());
  state.counters["lower_bound"] = static_cast<double>(bound);
  state.counters["cell_by_cell"] = static_cast<double>(old.size());
}
BENCHMARK_CAPTURE(BM_BytesTitle, tmux, "tmux-256color")->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- pty

const char* Dialog() {
  for (const char* p : {"/usr/bin/dialog", "/bin/dialog", "/usr/local/bin/dialog"})
    if (access(p, X_OK) == 0) return p;
  return nullptr;
}

// Start-up to a complete first screen: the time of its last byte, before
// output stops for 150 ms. The two programs take turns; the medians are
// compared, so a busy moment of the machine weighs little.
void BM_StartupAgainstDialog(benchmark::State& state) {
  const char* dialog = Dialog();
  if (dialog == nullptr) {
    Fail(state, "dialog is not installed");
    return;
  }
  std::vector<double> qorvex, other;
  long qorvexRss = 0, otherRss = 0;
  const auto runQorvex = [&] {
    PtyRun q({KIRVANO_QORVEX}, "xterm-256color");
    if (!q.Settle("3 EGA/VGA", 150, 5000)) return false;
    qorvex.push_back(q.lastOutput());
    qorvexRss = std::max(qorvexRss, q.Finish());
    return true;
  };
  const auto runDialog = [&] {
    PtyRun d({dialog, "--msgbox", "Kirvano ver 3.1", "6", "30"}, "xterm-256color");
    if (!d.Settle("Kirvano ver 3.1", 150, 5000)) return false;
    other.push_back(d.lastOutput());
    otherRss = std::max(otherRss, d.Finish());
    return true;
  };
  for (auto _ : state) {
    const bool ok = qorvex.size() % 2 == 0 ? runQorvex() && runDialog() : runDialog() && runQorvex();
    if (!ok) {
      Fail(state, "a program showed no first screen");
      return;
    }
    state.SetIterationTime(qorvex.back());
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double q = median(qorvex), d = median(other);
  state.counters["qorvex_ms"] = 1000 * q;
  state.counters["dialog_ms"] = 1000 * d;
  state.counters["time_ratio"] = q / d;
  state.counters["qorvex_rss_kb"] = static_cast<double>(qorvexRss);
  state.counters["dialog_rss_kb"] = static_cast<double>(otherRss);
  state.counters["rss_ratio"] = static_cast<double>(qorvexRss) / static_cast<double>(otherRss);
}
BENCHMARK(BM_StartupAgainstDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

double IdleSeconds() {
  const char* s = std::getenv("KIRVANO_IDLE_SECONDS");
  const double v = s ? std::atof(s) : 10.0;
  return v > 0 ? v : 10.0;
}

struct WaitState {
  const char* name;
  std::vector<std::string> keys;  // typed one by one, each to a settled screen
  const char* shows;              // on screen once the state is reached
};

// The workbench waiting at the title, a menu, a number field and a Y/N
// question; wake-ups counted over a quiet stretch.
void BM_IdleWakeups(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const int which = static_cast<int>(state.range(1));
  const std::string m(1, static_cast<char>('0' + mode));
  // The first passive filter page; on the CGA screen a key first leads from
  // its description to the drawing.
  std::vector<std::string> page = {m, "\r", "\r"};
  if (mode == 2) page.push_back(" ");
  std::vector<std::string> answered = page;
  answered.insert(answered.end(), {"50\r", "1000000\r"});
  const WaitState states[] = {
      {"title", {}, "3 EGA/VGA"},
      {"menu", {m}, "Quit to DOS"},
      {"number field", page, "Enter termination resistance"},
      {"Y/N question", answered, "(Y/N)"},
  };
  const WaitState& ws = states[which];
  state.SetLabel(std::string(ws.name) + (which == 0 ? "" : std::string(", ") + kModeNames[mode]));
  double perSecond = 0;
  for (auto _ : state) {
    PtyRun q({KIRVANO_QORVEX}, "xterm-256color");
    if (!q.Settle("3 EGA/VGA", 200, 5000)) {
      Fail(state, "no title screen");
      return;
    }
    for (const std::string& k : ws.keys) {
      q.Type(k);
      q.Settle("", 200, 3000);
    }
    if (q.output().find(ws.shows) == std::string::npos) {
      Fail(state, "the waiting state was not reached");
      return;
    }
    const double seconds = IdleSeconds();
    const long before = q.ContextSwitches();
    const double t0 = MonotonicSeconds();
    usleep(static_cast<useconds_t>(seconds * 1e6));
    const long after = q.ContextSwitches();
    perSecond = static_cast<double>(after - before) / (MonotonicSeconds() - t0);
    q.Finish();
  }
  state.counters["wakeups_per_s"] = perSecond;
}
BENCHMARK(BM_IdleWakeups)
    ->Args({1, 0})
    ->ArgsProduct({{1, 2, 3}, {1, 2, 3}})
    ->ArgNames({"mode", "state"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The console table, and the counters kept for the report.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const bool design = name.rfind("BM_Design/", 0) == 0;
      if (design) ++g_designs;
      if (run.error_occurred) continue;
      if (design) {
        ++g_designsFinished;
        continue;
      }
      const std::string key = run.report_label.empty() ? name : name + " (" + run.report_label + ")";
      for (const auto& [counter, value] : run.counters) g_counters[key][counter] = value.value;
    }
  }
};

std::string Short(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : "%.3g", v);
  return buf;
}

// One line per benchmark with its counters (the designs of single
// calculators only counted).
void PrintReport() {
  std::printf("\nReport\n");
  if (g_designs > 0) std::printf("  designs through their pages finished: %d of %d\n", g_designsFinished, g_designs);
  for (const auto& [name, counters] : g_counters) {
    if (counters.empty()) continue;
    std::string line = "  " + name.substr(3);
    for (const std::string suffix : {"/iterations:1", "/iterations:21", "/manual_time"}) {
      const size_t at = line.find(suffix);
      if (at != std::string::npos) line.erase(at, suffix.size());
    }
    line += ":";
    for (const auto& [counter, value] : counters) line += " " + counter + "=" + Short(value);
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintReport();
  return g_failed ? 1 : 0;
}
