#include "terminal/key_decoder.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "console/cp437.h"
#include "console/keys.h"

namespace {

// Escape sequences in their plain form (modifier parameters removed) and the
// keystrokes they stand for: xterm and VT220 (CSI), VT100 application mode
// (SS3), the Linux console and rxvt.
const std::pair<std::string_view, std::string>* SequenceTable(size_t& count) {
  // clang-format off
  static const std::pair<std::string_view, std::string> kTable[] = {
      // Cursor keys, normal and application mode.
      {"\x1b[A", keys::kUp}, {"\x1b[B", keys::kDown}, {"\x1b[C", keys::kRight}, {"\x1b[D", keys::kLeft},
      {"\x1bOA", keys::kUp}, {"\x1bOB", keys::kDown}, {"\x1bOC", keys::kRight}, {"\x1bOD", keys::kLeft},
      // Home and End: xterm, VT220 / Linux console, rxvt.
      {"\x1b[H", keys::kHome}, {"\x1b[F", keys::kEnd}, {"\x1bOH", keys::kHome}, {"\x1bOF", keys::kEnd},
      {"\x1b[1~", keys::kHome}, {"\x1b[4~", keys::kEnd}, {"\x1b[7~", keys::kHome}, {"\x1b[8~", keys::kEnd},
      // The editing block.
      {"\x1b[2~", keys::kInsert}, {"\x1b[3~", keys::kDelete}, {"\x1b[5~", keys::kPgUp}, {"\x1b[6~", keys::kPgDn},
      // F1 to F4: xterm (SS3 and modified CSI), VT220; Linux console F1 to F5.
      {"\x1bOP", keys::Function(1)}, {"\x1bOQ", keys::Function(2)},
      {"\x1bOR", keys::Function(3)}, {"\x1bOS", keys::Function(4)},
      {"\x1b[P", keys::Function(1)}, {"\x1b[Q", keys::Function(2)},
      {"\x1b[R", keys::Function(3)}, {"\x1b[S", keys::Function(4)},
      {"\x1b[11~", keys::Function(1)}, {"\x1b[12~", keys::Function(2)},
      {"\x1b[13~", keys::Function(3)}, {"\x1b[14~", keys::Function(4)},
      {"\x1b[[A", keys::Function(1)}, {"\x1b[[B", keys::Function(2)}, {"\x1b[[C", keys::Function(3)},
      {"\x1b[[D", keys::Function(4)}, {"\x1b[[E", keys::Function(5)},
      // F5 to F10.
      {"\x1b[15~", keys::Function(5)}, {"\x1b[17~", keys::Function(6)}, {"\x1b[18~", keys::Function(7)},
      {"\x1b[19~", keys::Function(8)}, {"\x1b[20~", keys::Function(9)}, {"\x1b[21~", keys::Function(10)},
      // Shift+Tab, as the PC reports it.
      {"\x1b[Z", keys::Extended('\x0f')},
      // The numeric keypad in application mode sends its characters.
      {"\x1bOp", "0"}, {"\x1bOq", "1"}, {"\x1bOr", "2"}, {"\x1bOs", "3"}, {"\x1bOt", "4"},
      {"\x1bOu", "5"}, {"\x1bOv", "6"}, {"\x1bOw", "7"}, {"\x1bOx", "8"}, {"\x1bOy", "9"},
      {"\x1bOn", "."}, {"\x1bOl", ","}, {"\x1bOk", "+"}, {"\x1bOm", "-"}, {"\x1bOj", "*"},
      {"\x1bOo", "/"}, {"\x1bOX", "="}, {"\x1bOM", keys::kEnter},
  };
  // clang-format on
  count = sizeof kTable / sizeof kTable[0];
  return kTable;
}

// Parameter bytes kept per sequence: enough for a terminal's list of
// attributes; key sequences need far fewer.
constexpr size_t kMaxParams = 64;
// Bytes kept of a control string; replies worth reading are short.
constexpr size_t kMaxString = 64;

const std::string* Lookup(std::string_view seq) {
  size_t count = 0;
  const auto* table = SequenceTable(count);
  for (size_t i = 0; i < count; ++i)
    if (table[i].first == seq) return &table[i].second;
  return nullptr;
}

bool DigitsAndSemicolons(const std::string& p) {
  for (char c : p)
    if ((c < '0' || c > '9') && c != ';') return false;
  return true;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) Byte(static_cast<unsigned char>(c));
}

