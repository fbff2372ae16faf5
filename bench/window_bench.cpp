// The window presenter's cost on SDL's offscreen video driver, per display
// mode: one frame (the screen rasterised and scaled into a 960 x 720
// window), and one keystroke (a key event taken and the changed screen
// drawn). The idle cost of the real window is measured by window_idle.sh.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "passive/qorpas.h"
#include "tests/support/scenario.h"
#include "window/window.h"

namespace {

// A results page with its schematic on each screen.
Screen PageScreen(int mode) {
  static const char* const kKeys[] = {"", "600{Enter}1000{Enter}", " 600{Enter}1000{Enter}", "600{Enter}1000{Enter}"};
  Bench headless(kKeys[mode], static_cast<VideoMode>(mode), 1);
  return headless.Run(RunQorpas).screen;
}

void Offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void BM_WindowFrame(benchmark::State& state) {
  Offscreen();
  const Screen screen = PageScreen(static_cast<int>(state.range(0)));
  WindowPresenter window(WindowPresenter::Settings{});
  for (auto _ : state) {
    window.Redraw();
    window.Present(screen);
  }
  state.SetLabel(state.range(0) == 1 ? "text" : state.range(0) == 2 ? "CGA" : "EGA");
}
BENCHMARK(BM_WindowFrame)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_WindowKeystroke(benchmark::State& state) {
  Offscreen();
  Screen screen = PageScreen(static_cast<int>(state.range(0)));
  WindowPresenter window(WindowPresenter::Settings{});
  window.Present(screen);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_5;
  uint8_t ch = '0';
  for (auto _ : state) {
    // What a number field does with the key: one cell changes.
    screen.At(24, 30).ch = ch = ch == '9' ? '0' : static_cast<uint8_t>(ch + 1);
    ++screen.generation;
    SDL_PushEvent(&key);
    benchmark::DoNotOptimize(window.ReadKey(screen, Presenter::Wait::Yes));
  }
  window.Present(screen);
  state.SetLabel(state.range(0) == 1 ? "text" : state.range(0) == 2 ? "CGA" : "EGA");
}
BENCHMARK(BM_WindowKeystroke)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
