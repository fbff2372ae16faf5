// What a terminal can show of the graphics screens, and how to find out: a
// few queries at start-up whose replies the key decoder takes in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/key_decoder.h"

// How the graphics screens are shown: as pixel images (the kitty graphics
// protocol or sixel), or in character cells (braille, or the blocks every
// console font has).
enum class GraphicsKind : uint8_t { Kitty, Sixel, Braille, Blocks };

// What the user asked for: find out, or one kind.
enum class GraphicsChoice : uint8_t { Auto, Kitty, Sixel, Braille, Blocks };

// The environment variable that chooses like the --graphics option, for the
// module names started on their own.
inline constexpr const char* kGraphicsVariable = "KIRVANO_GRAPHICS";

// "auto", "kitty", "sixel", "braille" or "blocks"; nothing for anything else.
std::optional<GraphicsChoice> ParseGraphicsChoice(std::string_view word);
const char* GraphicsKindName(GraphicsKind kind);

// The queries, the Primary Device Attributes request last, as the fence
// that every terminal answers: the kitty graphics query (an image of one
// pixel that is only checked, never kept), the cell size in pixels.
std::string ProbeQueries(bool askKitty, bool askCellSize);

// Reads the terminal's replies from `fd` into `decoder` until the device
// attributes have come, or `timeoutMs` has passed. Keys typed meanwhile are
// kept in the decoder in their order.
void AwaitProbeReplies(int fd, KeyDecoder& decoder, int timeoutMs);

// True when the locale's characters (LC_CTYPE, as set by setlocale) are
// UTF-8.
bool LocaleIsUtf8();

// A terminal whose font lacks braille: the Linux console, or any terminal
// when the locale's characters are not UTF-8.
bool CharactersOnlyTerminal(std::string_view term, bool utf8Locale);

// The kind to use: the one chosen, or for Auto kitty, then sixel, then
// braille (blocks where braille cannot show).
GraphicsKind ChooseGraphics(GraphicsChoice choice, const TerminalReplies& replies, bool charactersOnly);