void KeyDecoder::Timeout() {
  if (state_ == State::Escape) Emit(keys::kEsc);
  Reset();
  afterCr_ = false;
}

std::optional<std::string> KeyDecoder::Next() {
  if (ready_.empty()) return std::nullopt;
  std::string key = std::move(ready_.front());
  ready_.pop_front();
  return key;
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  params_.clear();
  overlong_ = false;
  utf8Left_ = 0;
  utf8Discard_ = false;
  mouseLeft_ = 0;
}

void KeyDecoder::Byte(unsigned char b) {
  const bool lineFeedOfCrLf = afterCr_ && b == '\n' && state_ == State::Ground;
  afterCr_ = false;
  if (lineFeedOfCrLf) return;

  switch (state_) {
    case State::Ground: GroundByte(b); return;

    case State::Escape:
      if (b == '[' || b == 'O') {
        state_ = b == '[' ? State::Csi : State::Ss3;
        params_.clear();
        overlong_ = false;
      } else if (b == '_' || b == 'P' || b == ']' || b == '^' || b == 'X') {
        // A control string (a terminal's reply, not a key) runs to the
        // string terminator.
        state_ = State::String;
        stringKind_ = static_cast<char>(b);
        string_.clear();
      } else if (b == 0x1b) {
        Emit(keys::kEsc);  // Esc pressed twice: the second may start a sequence
      } else if (b < 0x20 || b == 0x7f) {
        Emit(keys::kEsc);
        state_ = State::Ground;
        GroundByte(b);
      } else if (b < 0x80) {
        state_ = State::Ground;  // Alt+key: not a key of this console
      } else {
        state_ = State::Ground;
        GroundByte(b);
        utf8Discard_ = state_ == State::Utf8;
      }
      return;

    case State::Csi:
      if (b == '[' && params_.empty() && !overlong_) {
        state_ = State::LinuxFunction;
        return;
      }
      [[fallthrough]];
    case State::Ss3:
      if (b >= 0x20 && b <= 0x3f) {
        if (params_.size() < kMaxParams) params_ += static_cast<char>(b);
        else overlong_ = true;
      } else if (b >= 0x40 && b <= 0x7e) {
        if (state_ == State::Csi) FinishCsi(b);
        else FinishSs3(b);
      } else {
        // A control or non-ASCII byte breaks the sequence off; it is dropped
        // and the byte is read afresh.
        Reset();
        GroundByte(b);
      }
      return;

    case State::LinuxFunction: {
      const bool final = b >= 0x40 && b <= 0x7e;
      Reset();
      if (final) {
        std::string seq = "\x1b[[";
        seq += static_cast<char>(b);
        if (const std::string* key = Lookup(seq)) Emit(*key);
      } else {
        GroundByte(b);
      }
      return;
    }

    case State::Utf8: Utf8Byte(b); return;

    case State::String:
    case State::StringEscape: StringByte(b); return;

    case State::MouseReport:
      // Button, column and row, one byte each, whatever their values.
      if (--mouseLeft_ == 0) Reset();
      return;
  }
}

void KeyDecoder::StringByte(unsigned char b) {
  if (state_ == State::StringEscape) {
    if (b == '\\') {
      FinishString();
      return;
    }
    // Esc and anything but the terminator: the string was cut off, and the
    // Esc starts something new.
    Reset();
    state_ = State::Escape;
    Byte(b);
    return;
  }
  if (b == 0x1b) {
    state_ = State::StringEscape;
  } else if (b == 0x07 && stringKind_ == ']') {
    FinishString();  // an OSC may end with BEL
  } else if (b == 0x18 || b == 0x1a) {
    Reset();  // CAN and SUB cancel the string
  } else if (string_.size() < kMaxString) {
    string_ += static_cast<char>(b);
  }
}

void KeyDecoder::FinishString() {
  // The kitty graphics reply: "G" keys ";" message, such as "Gi=31;OK".
  if (stringKind_ == '_' && !string_.empty() && string_[0] == 'G') {
    const size_t semicolon = string_.find(';');
    const std::string keys = string_.substr(1, semicolon == std::string::npos ? std::string::npos : semicolon - 1);
    if (keys.find("i=31") != std::string::npos) {
      replies_.kittyAnswered = true;
      replies_.kittyGraphics =
          semicolon != std::string::npos && string_.compare(semicolon + 1, std::string::npos, "OK") == 0;
    }
  }
  Reset();
}

