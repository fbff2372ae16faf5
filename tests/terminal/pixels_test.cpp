// The graphics screens as kitty and sixel images: the images decoded back
// to pixels must be the snapshot's picture exactly, first whole and then
// after the updates that send only the cells that changed.
#include <gtest/gtest.h>

#include <string>

#include "active/qoract.h"
#include "raster/raster.h"
#include "terminal/image_codec.h"
#include "terminal/pixel_output.h"
#include "tests/support/image_terminal.h"
#include "tests/support/scenario.h"

namespace {

std::string MoveTo(int row, int col) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H"; }

Cp437Font Font(int height) {
  std::string error;
  auto font = LoadCp437Font(height, error);
  if (!font) ADD_FAILURE() << error << " (the console-data package ships these fonts)";
  return font ? *font : Cp437Font{height, std::vector<uint8_t>(256 * static_cast<size_t>(height))};
}

// How a terminal with cells of cw x ch pixels shows the snapshot's picture:
// each terminal pixel the screen pixel under it; `sixel` reduces the
// colours to the protocol's levels.
void ExpectShows(const Canvas& canvas, const Screen& screen, int cw, int ch, bool sixel) {
  const Image expected = RenderScreen(screen, Font(screen.cellHeight));
  int wrong = 0;
  for (int Y = 0; Y < canvas.height && wrong < 5; ++Y)
    for (int X = 0; X < canvas.width && wrong < 5; ++X) {
      const Rgb c = expected.At(X * expected.width / (80 * cw), Y * expected.height / (25 * ch));
      const uint32_t want = sixel ? SixelShown(c.r, c.g, c.b) : (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
      if (canvas.At(X, Y) != want) {
        ADD_FAILURE() << "terminal pixel " << X << "," << Y << " shows " << std::hex << canvas.At(X, Y) << " not "
                      << want;
        ++wrong;
      }
    }
}

// The state-variable band-pass designed on the EGA screen, as in the README.
struct BandPass {
  BandPass() { bench.Run(RunQoract); }
  Bench bench{"1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter}", 3, 22};
  const Screen& screen() const { return bench.screen(); }
};

// A CGA drawing: lines in the three colours and a label over them.
struct CgaScene {
  CgaScene() {
    con.SetCgaMode();
    con.CgaColor(8, 1);
    con.Cls();
    con.Line(0, 0, 319, 199, 1);
    con.Line(0, 100, 319, 100, 2);
    con.Box(40, 40, 120, 80, 3);
    con.Locate(3, 7);
    con.Print("R1 4.7K");
  }
  HeadlessPresenter presenter;
  Console con{presenter};
};

struct Kind {
  GraphicsKind kind;
  int cw, ch;  // terminal cell pixels
};

}  // namespace

TEST(PixelOutput, KittyAndSixelShowTheSnapshotThenOnlyTheCellsThatChange) {
  const Kind kinds[] = {{GraphicsKind::Kitty, 8, 14},
                        {GraphicsKind::Kitty, 11, 23},
                        {GraphicsKind::Sixel, 8, 14},
                        {GraphicsKind::Sixel, 10, 20},
                        {GraphicsKind::Sixel, 7, 13}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(std::string(GraphicsKindName(k.kind)) + " " + std::to_string(k.cw) + "x" + std::to_string(k.ch));
    BandPass page;
    PixelOutput output(k.kind, Font(14), Font(8));
    output.SetCellSize(k.cw, k.ch);
    Canvas canvas(80 * k.cw, 25 * k.ch);
    std::string bytes;
    output.Update(page.screen(), bytes, MoveTo);
    PaintImages(bytes, canvas, k.cw, k.ch);
    ExpectShows(canvas, page.screen(), k.cw, k.ch, k.kind == GraphicsKind::Sixel);

    // Nothing changed: nothing sent.
    bytes.clear();
    output.Update(page.screen(), bytes, MoveTo);
    EXPECT_EQ(bytes, "");

    // A digit typed beside the schematic: one cell's worth of image.
    page.bench.con.Locate(20, 30);
    page.bench.con.Print("7");
    bytes.clear();
    output.Update(page.screen(), bytes, MoveTo);
    if (k.kind == GraphicsKind::Kitty) {
      const auto images = KittyPayloads(bytes);
      ASSERT_EQ(images.size(), 1u);
      EXPECT_EQ(images[0].size(), 8u * 14 * 3);
      EXPECT_LT(bytes.size(), 1024u);
    }
    EXPECT_EQ(bytes.rfind("\x1b[20;30H", 0), 0u) << "placed on the digit's cell";
    PaintImages(bytes, canvas, k.cw, k.ch);
    ExpectShows(canvas, page.screen(), k.cw, k.ch, k.kind == GraphicsKind::Sixel);

    // The same digit printed over itself (as an entry field shows its
    // places again): nothing to send.
    page.bench.con.Locate(20, 30);
    page.bench.con.Print("7");
    bytes.clear();
    output.Update(page.screen(), bytes, MoveTo);
    EXPECT_EQ(bytes, "");

    // Two places on different rows, and a palette change (the whole picture).
    page.bench.con.Line(100, 10, 100, 40, 14);
    page.bench.con.Locate(24, 70);
    page.bench.con.Print("Hz");
    bytes.clear();
    output.Update(page.screen(), bytes, MoveTo);
    PaintImages(bytes, canvas, k.cw, k.ch);
    ExpectShows(canvas, page.screen(), k.cw, k.ch, k.kind == GraphicsKind::Sixel);
    page.bench.con.Palette(14, 4);
    bytes.clear();
    output.Update(page.screen(), bytes, MoveTo);
    Canvas fresh(80 * k.cw, 25 * k.ch);
    PaintImages(bytes, fresh, k.cw, k.ch);
    ExpectShows(fresh, page.screen(), k.cw, k.ch, k.kind == GraphicsKind::Sixel);
  }
}

TEST(PixelOutput, CgaScreenTakesTwoTerminalColumnsACell) {
  for (const Kind& k : {Kind{GraphicsKind::Kitty, 4, 8}, Kind{GraphicsKind::Sixel, 9, 18}}) {
    SCOPED_TRACE(GraphicsKindName(k.kind));
    CgaScene scene;
    PixelOutput output(k.kind, Font(14), Font(8));
    output.SetCellSize(k.cw, k.ch);
    Canvas canvas(80 * k.cw, 25 * k.ch);
    std::string bytes;
    output.Update(scene.con.screen(), bytes, MoveTo);
    PaintImages(bytes, canvas, k.cw, k.ch);
    ExpectShows(canvas, scene.con.screen(), k.cw, k.ch, k.kind == GraphicsKind::Sixel);
    scene.con.Locate(10, 21);
    scene.con.Print("5");
    bytes.clear();
    output.Update(scene.con.screen(), bytes, MoveTo);
    EXPECT_EQ(bytes.rfind("\x1b[10;41H", 0), 0u);
    PaintImages(bytes, canvas, k.cw, k.ch);
    ExpectShows(canvas, scene.con.screen(), k.cw, k.ch, k.kind == GraphicsKind::Sixel);
  }
}

TEST(PixelOutput, ClearingForgetsThePicture) {
  BandPass page;
  PixelOutput kitty(GraphicsKind::Kitty, Font(14), Font(8));
  std::string bytes;
  kitty.Update(page.screen(), bytes, MoveTo);
  EXPECT_TRUE(kitty.Showing());
  bytes.clear();
  kitty.Clear(bytes);
  EXPECT_EQ(bytes, KittyDeleteAll());
  EXPECT_FALSE(kitty.Showing());
  bytes.clear();
  kitty.Update(page.screen(), bytes, MoveTo);  // all of it again
  EXPECT_EQ(KittyPayloads(bytes).size(), 1u);
  EXPECT_EQ(KittyPayloads(bytes)[0].size(), 640u * 350 * 3);
}

TEST(PixelOutput, CellSizesNoTerminalHasAreIgnored) {
  // A window size in pixels that is not the terminal's (ws_xpixel 65535 over
  // 80 columns), or a reply of 999 x 999: the picture would be gigabytes.
  PixelOutput sixel(GraphicsKind::Sixel, Font(14), Font(8));
  for (const auto& [w, h] : {std::pair{819, 16}, {8, 2621}, {999, 999}, {0, 16}, {-8, 16}}) {
    sixel.SetCellSize(w, h);
    EXPECT_EQ(sixel.CellWidth(), 8) << w << " x " << h;
    EXPECT_EQ(sixel.CellHeight(), 16) << w << " x " << h;
  }
  sixel.SetCellSize(PixelOutput::kLargestCell, 40);
  EXPECT_EQ(sixel.CellWidth(), PixelOutput::kLargestCell);
  EXPECT_EQ(sixel.CellHeight(), 40);
}

TEST(ImageCodec, SixelOfManyColoursAndOddSizes) {
  // 1 x 1, a height that is no multiple of six, and a picture of more than
  // 256 colours (reduced to six levels a component).
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{5, 7}, std::pair{40, 13}}) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
        p[0] = static_cast<uint8_t>(x * 6);
        p[1] = static_cast<uint8_t>(y * 19);
        p[2] = static_cast<uint8_t>(255 - x - y);
      }
    const std::string bytes = SixelImage(RgbPixels{rgb.data(), w, h});
    Canvas canvas(w, h + 1);  // a line below, so the image does not scroll
    PaintImages(bytes, canvas, 1, 1);
    const bool reduced = w * h > 256;  // every pixel a colour of its own
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
        const auto six = [reduced](uint8_t v) { return reduced ? static_cast<uint8_t>((v + 25) / 51 * 51) : v; };
        EXPECT_EQ(canvas.At(x, y), SixelShown(six(p[0]), six(p[1]), six(p[2])))
            << w << "x" << h << " " << x << "," << y;
      }
  }
}
