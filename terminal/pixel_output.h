// The graphics screens as pixel images on terminals that draw them (the
// kitty graphics protocol, sixel): the picture the snapshots show, scaled
// to the 80 x 25 cells the screen occupies. After the first picture only
// the cells that changed are sent again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "raster/psf.h"
#include "raster/raster.h"
#include "terminal/probe.h"

// The parts of the screen that changed since generation `shown`: on each
// row the span from the first to the last changed cell, rows of the same
// span joined. Empty when nothing changed.
std::vector<CellRect> ChangedAreas(const Screen& screen, uint64_t shown);

class PixelOutput {
 public:
  // `kind` is Kitty or Sixel; the fonts have cells 14 (EGA) and 8 (CGA)
  // pixels high.
  PixelOutput(GraphicsKind kind, Cp437Font egaFont, Cp437Font cgaFont);

  // Pixels of one terminal cell; sixel images are drawn at this size. A
  // size beyond kLargestCell (a terminal's mistake: the pictures would take
  // gigabytes) is ignored, as is 0.
  static constexpr int kLargestCell = 128;
  void SetCellSize(int width, int height);
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }
  // Where the picture is: its top line is line `originRow` (0-based) of a
  // terminal of `termRows` lines. A sixel image that reaches the last line
  // scrolls the screen, which is then put back.
  void SetPlacement(int originRow, int termRows) {
    originRow_ = originRow;
    termRows_ = termRows;
  }

  // Appends the sequences that bring the terminal's picture up to date
  // with the graphics screen `screen`. `moveTo(row, col)` gives the bytes
  // that put the cursor on a terminal cell (1-based).
  void Update(const Screen& screen, std::string& out, const std::function<std::string(int, int)>& moveTo);
  // Appends what removes the kitty images. Sixel images have no handle:
  // the caller erases the screen. Either way nothing is shown afterwards.
  void Clear(std::string& out);
  // The terminal's picture is gone (the screen was erased).
  void Forget() { shown_.reset(); }
  bool Showing() const { return shown_.has_value(); }

  // Images sent since the last whole picture (its own included); past the
  // limit the whole picture is sent afresh, so the terminal does not pile
  // them up. xterm keeps only its last sixteen sixel images and forgets
  // the older ones when the window is drawn again: there the limit is
  // lower, so that the whole picture is always among the last sixteen.
  static constexpr int kImageLimit = 400;
  static constexpr int kXtermSixelLimit = 13;
  void SetImageLimit(int images) { imageLimit_ = images; }
  // The largest sixel image a VT340 shows (xterm -ti vt340 keeps to it):
  // larger areas go as several images.
  static constexpr int kSixelMaxWidth = 800;
  static constexpr int kSixelMaxHeight = 480;

 private:
  void Send(const Screen& screen, const CellRect& area, std::string& out,
            const std::function<std::string(int, int)>& moveTo);
  void SendSixel(const Screen& screen, const CellRect& area, std::string& out,
                 const std::function<std::string(int, int)>& moveTo);

  GraphicsKind kind_;
  Cp437Font egaFont_;
  Cp437Font cgaFont_;
  int cellWidth_ = 8;
  int cellHeight_ = 16;
  std::optional<uint64_t> shown_;  // the generation the terminal shows
  const Screen* screen_ = nullptr;
  int originRow_ = 0;
  int termRows_ = 25;
  int images_ = 0;
  int imageLimit_ = kImageLimit;
  uint32_t nextId_ = 1;
  int32_t z_ = 0;
};
