// A model of a VT-style terminal (xterm, tmux, the Linux console, vt100) for
// replaying the bytes a presenter writes: the cells it would show, its
// cursor and pen. It knows the control sequences terminfo gives those
// terminals; anything else is recorded as an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct VtCell {
  char32_t glyph = U' ';
  int fg = -1;  // terminal colour number, -1 the default
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

class VtModel {
 public:
  // `backColourErase`: erasing fills with the current background (else the
  // default one). `autoMargin`/`eatsNewline`: how writing the last column
  // wraps.
  VtModel(int rows, int cols, bool backColourErase, bool autoMargin = true, bool eatsNewline = true);

  void Feed(std::string_view bytes);

  const VtCell& At(int row, int col) const { return cells_[static_cast<size_t>(row * cols_ + col)]; }  // 0-based
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  bool cursorVisible() const { return cursorVisible_; }
  int bells() const { return bells_; }
  int scrolls() const { return scrolls_; }
  // Sequences the model did not know, as text.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void Print(char32_t g);
  void Csi(std::string_view params, char private_, char final);
  void Sgr(const std::vector<int>& p);
  void Erase(int row, int from, int to);
  void LineFeed();
  void ReverseIndex();
  void Scroll(int by);

  int rows_, cols_;
  bool bce_, am_, xenl_;
  std::vector<VtCell> cells_;
  int row_ = 0, col_ = 0;
  bool pendingWrap_ = false;
  VtCell pen_;
  bool cursorVisible_ = true;
  int bells_ = 0;
  int scrolls_ = 0;
  std::vector<std::string> errors_;
  std::string partial_;  // an unfinished sequence or UTF-8 character
};
