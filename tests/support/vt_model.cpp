/*
 * Replays terminal output into a grid of cells. Feed cuts the bytes into control characters,
 * escape sequences and UTF-8 characters; Print writes a glyph with the current pen, while Csi
 * moves the cursor, erases, or passes colours on to Sgr. Cursor, pen and a pending wrap last from
 * one Feed to the next, and so does a sequence cut off at the end of the bytes. What the model
 * does not know goes to errors_ and the replay carries on.
 */
#include "tests/support/vt_model.h"

#include <algorithm>

VtModel::VtModel(int rows, int cols, bool backColourErase, bool autoMargin, bool eatsNewline)
    : rows_(rows),
      cols_(cols),
      bce_(backColourErase),
      am_(autoMargin),
      xenl_(eatsNewline),
      cells_(static_cast<size_t>(rows * cols)) {}

namespace {

// Splits at the separators and gives -1 for an empty place: "5;;7" becomes 5, -1, 7. Even an empty
// string yields one entry, which is why Csi may read p[0] unchecked.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  int n = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0');
      any = true;
    } else {
      out.push_back(any ? n : -1);
      n = 0;
      any = false;
    }
  }
  out.push_back(any ? n : -1);
  return out;
}

// Missing, empty and zero parameters all take the default, so a move by 0 moves by 1.
int Arg(const std::vector<int>& p, size_t i, int dflt) { return i < p.size() && p[i] > 0 ? p[i] : dflt; }

}  // namespace

void VtModel::Feed(std::string_view bytes) {
  std::string data = partial_ + std::string(bytes);
  partial_.clear();
  size_t i = 0;
  while (i < data.size()) {
    const unsigned char b = static_cast<unsigned char>(data[i]);
    if (b == 0x1b) {
      if (i + 1 >= data.size()) {
        partial_ = data.substr(i);
        return;
      }
      const char k = data[i + 1];
      if (k == '[') {
        size_t j = i + 2;
        char priv = 0;
        if (j < data.size() && (data[j] == '?' || data[j] == '>')) priv = data[j++];
        const size_t start = j;
        while (j < data.size() && ((data[j] >= '0' && data[j] <= '9') || data[j] == ';')) ++j;
        // The final byte has not come yet. The sequence is kept from its ESC and parsed afresh
        // when the next Feed puts it in front of the new bytes.
        if (j >= data.size()) {
          partial_ = data.substr(i);
          return;
        }
        Csi(std::string_view(data).substr(start, j - start), priv, data[j]);
        i = j + 1;
      } else if (k == '(' || k == ')') {
        if (i + 2 >= data.size()) {
          partial_ = data.substr(i);
          return;
        }
        i += 3;  // a character set choice: always plain ASCII here
      } else if (k == 'M') {
        ReverseIndex();
        i += 2;
      } else {
        errors_.push_back(std::string("ESC ") + k);
        i += 2;
      }
      continue;
    }
    if (b < 0x20 || b == 0x7f) {
      switch (b) {
        case 0:
        case 0x0e:
        case 0x0f:
        case 0x7f: break;  // padding, shift out/in
        case '\a': ++bells_; break;
        case '\b':
          if (col_ > 0) --col_;
          pendingWrap_ = false;
          break;
        case '\r':
          col_ = 0;
          pendingWrap_ = false;
          break;
        case '\n': LineFeed(); break;
        default: errors_.push_back("control " + std::to_string(b)); break;
      }
      ++i;
      continue;
    }
    // UTF-8.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    // A character split between two calls waits for its remaining bytes.
    if (i + static_cast<size_t>(len) > data.size()) {
      partial_ = data.substr(i);
      return;
    }
    // The lead byte gives its low bits and each later byte six more: E2 96 88 goes 0x2, 0x96,
    // 0x2588.
    char32_t g = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
    for (int k = 1; k < len; ++k) g = (g << 6) | (static_cast<unsigned char>(data[i + static_cast<size_t>(k)]) & 0x3f);
    Print(g);
    i += static_cast<size_t>(len);
  }
}

void VtModel::Print(char32_t g) {
  // The wrap put off by a glyph in the last column happens only now, so filling the bottom right
  // cell does not scroll until another glyph follows.
  if (pendingWrap_) {
    pendingWrap_ = false;
    col_ = 0;
    LineFeed();
  }
  VtCell& cell = cells_[static_cast<size_t>(row_ * cols_ + col_)];
  cell = pen_;
  cell.glyph = g;
  // Without automatic margins the cursor stays in the last column and the next glyph overwrites
  // this one.
  if (col_ < cols_ - 1) {
    ++col_;
  } else if (am_) {
    if (xenl_) {
      pendingWrap_ = true;
    } else {
      col_ = 0;
      LineFeed();
    }
  }
}

void VtModel::LineFeed() {
  // The column is kept; only a line feed on the bottom row scrolls.
  if (row_ < rows_ - 1) ++row_;
  else Scroll(1);
}

void VtModel::ReverseIndex() {
  pendingWrap_ = false;
  if (row_ > 0) --row_;
  else Scroll(-1);
}

