// The keyboard of the window: an SDL key with its modifiers turned into the
// keystroke the terminal presenter delivers for the same key (console/keys.h).
#pragma once

#include <string>

#include <SDL_keycode.h>

// What a key press does in the window.
struct WindowKey {
  enum class Kind { None, Keystroke, Quit, FullScreen };
  Kind kind = Kind::None;
  std::string keystroke;  // Kind::Keystroke
  bool operator==(const WindowKey&) const = default;
};

// `mod` holds SDL's KMOD_ bits (Shift, Ctrl, Alt, Caps Lock, Num Lock). The
// main keys give their characters as a US keyboard prints them (the letters
// follow Shift and Caps Lock); the keypad gives digits and the point while
// exactly one of Num Lock and Shift is on, its cursor and editing keys
// otherwise, as the PC's keypad did. Ctrl with a letter gives its control
// character as a terminal does, but Ctrl-C ends the workbench and Ctrl-Z
// gives nothing; Alt+Enter switches full screen.
WindowKey TranslateWindowKey(SDL_Keycode key, unsigned mod);
