#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "console/keys.h"

namespace {

// A chunk of this value stands for "no byte came within the escape delay".
const std::string kPause = "<pause>";

struct DecodeCase {
  const char* name;
  std::vector<std::string> chunks;  // fed one after another
  const char* expected;             // key script
};

std::string Names(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += KeyName(k);
  return out;
}

std::vector<std::string> Decode(const std::vector<std::string>& chunks) {
  KeyDecoder d;
  std::vector<std::string> out;
  for (const auto& chunk : chunks) {
    if (chunk == kPause) d.Timeout();
    else d.Feed(chunk);
    while (auto k = d.Next()) out.push_back(*k);
  }
  return out;
}

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, GivesTheKeystrokes) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Names(Decode(c.chunks)), Names(ParseKeyScript(c.expected))) << c.name;
}

// One case a line, as laid out: adjacent literals end a hex escape ("\xac" "1").
// clang-format off
const DecodeCase kCases[] = {
    // Ordinary keys stand for themselves.
    {"digits", {"12.5-"}, "12.5-"},
    {"letters", {"yYnN"}, "yYnN"},
    {"tab", {"\t"}, "{Tab}"},
    {"nul is no key", {std::string("1\0" "2", 3)}, "12"},
    // Enter from CR or LF, CR LF once.
    {"cr", {"\r"}, "{Enter}"},
    {"lf", {"\n"}, "{Enter}"},
    {"cr lf once", {"\r\n"}, "{Enter}"},
    {"cr lf split", {"\r", "\n"}, "{Enter}"},
    {"cr cr", {"\r\r"}, "{Enter}{Enter}"},
    {"lf lf", {"\n\n"}, "{Enter}{Enter}"},
    {"lf cr", {"\n\r"}, "{Enter}{Enter}"},
    {"cr, pause, lf", {"\r", kPause, "\n"}, "{Enter}{Enter}"},
    {"cr x lf", {"\rx\n"}, "{Enter}x{Enter}"},
    // Backspace from both codes.
    {"backspace 8", {"\b"}, "{Bksp}"},
    {"backspace 127", {"\x7f"}, "{Bksp}"},
    // Esc after the delay; sequences that follow at once decode.
    {"lone esc", {"\x1b", kPause}, "{Esc}"},
    {"esc waits for the delay", {"\x1b"}, ""},
    {"esc esc", {"\x1b\x1b", kPause}, "{Esc}{Esc}"},
    {"esc then cursor key", {"\x1b\x1b[A"}, "{Esc}{Up}"},
    {"esc then enter", {"\x1b\r"}, "{Esc}{Enter}"},
    {"esc, pause, digit", {"\x1b", kPause, "1"}, "{Esc}1"},
    {"sequence split", {"\x1b", "[", "B"}, "{Down}"},
    // Cursor keys in every form.
    {"csi cursor", {"\x1b[A\x1b[B\x1b[D\x1b[C"}, "{Up}{Down}{Left}{Right}"},
    {"ss3 cursor", {"\x1bOA\x1bOB\x1bOD\x1bOC"}, "{Up}{Down}{Left}{Right}"},
    {"modified cursor", {"\x1b[1;5A\x1b[1;2B"}, "{Up}{Down}"},
    // Home, End and the editing block.
    {"home forms", {"\x1b[H\x1bOH\x1b[1~\x1b[7~"}, "{Home}{Home}{Home}{Home}"},
    {"end forms", {"\x1b[F\x1bOF\x1b[4~\x1b[8~"}, "{End}{End}{End}{End}"},
    {"editing block", {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}, "{Ins}{Del}{PgUp}{PgDn}"},
    {"ctrl delete", {"\x1b[3;5~"}, "{Del}"},
    // Function keys.
    {"f1-f4 ss3", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, "{F1}{F2}{F3}{F4}"},
    {"f1-f4 vt220", {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~"}, "{F1}{F2}{F3}{F4}"},
    {"f1-f4 modified", {"\x1b[1;2P\x1b[1;5S"}, "{F1}{F4}"},
    {"f1-f5 linux console", {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}, "{F1}{F2}{F3}{F4}{F5}"},
    {"f5-f10", {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"}, "{F5}{F6}{F7}{F8}{F9}{F10}"},
    // Keypad in application mode types its characters.
    {"keypad", {"\x1bOx\x1bOr\x1bOn\x1bOm\x1bOM"}, "82.-{Enter}"},
    // Unknown sequences vanish without stray letters.
    {"unknown tilde key", {"\x1b[99~x"}, "x"},
    {"f11 f12", {"\x1b[23~\x1b[24~"}, ""},
    {"device attributes", {"\x1b[?1;2c"}, ""},
    {"bracketed paste marker", {"\x1b[200~1\x1b[201~"}, "1"},
    {"focus report", {"\x1b[I\x1b[O"}, ""},
    // Mouse reports: the old form's three raw bytes (here " 14") are no keys.
    {"x10 mouse report", {"\x1b[M 14" "5"}, "5"},
    {"x10 mouse report split", {"\x1b[M", " 1", "4" "6"}, "6"},
    {"x10 mouse report with high bytes", {"\x1b[M\xff\x1b\r" "7"}, "7"},
    {"x10 mouse report cut off, pause", {"\x1b[M ", kPause, "8"}, "8"},
    {"sgr mouse report", {"\x1b[<0;12;5M\x1b[<0;12;5m" "9"}, "9"},
    {"alt letter", {"\x1bx"}, ""},
    {"alt o, pause", {"\x1bO", kPause, "1"}, "1"},
    {"unfinished csi, pause", {"\x1b[1;", kPause, "2"}, "2"},
    {"csi broken by enter", {"\x1b[1\r"}, "{Enter}"},
    {"csi broken by esc", {"\x1b[1\x1b[A"}, "{Up}"},
    {"overlong csi", {"\x1b[" + std::string(200, '1') + "A3"}, "3"},
    {"cursor key with odd parameter", {"\x1b[2A"}, ""},
    // UTF-8: characters of the code page type their byte, others nothing.
    {"e acute", {"\xc3\xa9"}, "\x82"},
    {"box character", {"\xe2\x95\x90"}, "\xcd"},
    {"euro sign", {"\xe2\x82\xac" "1"}, "1"},
    {"emoji", {"\xf0\x9f\x98\x80" "2"}, "2"},
    {"split character", {"\xc3", "\xa9"}, "\x82"},
    {"truncated character", {"\xc3" "a"}, "a"},
    {"truncated, pause", {"\xe2\x95", kPause, "\x95\x90" "5"}, "5"},
    {"stray continuation", {"\x80\xbf" "7"}, "7"},
    {"overlong encoding", {"\xc0\xaf\xe0\x80\xaf" "8"}, "8"},
    {"surrogate", {"\xed\xa0\x80" "9"}, "9"},
    {"invalid lead", {"\xff\xfe\xf8" "0"}, "0"},
    {"alt plus character", {"\x1b\xc3\xa9" "1"}, "1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(KeyDecoder, DecodeTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& param) {
                           std::string n;
                           for (const char* p = param.param.name; *p; ++p)
                             n += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
                           return n;
                         });

TEST(KeyDecoder, IncompleteUntilTheSequenceEndsOrTimesOut) {
  KeyDecoder d;
  EXPECT_FALSE(d.Incomplete());
  d.Feed("\x1b[1;");
  EXPECT_TRUE(d.Incomplete());
  EXPECT_FALSE(d.HasKey());
  d.Feed("5");
  EXPECT_TRUE(d.Incomplete());
  d.Feed("A");
  EXPECT_FALSE(d.Incomplete());
  EXPECT_EQ(d.Next(), keys::kUp);
  EXPECT_EQ(d.Next(), std::nullopt);
  d.Feed("\xe2");
  EXPECT_TRUE(d.Incomplete());
  d.Timeout();
  EXPECT_FALSE(d.Incomplete());
  EXPECT_FALSE(d.HasKey());
}

// Arbitrary bytes, as a noisy line or a paste would bring: every keystroke
// that comes out is a well-formed one and nothing is left half-read after
// the delay.
TEST(KeyDecoder, ArbitraryBytesGiveOnlyWellFormedKeys) {
  std::set<char> scans = {'H', 'P', 'K', 'M', 'G', 'O', 'I', 'Q', 'R', 'S', '\x0f'};
  for (char s = ';'; s <= 'D'; ++s) scans.insert(s);
  KeyDecoder d;
  uint32_t seed = 12345;
  size_t keysOut = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const int n = 1 + static_cast<int>(seed % 24);
    for (int i = 0; i < n; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // Bias towards the bytes that matter: Esc, brackets, digits.
      const uint32_t pick = seed >> 24;
      const char* favourites = "\x1b[O;~1235ABPHu\r\n\x7f\xc3\xe2\x82";
      bytes += pick < 128 ? favourites[pick % 20] : static_cast<char>(seed >> 16);
    }
    d.Feed(bytes);
    if (round % 3 == 0) d.Timeout();
    while (auto k = d.Next()) {
      ++keysOut;
      ASSERT_FALSE(k->empty());
      if (k->size() == 2) {
        EXPECT_EQ((*k)[0], '\0');
        EXPECT_TRUE(scans.count((*k)[1])) << KeyName(*k);
      } else {
        ASSERT_EQ(k->size(), 1u) << KeyName(*k);
        EXPECT_NE((*k)[0], '\0');
      }
    }
  }
  d.Timeout();
  EXPECT_FALSE(d.Incomplete());
  EXPECT_GT(keysOut, 0u);
}

}  // namespace
