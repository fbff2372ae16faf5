// The graphics screens in a terminal: composing each mode (the full frame
// and the update after one digit), a digit typed beside the schematic
// against the same digit in text mode (entry field, compose and terminal
// output together), and the bytes each output kind sends for that digit.
//
// The page is the state-variable band-pass waiting in its first field
// ("Unity gain bandwidth"), in text mode, on the CGA and on the EGA screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "active/qoract.h"
#include "terminal/compose.h"
#include "terminal/frame_writer.h"
#include "terminal/pixel_output.h"
#include "tests/support/scenario.h"
#include "tests/support/term_codes_for.h"

namespace {

// The page at its first field; the field's row and first column.
struct Page {
  explicit Page(VideoMode mode) : bench(mode == 2 ? " " : "", mode, 22) {
    bench.Run(RunQoract);
    const Screen& s = bench.screen();
    row = s.cursorRow;
    col = s.cursorCol - (kWidth - 1);
    ok = bench.Row(row).find("Unity gain bandwidth") != std::string::npos;
  }
  static constexpr int kWidth = 3;
  Bench bench;
  int row = 0, col = 0;
  bool ok = false;

  // One keystroke of the entry field: the field's places shown again (the
  // digits typed so far enter at the right), the cursor on the last place.
  void Type(int n) {
    static const char* kShown[] = {"__1", "_10", "100", "_10"};
    Console& con = bench.con;
    con.ShowCursor(false);
    con.Locate(row, col);
    con.Print(kShown[n % 4]);
    con.Print("\x1d");
    con.ShowCursor(true);
  }
};

std::unique_ptr<Page> PageOrSkip(benchmark::State& state, VideoMode mode) {
  auto page = std::make_unique<Page>(mode);
  if (!page->ok) state.SkipWithError("the page is not at its first field");
  return page;
}

Cp437Font FontOrEmpty(int height) {
  std::string error;
  auto font = LoadCp437Font(height, error);
  return font ? *font : Cp437Font{height, std::vector<uint8_t>(256 * static_cast<size_t>(height))};
}

PictureGlyphs GlyphsOf(int64_t arg) { return arg == 0 ? PictureGlyphs::Braille : PictureGlyphs::Blocks; }

// Range: video mode (1 text, 2 CGA, 3 EGA), then 0 braille or 1 blocks.
void BM_ComposeFull(benchmark::State& state) {
  auto page = PageOrSkip(state, static_cast<VideoMode>(state.range(0)));
  for (auto _ : state) {
    Frame f = Compose(page->bench.screen(), GlyphsOf(state.range(1)));
    benchmark::DoNotOptimize(f.cells.data());
  }
}
BENCHMARK(BM_ComposeFull)->ArgsProduct({{1, 2, 3}, {0, 1}})->ArgNames({"mode", "blocks"});

void BM_ComposeDigit(benchmark::State& state) {
  auto page = PageOrSkip(state, static_cast<VideoMode>(state.range(0)));
  FrameComposer composer(GlyphsOf(state.range(1)));
  composer.Update(page->bench.screen());
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    page->Type(n++);
    state.ResumeTiming();
    benchmark::DoNotOptimize(composer.Update(page->bench.screen()).cells.data());
  }
}
BENCHMARK(BM_ComposeDigit)->ArgsProduct({{1, 2, 3}, {0, 1}})->ArgNames({"mode", "blocks"});

// The whole keystroke as the terminal presenter handles it: the entry
// field's printing, composing, the bytes for the terminal (character frame,
// and with kind 2 to 4 the kitty or sixel update). Kinds: 0 braille,
// 1 blocks, 2 kitty, 3 sixel, 4 sixel in xterm (the whole picture again
// after every 13 images). The counter "bytes" is what one digit sends, on
// average.
void BM_DigitTyped(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(1));
  auto page = PageOrSkip(state, static_cast<VideoMode>(state.range(0)));
  FrameComposer composer(kind == 1 ? PictureGlyphs::Blocks : PictureGlyphs::Braille);
  FrameWriter writer(CodesFor("xterm-256color"));
  std::unique_ptr<PixelOutput> pixels;
  if (kind >= 2) {
    pixels = std::make_unique<PixelOutput>(kind == 2 ? GraphicsKind::Kitty : GraphicsKind::Sixel, FontOrEmpty(14),
                                           FontOrEmpty(8));
    pixels->SetCellSize(10, 20);
    if (kind == 4) pixels->SetImageLimit(PixelOutput::kXtermSixelLimit);
  }
  const auto moveTo = [](int row, int col) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H"; };
  std::string out;
  const auto show = [&] {
    const Screen& s = page->bench.screen();
    composer.HideCursor(pixels && s.HasPixels());
    writer.Write(composer.Update(s), out);
    if (pixels) pixels->Update(s, out, moveTo);
  };
  show();
  int n = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    out.clear();
    page->Type(n++);
    show();
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DigitTyped)
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Args({3, 3})
    ->Args({3, 4})
    ->Args({2, 0})
    ->Args({2, 2})
    ->Args({2, 3})
    ->ArgNames({"mode", "kind"});

// The first picture of the page on each pixel output: its bytes.
void BM_WholePicture(benchmark::State& state) {
  auto page = PageOrSkip(state, static_cast<VideoMode>(state.range(0)));
  const GraphicsKind kind = state.range(1) == 2 ? GraphicsKind::Kitty : GraphicsKind::Sixel;
  PixelOutput pixels(kind, FontOrEmpty(14), FontOrEmpty(8));
  pixels.SetCellSize(10, 20);
  const auto moveTo = [](int row, int col) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H"; };
  std::string out;
  for (auto _ : state) {
    out.clear();
    pixels.Forget();
    pixels.Update(page->bench.screen(), out, moveTo);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WholePicture)->ArgsProduct({{2, 3}, {2, 3}})->ArgNames({"mode", "kind"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
