// libFuzzer target for the terminal's replies to its queries: the cursor
// position report that gives the size, then the kitty graphics reply, the
// device attributes and the cell size in pixels, among keys typed
// meanwhile. The bytes take the presenter's path. The input is split into
// bursts at 0xFF bytes; the first byte tells how many bursts come while
// the size is asked (what came is searched for a position report, and the
// rest goes to the key decoder); the others go to the key decoder, and
// after each the escape delay passes when the following byte is odd.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/probe.h"
#include "terminal/terminal.h"

namespace {

void CheckKey(const std::string& key) {
  if (key.empty() || key.size() > 2) std::abort();
  if (key.size() == 2 && key[0] != '\0') std::abort();
}

void CheckReplies(const TerminalReplies& r) {
  if (r.kittyGraphics && !r.kittyAnswered) std::abort();
  if (r.sixel && !r.attributes) std::abort();
  // A cell size is both numbers, each of a size a screen can have, or none.
  if ((r.cellWidth == 0) != (r.cellHeight == 0)) std::abort();
  if (r.cellWidth < 0 || r.cellWidth >= 1000 || r.cellHeight < 0 || r.cellHeight >= 1000) std::abort();
  const GraphicsKind kind = ChooseGraphics(GraphicsChoice::Auto, r, false);
  if (kind == GraphicsKind::Kitty && !r.kittyGraphics) std::abort();
  if (kind == GraphicsKind::Sixel && !r.sixel) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t asking = data[0] % 4;
  std::vector<std::string_view> bursts;
  size_t start = 1;
  for (size_t i = 1; i <= size; ++i) {
    if (i < size && data[i] != 0xFF) continue;
    bursts.emplace_back(reinterpret_cast<const char*>(data + start), i - start);
    start = i + 1;
  }

  // The size: read until a report with a row count has come.
  std::string got;
  int rows = 0, cols = 0;
  size_t next = 0;
  for (; next < bursts.size() && next < asking && rows == 0; ++next) {
    got += bursts[next];
    const size_t before = got.size();
    if (!ParsePositionReport(got, rows, cols)) continue;
    // The shortest report is ESC [ 1 ; 1 R; the numbers have at most six digits.
    if (got.size() + 6 > before) std::abort();
    if (rows < 0 || rows > 999999 || cols < 0 || cols > 999999) std::abort();
  }
  KeyDecoder decoder;
  decoder.Feed(got);

  // The probe's replies and keys.
  for (; next < bursts.size(); ++next) {
    decoder.Feed(bursts[next]);
    const char* after = bursts[next].data() + bursts[next].size() + 1;
    if (after < reinterpret_cast<const char*>(data + size) && (*after & 1)) decoder.Timeout();
    while (auto key = decoder.Next()) CheckKey(*key);
    CheckReplies(decoder.Replies());
  }
  decoder.Timeout();
  while (auto key = decoder.Next()) CheckKey(*key);
  if (decoder.Incomplete()) std::abort();  // a timeout always settles it
  CheckReplies(decoder.Replies());
  return 0;
}
