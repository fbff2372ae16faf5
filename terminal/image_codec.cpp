/*
 * Encodes an RGB picture as a string of terminal graphics commands, in either the kitty or the
 * sixel form. The kitty path deflates the pixels with zlib if that helps, turns them into base64
 * and cuts the text into chunks. The sixel path maps pixels to a palette of at most 256 colours,
 * then draws bands of six lines, one pass per colour. Both read three bytes per pixel, row after
 * row without padding, so the buffer must hold width * height * 3 bytes. No state is kept between
 * calls.
 */
#include "terminal/image_codec.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include <zlib.h>

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void AppendBase64(std::string& out, const uint8_t* data, size_t size) {
  // Every started group of three bytes gives four characters: 4 bytes reserve 8.
  out.reserve(out.size() + (size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < size; i += 3) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += kBase64[v & 63];
  }
  // One byte left over gives two characters and "==", two give three and "=". The single byte 0x4D
  // becomes "TQ==".
  if (i < size) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (i + 1 < size ? uint32_t{data[i + 1]} << 8 : 0);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += i + 1 < size ? kBase64[(v >> 6) & 63] : '=';
    out += '=';
  }
}

}  // namespace

std::string KittyImage(const RgbPixels& image, const KittyPlacement& at) {
  const size_t raw = static_cast<size_t>(image.width) * image.height * 3;
  // Compressed when that is shorter (a picture of few colours mostly is).
  std::vector<uint8_t> packed;
  bool compressed = false;
  {
    // compressBound gives the worst case, so the buffer suffices; compress2 then replaces `size`
    // with the length really used.
    uLongf size = compressBound(static_cast<uLong>(raw));
    packed.resize(size);
    // If compression fails or gains nothing, `compressed` stays false and the raw pixels are sent.
    if (compress2(packed.data(), &size, image.data, static_cast<uLong>(raw), 6) == Z_OK && size < raw) {
      packed.resize(size);
      compressed = true;
    }
  }
  std::string payload;
  if (compressed) AppendBase64(payload, packed.data(), packed.size());
  else AppendBase64(payload, image.data, raw);

  // q=2 keeps the terminal from answering, since a reply would arrive as input, and C=1 leaves the
  // cursor where it is.
  std::string out = "\x1b_Ga=T,f=24,q=2,C=1,s=" + std::to_string(image.width) + ",v=" + std::to_string(image.height) +
                    ",i=" + std::to_string(at.id) + ",c=" + std::to_string(at.cols) + ",r=" + std::to_string(at.rows) +
                    ",z=" + std::to_string(at.z);
  if (compressed) out += ",o=z";
  // A multiple of 4, so no base64 group is split between chunks.
  constexpr size_t kChunk = 4096;
  size_t pos = 0;
  bool first = true;
  // Runs at least once, so an empty payload still gives a complete command.
  do {
    const size_t n = std::min(kChunk, payload.size() - pos);
    const bool more = pos + n < payload.size();
    if (!first) out += "\x1b_Gq=2";
    // A single chunk needs no `m`. A payload of 10000 goes out as 4096, 4096 and 1808 characters
    // with m=1, m=1 and m=0.
    out += more ? ",m=1;" : (first ? ";" : ",m=0;");
    out.append(payload, pos, n);
    out += "\x1b\\";
    pos += n;
    first = false;
  } while (pos < payload.size());
  return out;
}

std::string KittyDeleteAll() { return "\x1b_Ga=d,d=A,q=2\x1b\\"; }

// Adding 127 before the division rounds to the nearest percent: 51 gives 5227 / 255 = 20, and 255
// gives 100.
int SixelPercent(uint8_t level) { return (level * 100 + 127) / 255; }

namespace {

void AppendRun(std::string& out, char sixel, int count) {
  // "!4~" is shorter than four characters, while "!3~" would save nothing over three.
  if (count >= 4) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<size_t>(count), sixel);
  }
}

}  // namespace

