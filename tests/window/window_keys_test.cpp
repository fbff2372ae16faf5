#include "window/window_keys.h"

#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include "console/keys.h"

namespace {

struct Case {
  SDL_Keycode key;
  unsigned mod;
  WindowKey want;
};

WindowKey K(std::string s) { return WindowKey{WindowKey::Kind::Keystroke, std::move(s)}; }
const WindowKey kNone{};

TEST(WindowKeys, EachKeyGivesTheTerminalsKeystroke) {
  const unsigned S = KMOD_LSHIFT, N = KMOD_NUM, C = KMOD_CAPS;
  // clang-format off
  const Case cases[] = {
      // Digits, point, minus, letters, with and without Shift and Caps Lock.
      {SDLK_0, 0, K("0")}, {SDLK_9, 0, K("9")}, {SDLK_PERIOD, 0, K(".")}, {SDLK_MINUS, 0, K("-")},
      {SDLK_1, S, K("!")}, {SDLK_EQUALS, S, K("+")}, {SDLK_SPACE, 0, K(" ")}, {SDLK_SPACE, S, K(" ")},
      {SDLK_y, 0, K("y")}, {SDLK_y, S, K("Y")}, {SDLK_n, C, K("N")}, {SDLK_n, C | S, K("n")},
      // Enter, Backspace, Esc, Tab, the cursor and editing keys; Shift changes none but Tab.
      {SDLK_RETURN, 0, K(keys::kEnter)}, {SDLK_RETURN, S, K(keys::kEnter)}, {SDLK_KP_ENTER, N, K(keys::kEnter)},
      {SDLK_BACKSPACE, 0, K(keys::kBackspace)}, {SDLK_ESCAPE, 0, K(keys::kEsc)}, {SDLK_TAB, 0, K(keys::kTab)},
      {SDLK_TAB, S, K(keys::Extended('\x0f'))}, {SDLK_UP, 0, K(keys::kUp)}, {SDLK_DOWN, S, K(keys::kDown)},
      {SDLK_LEFT, 0, K(keys::kLeft)}, {SDLK_RIGHT, 0, K(keys::kRight)}, {SDLK_HOME, 0, K(keys::kHome)},
      {SDLK_END, 0, K(keys::kEnd)}, {SDLK_PAGEUP, 0, K(keys::kPgUp)}, {SDLK_PAGEDOWN, 0, K(keys::kPgDn)},
      {SDLK_INSERT, 0, K(keys::kInsert)}, {SDLK_DELETE, 0, K(keys::kDelete)},
      // The keypad with Num Lock on, off, and Shift turning it round.
      {SDLK_KP_8, N, K("8")}, {SDLK_KP_8, 0, K(keys::kUp)}, {SDLK_KP_8, N | S, K(keys::kUp)},
      {SDLK_KP_8, S, K("8")}, {SDLK_KP_2, 0, K(keys::kDown)}, {SDLK_KP_0, 0, K(keys::kInsert)},
      {SDLK_KP_PERIOD, N, K(".")}, {SDLK_KP_PERIOD, 0, K(keys::kDelete)}, {SDLK_KP_5, 0, kNone},
      {SDLK_KP_5, N, K("5")}, {SDLK_KP_MINUS, 0, K("-")}, {SDLK_KP_MINUS, N, K("-")},
      {SDLK_KP_7, 0, K(keys::kHome)}, {SDLK_KP_3, 0, K(keys::kPgDn)},
      // Function keys, the ones past F10 and modifier keys alone give nothing.
      {SDLK_F1, 0, K(keys::Function(1))}, {SDLK_F10, S, K(keys::Function(10))}, {SDLK_F11, 0, kNone},
      {SDLK_LSHIFT, S, kNone}, {SDLK_NUMLOCKCLEAR, 0, kNone},
      // Ctrl with a letter is its control character (Ctrl-L redraws), but Ctrl-C
      // ends and Ctrl-Z does nothing; Alt with a character key gives nothing and
      // Alt+Enter switches full screen.
      {SDLK_a, KMOD_LCTRL, K("\x01")}, {SDLK_l, KMOD_RCTRL, K("\x0c")}, {SDLK_z, KMOD_LCTRL, kNone},
      {SDLK_1, KMOD_LCTRL, kNone}, {SDLK_x, KMOD_LALT, kNone},
      {SDLK_c, KMOD_LCTRL, WindowKey{WindowKey::Kind::Quit, {}}},
      {SDLK_RETURN, KMOD_LALT, WindowKey{WindowKey::Kind::FullScreen, {}}},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(TranslateWindowKey(c.key, c.mod), c.want)
        << SDL_GetKeyName(c.key) << " mod " << c.mod << " gave " << KeyName(TranslateWindowKey(c.key, c.mod).keystroke);
}

}  // namespace
