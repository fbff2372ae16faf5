#include "terminal/pixel_output.h"

#include <algorithm>
#include <array>

#include "terminal/image_codec.h"

std::vector<CellRect> ChangedAreas(const Screen& s, uint64_t shown) {
  std::vector<CellRect> areas;
  if (s.allChangedAt > shown) return {CellRect{1, 1, s.rows, s.cols}};
  for (int r = 1; r <= s.rows; ++r) {
    int first = 0, last = 0;
    for (int c = 1; c <= s.cols; ++c)
      if (s.ChangedSince(r, c, shown)) {
        if (first == 0) first = c;
        last = c;
      }
    if (first == 0) continue;
    const CellRect span{r, first, 1, last - first + 1};
    if (!areas.empty()) {
      CellRect& above = areas.back();
      if (above.row + above.rows == r && above.col == span.col && above.cols == span.cols) {
        ++above.rows;
        continue;
      }
    }
    areas.push_back(span);
  }
  return areas;
}

PixelOutput::PixelOutput(GraphicsKind kind, Cp437Font egaFont, Cp437Font cgaFont)
    : kind_(kind), egaFont_(std::move(egaFont)), cgaFont_(std::move(cgaFont)) {}

void PixelOutput::SetCellSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestCell || height > kLargestCell ||
      (width == cellWidth_ && height == cellHeight_))
    return;
  cellWidth_ = width;
  cellHeight_ = height;
  shown_.reset();  // the sixel pictures are drawn at the cell size
}

void PixelOutput::Clear(std::string& out) {
  if (shown_ && kind_ == GraphicsKind::Kitty) out += KittyDeleteAll();
  shown_.reset();
}

void PixelOutput::Update(const Screen& s, std::string& out, const std::function<std::string(int, int)>& moveTo) {
  if (!s.HasPixels()) return;
  if (shown_ && &s == screen_ && *shown_ == s.generation) return;
  std::vector<CellRect> areas;
  if (shown_ && &s == screen_ && *shown_ < s.generation) areas = ChangedAreas(s, *shown_);
  else areas = {CellRect{1, 1, s.rows, s.cols}};
  const CellRect whole{1, 1, s.rows, s.cols};
  if (areas.size() > 8 || images_ + static_cast<int>(areas.size()) > imageLimit_) areas = {whole};
  if (areas.size() == 1 && areas[0] == whole) {
    // A whole picture replaces every image before it.
    if (kind_ == GraphicsKind::Kitty && shown_) out += KittyDeleteAll();
    images_ = 0;
    nextId_ = 1;
    z_ = 0;
  }
  for (const CellRect& a : areas) Send(s, a, out, moveTo);
  shown_ = s.generation;
  screen_ = &s;
}

void PixelOutput::Send(const Screen& s, const CellRect& a, std::string& out,
                       const std::function<std::string(int, int)>& moveTo) {
  if (kind_ == GraphicsKind::Sixel) {
    // In pieces no larger than a VT340 shows. A piece on the terminal's
    // last line scrolls the screen up by a line as the terminal moves the
    // cursor below it: one line down puts it back, and the top line, lost
    // meanwhile, is drawn again.
    const int across = 80 / s.cols;
    const int lastRow = termRows_ - originRow_;  // the terminal's last line, in picture rows
    const int rowsEach = std::max(1, std::min(kSixelMaxHeight / cellHeight_, termRows_ - 1));
    const int colsEach = std::max(1, kSixelMaxWidth / (cellWidth_ * across));
    bool topLost = false;
    for (int r = a.row; r < a.row + a.rows; r += rowsEach)
      for (int c = a.col; c < a.col + a.cols; c += colsEach) {
        const CellRect piece{r, c, std::min(rowsEach, a.row + a.rows - r), std::min(colsEach, a.col + a.cols - c)};
        SendSixel(s, piece, out, moveTo);
        if (piece.row + piece.rows - 1 >= lastRow) {
          out += moveTo(1 - originRow_, 1);
          out += "\x1bM";             // reverse index on the top line: all down by one
          topLost = originRow_ == 0;  // the picture's own top line was lost
        }
      }
    if (topLost)
      for (int c = 1; c <= s.cols; c += colsEach)
        SendSixel(s, CellRect{1, c, 1, std::min(colsEach, s.cols - c + 1)}, out, moveTo);
    return;
  }
  const Cp437Font& font = s.mode == ScreenMode::Cga ? cgaFont_ : egaFont_;
  const Image native = RenderCells(s, font, a);
  // Terminal cells: one a cell on the 80-column screen, two on the 40.
  const int across = 80 / s.cols;
  out += moveTo(a.row, (a.col - 1) * across + 1);
  out += KittyImage(RgbPixels{native.rgb.data(), native.width, native.height},
                    KittyPlacement{nextId_++, a.cols * across, a.rows, z_++});
  ++images_;
}

void PixelOutput::SendSixel(const Screen& s, const CellRect& a, std::string& out,
                            const std::function<std::string(int, int)>& moveTo) {
  const Cp437Font& font = s.mode == ScreenMode::Cga ? cgaFont_ : egaFont_;
  const Image native = RenderCells(s, font, a);
  const int across = 80 / s.cols;
  const int termCol = (a.col - 1) * across + 1, termCols = a.cols * across;
  out += moveTo(a.row, termCol);
  ++images_;
  // Sixel: scaled to the terminal's cells, each terminal pixel taking the
  // screen pixel under it; the screen's pixel for terminal pixel X is
  // X * width / (80 * cell width), the same for a part as for the whole.
  const int w = termCols * cellWidth_, h = a.rows * cellHeight_;
  const int X0 = (termCol - 1) * cellWidth_, Y0 = (a.row - 1) * cellHeight_;
  const int x0 = (a.col - 1) * 8, y0 = (a.row - 1) * s.cellHeight;
  const int nativeWidth = a.cols * 8;
  std::vector<int> fromX(static_cast<size_t>(w));
  for (int X = 0; X < w; ++X)
    fromX[static_cast<size_t>(X)] = static_cast<int>(static_cast<int64_t>(X0 + X) * s.width / (80 * cellWidth_)) - x0;
  std::vector<uint8_t> scaled(static_cast<size_t>(w) * h * 3);
  uint8_t* p = scaled.data();
  for (int Y = 0; Y < h; ++Y) {
    const int y = static_cast<int>(static_cast<int64_t>(Y0 + Y) * s.height / (25 * cellHeight_)) - y0;
    const uint8_t* src = native.rgb.data() + static_cast<size_t>(y) * nativeWidth * 3;
    for (int X = 0; X < w; ++X, p += 3) {
      const uint8_t* q = src + static_cast<size_t>(fromX[static_cast<size_t>(X)]) * 3;
      p[0] = q[0];
      p[1] = q[1];
      p[2] = q[2];
    }
  }
  out += SixelImage(RgbPixels{scaled.data(), w, h});
}
