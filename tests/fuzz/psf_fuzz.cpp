// libFuzzer target for the console font reader: PSF version 1 and 2 files
// as they come from disk (the gzip layer is zlib's). A font it accepts has
// every glyph's bitmap inside the data and every Unicode entry on a glyph
// it has, and makes a code-page-437 font when it is 8 pixels wide.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "raster/psf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  std::string error;
  const auto font = ParsePsf(bytes, error);
  if (!font) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (font->width <= 0 || font->height <= 0 || font->glyphCount <= 0 || font->bytesPerRow * 8 < font->width)
    std::abort();
  if (font->bitmaps.size() != static_cast<size_t>(font->glyphCount) * static_cast<size_t>(font->height) *
                                  static_cast<size_t>(font->bytesPerRow))
    std::abort();
  for (const auto& [cp, glyph] : font->unicode)
    if (glyph < 0 || glyph >= font->glyphCount) std::abort();
  // Every pixel of the first and last glyphs, and just outside them.
  for (int glyph : {-1, 0, font->glyphCount - 1, font->glyphCount})
    for (int y = -1; y <= font->height; ++y)
      for (int x = -1; x <= font->width; ++x) (void)font->Lit(glyph, x, y);
  // As the primary font, and as its own fallback for the borrowed bytes.
  const std::vector<uint8_t> borrowed = {155, 157, 175};
  const auto cp437 = MakeCp437Font(*font, borrowed, &*font, error);
  if (cp437 && cp437->rows.size() != static_cast<size_t>(256) * static_cast<size_t>(cp437->height)) std::abort();
  if (cp437 == std::nullopt && font->width == 8 && (!font->unicode.empty() || font->glyphCount >= 256)) std::abort();
  return 0;
}
