// Keystroke strings: one character for an ordinary key, character 0 plus the
// PC scan-code character for an extended key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline std::string Extended(char scan) { return std::string(1, '\0') + scan; }
inline const std::string kUp = Extended('H');
inline const std::string kDown = Extended('P');
inline const std::string kLeft = Extended('K');
inline const std::string kRight = Extended('M');
inline const std::string kHome = Extended('G');
inline const std::string kEnd = Extended('O');
inline const std::string kPgUp = Extended('I');
inline const std::string kPgDn = Extended('Q');
inline const std::string kInsert = Extended('R');
inline const std::string kDelete = Extended('S');
// F1 to F10 are scan codes ';' to 'D'.
inline std::string Function(int n) { return Extended(static_cast<char>(';' + n - 1)); }
}  // namespace keys

// Turns a readable key script into keystrokes. Plain characters stand for
// themselves; names in braces stand for the special keys: {Enter} {Esc}
// {Bksp} {Tab} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins}
// {Del} {F1}..{F10}. "{{" is a literal brace. An unknown name throws
// std::invalid_argument.
std::vector<std::string> ParseKeyScript(std::string_view script);

// A readable name for a keystroke, the inverse of ParseKeyScript.
std::string KeyName(const std::string& key);
