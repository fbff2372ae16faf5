// One active filter calculator run on the headless console from its
// selection code with a key script.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "tests/support/scenario.h"

inline Outcome RunActive(int code, std::string_view keys, VideoMode mode = 1) {
  return RunCalculatorPage(code, keys, mode);
}

// True when the text shows one of the words the number form prints for a
// value that is not finite, or the C library's "nan" and "inf", as a word
// of its own ("nanofarads" does not count).
inline bool HasNonFiniteWord(const std::string& text) {
  for (std::string_view word : {"Overflow", "Undefined", "nan", "inf", "NaN", "Inf"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const size_t end = at + word.size();
      const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      const bool after = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
      if (before && after) return true;
    }
  }
  return false;
}