std::string SixelImage(const RgbPixels& image) {
  const int w = image.width, h = image.height;
  const size_t count = static_cast<size_t>(w) * h;
  // The palette: each colour once, in the order it first appears.
  std::vector<uint16_t> index(count);
  std::vector<uint32_t> colours;
  std::unordered_map<uint32_t, uint16_t> seen;
  const auto rgbAt = [&](size_t i) {
    const uint8_t* p = image.data + 3 * i;
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  };
  bool reduce = false;
  for (size_t i = 0; i < count && !reduce; ++i) {
    const uint32_t c = rgbAt(i);
    // The number offered is the next free palette slot, so a new colour must be pushed before the
    // next pixel is looked at.
    auto [it, added] = seen.try_emplace(c, static_cast<uint16_t>(colours.size()));
    if (added) {
      // The 257th colour ends the exact palette; the indexes made so far are all overwritten
      // below.
      if (colours.size() == 256) reduce = true;
      else colours.push_back(c);
    }
    index[i] = it->second;
  }
  if (reduce) {
    // A picture of more than 256 colours: six levels of each component.
    colours.clear();
    // Blue varies fastest, so an entry's number is r * 36 + g * 6 + b, the formula used for the
    // pixels below.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          colours.push_back((uint32_t(r * 51) << 16) | (uint32_t(g * 51) << 8) | uint32_t(b * 51));
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* p = image.data + 3 * i;
      // Rounds to the nearest level: 76 gives 1 (51), 77 gives 2 (102).
      const auto six = [](uint8_t v) { return (v + 25) / 51; };
      index[i] = static_cast<uint16_t>(six(p[0]) * 36 + six(p[1]) * 6 + six(p[2]));
    }
  }

  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(w) + ";" + std::to_string(h);
  for (size_t i = 0; i < colours.size(); ++i) {
    const uint32_t c = colours[i];
    out += "#" + std::to_string(i) + ";2;" + std::to_string(SixelPercent(static_cast<uint8_t>(c >> 16))) + ";" +
           std::to_string(SixelPercent(static_cast<uint8_t>(c >> 8))) + ";" +
           std::to_string(SixelPercent(static_cast<uint8_t>(c)));
  }
  std::vector<uint8_t> bits(static_cast<size_t>(w));
  std::vector<uint8_t> used(colours.size());
  for (int band = 0; band < h; band += 6) {
    // The last band may be short: a height of 10 gives bands of 6 and 4 lines.
    const int lines = std::min(6, h - band);
    std::fill(used.begin(), used.end(), uint8_t{0});
    for (int y = band; y < band + lines; ++y)
      for (int x = 0; x < w; ++x) used[index[static_cast<size_t>(y) * w + x]] = 1;
    bool firstColour = true;
    for (size_t c = 0; c < colours.size(); ++c) {
      // Colours absent from this band are skipped, which saves a pass for each.
      if (!used[c]) continue;
      std::fill(bits.begin(), bits.end(), uint8_t{0});
      int last = -1;  // the rightmost column with a bit of this colour
      for (int k = 0; k < lines; ++k) {
        const uint16_t* row = index.data() + static_cast<size_t>(band + k) * w;
        for (int x = 0; x < w; ++x)
          if (row[x] == c) {
            // Bit k is the band's line k, counted from the top.
            bits[static_cast<size_t>(x)] = static_cast<uint8_t>(bits[static_cast<size_t>(x)] | (1 << k));
            if (x > last) last = x;
          }
      }
      // '$' returns to the left edge of the same band, so the next colour is laid over the
      // previous ones.
      if (!firstColour) out += '$';
      firstColour = false;
      out += '#';
      out += std::to_string(c);
      int x = 0;
      // Stops at the last column with this colour, so no empty sixels trail behind it.
      while (x <= last) {
        const uint8_t b = bits[static_cast<size_t>(x)];
        int run = 1;
        while (x + run <= last && bits[static_cast<size_t>(x + run)] == b) ++run;
        AppendRun(out, static_cast<char>(63 + b), run);
        x += run;
      }
    }
    // Steps down only when another band follows: a height of 12 has one '-', not two.
    if (band + 6 < h) out += '-';
  }
  out += "\x1b\\";
  return out;
}