// Replies to the start-up queries that come as CSI sequences: the device
// attributes "? 62 ; 4 ; ... c" and the cell size "6 ; height ; width t".
bool KeyDecoder::FinishReply(const std::string& p, unsigned char final) {
  if (final == 'c' && !p.empty() && p[0] == '?') {
    replies_.attributes = true;
    size_t pos = 1;
    bool first = true;
    while (pos <= p.size()) {
      size_t end = p.find(';', pos);
      if (end == std::string::npos) end = p.size();
      // The first number is the terminal's class; attribute 4 is sixel.
      if (!first && p.compare(pos, end - pos, "4") == 0) replies_.sixel = true;
      first = false;
      pos = end + 1;
    }
    return true;
  }
  if (final == 't' && p.rfind("6;", 0) == 0 && DigitsAndSemicolons(p)) {
    const size_t second = p.find(';', 2);
    if (second == std::string::npos) return true;
    const int height = std::atoi(p.c_str() + 2);
    const int width = std::atoi(p.c_str() + second + 1);
    if (height > 0 && width > 0 && height < 1000 && width < 1000) {
      replies_.cellHeight = height;
      replies_.cellWidth = width;
    }
    return true;
  }
  return false;
}

void KeyDecoder::GroundByte(unsigned char b) {
  if (b == 0x1b) {
    state_ = State::Escape;
  } else if (b == '\r') {
    Emit(keys::kEnter);
    afterCr_ = true;
  } else if (b == '\n') {
    Emit(keys::kEnter);
  } else if (b == 8 || b == 0x7f) {
    Emit(keys::kBackspace);
  } else if (b == 0) {
    // Ctrl+Space: a lone character 0 would read as half an extended key.
  } else if (b < 0x80) {
    Emit(std::string(1, static_cast<char>(b)));
  } else if (b >= 0xc2 && b <= 0xf4) {
    state_ = State::Utf8;
    utf8Length_ = b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    utf8Left_ = utf8Length_ - 1;
    codePoint_ = b & (b < 0xe0 ? 0x1fu : b < 0xf0 ? 0x0fu : 0x07u);
    utf8Discard_ = false;
  }
  // Any other byte (a stray continuation byte, 0xc0, 0xc1, 0xf5 and up)
  // starts no character and is dropped.
}

void KeyDecoder::Utf8Byte(unsigned char b) {
  if ((b & 0xc0) != 0x80) {
    Reset();  // the character broke off; the new byte is read afresh
    GroundByte(b);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (b & 0x3fu);
  if (--utf8Left_ > 0) return;
  const char32_t cp = codePoint_;
  const bool discard = utf8Discard_;
  const char32_t smallest = utf8Length_ == 2 ? 0x80 : utf8Length_ == 3 ? 0x800 : 0x10000;
  Reset();
  const bool valid = cp >= smallest && cp <= 0x10ffff && (cp < 0xd800 || cp > 0xdfff);
  if (!valid || discard) return;
  // A character the code page has (in its upper half) is typed as that
  // byte; anything else is not a key of this console.
  const int byte = UnicodeToCp437(cp);
  if (byte >= 0x80) Emit(std::string(1, static_cast<char>(byte)));
}

void KeyDecoder::FinishCsi(unsigned char final) {
  const std::string p = params_;
  const bool overlong = overlong_;
  Reset();
  if (overlong || FinishReply(p, final) || !DigitsAndSemicolons(p)) return;
  if (final == 'M' && p.empty()) {
    // An old-style (X10) mouse report: three raw bytes follow.
    state_ = State::MouseReport;
    mouseLeft_ = 3;
    return;
  }
  std::string seq = "\x1b[";
  if (final == '~') {
    // "3;5~" is Ctrl+Delete: the key number is the first parameter.
    seq += p.substr(0, p.find(';'));
  } else if (!(p.empty() || p == "1" || p.rfind("1;", 0) == 0)) {
    return;  // "1;5A" is Ctrl+Up; other parameters are no key
  }
  seq += static_cast<char>(final);
  if (const std::string* key = Lookup(seq)) Emit(*key);
}

void KeyDecoder::FinishSs3(unsigned char final) {
  const std::string p = params_;
  const bool overlong = overlong_;
  Reset();
  if (overlong || !DigitsAndSemicolons(p)) return;
  std::string seq = "\x1bO";
  seq += static_cast<char>(final);
  if (const std::string* key = Lookup(seq)) Emit(*key);
}
