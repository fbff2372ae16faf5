/*
 * Turns a pixel attribute into a colour by the rules of the screen's mode, then into the PC colour
 * closest to it. AttributePcColour runs both steps: AttributeRgb picks the colour, and
 * NearestPcColour matches it against the same table that PcColourRgb reads.
 */
#include "console/palette.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<Rgb, 16> kPc = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// The CGA drawing colours 1-3 of palette 0 and palette 1, in their bright
// form (PC colour numbers).
constexpr std::array<std::array<int, 3>, 2> kCgaPalettes = {{{10, 12, 14}, {11, 13, 15}}};

}  // namespace

Rgb PcColourRgb(int pc) { return kPc[static_cast<size_t>(pc & 15)]; }

Rgb EgaDisplayRgb(int display) {
  // A channel adds 0xAA for its primary bit and 0x55 for its secondary one, at most 0xFF. Display
  // colour 20 has bits 2 and 4 set, which gives red 0xAA, green 0x55, blue 0: PC colour 6.
  const auto level = [display](int primary, int secondary) {
    return static_cast<uint8_t>(((display >> primary) & 1) * 0xAA + ((display >> secondary) & 1) * 0x55);
  };
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

Rgb AttributeRgb(const Screen& screen, int attribute) {
  switch (screen.mode) {
    case ScreenMode::Ega: return EgaDisplayRgb(screen.palette[static_cast<size_t>(attribute & 15)]);
    case ScreenMode::Cga:
      if ((attribute & 3) == 0) return PcColourRgb(screen.cgaBackground);
      // Attributes 1-3 sit at indexes 0-2: attribute 2 of palette 1 is PC colour 13.
      return PcColourRgb(
          kCgaPalettes[static_cast<size_t>(screen.cgaPalette & 1)][static_cast<size_t>((attribute & 3) - 1)]);
    case ScreenMode::Text: break;
  }
  return PcColourRgb(attribute);
}

uint8_t NearestPcColour(Rgb colour) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const long dr = long{colour.r} - kPc[static_cast<size_t>(i)].r;
    const long dg = long{colour.g} - kPc[static_cast<size_t>(i)].g;
    const long db = long{colour.b} - kPc[static_cast<size_t>(i)].b;
    const long d = dr * dr + dg * dg + db * db;
    // The strict comparison lets the lowest colour number win a tie.
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

uint8_t AttributePcColour(const Screen& screen, int attribute) {
  return NearestPcColour(AttributeRgb(screen, attribute));
}
