#include "window/window_keys.h"

#include <cctype>

#include "console/keys.h"

namespace {

WindowKey Stroke(std::string k) { return WindowKey{WindowKey::Kind::Keystroke, std::move(k)}; }

// The characters of the main keys with Shift held, on a US keyboard.
char Shifted(char c) {
  static constexpr const char* kPlain = "1234567890-=[]\\;',./`";
  static constexpr const char* kShift = "!@#$%^&*()_+{}|:\"<>?~";
  for (int i = 0; kPlain[i] != '\0'; ++i)
    if (kPlain[i] == c) return kShift[i];
  return c;
}

}  // namespace

WindowKey TranslateWindowKey(SDL_Keycode key, unsigned mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool numLock = (mod & KMOD_NUM) != 0;
  const bool caps = (mod & KMOD_CAPS) != 0;

  if (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) return WindowKey{WindowKey::Kind::FullScreen, {}};
  if (ctrl && key == SDLK_c) return WindowKey{WindowKey::Kind::Quit, {}};

  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Stroke(keys::kEnter);
    case SDLK_ESCAPE: return Stroke(keys::kEsc);
    case SDLK_BACKSPACE: return Stroke(keys::kBackspace);
    case SDLK_TAB: return Stroke(shift ? keys::Extended('\x0f') : keys::kTab);
    case SDLK_UP: return Stroke(keys::kUp);
    case SDLK_DOWN: return Stroke(keys::kDown);
    case SDLK_LEFT: return Stroke(keys::kLeft);
    case SDLK_RIGHT: return Stroke(keys::kRight);
    case SDLK_HOME: return Stroke(keys::kHome);
    case SDLK_END: return Stroke(keys::kEnd);
    case SDLK_PAGEUP: return Stroke(keys::kPgUp);
    case SDLK_PAGEDOWN: return Stroke(keys::kPgDn);
    case SDLK_INSERT: return Stroke(keys::kInsert);
    case SDLK_DELETE: return Stroke(keys::kDelete);
    case SDLK_KP_DIVIDE: return Stroke("/");
    case SDLK_KP_MULTIPLY: return Stroke("*");
    case SDLK_KP_MINUS: return Stroke("-");
    case SDLK_KP_PLUS: return Stroke("+");
    default: break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return Stroke(keys::Function(static_cast<int>(key - SDLK_F1) + 1));

  // The keypad: digits while Num Lock (or Shift, with Num Lock off) says so.
  struct Pad {
    SDL_Keycode key;
    char digit;
    const std::string* other;  // nullptr: the key gives nothing
  };
  static const Pad kPad[] = {
      {SDLK_KP_0, '0', &keys::kInsert}, {SDLK_KP_1, '1', &keys::kEnd},         {SDLK_KP_2, '2', &keys::kDown},
      {SDLK_KP_3, '3', &keys::kPgDn},   {SDLK_KP_4, '4', &keys::kLeft},        {SDLK_KP_5, '5', nullptr},
      {SDLK_KP_6, '6', &keys::kRight},  {SDLK_KP_7, '7', &keys::kHome},        {SDLK_KP_8, '8', &keys::kUp},
      {SDLK_KP_9, '9', &keys::kPgUp},   {SDLK_KP_PERIOD, '.', &keys::kDelete},
  };
  for (const Pad& p : kPad) {
    if (p.key != key) continue;
    if (numLock != shift) return Stroke(std::string(1, p.digit));
    return p.other != nullptr ? Stroke(*p.other) : WindowKey{};
  }

  // Ctrl with a letter is its control character, as a terminal sends it
  // (Ctrl-L draws the screen again); Ctrl-Z, which suspends in a terminal,
  // does nothing here. Alt with a character key is no key of this console.
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z && key != SDLK_z)
    return Stroke(std::string(1, static_cast<char>(key - SDLK_a + 1)));
  if (ctrl || alt) return WindowKey{};
  if (key >= SDLK_a && key <= SDLK_z) {
    const char c = static_cast<char>('a' + (key - SDLK_a));
    return Stroke(std::string(1, shift != caps ? static_cast<char>(std::toupper(c)) : c));
  }
  if (key >= 32 && key < 127) {
    const char c = static_cast<char>(key);
    return Stroke(std::string(1, shift ? Shifted(c) : c));
  }
  return WindowKey{};
}
