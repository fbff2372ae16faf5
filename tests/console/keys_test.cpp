/*
 * Checks how a key script becomes keystrokes: plain characters stand for themselves, braces hold a
 * key's name, a doubled brace gives one brace, and extended keys become a zero byte followed by a
 * second byte.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(KeyScript, PlainCharactersAndNamedKeys) {
  auto keys = ParseKeyScript("1.5{Enter}{Esc}{Up}{Down}{Bksp}{F1}{F10}{{");
  ASSERT_EQ(keys.size(), 11u);
  EXPECT_EQ(keys[0], "1");
  EXPECT_EQ(keys[1], ".");
  EXPECT_EQ(keys[3], "\r");
  EXPECT_EQ(keys[4], "\x1b");
  // The length is given because a string built from the literal alone would end at its leading
  // zero byte.
  EXPECT_EQ(keys[5], std::string("\0H", 2));
  EXPECT_EQ(keys[6], std::string("\0P", 2));
  EXPECT_EQ(keys[7], "\b");
  EXPECT_EQ(keys[8], std::string("\0;", 2));
  EXPECT_EQ(keys[9], std::string("\0D", 2));
  EXPECT_EQ(keys[10], "{");
}

TEST(KeyScript, UnknownNameIsRefused) {
  EXPECT_THROW(ParseKeyScript("{Nope}"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("{Enter"), std::invalid_argument);
}

TEST(KeyScript, NamesRoundTrip) {
  for (const char* script : {"{Enter}", "{Left}", "{Del}", "{F5}", "a", "{{"}) {
    auto keys = ParseKeyScript(script);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(KeyName(keys[0]), script);
  }
}