// Only the sign of `by` counts: the picture moves one row, up when positive, down otherwise.
void VtModel::Scroll(int by) {
  ++scrolls_;
  VtCell blank;
  if (bce_) blank.bg = pen_.bg;
  if (by > 0) {
    std::move(cells_.begin() + cols_, cells_.end(), cells_.begin());
    std::fill(cells_.end() - cols_, cells_.end(), blank);
  } else {
    // The rows move to higher places in the same vector, so they are copied from the end; from the
    // front, rows would be overwritten before they were read.
    std::move_backward(cells_.begin(), cells_.end() - cols_, cells_.end());
    std::fill(cells_.begin(), cells_.begin() + cols_, blank);
  }
}

// Both ends are included and clipped to the row. The cursor stays, and blanks keep nothing of the
// pen but, with bce_, its background.
void VtModel::Erase(int row, int from, int to) {
  VtCell blank;
  if (bce_) blank.bg = pen_.bg;
  for (int c = std::max(from, 0); c <= std::min(to, cols_ - 1); ++c)
    cells_[static_cast<size_t>(row * cols_ + c)] = blank;
}

void VtModel::Csi(std::string_view params, char priv, char final) {
  const std::vector<int> p = Numbers(params);
  // Of the private modes only ?25, cursor visibility, has an effect; other `?` sequences ending in
  // h, l or c are accepted silently.
  if (priv != 0) {
    if (priv == '?' && params == "25" && (final == 'h' || final == 'l')) cursorVisible_ = final == 'h';
    else if (!(priv == '?' && (final == 'h' || final == 'l' || final == 'c')))
      errors_.push_back(std::string("CSI ") + priv + std::string(params) + final);
    return;
  }
  const auto clampRow = [this](int r) { return std::clamp(r, 0, rows_ - 1); };
  const auto clampCol = [this](int c) { return std::clamp(c, 0, cols_ - 1); };
  switch (final) {
    case 'H':
    case 'f':
      // Sequences count from 1, the model from 0, and places outside are pulled to the edge:
      // "5;200H" on 80 columns goes to row 4, column 79.
      row_ = clampRow(Arg(p, 0, 1) - 1);
      col_ = clampCol(Arg(p, 1, 1) - 1);
      break;
    case 'A': row_ = clampRow(row_ - Arg(p, 0, 1)); break;
    case 'B': row_ = clampRow(row_ + Arg(p, 0, 1)); break;
    case 'C': col_ = clampCol(col_ + Arg(p, 0, 1)); break;
    case 'D': col_ = clampCol(col_ - Arg(p, 0, 1)); break;
    case 'G': col_ = clampCol(Arg(p, 0, 1) - 1); break;
    case 'd': row_ = clampRow(Arg(p, 0, 1) - 1); break;
    case 'J': {
      const int mode = p[0] < 0 ? 0 : p[0];
      if (mode == 0) {
        Erase(row_, col_, cols_ - 1);
        for (int r = row_ + 1; r < rows_; ++r) Erase(r, 0, cols_ - 1);
      } else if (mode == 2) {
        for (int r = 0; r < rows_; ++r) Erase(r, 0, cols_ - 1);
      } else {
        errors_.push_back("CSI " + std::string(params) + "J");
      }
      break;
    }
    case 'K':
      if (p[0] > 0) errors_.push_back("CSI " + std::string(params) + "K");
      Erase(row_, col_, cols_ - 1);
      break;
    case 'X': Erase(row_, col_, col_ + Arg(p, 0, 1) - 1); break;
    case 'm': Sgr(p); break;
    case 'h':
    case 'l':
      if (params != "34") errors_.push_back("CSI " + std::string(params) + final);  // 34: cursor shape
      return;
    default: errors_.push_back("CSI " + std::string(params) + final); return;
  }
  pendingWrap_ = false;
}

void VtModel::Sgr(const std::vector<int>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    // An empty parameter means 0, so a bare "m" resets the pen.
    const int v = p[i] < 0 ? 0 : p[i];
    if (v == 0) pen_ = VtCell{};
    else if (v == 1) pen_.bold = true;
    else if (v == 5) pen_.blink = true;
    else if (v == 7) pen_.reverse = true;
    else if (v == 27) pen_.reverse = false;
    else if (v == 10 || v == 11) continue;  // font choice
    else if (v == 22) pen_.bold = false;
    else if (v == 25) pen_.blink = false;
    else if (v >= 30 && v <= 37) pen_.fg = v - 30;
    else if (v == 39) pen_.fg = -1;
    else if (v >= 40 && v <= 47) pen_.bg = v - 40;
    else if (v == 49) pen_.bg = -1;
    else if (v >= 90 && v <= 97) pen_.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107) pen_.bg = v - 100 + 8;
    else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (v == 38 ? pen_.fg : pen_.bg) = p[i + 2];
      // Skips the 5 and the colour number; otherwise the 5 in "38;5;208" would be read again as
      // blink.
      i += 2;
    } else {
      errors_.push_back("SGR " + std::to_string(v));
    }
  }
}
