// Code page 437 to Unicode, in one table.
#pragma once

#include <cstdint>
#include <string>

char32_t Cp437ToUnicode(uint8_t byte);
// UTF-8 encoding of one code point.
void AppendUtf8(std::string& out, char32_t cp);
std::string Cp437ToUtf8(const std::string& bytes);
// The CP437 byte for a Unicode code point, or -1 when it has none.
int UnicodeToCp437(char32_t cp);
// Turns UTF-8 text into CP437 bytes (used by tests and source literals).
std::string Utf8ToCp437(const std::string& utf8);
