// libFuzzer target for the terminal's byte-to-keystroke decoder. The input
// is split into bursts at 0xFF bytes; after each burst the decoder is told
// the escape delay passed when the following byte is odd. Every keystroke it
// delivers must be one our programs can receive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "terminal/key_decoder.h"

namespace {

void CheckKey(const std::string& key) {
  if (key.empty() || key.size() > 2) std::abort();
  if (key.size() == 2 && key[0] != '\0') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyDecoder decoder;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0xFF) continue;
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + start), i - start));
    if (i + 1 < size && (data[i + 1] & 1)) decoder.Timeout();
    while (auto key = decoder.Next()) CheckKey(*key);
    start = i + 1;
  }
  decoder.Timeout();
  while (auto key = decoder.Next()) CheckKey(*key);
  if (decoder.Incomplete()) std::abort();  // a timeout always settles it
  return 0;
}
