// A scripted tour through the launcher on the headless console: the title
// screen, the main menu, every submenu in and out (one of them left by Esc,
// which restarts the launcher through a hand-over), then Quit to DOS.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/workbench.h"

namespace {

std::string TourScript() {
  std::string keys = "1";  // text mode on the title screen
  for (int item : {1, 2, 3, 4, 6, 7, 8}) {
    for (int i = 1; i < item; ++i) keys += "{Down}";
    keys += "{Enter}";      // open the submenu
    keys += "{Up}{Enter}";  // its last item leads back to the main menu
  }
  keys += "{Down}{Enter}{Esc}";  // the active filters menu, left by Esc
  keys += "{Up}{Enter}";         // Quit to DOS
  return keys;
}

void BM_LauncherTour(benchmark::State& state) {
  const std::string script = TourScript();
  for (auto _ : state) {
    Bench bench(script, 0, 0);
    Outcome out = RunWorkbench(bench, Program::Qorvex);
    if (!out.returned || bench.presenter.KeysLeft() != 0) {
      state.SkipWithError("the tour did not end with Quit to DOS");
      break;
    }
    benchmark::DoNotOptimize(out.screen.cells.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LauncherTour)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
