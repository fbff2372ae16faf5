// Pictures as terminal escape sequences: the kitty graphics protocol and
// sixel. Pure functions over a buffer of RGB pixels (three bytes a pixel,
// row after row, no padding).
#pragma once

#include <cstdint>
#include <string>

struct RgbPixels {
  const uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
};

// Where the kitty terminal shows an image: it is scaled to `cols` x `rows`
// cells from the cursor, which stays where it is; a higher `z` lies above a
// lower one. `id` names the image (1 and up).
struct KittyPlacement {
  uint32_t id = 1;
  int cols = 1;
  int rows = 1;
  int32_t z = 0;
};

// Transmits and shows an image in one go, as 24-bit RGB (compressed with
// zlib when that is shorter), in chunks of at most 4096 bytes of payload;
// the terminal is asked not to answer.
std::string KittyImage(const RgbPixels& image, const KittyPlacement& at);
// Removes every image the kitty terminal shows and frees its data.
std::string KittyDeleteAll();

// A sixel image at the cursor, pixel for pixel, at most 256 colours (more
// are reduced to a cube of 6 levels each); the pixels the image leaves out
// stay as they were.
std::string SixelImage(const RgbPixels& image);
// The level 0-100 that sixel gives a colour component of 0-255.
int SixelPercent(uint8_t level);
