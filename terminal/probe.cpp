/*
 * Finds out which kind of graphics the terminal can draw and settles on one. The bytes of
 * ProbeQueries go to the terminal first; AwaitProbeReplies then feeds what comes back to a
 * KeyDecoder, whose Replies() ChooseGraphics weighs against the user's choice and the kind of
 * terminal.
 */
#include "terminal/probe.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

std::optional<GraphicsChoice> ParseGraphicsChoice(std::string_view word) {
  if (word == "auto") return GraphicsChoice::Auto;
  if (word == "kitty") return GraphicsChoice::Kitty;
  if (word == "sixel") return GraphicsChoice::Sixel;
  if (word == "braille") return GraphicsChoice::Braille;
  if (word == "blocks") return GraphicsChoice::Blocks;
  return std::nullopt;
}

const char* GraphicsKindName(GraphicsKind kind) {
  switch (kind) {
    case GraphicsKind::Kitty: return "kitty";
    case GraphicsKind::Sixel: return "sixel";
    case GraphicsKind::Braille: return "braille";
    case GraphicsKind::Blocks: return "blocks";
  }
  return "braille";
}

std::string ProbeQueries(bool askKitty, bool askCellSize) {
  std::string q;
  if (askKitty) q += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
  if (askCellSize) q += "\x1b[16t";
  // Asked last because its answer ends the wait in AwaitProbeReplies: a terminal answers in order,
  // so the other replies are in by then.
  q += "\x1b[c";
  return q;
}

void AwaitProbeReplies(int fd, KeyDecoder& decoder, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // One deadline for the whole wait, so that interrupted calls and unrelated input cannot prolong
  // it.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!decoder.Replies().attributes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return;
    struct pollfd p = {fd, POLLIN, 0};
    const int n = poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    char buf[256];
    const ssize_t got = read(fd, buf, sizeof buf);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return;
    // Keys typed during the wait pass through the same decoder and stay queued for Next().
    decoder.Feed(std::string_view(buf, static_cast<size_t>(got)));
  }
}

// Depends on an earlier setlocale(); until then the "C" locale applies.
bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool CharactersOnlyTerminal(std::string_view term, bool utf8Locale) {
  // The prefix test takes "linux-16color" but not "linuxvt".
  return !utf8Locale || term == "linux" || term.rfind("linux-", 0) == 0;
}

GraphicsKind ChooseGraphics(GraphicsChoice choice, const TerminalReplies& replies, bool charactersOnly) {
  switch (choice) {
    case GraphicsChoice::Kitty: return GraphicsKind::Kitty;
    case GraphicsChoice::Sixel: return GraphicsKind::Sixel;
    case GraphicsChoice::Braille: return GraphicsKind::Braille;
    case GraphicsChoice::Blocks: return GraphicsKind::Blocks;
    case GraphicsChoice::Auto: break;
  }
  // Without replies both flags are still false, so a silent terminal gets characters.
  if (replies.kittyGraphics) return GraphicsKind::Kitty;
  if (replies.sixel) return GraphicsKind::Sixel;
  return charactersOnly ? GraphicsKind::Blocks : GraphicsKind::Braille;
}
