// Turns the bytes a terminal sends for the keyboard into keystroke strings:
// one character for an ordinary key, character 0 plus the PC scan-code
// character for an extended key (see console/keys.h).
//
// Pure: the decoder never reads a clock or a file. The caller feeds it the
// bytes as they arrive and tells it when no further byte came within the
// short escape delay (about 25 ms), which is what separates a lone Esc from
// the start of a cursor-key sequence.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// What the terminal said about itself in answer to the start-up queries.
// Such answers come in among the keys; they are taken here and never
// become keystrokes.
struct TerminalReplies {
  bool kittyAnswered = false;  // a reply to the kitty graphics query came
  bool kittyGraphics = false;  // ... and it was OK
  bool attributes = false;     // the Primary Device Attributes reply came
  bool sixel = false;          // ... and listed attribute 4
  int cellWidth = 0;           // pixels of one character cell, 0 unknown
  int cellHeight = 0;
};

class KeyDecoder {
 public:
  // Adds bytes from the terminal; complete keystrokes queue up for Next().
  void Feed(std::string_view bytes);
  // No byte came within the escape delay: a lone Esc becomes the Esc key,
  // any unfinished sequence or character is dropped.
  void Timeout();
  // The oldest decoded keystroke, or nothing when none is ready.
  std::optional<std::string> Next();

  bool HasKey() const { return !ready_.empty(); }
  const TerminalReplies& Replies() const { return replies_; }
  // True while the bytes fed so far end inside a sequence, so the caller
  // should wait no longer than the escape delay and then call Timeout().
  bool Incomplete() const { return state_ != State::Ground; }

 private:
  enum class State : uint8_t { Ground, Escape, Csi, LinuxFunction, Ss3, Utf8, MouseReport, String, StringEscape };

  void Byte(unsigned char b);
  void GroundByte(unsigned char b);
  void Utf8Byte(unsigned char b);
  void FinishCsi(unsigned char final);
  void FinishSs3(unsigned char final);
  void StringByte(unsigned char b);
  void FinishString();
  bool FinishReply(const std::string& p, unsigned char final);
  void Emit(std::string key) { ready_.push_back(std::move(key)); }
  void Reset();

  State state_ = State::Ground;
  // Parameter and intermediate bytes of the sequence being read. Long
  // sequences are read to their end but only the first bytes are kept.
  std::string params_;
  bool overlong_ = false;
  // UTF-8 character being read.
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
  int utf8Length_ = 0;
  bool utf8Discard_ = false;  // a character after Esc (Alt+key): dropped
  bool afterCr_ = false;      // the line feed of CR LF is not a second Enter
  int mouseLeft_ = 0;         // bytes still to come of an old-style mouse report
  std::deque<std::string> ready_;
  // A control string (APC, DCS, OSC, ...) being read: its introducer and
  // its first bytes.
  char stringKind_ = 0;
  std::string string_;
  TerminalReplies replies_;
};
